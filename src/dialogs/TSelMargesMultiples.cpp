/*
 * The two-box margin dialog: separate length and width margins on the shared margin base. Each
 * box, on exit, is read and checked against its own margin only, and always with pieces matched to
 * sheets of their glass type. OK asks for confirmation only when both boxes are empty, and an
 * empty box stands for a margin of 0.
 */
#include "dialogs/TSelMargesMultiples.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavelune {

// Fixes the client area at 350 by 341, with the safety-margins title.
TSelMargesMultiples::TSelMargesMultiples(Plateforme& plateforme, const Reglages& reglages,
                                         QWidget* parent)
    : DialogueMarge(plateforme, reglages, 350, 341, IdTexte::MargesDeSecurite, parent) {
    GpbMarges = Controle<QGroupBox>(this, "GpbMarges", {8, 250, 334, 52});
    LblLongueur = Controle<QLabel>(GpbMarges, "LblLongueur", {10, 25, 64, 16});
    LblLongueur->setText(VersQt(textes.Text(IdTexte::Longueur)));
    EdtMargeL = Controle<QLineEdit>(GpbMarges, "EdtMargeL", {76, 22, 80, 21});
    LblLargeur = Controle<QLabel>(GpbMarges, "LblLargeur", {176, 25, 64, 16});
    LblLargeur->setText(VersQt(textes.Text(IdTexte::Largeur)));
    EdtMargeH = Controle<QLineEdit>(GpbMarges, "EdtMargeH", {242, 22, 80, 21});
    BtnOk = Controle<QPushButton>(this, "BtnOk", {135, 308, 80, 25});
    BtnOk->setText(VersQt(textes.Text(IdTexte::Ok)));
    BtnOk->setDefault(true);

    ConnecterSortie(*EdtMargeL, [this] { EdtMargeLExit(); });
    ConnecterSortie(*EdtMargeH, [this] { EdtMargeHExit(); });
    connect(BtnOk, &QPushButton::clicked, this, &TSelMargesMultiples::BtnOkClick);
    OrdreTabulation({EdtMargeL, EdtMargeH, BtnOk});
}

void TSelMargesMultiples::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    FormShow();
}

void TSelMargesMultiples::LibellesUnite(const UNITE_MESURE& unite) {
    UniteJob = unite;
    // The unit caption goes in the group box title, above both boxes.
    GpbMarges->setTitle(LibelleMarge());
}

void TSelMargesMultiples::FormShow() {
    LibellesUnite(UniteJob);
    // In modification mode both boxes are filled as soon as either margin is not zero, so a zero
    // partner is shown with its value rather than left empty.
    const bool courantes =
        AfficherMargeCourante && (MargesJob.MargeLongueur != 0 || MargesJob.MargeLargeur != 0);
    EdtMargeL->setText(courantes ? TexteMarge(MargesJob.MargeLongueur) : QString());
    EdtMargeH->setText(courantes ? TexteMarge(MargesJob.MargeLargeur) : QString());
    EdtMargeL->setFocus();
}

void TSelMargesMultiples::EdtMargeLExit() {
    // Always true here, unlike TSelMarge, where matching by glass type depends on the cut type.
    SortieMarge(*EdtMargeL, {&Marges::MargeLongueur}, true);
}

void TSelMargesMultiples::EdtMargeHExit() {
    SortieMarge(*EdtMargeH, {&Marges::MargeLargeur}, true);
}

void TSelMargesMultiples::BtnOkClick() {
    // Each box zeroes only its own margin when left empty.
    Terminer({{EdtMargeL, &Marges::MargeLongueur}, {EdtMargeH, &Marges::MargeLargeur}});
}

} // namespace tavelune
