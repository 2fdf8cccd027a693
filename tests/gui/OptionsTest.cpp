// The settings commands of the main window: options and designations, the
// unit, the glass-type list, and which settings files each leaves to be
// written at close.
#include "../core/FabriqueDebit.h"
#include "FixtureFenetre.h"

#include "dialogs/TFOptions.h"
#include "dialogs/TGestChutes.h"
#include "dialogs/TGestTypeVitrages.h"
#include "dialogs/TSelMarge.h"
#include "dialogs/TSelMargesMultiples.h"
#include "dialogs/TSelPanneaux.h"
#include "dialogs/TSelPieces.h"
#include "dialogs/TSelUnite.h"
#include "engine/Optimisation.h"
#include "session/ChutesDuDebit.h"
#include "strings/TextesFixes.h"
#include "view/Plan.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

namespace tavelune {
namespace {

using namespace pilote;

// Drives the settings commands of the main window with scripted dialogs and checks three things
// after each: the window's visible texts, the values held in Parametres, and which settings files
// exist after close and what they contain. Each test and each loop round starts a fresh window and
// resets it at the end, so the files written at one close are what the next start reads. A
// recurring rule is that a file is written at close only when its value changed, so several tests
// compare doing nothing, making a change and undoing a change.
class OptionsTest : public TestFenetre {};

TEST_F(OptionsTest, LesDesignationsChangentLesBoutonsDeVueAussitot) {
    TFDebit& f = Demarrer();
    const QString longue = "Plaquesdeverrefeuill"; // 20 characters
    Scripter<TFOptions>([&](TFOptions& d) {
        Saisir(*d.EdtDesignationPanneau, longue);
        Saisir(*d.EdtDesignationPiece, "Carreau");
        Cliquer(*d.BtnOK);
    });
    // OptionsGl opens the options dialog, answered by the script above, and the view buttons
    // change as soon as it returns.
    Action("OptionsGl").trigger();

    // A designation too long for the button is cut and ends in an ellipsis, while the tooltip
    // keeps the full text.
    EXPECT_TRUE(Bouton("SBtnPanneaux").text().endsWith("..."));
    EXPECT_LT(Bouton("SBtnPanneaux").text().size(), longue.size());
    EXPECT_EQ(Bouton("SBtnPanneaux").toolTip(), longue);
    EXPECT_EQ(Bouton("SBtnPieces").text(), "Carreau");
    EXPECT_EQ(Bouton("SBtnPieces").toolTip(), "Carreau");
    // The stored plural is the entered word with an s appended: Carreau gives Carreaus.
    EXPECT_EQ(f.Parametres().Options.DesignationPieces, "Carreaus");
    // Captions built at start-up keep the designations of the start.
    EXPECT_EQ(Dialogue<TSelPieces>().windowTitle(), "Sélection des vitrages");

    Scripter<TFOptions>([](TFOptions& d) {
        // BtnParamDefaut restores the default designations before OK.
        Cliquer(*d.BtnParamDefaut);
        Cliquer(*d.BtnOK);
    });
    Action("OptionsGl").trigger();
    // The default Plaque de verre is also too long for the button: it shows Pla... and only the
    // tooltip holds the full text.
    EXPECT_EQ(Bouton("SBtnPanneaux").text(), "Pla...");
    EXPECT_EQ(Bouton("SBtnPanneaux").toolTip(), "Plaque de verre");
    EXPECT_EQ(Bouton("SBtnPieces").text(), "Vitrage");
    EXPECT_EQ(Bouton("SBtnPieces").toolTip(), "Vitrage");
    f.close();
    // Back at the defaults, nothing counts as changed, so no Options.dat is written at close.
    EXPECT_FALSE(fs::exists(Dossier() / "Options.dat"));
}

TEST_F(OptionsTest, UneDesignationChangeeEstEcriteALaFermeture) {
    TFDebit& f = Demarrer();
    Scripter<TFOptions>([](TFOptions& d) {
        Saisir(*d.EdtDesignationPiece, "Carreau");
        Cliquer(*d.BtnOK);
    });
    Action("OptionsGl").trigger();
    f.close();
    // Unlike the previous test, the designation stays changed, so the file is written.
    EXPECT_TRUE(fs::exists(Dossier() / "Options.dat"));
}

TEST_F(OptionsTest, LUniteRenommeLesLibellesDesDialoguesDeSaisie) {
    Demarrer();
    Scripter<TSelUnite>([](TSelUnite& d) {
        d.RbtnCentimetre.click();
        d.BtnOk.click();
    });
    // Choosing centimetres relabels the length, width and thickness labels of both entry dialogs
    // and the margin labels of both margin dialogs.
    Action("Unites").trigger();

    // None of them was shown: the command relabelled them.
    const auto libelles = [](const auto& d) {
        // A generic lambda, so the same three labels are read from both TSelPanneaux and
        // TSelPieces.
        return std::vector<QString>{d.lblLongueur.text(), d.lblLargeur.text(),
                                    d.lblEpaisseur.text()};
    };
    const std::vector<QString> enCm{"Longueur en cm", "Largeur en cm", "Epaisseur en cm"};
    EXPECT_EQ(libelles(Dialogue<TSelPanneaux>()), enCm);
    EXPECT_EQ(libelles(Dialogue<TSelPieces>()), enCm);
    EXPECT_EQ(Dialogue<TSelMarge>().LblMarge->text(), "Valeur de la marge en cm");
    EXPECT_EQ(Dialogue<TSelMargesMultiples>().GpbMarges->title(), "Valeur de la marge en cm");
}

TEST_F(OptionsTest, LaListeDesVitragesEstEcriteSeulementApresUnChangement) {
    // The expected file for one entry: the name padded with zero bytes to a 50-byte record.
    const std::string float50 = std::string("Float") + std::string(45, '\0');
    const struct {
        const char* quoi;
        std::optional<std::string> fichierAvant;
        std::function<void(TGestTypeVitrages&)> action;
        std::vector<std::string> liste;
        std::optional<std::string> fichierApres;
    } cas[] = {
        {"rien", std::nullopt, [](TGestTypeVitrages&) {}, {}, std::nullopt},
        {"ajout",
         std::nullopt,
         [](TGestTypeVitrages& d) {
             Taper(*d.EdtEssence, "Float");
             d.BtnAjouter->click();
         },
         {"Float"},
         float50},
        // The first row is selected when the dialog shows.
        {"vidée", float50, [](TGestTypeVitrages& d) { d.BtnSupprimer->click(); }, {}, ""},
    };
    // Three rounds: doing nothing leaves no file, adding Float writes one padded record, and
    // removing the only entry writes an empty file rather than deleting it.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Removed first so each round starts from its own fichierAvant, not from the file the
        // previous close wrote.
        fs::remove(Dossier() / "FVitrages.dat");
        if (c.fichierAvant)
            std::ofstream(Dossier() / "FVitrages.dat", std::ios::binary) << *c.fichierAvant;
        TFDebit& f = Demarrer();
        Scripter<TGestTypeVitrages>([&](TGestTypeVitrages& d) {
            c.action(d);
            d.BtnOK->click();
        });
        Action("GestionnaireDesTypesVitrages").trigger();
        EXPECT_EQ(f.Parametres().Essences, c.liste);
        f.close();
        const fs::path fichier = Dossier() / "FVitrages.dat";
        // Wrapping the content in an optional tells an absent file (nullopt) apart from an empty
        // one.
        EXPECT_EQ(fs::exists(fichier) ? std::optional(Lire(fichier)) : std::nullopt,
                  c.fichierApres);
        fenetre.reset();
    }
}

// The cut numbers: off at first, drawn over the sheet view in a colour of their own
// once the entry is checked, and the choice kept for the next run.
TEST_F(OptionsTest, LOrdreDesCoupesSeMontreEtSeGardeDUnLancementALAutre) {
    // A job from the examples folder is opened at start so that the sheet view has cuts to draw.
    const std::string exemple = std::string(TAVELUNE_SOURCE_DIR) + "/examples/cuisine.deb";
    TFDebit& f = Demarrer({QString::fromStdString(exemple)});
    QAction& entree = Action("AfficherOrdreCoupes");
    EXPECT_EQ(entree.text(), "Afficher l'ordre des coupes");
    EXPECT_TRUE(entree.isCheckable());
    EXPECT_FALSE(entree.isChecked());
    // Scans every pixel of the client area for the exact cut colour; a single match counts as
    // drawn.
    const auto coupesDessinees = [&] {
        // grab() renders the widget into a pixmap, which is read here as an image.
        const QImage image = f.findChild<QWidget*>(QStringLiteral("ZoneClient"))->grab().toImage();
        const QColor couleur(CouleurCoupes.Rouge, CouleurCoupes.Vert, CouleurCoupes.Bleu);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == couleur)
                    return true;
        return false;
    };
    EXPECT_FALSE(coupesDessinees());
    // Triggering the checkable entry checks it and redraws the view with the numbers.
    entree.trigger();
    EXPECT_TRUE(f.Parametres().AfficherCoupes);
    EXPECT_TRUE(coupesDessinees());
    f.close();
    // The choice is written at close as a single line.
    EXPECT_EQ(Lire(Dossier() / "Coupes.dat"), "numeros=oui\n");
    fenetre.reset();

    // A fresh window that reads that file starts with the entry checked.
    Demarrer();
    EXPECT_TRUE(Action("AfficherOrdreCoupes").isChecked());
}

TEST_F(OptionsTest, LeChoixDOptimisationEstEcritSeulementApresUnChangement) {
    const struct {
        const char* quoi;
        std::function<void(TFOptions&)> action;
        bool ecrit;
    } cas[] = {
        {"rien", [](TFOptions&) {}, false},
        {"qualité", [](TFOptions& d) { Cliquer(*d.RbtnQualite); }, true},
        {"qualité puis standard",
         [](TFOptions& d) {
             Cliquer(*d.RbtnQualite);
             Cliquer(*d.RbtnStandard);
         },
         false},
    };
    // Clicking Qualité and then Standard ends at the starting value, so no write: what decides is
    // the final mode, not whether the dialog was touched.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        TFDebit& f = Demarrer();
        Scripter<TFOptions>([&](TFOptions& d) {
            c.action(d);
            Cliquer(*d.BtnOK);
        });
        Action("OptionsGl").trigger();
        EXPECT_EQ(f.Parametres().Optimisation.Mode,
                  c.ecrit ? ModeOptimisation::Qualite : ModeOptimisation::Standard);
        f.close();
        // Only a changed mode writes the file, with the mode and a budget of 1; otherwise the
        // expected content is empty.
        EXPECT_EQ(Lire(Dossier() / "Optimisation.dat"), c.ecrit ? "mode=qualite\nbudget=1\n" : "");
        // The options themselves were not changed.
        EXPECT_FALSE(fs::exists(Dossier() / "Options.dat"));
        // Removed so that the next round starts with no saved choice.
        fs::remove(Dossier() / "Optimisation.dat");
        fenetre.reset();
    }
}

// The window hands the smallest offcut to the dialog and takes it back, marked
// for writing, only when it changed; the offcut manager reads the folder's stock.
TEST_F(OptionsTest, LaChuteMinimaleEtLeGestionnaireDesChutes) {
    TFDebit& f = Demarrer();
    QString montree;
    Scripter<TFOptions>([&](TFOptions& d) {
        // Read while the dialog is shown, to see the value the window handed it.
        montree = d.EdtChuteLongueur->text();
        Cliquer(*d.BtnOK);
    });
    Action("OptionsGl").trigger();
    // With no saved offcut size in the folder, the dialog is given a length of 300.
    EXPECT_EQ(montree, "300");
    // Closed with OK but unchanged, the offcut size is not marked for writing.
    EXPECT_FALSE(f.Parametres().Marques.Chutes);

    Scripter<TFOptions>([](TFOptions& d) {
        Saisir(*d.EdtChuteLongueur, "450");
        Saisir(*d.EdtChuteLargeur, "200");
        Cliquer(*d.BtnOK);
    });
    Action("OptionsGl").trigger();
    EXPECT_EQ(f.Parametres().ChuteMini, (TailleChute{450, 200}));
    // Only the offcut mark is set; the options mark stays clear, so Options.dat is not written
    // either.
    EXPECT_TRUE(f.Parametres().Marques.Chutes);
    EXPECT_FALSE(f.Parametres().Marques.Options);

    Chute chute;
    chute.Longueur = 700;
    chute.Largeur = 500;
    chute.Epaisseur = 4;
    // One 700 x 500 x 4 offcut is added to the folder's stock file before the manager opens;
    // Reussi() must report success.
    ASSERT_TRUE(AjouterChute(FichierStock(Dossier()), chute).Reussi());
    int lignes = -1;
    Scripter<TGestChutes>([&](TGestChutes& d) {
        // Read inside the dialog: one table row for the one offcut in stock.
        lignes = d.TabChutes.rowCount();
        Cliquer(d.BtnOK);
    });
    Action("GestionnaireDesChutes").trigger();
    EXPECT_EQ(lignes, 1);
    // The ampersand marks the menu's accelerator letter.
    EXPECT_EQ(Action("GestionnaireDesChutes").text(), "Gestionnaire des &chutes");
    f.close();
    // Written at close because it was marked, as one line for the length and one for the width.
    EXPECT_EQ(Lire(Dossier() / "Chutes.dat"), "longueur=450\nlargeur=200\n");
    EXPECT_FALSE(fs::exists(Dossier() / "Options.dat"));
}

// The saved choice computes the plan of a job opened at start-up and is shown
// by the dialog; unchanged, its file is not written again.
TEST_F(OptionsTest, LeChoixEnregistreSertAuPlanEtEstMontre) {
    // Spaces around the equals sign and a reversed order are accepted on reading; finding the same
    // text after close shows that the file was not written again.
    const std::string enregistre = "budget = 0.5\nmode=qualite\n";
    std::ofstream(Dossier() / "Optimisation.dat") << enregistre;
    Debit job;
    job.PanneauxSaisis = {test::Plaque(3000, 2000)};
    // By area a 3000 x 2000 sheet (6,000,000) holds at most four 1400 x 900 pieces (1,260,000
    // each), so five pieces need at least two sheets.
    for (int32_t i = 0; i < 5; ++i)
        test::AjouterPiece(job, 1400, 900, "Vitrage");
    TFDebit& f = DemarrerSur("job.deb", job);
    EXPECT_GE(f.Job().Panneaux.size(), 2u);
    EXPECT_TRUE(f.Job().NonPlacees.empty());
    // The search ran apart, under the window that offers to stop it.
    EXPECT_EQ(faux.Long.Textes(), std::vector<std::string>{std::string(fixes::RechercheDePlan)});

    Scripter<TFOptions>([](TFOptions& d) {
        // The dialog shows the saved quality mode, with the budget field enabled and at 0.5.
        EXPECT_TRUE(d.RbtnQualite->isChecked());
        EXPECT_TRUE(d.EdtBudget->isEnabled());
        EXPECT_EQ(d.EdtBudget->value(), 0.5);
        Cliquer(*d.BtnOK);
    });
    Action("OptionsGl").trigger();
    f.close();
    EXPECT_EQ(Lire(Dossier() / "Optimisation.dat"), enregistre);
}

// Stopped at once, the search leaves the standard plan, whole.
TEST_F(OptionsTest, LaRechercheArreteeGardeLePlanStandard) {
    std::ofstream(Dossier() / "Optimisation.dat") << "mode=qualite\nbudget=30\n";
    // Quality mode with a budget of 30, but the fake long-work window is set to stop the search at
    // once.
    faux.Long.Arreter = true;
    Debit job;
    job.PanneauxSaisis = {test::Plaque(100, 100, Indifferent)};
    const std::pair<int32_t, int32_t> cotes[] = {{25, 45}, {65, 25}, {65, 15}, {60, 60}, {35, 50}};
    for (const auto& [longueur, largeur] : cotes)
        test::AjouterPiece(job, longueur, largeur, "Vitrage");
    Debit standard = job;
    // The standard plan is computed directly on a copy, as the reference the stopped search must
    // leave in place.
    Optimisation(standard);
    TFDebit& f = DemarrerSur("cinq.deb", job);
    // Sheets are compared whole, so any partial change made by the stopped search would fail here.
    EXPECT_EQ(f.Job().Panneaux, standard.Panneaux);
    // The search still ran once under the long-work window before being stopped.
    EXPECT_EQ(faux.Long.Textes().size(), 1u);
}

} // namespace
} // namespace tavelune
