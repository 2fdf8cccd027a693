/*
 * Builds the options dialog: panel and piece names, maximum and default panel sizes, the two
 * yes/no options, the minimum offcut, and the optimisation mode with its time budget. Every
 * showing refills the controls from Options, ChuteMini and Optimisation, writes the labels in the
 * unit UniteJob, and records what was shown. Each text field is checked when it is left, through
 * ConnecterSortie. A valid entry is stored at once, in millimetres for lengths, while a refused
 * one is reported and the stored value is shown again. On OK, Modifie comes from the flags in
 * Marques, and the optimisation and offcut results come from comparing the values with what was
 * shown.
 */
#include "dialogs/TFOptions.h"

#include "dialogs/ControlesDialogue.h"
#include "documents/FichiersReglages.h"
#include "platform/Fenetres.h"
#include "strings/Nombres.h"
#include "strings/Texte.h"
#include "strings/TextesFixes.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

namespace tavelune {

namespace {

// Topic number that ConnecterAide links to this dialog's help key.
constexpr int RubriqueAide = 110;
constexpr double LongueurMaxiAdmise = 1'000'000; // mm
// Counted with NombreCaracteres, so a name is measured in characters, not bytes.
constexpr std::size_t DesignationMaxi = 20;      // characters

QLabel* Libelle(QWidget* parent, const char* nom, const QRect& cadre, std::string_view texte) {
    auto* libelle = Controle<QLabel>(parent, nom, cadre);
    libelle->setText(VersQt(texte));
    return libelle;
}

QRadioButton* BoutonRadio(QWidget* parent, const char* nom, const QRect& cadre,
                          std::string_view texte) {
    auto* bouton = Controle<QRadioButton>(parent, nom, cadre);
    bouton->setText(VersQt(texte));
    return bouton;
}

} // namespace

// Covers only the eight option flags; the optimisation and offcut changes are found by comparison
// in BtnOKClick.
bool MarquesOptions::Une() const {
    return MaxLongueur || MaxLargeur || DesignationsPanneaux || DesignationsPieces || Marge ||
           SensFil || LongueurDefaut || LargeurDefaut;
}

TFOptions::TFOptions(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : QDialog(parent), plateforme(plateforme), textes(reglages.BaseLangue) {
    setWindowTitle(VersQt(textes.Text(IdTexte::Options)));
    setFixedSize(367, 526);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);

    GpBoxDesPanneaux = Controle<QGroupBox>(this, "GpBoxDesPanneaux", {7, 3, 353, 54});
    LblDesignationPanneaux = Libelle(GpBoxDesPanneaux, "LblDesignationPanneaux", {4, 8, 345, 16},
                                     textes.Text(IdTexte::DesignationDesPanneaux));
    LblSingulierPan = Libelle(GpBoxDesPanneaux, "LblSingulierPan", {4, 29, 60, 16},
                              textes.Text(IdTexte::Singulier));
    LblPlurielPan = Libelle(GpBoxDesPanneaux, "LblPlurielPan", {184, 29, 56, 16},
                            textes.Text(IdTexte::Pluriel));
    EdtDesignationPanneau =
        Controle<QLineEdit>(GpBoxDesPanneaux, "EdtDesignationPanneau", {67, 25, 105, 21});
    EdtDesignationPanneaux =
        Controle<QLineEdit>(GpBoxDesPanneaux, "EdtDesignationPanneaux", {242, 25, 105, 21});

    GpBoxDesPieces = Controle<QGroupBox>(this, "GpBoxDesPieces", {7, 59, 353, 54});
    LblDesignationPieces = Libelle(GpBoxDesPieces, "LblDesignationPieces", {4, 8, 345, 16},
                                   textes.Text(IdTexte::DesignationDesPieces));
    LblSingulierPie = Libelle(GpBoxDesPieces, "LblSingulierPie", {4, 29, 60, 16},
                              textes.Text(IdTexte::Singulier));
    LblPlurielPie =
        Libelle(GpBoxDesPieces, "LblPlurielPie", {184, 29, 56, 16}, textes.Text(IdTexte::Pluriel));
    EdtDesignationPiece =
        Controle<QLineEdit>(GpBoxDesPieces, "EdtDesignationPiece", {67, 25, 105, 21});
    EdtDesignationPieces =
        Controle<QLineEdit>(GpBoxDesPieces, "EdtDesignationPieces", {242, 25, 105, 21});

    GpbValMax = Controle<QGroupBox>(this, "GpbValMax", {7, 115, 353, 68});
    LblMaxLongueur = Controle<QLabel>(GpbValMax, "LblMaxLongueur", {4, 17, 265, 16});
    LblMaxLargeur = Controle<QLabel>(GpbValMax, "LblMaxLargeur", {4, 43, 265, 16});
    EdtMaxLongueur = Controle<QLineEdit>(GpbValMax, "EdtMaxLongueur", {273, 13, 73, 21});
    EdtMaxLargeur = Controle<QLineEdit>(GpbValMax, "EdtMaxLargeur", {273, 39, 73, 21});

    GpbValDef = Controle<QGroupBox>(this, "GpbValDef", {7, 185, 353, 68});
    LblLongueurDefaut = Controle<QLabel>(GpbValDef, "LblLongueurDefaut", {4, 17, 265, 16});
    LblLargeurDefaut = Controle<QLabel>(GpbValDef, "LblLargeurDefaut", {4, 43, 265, 16});
    EdtLongueurDefaut = Controle<QLineEdit>(GpbValDef, "EdtLongueurDefaut", {273, 13, 73, 21});
    EdtLargeurDefaut = Controle<QLineEdit>(GpbValDef, "EdtLargeurDefaut", {273, 39, 73, 21});

    ChkBoxMarge = Controle<QCheckBox>(this, "ChkBoxMarge", {7, 260, 16, 16});
    LblMarge =
        Libelle(this, "LblMarge", {26, 262, 334, 26}, textes.Text(IdTexte::OptionDemanderMarge));
    ChkBoxSensFil = Controle<QCheckBox>(this, "ChkBoxSensFil", {7, 286, 16, 16});
    LblSensFil = Controle<QLabel>(this, "LblSensFil", {26, 288, 334, 26});

    // The titles first: the controls then come below them.
    GpbChuteMini = Controle<QGroupBox>(this, "GpbChuteMini", {7, 319, 353, 76});
    GpbChuteMini->setTitle(VersQt(textes.Text(IdTexte::ChuteMinimale)));
    LblChuteLongueur = Controle<QLabel>(GpbChuteMini, "LblChuteLongueur", {4, 17, 265, 16});
    LblChuteLargeur = Controle<QLabel>(GpbChuteMini, "LblChuteLargeur", {4, 43, 265, 16});
    EdtChuteLongueur = Controle<QLineEdit>(GpbChuteMini, "EdtChuteLongueur", {273, 13, 73, 21});
    EdtChuteLargeur = Controle<QLineEdit>(GpbChuteMini, "EdtChuteLargeur", {273, 39, 73, 21});

    GpbOptimisation = Controle<QGroupBox>(this, "GpbOptimisation", {7, 399, 353, 84});
    GpbOptimisation->setTitle(VersQt(fixes::GroupeOptimisation));
    RbtnStandard =
        BoutonRadio(GpbOptimisation, "RbtnStandard", {8, 12, 337, 17}, fixes::OptimisationStandard);
    RbtnQualite =
        BoutonRadio(GpbOptimisation, "RbtnQualite", {8, 31, 337, 17}, fixes::OptimisationQualite);
    LblBudget = Libelle(GpbOptimisation, "LblBudget", {26, 55, 243, 16}, fixes::DureeRecherche);
    EdtBudget = Controle<QDoubleSpinBox>(GpbOptimisation, "EdtBudget", {273, 52, 73, 21});
    // Typed with the decimal separator of the lengths.
    EdtBudget->setLocale(plateforme.Separateur == ',' ? QLocale(QLocale::French) : QLocale::c());
    EdtBudget->setDecimals(1);
    EdtBudget->setRange(ChoixOptimisation::BudgetMini, ChoixOptimisation::BudgetMaxi);
    EdtBudget->setSingleStep(0.5);

    BtnParamDefaut = Controle<QPushButton>(this, "BtnParamDefaut", {7, 489, 136, 25});
    BtnParamDefaut->setText(VersQt(textes.Text(IdTexte::ParametresParDefaut)));
    BtnOK = Controle<QPushButton>(this, "BtnOK", {279, 489, 81, 25});
    BtnOK->setText(VersQt(textes.Text(IdTexte::Ok)));
    BtnOK->setDefault(true);

    ConnecterSortie(*EdtMaxLongueur, [this] { EdtMaxLongueurExit(); });
    ConnecterSortie(*EdtMaxLargeur, [this] { EdtMaxLargeurExit(); });
    ConnecterSortie(*EdtLongueurDefaut, [this] { EdtLongueurDefautExit(); });
    ConnecterSortie(*EdtLargeurDefaut, [this] { EdtLargeurDefautExit(); });
    ConnecterSortie(*EdtDesignationPanneau, [this] { EdtDesignationPanneauExit(); });
    ConnecterSortie(*EdtDesignationPanneaux, [this] { EdtDesignationPanneauxExit(); });
    ConnecterSortie(*EdtDesignationPiece, [this] { EdtDesignationPieceExit(); });
    ConnecterSortie(*EdtDesignationPieces, [this] { EdtDesignationPiecesExit(); });
    ConnecterSortie(*EdtChuteLongueur, [this] { EdtChuteLongueurExit(); });
    ConnecterSortie(*EdtChuteLargeur, [this] { EdtChuteLargeurExit(); });
    connect(ChkBoxMarge, &QCheckBox::clicked, this, &TFOptions::ChkBoxMargeClick);
    connect(ChkBoxSensFil, &QCheckBox::clicked, this, &TFOptions::ChkBoxSensFilClick);
    connect(RbtnStandard, &QRadioButton::clicked, this, &TFOptions::RbtnModeClick);
    connect(RbtnQualite, &QRadioButton::clicked, this, &TFOptions::RbtnModeClick);
    // valueChanged also fires on setValue, which is why RemplirOptimisation blocks the box's
    // signals.
    connect(EdtBudget, &QDoubleSpinBox::valueChanged, this, &TFOptions::EdtBudgetChange);
    connect(BtnParamDefaut, &QPushButton::clicked, this, &TFOptions::BtnParamDefautClick);
    connect(BtnOK, &QPushButton::clicked, this, &TFOptions::BtnOKClick);

    OrdreTabulation({EdtDesignationPanneau, EdtDesignationPanneaux, EdtDesignationPiece,
                     EdtDesignationPieces, EdtMaxLongueur, EdtMaxLargeur, EdtLongueurDefaut,
                     EdtLargeurDefaut, ChkBoxMarge, ChkBoxSensFil, EdtChuteLongueur,
                     EdtChuteLargeur, RbtnStandard, RbtnQualite, EdtBudget, BtnParamDefaut, BtnOK});
}

void TFOptions::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    // The labels are rewritten for the current unit and names before the fields are filled and the
    // snapshots are taken.
    FormShow();
    FormActivate();
}

void TFOptions::FormShow() {
    const std::string en = textes.Text(IdTexte::En) + UniteJob.Nom;
    LblMaxLongueur->setText(VersQt(textes.Text(IdTexte::LongueurMaximum) + en));
    LblMaxLargeur->setText(VersQt(textes.Text(IdTexte::LargeurMaximum) + en));
    LblChuteLongueur->setText(LibelleEnUnite(textes, IdTexte::Longueur, UniteJob));
    LblChuteLargeur->setText(LibelleEnUnite(textes, IdTexte::Largeur, UniteJob));
    DessinerLibelles();
}

void TFOptions::DessinerLibelles() {
    // The names are lowercased because they are joined after the label text, between it and the
    // unit.
    const std::string panneau = Minuscules(Options.DesignationPanneau);
    const std::string en = textes.Text(IdTexte::En) + UniteJob.Nom;
    LblLongueurDefaut->setText(VersQt(textes.Text(IdTexte::LongueurParDefaut) + panneau + en));
    LblLargeurDefaut->setText(VersQt(textes.Text(IdTexte::LargeurParDefaut) + panneau + en));
    LblSensFil->setText(VersQt(
        textes.Text(IdTexte::OptionSensMotifs) + Minuscules(Options.DesignationPanneaux) +
        textes.Text(IdTexte::OptionSensMotifsSuite) + Minuscules(Options.DesignationPieces) + ")"));
}

void TFOptions::FormActivate() {
    RemplirChamps();
    RemplirOptimisation();
    // Only changes made during this showing count. The two snapshots let BtnOKClick tell whether
    // the optimisation and the offcut changed.
    Marques = {};
    ParametresParDefaut = false;
    optimisationMontree = Optimisation;
    chuteMontree = ChuteMini;
    EdtDesignationPanneau->setFocus();
}

// The box shows the budget to one decimal; the budget itself changes only when
// the user changes the box.
void TFOptions::RemplirOptimisation() {
    const bool qualite = Optimisation.Mode == ModeOptimisation::Qualite;
    RbtnStandard->setChecked(!qualite);
    RbtnQualite->setChecked(qualite);
    // Without the blocker, valueChanged would send the rounded value to EdtBudgetChange; for
    // example, a budget of 2.34 would be stored as 2.3.
    const QSignalBlocker bloque(EdtBudget);
    EdtBudget->setValue(Optimisation.Budget);
    ActiverBudget();
}

void TFOptions::ActiverBudget() {
    const bool qualite = Optimisation.Mode == ModeOptimisation::Qualite;
    // The box goes through Activer and its label is enabled directly; both are usable only in
    // quality mode.
    Activer(*EdtBudget, qualite);
    LblBudget->setEnabled(qualite);
}

void TFOptions::RemplirChamps() {
    EdtDesignationPanneau->setText(VersQt(Options.DesignationPanneau));
    EdtDesignationPanneaux->setText(VersQt(Options.DesignationPanneaux));
    EdtDesignationPiece->setText(VersQt(Options.DesignationPiece));
    EdtDesignationPieces->setText(VersQt(Options.DesignationPieces));
    AfficherLongueur(*EdtMaxLongueur, Options.LongueurMaxi);
    AfficherLongueur(*EdtMaxLargeur, Options.LargeurMaxi);
    AfficherLongueur(*EdtLongueurDefaut, Options.LongueurDefaut);
    AfficherLongueur(*EdtLargeurDefaut, Options.LargeurDefaut);
    // Offcut sides are whole millimetres, shown through the same float formatter as the other
    // lengths.
    AfficherLongueur(*EdtChuteLongueur, static_cast<float>(ChuteMini.Longueur));
    AfficherLongueur(*EdtChuteLargeur, static_cast<float>(ChuteMini.Largeur));
    ChkBoxMarge->setChecked(Options.DemanderMarge != 0);
    ChkBoxSensFil->setChecked(Options.SensFil != 0);
}

void TFOptions::AfficherLongueur(QLineEdit& edit, float mm) const {
    edit.setText(TexteEnUnite(mm, UniteJob, plateforme.Separateur));
}

// Converts the typed number to millimetres by multiplying it by UniteJob.Facteur. For example, in
// centimetres (factor 10) with ',' as separator, "25,5" gives 255 mm. The result must be above 1
// mm and at most plafond, so exactly 1 mm is refused; the negated test also refuses a NaN.
std::optional<float> TFOptions::LireLongueur(const QLineEdit& edit, double plafond) const {
    const auto lu = LireReel(DepuisQt(edit.text()), plateforme.Separateur);
    if (!lu)
        return std::nullopt;
    const double mm = *lu * static_cast<double>(UniteJob.Facteur);
    if (!(mm > 1 && mm <= plafond))
        return std::nullopt;
    return static_cast<float>(mm);
}

// A refusal leaves the mark as it was: an earlier accepted change of the same
// value must still be reported.
void TFOptions::SortieLongueur(QLineEdit& edit, Longueur valeur, Marque marque, IdTexte erreur,
                               double plafond, QLineEdit* editDefaut, Longueur defaut) {
    // An unedited field is not checked, so leaving a field without typing never shows an error.
    if (!edit.isModified())
        return;
    const auto mm = LireLongueur(edit, plafond);
    if (!mm) {
        RefuserNombre(plateforme, textes, erreur);
        // setText also clears the modified flag, so the old value now stands as unedited.
        AfficherLongueur(edit, Options.*valeur);
        return;
    }
    Options.*valeur = *mm;
    Marques.*marque = true;
    // The typed text is kept as entered, not reformatted; only the flag is cleared, so leaving
    // again without typing does nothing.
    edit.setModified(false);
    // A lower maximum pulls the default down with it. For example, a maximum of 2000 against a
    // default of 2500 sets the default to 2000 and shows it in its field.
    if (editDefaut != nullptr && Options.*defaut > *mm) {
        Options.*defaut = *mm;
        AfficherLongueur(*editDefaut, *mm);
    }
}

void TFOptions::EdtMaxLongueurExit() {
    SortieLongueur(*EdtMaxLongueur, &OptionsProgramme::LongueurMaxi, &MarquesOptions::MaxLongueur,
                   IdTexte::LongueurNonValide, LongueurMaxiAdmise, EdtLongueurDefaut,
                   &OptionsProgramme::LongueurDefaut);
    // Runs after every exit, refused or not, so the offcut always fits within the current maximum
    // sizes.
    BornerChuteMini();
}

void TFOptions::EdtMaxLargeurExit() {
    SortieLongueur(*EdtMaxLargeur, &OptionsProgramme::LargeurMaxi, &MarquesOptions::MaxLargeur,
                   IdTexte::LargeurNonValide, LongueurMaxiAdmise, EdtLargeurDefaut,
                   &OptionsProgramme::LargeurDefaut);
    BornerChuteMini();
}

void TFOptions::EdtLongueurDefautExit() {
    // The ceiling is the current maximum length, and there is no linked field to follow.
    SortieLongueur(*EdtLongueurDefaut, &OptionsProgramme::LongueurDefaut,
                   &MarquesOptions::LongueurDefaut, IdTexte::LongueurNonValide,
                   Options.LongueurMaxi);
}

void TFOptions::EdtLargeurDefautExit() {
    SortieLongueur(*EdtLargeurDefaut, &OptionsProgramme::LargeurDefaut,
                   &MarquesOptions::LargeurDefaut, IdTexte::LargeurNonValide, Options.LargeurMaxi);
}

void TFOptions::SortieDesignation(QLineEdit& edit, Designation valeur, Marque marque,
                                  QLineEdit* editPluriel, Designation pluriel) {
    const std::string texte = DepuisQt(edit.text());
    const std::size_t longueur = NombreCaracteres(texte);
    // An empty name and a name over 20 characters get the same message, and the stored name is
    // shown again.
    if (longueur < 1 || longueur > DesignationMaxi) {
        RefuserValeur(plateforme, textes, textes.Text(IdTexte::DesignationTropLongue));
        edit.setText(VersQt(Options.*valeur));
        return;
    }
    Options.*valeur = texte;
    Marques.*marque = true;
    edit.setModified(false);
    if (editPluriel != nullptr) {
        // Rewrites the plural as the singular plus "s", replacing any plural typed earlier;
        // "Plaque" becomes "Plaques".
        Options.*pluriel = texte + "s";
        editPluriel->setText(VersQt(Options.*pluriel));
    }
    // The labels that quote the names are redrawn at once.
    DessinerLibelles();
}

void TFOptions::EdtDesignationPanneauExit() {
    if (EdtDesignationPanneau->isModified())
        SortieDesignation(*EdtDesignationPanneau, &OptionsProgramme::DesignationPanneau,
                          &MarquesOptions::DesignationsPanneaux, EdtDesignationPanneaux,
                          &OptionsProgramme::DesignationPanneaux);
}

// The plural shares the singular's flag, DesignationsPanneaux.
void TFOptions::EdtDesignationPanneauxExit() {
    if (EdtDesignationPanneaux->isModified())
        SortieDesignation(*EdtDesignationPanneaux, &OptionsProgramme::DesignationPanneaux,
                          &MarquesOptions::DesignationsPanneaux);
}

void TFOptions::EdtDesignationPieceExit() {
    if (EdtDesignationPiece->isModified())
        SortieDesignation(*EdtDesignationPiece, &OptionsProgramme::DesignationPiece,
                          &MarquesOptions::DesignationsPieces, EdtDesignationPieces,
                          &OptionsProgramme::DesignationPieces);
}

// Checked on every exit, edited or not.
void TFOptions::EdtDesignationPiecesExit() {
    // Leaving this field with a valid name sets the DesignationsPieces flag even when the text was
    // not edited.
    SortieDesignation(*EdtDesignationPieces, &OptionsProgramme::DesignationPieces,
                      &MarquesOptions::DesignationsPieces);
}

// Offcut sides set no flag in Marques; BtnOKClick compares ChuteMini with chuteMontree instead.
void TFOptions::SortieChute(QLineEdit& edit, int32_t TailleChute::*cote, IdTexte erreur,
                            double plafond) {
    if (!edit.isModified())
        return;
    const auto mm = LireLongueur(edit, plafond);
    if (!mm) {
        RefuserNombre(plateforme, textes, erreur);
        AfficherLongueur(edit, static_cast<float>(ChuteMini.*cote));
        return;
    }
    // Millimetres turns the float result into the integer side, and BornerChuteMini then clamps
    // both sides and shows them again.
    ChuteMini.*cote = Millimetres(*mm);
    edit.setModified(false);
    BornerChuteMini();
}

// A shorter length takes the width down with it, as a lower maximum takes the
// default size down.
void TFOptions::EdtChuteLongueurExit() {
    SortieChute(*EdtChuteLongueur, &TailleChute::Longueur, IdTexte::LongueurNonValide,
                Options.LongueurMaxi);
}

void TFOptions::EdtChuteLargeurExit() {
    // The width's ceiling is the smaller of the maximum width and the current offcut length. For
    // example, with a maximum width of 1200 and an offcut length of 300, a width of 330 is
    // refused.
    SortieChute(*EdtChuteLargeur, &TailleChute::Largeur, IdTexte::LargeurNonValide,
                std::min<double>(Options.LargeurMaxi, ChuteMini.Longueur));
}

// Keeps the length at most the maximum length, and the width at most both the maximum width and
// the length. For example, a 500 by 400 offcut under a new maximum length of 300 becomes 300 by
// 300. Showing both sides again also clears their modified flags.
void TFOptions::BornerChuteMini() {
    ChuteMini.Longueur = std::min(ChuteMini.Longueur, Millimetres(Options.LongueurMaxi));
    ChuteMini.Largeur =
        std::min({ChuteMini.Largeur, Millimetres(Options.LargeurMaxi), ChuteMini.Longueur});
    AfficherLongueur(*EdtChuteLongueur, static_cast<float>(ChuteMini.Longueur));
    AfficherLongueur(*EdtChuteLargeur, static_cast<float>(ChuteMini.Largeur));
}

void TFOptions::ChkBoxMargeClick() {
    // Stored as 1 or 0 rather than as a bool.
    Options.DemanderMarge = ChkBoxMarge->isChecked() ? 1 : 0;
    Marques.Marge = true;
}

void TFOptions::ChkBoxSensFilClick() {
    Options.SensFil = ChkBoxSensFil->isChecked() ? 1 : 0;
    Marques.SensFil = true;
}

void TFOptions::RbtnModeClick() {
    // Both buttons share this slot, so the mode is read from whichever one is checked.
    Optimisation.Mode =
        RbtnQualite->isChecked() ? ModeOptimisation::Qualite : ModeOptimisation::Standard;
    ActiverBudget();
}

void TFOptions::EdtBudgetChange(double secondes) {
    // Reached only by user changes; the refill in RemplirOptimisation is blocked.
    Optimisation.Budget = secondes;
}

void TFOptions::BtnParamDefautClick() {
    // Defaults in the dialog's language. ChuteMini and Optimisation are not reset here.
    OptionsProgramme defauts = OptionsParDefaut(textes);
    // The display settings belong to their own dialog.
    defauts.ModeAffichage = Options.ModeAffichage;
    defauts.UniteRecap = Options.UniteRecap;
    Options = defauts;
    RemplirChamps();
    DessinerLibelles();
    // Every flag is set, so OK reports the options as changed even where a default equals the old
    // value.
    Marques = {true, true, true, true, true, true, true, true};
    ParametresParDefaut = true;
    SupprimerOptions(".");
}

void TFOptions::BtnOKClick() {
    // Options count as changed by their flags, but the optimisation and offcut count as changed
    // only by comparison with the values shown: a value changed and then changed back counts as
    // unchanged for those two.
    Modifie = Marques.Une();
    OptimisationModifiee = Optimisation != optimisationMontree;
    ChuteMiniModifiee = ChuteMini != chuteMontree;
    accept();
}

} // namespace tavelune
