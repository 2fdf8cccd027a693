/*
 * Drives the command-line program through ExecuterCli in a fresh temporary folder and checks the
 * files and messages its render and plan commands leave. Each test builds an argument string and
 * runs it with the folder as working directory. It then reads back the exit status, standard
 * output and error text, and the written files through DossierTemporaire. PDF output is judged by
 * counting page objects with PagesPdf, and PNG output by the numbered image files and their header
 * bytes. Status 0 marks success and 2 the usage and input errors checked here.
 */
#include "DossierTemporaire.h"
#include "ExecutionCli.h"
#include "FabriqueDebit.h"
#include "documents/FichierDebit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

using namespace tavelune;
using tavelune::test::DossierTemporaire;
using tavelune::test::ExecuterCli;

namespace {

// The quotes keep the example's path a single argument of the command string even when the source
// folder's path holds spaces.
const std::string Exemple = std::string("'") + TAVELUNE_SOURCE_DIR + "/examples/cuisine.deb'";

std::size_t PagesPdf(const std::string& pdf) {
    // The negative lookahead leaves out /Type /Pages, the page-tree node, so only leaf page
    // objects are counted; this works on dictionaries the regex can see as plain text.
    const std::regex page("/Type /Page\\b(?!s)");
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

} // namespace

// The example job: 3 sheets, 8 entered pieces, one summary line per sheet size.
TEST(CliRendu, UnePageImprimeeParPagePdf) {
    DossierTemporaire d;
    struct Cas {
        const char* vue;
        std::size_t pages;
    };
    // One page per cut sheet for sheets and atelier, 4 pages for the 8 pieces, and a single page
    // for list and recap.
    for (const Cas& c :
         {Cas{"sheets", 3}, Cas{"pieces", 4}, Cas{"list", 1}, Cas{"recap", 1}, Cas{"atelier", 3}}) {
        const auto e = ExecuterCli(
            "render " + Exemple + " -o plan.pdf --date 13/12/2026 --view " + c.vue, d.chemin());
        // ASSERT stops at the first failing view, before plan.pdf is read.
        ASSERT_EQ(e.statut, 0) << c.vue << ": " << e.erreurs;
        EXPECT_TRUE(e.erreurs.empty()) << e.erreurs;
        // plan.pdf is overwritten by each view in turn, so each count is that view's own output.
        EXPECT_EQ(PagesPdf(d.Lire("plan.pdf")), c.pages) << c.vue;
    }
}

TEST(CliRendu, UneImagePngParPage) {
    DossierTemporaire d;
    // With a .png output one file per page is written, with -N put before the extension and N
    // starting at 1.
    const auto e = ExecuterCli("render " + Exemple + " -o plan.png", d.chemin());
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    for (const char* nom : {"plan-1.png", "plan-2.png", "plan-3.png"})
        EXPECT_EQ(d.Lire(nom).substr(1, 3), "PNG") << nom;
    // The example has three cut sheets, so numbering stops at 3.
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "plan-4.png"));
}

// Only the sheet on which something is cut is rendered, as a page or an image.
TEST(CliRendu, LesPlaquesSansDecoupeNeSontPasRendues) {
    DossierTemporaire d;
    d.Ecrire("trois.deb", EcrireDebit(test::TroisPlaquesPourUne()));
    const auto pdf = ExecuterCli("render trois.deb -o plan.pdf", d.chemin());
    ASSERT_EQ(pdf.statut, 0) << pdf.erreurs;
    EXPECT_EQ(PagesPdf(d.Lire("plan.pdf")), 1u);
    const auto png = ExecuterCli("render trois.deb -o plan.png", d.chemin());
    ASSERT_EQ(png.statut, 0) << png.erreurs;
    // A PNG render reports its image count on standard output.
    EXPECT_EQ(png.sortie, "1 pages\n");
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "plan-2.png"));
}

TEST(CliRendu, LesErreursCommePourLePlan) {
    DossierTemporaire d;
    // Each argument set fails in one way: a missing input, an unsupported extension, an unknown
    // view, and an output folder that does not exist.
    for (const std::string& arguments :
         {std::string("render absent.deb -o plan.pdf"), "render " + Exemple + " -o plan.svg",
          "render " + Exemple + " -o plan.pdf --view tout",
          "render " + Exemple + " -o dossier/plan.pdf"}) {
        const auto e = ExecuterCli(arguments, d.chemin());
        EXPECT_EQ(e.statut, 2) << arguments;
        EXPECT_EQ(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 1) << e.erreurs;
        EXPECT_TRUE(e.sortie.empty());
    }
}

// A label a page on the roll, as many A4 pages as the stock of the settings or
// of --etiquettes needs otherwise; an unknown stock is a usage error.
TEST(CliRendu, LesEtiquettesSurLeFormatChoisi) {
    DossierTemporaire d;
    const std::string rendu = "render " + Exemple + " --view etiquettes -o ";
    const auto rouleau = ExecuterCli(rendu + "e.png --etiquettes rouleau", d.chemin());
    ASSERT_EQ(rouleau.statut, 0) << rouleau.erreurs;
    // std::stoul reads the leading number of the output, the label count, since the roll gives one
    // image per label.
    const std::size_t copies = std::stoul(rouleau.sortie);
    ASSERT_GT(copies, 1u);
    // 62 x 29 mm at 150 dpi: the PNG header's width and height.
    EXPECT_EQ(d.Lire("e-1.png").substr(16, 8), std::string("\0\0\x01\x6e\0\0\0\xab", 8));

    const auto a4 = ExecuterCli(rendu + "e.pdf", d.chemin());
    ASSERT_EQ(a4.statut, 0) << a4.erreurs;
    // The default A4 stock holds 24 labels a page, so pages are the count rounded up: 25 labels
    // give (25 + 23) / 24 = 2.
    EXPECT_EQ(PagesPdf(d.Lire("e.pdf")), (copies + 23) / 24);
    // A settings file in the working folder that chooses the roll overrides the A4 default, giving
    // one page per label.
    d.Ecrire("Etiquettes.dat", "format=rouleau\n");
    ASSERT_EQ(ExecuterCli(rendu + "e.pdf", d.chemin()).statut, 0);
    EXPECT_EQ(PagesPdf(d.Lire("e.pdf")), copies);
    // 3x7 holds 21 labels a page: 22 labels give (22 + 20) / 21 = 2 pages.
    ASSERT_EQ(ExecuterCli(rendu + "e.pdf --etiquettes 3x7", d.chemin()).statut, 0);
    EXPECT_EQ(PagesPdf(d.Lire("e.pdf")), (copies + 20) / 21);

    const auto faux = ExecuterCli(rendu + "e.pdf --etiquettes 4x10", d.chemin());
    EXPECT_EQ(faux.statut, 2);
    EXPECT_TRUE(faux.erreurs.starts_with("usage:")) << faux.erreurs;
}

// The JSON summary's first Metrages label starts with 1 and counts one panel, and the text output
// shows one glass sheet.
TEST(CliPlanRecapitulatif, LeJsonPorteLesMetragesDansLUniteDuRecap) {
    DossierTemporaire d;
    const auto e = ExecuterCli("plan " + Exemple + " --json", d.chemin());
    ASSERT_EQ(e.statut, 0) << e.erreurs;
    EXPECT_NE(e.sortie.find(R"("Metrages":[{"Libelle":"1)"), std::string::npos) << e.sortie;
    EXPECT_NE(e.sortie.find(R"("NbPanneaux":1,"SurfacePanneaux":)"), std::string::npos);
    const auto texte = ExecuterCli("plan " + Exemple, d.chemin());
    EXPECT_NE(texte.sortie.find("  Nombre de plaques de verre : 1\n"), std::string::npos)
        << texte.sortie;
}
