// The scripted platform and the Qt seams that tests cannot replace.
#include "FixturePlateforme.h"

#include "platform/Aide.h"
#include "platform/FenetreAide.h"
#include "platform/Fenetres.h"
#include "platform/Locale.h"
#include "platform/Navigateur.h"
#include "platform/Traduction.h"
#include "platform/TravailLong.h"

#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <chrono>
#include <thread>

namespace tavelune {
namespace {

using R = ReponseMessage;

// Tests the platform layer directly: the scripted fakes that stand in for message boxes, file
// dialogs and modal dialogs, and the Qt-backed parts that no fake replaces, namely file filters,
// extensions, dialog placement, the help window, the Qt translation, the browser launcher, the
// decimal separator and long work run off the calling thread. Fixture tests call through
// plateforme and get the answers queued beforehand on faux, whose records are then checked.
// Standalone tests build their Qt objects or their own PlateformeScriptee themselves.
class BoitesMessageTest : public TestPlateforme {};

TEST_F(BoitesMessageTest, RepondEnOrdreEtEnregistreChaqueBoite) {
    // Answers are taken in queue order, one per box.
    faux.Messages.Repondre(R::Oui);
    faux.Messages.Repondre(R::Annuler);
    faux.Messages.Repondre(R::Ok);
    const Message question{"Suppression d'un débit", "Sûr ?", IconeMessage::Question,
                           BoutonsMessage::OuiNon};
    const Message choix{"Tavelune", "Enregistrer ?", IconeMessage::Question,
                        BoutonsMessage::OuiNonAnnuler};
    const Message avis{"Tavelune", "Fait.", IconeMessage::Information};

    EXPECT_EQ(plateforme.Messages.Afficher(question), R::Oui);
    EXPECT_EQ(plateforme.Messages.Afficher(choix), R::Annuler);
    EXPECT_EQ(plateforme.Messages.Afficher(avis), R::Ok);
    // Each box is recorded whole, with its title, text, icon and buttons.
    EXPECT_EQ(faux.Messages.Affichees(), (std::vector<Message>{question, choix, avis}));
}

TEST_F(BoitesMessageTest, UneBoiteSansReponsePrevueFaitEchouerLeTest) {
    const Message message{"Tavelune", "Inattendue", IconeMessage::Exclamation};
    // A box with no queued answer fails the test without stopping it, naming the title in brackets
    // and the text in quotes, and it is still recorded.
    EXPECT_NONFATAL_FAILURE(plateforme.Messages.Afficher(message), "[Tavelune] \"Inattendue\"");
    EXPECT_EQ(faux.Messages.Affichees().size(), 1u);
}

TEST(BoitesMessageScriptees, SansScriptOuMalRepondueDonneLaReponseLaPlusSure) {
    PlateformeScriptee faux;
    std::vector<std::string> signales;
    // Outside the fixture, faults of the script go to this hook instead of failing a test.
    faux.Imprevu.Rapporteur = [&signales](const std::string& quoi) { signales.push_back(quoi); };
    // Only one answer is queued, and it does not fit the first box.
    faux.Messages.Repondre(R::Ok);

    // An OK answer to a Yes/No box is a fault of the script, not an answer.
    EXPECT_EQ(faux.Messages.Afficher({"T", "a", IconeMessage::Question, BoutonsMessage::OuiNon}),
              R::Non);
    // The queue is empty now: the Yes/No/Cancel box gets Annuler and the error box gets Ok.
    EXPECT_EQ(
        faux.Messages.Afficher({"T", "b", IconeMessage::Question, BoutonsMessage::OuiNonAnnuler}),
        R::Annuler);
    EXPECT_EQ(faux.Messages.Afficher({"T", "c", IconeMessage::Erreur}), R::Ok);
    // Three reports: the misfit answer, then one for each unanswered box, the last naming its icon
    // and buttons.
    ASSERT_EQ(signales.size(), 3u);
    EXPECT_NE(signales[0].find("n'est pas un bouton"), std::string::npos) << signales[0];
    EXPECT_NE(signales[2].find("icône erreur, boutons OK"), std::string::npos) << signales[2];
}

TEST(FiltresQt, TexteEtMotifsDevientUnFiltreQtParPaire) {
    const struct {
        const char* filtre;
        QStringList attendu;
    } cas[] = {
        {"Fichiers Débits|*.deb", {"Fichiers Débits (*.deb)"}},
        {"Fichiers texte (*.txt) |*.txt|Fichiers csv (*.csv)|*.csv|Fichiers silk (*.slk)|*.slk",
         {"Fichiers texte (*.txt)", "Fichiers csv (*.csv)", "Fichiers silk (*.slk)"}},
        {"Fichiers texte (*.txt) |*.txt|Fichiers csv (*.csv)|*.csv",
         {"Fichiers texte (*.txt)", "Fichiers csv (*.csv)"}},
        {"Listes|*.txt;*.csv", {"Listes (*.txt *.csv)"}},
        {"Tous|*", {"Tous (*)"}},
        {"", {}},
    };
    // The pipe-separated description and pattern pairs become one Qt filter per pair: the pattern
    // is added in parentheses unless the description already shows it, trailing spaces are
    // dropped, semicolons between patterns become spaces, and an empty string gives no filter.
    for (const auto& c : cas)
        EXPECT_EQ(FiltresQt(c.filtre), c.attendu) << c.filtre;
}

TEST(AvecExtensionParDefaut, SeulementQuandLeNomNEnAAucune) {
    const struct {
        const char* chemin;
        const char* extension;
        const char* attendu;
    } cas[] = {
        {"travail", "deb", "travail.deb"},
        {"/home/moi/travail", "deb", "/home/moi/travail.deb"},
        {"/home/moi.v2/travail", "deb", "/home/moi.v2/travail.deb"},
        {"travail.deb", "deb", "travail.deb"},
        {"fiche.xls", "txt", "fiche.xls"},
        {"fiche", "", "fiche"},
    };
    // An extension is added only when the file name has none; a dot in a directory name does not
    // count, and an empty default extension adds nothing.
    for (const auto& c : cas)
        EXPECT_EQ(AvecExtensionParDefaut(c.chemin, c.extension), c.attendu) << c.chemin;
}

class DialoguesFichiersTest : public TestPlateforme {};

TEST_F(DialoguesFichiersTest, LeNomTapeRecoitLExtensionParDefautSaufFichierExistant) {
    QTemporaryDir dossier;
    const std::string sansExtension = dossier.filePath("LISEZMOI").toStdString();
    // An existing file with no extension, to check that opening it keeps its name.
    QFile(QString::fromStdString(sansExtension)).open(QIODevice::WriteOnly);
    const DemandeFichier demande{"", "Fichiers Débits|*.deb", "deb", "NouveauDebit.deb", true};
    // Four answers for the four calls below, taken in order; nullopt stands for a cancelled
    // dialog.
    faux.Fichiers.Repondre("/tmp/travail");
    faux.Fichiers.Repondre(sansExtension);
    faux.Fichiers.Repondre("/tmp/absent");
    faux.Fichiers.Repondre(std::nullopt);

    EXPECT_EQ(plateforme.Fichiers.Enregistrer(demande), "/tmp/travail.deb");
    // Opening an existing file keeps the name as typed, while an absent one gains .deb.
    EXPECT_EQ(plateforme.Fichiers.Ouvrir(demande), sansExtension);
    EXPECT_EQ(plateforme.Fichiers.Ouvrir(demande), "/tmp/absent.deb");
    EXPECT_EQ(plateforme.Fichiers.Ouvrir(demande), std::nullopt);
    // Each call is recorded with its mode and the request it was given.
    ASSERT_EQ(faux.Fichiers.Demandes().size(), 4u);
    EXPECT_EQ(faux.Fichiers.Demandes()[0].Mode, ModeFichier::Enregistrement);
    EXPECT_EQ(faux.Fichiers.Demandes()[1].Demande, demande);
}

// A small dialog whose first field has an exit handler that reads the field, as
// the entry dialogs do.
class DialogueSaisie : public QDialog {
public:
    DialogueSaisie() {
        setWindowTitle("Saisie");
        // The layout is created with the dialog as its parent; the fields are members, added by
        // address.
        auto* disposition = new QVBoxLayout(this);
        disposition->addWidget(&Premier);
        disposition->addWidget(&Second);
        disposition->addWidget(&Ok);
        // Records the field's text each time leaving it counts as an exit; the ConnecterSortie
        // test below shows which focus changes count.
        ConnecterSortie(Premier, [this] { Sorties.push_back(Premier.text()); });
        connect(&Ok, &QPushButton::clicked, this, [this] {
            // Records how many exits had run when OK was clicked, to show the exit handler came
            // first.
            SortiesAvantOk = static_cast<int>(Sorties.size());
            accept();
        });
    }
    QLineEdit Premier;
    QLineEdit Second;
    QPushButton Ok{"OK"};
    std::vector<QString> Sorties;
    // Stays at -1 if OK is never clicked.
    int SortiesAvantOk = -1;
};

class ExecuteurModalTest : public TestPlateforme {};

TEST_F(ExecuteurModalTest, LeScriptSaisitQuitteLeChampEtValide) {
    DialogueSaisie dialogue;
    // Types 12,5 and tabs out (first exit), clicks back into the field and types 0, making 12,50,
    // then clicks OK, which moves the focus and fires the second exit before the click handler
    // runs.
    Scripter<DialogueSaisie>([](DialogueSaisie& d) {
        d.Premier.setFocus();
        QTest::keyClicks(&d.Premier, "12,5");
        QTest::keyClick(&d.Premier, Qt::Key_Tab);
        QTest::mouseClick(&d.Premier, Qt::LeftButton);
        QTest::keyClicks(&d.Premier, "0");
        QTest::mouseClick(&d.Ok, Qt::LeftButton);
    });

    EXPECT_EQ(plateforme.Modal.Executer(dialogue), QDialog::Accepted);
    // Leaving by Tab, then by clicking OK: the exit handler runs before the click.
    EXPECT_EQ(dialogue.Sorties, (std::vector<QString>{"12,5", "12,50"}));
    EXPECT_EQ(dialogue.SortiesAvantOk, 2);
    // Accepting also hides the dialog.
    EXPECT_FALSE(dialogue.isVisible());
    EXPECT_EQ(faux.Modal.Executes(), std::vector<std::string>{"Saisie"});
}

TEST_F(ExecuteurModalTest, UnDialogueLaisseOuvertEstSignaleEtRefuse) {
    DialogueSaisie dialogue;
    // An empty script leaves the dialog open.
    Scripter<DialogueSaisie>([](DialogueSaisie&) {});
    int resultat = -1;
    // The executor reports a dialog still open after its script as a non-fatal failure mentioning
    // ouvert, then rejects and hides it.
    EXPECT_NONFATAL_FAILURE(resultat = plateforme.Modal.Executer(dialogue), "ouvert");
    EXPECT_EQ(resultat, QDialog::Rejected);
    EXPECT_FALSE(dialogue.isVisible());
}

TEST(ConnecterSortie, UneAutreFenetreActiveOuUnMenuNeComptentPas) {
    QLineEdit champ;
    int sorties = 0;
    ConnecterSortie(champ, [&sorties] { ++sorties; });
    // Seven focus-out reasons are sent; ActiveWindowFocusReason and PopupFocusReason are not
    // counted, so there are five exits.
    for (const Qt::FocusReason raison :
         {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason,
          Qt::OtherFocusReason, Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent evenement(QEvent::FocusOut, raison);
        QApplication::sendEvent(&champ, &evenement);
    }
    EXPECT_EQ(sorties, 5);
}

TEST(PlacerDialogue, CentreSurLaFenetrePrincipaleEnHautOu14PixelsPlusBas) {
    QWidget principale;
    // Main window 582 wide at x 100: its centre is at 100 + 291, and the 263-wide dialog shifts
    // left by 131 (263 / 2 in integer division), giving x 260.
    principale.setGeometry(100, 50, 582, 375);
    QDialog dialogue;
    dialogue.resize(263, 167);
    PlacerDialogue(dialogue, principale, Placement::SousHautFenetre);
    // SousHautFenetre puts the dialog's top 14 pixels below the main window's top: 50 + 14 = 64.
    EXPECT_EQ(dialogue.pos(), QPoint(100 + 291 - 131, 64));
    PlacerDialogue(dialogue, principale, Placement::HautFenetre);
    // HautFenetre keeps the same x and aligns the tops at 50.
    EXPECT_EQ(dialogue.pos(), QPoint(260, 50));
}

// ASSERT_TRUE in a void helper returns from the helper only; the calling test goes on.
void EcrirePage(const QString& chemin, const char* html) {
    QFile page(chemin);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(html);
}

TEST(AideQt, UneRubriqueOuvreSaPageASonAncreSinonLeSommaire) {
    QTemporaryDir dossier;
    const QUrl sommaire = QUrl::fromLocalFile(dossier.filePath("index.html"));
    EcrirePage(dossier.filePath("index.html"), "<html><body><p>Sommaire</p></body></html>");
    // The topic page holds an anchor named after the topic number.
    EcrirePage(dossier.filePath("sujet-100.html"),
               "<html><body><a name=\"100\"></a><p>Unités</p></body></html>");

    AideQt aide(sommaire);
    // Topic 100 has its own page, opened at its anchor.
    aide.AfficherRubrique(100);
    ASSERT_NE(aide.Fenetre(), nullptr);
    EXPECT_TRUE(aide.Fenetre()->isVisible());
    QUrl attendue = QUrl::fromLocalFile(dossier.filePath("sujet-100.html"));
    attendue.setFragment("100");
    EXPECT_EQ(aide.Fenetre()->Navigateur().source(), attendue);
    // No page exists for topic 7, so the summary opens with 7 as its fragment.
    aide.AfficherRubrique(7);
    attendue = sommaire;
    attendue.setFragment("7");
    EXPECT_EQ(aide.Fenetre()->Navigateur().source(), attendue);
    aide.AfficherSommaire();
    EXPECT_EQ(aide.Fenetre()->Navigateur().source(), sommaire);
    // Fermer hides the window while Fenetre() still returns it.
    aide.Fermer();
    EXPECT_FALSE(aide.Fenetre()->isVisible());
}

TEST(AideQt, LesPagesDuProgrammeSontDansSesRessourcesSinonUnAvis) {
    // Built without a URL, the help reads the pages compiled into the program's resources.
    AideQt aide;
    aide.AfficherRubrique(100);
    EXPECT_TRUE(aide.Fenetre()->Navigateur().toPlainText().contains("Unité de mesure"));
    aide.Fermer();

    // A resource path with no page behind it shows a notice that the pages are not installed
    // instead of a blank view.
    AideQt sansPages(QUrl("qrc:/absent/index.html"));
    sansPages.AfficherSommaire();
    EXPECT_TRUE(sansPages.Fenetre()->Navigateur().toPlainText().contains("pas installées"));
    sansPages.Fermer();
}

// Every topic a window opens with F1 has its own page, which holds the topic's anchor.
TEST(AideQt, ChaqueRubriqueAUnePageQuiPorteSonAncre) {
    for (int rubrique :
         {10, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 150, 160, 1010, 1020, 1030, 1040}) {
        // Each topic is looked up as the resource page sujet-N.html.
        QFile page(QStringLiteral(":/aide/sujet-%1.html").arg(rubrique));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << rubrique;
        EXPECT_TRUE(page.readAll().contains(QStringLiteral("name=\"%1\"").arg(rubrique).toUtf8()))
            << rubrique;
    }
}

TEST(AideQt, LaFenetreSOuvreEntiereSurLEcran) {
    // The frame adds 8 pixels on the sides and bottom and 40 on top, so the geometry plus the
    // frame must fit the available area.
    const QMargins cadre(8, 40, 8, 8);
    const struct {
        QRect disponible;
        QSize taille;
    } ecrans[] = {
        {{0, 0, 1280, 1024}, {640, 480}},
        {{0, 24, 600, 400}, {584, 352}},   // smaller than the window: it shrinks
        {{1280, 0, 800, 600}, {640, 480}}, // the second screen, right of the first
    };
    // On the 600 x 400 screen the 640 x 480 window shrinks to 600 - 8 - 8 = 584 wide and 400 - 40
    // - 8 = 352 high.
    for (const auto& e : ecrans) {
        const QRect geometrie = GeometrieSurEcran(e.disponible, {640, 480}, cadre);
        EXPECT_EQ(geometrie.size(), e.taille);
        // The screen at x 1280 checks that the frame lands inside a screen that does not start at
        // the origin.
        EXPECT_TRUE(e.disponible.contains(geometrie.marginsAdded(cadre))) << e.disponible.x();
    }

    AideQt aide;
    aide.AfficherSommaire();
    // The same rule is checked on the real primary screen.
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(ecran.contains(aide.Fenetre()->frameGeometry()));
    aide.Fermer();
}

// Qt's own texts are French while the translation is loaded as the programs load
// it, and English again without it.
TEST(TraductionQt, LesTextesDeQtSontEnFrancais) {
    // A new box is built on each call, so its button texts come from the translations installed at
    // that moment.
    const auto boutons = [] {
        QMessageBox boite(QMessageBox::Question, QStringLiteral("Tavelune"), QStringLiteral("?"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return QStringList{boite.button(QMessageBox::Yes)->text(),
                           boite.button(QMessageBox::No)->text(),
                           boite.button(QMessageBox::Cancel)->text()};
    };
    {
        // The returned handle keeps the translation loaded for this block; a null handle means the
        // Qt translation files are not installed.
        const auto traduction = ChargerTraductionQt();
        ASSERT_NE(traduction, nullptr) << "qt6-translations-l10n is not installed";
        EXPECT_EQ(boutons(), (QStringList{"&Oui", "&Non", "Annuler"}));

        QFileDialog enregistrer;
        // Qt's own dialog is asked for, so its labels come from the Qt translation.
        enregistrer.setOption(QFileDialog::DontUseNativeDialog);
        enregistrer.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(enregistrer.labelText(QFileDialog::FileName), "&Nom de fichier :");
        EXPECT_EQ(enregistrer.labelText(QFileDialog::Accept), "&Enregistrer");

        QLineEdit champ;
        const std::unique_ptr<QMenu> menu(champ.createStandardContextMenu());
        QStringList entrees;
        for (const QAction* entree : menu->actions())
            entrees << entree->text().section(u'\t', 0, 0);
        EXPECT_TRUE(entrees.contains("Co&ller")) << entrees.join(", ").toStdString();
    }
    // Past the block the handle is gone, and the same box reads in English.
    EXPECT_EQ(boutons(), (QStringList{"&Yes", "&No", "Cancel"}));
}

// Whether a browser took the address is told by the desktop launcher's exit
// status, not by the launcher having started.
TEST(NavigateurQt, LeLanceurDitSiUnNavigateurAPrisLAdresse) {
    QTemporaryDir dossier;
    // Writes a shell script that stores its first argument in a file named after the script with
    // .adresse added, then runs fin, which sets its exit status or keeps it running.
    const auto lanceur = [&](const char* nom, const char* fin) {
        const QString chemin = dossier.filePath(nom);
        QFile script(chemin);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf %s \"$1\" > '%1.adresse'\n%2\n")
                         .arg(chemin, fin)
                         .toUtf8());
        script.close();
        // The script needs its owner's execute bit to be launched.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        return chemin;
    };
    const std::string adresse = "https://www.tavelune.example/videos.html";
    const struct {
        const char* nom;
        const char* fin;
        bool ouvert;
    } cas[] = {
        {"sans-navigateur", "exit 3", false}, // found no browser
        {"bureau", "exit 0", true},           // handed to the desktop session
        {"navigateur", "sleep 3", true},      // runs the browser itself: still running
    };
    // Exit 3 counts as no browser, exit 0 counts as opened, and a launcher still running when
    // checked counts as opened too; in every case the script received the address.
    for (const auto& c : cas) {
        const QString chemin = lanceur(c.nom, c.fin);
        EXPECT_EQ(NavigateurQt(chemin).Ouvrir(adresse), c.ouvert) << c.nom;
        QFile recue(chemin + ".adresse");
        ASSERT_TRUE(recue.open(QIODevice::ReadOnly)) << c.nom;
        EXPECT_EQ(recue.readAll().toStdString(), adresse) << c.nom;
    }
    // A launcher path with no file behind it gives false.
    EXPECT_FALSE(NavigateurQt(dossier.filePath("absent")).Ouvrir(adresse));
    // The launcher left running frees itself once it ends.
    QTest::qWait(1500);
    // Flushing deferred deletions after the wait lets objects freed with deleteLater be deleted
    // before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SeparateurDecimal, SuitLaLocaleEtRetombeSurLaVirgule) {
    // The default locale at this point gives a comma.
    EXPECT_EQ(SeparateurDecimal(), ',');
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const char anglais = SeparateurDecimal();
    // This locale exercises the fallback to a comma named in the test.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const char arabe = SeparateurDecimal();
    // French is restored before any check, so a failed expectation cannot leave another locale in
    // place for later tests.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(anglais, '.');
    EXPECT_EQ(arabe, ',');
}

// The work runs apart while the window waits; its button stops it; its failure
// reaches the caller.
TEST(TravailLongQt, AttendLeTravailLArreteSurDemandeEtRendSonEchec) {
    TravailLongQt long_;
    std::thread::id fil;
    // The work runs on a thread other than the caller's, and fil is read right after the call, so
    // Executer returns only once the work is done.
    long_.Executer("court", [&](const std::atomic<bool>&) { fil = std::this_thread::get_id(); });
    EXPECT_NE(fil, std::this_thread::get_id());

    // Fires after 50 ms while the second Executer waits: finds the visible progress dialog
    // labelled long and clicks its Arrêter button.
    QTimer::singleShot(50, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* attente = qobject_cast<QProgressDialog*>(w);
                attente && attente->isVisible()) {
                EXPECT_EQ(attente->labelText(), "long");
                QPushButton* bouton = attente->findChild<QPushButton*>();
                EXPECT_EQ(bouton->text(), QString::fromUtf8("Arrêter"));
                bouton->click();
            }
    });
    bool arrete = false;
    long_.Executer("long", [&](const std::atomic<bool>& arret) {
        // The 20-second limit ends the loop even if the stop never comes, so a broken stop fails
        // the check below instead of hanging the run.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!arret && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        arrete = arret;
    });
    EXPECT_TRUE(arrete);

    // An exception thrown by the work comes out of Executer on the calling thread with its type
    // kept.
    EXPECT_THROW(
        long_.Executer("en échec", [](const std::atomic<bool>&) { throw std::bad_alloc(); }),
        std::bad_alloc);
}

} // namespace
} // namespace tavelune
