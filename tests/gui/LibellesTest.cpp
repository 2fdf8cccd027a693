// Captions read where the user reads them: the string table's texts through the
// windows that show them, so that a text moved to the wrong identifier shows up.
#include "FixtureFenetre.h"

#include "dialogs/TFImportation.h"
#include "dialogs/TFOptions.h"
#include "dialogs/TGestDimensions.h"
#include "dialogs/TSelDebit.h"
#include "dialogs/TSelMod.h"
#include "dialogs/TSelUnite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tavelune {
namespace {

// Turns a Qt caption into a std::string, so EXPECT_EQ can compare it with the UTF-8 literals below
// and print both sides when they differ.
std::string Texte(const QString& s) {
    return s.toStdString();
}

// Adds nothing to the window fixture. Each test still runs in a fresh temporary folder that is
// also the working directory.
class LibellesTest : public TestFenetre {};

// Starts the window with no arguments, so no job is open. The captions are read from the actions
// and menus, found by their object names.
TEST_F(LibellesTest, LeMenuDeLaFenetrePrincipale) {
    Demarrer();
    // Each entry pairs an object name with its expected caption, the "&" included. A mnemonic on
    // the wrong letter counts as a wrong text.
    const struct {
        const char* Entree;
        std::string Legende;
    } entrees[] = {
        {"Nouveau", "&Nouveau"},
        {"Ouvrir", "&Ouvrir"},
        {"Enregistrer", "&Enregistrer"},
        {"Enre", "Enre&gistrer sous..."},
        {"Importer", "&Importer"},
        {"Exporter", "E&xporter"},
        {"Recap", "&Récapitulatif"},
        {"Imprimer", "Im&primer"},
        {"FicheAtelier", "Imprimer la &fiche atelier..."},
        {"Quitter", "&Quitter"},
        {"Modifier", "&Modifier"},
        {"Supprimer", "&Supprimer"},
        {"GestionnaireDesTypesVitrages", "&Gestionnaire des vitrages"},
        {"DimensionsPieces", "Dimensions des vitrages"},
        {"Unites", "&Unité de mesure"},
        {"Affichage", "Affichage"},
        {"OptionsGl", "Options"},
        {"AideDebit", "&Aide Tavelune"},
        {"Guide", "&Guide d'utilisation de Tavelune"},
        {"Videos", "Vidéos de démonstration de Tavelune"},
        {"SiteInternet", "Site &Internet de l'auteur"},
        {"AproposdeDebit", "A&propos de Tavelune"},
    };
    // Action() records a failure when the name is not found. The streamed name tells which entry
    // failed.
    for (const auto& e : entrees)
        EXPECT_EQ(Texte(Action(e.Entree).text()), e.Legende) << e.Entree;

    // Menus are QMenu children, not actions, so they are looked up apart and their title() is
    // compared.
    const std::pair<const char*, std::string> menus[] = {
        {"Fichier", "&Fichier"}, {"Edition", "&Edition"},
        {"Options", "Op&tions"}, {"GestionnaireDesDimensions", "Gestionnaire des &dimensions"},
        {"N11", "&?"},
    };
    for (const auto& [nom, titre] : menus) {
        const auto* menu = fenetre->findChild<QMenu*>(QString::fromLatin1(nom));
        // ASSERT ends the test on a missing menu, because the next line dereferences the pointer.
        ASSERT_NE(menu, nullptr) << nom;
        EXPECT_EQ(Texte(menu->title()), titre) << nom;
    }
}

// The dialogs here are built directly rather than found in the window. Demarrer is never called,
// so fenetre stays empty.
TEST_F(LibellesTest, LesUnitesProposees) {
    const Textes textes;
    TSelUnite unite(textes, plateforme.AideEnLigne);
    EXPECT_EQ(Texte(unite.windowTitle()), "Sélection de l'unité de mesure");
    // The four radio buttons are compared as one ordered list, so two swapped captions also fail.
    EXPECT_EQ((std::vector<std::string>{
                  Texte(unite.RbtnMillimetre.text()), Texte(unite.RbtnCentimetre.text()),
                  Texte(unite.RbtnPouce.text()), Texte(unite.RbtnMetre.text())}),
              (std::vector<std::string>{"Millimètre", "Centimètre", "Pouce", "Mètre"}));

    // The import dialog must offer the same four units, in the same order, in its combo box. The
    // items are read one by one by index.
    TFImportation importation(plateforme, ReglagesDeDepart());
    std::vector<std::string> proposees;
    for (int i = 0; i < importation.CbxListeUnites->count(); ++i)
        proposees.push_back(Texte(importation.CbxListeUnites->itemText(i)));
    EXPECT_EQ(proposees, (std::vector<std::string>{"Millimètre", "Centimètre", "Pouce", "Mètre"}));
}

// Each dialog is built from first-start settings, and its captions are read straight after
// construction, without being shown.
TEST_F(LibellesTest, LesLibellesDesDialoguesDeReglages) {
    const Reglages reglages = ReglagesDeDepart();
    TSelDebit selDebit(plateforme, reglages);
    TSelMod selMod(plateforme, reglages);
    TGestDimensions dimensions(plateforme, reglages);
    TFOptions options(plateforme, reglages);
    // Each pair holds the caption read and the text expected. A "\n" in the expected text means
    // the label breaks its line there.
    const std::pair<QString, std::string> libelles[] = {
        {selDebit.Label1->text(), "Un débit simple est un débit qui ne porte que sur un seul "
                                  "type\nde vitrage et une seule épaisseur de verre."},
        {selDebit.LblMargesDiff->text(), "Marges différenciées"},
        {selDebit.LblAide->text(), "Appuyez sur la touche F1, pour avoir une aide à chaque étape "
                                   "de\nla création du débit."},
        {selMod.windowTitle(), "Options des modifications"},
        {selMod.ChbModifMarge->text(), "Modifier la marge"},
        {dimensions.windowTitle(), "Gestionnaire des dimensions"},
        {dimensions.LblEpaisseur.text(), "Epaisseur"},
        {dimensions.BtnAjouter.text(), "Ajouter"},
        {options.LblDesignationPanneaux->text(),
         "Désignation des objets dans lesquels sont effectués les découpes"},
        {options.LblPlurielPie->text(), "Pluriel"},
        {options.BtnParamDefaut->text(), "Paramètres par défaut"},
    };
    // No name is streamed here: on failure, the two strings printed are enough to tell which label
    // differs.
    for (const auto& [lu, attendu] : libelles)
        EXPECT_EQ(Texte(lu), attendu);
}

} // namespace
} // namespace tavelune
