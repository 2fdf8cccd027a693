// The offcut stock: what enters comes back as it was, a job recorded as cut moves
// its offcuts all at once or not at all, and a stock the disk or another program
// damaged is refused without being written over.
#include "documents/StockChutes.h"
#include "DossierTemporaire.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <grp.h>
#include <map>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace tavelune;
using test::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Builds a valid offcut from a length and width, with thickness 4 and a fixed entry time, so two
// offcuts built alike compare equal once their Id is set; the Id stays at its default until
// Ajouter fills it in.
Chute UneChute(int32_t longueur, int32_t largeur, std::string vitrage = "Float", int32_t nb = 1) {
    Chute c;
    c.Longueur = longueur;
    c.Largeur = largeur;
    c.Epaisseur = 4;
    c.Vitrage = std::move(vitrage);
    c.Nb = nb;
    c.Entree = "2026-03-02 08:15:00";
    return c;
}

fs::path Stock(const DossierTemporaire& d) {
    return d.chemin() / NomFichierStock;
}

// A failed read is reported as a non-fatal test failure, and whatever offcuts came back are still
// returned, so the caller's own comparison still runs and shows the difference.
std::vector<Chute> Contenu(const fs::path& stock) {
    const LectureStock lecture = LireStock(stock);
    EXPECT_TRUE(lecture.resultat.Reussi()) << lecture.resultat.raison;
    return lecture.chutes;
}

// Adds the offcut and gives it the number the stock gave it.
Chute Ajouter(const fs::path& stock, Chute c) {
    // The id is copied back so the returned offcut equals what LireStock later yields, which lets
    // the tests compare whole vectors with ==.
    const ResultatStock r = AjouterChute(stock, c);
    EXPECT_TRUE(r.Reussi()) << r.raison;
    c.Id = r.id;
    return c;
}

// Opens the file straight through SQLite to shape or damage a stock behind the library's back.
// sqlite3_open creates a missing file, so this can also build a foreign database from nothing. The
// ASSERT only leaves this helper, not the calling test.
void Sql(const fs::path& base, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(base.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Every job made here has the same file name and date. The fingerprint alone tells jobs apart:
// "e2" goes through after "e1", and a job whose fingerprint was already recorded is refused as
// DejaDecoupe. Sorties are (offcut id, count taken) pairs; entrees are the new offcuts.
Decoupe UneDecoupe(std::string empreinte, std::vector<std::pair<int64_t, int32_t>> sorties,
                   std::vector<Chute> entrees) {
    return {"Cuisine Bérénice.deb", std::move(empreinte), "2026-03-03 17:40:00", std::move(sorties),
            std::move(entrees)};
}

// When the child is killed, statut stays -1 and message holds only what was written before the
// kill, normally nothing.
struct FinEnfant {
    bool tue = false; // by SIGKILL
    int statut = -1;  // its exit status when it exited
    std::string message;
};

// Runs `tache` in a child process, which hands its text back through a pipe;
// killed after `tuerApres` when given.
FinEnfant DansUnEnfant(const std::function<std::string()>& tache,
                       std::chrono::milliseconds tuerApres = {}) {
    int tube[2];
    // If the pipe cannot be made, a default FinEnfant comes back: not killed, status -1. The
    // callers' checks then fail instead of hanging.
    if (pipe(tube) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        const std::string message = tache();
        // The text is written once, at the end, and a short write gives exit status 1. _exit skips
        // the parent's atexit handlers and inherited stdio buffers, so the child does not run
        // test-framework teardown twice.
        const auto ecrit = write(tube[1], message.data(), message.size());
        _exit(ecrit == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    // The parent must close its write end, or read would never see end-of-file, even after the
    // child ends.
    close(tube[1]);
    if (tuerApres.count() > 0) {
        // The delay runs from the fork, so the kill lands at a random point of the child's work.
        std::this_thread::sleep_for(tuerApres);
        kill(pid, SIGKILL);
    }
    FinEnfant fin;
    char tampon[512];
    for (ssize_t n; (n = read(tube[0], tampon, sizeof tampon)) > 0;)
        fin.message.append(tampon, static_cast<std::size_t>(n));
    close(tube[0]);
    int etat = 0;
    // Reaping the child gives its exit state: tue is true only for a SIGKILL, and statut is -1 for
    // any death by signal.
    waitpid(pid, &etat, 0);
    fin.tue = WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL;
    fin.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    return fin;
}

// Left beside the stock by a write that did not end.
const std::string JournalStock = std::string(NomFichierStock) + "-journal";

} // namespace

TEST(StockChutes, LesChutesReviennentTellesQuEntreesEtLeursNumerosNeServentQuUneFois) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    EXPECT_TRUE(Contenu(stock).empty());
    // Reading a missing stock gives an empty list and must not create the file.
    EXPECT_FALSE(fs::exists(stock)) << "a read creates nothing";

    Chute parMain = UneChute(1200, 450, "Dépoli acide", 2);
    Chute issue = UneChute(800, 800, "Imprimé 200 « Delta »");
    issue.Sens = Vertical;
    issue.Fichier = "Véranda Hélène.deb";
    issue.Plaque = 3;
    issue.DateDecoupe = "2026-02-27";
    parMain = Ajouter(stock, parMain);
    issue = Ajouter(stock, issue);
    EXPECT_NE(parMain.Id, issue.Id);
    EXPECT_EQ(Contenu(stock), (std::vector{parMain, issue}));

    ASSERT_TRUE(ChangerNombreChutes(stock, parMain.Id, 5).Reussi());
    parMain.Nb = 5;
    ASSERT_TRUE(SupprimerChute(stock, issue.Id).Reussi());
    EXPECT_EQ(Contenu(stock), std::vector{parMain});

    // A job that still names the deleted offcut must not reach a new one.
    const Chute suivante = Ajouter(stock, UneChute(600, 300));
    // The new id is above the deleted one, so an id is never handed out again. Both calls on the
    // old id fail with ChuteAbsente, name the id in their reason and leave the stock as it was.
    EXPECT_GT(suivante.Id, issue.Id);
    for (const ResultatStock& r :
         {ChangerNombreChutes(stock, issue.Id, 1), SupprimerChute(stock, issue.Id)}) {
        EXPECT_EQ(r.issue, IssueStock::ChuteAbsente);
        EXPECT_NE(r.raison.find(std::to_string(issue.Id)), std::string::npos) << r.raison;
    }
    EXPECT_EQ(Contenu(stock), (std::vector{parMain, suivante}));
}

TEST(StockChutes, DesValeursFaussesSontRefuseesAvantToutEcriture) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    // Each offcut changes one field of a valid 1000 x 500: width above length, zero width, zero
    // count, sens 3, negative thickness, a two-billion length and a 100,000-character glazing
    // name.
    std::vector<Chute> fausses(7, UneChute(1000, 500));
    fausses[0].Largeur = 1001;
    fausses[1].Largeur = 0;
    fausses[2].Nb = 0;
    fausses[3].Sens = 3;
    fausses[4].Epaisseur = -4;
    fausses[5].Longueur = 2'000'000'000;
    fausses[6].Vitrage = std::string(100'000, 'x');
    for (const Chute& c : fausses) {
        const ResultatStock r = AjouterChute(stock, c);
        EXPECT_EQ(r.issue, IssueStock::Echec);
        EXPECT_NE(r.raison, "");
    }
    EXPECT_EQ(ChangerNombreChutes(stock, 1, 0).issue, IssueStock::Echec);
    EXPECT_EQ(EnregistrerDecoupe(stock, UneDecoupe("a", {}, {fausses[0]})).issue,
              IssueStock::Echec);
    EXPECT_EQ(EnregistrerDecoupe(stock, UneDecoupe("a", {{1, 0}}, {})).issue, IssueStock::Echec);
    // Since the file still does not exist, every refusal happened before the stock was opened or
    // created. This covers a count set to 0, a job entering a bad offcut and a job taking 0 of an
    // offcut.
    EXPECT_FALSE(fs::exists(stock));
}

TEST(StockChutes, UnDebitDecoupeSortEtEntreSesChutesUneSeuleFoisEtToutOuRien) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    Chute trois = Ajouter(stock, UneChute(2000, 1000, "Float", 3));
    const Chute seule = Ajouter(stock, UneChute(900, 700));

    Chute chuteA = UneChute(1500, 320, "Feuilleté 44.2");
    chuteA.Fichier = "Cuisine Bérénice.deb";
    chuteA.Plaque = 1;
    chuteA.DateDecoupe = "2026-03-03";
    Chute chuteB = chuteA;
    chuteB.Longueur = 400;
    chuteB.Largeur = 400;
    chuteB.Plaque = 2;
    const Decoupe premiere = UneDecoupe("e1", {{trois.Id, 1}, {seule.Id, 1}}, {chuteA, chuteB});
    // The three offcuts of trois lose one, so 2 remain; seule loses its only one and its row goes.
    // The two entered offcuts come after it, in order, with new ids.
    ASSERT_TRUE(EnregistrerDecoupe(stock, premiere).Reussi());
    std::vector<Chute> apres = Contenu(stock);
    ASSERT_EQ(apres.size(), 3u);
    trois.Nb = 2;
    EXPECT_EQ(apres[0], trois);
    chuteA.Id = apres[1].Id;
    chuteB.Id = apres[2].Id;
    EXPECT_EQ(apres, (std::vector{trois, chuteA, chuteB}));

    // Recorded already: refused before its offcuts are looked for.
    const ResultatStock deuxFois = EnregistrerDecoupe(stock, premiere);
    EXPECT_EQ(deuxFois.issue, IssueStock::DejaDecoupe);
    EXPECT_NE(deuxFois.raison.find("Cuisine Bérénice.deb"), std::string::npos) << deuxFois.raison;

    // An offcut missing or short in number: nothing of the job happens.
    const Chute nouvelle = UneChute(700, 500);
    for (const auto& sorties : std::vector<std::vector<std::pair<int64_t, int32_t>>>{
             {{chuteA.Id, 1}, {seule.Id, 1}}, {{chuteA.Id, 1}, {trois.Id, 3}}}) {
        const ResultatStock r = EnregistrerDecoupe(stock, UneDecoupe("e2", sorties, {nouvelle}));
        EXPECT_EQ(r.issue, IssueStock::ChuteAbsente);
        EXPECT_NE(r.raison, "");
        EXPECT_EQ(Contenu(stock), apres);
    }
    // The refused job was not recorded: once right, it goes through.
    ASSERT_TRUE(EnregistrerDecoupe(stock, UneDecoupe("e2", {{trois.Id, 2}}, {})).Reussi());
    EXPECT_EQ(Contenu(stock), (std::vector{chuteA, chuteB}));
}

TEST(StockEnPanne, UnFichierQuiNEstPasUnStockEstRefuseEtLaisseIntact) {
    const auto stockTronque = [](const fs::path& f) {
        // Builds a real stock of 300 offcuts, then cuts the file in half, so the database is
        // truncated partway through its pages.
        EnregistrerDecoupe(f, UneDecoupe("e", {}, std::vector(300, UneChute(3000, 300, "Armé"))));
        fs::resize_file(f, fs::file_size(f) / 2);
    };
    const auto hasard = [](const fs::path& f) {
        // The fixed seed gives the same 8192 bytes on every run.
        std::mt19937 alea(17);
        std::string octets(8192, '\0');
        for (char& c : octets)
            c = static_cast<char>(alea());
        std::ofstream(f, std::ios::binary) << octets;
    };
    const std::map<std::string, std::function<void(const fs::path&)>> fichiers = {
        {"octets au hasard", hasard},
        {"texte", [](const fs::path& f) { std::ofstream(f) << "Chutes de la semaine\n"; }},
        {"stock tronqué", stockTronque},
        {"autre base", [](const fs::path& f) { Sql(f, "CREATE TABLE Clients (Nom TEXT)"); }},
        {"autres colonnes",
         [](const fs::path& f) {
             // The tables carry the stock's names but other columns, under user_version 1.
             Sql(f, "CREATE TABLE Chutes (Id INTEGER PRIMARY KEY, Taille TEXT);"
                    "CREATE TABLE Decoupes (Fichier, Empreinte, Date); PRAGMA user_version = 1");
         }},
        {"version plus récente",
         [](const fs::path& f) {
             AjouterChute(f, UneChute(1000, 500));
             // A genuine stock is then marked with a user_version the reader must refuse.
             Sql(f, "PRAGMA user_version = 2");
         }},
    };
    for (const auto& [nom, fabriquer] : fichiers) {
        SCOPED_TRACE(nom);
        DossierTemporaire d;
        const fs::path stock = Stock(d);
        fabriquer(stock);
        // The bytes are taken before any call, so the check below proves that neither the read nor
        // the refused writes touched the file.
        const std::string octets = d.Lire(NomFichierStock);

        const LectureStock lecture = LireStock(stock);
        EXPECT_EQ(lecture.resultat.issue, IssueStock::Echec);
        EXPECT_TRUE(lecture.chutes.empty());
        EXPECT_NE(lecture.resultat.raison.find(stock.string()), std::string::npos)
            << lecture.resultat.raison;
        EXPECT_EQ(AjouterChute(stock, UneChute(500, 400)).issue, IssueStock::Echec);
        EXPECT_EQ(EnregistrerDecoupe(stock, UneDecoupe("e", {}, {UneChute(500, 400)})).issue,
                  IssueStock::Echec);
        EXPECT_EQ(d.Lire(NomFichierStock), octets);
        EXPECT_FALSE(fs::exists(d.chemin() / JournalStock));
    }
}

TEST(StockEnPanne, UneChuteQuiEnfreintLesReglesRendLeStockIllisibleSansPlanter) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    Ajouter(stock, UneChute(1000, 500));
    // ignore_check_constraints lets this UPDATE skip the table's CHECK rules and make each width
    // 1200, above the length 1000. The read must then report damage instead of crashing.
    Sql(stock, "PRAGMA ignore_check_constraints = ON; UPDATE Chutes SET Largeur = 1200");
    const LectureStock lecture = LireStock(stock);
    EXPECT_EQ(lecture.resultat.issue, IssueStock::Echec);
    EXPECT_NE(lecture.resultat.raison.find("endommagé"), std::string::npos)
        << lecture.resultat.raison;
}

TEST(StockEnPanne, UnStockSupprimeOuVideRepartDeRien) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    Ajouter(stock, UneChute(1000, 500));
    fs::remove(stock);
    EXPECT_TRUE(Contenu(stock).empty());
    const Chute c = Ajouter(stock, UneChute(700, 600));
    EXPECT_EQ(Contenu(stock), std::vector{c});

    // What a first write undone after a crash leaves: an empty file.
    fs::resize_file(stock, 0);
    EXPECT_TRUE(Contenu(stock).empty());
    const Chute apres = Ajouter(stock, UneChute(700, 600));
    EXPECT_EQ(Contenu(stock), std::vector{apres});

    fs::remove(stock);
    // A directory at the stock's path is refused both for reading and for writing.
    fs::create_directory(stock);
    EXPECT_EQ(LireStock(stock).resultat.issue, IssueStock::Echec);
    EXPECT_EQ(AjouterChute(stock, c).issue, IssueStock::Echec);
}

// Root writes whatever the permissions: the child gives up root's rights first.
TEST(StockEnPanne, UnStockEnLectureSeuleSeLitMaisNeChangePas) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    const Chute c = Ajouter(stock, UneChute(1000, 500));
    fs::permissions(stock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string octets = d.Lire(NomFichierStock);
    constexpr const char* SansUtilisateur = "pas d'utilisateur sans droits";
    const FinEnfant fin = DansUnEnfant([&]() -> std::string {
        const gid_t personne = 65534;
        // Groups are dropped before setgid and setuid: once the uid is no longer root, neither
        // call would be allowed.
        if (getuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(personne) != 0 || setuid(personne) != 0))
            return SansUtilisateur;
        const LectureStock lecture = LireStock(stock);
        if (!lecture.resultat.Reussi() || lecture.chutes != std::vector{c})
            return "lecture : " + lecture.resultat.raison;
        const ResultatStock r = AjouterChute(stock, UneChute(600, 500));
        return r.issue == IssueStock::Echec ? r.raison : "écriture acceptée";
    });
    // If the child could not give up root, a write would succeed despite the permissions, so the
    // test is skipped instead of failed.
    if (fin.message == SansUtilisateur)
        GTEST_SKIP() << "running as root without the right to become another user";
    EXPECT_EQ(fin.statut, 0);
    EXPECT_NE(fin.message.find("lecture seule"), std::string::npos) << fin.message;
    EXPECT_EQ(d.Lire(NomFichierStock), octets);
}

TEST(StockEnPanne, UneEcritureCoupeeParLaLimiteDeTailleLaisseLeStockCommeAvant) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    // Twenty offcuts give the file a base size; the limit below is set relative to that size.
    for (int i = 0; i < 20; ++i)
        Ajouter(stock, UneChute(2000 + i, 600, "Miroir argenté"));
    const std::vector<Chute> avant = Contenu(stock);
    const auto taille = static_cast<rlim_t>(fs::file_size(stock));

    const FinEnfant fin = DansUnEnfant([&]() -> std::string {
        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing
        // the process, so the child can report the failure and exit with status 0.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = taille + 4096; // room for the journal, not for the job
        setrlimit(RLIMIT_FSIZE, &limite);
        Decoupe grande = UneDecoupe("grande", {{avant[0].Id, 1}}, {});
        // The limit leaves 4096 bytes above the current size. Five thousand offcuts with
        // 200-character names cannot fit in it, so the write fails partway through.
        grande.Entrees.assign(5000, UneChute(1500, 900, std::string(200, 'v')));
        const ResultatStock r = EnregistrerDecoupe(stock, grande);
        return r.issue == IssueStock::Echec ? r.raison : "écriture acceptée";
    });
    EXPECT_EQ(fin.statut, 0) << "the child must fail its write, not die of it";
    EXPECT_NE(fin.message.find(stock.string()), std::string::npos) << fin.message;
    EXPECT_NE(fin.message.find("disque"), std::string::npos) << fin.message;
    EXPECT_EQ(Contenu(stock), avant);
    EXPECT_FALSE(fs::exists(d.chemin() / JournalStock));
    // In the parent, which has no size limit, the stock still accepts writes: the failed job left
    // no lock or journal behind.
    EXPECT_TRUE(AjouterChute(stock, UneChute(500, 500)).Reussi());
}

// Each transaction n takes one of each offcut of sheet n - 1 (entered two at a
// time) and enters three of sheet n: a stock caught between two transactions
// has every sheet up to the last, one of each, two of each of the last.
TEST(StockEnPanne, UnArretBrutalLaisseChaqueTransactionEntiereOuAbsente) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    // Gives the highest sheet number, or 0 for an empty stock.
    const auto derniere = [](const std::vector<Chute>& chutes) {
        int32_t n = 0;
        for (const Chute& c : chutes)
            n = std::max(n, c.Plaque);
        return n;
    };
    const auto ecrireSansFin = [&]() -> std::string {
        for (;;) {
            const LectureStock lecture = LireStock(stock);
            if (!lecture.resultat.Reussi())
                return lecture.resultat.raison;
            const int32_t n = derniere(lecture.chutes);
            // The fingerprint n + 1 makes each transaction a distinct job. From an empty stock, n
            // = 0: nothing is taken, and three offcuts of sheet 1 are entered, two of each. The
            // next round takes one of each of those and enters sheet 2.
            Decoupe suivante = UneDecoupe(std::to_string(n + 1), {}, {});
            for (const Chute& c : lecture.chutes)
                if (c.Plaque == n)
                    suivante.Sorties.emplace_back(c.Id, 1);
            for (int32_t i = 0; i < 3; ++i) {
                Chute c = UneChute(1000 + i, 500, "Float", 2);
                c.Plaque = n + 1;
                suivante.Entrees.push_back(c);
            }
            if (const ResultatStock r = EnregistrerDecoupe(stock, suivante); !r.Reussi())
                return r.raison;
        }
    };
    std::mt19937 alea(3);
    for (int tour = 0; tour < 6; ++tour) {
        const FinEnfant fin =
            DansUnEnfant(ecrireSansFin, std::chrono::milliseconds(20 + alea() % 60));
        ASSERT_TRUE(fin.tue) << fin.message;
        const std::vector<Chute> chutes = Contenu(stock);
        const int32_t n = derniere(chutes);
        // With n complete transactions the stock holds 3n rows: for n = 2, three offcuts of sheet
        // 1 at count 1 and three of sheet 2 at count 2. Any partial transaction would break this
        // count.
        ASSERT_EQ(chutes.size(), 3u * static_cast<std::size_t>(n)) << "tour " << tour;
        for (const Chute& c : chutes)
            EXPECT_EQ(c.Nb, c.Plaque == n ? 2 : 1) << "plaque " << c.Plaque << ", tour " << tour;
        if (n > 0) {
            // The last complete transaction's fingerprint is refused, so the job record was
            // committed together with its offcuts.
            EXPECT_EQ(EnregistrerDecoupe(stock, UneDecoupe(std::to_string(n), {}, {})).issue,
                      IssueStock::DejaDecoupe);
        }
    }
    // At least one transaction committed across the six rounds, so the checks above were not run
    // on an empty stock only.
    EXPECT_GT(derniere(Contenu(stock)), 0);
}

TEST(StockEnPanne, UnAutreProgrammeQuiEcritEstAttendu) {
    DossierTemporaire d;
    const fs::path stock = Stock(d);
    Ajouter(stock, UneChute(1000, 500));
    sqlite3* autre = nullptr;
    ASSERT_EQ(sqlite3_open(stock.c_str(), &autre), SQLITE_OK);
    // The second connection holds the write lock for about 300 ms. AjouterChute must wait for it
    // rather than fail.
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread fin([autre] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(autre, "COMMIT", nullptr, nullptr, nullptr);
    });
    const ResultatStock r = AjouterChute(stock, UneChute(700, 500));
    // The thread is joined before sqlite3_close because it still uses the connection handle.
    fin.join();
    sqlite3_close(autre);
    EXPECT_TRUE(r.Reussi()) << r.raison;
    EXPECT_EQ(Contenu(stock).size(), 2u);
}
