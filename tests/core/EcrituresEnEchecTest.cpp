// Every write of the core under the faults a disk hands it: the write is
// refused with its reason, and the file it was to replace stays whole.
#include "DossierTemporaire.h"
#include "ExecutionCli.h"
#include "documents/Exportation.h"
#include "documents/FichierDebit.h"
#include "documents/Fichiers.h"
#include "documents/FichiersReglages.h"

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace tavelune;
using test::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Builds the same job on every call: one 3210 by 2250 sheet and two identical 800 by 600 pieces,
// each with its own designation and reference. Because the result never varies, the bytes that
// EcrireDebit gives for it can be compared with a file that was written earlier.
Debit Job() {
    Debit d;
    Panneau_p p = NouveauPanneau(3210, 2250);
    d.PanneauxSaisis = {p};
    TPiece piece;
    piece.Longueur = 800;
    piece.Largeur = 600;
    ReinitialiserPiece(piece);
    d.PiecesSaisies = {piece, piece};
    d.Designations = {"Fenêtre", "Porte"};
    d.References = {"a", "b"};
    return d;
}

// Pairs a target file name with a writer that puts that file into a given folder, so every fault
// below can be applied to every kind of file.
struct Ecrivain {
    std::string fichier;
    // The reason the write of `fichier` in the folder failed, empty if it did not.
    std::function<std::string(const fs::path&)> ecrire;
};

// Returns the reason of the first failure listed for `fichier`, or an empty string when no entry
// names it.
std::string EchecDe(const std::vector<EchecEcriture>& echecs, const std::string& fichier) {
    for (const auto& e : echecs)
        if (e.fichier == fichier)
            return e.raison;
    return {};
}

// The job, CSV and XLSX writers each produce a single file. EcrireReglages writes every settings
// file at once, so each settings entry calls it and keeps only the failure reported for its own
// name; the fault placed at that name is then judged on that file alone.
std::vector<Ecrivain> Ecrivains() {
    std::vector<Ecrivain> e = {
        {"job.deb", [](const fs::path& d) { return EnregistrerDebit(d / "job.deb", Job(), {}); }},
        {"liste.csv",
         [](const fs::path& d) {
             // The CSV bytes are built in memory and go through the generic EcrireFichier, while
             // the XLSX case goes through ExporterDans, so both write paths are covered.
             const auto octets =
                 Exporter(FormatExport::Texte, Job(), {}, 1.0f, EntetesDepuisTable(Textes(0)), ',');
             return EcrireFichier(d / "liste.csv", octets);
         }},
        {"liste.xlsx",
         [](const fs::path& d) {
             return ExporterDans(d / "liste.xlsx", FormatExport::Xlsx, Job(), {}, 1.0f,
                                 EntetesDepuisTable(Textes(0)), ',');
         }},
    };
    for (const char* fichier :
         {"Unite.dat", "Langue.dat", "Options.dat", "FVitrages.dat", "FDimPanneaux.dat",
          "FDimPieces.dat", "Optimisation.dat", "Etiquettes.dat", "Coupes.dat", "Chutes.dat"})
        e.push_back({fichier, [fichier](const fs::path& d) {
                         Reglages r;
                         r.Essences = {"Float"};
                         r.Marques = {true, true, true, true, true, true, true, true, true, true};
                         return EchecDe(EcrireReglages(d, r), fichier);
                     }});
    return e;
}

// Files larger than `octets` cannot be written by this process while it lives;
// the signal that would end it is ignored, so the write fails as on a full disk.
class DisquePlein {
public:
    // The old limit is saved before anything changes so that the destructor can put it back.
    // SIGXFSZ is ignored before the limit is lowered, because its default action would end the
    // test process at the first write past the limit. Only the soft limit is lowered, so restoring
    // it later stays allowed.
    explicit DisquePlein(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    // Restores the limit first and then the previous handler, the reverse of the order in which
    // they were set.
    ~DisquePlein() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit avant_{};
    void (*signal_)(int) = nullptr;
};

// Any entry whose name contains ".tmp" counts as a temporary file left behind by a failed write.
bool TemporaireLaisse(const fs::path& dossier) {
    for (const auto& f : fs::directory_iterator(dossier))
        if (f.path().filename().string().find(".tmp") != std::string::npos)
            return true;
    return false;
}

} // namespace

// Each fault holds for root as well: a directory in place of the file, a folder
// that does not exist, a pipe in place of the file, a write cut short midway.
TEST(EcrituresEnEchec, ChaqueEcritureSignaleLaPanneEtGardeLAncienFichier) {
    // Every writer meets four faults, each in a fresh folder, so no fault can leave a trace in the
    // next one.
    for (const Ecrivain& e : Ecrivains()) {
        SCOPED_TRACE(e.fichier);
        {
            DossierTemporaire d;
            fs::create_directory(d.chemin() / e.fichier);
            EXPECT_NE(e.ecrire(d.chemin()), "");
            EXPECT_TRUE(fs::is_directory(d.chemin() / e.fichier));
        }
        {
            DossierTemporaire d;
            // The writer is handed a folder that does not exist; it must fail and must not create
            // that folder.
            EXPECT_NE(e.ecrire(d.chemin() / "absent"), "");
            EXPECT_FALSE(fs::exists(d.chemin() / "absent"));
        }
        {
            DossierTemporaire d;
            // The FIFO must still be a FIFO afterwards, which shows the target was not replaced,
            // and no temporary file may remain.
            ASSERT_EQ(mkfifo((d.chemin() / e.fichier).c_str(), 0600), 0);
            EXPECT_NE(e.ecrire(d.chemin()), "");
            EXPECT_EQ(fs::status(d.chemin() / e.fichier).type(), fs::file_type::fifo);
            EXPECT_FALSE(TemporaireLaisse(d.chemin()));
        }
        {
            DossierTemporaire d;
            // The six bytes "ancien" are written before the two-byte limit applies. The inner
            // scope lifts the limit again before the checks read the file back.
            d.Ecrire(e.fichier, "ancien");
            std::string raison;
            {
                const DisquePlein plein(2);
                raison = e.ecrire(d.chemin());
            }
            EXPECT_NE(raison, "");
            EXPECT_EQ(d.Lire(e.fichier), "ancien");
            EXPECT_FALSE(TemporaireLaisse(d.chemin()));
        }
    }
}

// Saving through the symlink job.deb must keep the link in place and put the new bytes into
// vrai.deb, the file it names.
TEST(EcrituresEnEchec, UnLienGardeSaPlaceEtLeFichierNommeEstRemplace) {
    DossierTemporaire d;
    d.Ecrire("vrai.deb", "ancien");
    fs::create_symlink(d.chemin() / "vrai.deb", d.chemin() / "job.deb");
    ASSERT_EQ(EnregistrerDebit(d.chemin() / "job.deb", Job(), {}), "");
    EXPECT_TRUE(fs::is_symlink(d.chemin() / "job.deb"));
    EXPECT_EQ(d.Lire("vrai.deb"), EcrireDebit(Job(), {}));
}

// Each command targets either an existing directory or a folder that does not exist. It must exit
// with status 2 and report "impossible" on its error output, and afterwards both directories are
// still present and "absent" was never created.
TEST(EcrituresEnEchec, LaCommandeSortEn2EtLaisseLaCible) {
    DossierTemporaire d;
    ASSERT_EQ(EnregistrerDebit(d.chemin() / "job.deb", Job(), {}), "");
    d.Ecrire("liste.csv", "a;b;1;300;200;4;Float\n");
    fs::create_directory(d.chemin() / "dossier.csv");
    fs::create_directory(d.chemin() / "dossier.deb");
    for (const char* arguments :
         {"export job.deb dossier.csv", "export job.deb absent/liste.csv",
          "export job.deb absent/liste.xlsx", "import liste.csv --no-header -o dossier.deb",
          "import liste.csv --no-header -o absent/job.deb"}) {
        const auto e = test::ExecuterCli(arguments, d.chemin());
        EXPECT_EQ(e.statut, 2) << arguments;
        EXPECT_NE(e.erreurs.find("impossible"), std::string::npos) << arguments << e.erreurs;
    }
    EXPECT_TRUE(fs::is_directory(d.chemin() / "dossier.csv"));
    EXPECT_TRUE(fs::is_directory(d.chemin() / "dossier.deb"));
    EXPECT_FALSE(fs::exists(d.chemin() / "absent"));
}
