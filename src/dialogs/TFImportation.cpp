/*
 * Builds the import dialog, which asks whether the file's first line holds column headings and
 * which length unit the file uses. The four offered units are kept in `unites` in the same order
 * as the combo items, so one index selects both. Each showing checks the headings box again and
 * selects the item whose factor equals UniteFichier. After Cancel (reject) or OK (accept), the
 * choice is read from Entetes and UniteFichier.
 */
#include "dialogs/TFImportation.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "strings/TextesFixes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tavelune {

namespace {

constexpr int RubriqueAide = 150;

// Creates a named control at a fixed place through Controle and sets its text in bold.
QPushButton* BoutonGras(QWidget* parent, const char* nom, const QRect& cadre,
                        const std::string& texte) {
    auto* bouton = Controle<QPushButton>(parent, nom, cadre);
    bouton->setText(VersQt(texte));
    QFont police = bouton->font();
    police.setBold(true);
    bouton->setFont(police);
    return bouton;
}

} // namespace

TFImportation::TFImportation(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : QDialog(parent) {
    // Texts in the language of the settings; they are only needed while building the dialog, so
    // they stay local.
    const Textes textes(reglages.BaseLangue);
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreImportation)));
    setFixedSize(391, 320);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);

    GroupBox = Controle<QGroupBox>(this, "GroupBox", {7, 3, 377, 212});
    GroupBox->setTitle(VersQt(textes.Text(IdTexte::Important)));
    Label = Controle<QLabel>(GroupBox, "Label", {7, 15, 366, 193});
    Label->setText(VersQt(textes.Text(IdTexte::ExplicationImportation)));
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CbxEntetes = Controle<QCheckBox>(this, "CbxEntetes", {7, 222, 250, 17});
    CbxEntetes->setText(VersQt(textes.Text(IdTexte::PremiereLigneEntetes)));
    CbxListeUnites = Controle<QComboBox>(this, "CbxListeUnites", {294, 246, 90, 21});
    BtnAnnuler = BoutonGras(this, "BtnAnnuler", {7, 283, 80, 25}, textes.Text(IdTexte::Annuler));
    BtnOK = BoutonGras(this, "BtnOK", {304, 283, 80, 25}, textes.Text(IdTexte::Ok));
    LblUnite = Controle<QLabel>(this, "LblUnite", {7, 249, 278, 26});
    LblUnite->setWordWrap(true);
    LblUnite->setText(VersQt(textes.Text(IdTexte::UniteDuFichier)));

    // Each factor is the number of millimetres in one unit (1 for millimetres, 10 for centimetres,
    // 1000 for metres), and the inch factor comes from FacteurPouce.
    const std::pair<IdTexte, UNITE_MESURE> proposees[] = {
        {IdTexte::Millimetre, {1.0f, std::string(fixes::NomMillimetre)}},
        {IdTexte::Centimetre, {10.0f, std::string(fixes::NomCentimetre)}},
        {IdTexte::Pouce, {FacteurPouce(), textes.Text(IdTexte::Pouces)}},
        {IdTexte::Metre, {1000.0f, std::string(fixes::NomMetre)}},
    };
    for (const auto& [texte, unite] : proposees) {
        CbxListeUnites->addItem(VersQt(textes.Text(texte)));
        unites.push_back(unite);
    }

    connect(CbxEntetes, &QCheckBox::clicked, this, &TFImportation::CbxEntetesClick);
    // activated fires only on a user choice, not when FormActivate calls setCurrentIndex, so
    // showing the dialog never changes UniteFichier.
    connect(CbxListeUnites, &QComboBox::activated, this, &TFImportation::CbxListeUnitesClick);
    connect(BtnAnnuler, &QPushButton::clicked, this, &TFImportation::BtnAnnulerClick);
    connect(BtnOK, &QPushButton::clicked, this, &TFImportation::BtnOKClick);

    OrdreTabulation({CbxEntetes, CbxListeUnites, BtnAnnuler, BtnOK});
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
}

void TFImportation::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    FormActivate();
}

void TFImportation::FormActivate() {
    // Headings are taken as present on every showing, whatever was chosen last time.
    Entetes = true;
    CbxEntetes->setChecked(true);
    // The loop does not stop at the first match, so with equal factors the last item wins; when no
    // factor matches, the selection stays as it was.
    for (std::size_t i = 0; i < unites.size(); ++i)
        if (unites[i].Facteur == UniteFichier.Facteur)
            CbxListeUnites->setCurrentIndex(static_cast<int>(i));
}

void TFImportation::CbxEntetesClick() {
    Entetes = CbxEntetes->isChecked();
}

void TFImportation::CbxListeUnitesClick() {
    const int choisie = CbxListeUnites->currentIndex();
    // The index is -1 only when the box is empty; otherwise it is valid in unites, which is filled
    // in step with the items.
    if (choisie >= 0)
        UniteFichier = unites[static_cast<std::size_t>(choisie)];
}

void TFImportation::BtnAnnulerClick() {
    QDialog::reject();
}

void TFImportation::BtnOKClick() {
    accept();
}

} // namespace tavelune
