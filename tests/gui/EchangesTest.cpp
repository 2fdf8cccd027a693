// Export and import from the main window: the file dialogs, the refused
// extension, the written bytes, and an imported list completed by the
// modification, with every way to give the import up.
#include "../core/FabriqueDebit.h"
#include "FixtureFenetre.h"

#include "dialogs/TFImportation.h"
#include "dialogs/TSelMod.h"
#include "documents/Exportation.h"
#include "strings/Texte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace tavelune {
namespace {

using namespace pilote;
using R = ReponseMessage;

// One 3000 x 2000 sheet and three pieces, 1000, 1005 and 1010 long and 500 wide, each designated
// with the prefix "Porte ".
Debit Job() {
    Debit d;
    d.PanneauxSaisis = {test::Plaque(3000, 2000)};
    for (int32_t i = 0; i < 3; ++i)
        test::AjouterPiece(d, 1000 + 5 * i, 500, "Porte ");
    return d;
}

class EchangesTest : public TestFenetre {
protected:
    TFDebit& DemarrerAvecJob() { return DemarrerSur("job.deb", Job()); }
};

TEST_F(EchangesTest, ExportationSelonLExtension) {
    TFDebit& f = DemarrerAvecJob();
    const EntetesExport entetes = EntetesDepuisTable(Textes());
    // The expected bytes come from Exporter itself, called on the same job with factor 1 and ','.
    // The window's file is then compared to them byte for byte.
    const std::string texte = Exporter(FormatExport::Texte, f.Job(), {}, 1.0f, entetes, ',');
    const std::string sylk = Exporter(FormatExport::Sylk, f.Job(), {}, 1.0f, entetes, ',');
    // A folder with a .txt name makes the later write fail.
    fs::create_directory(Dossier() / "dossier.txt");
    const std::string termine = "Exportation terminée !";
    const struct {
        std::optional<std::string> nom; // no value: the dialog is cancelled
        std::string message;
        IconeMessage icone;
        std::string octets; // what the file holds afterwards; empty: no file
    } cas[] = {
        {"fiche.txt", termine, IconeMessage::Information, texte},
        {"fiche.csv", termine, IconeMessage::Information, texte},
        {"FICHE.CSV", termine, IconeMessage::Information, texte},
        {"fiche.slk", termine, IconeMessage::Information, sylk},
        {"fiche.xls", "L'extension du fichier fiche.xls n'est pas valide !",
         IconeMessage::Exclamation, ""},
        {std::nullopt, "Exportation annulée !", IconeMessage::Information, ""},
    };
    // Each case queues the file dialog's answer and the OK for the message before triggering. No
    // name stands for a cancelled dialog. The extension is matched regardless of case, and .csv
    // gets the same text format as .txt.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.value_or("annulé"));
        const fs::path chemin = Dossier() / c.nom.value_or("rien");
        faux.Fichiers.Repondre(c.nom ? std::optional(chemin.string()) : std::nullopt);
        faux.Messages.Repondre(R::Ok);
        Action("Exporter").trigger();
        const Message attendu{"Exportation d'un débit", c.message, c.icone};
        EXPECT_EQ(faux.Messages.Affichees().back(), attendu);
        // A file exists only when bytes are expected. The refused .xls and the cancelled dialog
        // write nothing.
        EXPECT_EQ(fs::exists(chemin), !c.octets.empty());
        if (!c.octets.empty()) {
            EXPECT_EQ(Lire(chemin), c.octets);
        }
        // Removing the file lets the next case start without it. The "rien" path has nothing to
        // remove.
        fs::remove(chemin);
    }
    // Checks the last file request: its title, the filter list pairing labels with patterns, and
    // the remaining fields.
    const DemandeFichier demande{"Exportation du débit",
                                 "Fichiers texte (*.txt) |*.txt|Fichiers csv (*.csv)|*.csv|"
                                 "Fichiers silk (*.slk)|*.slk|Classeurs xlsx (*.xlsx)|*.xlsx",
                                 "", "", true};
    EXPECT_EQ(faux.Fichiers.Demandes().back().Demande, demande);

    // A workbook (its cells are the core's tests'): a zip archive, announced as exported.
    faux.Fichiers.Repondre((Dossier() / "fiche.xlsx").string());
    faux.Messages.Repondre(R::Ok);
    Action("Exporter").trigger();
    EXPECT_EQ(faux.Messages.Affichees().back().Texte, termine);
    // A workbook is only checked to start with the zip signature.
    EXPECT_EQ(Lire(Dossier() / "fiche.xlsx").substr(0, 4), std::string("PK\x03\x04", 4));

    // A file that cannot be written is reported, not announced as exported.
    faux.Fichiers.Repondre((Dossier() / "dossier.txt").string());
    faux.Messages.Repondre(R::Ok);
    Action("Exporter").trigger();
    const Message& echec = faux.Messages.Affichees().back();
    EXPECT_EQ(echec.Icone, IconeMessage::Exclamation);
    // rfind at position 0 tests that the message starts with the failure text.
    EXPECT_EQ(echec.Texte.rfind("Le fichier n'a pas pu être écrit :\n", 0), 0u) << echec.Texte;
    // The failed export leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(Dossier() / "dossier.txt"));
}

// A CSV list in centimetres. The dialog offers millimetres first, and index 1 is chosen. The
// results show a factor of ten: 100 by 50 becomes 1000 by 500.
TEST_F(EchangesTest, ImportationEnCentimetresCompleteeParLaModification) {
    TFDebit& f = DemarrerAvecJob();
    const fs::path liste = Dossier() / "liste.csv";
    std::ofstream(liste, std::ios::binary)
        << "Référence;Description;Nombre;Longueur;Largueur;Epaisseur;Type\n"
           "a;Porte;2;100;50;4;\n"
           "b;Fenêtre;1;30;60;4;\n";
    bool uniteProposee = false;
    Scripter<TFImportation>([&](TFImportation& d) {
        uniteProposee = d.CbxListeUnites->currentText() == "Millimètre";
        EXPECT_TRUE(d.CbxEntetes->isChecked());
        Choisir(*d.CbxListeUnites, 1);
        d.BtnOK->click();
    });
    faux.Fichiers.Repondre(liste.string());
    // Nothing ticked: the import computes the plan all the same.
    Scripter<TSelMod>([](TSelMod& d) {
        d.ChbModifPanneaux->click();
        d.ChbModifPieces->click();
        d.BtnOk->click();
    });
    Action("Importer").trigger();

    EXPECT_TRUE(uniteProposee);
    EXPECT_TRUE(faux.Messages.Affichees().empty());
    const Debit& job = f.Job();
    ASSERT_EQ(job.PiecesSaisies.size(), 2u);
    EXPECT_EQ(job.PiecesSaisies[0].Longueur, 1000);
    EXPECT_EQ(job.PiecesSaisies[0].Largeur, 500);
    EXPECT_EQ(job.PiecesSaisies[0].Nb, 2);
    // The second row, 30 by 60, comes out 600 long and marked Vertical.
    EXPECT_EQ(job.PiecesSaisies[1].Longueur, 600);
    EXPECT_EQ(job.PiecesSaisies[1].Sens, Vertical);
    EXPECT_EQ(job.Designations, (std::vector<std::string>{"Porte", "Fenêtre"}));
    ASSERT_EQ(job.PanneauxSaisis.size(), 1u);
    EXPECT_EQ(job.PanneauxSaisis[0].Longueur, 2500);
    EXPECT_EQ(job.MargesJob.MargeLongueur, 0);
    EXPECT_EQ(job.MargesJob.MargeLargeur, 0);
    EXPECT_EQ(job.TraitScie, 3);
    EXPECT_FALSE(job.Panneaux.empty());
    // The imported job is new: loaded, never saved, modified, shown as "NouveauDebit.deb", with
    // the import flag cleared and the sheet view current.
    EXPECT_TRUE(f.Etat().DebitCharge && f.Etat().JamaisEnregistre && f.Etat().Modifie);
    EXPECT_FALSE(f.Etat().ImportationEnCours);
    EXPECT_EQ(f.Etat().NomAffiche, "NouveauDebit.deb");
    EXPECT_TRUE(CommandesDebitActives());
    EXPECT_EQ(f.Vues().VueCourante, VuePanneaux);
    // Clears the modified mark so the window holds no unsaved changes when the test ends.
    f.Etat().Modifie = false;
}

// Unknown glass types are offered once for all; the references replaced and the
// designation cut are told in one message before the job is built.
TEST_F(EchangesTest, ImportationAvecVitragesInconnusEtReferencesRemplacees) {
    TFDebit& f = DemarrerAvecJob();
    const fs::path liste = Dossier() / "liste.csv";
    // The header names only two columns, while each row carries seven fields. Reference "p100"
    // appears twice, and one designation is 52 characters long.
    std::ofstream(liste, std::ios::binary) << "Référence;Description\n"
                                              "p100;Porte;1;1000;500;4;Trempé\n"
                                              "p100;"
                                           << std::string(52, 'x')
                                           << ";1;800;600;4;Opale\n"
                                              "p1;Fixe;1;39,6;20;4;Float\n";
    Scripter<TFImportation>([&](TFImportation& d) {
        Choisir(*d.CbxListeUnites, 1);
        d.BtnOK->click();
    });
    faux.Fichiers.Repondre(liste.string());
    // Oui accepts adding the unknown glass types, and Ok closes the list of changes. Both answers
    // are queued in the order the messages appear.
    faux.Messages.Repondre(R::Oui);
    faux.Messages.Repondre(R::Ok);
    Scripter<TSelMod>([](TSelMod& d) {
        d.ChbModifPanneaux->click();
        d.ChbModifPieces->click();
        d.BtnOk->click();
    });
    const std::vector<std::string> essencesAvant = f.Parametres().Essences;
    Action("Importer").trigger();

    const auto& messages = faux.Messages.Affichees();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Icone, IconeMessage::Question);
    EXPECT_EQ(messages[0].Boutons, BoutonsMessage::OuiNon);
    EXPECT_NE(messages[0].Texte.find("\nTrempé\nOpale"), std::string::npos) << messages[0].Texte;
    // References longer than three characters take the next free letters, "a" then "b". "p1" is
    // short enough to stay. The 52-character designation is cut to 49.
    EXPECT_EQ(
        messages[1],
        (Message{"Importation d'une fiche de débit",
                 "Modifications apportées à la liste importée :\n"
                 "ligne 2 : la référence « p100 » a plus de 3 caractères, elle devient « a »\n"
                 "ligne 3 : la référence « p100 » a plus de 3 caractères, elle devient « b »\n"
                 "ligne 3 : la désignation est coupée à 49 caractères : « " +
                     std::string(49, 'x') + " »",
                 IconeMessage::Information}));
    const Debit& job = f.Job();
    EXPECT_EQ(job.References, (std::vector<std::string>{"a", "b", "p1"}));
    // "39,6" cm is read with the comma and becomes 396.
    EXPECT_EQ(job.PiecesSaisies.at(2).Longueur, 396);
    // Expected types: those already present, followed by each imported type not yet listed, in
    // file order.
    std::vector<std::string> essences = essencesAvant;
    for (const char* type : {"Trempé", "Opale", "Float"})
        if (std::find(essences.begin(), essences.end(), type) == essences.end())
            essences.push_back(type);
    EXPECT_EQ(f.Parametres().Essences, essences);
    // The first piece points at the first type appended, at the old list size.
    EXPECT_EQ(job.PiecesSaisies.at(0).Essence, static_cast<int32_t>(essencesAvant.size()));
    EXPECT_FALSE(job.Panneaux.empty());
    f.Etat().Modifie = false;
}

// Every way out before the modification, and the state each leaves: the window
// shows no job once the previous one is gone.
TEST_F(EchangesTest, AbandonsDeLImportation) {
    const std::string annulee = "Importation annulée !";
    const std::string erreur = "Erreur dans l'ouverture du fichier !\n" + annulee;
    std::ofstream(Dossier() / "vide.txt", std::ios::binary);
    std::ofstream(Dossier() / "faux.txt", std::ios::binary)
        << "Référence\na;b;2,5;300;500;4;\nc;d;1;300;500;4;\ne;f;1;300;0;4;\n";
    const std::string refus = "Lignes refusées, rien n'a été importé :\n"
                              "ligne 2 : le nombre « 2,5 » n'est pas un entier\n"
                              "ligne 4 : la largeur « 0 » fait moins de 1 mm\n" +
                              annulee;
    // Order matters: every step from Fichier on reaches the file dialog, which the comparison with
    // >= relies on.
    enum Etape { Question, Dialogue, Fichier, Vide, Refusee, Absent };
    const struct {
        Etape etape;
        std::string message;
        bool ancienGarde;
    } cas[] = {
        {Question, annulee, true}, {Dialogue, annulee, false}, {Fichier, annulee, false},
        {Vide, annulee, false},    {Refusee, refus, false},    {Absent, erreur, false},
    };
    // Vide and Refusee read real files. Absent names a file never created, which gives the opening
    // error.
    const auto fichier = [&](Etape e) {
        return (Dossier() / (e == Vide      ? "vide.txt"
                             : e == Refusee ? "faux.txt"
                                            : "absent.txt"))
            .string();
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.etape));
        TFDebit& f = DemarrerAvecJob();
        // Only the messages this case adds are counted.
        const std::size_t avant = faux.Messages.Affichees().size();
        // The modified job triggers a question first. Annuler there stops the import and keeps the
        // old job, so two messages appear.
        if (c.etape == Question) {
            f.Etat().Modifie = true;
            faux.Messages.Repondre(R::Annuler);
        }
        if (c.etape != Question)
            Scripter<TFImportation>(
                [&](TFImportation& d) { (c.etape == Dialogue ? d.BtnAnnuler : d.BtnOK)->click(); });
        // Fichier answers the file dialog with a cancel. The later steps answer with their file.
        if (c.etape >= Fichier)
            faux.Fichiers.Repondre(c.etape == Fichier ? std::nullopt
                                                      : std::optional(fichier(c.etape)));
        faux.Messages.Repondre(R::Ok);
        // The last of the three pieces shown: the navigation goes back, not on.
        Bouton("SBtnPieces").click();
        Bouton("BtnDernier").click();
        Action("Importer").trigger();

        const Message attendu{"Importation d'une fiche de débit", c.message,
                              IconeMessage::Information};
        EXPECT_EQ(faux.Messages.Affichees().back(), attendu);
        EXPECT_EQ(faux.Messages.Affichees().size(), avant + (c.etape == Question ? 2 : 1));
        EXPECT_EQ(f.Etat().DebitCharge, c.ancienGarde);
        EXPECT_EQ(CommandesDebitActives(), c.ancienGarde);
        EXPECT_EQ(f.Job().PiecesSaisies.size(), c.ancienGarde ? 3u : 0u);
        EXPECT_EQ(Titre(), c.ancienGarde ? "Tavelune - job.deb" : "Tavelune");
        // The kept job stays on its last piece; without a job there is nothing
        // to go through and the counter is empty.
        const std::vector<bool> navigation{c.ancienGarde, c.ancienGarde, false, false};
        // With a kept job only the first two navigation buttons are enabled. Without one, all four
        // are off.
        EXPECT_EQ(Navigation(), navigation);
        // The counter text is "3\3": the last of three pieces.
        EXPECT_EQ(Compteur(), c.ancienGarde ? QStringLiteral("3\\3") : QString());
        EXPECT_EQ(Bouton("SBtnPieces").isChecked(), c.ancienGarde);
        f.Etat().Modifie = false;
        // Destroying the window lets each case start from a fresh one.
        fenetre.reset();
    }
}

} // namespace
} // namespace tavelune
