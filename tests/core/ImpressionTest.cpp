/*
 * Exercises the job-printing entry points against ImprimanteEnregistreuse, a printer whose
 * Canevas_ records every drawing call as a string such as "rect x,y x,y" or "texte x,y words" and
 * whose Pages() counts the pages started. Each test builds a small job, prints it, then filters
 * the recorded calls by prefix to check orientation, pagination, where frames and texts land, and
 * which text was chosen. DebitDePieces and PanneauAvecPiece supply the jobs; the summary tests
 * fill METRAGE lines first, directly or through CalculerRecapitulatif.
 */
#include "view/Impression.h"
#include "CanevasEnregistreur.h"
#include "FabriqueDebit.h"
#include "view/Recapitulatif.h"

#include <gtest/gtest.h>

using namespace tavelune;
using test::ImprimanteEnregistreuse;

namespace {

// Builds n entered pieces whose lengths differ (1000, 1010, …), so no two pieces share a size;
// each also gets a reference and a designation at the same index.
Debit DebitDePieces(int32_t n) {
    Debit d;
    for (int32_t i = 0; i < n; ++i) {
        TPiece p;
        p.Longueur = 1000 + 10 * i;
        p.Largeur = 500;
        p.Numero = i;
        // Run after the sizes are set, so whatever the reset derives comes from this length and
        // width.
        ReinitialiserPiece(p);
        d.PiecesSaisies.push_back(p);
        d.References.push_back(std::to_string(i)); // a reference holds 3 characters
        d.Designations.push_back("Pièce " + std::to_string(i));
    }
    return d;
}

// A sheet with one 1000 x 500 piece in its bottom-left corner.
Panneau_p PanneauAvecPiece(int32_t longueur, int32_t largeur) {
    Panneau_p p = test::Plaque(longueur, largeur);
    TPiece piece = test::Piece(1000, 500);
    // Both rectangles are {left, top, right, bottom} with y measured up from the sheet's bottom
    // edge.
    piece.RectCoupe = piece.RectHorsTout = {0, 500, 1000, 0};
    p.Pieces = {piece};
    // The two offcuts fill the rest of the sheet: the strip right of the piece and the strip above
    // it.
    p.Chutes = {{1000, largeur, longueur, 0}, {0, largeur, 1000, 500}};
    return p;
}

// Passed where an essence list is needed, so no glazing name can be looked up.
const std::vector<std::string> aucuneEssence;

} // namespace

TEST(Impression, PanneauxUnParPagePaysage) {
    Debit d;
    d.Panneaux = {PanneauAvecPiece(3000, 2000)};
    ReglagesDessin r;
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerPanneaux(imp, d, aucuneEssence, r));
    const auto& c = imp.Canevas_;
    EXPECT_EQ(imp.Pages(), 1);
    EXPECT_EQ(c.Compter("page"), 0);
    EXPECT_EQ(c.Appels.front(), "paysage");
    EXPECT_EQ(c.Appels.back(), "fin");
    // Landscape A = 2100, B = 2970, h = 20: allowance (80 + 290) / 2 = 185. The scale
    // text ends on the right edge by its measured width, 145 ("E" 15, 13 characters of 10).
    const auto echelle = c.Filtrer("texte 2825,-25 Echelle : 1/");
    // Exactly one scale text, as the job's one sheet gives one page.
    ASSERT_EQ(echelle.size(), 1u);
    // The sheet's bottom-left corner 10 mm from the left and bottom edges (its outline
    // comes first).
    const auto rects = c.Filtrer("rect 100,");
    ASSERT_FALSE(rects.empty());
    // The outline's last coordinate is -2000, i.e. -(A - 100) with A = 2100, its bottom edge 100
    // units above the page's.
    EXPECT_EQ(rects[0].substr(rects[0].size() - 6), ",-2000");

    // Grows the job to three sheets that each hold a piece, so three pages are expected, each with
    // its own scale text.
    d.Panneaux.resize(3, PanneauAvecPiece(3000, 2000));
    ImprimanteEnregistreuse trois;
    ASSERT_TRUE(ImprimerPanneaux(trois, d, aucuneEssence, r));
    EXPECT_EQ(trois.Pages(), 3);
    EXPECT_EQ(trois.Canevas_.Filtrer("texte 2825,-25 Echelle").size(), 3u);

    ImprimanteEnregistreuse rien;
    // An empty job still succeeds, yet it records no call at all, not even the orientation.
    ASSERT_TRUE(ImprimerPanneaux(rien, Debit{}, aucuneEssence, r));
    EXPECT_TRUE(rien.Canevas_.Appels.empty());
}

// A sheet on which nothing is cut is not printed, and does not set the scale.
TEST(Impression, LesPanneauxSansPieceNeSontPasImprimes) {
    ReglagesDessin r;
    Debit seul;
    seul.Panneaux = {PanneauAvecPiece(3000, 2000)};
    ImprimanteEnregistreuse attendu;
    ASSERT_TRUE(ImprimerPanneaux(attendu, seul, aucuneEssence, r));

    Debit d = seul;
    // This larger empty sheet would force a smaller scale if it counted, so matching the one-sheet
    // calls exactly proves it is ignored for the scale too.
    d.Panneaux.insert(d.Panneaux.begin(), test::Plaque(6000, 3000));
    d.Panneaux.push_back(test::Plaque(3000, 2000));
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerPanneaux(imp, d, aucuneEssence, r));
    EXPECT_EQ(imp.Pages(), 1);
    EXPECT_EQ(imp.Canevas_.Appels, attendu.Canevas_.Appels);

    ImprimanteEnregistreuse rien;
    // With only empty sheets left, nothing is drawn, yet printing still reports success.
    d.Panneaux = {test::Plaque(3000, 2000)};
    ASSERT_TRUE(ImprimerPanneaux(rien, d, aucuneEssence, r));
    EXPECT_TRUE(rien.Canevas_.Appels.empty());
}

TEST(Impression, PiecesDeuxParPagePortrait) {
    const Debit d = DebitDePieces(5);
    ReglagesDessin r;
    for (Commande commande : {Commande::BarreOutils, Commande::Menu}) {
        ImprimanteEnregistreuse imp;
        ASSERT_TRUE(ImprimerPieces(imp, d, aucuneEssence, r, commande));
        const auto& c = imp.Canevas_;
        EXPECT_EQ(c.Appels.front(), "portrait");
        EXPECT_EQ(imp.Pages(), 3);
        // Upper half, lower half, then a new page: bottom edges at -A / 2 + 100 and -A + 100.
        const auto cadres = c.Filtrer("rect ");
        ASSERT_EQ(cadres.size(), 5u);
        for (std::size_t i = 0; i < cadres.size(); ++i) {
            // With portrait A = 2970: -2970 / 2 + 100 = -1385 for even frames, -2970 + 100 = -2870
            // for odd ones.
            const std::string bas = i % 2 == 0 ? ",-1385" : ",-2870";
            EXPECT_EQ(cadres[i].substr(cadres[i].size() - bas.size()), bas) << cadres[i];
        }
        const auto& a = c.Appels;
        // The second frame is recorded before the first "page" call, so pieces 0 and 1 share page
        // one.
        EXPECT_EQ(std::count(a.begin(), std::find(a.begin(), a.end(), "page"), cadres[1]), 1);
        const auto echelles = c.Filtrer("texte ");
        // Every piece gets its own scale text at y -25, so five in all.
        EXPECT_EQ(std::count_if(
                      echelles.begin(), echelles.end(),
                      [](const std::string& t) { return t.find(",-25 Echelle : 1/") != t.npos; }),
                  5);
        const auto references = c.Filtrer("texte 100,");
        // The menu command prints a letter label for piece 4, the toolbar the stored reference
        // "4".
        const std::string attendue = commande == Commande::Menu ? "Ref : e" : "Ref : 4";
        EXPECT_EQ(references.back().substr(references.back().size() - attendue.size()), attendue);
    }
}

TEST(Impression, FicheAvecSaProprePagination) {
    const Debit d = DebitDePieces(120);
    ReglagesDessin r;
    for (Commande commande : {Commande::BarreOutils, Commande::Menu}) {
        ImprimanteEnregistreuse imp;
        imp.Hauteur = 2950; // font size 10: h 40, so R = (2950 - 800) / 43 = 50
        ASSERT_TRUE(ImprimerFiche(imp, d, aucuneEssence, r, commande));
        const auto& c = imp.Canevas_;
        EXPECT_EQ(c.Appels.front(), "portrait");
        EXPECT_EQ(imp.Pages(), 3);
        const auto& a = c.Appels;
        const auto page2 = std::find(a.begin(), a.end(), "page");
        const auto page3 = std::find(page2 + 1, a.end(), "page");
        // A row is counted by its text in the first column, at x 2.
        const auto rangees = [](auto debut, auto fin) {
            return std::count_if(debut, fin,
                                 [](const std::string& t) { return t.rfind("texte 2,", 0) == 0; });
        };
        EXPECT_EQ(rangees(a.begin(), page2), 50);
        EXPECT_EQ(rangees(page2, page3), 50);
        // 120 pieces at 50 rows per page: 50, 50, then the remaining 20.
        EXPECT_EQ(rangees(page3, a.end()), 20);
        const bool menu = commande == Commande::Menu;
        // The column header is repeated on each of the three pages, spelled without the accent for
        // the menu command.
        EXPECT_EQ(c.Compter(menu ? "texte 81,1 Designation" : "texte 81,1 Désignation"), 3);
        const std::vector<std::string> premieres =
            menu ? std::vector<std::string>{"texte 2,45 a", "texte 2,45 ay", "texte 2,45 cw"}
                 : std::vector<std::string>{"texte 2,45 0", "texte 2,45 50", "texte 2,45 100"};
        // The first row of each page sits at y 45; the menu labels pieces 0, 50 and 100 as a, ay
        // and cw, the toolbar by their digits.
        EXPECT_EQ(c.Filtrer("texte 2,45 "), premieres);
    }
    EXPECT_TRUE(d.Pages.empty()); // the job's own pagination is not touched
}

TEST(Impression, RecapitulatifSurUnePage) {
    std::vector<METRAGE> m(2);
    m[0].Libelle = "3x2m - horizontal";
    m[1].Libelle = "2x1m - horizontal";
    ReglagesDessin r;
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerRecapitulatif(imp, m, 0, r));
    const auto& c = imp.Canevas_;
    EXPECT_EQ(imp.Pages(), 1);
    // The summary is printed with no orientation call.
    EXPECT_EQ(c.Compter("portrait") + c.Compter("paysage"), 0);
    // Size 10: h 40, cw 20; the lines start at 2h + 18 = 98, q = (2100 - 16) / 2.
    EXPECT_EQ(c.Compter("texte 830,2 Récapitulatif du débit"), 1);
    // The column divider runs at x q = 1042 from the first line down to the page's bottom, 2970.
    EXPECT_EQ(c.Compter("ligne 1042,98 1042,2970"), 1);
    EXPECT_EQ(c.Compter("texte 1,98 3x2m - horizontal"), 1);
    // The second entry starts 264 = 6 x 44 below the first, at 98 + 264 = 362.
    EXPECT_EQ(c.Compter("texte 1,362 2x1m - horizontal"), 1);
}

// The printed summary counts the sheets that hold pieces, then those left unused.
TEST(Impression, RecapitulatifDesPanneauxDecoupes) {
    Debit d;
    d.Panneaux = {PanneauAvecPiece(3210, 2250), test::Plaque(3210, 2250), test::Plaque(3210, 2250)};
    ReglagesDessin r;
    // Fills d.Metrages from the sheets; ImprimerVue prints those lines, so this must run first.
    CalculerRecapitulatif(d.Metrages, d.Panneaux, aucuneEssence, DebitSimple, r);
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerVue(imp, VueRecapitulatif, d, aucuneEssence, r, Commande::BarreOutils));
    const auto& c = imp.Canevas_;
    // h 40: the one line starts at 98, the count of the unused sheets 6 x 44 lower.
    EXPECT_EQ(c.Compter("texte 1043,98 Nombre de plaques de verre : 1"), 1);
    EXPECT_EQ(c.Compter("texte 1043,362 Nombre de plaques de verre sans découpe : 2"), 1);
    // A full-width rule at 360, just above the second entry at 362.
    EXPECT_EQ(c.Compter("ligne 0,360 2100,360"), 1);
}
