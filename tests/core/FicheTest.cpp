/*
 * Checks the sheet-list view: how pieces are split into pages, the exact calls one table page
 * makes on the recording canvas, and that every text drawn fits between its column lines.
 * LignesVerticales recovers the column lines from the recorded calls, so each text can be matched
 * to the column it starts in.
 */
#include "view/Fiche.h"
#include "CanevasEnregistreur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace tavelune;

namespace {

// The x of every vertical line drawn, in drawing order (left to right).
std::vector<int32_t> LignesVerticales(const test::CanevasEnregistreur& c) {
    std::vector<int32_t> x;
    for (const std::string& l : c.Filtrer("ligne")) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Only lines with equal x ends are vertical; the list keeps drawing order, which
        // upper_bound in the column test needs to be sorted.
        if (std::sscanf(l.c_str(), "ligne %d,%d %d,%d", &x1, &y1, &x2, &y2) == 4 && x1 == x2)
            x.push_back(x1);
    }
    return x;
}

} // namespace

TEST(Fiche, Pagination) {
    struct Cas {
        int32_t n, lignes;
        std::vector<PAGE> pages;
    };
    // Pages are inclusive index ranges. Zero or negative lines per page put every piece on one
    // page, no pieces still give one page {0, -1}, and an exact multiple (100 at 50) adds no empty
    // page.
    const Cas cas[] = {
        {5, 0, {{0, 4}}},
        {5, -3, {{0, 4}}},
        {0, 50, {{0, -1}}},
        {0, 0, {{0, -1}}},
        {120, 50, {{0, 49}, {50, 99}, {100, 119}}},
        {100, 50, {{0, 49}, {50, 99}}},
        {3, 1, {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const Cas& k : cas) {
        // Default pieces are enough, since only their count is paged.
        std::vector<TPiece> pieces(static_cast<std::size_t>(k.n));
        std::vector<PAGE> pages{{7, 7}};
        // PaginerFiche replaces whatever pages held, so the {7, 7} placeholder never survives, and
        // it returns the last index, n - 1.
        EXPECT_EQ(PaginerFiche(pieces, pages, k.lignes), k.n - 1);
        EXPECT_EQ(pages, k.pages) << k.n << " " << k.lignes;
    }
}

TEST(Fiche, PageEnTableau) {
    Debit d;
    // This is a complex job, so the thickness and glass columns are filled; piece 1 has glass
    // index 9, past the one-entry list, and shows "Non spécifié".
    d.TypeDebit = DebitComplexe;
    d.References = {"A1", "B"};
    d.Designations = {"Fenêtre de cuisine", "Porte"};
    TPiece p;
    p.Longueur = 1250;
    p.Largeur = 800;
    p.Epaisseur = 6;
    p.Nb = 2;
    p.Essence = 0;
    d.PiecesSaisies = {p, p};
    d.PiecesSaisies[1].Numero = 1;
    d.PiecesSaisies[1].Essence = 9;
    const std::vector<std::string> essences{"Float"};
    ReglagesDessin r;
    test::CanevasEnregistreur c;
    MiseEnPageFiche mise;
    mise.Largeur = 1000;
    mise.Hauteur = 700;
    mise.Haut = 31; // under a 30-pixel toolbar
    mise.h = 40;
    mise.cw = 20;
    mise.EnteteDesignation = r.Mots.Designation;
    // o = 80; columns at 80 + k x 920 / 6.
    DessinerPageFiche(c, mise, {1, 1}, d, essences, r);
    // The grid comes first, after the transparent mode; header texts sit at Haut one pixel right
    // of each line, and the piece row sits below the rule at 73, with its reference at x 2.
    const std::vector<std::string> attendu = {"transparent",
                                              "ligne 80,0 80,700",
                                              "ligne 233,0 233,700",
                                              "ligne 386,0 386,700",
                                              "ligne 540,0 540,700",
                                              "ligne 693,0 693,700",
                                              "ligne 846,0 846,700",
                                              "ligne 1000,0 1000,700",
                                              "gras",
                                              "texte 1,31 Réf",
                                              "texte 81,31 Désignation",
                                              "texte 234,31 Nombre",
                                              "texte 387,31 Longueur",
                                              "texte 541,31 Largeur",
                                              "texte 694,31 Epaisseur",
                                              "texte 847,31 Vitrage",
                                              "normal",
                                              "ligne 0,73 1000,73",
                                              "texte 2,75 B",
                                              "texte 81,75 Porte",
                                              "texte 234,75 2",
                                              "texte 387,75 1250",
                                              "texte 541,75 800",
                                              "texte 694,75 6",
                                              "texte 847,75 Non spécifié",
                                              "ligne 0,116 1000,116"};
    EXPECT_EQ(c.Appels, attendu);

    // A simple job: neither thickness nor glass type; a long designation is shortened to
    // its 152 pixels (F 15, then 10 a character, "..." 30).
    d.TypeDebit = DebitSimple;
    c.Appels.clear();
    // Page {0, 0} now draws piece A1; in a simple job the last two columns show "Non spécifié".
    DessinerPageFiche(c, mise, {0, 0}, d, essences, r);
    const auto textes = c.Filtrer("texte");
    // Traced: F is 15, "enêtre de " is 10 characters at 10 each, 100, and "..." is 30, giving 145
    // within 152; one more letter would reach 155.
    EXPECT_EQ(std::vector<std::string>(textes.end() - 7, textes.end()),
              (std::vector<std::string>{"texte 2,75 A1", "texte 81,75 Fenêtre de ...",
                                        "texte 234,75 2", "texte 387,75 1250", "texte 541,75 800",
                                        "texte 694,75 Non spécifié", "texte 847,75 Non spécifié"}));
}

// Every text ends before the next column line: each text call is checked against the
// vertical lines drawn on the page (the recording canvas: 10 a character, 15 a capital).
TEST(Fiche, ChaqueTexteTientDansSaColonne) {
    struct Cas {
        int32_t largeur, cw;
        std::string reference, designation;
        std::string referenceVue, designationVue; // empty: not drawn
    };
    // Traced: "abc" is 30 and fits 38, while "abcd" is 40 and becomes "..." (30); "CPX" is 45;
    // "Porte" is 55; "Fenê..." is 15 + 30 + 30 = 75, exactly the designation's room.
    const Cas cas[] = {
        // o = 40, columns at 40 + k x 460 / 6: the reference has 38 pixels, the designation 75.
        {500, 10, "abc", "Porte", "abc", "Porte"},
        {500, 10, "abcd", "Fenêtre de cuisine", "...", "Fenê..."},
        {500, 10, "CPX", "Vitrage", "...", "Vitr..."}, // capitals count wider than the average
        // o = 20: the reference has 18 pixels, too few even for "...".
        {500, 5, "ab", "Porte", "", "Porte"},
        {1000, 20, "A1", "Fenêtre de cuisine", "A1", "Fenêtre de ..."},
    };
    for (const Cas& k : cas) {
        Debit d;
        d.References = {k.reference};
        d.Designations = {k.designation};
        // One default piece, so the page draws one row.
        d.PiecesSaisies = {TPiece{}};
        ReglagesDessin r;
        test::CanevasEnregistreur c;
        MiseEnPageFiche mise;
        mise.Largeur = k.largeur;
        mise.Hauteur = 300;
        mise.h = 40;
        mise.cw = k.cw;
        mise.EnteteDesignation = r.Mots.Designation;
        DessinerPageFiche(c, mise, {0, 0}, d, {}, r);

        // The grid is drawn under texts that leave it visible.
        ASSERT_FALSE(c.Appels.empty());
        EXPECT_EQ(c.Appels.front(), "transparent");
        const std::vector<int32_t> colonnes = LignesVerticales(c);
        std::vector<std::string> ligne;
        for (const std::string& t : c.Filtrer("texte")) {
            int32_t x = 0, y = 0, n = 0;
            ASSERT_EQ(std::sscanf(t.c_str(), "texte %d,%d %n", &x, &y, &n), 2) << t;
            const std::string texte = t.substr(static_cast<std::size_t>(n));
            // upper_bound gives the first column line strictly right of the text's x, which is the
            // right edge of the column the text starts in.
            const auto fin = std::upper_bound(colonnes.begin(), colonnes.end(), x);
            ASSERT_NE(fin, colonnes.end()) << t;
            EXPECT_LE(x + c.LargeurTexte(texte), *fin) << t << " / " << k.largeur;
            // y > 1 leaves out the header row, so ligne holds the piece row's texts in drawing
            // order.
            if (y > 1)
                ligne.push_back(texte);
        }
        ASSERT_GE(ligne.size(), 2u);
        // When the reference is not drawn, the designation is the row's first text.
        const std::size_t premier = k.referenceVue.empty() ? 0 : 1;
        EXPECT_EQ(premier == 1 ? ligne[0] : std::string(), k.referenceVue) << k.reference;
        EXPECT_EQ(ligne[premier], k.designationVue) << k.designation;
    }
}
