/*
 * A small dialog that asks what a job modification covers: the sheets, the pieces and the margin.
 * Each checkbox click copies the box's state into the matching flag, which the caller reads once
 * OK accepts the dialog. Every showing rebuilds the two designation labels from the program
 * options and resets the boxes to sheets and pieces on and margin off.
 */
#include "dialogs/TSelMod.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "strings/Texte.h"

#include <QCheckBox>
#include <QPushButton>

namespace tavelune {

namespace {

constexpr int RubriqueAide = 30;

} // namespace

TSelMod::TSelMod(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : QDialog(parent), reglages(reglages), textes(reglages.BaseLangue) {
    // The margin box's caption is fixed here; the other two captions depend on the options and are
    // set at each showing.
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreOptionsModifications)));
    setFixedSize(262, 139);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);

    ChbModifPanneaux = Controle<QCheckBox>(this, "ChbModifPanneaux", {16, 12, 238, 20});
    ChbModifPieces = Controle<QCheckBox>(this, "ChbModifPieces", {16, 40, 238, 20});
    ChbModifMarge = Controle<QCheckBox>(this, "ChbModifMarge", {16, 68, 238, 20});
    ChbModifMarge->setText(VersQt(textes.Text(IdTexte::ModifierLaMarge)));
    BtnOk = Controle<QPushButton>(this, "BtnOk", {91, 104, 80, 25});
    BtnOk->setText(VersQt(textes.Text(IdTexte::Ok)));
    BtnOk->setDefault(true);

    connect(ChbModifPanneaux, &QCheckBox::clicked, this, &TSelMod::ChbModifPanneauxClick);
    connect(ChbModifPieces, &QCheckBox::clicked, this, &TSelMod::ChbModifPiecesClick);
    connect(ChbModifMarge, &QCheckBox::clicked, this, &TSelMod::ChbModifMargeClick);
    connect(BtnOk, &QPushButton::clicked, this, &TSelMod::BtnOkClick);

    OrdreTabulation({ChbModifPanneaux, ChbModifPieces, ChbModifMarge, BtnOk});
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
}

void TSelMod::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    FormActivate();
}

// Reads the designations at each showing, so the captions follow the options in force at that
// moment.
void TSelMod::FormActivate() {
    const OptionsProgramme& o = reglages.Options;
    ChbModifPanneaux->setText(
        VersQt(textes.Text(IdTexte::ModifierLes) + Minuscules(o.DesignationPanneaux)));
    ChbModifPieces->setText(
        VersQt(textes.Text(IdTexte::ModifierLes) + Minuscules(o.DesignationPieces)));
    ChbModifPanneaux->setChecked(true);
    ChbModifPieces->setChecked(true);
    ChbModifMarge->setChecked(false);
    // Called directly because setChecked does not emit clicked; without these calls, the flags
    // would keep their values from the last use.
    ChbModifPanneauxClick();
    ChbModifPiecesClick();
    ChbModifMargeClick();
}

void TSelMod::ChbModifPanneauxClick() {
    ModifPanneaux = ChbModifPanneaux->isChecked();
}

void TSelMod::ChbModifPiecesClick() {
    ModifPieces = ChbModifPieces->isChecked();
}

void TSelMod::ChbModifMargeClick() {
    ModifMarge = ChbModifMarge->isChecked();
}

// Only accepts; the flags were already set by the click handlers.
void TSelMod::BtnOkClick() {
    accept();
}

} // namespace tavelune
