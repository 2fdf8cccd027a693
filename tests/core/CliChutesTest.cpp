// The offcut stock from the command line: chutes list/add/remove, plan --chutes
// and decoupe, each run in a folder of its own as a user would.
#include "DossierTemporaire.h"
#include "ExecutionCli.h"
#include "FabriqueDebit.h"
#include "documents/FichierDebit.h"
#include "documents/StockChutes.h"
#include "session/ChutesDuDebit.h"
#include "strings/Texte.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

using namespace tavelune;
using tavelune::test::DossierTemporaire;
using tavelune::test::Execution;
namespace fs = std::filesystem;

namespace {

// Runs the command line with the temporary folder as its working directory, so each test reads and
// writes its own stock file and settings files and never another test's.
Execution Cli(const DossierTemporaire& d, const std::string& arguments) {
    return test::ExecuterCli(arguments, d.chemin());
}

// Reads the stock file back from the folder. A failed read is recorded as a non-fatal failure with
// its reason, and whatever offcuts the read gave are still returned, so the caller's own checks
// still run.
std::vector<Chute> Stock(const DossierTemporaire& d) {
    const LectureStock lecture = LireStock(d.chemin() / NomFichierStock);
    EXPECT_TRUE(lecture.resultat.Reussi()) << lecture.resultat.raison;
    return lecture.chutes;
}

// Adds an offcut through the command and gives its number.
int64_t Ajouter(const DossierTemporaire& d, const std::string& arguments) {
    // The number is taken from the last entry, so this relies on a new offcut being appended at
    // the end of the stock. On an empty stock it gives 0, a number that "chutes remove" refuses as
    // invalid.
    const Execution e = Cli(d, "chutes add " + arguments);
    EXPECT_EQ(e.statut, 0) << e.erreurs;
    const std::vector<Chute> stock = Stock(d);
    return stock.empty() ? 0 : stock.back().Id;
}

bool Contient(const std::string& texte, const std::string& morceau) {
    return texte.find(morceau) != std::string::npos;
}

// The glass-type list file: one 50-byte field per name.
std::string FichierEssences(const std::vector<std::string>& noms) {
    // Each name is converted with VersCp1252 and then padded with NUL bytes, or cut, to exactly 50
    // bytes, so the n-th name starts at byte 50·n; two names give a 100-byte file.
    std::string octets;
    for (const std::string& nom : noms) {
        std::string champ = VersCp1252(nom);
        champ.resize(50, '\0');
        octets += champ;
    }
    return octets;
}

// A simple job: one 2000 x 1400 sheet model and two pieces, the smaller of which
// an 1100 x 600 offcut holds.
Debit JobSimple() {
    // The 1000 x 500 door fits in an 1100 x 600 offcut, but the 1800 x 900 piece does not. This is
    // what lets the offcut tests tell a used offcut from a new sheet.
    Debit d;
    d.PanneauxSaisis = {test::Plaque(2000, 1400)};
    test::AjouterPiece(d, 1800, 900, "Vitrine ");
    test::AjouterPiece(d, 1000, 500, "Porte ");
    return d;
}

} // namespace

// Covers the whole life of one entry: listing an empty stock, adding with every option, the text
// and JSON listings, then removing part of its count, too much of it, and the whole of it.
TEST(CliChutes, AjoutListeEtRetrait) {
    DossierTemporaire d;
    const Execution vide = Cli(d, "chutes list");
    ASSERT_EQ(vide.statut, 0) << vide.erreurs;
    EXPECT_EQ(vide.sortie, "Aucune chute en stock.\n");
    // The stock file must not exist after a plain listing, because the later tests take its
    // absence as proof that no command wrote to the stock.
    EXPECT_FALSE(fs::exists(d.chemin() / NomFichierStock)); // reading creates nothing

    const Execution ajout = Cli(d, "chutes add 1200,5 800 --epaisseur 4 --vitrage 'Feuilleté 44.2' "
                                   "--sens vertical --nb 3");
    ASSERT_EQ(ajout.statut, 0) << ajout.erreurs;
    const std::vector<Chute> stock = Stock(d);
    ASSERT_EQ(stock.size(), 1u);
    const Chute& c = stock[0];
    EXPECT_EQ(ajout.sortie, "Chute n° " + std::to_string(c.Id) + " ajoutée au stock.\n");
    // Comparing one tuple checks the five numeric fields in a single assertion. Vertical is
    // wrapped as int32_t so that element compares as a number with c.Sens.
    EXPECT_EQ(std::tie(c.Longueur, c.Largeur, c.Epaisseur, c.Sens, c.Nb),
              std::make_tuple(1200, 800, 4, int32_t{Vertical}, 3));
    EXPECT_EQ(c.Vitrage, "Feuilleté 44.2");
    EXPECT_EQ(c.Fichier, ""); // entered by hand
    Ajouter(d, "900 900");    // the defaults: 10 mm, no glass type, horizontal, one

    // A fresh stock numbers its offcuts 1, 2: one digit under "N°".
    const Chute defaut = Stock(d).at(1);
    // The origin column is built with OrigineChute rather than spelled out, so the expected line
    // follows whatever that text holds for this offcut, including its entry.
    const std::string origine = OrigineChute(c, Textes());
    const auto id = std::to_string(c.Id);
    const Execution texte = Cli(d, "chutes list");
    ASSERT_EQ(texte.statut, 0) << texte.erreurs;
    EXPECT_EQ(texte.sortie,
              "N°  Longueur (mm)  Largeur (mm)  Epaisseur (mm)  Vitrage         Sens motifs  "
              "Nombre  Origine\n " +
                  id +
                  "           1200           800               4  Feuilleté 44.2  Vertical"
                  "          3  " +
                  origine + "\n " + std::to_string(defaut.Id) +
                  "            900           900              10  Non spécifié    Horizontal"
                  "        1  " +
                  OrigineChute(defaut, Textes()) + "\n");

    // In JSON the direction is a number: 1 for the vertical offcut and 0 for the default
    // horizontal one. Only the start and end of the array are checked, joined at "},{", so the
    // order of the two records is also tested.
    const Execution json = Cli(d, "chutes list --json");
    ASSERT_EQ(json.statut, 0) << json.erreurs;
    EXPECT_TRUE(
        json.sortie.starts_with(R"([{"Id":)" + id +
                                R"(,"Longueur":1200,"Largeur":800,"Epaisseur":4,)"
                                R"("Vitrage":"Feuilleté 44.2","Sens":1,"Nb":3,"Origine":")" +
                                origine + R"(","Entree":")" + c.Entree + R"("},{"Id":)"))
        << json.sortie;
    EXPECT_TRUE(json.sortie.ends_with(R"("Sens":0,"Nb":1,"Origine":")" +
                                      OrigineChute(defaut, Textes()) + R"(","Entree":")" +
                                      defaut.Entree + "\"}]\n"))
        << json.sortie;

    // Part of its count, more than it has, then the whole of it.
    const Execution deux = Cli(d, "chutes remove " + id + " --nb 2");
    ASSERT_EQ(deux.statut, 0) << deux.erreurs;
    // Removing 2 from a count of 3 leaves 1 and keeps the entry. The reply gives the new count.
    EXPECT_EQ(deux.sortie, "Chute n° " + id + " : nombre en stock ramené à 1.\n");
    EXPECT_EQ(Stock(d)[0].Nb, 1);
    const Execution trop = Cli(d, "chutes remove " + id + " --nb 2");
    // Asking for more than the stock holds exits with status 2. The message quotes the --nb value
    // and gives the count left.
    EXPECT_EQ(trop.statut, 2);
    EXPECT_EQ(trop.erreurs,
              "tavelune-cli: --nb \"2\": Chute n° " + id + " : il n'y en a que 1 en stock\n");
    // Without --nb the whole entry leaves, whatever its count, so only the 900 x 900 offcut
    // remains.
    const Execution tout = Cli(d, "chutes remove " + id);
    ASSERT_EQ(tout.statut, 0) << tout.erreurs;
    EXPECT_EQ(tout.sortie, "Chute n° " + id + " retirée du stock.\n");
    ASSERT_EQ(Stock(d).size(), 1u);
    EXPECT_EQ(Stock(d)[0].Longueur, 900);
}

// Each refused value exits with status 2, writes nothing to stdout, and writes one stderr line
// that names the argument and quotes its value. The cases show the limits: a length up to 6000 mm,
// a width no greater than the length, a count of at least 1, and an offcut number that exists.
TEST(CliChutes, ValeursRefuseesEtUsage) {
    struct Cas {
        std::string arguments;
        std::string erreur; // the line on stderr, after "tavelune-cli: "
    };
    const Cas cas[] = {
        {"add abc 500", "LONGUEUR \"abc\": Valeur non valide pour une longueur !"},
        {"add 0,4 500", "LONGUEUR \"0,4\": Valeur non valide pour une longueur !"},
        {"add 6000.5 500", "LONGUEUR \"6000.5\": Valeur non valide pour une longueur ! "
                           "(au-delà du maximum des options : 6000 mm)"},
        {"add 1000 -3", "LARGEUR \"-3\": Valeur non valide pour une largeur !"},
        {"add 1000 1200", "LARGEUR \"1200\": Valeur non valide pour une largeur ! "
                          "(plus grande que la longueur : 1000 mm)"},
        {"add 1000 500 --epaisseur 150", "--epaisseur \"150\": Valeur non valide pour une "
                                         "épaisseur !"},
        {"add 1000 500 --epaisseur x", "--epaisseur \"x\": Valeur non valide pour une épaisseur !"},
        {"add 1000 500 --sens oblique", "--sens \"oblique\": Valeur non valide pour un sens des "
                                        "motifs (horizontal, vertical ou indifferent) !"},
        {"add 1000 500 --nb 0", "--nb \"0\": Valeur non valide pour un nombre !"},
        {"add 1000 500 --nb -2", "--nb \"-2\": Valeur non valide pour un nombre !"},
        {"remove x", "ID \"x\": Valeur non valide pour un numéro de chute !"},
        {"remove 0", "ID \"0\": Valeur non valide pour un numéro de chute !"},
        {"remove 7", "ID \"7\": Aucune chute de ce numéro en stock"},
        {"remove 7 --nb 0", "--nb \"0\": Valeur non valide pour un nombre !"},
    };
    DossierTemporaire d;
    for (const Cas& c : cas) {
        const Execution e = Cli(d, "chutes " + c.arguments);
        EXPECT_EQ(e.statut, 2) << c.arguments;
        EXPECT_EQ(e.sortie, "") << c.arguments;
        EXPECT_EQ(e.erreurs, "tavelune-cli: " + c.erreur + "\n") << c.arguments;
    }
    // Malformed command lines exit with status 2 and print the usage text instead of an error
    // line. These include an unknown subcommand, a missing or extra operand, an unknown option, a
    // flag with no value, and decoupe with no job or with --json.
    for (const char* arguments :
         {"chutes", "chutes vider", "chutes list --xml", "chutes add 1000",
          "chutes add 1000 500 --couleur bleu", "chutes add 1000 500 --nb", "chutes remove",
          "chutes remove 3 4", "decoupe", "decoupe --json job.deb"}) {
        const Execution e = Cli(d, arguments);
        EXPECT_EQ(e.statut, 2) << arguments;
        EXPECT_TRUE(e.erreurs.starts_with("usage: tavelune-cli ")) << arguments << e.erreurs;
    }
    EXPECT_FALSE(fs::exists(d.chemin() / NomFichierStock));
}

TEST(CliChutes, PlanAvecChutesUtiliseUneChuteSaisieALaMain) {
    DossierTemporaire d;
    d.Ecrire("job.deb", EcrireDebit(JobSimple()));
    // There are two offcuts of the same size. Only the first has the 10 mm thickness of the job's
    // sheet, so only it may be used.
    const int64_t id = Ajouter(d, "1100 600");
    Ajouter(d, "1100 600 --epaisseur 6"); // another glass: left on the rack
    // This is the marker the JSON puts on a sheet that comes from the stock, along with the
    // offcut's number.
    const std::string marque = R"("Chute":true,"IdChute":)" + std::to_string(id);

    // Without --chutes the stock is ignored, even though it holds an offcut that fits.
    const Execution sans = Cli(d, "plan job.deb --json");
    ASSERT_EQ(sans.statut, 0) << sans.erreurs;
    EXPECT_FALSE(Contient(sans.sortie, "\"Chute\""));

    // With --chutes the matching offcut is appended to the entered sheets with a count of 1 and
    // the marker. The 6 mm offcut does not appear.
    const Execution json = Cli(d, "plan job.deb --json --chutes");
    ASSERT_EQ(json.statut, 0) << json.erreurs;
    EXPECT_TRUE(Contient(json.sortie, R"("PanneauxSaisis":[{"Longueur":2000,"Largeur":1400,)"
                                      R"("Epaisseur":10,"Essence":0,"Sens":0,"Nb":1},)"
                                      R"({"Longueur":1100,"Largeur":600,"Epaisseur":10,)"
                                      R"("Essence":0,"Sens":0,)" +
                                          marque + R"(,"Nb":1}])"))
        << json.sortie;
    // The offcut comes first, smaller than the new sheet, and holds the door.
    EXPECT_TRUE(Contient(json.sortie, R"("Panneaux":[{"Longueur":1100,"Largeur":600,)"
                                      R"("Epaisseur":10,"Essence":0,"Sens":0,)" +
                                          marque + R"(,"Surface":660000,)"))
        << json.sortie;
    // Piece 1 is the door, the second piece entered, and it is the first piece placed on the
    // offcut.
    EXPECT_TRUE(Contient(json.sortie, R"("Pieces":[{"Numero":1,)")) << json.sortie;

    const Execution texte = Cli(d, "plan job.deb --chutes");
    ASSERT_EQ(texte.statut, 0) << texte.erreurs;
    // The text plan shows the offcut as sheet 1 of 2 and ends its line with the offcut's stock
    // number.
    EXPECT_TRUE(Contient(texte.sortie, "Plaque 1 sur 2 : 1100 x 600 mm, épaisseur 10 mm, verre "))
        << texte.sortie;
    EXPECT_TRUE(Contient(texte.sortie, ", sens Horizontal, chute n° " + std::to_string(id) + "\n"))
        << texte.sortie;
    EXPECT_EQ(Stock(d).size(), 2u); // planning takes nothing from the stock
}

// Recording the job as cut takes the used offcut out of the stock and puts in the new sheet's
// waste. Recording the same job again is refused.
TEST(CliChutes, DecoupeSortEtEntreDesChutesPuisRefuseLaSecondeFois) {
    DossierTemporaire d;
    d.Ecrire("job.deb", EcrireDebit(JobSimple()));
    const int64_t id = Ajouter(d, "1100 600");
    const Execution e = Cli(d, "decoupe job.deb --chutes");
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    // The messages name the job by its resolved absolute path. That is also why "./job.deb" is
    // recognised below as the same job.
    const std::string chemin = (fs::canonical(d.chemin()) / "job.deb").string();
    EXPECT_TRUE(e.sortie.starts_with("Débit enregistré comme découpé : " + chemin +
                                     "\nChutes sorties du stock : 1\n"))
        << e.sortie;
    EXPECT_TRUE(Contient(e.sortie, "\nChutes entrées dans le stock : ")) << e.sortie;

    // The offcut used left; what the new sheet's cuts left, when worth keeping, entered.
    const std::vector<Chute> apres = Stock(d);
    ASSERT_FALSE(apres.empty());
    // The offcut was sheet 1, so every entry now in the stock must come from sheet 2, the new 2000
    // x 1400 sheet. Each keeps the job's 10 mm thickness and no glass name, and is at least 300 mm
    // wide.
    for (const Chute& c : apres) {
        EXPECT_NE(c.Id, id);
        EXPECT_GE(c.Largeur, 300);
        EXPECT_LE(c.Longueur, 2000);
        EXPECT_EQ(c.Fichier, "job.deb");
        EXPECT_EQ(c.Plaque, 2);
        EXPECT_EQ(c.Epaisseur, 10);
        EXPECT_EQ(c.Vitrage, "");
    }

    // Recorded once: again, with or without the offcuts, it is refused and changes nothing.
    for (const char* arguments : {"decoupe job.deb --chutes", "decoupe ./job.deb"}) {
        const Execution refus = Cli(d, arguments);
        EXPECT_EQ(refus.statut, 2) << arguments;
        EXPECT_EQ(refus.sortie, "") << arguments;
        EXPECT_TRUE(refus.erreurs.starts_with("tavelune-cli: " + chemin +
                                              ": Le stock de chutes n'a pas été modifié : le "
                                              "débit « " +
                                              chemin + " » est déjà enregistré comme découpé"))
            << refus.erreurs;
        // A refusal is exactly one line on stderr, and the stock compares equal to what the first
        // run left.
        EXPECT_EQ(std::count(refus.erreurs.begin(), refus.erreurs.end(), '\n'), 1) << refus.erreurs;
        EXPECT_EQ(Stock(d), apres) << arguments;
    }
}

// The waste of one 1000 x 800 sheet cut to a 1000 x 450 piece is 1000 x 350 (at
// most, with the saw's kerf): kept at the default 300 x 300, left out once the
// smallest offcut kept is 1000 x 400.
TEST(CliChutes, ChutesSousLaTailleGardeeLaisseesDeCote) {
    Debit job;
    job.PanneauxSaisis = {test::Plaque(1000, 800)};
    test::AjouterPiece(job, 1000, 450, "Imposte ");
    for (const bool petite : {false, true}) {
        DossierTemporaire d;
        d.Ecrire("job.deb", EcrireDebit(job));
        if (petite)
            d.Ecrire("Chutes.dat", "longueur=1000\nlargeur=400\n");
        const Execution e = Cli(d, "decoupe job.deb");
        ASSERT_EQ(e.statut, 0) << e.erreurs;
        const std::vector<Chute> stock = Stock(d);
        if (petite) {
            EXPECT_TRUE(stock.empty());
            // Even when nothing is kept, the output still states the count, 0, with no table after
            // it.
            EXPECT_TRUE(e.sortie.ends_with("Chutes entrées dans le stock : 0\n")) << e.sortie;
        } else {
            ASSERT_EQ(stock.size(), 1u);
            EXPECT_EQ(stock[0].Longueur, 1000);
            EXPECT_EQ(stock[0].Largeur, 350);
            EXPECT_TRUE(e.sortie.ends_with(
                "Chutes entrées dans le stock : 1\n"
                "N°  Longueur (mm)  Largeur (mm)  Epaisseur (mm)  Vitrage       Sens motifs  "
                "Nombre  Origine\n"
                " " +
                std::to_string(stock[0].Id) +
                "           1000           350              10  Non spécifié  Horizontal"
                "        1  " +
                OrigineChute(stock[0], Textes()) + "\n"))
                << e.sortie;
        }
    }
}

// The stock keeps glass types by name: a complex job whose list has them in
// another order, and the settings' list in yet another, still finds its offcut,
// and the offcuts it leaves enter under the same name.
TEST(CliChutes, VitragesRetrouvesParLeurNom) {
    DossierTemporaire d;
    // The settings list starts as Float then Feuilleté, and the two offcuts are added by name
    // while this list holds.
    d.Ecrire("FVitrages.dat", FichierEssences({"Float", "Feuilleté"}));
    const int64_t feuillete = Ajouter(d, "1100 600 --epaisseur 8 --vitrage Feuilleté");
    const int64_t flotte = Ajouter(d, "1100 600 --epaisseur 8 --vitrage Float");

    Debit job;
    job.TypeDebit = DebitComplexe;
    job.PanneauxSaisis = {test::Plaque(2000, 1400, Horizontal, 1, 8, 2)};
    job.PiecesSaisies = {test::Piece(1000, 500, Horizontal, 1, 0, 8, 2)};
    job.Designations = {"Porte"};
    job.References = {"a"};
    d.Ecrire("job.deb", EcrireDebit(job, {"Clair", "Trempé", "Feuilleté"}));
    // The settings list is rewritten in a third order before planning. An index now means
    // something different in each list; only the name is the same.
    d.Ecrire("FVitrages.dat", FichierEssences({"Feuilleté", "Trempé", "Float"}));

    const Execution plan = Cli(d, "plan job.deb --json --chutes");
    ASSERT_EQ(plan.statut, 0) << plan.erreurs;
    // The chosen offcut is the Feuilleté one. It shows Essence 0, which is Feuilleté's place in
    // the rewritten settings list.
    EXPECT_TRUE(Contient(plan.sortie, R"({"Longueur":1100,"Largeur":600,"Epaisseur":8,)"
                                      R"("Essence":0,"Sens":0,"Chute":true,"IdChute":)" +
                                          std::to_string(feuillete) + R"(,"Nb":1})"))
        << plan.sortie;
    // The Float offcut has the same size and thickness but must not be chosen.
    EXPECT_FALSE(Contient(plan.sortie, R"("IdChute":)" + std::to_string(flotte)));

    const Execution e = Cli(d, "decoupe job.deb --chutes");
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    const std::vector<Chute> stock = Stock(d);
    ASSERT_FALSE(stock.empty());
    // The unused Float offcut stays first. Every entry after it was left by the cut and carries
    // the name Feuilleté.
    EXPECT_EQ(stock[0].Id, flotte);
    for (std::size_t i = 1; i < stock.size(); ++i)
        EXPECT_EQ(stock[i].Vitrage, "Feuilleté");
}

// A damaged stock is never written over: every command that needs it says so on
// one line and ends with status 2.
TEST(CliChutes, UnStockEndommageSortEn2SansEtreTouche) {
    // Covers listing, adding, removing, planning with offcuts and recording a cut. Each must
    // refuse the unreadable stock in a single line naming the file, and leave its bytes as they
    // were.
    DossierTemporaire d;
    d.Ecrire("job.deb", EcrireDebit(JobSimple()));
    const std::string octets = "ceci n'est pas une base de données, mais un texte assez long";
    d.Ecrire(NomFichierStock, octets);
    for (const char* arguments : {"chutes list", "chutes list --json", "chutes add 1000 500",
                                  "chutes remove 1", "plan job.deb --chutes", "decoupe job.deb"}) {
        const Execution e = Cli(d, arguments);
        EXPECT_EQ(e.statut, 2) << arguments;
        EXPECT_EQ(e.sortie, "") << arguments;
        EXPECT_TRUE(e.erreurs.starts_with("tavelune-cli: ")) << e.erreurs;
        EXPECT_TRUE(Contient(e.erreurs, NomFichierStock)) << e.erreurs;
        EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
        // The file is compared byte for byte after each command, including those that would
        // otherwise write the stock.
        EXPECT_EQ(d.Lire(NomFichierStock), octets) << arguments;
    }
}
