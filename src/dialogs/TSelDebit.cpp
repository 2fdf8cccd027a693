/*
 * A dialog that asks whether a job is a simple or a complex cut, and, for a complex one, whether
 * it uses differentiated margins. The two radio buttons sit in separate group boxes, so the click
 * handlers check one, uncheck the other and reset the margin box themselves. Every showing resets
 * the form to a simple cut with no differentiated margins. The caller reads TypeDebit, OK and
 * MargesJob after the dialog closes: OK writes TypeDebit and sets OK, and Cancel only clears OK.
 */
#include "dialogs/TSelDebit.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tavelune {

namespace {

constexpr int RubriqueAide = 1010;

// Joins a first text and its continuation with a line break, so the explanation label shows two
// lines.
QString Lignes(const std::string& premiere, const std::string& suite) {
    return VersQt(premiere + "\n" + suite);
}

} // namespace

TSelDebit::TSelDebit(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : QDialog(parent) {
    const Textes textes(reglages.BaseLangue);
    // Turns a text id of the chosen language into a QString for the controls.
    const auto texte = [&textes](IdTexte id) { return VersQt(textes.Text(id)); };
    setWindowTitle(texte(IdTexte::TitreSelectionTypeDebit));
    setFixedSize(351, 260);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);

    GpbDebitSimple = Controle<QGroupBox>(this, "GpbDebitSimple", {8, 4, 335, 66});
    RbtnDebitSimple = Controle<QRadioButton>(GpbDebitSimple, "RbtnDebitSimple", {8, 8, 200, 20});
    RbtnDebitSimple->setText(texte(IdTexte::DebitSimple));
    Label1 = Controle<QLabel>(GpbDebitSimple, "Label1", {26, 28, 305, 34});
    Label1->setText(Lignes(textes.Text(IdTexte::ExplicationDebitSimple),
                           textes.Text(IdTexte::ExplicationDebitSimpleSuite)));

    GpbDebitComplexe = Controle<QGroupBox>(this, "GpbDebitComplexe", {8, 72, 335, 116});
    RbtnDebitComplexe =
        Controle<QRadioButton>(GpbDebitComplexe, "RbtnDebitComplexe", {8, 8, 200, 20});
    RbtnDebitComplexe->setText(texte(IdTexte::DebitComplexe));
    Label2 = Controle<QLabel>(GpbDebitComplexe, "Label2", {26, 28, 305, 64});
    Label2->setText(Lignes(textes.Text(IdTexte::ExplicationDebitComplexe),
                           textes.Text(IdTexte::ExplicationDebitComplexeSuite)));
    CBoxMargesDiff = Controle<QCheckBox>(GpbDebitComplexe, "CBoxMargesDiff", {26, 93, 16, 18});
    LblMargesDiff = Controle<QLabel>(GpbDebitComplexe, "LblMargesDiff", {46, 94, 250, 16});
    LblMargesDiff->setText(texte(IdTexte::MargesDifferenciees));

    GpbAide = Controle<QGroupBox>(this, "GpbAide", {8, 190, 335, 38});
    LblAide = Controle<QLabel>(GpbAide, "LblAide", {8, 3, 322, 32});
    LblAide->setText(texte(IdTexte::AideToucheF1));

    btnAnnul = Controle<QPushButton>(this, "btnAnnul", {8, 232, 80, 25});
    btnAnnul->setText(texte(IdTexte::Annuler));
    btnOk = Controle<QPushButton>(this, "btnOk", {263, 232, 80, 25});
    btnOk->setText(texte(IdTexte::Ok));
    btnOk->setDefault(true);

    // Each button sits in its own group: the handlers keep them exclusive.
    RbtnDebitSimple->setAutoExclusive(false);
    // With auto-exclusion off, clicking an already checked radio button unchecks it; the click
    // handlers check it again.
    RbtnDebitComplexe->setAutoExclusive(false);
    connect(RbtnDebitSimple, &QRadioButton::clicked, this, &TSelDebit::RbtnDebitSimpleClick);
    connect(RbtnDebitComplexe, &QRadioButton::clicked, this, &TSelDebit::RbtnDebitComplexeClick);
    connect(CBoxMargesDiff, &QCheckBox::clicked, this, &TSelDebit::CBoxMargesDiffClick);
    connect(btnOk, &QPushButton::clicked, this, &TSelDebit::btnOkClick);
    connect(btnAnnul, &QPushButton::clicked, this, &TSelDebit::btnAnnulClick);

    OrdreTabulation({RbtnDebitSimple, RbtnDebitComplexe, CBoxMargesDiff, btnAnnul, btnOk});
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
}

// The base handler runs first, then the form is reset, so every showing starts from the defaults
// and not from the last choice.
void TSelDebit::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    FormActivate();
}

// Defaults: a simple cut, the margin box unchecked and disabled, and both margin fields of
// MargesJob at 0.
void TSelDebit::FormActivate() {
    RbtnDebitSimple->setChecked(true);
    RbtnDebitComplexe->setChecked(false);
    CBoxMargesDiff->setChecked(false);
    ActiverMargesDiff(false);
    MargesJob.MargesDifferenciees = 0;
    MargesJob.EpaisseurSuperieure = 0;
}

void TSelDebit::ActiverMargesDiff(bool actif) {
    CBoxMargesDiff->setEnabled(actif);
    LblMargesDiff->setEnabled(actif);
}

// Clicking a checked button with auto-exclusion off would uncheck it, so the button is checked
// again here.
void TSelDebit::RbtnDebitSimpleClick() {
    RbtnDebitSimple->setChecked(true);
    RbtnDebitComplexe->setChecked(false);
    CBoxMargesDiff->setChecked(false);
    ActiverMargesDiff(false);
    // Called directly because setChecked does not emit clicked; with the box unchecked, this
    // zeroes both margin fields of MargesJob.
    CBoxMargesDiffClick();
}

void TSelDebit::RbtnDebitComplexeClick() {
    RbtnDebitComplexe->setChecked(true);
    RbtnDebitSimple->setChecked(false);
    CBoxMargesDiff->setChecked(false);
    // A complex cut enables the margin box but leaves it unchecked, so the user has to tick it
    // again after each switch.
    ActiverMargesDiff(true);
    CBoxMargesDiffClick();
}

// Checked gives MargesDifferenciees 1 and leaves EpaisseurSuperieure as it is; unchecked zeroes
// both fields.
void TSelDebit::CBoxMargesDiffClick() {
    if (CBoxMargesDiff->isChecked()) {
        MargesJob.MargesDifferenciees = 1;
    } else {
        MargesJob.MargesDifferenciees = 0;
        MargesJob.EpaisseurSuperieure = 0;
    }
}

void TSelDebit::btnOkClick() {
    // Only the complex button decides: if it is unchecked, the result is a simple cut.
    TypeDebit = RbtnDebitComplexe->isChecked() ? DebitComplexe : DebitSimple;
    OK = true;
    accept();
}

void TSelDebit::btnAnnulClick() {
    // Closes with the Rejected result; the caller can tell the two exits apart by OK.
    OK = false;
    QDialog::reject();
}

} // namespace tavelune
