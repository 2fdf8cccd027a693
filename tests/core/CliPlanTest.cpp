/*
 * Checks the plan command's output and the optimisation flags through the command line. The tests
 * compare the exact JSON of a small job, test the escaping of designations, and test one-line
 * errors for unreadable files and usage for bad arguments. They check that the text summary counts
 * only the sheets that are cut. They test --mode and --budget, with Optimisation.dat in the
 * working directory as the base that each flag overrides, and that quality mode never uses more
 * sheets than the standard plan.
 */
#include "DossierTemporaire.h"
#include "ExecutionCli.h"
#include "FabriqueDebit.h"
#include "documents/FichierDebit.h"
#include "documents/Fichiers.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

using namespace tavelune;
using tavelune::test::DossierTemporaire;
using tavelune::test::ExecuterCli;
using tavelune::test::Execution;
namespace fs = std::filesystem;

namespace {

// Runs with ExecuterCli's default working directory, for tests that pass absolute paths and write
// no settings.
Execution Executer(const std::string& arguments) {
    return ExecuterCli(arguments);
}

// The expected JSON is written across lines with spaces for reading. Removing spaces and newlines
// gives the single line the command prints.
std::string SansBlancs(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
    return s;
}

Debit PetitJob(const std::string& designation) {
    Debit d;
    d.PanneauxSaisis = {test::Plaque(3000, 2000)};
    d.PiecesSaisies = {test::Piece(1000, 500)};
    d.Designations = {designation};
    d.References = {"a"};
    return d;
}

// Writes into Google Test's temporary directory. EcrireFichier must return an empty message for
// the write to count as done.
fs::path Ecrire(const std::string& nom, const std::string& octets) {
    const fs::path chemin = fs::path(testing::TempDir()) / nom;
    EXPECT_EQ(EcrireFichier(chemin, octets), "");
    return chemin;
}

// The path is wrapped in single quotes, like every path given here, so a directory containing
// spaces still reaches the command as one argument.
const std::string Exemple = std::string("'") + TAVELUNE_SOURCE_DIR + "/examples/cuisine.deb'";

// The sheets of a JSON plan: "LineaireDecoupe" is written once for each.
std::size_t Plaques(const std::string& json) {
    // The search restarts one past each match, so each key is counted once; a two-sheet plan gives
    // 2.
    std::size_t n = 0;
    for (auto pos = json.find("\"LineaireDecoupe\":"); pos != std::string::npos;
         pos = json.find("\"LineaireDecoupe\":", pos + 1))
        ++n;
    return n;
}

} // namespace

TEST(CliPlan, JsonDUnPetitJob) {
    const fs::path job = Ecrire("petit.deb", EcrireDebit(PetitJob("Vitrage1")));
    const Execution e = Executer("plan '" + job.string() + "' --json");
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_EQ(e.erreurs, "");
    // The Metrages part is appended after SansBlancs because its label "3x2m - horizontal"
    // contains spaces that must stay. TauxChutes is 5.5 / 6 × 100, printed as 91.666664.
    EXPECT_EQ(e.sortie, SansBlancs(R"({"TypeDebit":1,"TraitScie":0,
 "Optimisation":{"Mode":"standard","Budget":1},
 "MargesJob":{"MargeLongueur":0,"MargeLargeur":0,"EcartEpaisseur":0,"MargesDifferenciees":0,"EpaisseurSuperieure":0},
 "PanneauxSaisis":[{"Longueur":3000,"Largeur":2000,"Epaisseur":10,"Essence":0,"Sens":0,"Nb":1}],
 "PiecesSaisies":[{"Numero":0,"Longueur":1000,"Largeur":500,"Epaisseur":10,"Essence":0,"Sens":0,"Nb":1,
                   "IndexDesignation":0,"Designation":"Vitrage1","Reference":"a"}],
 "Panneaux":[{"Longueur":3000,"Largeur":2000,"Epaisseur":10,"Essence":0,"Sens":0,"Surface":6000000,
              "LineaireDecoupe":3500,
              "Chutes":[[1000,2000,3000,1500],[0,1500,3000,0]],
              "Pieces":[{"Numero":0,"RectCoupe":[0,2000,1000,1500],"RectHorsTout":[0,2000,1000,1500]}],
              "Coupes":[{"Numero":1,"Niveau":1,"Bande":[1000,2000,1000,0]},
                        {"Numero":2,"Niveau":2,"Bande":[0,1500,1000,1500]}]}],
 "NonPlacees":[],)") + R"("Metrages":[{"Libelle":"3x2m - horizontal","NbPanneaux":1,)" +
                            R"("SurfacePanneaux":6,"SurfacePieces":0.5,"LineaireTotal":3.5,)" +
                            R"("SurfaceChutes":5.5,"TauxChutes":91.666664}]})" + "\n");
}

TEST(CliPlan, LesDesignationsSontEchappees) {
    // Every byte of the file's code page can be a designation character.
    const fs::path job =
        Ecrire("echappe.deb", EcrireDebit(PetitJob("« \"Baie\" » C:\\verre\t\x01\x1f €")));
    const Execution e = Executer("plan '" + job.string() + "' --json");
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.sortie.find(R"("Designation":"« \"Baie\" » C:\\verre\t\u0001\u001f €")"),
              std::string::npos)
        << e.sortie;
}

TEST(CliPlan, FichierIlliblePasDeSortieEtUneLigneDErreur) {
    std::string tronque = EcrireDebit(PetitJob("Vitrage1"));
    // Dropping the file's last byte makes it malformed. It must be reported the same way as a
    // missing file, with or without --json.
    tronque.pop_back();
    const fs::path absent = fs::path(testing::TempDir()) / "absent.deb";
    const fs::path malForme = Ecrire("tronque.deb", tronque);
    for (const fs::path& chemin : {absent, malForme}) {
        for (const char* option : {"", " --json"}) {
            const Execution e = Executer("plan '" + chemin.string() + "'" + option);
            EXPECT_EQ(e.statut, 2);
            EXPECT_EQ(e.sortie, "");
            EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
            EXPECT_NE(e.erreurs.find(chemin.string() + ": Erreur dans l'ouverture du fichier ! ("),
                      std::string::npos)
                << e.erreurs;
        }
    }
}

// Each case lacks the job, adds an unknown option or a second file, or uses an unknown command.
// Each prints the usage, starting with the plan syntax.
TEST(CliPlan, ArgumentsIncorrects) {
    const fs::path job = Ecrire("petit.deb", EcrireDebit(PetitJob("Vitrage1")));
    const std::string fichier = "'" + job.string() + "'";
    for (const std::string& arguments :
         std::vector<std::string>{"", "plan", "plan --json", "plan " + fichier + " --xml",
                                  "plan " + fichier + " autre.deb", "imprimer " + fichier}) {
        const Execution e = Executer(arguments);
        EXPECT_EQ(e.statut, 2) << arguments;
        EXPECT_EQ(e.sortie, "") << arguments;
        EXPECT_TRUE(e.erreurs.starts_with("usage: tavelune-cli plan JOB.deb [--json]"))
            << arguments << ": " << e.erreurs;
    }
}

// The sheets left unused go back to the rack: the summary counts the one that is
// cut and says how many were left; the plan itself keeps all three.
TEST(CliPlan, LesPlaquesSansDecoupeNeComptentPasDansLeRecapitulatif) {
    const fs::path job = Ecrire("trois.deb", EcrireDebit(test::TroisPlaquesPourUne()));
    const Execution texte = Executer("plan '" + job.string() + "'");
    ASSERT_EQ(texte.statut, 0) << texte.erreurs;
    // The decimal separator is the locale's.
    std::string sortie = texte.sortie;
    // The text summary uses the locale's decimal separator, so commas are turned into dots before
    // the comparison. The 7.22 m² is 3.21 × 2.25 = 7.2225, rounded.
    std::replace(sortie.begin(), sortie.end(), ',', '.');
    const std::string recap = "\n3.21x2.25m - horizontal\n"
                              "  Nombre de plaques de verre : 1\n"
                              "  Surface totale des plaques de verre : 7.22 m²\n"
                              "  Linéaire de découpe : 7.86 m\n"
                              "  Surface totale des vitrages : 5.28 m²\n"
                              "  Surface totale des chutes : 1.94 m²\n"
                              "  Taux de chutes : 26.9 %\n"
                              "\nNombre de plaques de verre sans découpe : 2\n";
    EXPECT_TRUE(sortie.ends_with(recap)) << texte.sortie;
    EXPECT_NE(texte.sortie.find("Plaque 3 sur 3 : "), std::string::npos);

    const Execution json = Executer("plan '" + job.string() + "' --json");
    ASSERT_EQ(json.statut, 0) << json.erreurs;
    // The JSON plan keeps all three sheets, while its summary counts one.
    EXPECT_EQ(Plaques(json.sortie), 3u);
    EXPECT_NE(json.sortie.find(R"("NbPanneaux":1,"SurfacePanneaux":7.2225,)"), std::string::npos)
        << json.sortie;
}

TEST(CliPlan, PlanLisibleDeLExemple) {
    const Execution e = Executer("plan '" TAVELUNE_SOURCE_DIR "/examples/cuisine.deb'");
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.sortie.find("Plaque 1 sur "), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("PH  Porte de placard haut  net ["), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find("Vitrages non placés : aucun"), std::string::npos) << e.sortie;
}

// Five pieces that one sheet holds, which the standard plan spreads over two: the flag
// reaches the search, which finds the one sheet.
TEST(CliOptimisation, LeModeQualiteTrouveLaPlaqueQuiSuffit) {
    Debit job;
    // The sheet and pieces are Indifferent, so pieces may turn. Their areas sum to 1125 + 1625 +
    // 975 + 3600 + 1750 = 9075 mm², which fits within the 10000 mm² sheet.
    job.PanneauxSaisis = {test::Plaque(100, 100, Indifferent)};
    const std::pair<int32_t, int32_t> cotes[] = {{25, 45}, {65, 25}, {65, 15}, {60, 60}, {35, 50}};
    for (const auto& [longueur, largeur] : cotes) {
        const auto numero = static_cast<int32_t>(job.PiecesSaisies.size());
        job.PiecesSaisies.push_back(test::Piece(longueur, largeur, Indifferent, 1, numero));
        job.Designations.push_back("V" + std::to_string(numero + 1));
        job.References.push_back(LettresPiece(numero));
    }
    const fs::path chemin = Ecrire("cinq.deb", EcrireDebit(job));
    const Execution standard = Executer("plan '" + chemin.string() + "' --json");
    const Execution qualite =
        Executer("plan '" + chemin.string() + "' --json --mode qualite --budget 30");
    ASSERT_EQ(qualite.statut, 0) << qualite.erreurs;
    EXPECT_EQ(Plaques(standard.sortie), 2u);
    EXPECT_EQ(Plaques(qualite.sortie), 1u);
}

// The search may only do better than the standard plan: never more sheets, every
// piece placed, and still one JSON document.
TEST(CliOptimisation, LeModeQualiteNeDonnePasPlusDePlaques) {
    DossierTemporaire d;
    const Execution standard = ExecuterCli("plan " + Exemple + " --json", d.chemin());
    ASSERT_EQ(standard.statut, 0) << standard.erreurs;
    ASSERT_GT(Plaques(standard.sortie), 1u);
    const Execution qualite =
        ExecuterCli("plan " + Exemple + " --mode qualite --json --budget 0.5", d.chemin());
    ASSERT_EQ(qualite.statut, 0) << qualite.erreurs;
    EXPECT_EQ(qualite.erreurs, "");
    EXPECT_GE(Plaques(qualite.sortie), 1u);
    EXPECT_LE(Plaques(qualite.sortie), Plaques(standard.sortie));
    EXPECT_TRUE(qualite.sortie.starts_with(R"({"TypeDebit":)")) << qualite.sortie;
    EXPECT_TRUE(qualite.sortie.ends_with("]}\n")) << qualite.sortie;
    // Exactly one newline means the JSON is printed as a single line.
    EXPECT_EQ(std::count(qualite.sortie.begin(), qualite.sortie.end(), '\n'), 1);
    EXPECT_NE(qualite.sortie.find(R"("Optimisation":{"Mode":"qualite","Budget":0.5})"),
              std::string::npos);
    EXPECT_NE(qualite.sortie.find(R"("NonPlacees":[])"), std::string::npos);
    // The entered job is the same.
    const auto saisie = [](const std::string& json) {
        const auto debut = json.find("\"MargesJob\"");
        return json.substr(debut, json.find("\"Panneaux\":") - debut);
    };
    EXPECT_EQ(saisie(qualite.sortie), saisie(standard.sortie));

    // The other commands that compute a plan take the flags too.
    d.Ecrire("liste.csv", "a;Fenêtre;2;500;300;4;\n");
    for (const std::string& arguments :
         {"render " + Exemple + " -o plan.pdf --mode qualite --budget 0.2",
          std::string("import liste.csv --no-header --budget 0.2 -o job.deb --mode qualite"),
          "plan " + Exemple + " --budget 0.2", "plan " + Exemple + " --mode standard"}) {
        const Execution e = ExecuterCli(arguments, d.chemin());
        EXPECT_EQ(e.statut, 0) << arguments << ": " << e.erreurs;
        EXPECT_EQ(e.erreurs, "") << arguments;
    }
    EXPECT_TRUE(std::filesystem::exists(d.chemin() / "plan.pdf"));
    EXPECT_TRUE(std::filesystem::exists(d.chemin() / "job.deb"));
}

TEST(CliOptimisation, UneValeurRefuseeSortEn2SurUneLigne) {
    DossierTemporaire d;
    d.Ecrire("liste.csv", "a;Fenêtre;2;500;300;4;Float\n");
    const struct {
        const char* drapeaux;
        const char* message;
    } valeurs[] = {
        {"--mode rapide", R"(--mode: "rapide" n'est pas un mode (standard ou qualite))"},
        {"--mode Qualite", R"(--mode: "Qualite" n'est pas un mode)"},
        {"--mode", "--mode: valeur manquante"},
        {"--budget abc", R"(--budget: "abc" n'est pas une durée en secondes de 0.1 à 3600)"},
        {"--budget 0.05", R"(--budget: "0.05" n'est pas)"},
        {"--budget 3600.1", R"(--budget: "3600.1" n'est pas)"},
        {"--budget 2,5", R"(--budget: "2,5" n'est pas)"},
        {"--budget nan", R"(--budget: "nan" n'est pas)"},
        {"--budget -1", R"(--budget: "-1" n'est pas)"},
        {"--mode qualite --budget", "--budget: valeur manquante"},
    };
    // Every command that computes a plan must refuse each bad flag value before writing anything.
    // So plan.pdf and job.deb must still be absent at the end.
    for (const std::string& commande :
         {"plan " + Exemple + " --json", "render " + Exemple + " -o plan.pdf",
          std::string("import liste.csv --no-header -o job.deb")}) {
        for (const auto& v : valeurs) {
            const std::string arguments = commande + " " + v.drapeaux;
            const Execution e = ExecuterCli(arguments, d.chemin());
            EXPECT_EQ(e.statut, 2) << arguments;
            EXPECT_EQ(e.sortie, "") << arguments;
            EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
            EXPECT_TRUE(e.erreurs.starts_with("tavelune-cli: ")) << e.erreurs;
            EXPECT_NE(e.erreurs.find(v.message), std::string::npos)
                << arguments << ": " << e.erreurs;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "plan.pdf"));
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "job.deb"));
}

// Optimisation.dat of the working directory gives the choice; each flag replaces
// its own value only.
TEST(CliOptimisation, LeFichierDuDossierCourantPuisLesDrapeaux) {
    // Each case starts in a fresh folder. An unreadable budget in the file falls back to 1 while
    // the file's mode is kept.
    const struct {
        const char* fichier; // nullptr: no settings file
        const char* drapeaux;
        const char* choix;
    } cas[] = {
        {nullptr, "", R"({"Mode":"standard","Budget":1})"},
        {"mode=qualite\nbudget=2.5\n", "", R"({"Mode":"qualite","Budget":2.5})"},
        {"mode=qualite\nbudget=2.5\n", "--budget 0.3", R"({"Mode":"qualite","Budget":0.3})"},
        {"mode=qualite\nbudget=2.5\n", "--mode standard", R"({"Mode":"standard","Budget":2.5})"},
        {"mode=qualite\nbudget=beaucoup\n", "", R"({"Mode":"qualite","Budget":1})"},
        {nullptr, "--budget 12 --mode qualite", R"({"Mode":"qualite","Budget":12})"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.drapeaux);
        DossierTemporaire d;
        if (c.fichier)
            d.Ecrire("Optimisation.dat", c.fichier);
        const Execution e = ExecuterCli("plan " + Exemple + " --json " + c.drapeaux, d.chemin());
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        EXPECT_NE(e.sortie.find(std::string("\"Optimisation\":") + c.choix), std::string::npos)
            << e.sortie.substr(0, 120);
        // Reading leaves the settings as they were.
        EXPECT_EQ(d.Lire("Optimisation.dat"), c.fichier ? c.fichier : "");
    }
}
