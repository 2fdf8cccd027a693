/*
 * Checks the import and export commands through the command line, each in its own temporary
 * folder. A semicolon-separated list is imported into a job file, and that job is exported back to
 * text or to an xlsx workbook, which is read back cell by cell. The tests cover what import
 * changes and reports on stderr, its refusal that lists every bad line, and failures that exit
 * with status 2 without writing the output file.
 */
#include "ClasseurLu.h"
#include "DossierTemporaire.h"
#include "ExecutionCli.h"
#include "documents/FichierDebit.h"
#include "strings/Texte.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace tavelune;
using tavelune::test::DossierTemporaire;
using tavelune::test::ExecuterCli;

namespace {

// Windows-1252, header line, LF ends.
const std::string Liste =
    VersCp1252("Référence;Description;Nombre;Longueur;Largueur;Epaisseur;Type\n"
               "a;Fenêtre;2;30;50;0;Float\n"
               "b;Porte;1;200;80;0;Float\n");

} // namespace

TEST(CliEchanges, ImportPuisExportRetrouveLaListe) {
    DossierTemporaire d;
    d.Ecrire("liste.csv", Liste);
    // The glass-type list holds one 50-byte field: "Float" followed by 45 NUL bytes.
    d.Ecrire("FVitrages.dat", std::string("Float") + std::string(45, '\0'));
    const auto import = ExecuterCli("import liste.csv -o job.deb --unit cm", d.chemin());
    ASSERT_EQ(import.statut, 0) << import.erreurs;
    EXPECT_NE(import.sortie.find("2500 x 2020 mm, épaisseur 10 mm, Float"), std::string::npos)
        << import.sortie;

    const ResultatDebit lu = LireDebit(d.Lire("job.deb"));
    ASSERT_TRUE(lu.debit) << lu.raison;
    const Debit& job = *lu.debit;
    EXPECT_EQ(job.TraitScie, 3);
    EXPECT_EQ(job.MargesJob, Marges{}); // the completing modification drops the margins
    ASSERT_EQ(job.PiecesSaisies.size(), 2u);
    EXPECT_EQ(job.PiecesSaisies[0].Longueur, 500); // 30 x 50 cm turned: Sens 1
    EXPECT_EQ(job.PiecesSaisies[0].Sens, Vertical);

    const auto export_ = ExecuterCli("export job.deb retour.txt", d.chemin());
    ASSERT_EQ(export_.statut, 0) << export_.erreurs;
    // The exported header differs from the imported one ("Désignation", "Largeur", "Vitrage"). The
    // turned piece comes back as 500;300, longer side first.
    EXPECT_EQ(d.Lire("retour.txt"), // UTF-8, as the desktop reads it
              "Référence;Désignation;Nombre;Longueur;Largeur;Epaisseur;Vitrage\n"
              "a;Fenêtre;2;500;300;0;Non spécifié\n"
              "b;Porte;1;2000;800;0;Non spécifié\n");

    // The extension chooses the workbook.
    const auto classeur = ExecuterCli("export job.deb retour.xlsx", d.chemin());
    ASSERT_EQ(classeur.statut, 0) << classeur.erreurs;
    EXPECT_EQ(classeur.sortie, "Exportation terminée !\n");
    // LireClasseur reads the workbook's first sheet. D3 is row 3, column D: the length of piece b,
    // 2000 mm.
    const auto cellules = test::LireClasseur(d.chemin() / "retour.xlsx").cellules;
    EXPECT_EQ(cellules.at("A1").texte, "Référence");
    EXPECT_EQ(cellules.at("B2").texte, "Fenêtre");
    EXPECT_EQ(cellules.at("D3").nombre, 2000.0);
}

// What the import changes or cannot place goes to stderr, one line each; the job is written.
TEST(CliEchanges, ImportSignaleReferencesDesignationsEtVitragesInconnus) {
    DossierTemporaire d;
    d.Ecrire("liste.csv", "p100;" + std::string(50, 'x') +
                              ";1;100;50;4;Trempé\n"
                              "p10;v;1;39,6;50;4;Float\n");
    d.Ecrire("FVitrages.dat", std::string("Float") + std::string(45, '\0'));
    const auto import =
        ExecuterCli("import liste.csv -o job.deb --no-header --unit cm", d.chemin());
    ASSERT_EQ(import.statut, 0) << import.erreurs;
    // The warnings come in this order: the changes to each line, then once per unknown glass type.
    // Import still succeeds with status 0.
    EXPECT_EQ(import.erreurs,
              "ligne 1 : la référence « p100 » a plus de 3 caractères, elle devient « a »\n"
              "ligne 1 : la désignation est coupée à 49 caractères : « " +
                  std::string(49, 'x') +
                  " »\n"
                  "le vitrage « Trempé » n'est pas dans la liste : ses pièces sont en « Non "
                  "spécifié »\n");
    const ResultatDebit lu = LireDebit(d.Lire("job.deb"));
    ASSERT_TRUE(lu.debit) << lu.raison;
    // "p100" is replaced by "a", while "p10", three characters, is kept. The piece in the unknown
    // glass type gets Essence -1.
    EXPECT_EQ(lu.debit->References, (std::vector<std::string>{"a", "p10"}));
    EXPECT_EQ(lu.debit->PiecesSaisies.at(0).Essence, -1);
    EXPECT_EQ(lu.debit->PiecesSaisies.at(1).Longueur, 500);
    EXPECT_EQ(lu.debit->PiecesSaisies.at(1).Largeur, 396);
}

TEST(CliEchanges, LesLignesRefuseesSontToutesNommeesSurStderr) {
    DossierTemporaire d;
    d.Ecrire("liste.csv", "Référence\na;b;1;100;50;4;Float\nc;d;deux;1;1;1;X\ne;f;1;100\n");
    const auto e = ExecuterCli("import liste.csv -o sortie.deb", d.chemin());
    EXPECT_EQ(e.statut, 2);
    EXPECT_EQ(e.erreurs, "tavelune-cli: liste.csv: Importation annulée !\n"
                         "Lignes refusées, rien n'a été importé :\n"
                         "ligne 3 : le nombre « deux » n'est pas un entier\n"
                         "ligne 4 : 4 champs au lieu de 7\n");
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "sortie.deb"));
}

// Covers a missing file, an empty file, an unknown unit, an export extension that is not accepted,
// and an unreadable job. Each gives one stderr line, nothing on stdout, and neither output file.
TEST(CliEchanges, LesEchecsSortentEn2SansRienEcrire) {
    DossierTemporaire d;
    d.Ecrire("vide.csv", "");
    d.Ecrire("mauvaise.csv", "a;b;2,5;300;500;4;Float\n");
    d.Ecrire("job.deb", "pas un débit");
    struct Cas {
        const char* arguments;
        const char* message;
    };
    const Cas cas[] = {
        {"import absente.csv -o sortie.deb",
         "Erreur dans l'ouverture du fichier ! Importation annulée !"},
        {"import vide.csv -o sortie.deb", "Importation annulée !"},
        {"import mauvaise.csv -o sortie.deb --unit pieds", "usage:"},
        {"export job.deb sortie.deb", "L'extension du fichier sortie.deb n'est pas valide !"},
        {"export job.deb sortie.csv", "Erreur dans l'ouverture du fichier !"},
    };
    for (const auto& c : cas) {
        const auto e = ExecuterCli(c.arguments, d.chemin());
        EXPECT_EQ(e.statut, 2) << c.arguments;
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << c.arguments << ": " << e.erreurs;
        EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
        EXPECT_TRUE(e.sortie.empty()) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(d.chemin() / "sortie.deb")) << c.arguments;
        EXPECT_FALSE(std::filesystem::exists(d.chemin() / "sortie.csv")) << c.arguments;
    }
}
