// The command-line conventions of both programs: --help and --version answer on
// standard output with status 0; a usage error answers on standard error with 2.
#include "ExecutionCli.h"

#include <gtest/gtest.h>

#include <string>

namespace tavelune::test {
namespace {

constexpr const char* Commandes[] = {"plan", "import", "export", "render"};

TEST(LigneDeCommandeCli, AideEtVersionSurLaSortieStandard) {
    const Execution aide = ExecuterCli("--help");
    EXPECT_EQ(aide.statut, 0);
    EXPECT_EQ(aide.erreurs, "");
    for (const char* commande : Commandes)
        EXPECT_NE(aide.sortie.find(std::string("tavelune-cli ") + commande + " "),
                  std::string::npos)
            << commande;

    for (const char* commande : Commandes) {
        // --help wins over whatever else the line holds, even a missing job.
        const Execution e = ExecuterCli(std::string(commande) + " absent.deb --help");
        EXPECT_EQ(e.statut, 0) << commande;
        EXPECT_TRUE(e.sortie.starts_with(std::string("usage: tavelune-cli ") + commande + " "))
            << e.sortie;
        EXPECT_EQ(e.erreurs, "") << commande;
    }

    const Execution version = ExecuterCli("--version");
    EXPECT_EQ(version.statut, 0);
    EXPECT_EQ(version.sortie, "tavelune-cli 1.0\n");
    EXPECT_EQ(version.erreurs, "");
}

TEST(LigneDeCommandeCli, UneErreurDUsageResteSurLaSortieDErreur) {
    for (const char* arguments : {"", "plans job.deb", "--aide"}) {
        const Execution e = ExecuterCli(arguments);
        EXPECT_EQ(e.statut, 2) << arguments;
        EXPECT_EQ(e.sortie, "") << arguments;
        EXPECT_TRUE(e.erreurs.starts_with("usage: tavelune-cli plan ")) << e.erreurs;
        EXPECT_EQ(e.erreurs, ExecuterCli("--help").sortie) << "the same usage in both cases";
    }
}

// The desktop program answers without a display: none is given to it here.
TEST(LigneDeCommandeBureau, AideEtVersionSansAffichage) {
    const std::string programme =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb '") + TAVELUNE_APP + "'";
    const Execution aide = ExecuterProgramme(programme, "--help");
    EXPECT_EQ(aide.statut, 0);
    EXPECT_TRUE(aide.sortie.starts_with("usage : tavelune [DÉBIT.deb]\n")) << aide.sortie;
    EXPECT_NE(aide.sortie.find("--version"), std::string::npos);
    EXPECT_EQ(aide.erreurs, "");

    const Execution version = ExecuterProgramme(programme, "--version");
    EXPECT_EQ(version.statut, 0);
    EXPECT_EQ(version.sortie, "tavelune 1.0\n");
    EXPECT_EQ(version.erreurs, "");
}

} // namespace
} // namespace tavelune::test
