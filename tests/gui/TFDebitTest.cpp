// The main window driven as the user drives it: start-up with and without
// settings or a job, the file commands and their question, deletion, the views
// and their navigation, resizing, printing to PDF.
#include "../core/FabriqueDebit.h"
#include "FixtureFenetre.h"

#include "dialogs/TFAffichage.h"
#include "dialogs/TFApropos.h"
#include "dialogs/TFCaractPanneaux.h"
#include "dialogs/TFImportation.h"
#include "dialogs/TFOptions.h"
#include "dialogs/TGestChutes.h"
#include "dialogs/TGestDimensions.h"
#include "dialogs/TGestTypeVitrages.h"
#include "dialogs/TSelChutes.h"
#include "dialogs/TSelDebit.h"
#include "dialogs/TSelMarge.h"
#include "dialogs/TSelMargesMultiples.h"
#include "dialogs/TSelMod.h"
#include "dialogs/TSelPanneaux.h"
#include "dialogs/TSelPieces.h"
#include "dialogs/TSelUnite.h"
#include "documents/FichierDebit.h"
#include "documents/Fichiers.h"
#include "documents/FichiersReglages.h"
#include "mainwindow/TFDebit.h"
#include "model/Reglages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <typeindex>

namespace tavelune {
namespace {

const std::string Exemple = TAVELUNE_SOURCE_DIR "/examples/cuisine.deb";

// A simple job: one sheet model 3000 x 2000 and `pieces` pieces of 400 x 300 of the
// sheet's thickness, so that every piece is placed.
Debit DebitSimple(int pieces, int32_t nbPanneaux = 1) {
    Debit d;
    d.PanneauxSaisis.push_back(test::Plaque(3000, 2000, Horizontal, nbPanneaux));
    for (int i = 0; i < pieces; ++i) {
        d.PiecesSaisies.push_back(test::Piece(400, 300, Horizontal, 1, i));
        d.Designations.push_back("Vitrage " + std::to_string(i + 1));
        d.References.push_back("R" + std::to_string(i + 1));
    }
    return d;
}

int PagesPdf(const fs::path& chemin) {
    const std::string pdf = Lire(chemin);
    const std::regex page(R"(/Type\s*/Page[^s])");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// What the user sets in the print dialog: the printer writes a PDF file.
std::function<void(QPrinter&)> VersPdf(const fs::path& pdf) {
    return [pdf](QPrinter& imprimante) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(QString::fromStdString(pdf.string()));
    };
}

class TFDebitTest : public TestFenetre {};

TEST_F(TFDebitTest, DemarrageSansReglagesPuisFermeture) {
    TFDebit& f = Demarrer();
    EXPECT_EQ(f.Parametres().UniteJob.Nom, "mm");
    EXPECT_EQ(Bouton("SBtnPanneaux").text(), QStringLiteral("Pla..."));
    EXPECT_EQ(Bouton("SBtnPanneaux").toolTip(), QStringLiteral("Plaque de verre"));
    EXPECT_EQ(Bouton("SBtnPieces").text(), QStringLiteral("Vitrage"));
    EXPECT_EQ(Bouton("SBtnFiche").toolTip(), QStringLiteral("Fiche de débit"));
    EXPECT_EQ(Action("DimensionsDesPanneaux").text(),
              QStringLiteral("Dimensions des plaques de verre"));
    EXPECT_EQ(Titre(), "Tavelune");
    EXPECT_FALSE(CommandesDebitActives());
    EXPECT_EQ(Navigation(), std::vector<bool>(4, false));
    EXPECT_TRUE(Action("Nouveau").isEnabled() && Action("Ouvrir").isEnabled() &&
                Action("Importer").isEnabled() && Bouton("BtnOuvrir").isEnabled());

    f.close();
    std::vector<std::string> fichiers;
    for (const auto& entree : fs::directory_iterator(Dossier()))
        fichiers.push_back(entree.path().filename().string());
    std::sort(fichiers.begin(), fichiers.end());
    EXPECT_EQ(fichiers, (std::vector<std::string>{"Langue.dat", "Unite.dat"}));
    EXPECT_EQ(fs::file_size(Dossier() / "Unite.dat"), 19u);
    EXPECT_EQ(Lire(Dossier() / "Langue.dat"), std::string(4, '\0'));
    EXPECT_EQ(faux.AideEnLigne.Appels().back().Action, AppelAide::Genre::Fermeture);
}

TEST_F(TFDebitTest, DebitSurLaLigneDeCommande) {
    TFDebit& f = Demarrer({QString::fromStdString(Exemple)});
    EXPECT_EQ(Titre(), "Tavelune - cuisine.deb");
    EXPECT_TRUE(CommandesDebitActives());
    EXPECT_TRUE(Bouton("SBtnPanneaux").isChecked());
    ASSERT_EQ(f.Job().Panneaux.size(), 3u);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\3"));
    EXPECT_FALSE(f.Job().Metrages.empty());
    EXPECT_TRUE(f.Etat().DebitCharge);
    EXPECT_FALSE(f.Etat().JamaisEnregistre || f.Etat().Modifie || f.Etat().ImportationEnCours);
    EXPECT_EQ(f.Vues().VueCourante, VuePanneaux);
    EXPECT_TRUE(f.Vues().EchellePanneaux.has_value());
}

// A complex job saved while the list was Clair, Dépoli, Float, Trempé reopens
// with its Trempé sheet whatever became of the list; a type the list lost comes
// back and is written at close.
TEST_F(TFDebitTest, UnDebitRouvertGardeSesTypesDeVerre) {
    Debit job;
    job.TypeDebit = DebitComplexe;
    job.PanneauxSaisis = {test::Plaque(3000, 2000, Horizontal, 1, 4, 3)};
    job.PiecesSaisies = {test::Piece(400, 300, Horizontal, 1, 0, 4, 3)};
    job.Designations = {"Vitrage 1"};
    job.References = {"a"};
    const std::string chemin = (Dossier() / "trempe.deb").string();
    ASSERT_EQ(EnregistrerDebit(chemin, job, {"Clair", "Dépoli", "Float", "Trempé"}), "");
    const struct {
        std::vector<std::string> avant, apres;
    } cas[] = {
        {{"Armé", "Clair", "Dépoli", "Float", "Trempé"},
         {"Armé", "Clair", "Dépoli", "Float", "Trempé"}},
        {{"Clair", "Dépoli", "Float"}, {"Clair", "Dépoli", "Float", "Trempé"}},
    };
    for (const auto& c : cas) {
        Reglages r;
        r.Essences = c.avant;
        r.Marques.Essences = true;
        ASSERT_TRUE(EcrireReglages(Dossier(), r).empty());
        TFDebit& f = Demarrer({QString::fromStdString(chemin)});
        EXPECT_EQ(f.Parametres().Essences, c.apres);
        ASSERT_FALSE(f.Job().Metrages.empty());
        EXPECT_NE(f.Job().Metrages[0].Libelle.find("trempé"), std::string::npos)
            << f.Job().Metrages[0].Libelle;
        f.close();
        EXPECT_EQ(LireReglages(Dossier()).Essences, c.apres);
        fenetre.reset();
    }
}

// On the command line, then from the menu: the window stays without a job.
TEST_F(TFDebitTest, DebitIlliblesurLaLigneDeCommande) {
    const std::string abime = (Dossier() / "abime.deb").string();
    std::ofstream(abime, std::ios::binary) << "court";
    faux.Messages.Repondre(ReponseMessage::Ok);
    TFDebit& f = Demarrer({QString::fromStdString(abime)});
    EXPECT_EQ(TextesMessages(), std::vector<std::string>{"Erreur dans l'ouverture du fichier !"});
    EXPECT_EQ(faux.Messages.Affichees()[0].Icone, IconeMessage::Exclamation);
    for (const bool menu : {false, true}) {
        SCOPED_TRACE(menu);
        if (menu) {
            faux.Fichiers.Repondre(abime);
            faux.Messages.Repondre(ReponseMessage::Ok);
            Action("Ouvrir").trigger();
            EXPECT_EQ(TextesMessages().size(), 2u);
        }
        EXPECT_EQ(Titre(), "Tavelune");
        EXPECT_FALSE(f.Etat().DebitCharge);
        EXPECT_FALSE(CommandesDebitActives());
        EXPECT_EQ(Navigation(), std::vector<bool>(4, false));
        EXPECT_TRUE(Compteur().isEmpty());
    }
}

TEST_F(TFDebitTest, OuvrirEnregistrerEnregistrerSous) {
    const std::string premier = EcrireJob("premier.deb", DebitSimple(3));
    const std::string second = EcrireJob("second.deb", DebitSimple(5));
    TFDebit& f = Demarrer();

    // Not modified: no question.
    faux.Fichiers.Repondre(premier);
    Action("Ouvrir").trigger();
    EXPECT_EQ(Titre(), "Tavelune - premier.deb");
    EXPECT_EQ(f.Job().PiecesSaisies.size(), 3u);
    EXPECT_EQ(f.Etat().CheminCourant, premier);
    EXPECT_TRUE(CommandesDebitActives());

    // Save writes to the current path, without a dialog.
    fs::remove(premier);
    Bouton("BtnEnre").click();
    EXPECT_EQ(Lire(premier), EcrireDebit(f.Job(), f.Parametres().Essences));
    EXPECT_EQ(faux.Fichiers.Demandes().size(), 1u);

    // Save as asks, then the job lives in the new file.
    const std::string copie = (Dossier() / "copie.deb").string();
    faux.Fichiers.Repondre(copie);
    Action("Enre").trigger();
    const DemandeFichier& demande = faux.Fichiers.Demandes().back().Demande;
    EXPECT_EQ(demande.NomInitial, "NouveauDebit.deb");
    EXPECT_EQ(demande.Filtre, "Fichiers Débits|*.deb");
    EXPECT_TRUE(demande.ConfirmerEcrasement);
    EXPECT_EQ(Titre(), "Tavelune - copie.deb");
    EXPECT_EQ(Lire(copie), Lire(premier));

    // Cancelling the open dialog keeps the job.
    faux.Fichiers.Repondre(std::nullopt);
    Action("Ouvrir").trigger();
    EXPECT_EQ(f.Etat().CheminCourant, copie);

    // A file that cannot be read leaves the shown job, its title and path alone.
    std::ofstream(Dossier() / "abime.deb", std::ios::binary) << std::string(40, '\0');
    faux.Fichiers.Repondre((Dossier() / "abime.deb").string());
    faux.Messages.Repondre(ReponseMessage::Ok);
    Action("Ouvrir").trigger();
    EXPECT_EQ(TextesMessages().back(), "Erreur dans l'ouverture du fichier !");
    EXPECT_EQ(Titre(), "Tavelune - copie.deb");
    EXPECT_EQ(f.Etat().CheminCourant, copie);
    EXPECT_EQ(f.Job().PiecesSaisies.size(), 3u);
    EXPECT_TRUE(f.Etat().DebitCharge);

    faux.Fichiers.Repondre(second);
    Action("Ouvrir").trigger();
    EXPECT_EQ(f.Job().PiecesSaisies.size(), 5u);
    EXPECT_EQ(Titre(), "Tavelune - second.deb");
}

// The question before a modified job is replaced, by answer.
TEST_F(TFDebitTest, QuestionAvantOuverture) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(2));
    const std::string question =
        "Voulez-vous enregistrer les modifications apportées à 'job.deb' ?";
    struct Cas {
        ReponseMessage reponse;
        std::vector<std::string> messages;
        bool dialogueOuverture;
        bool ecrit;
    };
    const Cas cas[] = {
        {ReponseMessage::Oui, {question}, true, true},
        {ReponseMessage::Non, {question, "Le débit n'a pas été sauvegardé !"}, true, false},
        {ReponseMessage::Annuler, {question, "Annulation de l'ouverture débit !"}, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.reponse));
        EcrireJob("job.deb", DebitSimple(2));
        faux.Fichiers.Repondre(chemin);
        TFDebit& f = Demarrer({});
        Action("Ouvrir").trigger();
        fs::remove(chemin);
        fenetre->Etat().Modifie = true;
        faux.Messages.Repondre(c.reponse);
        for (std::size_t i = 1; i < c.messages.size(); ++i)
            faux.Messages.Repondre(ReponseMessage::Ok);
        if (c.dialogueOuverture)
            faux.Fichiers.Repondre(std::nullopt);
        const std::size_t avant = faux.Messages.Affichees().size();
        Action("Ouvrir").trigger();
        const std::vector<std::string> tous = TextesMessages();
        EXPECT_EQ(std::vector<std::string>(tous.begin() + static_cast<long>(avant), tous.end()),
                  c.messages);
        EXPECT_EQ(fs::exists(chemin), c.ecrit);
        EXPECT_EQ(f.Etat().Modifie, c.reponse == ReponseMessage::Annuler);
        EXPECT_EQ(f.Job().PiecesSaisies.size(), 2u);
        EXPECT_EQ(faux.Fichiers.ReponsesEnAttente(), 0u);
        fenetre->Etat().Modifie = false;
        fenetre.reset();
    }
}

TEST_F(TFDebitTest, EnregistrementImpossibleSignale) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(2));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    f.Etat().Modifie = true;
    faux.Fichiers.Repondre((Dossier() / "absent" / "job.deb").string());
    faux.Messages.Repondre(ReponseMessage::Ok);
    Action("Enre").trigger();
    EXPECT_EQ(TextesMessages(),
              std::vector<std::string>{"Erreur dans l'enregistrement du fichier !"});
    EXPECT_TRUE(f.Etat().Modifie);
    EXPECT_EQ(f.Etat().CheminCourant, chemin);
    EXPECT_EQ(Titre(), "Tavelune - job.deb");
    f.Etat().Modifie = false;
}

TEST_F(TFDebitTest, FermetureAvecDebitModifie) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(2));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    f.Etat().Modifie = true;
    f.Etat().JamaisEnregistre = true;
    fs::remove(chemin);
    // Yes, then the save dialog cancelled: nothing written, nothing said.
    faux.Messages.Repondre(ReponseMessage::Oui);
    faux.Fichiers.Repondre(std::nullopt);
    Action("Quitter").trigger();
    EXPECT_EQ(faux.Messages.Affichees().size(), 1u);
    EXPECT_EQ(faux.Messages.Affichees()[0].Boutons, BoutonsMessage::OuiNon);
    EXPECT_FALSE(fs::exists(chemin));
    EXPECT_FALSE(f.isVisible());
}

// Settings that cannot be written are reported, and the job is still offered for saving.
TEST_F(TFDebitTest, ReglagesNonEcritsSignalesALaFermeture) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(2));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    fs::create_directory(Dossier() / "Unite.dat"); // a folder where the file should go
    f.Etat().Modifie = true;
    faux.Messages.Repondre(ReponseMessage::Ok);
    faux.Messages.Repondre(ReponseMessage::Oui);
    Action("Quitter").trigger();
    ASSERT_EQ(faux.Messages.Affichees().size(), 2u);
    const Message& avis = faux.Messages.Affichees()[0];
    EXPECT_EQ(avis.Icone, IconeMessage::Exclamation);
    EXPECT_TRUE(
        avis.Texte.starts_with("Les réglages suivants n'ont pas pu être enregistrés :\nUnite.dat"))
        << avis.Texte;
    EXPECT_EQ(faux.Messages.Affichees()[1].Boutons, BoutonsMessage::OuiNon);
    EXPECT_TRUE(fs::exists(Dossier() / "Langue.dat"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(TFDebitTest, Suppression) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(4));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    faux.Messages.Repondre(ReponseMessage::Non);
    Action("Supprimer").trigger();
    EXPECT_TRUE(f.Etat().DebitCharge);
    EXPECT_EQ(f.Job().PiecesSaisies.size(), 4u);

    faux.Messages.Repondre(ReponseMessage::Oui);
    Action("Supprimer").trigger();
    const Message& question = faux.Messages.Affichees().back();
    EXPECT_EQ(question.Titre, "Suppression d'un débit");
    EXPECT_EQ(question.Texte, "Etes-vous sûr de vouloir supprimer ce débit ?");
    EXPECT_EQ(question.Icone, IconeMessage::Question);
    EXPECT_FALSE(f.Etat().DebitCharge);
    EXPECT_TRUE(f.Job().PiecesSaisies.empty() && f.Job().Panneaux.empty());
    EXPECT_EQ(Titre(), "Tavelune - job.deb");
    EXPECT_FALSE(CommandesDebitActives());
    EXPECT_FALSE(Bouton("SBtnPanneaux").isChecked());
    EXPECT_EQ(Navigation(), std::vector<bool>(4, false));
    EXPECT_TRUE(Compteur().isEmpty());
    EXPECT_TRUE(fs::exists(chemin));
}

TEST_F(TFDebitTest, Navigation) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(12));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    ASSERT_EQ(f.Job().Panneaux.size(), 1u);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\1"));
    EXPECT_EQ(Navigation(), std::vector<bool>(4, false));

    Bouton("SBtnPieces").click();
    EXPECT_EQ(f.Vues().VueCourante, VuePieces);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\12"));
    EXPECT_EQ(Navigation(), std::vector<bool>(4, true));
    f.BtnPrecedentClick();
    EXPECT_EQ(f.Vues().IndexCourant, 0);

    Bouton("BtnSuivant").click();
    EXPECT_EQ(Compteur(), QStringLiteral("2\\12"));
    EXPECT_EQ(Navigation(), std::vector<bool>(4, true));
    Bouton("BtnDernier").click();
    EXPECT_EQ(Compteur(), QStringLiteral("12\\12"));
    EXPECT_EQ(Navigation(), (std::vector<bool>{true, true, false, false}));
    f.BtnSuivantClick();
    EXPECT_EQ(f.Vues().IndexCourant, 11);
    Bouton("BtnPrecedant").click();
    EXPECT_EQ(Compteur(), QStringLiteral("11\\12"));
    EXPECT_EQ(Navigation(), std::vector<bool>(4, true));
    Bouton("BtnPremier").click();
    EXPECT_EQ(Compteur(), QStringLiteral("1\\12"));
    EXPECT_EQ(Navigation(), (std::vector<bool>{false, false, true, true}));

    // Back to the sheets view: index 0 again.
    Bouton("BtnDernier").click();
    Bouton("SBtnPanneaux").click();
    EXPECT_EQ(f.Vues().IndexCourant, 0);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\1"));
}

// Three sheets entered, one cut: the sheet view shows and counts that one only.
TEST_F(TFDebitTest, LesPlaquesSansDecoupeNeSontPasMontrees) {
    TFDebit& f = DemarrerSur("trois.deb", test::TroisPlaquesPourUne());
    ASSERT_EQ(f.Job().Panneaux.size(), 3u);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\1"));
    EXPECT_EQ(Navigation(), std::vector<bool>(4, false));
    f.BtnSuivantClick();
    f.BtnDernierClick();
    EXPECT_EQ(f.Vues().IndexCourant, 0);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\1"));
    ASSERT_EQ(f.Job().Metrages.size(), 1u);
    EXPECT_EQ(f.Job().Metrages[0].NbPanneaux, 1);
}

TEST_F(TFDebitTest, RedimensionnementRepagine) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(60));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    Bouton("SBtnFiche").click();
    Bouton("BtnDernier").click();
    const int32_t lignes = f.Vues().LignesParPage;
    const std::size_t pages = f.Job().Pages.size();
    ASSERT_GT(lignes, 0);
    ASSERT_GT(pages, 1u);

    f.resize(f.width(), f.height() + 200);
    QTest::qWait(0);
    EXPECT_GT(f.Vues().LignesParPage, lignes);
    EXPECT_LT(f.Job().Pages.size(), pages);
    EXPECT_EQ(f.Vues().IndexCourant, 0);
    EXPECT_EQ(Compteur(), QStringLiteral("1\\%1").arg(f.Job().Pages.size()));
    EXPECT_EQ(f.Job().Pages.front(), (PAGE{0, f.Vues().LignesParPage - 1}));
}

// Printing goes to a PDF file: chosen in the print dialog, or asked for when
// the machine has no printer.
TEST_F(TFDebitTest, ImpressionPdf) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(5, 2));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    const auto imprimerMenu = [&](const fs::path& pdf, const char* entree = "Imprimer") {
        faux.Impression.Repondre(true, VersPdf(pdf));
        Action(entree).trigger();
        return PagesPdf(pdf);
    };
    // The second sheet is left without a piece: it is not printed.
    ASSERT_EQ(f.Job().Panneaux.size(), 2u);
    EXPECT_EQ(imprimerMenu(Dossier() / "panneaux.pdf"), 1);
    Bouton("SBtnPieces").click();
    Bouton("BtnSuivant").click();
    EXPECT_EQ(imprimerMenu(Dossier() / "pieces.pdf"), 3);
    EXPECT_EQ(Compteur(), QStringLiteral("2\\5"));
    // The workshop sheet, whatever the view: one page for the one sheet cut.
    EXPECT_EQ(imprimerMenu(Dossier() / "atelier.pdf", "FicheAtelier"), 1);

    faux.Impression.Repondre(false);
    Action("Imprimer").trigger();

    if (QPrinterInfo::defaultPrinter().isNull()) {
        faux.Fichiers.Repondre((Dossier() / "fiche").string());
        Bouton("SBtnFiche").click();
        const std::vector<PAGE> pages = f.Job().Pages;
        Bouton("BtnImpression").click();
        EXPECT_EQ(faux.Fichiers.Demandes().back().Demande.ExtensionParDefaut, "pdf");
        EXPECT_EQ(PagesPdf(Dossier() / "fiche.pdf"), 1);
        EXPECT_EQ(f.Job().Pages, pages);
    }
}

// The preview shows, for the view on screen, the pages printing it gives, and
// prints them from there; any printed view can be previewed.
TEST_F(TFDebitTest, ApercuAvantImpression) {
    TFDebit& f = DemarrerSur("job.deb", DebitSimple(5, 2));
    const std::vector<std::pair<const char*, int>> vues = {
        {"SBtnPanneaux", 1}, {"SBtnPieces", 3}, {"SBtnFiche", 1}};
    for (const auto& [bouton, pages] : vues) {
        Bouton(bouton).click();
        const fs::path imprime = Dossier() / (std::string(bouton) + ".pdf");
        faux.Impression.Repondre(true, VersPdf(imprime));
        Action("Imprimer").trigger();
        ASSERT_EQ(PagesPdf(imprime), pages) << bouton;

        faux.Apercu.Repondre(false);
        Action("Apercu").trigger();
        EXPECT_EQ(faux.Apercu.Pages().back(), pages) << bouton;
    }
    // The workshop sheet and the labels have preview entries of their own.
    const std::pair<const char*, const char*> imprimes[] = {{"FicheAtelier", "ApercuAtelier"},
                                                            {"Etiquettes", "ApercuEtiquettes"}};
    for (const auto& [entree, apercu] : imprimes) {
        const fs::path imprime = Dossier() / (std::string(entree) + ".pdf");
        faux.Impression.Repondre(true, VersPdf(imprime));
        Action(entree).trigger();
        faux.Apercu.Repondre(false);
        Action(apercu).trigger();
        EXPECT_EQ(faux.Apercu.Pages().back(), PagesPdf(imprime)) << entree;
    }

    const fs::path depuisApercu = Dossier() / "apercu.pdf";
    faux.Apercu.Repondre(true, VersPdf(depuisApercu));
    f.ApercuAvantImpression(VueRecapitulatif);
    EXPECT_EQ(faux.Apercu.Pages().back(), 1);
    EXPECT_EQ(PagesPdf(depuisApercu), 1);
    EXPECT_EQ(faux.Apercu.Pages().size(), vues.size() + std::size(imprimes) + 1);
}

// The labels go on the stock ticked in the Options menu, one roll page per placed
// copy; the choice is kept at close.
TEST_F(TFDebitTest, EtiquettesSurLeFormatChoisi) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(5, 2));
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    ASSERT_TRUE(Action("Etiquettes").isEnabled());
    Action("FormatRouleau").trigger();
    EXPECT_EQ(f.Parametres().Etiquettes, FormatEtiquettes::Rouleau);
    const fs::path pdf = Dossier() / "etiquettes.pdf";
    faux.Impression.Repondre(true, [pdf](QPrinter& imprimante) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(QString::fromStdString(pdf.string()));
    });
    Action("Etiquettes").trigger();
    std::size_t copies = 0;
    for (const Panneau_p& p : f.Job().Panneaux)
        copies += p.Pieces.size();
    EXPECT_EQ(PagesPdf(pdf), static_cast<int>(copies));

    f.close();
    EXPECT_EQ(Lire(Dossier() / "Etiquettes.dat"), "format=rouleau\n");
}

TEST_F(TFDebitTest, ChangementUnite) {
    const std::string chemin = EcrireJob("job.deb", DebitSimple(3));
    const std::string octets = Lire(chemin);
    TFDebit& f = Demarrer({QString::fromStdString(chemin)});
    Scripter<TSelUnite>([](TSelUnite& d) {
        d.RbtnCentimetre.click();
        d.BtnOk.click();
    });
    Action("Unites").trigger();
    EXPECT_EQ(f.Parametres().UniteJob, (UNITE_MESURE{10.0f, "cm"}));
    EXPECT_TRUE(f.Parametres().Marques.Unite);
    EXPECT_EQ(f.Job().PiecesSaisies[0].Longueur, 400);

    // The same records, now followed by the names of the glass types.
    Bouton("BtnEnre").click();
    EXPECT_EQ(Lire(chemin), EcrireDebit(*LireDebit(octets).debit, f.Parametres().Essences));
    EXPECT_EQ(Lire(chemin).substr(0, octets.size()), octets);
    f.close();
    const std::string unite = Lire(Dossier() / "Unite.dat");
    ASSERT_EQ(unite.size(), 19u);
    EXPECT_EQ(unite.substr(4, 3), std::string("cm\0", 3));
}

// An unchanged unit dialog clears the mark a missing Unite.dat set.
TEST_F(TFDebitTest, UniteInchangee) {
    TFDebit& f = Demarrer();
    ASSERT_TRUE(f.Parametres().Marques.Unite);
    Scripter<TSelUnite>([](TSelUnite& d) { d.BtnOk.click(); });
    Action("Unites").trigger();
    EXPECT_FALSE(f.Parametres().Marques.Unite);
}

TEST_F(TFDebitTest, DialogueAffichage) {
    TFDebit& f = Demarrer({QString::fromStdString(Exemple)});
    ASSERT_EQ(f.Job().Metrages[0].Libelle, "1,605x1,2m - indifférent");
    Scripter<TFAffichage>([](TFAffichage& d) {
        EXPECT_TRUE(d.RbtnFiniesSeul.isChecked());
        d.RbtnNettesSeul.click();
        d.RbtnRecapUnite.click();
        d.BtnOk.click();
    });
    Action("Affichage").trigger();
    EXPECT_EQ(f.Parametres().Options.ModeAffichage, ModeCotes::NettesSeules);
    EXPECT_EQ(f.Parametres().Options.UniteRecap, 0);
    EXPECT_EQ(f.Job().Metrages[0].Libelle, "1605x1200mm - indifférent");
    f.close();
    EXPECT_EQ(fs::file_size(Dossier() / "Options.dat"), 110u);
}

TEST_F(TFDebitTest, Apropos) {
    Demarrer();
    Scripter<TFApropos>([](TFApropos& d) { d.BtnOk.click(); });
    Action("AproposdeDebit").trigger();
}

// However narrow the user makes the window, every tool bar button stays whole in it.
TEST_F(TFDebitTest, LaBarreDOutilsResteEntiere) {
    TFDebit& f = Demarrer();
    f.resize(150, f.height());
    QTest::qWait(0);
    const auto* barre = f.findChild<QWidget*>(QStringLiteral("Panel1"));
    const QRect fenetre(barre->mapTo(&f, QPoint()), barre->size());
    EXPECT_TRUE(f.rect().contains(fenetre));
    const auto controles = barre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(controles.size(), 12);
    for (const QWidget* controle : controles)
        EXPECT_TRUE(barre->rect().contains(controle->geometry()))
            << controle->objectName().toStdString() << " hors de la barre de " << barre->width();
}

// F1 in each dialog of the window opens the help page of that dialog; the About
// box, which has none, opens the contents.
TEST_F(TFDebitTest, F1OuvreLaPageDeChaqueDialogue) {
    using G = AppelAide::Genre;
    const std::map<std::type_index, AppelAide> pages = {
        {typeid(TFApropos), {G::Sommaire}},
        {typeid(TSelMod), {G::Rubrique, 30}},
        {typeid(TGestTypeVitrages), {G::Rubrique, 90}},
        {typeid(TSelUnite), {G::Rubrique, 100}},
        {typeid(TFOptions), {G::Rubrique, 110}},
        {typeid(TFAffichage), {G::Rubrique, 120}},
        {typeid(TGestChutes), {G::Rubrique, 130}},
        {typeid(TFImportation), {G::Rubrique, 150}},
        {typeid(TGestDimensions), {G::Rubrique, 160}},
        {typeid(TFCaractPanneaux), {G::Rubrique, 160}},
        {typeid(TSelDebit), {G::Rubrique, 1010}},
        {typeid(TSelPanneaux), {G::Rubrique, 1020}},
        {typeid(TSelChutes), {G::Rubrique, 1020}},
        {typeid(TSelPieces), {G::Rubrique, 1030}},
        {typeid(TSelMarge), {G::Rubrique, 1040}},
        {typeid(TSelMargesMultiples), {G::Rubrique, 1040}},
    };
    Demarrer();
    const auto dialogues = fenetre->findChildren<QDialog*>();
    EXPECT_EQ(static_cast<std::size_t>(dialogues.size()), pages.size());
    for (QDialog* dialogue : dialogues) {
        const auto page = pages.find(typeid(*dialogue));
        ASSERT_NE(page, pages.end()) << typeid(*dialogue).name() << ": which help page?";
        faux.AideEnLigne = AideScriptee();
        faux.Modal.Scripter([](QDialog& d) {
            QTest::keyClick(&d, Qt::Key_F1);
            d.done(QDialog::Rejected); // past the dialogs that only close by their buttons
        });
        plateforme.Modal.Executer(*dialogue);
        EXPECT_EQ(faux.AideEnLigne.Appels(), std::vector<AppelAide>{page->second})
            << typeid(*dialogue).name();
    }
}

TEST_F(TFDebitTest, AideEtPagesWeb) {
    Demarrer();
    // F1 on a highlighted menu entry opens its topic; on the window, the contents.
    auto* menu = fenetre->findChild<QMenu*>(QStringLiteral("Fichier"));
    menu->popup(fenetre->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(&Action("Ouvrir"));
    QTest::keyClick(menu, Qt::Key_F1);
    menu->close();
    EXPECT_EQ(faux.AideEnLigne.Appels(),
              (std::vector<AppelAide>{{AppelAide::Genre::Rubrique, 60}}));
    faux.AideEnLigne = AideScriptee();

    Action("AideDebit").trigger();
    Action("Guide").trigger();
    EXPECT_EQ(faux.AideEnLigne.Appels(),
              (std::vector<AppelAide>{{AppelAide::Genre::Sommaire}, {AppelAide::Genre::Sommaire}}));
    Action("SiteInternet").trigger();
    faux.Web.Reussite = false;
    faux.Messages.Repondre(ReponseMessage::Ok);
    Action("Videos").trigger();
    EXPECT_EQ(faux.Web.Adresses().size(), 2u);
    EXPECT_EQ(TextesMessages(),
              std::vector<std::string>{"Impossible de lancer votre navigateur par défaut !"});
}

} // namespace
} // namespace tavelune

namespace tavelune {
namespace {

// The summary window, drawn with a font 13 pixels high: a summary line is
// 6 x 13 + 24 = 102 pixels, the panel 205.
class TFCaractPanneauxTest : public TestPlateforme {
protected:
    // Shows the summary of `lignes` lines and `inutilises` unused sheets.
    void Montrer(std::size_t lignes, int32_t inutilises = 0) {
        metrages.assign(lignes,
                        METRAGE{"3,21x2,25m - horizontal", 1, 7.2f, 6.1f, 12.5f, 0.9f, 12.5f});
        fenetre.Afficher(metrages, inutilises, ReglagesDessin{});
        fenetre.show();
        fenetre.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }
    int Haut() { return fenetre.Surface().y(); }
    // A key pressed where the focus is, as the user presses it.
    void Touche(Qt::Key touche) {
        QWidget* cible = QApplication::focusWidget();
        ASSERT_NE(cible, nullptr);
        QTest::keyClick(cible, touche);
    }

    TFCaractPanneaux fenetre{plateforme, Textes(), nullptr};
    std::vector<METRAGE> metrages;

private:
    void SetUp() override {
        QFont police = fenetre.Surface().font();
        police.setPointSize(8);
        fenetre.Surface().setFont(police);
    }
};

// The scroll bar runs from the top of the summary to its bottom at the bottom of
// the panel, every position moving the drawing by one pixel.
TEST_F(TFCaractPanneauxTest, BarreDeDefilement) {
    struct Cas {
        std::size_t lignes;
        int32_t inutilises;
        bool visible;
        int hauteur; // of the summary
    };
    // The count of the unused sheets takes one more row of h + 4.
    for (const Cas& c : {Cas{1, 0, false, 104}, Cas{4, 0, true, 410}, Cas{4, 2, true, 427}}) {
        SCOPED_TRACE(c.hauteur);
        Montrer(c.lignes, c.inutilises);
        EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Récapitulatif du débit"));
        EXPECT_EQ(fenetre.Defilement().isVisible(), c.visible);
        EXPECT_EQ(fenetre.Defilement().maximum(), std::max(0, c.hauteur - 205));
        EXPECT_GE(fenetre.Surface().height(), c.hauteur);
        fenetre.Defilement().setValue(1);
        EXPECT_EQ(Haut(), c.visible ? -1 : 0);
        // The last position shows the bottom of the summary at the bottom of the panel.
        fenetre.Defilement().setValue(fenetre.Defilement().maximum());
        EXPECT_EQ(Haut(), -std::max(0, c.hauteur - 205));
        fenetre.close();
    }
}

// The arrows and the wheel move by a row of text, the page keys by the panel's
// height; the buttons keep the focus.
TEST_F(TFCaractPanneauxTest, DefilementParLigneEtParPage) {
    Montrer(8); // 818 pixels: the bottom shows at 613
    QScrollBar& barre = fenetre.Defilement();
    EXPECT_EQ(barre.singleStep(), 17);
    EXPECT_EQ(barre.pageStep(), 205);
    const struct {
        Qt::Key touche;
        int haut;
    } touches[] = {{Qt::Key_Down, -17}, {Qt::Key_PageDown, -222}, {Qt::Key_Up, -205},
                   {Qt::Key_PageUp, 0}, {Qt::Key_End, -613},      {Qt::Key_PageDown, -613},
                   {Qt::Key_Home, 0},   {Qt::Key_Up, 0}};
    for (const auto& t : touches) {
        Touche(t.touche);
        EXPECT_EQ(Haut(), t.haut) << QKeySequence(t.touche).toString().toStdString();
    }

    // One notch of the wheel over the drawing moves by the desktop's count of rows.
    const auto roulette = [&](int cran) {
        const QPointF centre = fenetre.Surface().rect().center();
        QWheelEvent evenement(centre, fenetre.Surface().mapToGlobal(centre), {}, {0, cran},
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&fenetre.Surface(), &evenement);
    };
    const int pas = 17 * QApplication::wheelScrollLines();
    roulette(-120);
    EXPECT_EQ(Haut(), -pas);
    roulette(120);
    EXPECT_EQ(Haut(), 0);
}

// Scrolled and closed, the window opens again at the top of the summary.
TEST_F(TFCaractPanneauxTest, RouvreEnHaut) {
    Montrer(8);
    Touche(Qt::Key_End);
    ASSERT_EQ(Haut(), -613);
    fenetre.BtnQuitterClick();
    Montrer(8);
    EXPECT_EQ(fenetre.Defilement().value(), 0);
    EXPECT_EQ(Haut(), 0);
}

// Without a printer the summary goes to a PDF file, on one page however long it is.
TEST_F(TFCaractPanneauxTest, ImpressionSurUnePage) {
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "une imprimante est installée";
    QTemporaryDir dossier;
    const fs::path pdf = fs::path(dossier.path().toStdString()) / "recap.pdf";
    metrages.assign(40, METRAGE{"1,61x1,2m - indifférent", 1});
    fenetre.Afficher(metrages, 0, ReglagesDessin{});
    faux.Fichiers.Repondre(pdf.string());
    fenetre.BtnImprimerClick();
    EXPECT_EQ(PagesPdf(pdf), 1);
}

} // namespace
} // namespace tavelune
