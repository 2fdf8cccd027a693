/*
 * Checks the sheet and piece drawing functions against CanevasEnregistreur, which records each
 * canvas call as a string ("crayon r,g,b", "texte x,y words", "police n", "decoupe" for clipping),
 * so a test compares the exact drawn sequence or filters it by prefix. Banc bundles the canvas,
 * the job's text lists and drawing settings, and makes a Plan from a scale s (model units per
 * drawn unit) and an origin. The tests run from pure helpers (scale text, scale fitting) through a
 * sheet's frame and header lines, piece labels in each ModeCotes, the small-font fallback and its
 * persistence, offcut thresholds, skipped pieces, measured text widths, and finally the numbered
 * cuts.
 */
#include "view/Plan.h"
#include "CanevasEnregistreur.h"
#include "FabriqueDebit.h"

#include <gtest/gtest.h>

using namespace tavelune;
using test::CanevasEnregistreur;

namespace {

// Argument order is left, top, right, bottom, as MONRect is laid out; top is the larger y.
MONRect R(int32_t l, int32_t t, int32_t r, int32_t b) {
    return {l, t, r, b};
}

// Only the two rectangles and the number are set; the number picks the reference drawn, so an
// index outside references makes the piece unlabelled.
TPiece Placee(MONRect horsTout, MONRect coupe, int32_t numero = 0) {
    TPiece p;
    p.RectHorsTout = horsTout;
    p.RectCoupe = coupe;
    p.Numero = numero;
    return p;
}

// The three lists are declared before textes so they exist when it is built; tests assign new
// essences or references afterwards and expect the drawings to show them.
struct Banc {
    CanevasEnregistreur c;
    std::vector<std::string> essences;
    std::vector<std::string> designations{"Porte"};
    std::vector<std::string> references{"a", "b", "c"};
    TextesJob textes{essences, designations, references};
    ReglagesDessin reglages;

    // The code defaults to the sheet view of a simple job, which selects the sheet's header lines
    // and the label texts.
    Plan PlanA(float s, Point origine, int32_t code = CodeDessin(VuePanneaux, DebitSimple)) {
        return {c, origine, s, code, textes, reglages};
    }
};

} // namespace

TEST(Plan, TexteEchelleArrondiVersLeBas) {
    // The denominator is 10 x s rounded down: 2.47 gives 24.7, shown as 24; 3.33 gives 33.
    EXPECT_EQ(TexteEchelle("Echelle", 2.47f), "Echelle : 1/24");
    EXPECT_EQ(TexteEchelle("Scale", 3.33f), "Scale : 1/33");
}

TEST(Plan, CalculerEchelleFaitTenirLePlusGrandElement) {
    // Width-bound: 3000 mm into 2000 - 2 x 100 units; the first guess is nudged up by 0.01.
    const Panneau_p grand = test::Plaque(3000, 1000);
    const Panneau_p petit = test::Plaque(1000, 500);
    // The allowance of 100 is taken from both sides: 2000 - 200 = 1800, and the largest sheet,
    // 3000 long, sets 3000 / 1800; the small one has no say.
    const auto s = CalculerEchelle(1000, 2000, 100, std::vector<const Panneau_p*>{&grand, &petit});
    ASSERT_TRUE(s);
    EXPECT_NEAR(*s, 3000.0 / 1800 + 0.01, 1e-5);
    // The drawn width plus both allowances must still fit the 2000 available.
    EXPECT_GE(2000, 200 + 3000 / static_cast<double>(*s));

    // Height-bound.
    std::vector<TPiece> pieces(1);
    pieces[0].Longueur = 500;
    pieces[0].Largeur = 2000;
    // A piece's Largeur is the height here: 1000 - 200 = 800 units for 2000 mm, so about 2.5, the
    // tolerance covering the 0.01 nudge.
    const auto t = CalculerEchelle(1000, 2000, 100, pieces);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 2000.0 / 800, 0.0100001);
    EXPECT_GE(1000, 200 + 2000 / static_cast<double>(*t));
}

TEST(Plan, CalculerEchelleSignaleUneSurfaceTropPetite) {
    const Panneau_p panneau = test::Plaque(3000, 1000);
    const std::vector<const Panneau_p*> panneaux{&panneau};
    EXPECT_FALSE(CalculerEchelle(200, 2000, 100, panneaux)); // height equals the allowance
    // A width of 150 is smaller than the two allowances of 100.
    EXPECT_FALSE(CalculerEchelle(1000, 150, 100, panneaux));
    // With nothing to fit, no scale is returned.
    EXPECT_FALSE(CalculerEchelle(1000, 2000, 100, std::vector<const Panneau_p*>{}));
}

TEST(Plan, PanneauSansPieceNeDessineQueSonCadre) {
    Banc b;
    Panneau_p p = test::Plaque(3000, 2000);
    // Without offcuts, only the title, the two overall dimensions with arrows, and the outline are
    // drawn.
    p.Chutes.clear();
    DessinerPanneau(b.PlanA(10.0f, {20, -1000}), p);
    // At scale 10 from origin {20, -1000}, the 3000 x 2000 sheet becomes a 300 x 200 frame from
    // (20, -800) to (320, -1000); the header sits above it and the blue pen is left set for
    // offcuts.
    const std::vector<std::string> attendu = {
        "crayon 0,0,0",
        "texte 20,-630 Plaque de verre : 3000x2000 mm - sens des motifs horizontal",
        "texte 150,-750 3000",
        "texte 360,-890 2000",
        "poly 30,-770 20,-780 30,-790",
        "ligne 20,-780 320,-780",
        "poly 310,-770 320,-780 310,-790",
        "poly 330,-810 340,-800 350,-810",
        "ligne 340,-800 340,-1000",
        "poly 330,-990 340,-1000 350,-990",
        "rect 20,-800 320,-1000",
        "crayon 0,0,255"};
    EXPECT_EQ(b.c.Appels, attendu);
}

TEST(Plan, LignesDEnteteDUnDebitComplexeEtDUnePieceSaisie) {
    Banc b;
    b.essences = {"FLOAT CLAIR"};
    Panneau_p p = test::Plaque(3000, 2000);
    p.Epaisseur = 6;
    p.Sens = Vertical;
    p.Chutes.clear();
    // A complex job's header adds thickness and glazing lines, stacked every 40 above the title.
    DessinerCadre(b.PlanA(10.0f, {20, -1000}, CodeDessin(VuePanneaux, DebitComplexe)), p);
    p.Essence = 4; // not in the list
    DessinerCadre(b.PlanA(10.0f, {20, -1000}, CodeDessin(VuePanneaux, DebitComplexe)), p);
    // The known essence is shown in lower case; the unknown index 4 gives "Non spécifié".
    EXPECT_EQ(b.c.Filtrer("texte 20,"),
              (std::vector<std::string>{
                  "texte 20,-710 Epaisseur : 6 mm", "texte 20,-670 Vitrage : float clair",
                  "texte 20,-630 Plaque de verre : 3000x2000 mm - sens des motifs vertical",
                  "texte 20,-710 Epaisseur : 6 mm", "texte 20,-670 Non spécifié",
                  "texte 20,-630 Plaque de verre : 3000x2000 mm - sens des motifs vertical"}));

    // An entered piece of a simple job: the empty slots keep their place.
    CanevasEnregistreur& c = b.c;
    c.Appels.clear();
    TPiece piece;
    piece.Longueur = 1250;
    piece.Largeur = 800;
    piece.Nb = 3;
    piece.Sens = Indifferent;
    ReinitialiserPiece(piece);
    // A piece header stacks five lines; "Vitrage" shows the designation at index 0, "Porte", and
    // "Ref" the reference passed in.
    DessinerCadre(b.PlanA(10.0f, {20, -1000}, CodeDessin(VuePieces, DebitSimple)), piece, "a");
    EXPECT_EQ(c.Filtrer("texte 20,"), (std::vector<std::string>{
                                          "texte 20,-750 sens des motifs : indifférent",
                                          "texte 20,-710 Nombre : 3",
                                          "texte 20,-670 Dimensions : 1250x800 mm",
                                          "texte 20,-630 Vitrage : Porte",
                                          "texte 20,-590 Ref : a",
                                      }));
}

// A sheet cut from an offcut of the stock says which one in its title; a new sheet does not.
TEST(Plan, UnePlaqueTailleeDansUneChuteLeDitDansSonTitre) {
    Banc b;
    Panneau_p p = test::Plaque(1200, 800);
    p.IdChute = 12;
    // A non-zero IdChute adds the offcut number to the title; zero leaves it out.
    DessinerCadre(b.PlanA(10.0f, {20, -1000}), p);
    p.IdChute = 0;
    DessinerCadre(b.PlanA(10.0f, {20, -1000}), p);
    EXPECT_EQ(b.c.Filtrer("texte 20,"),
              (std::vector<std::string>{
                  "texte 20,-750 Plaque de verre : 1200x800 mm (chute n° 12) - sens des motifs "
                  "horizontal",
                  "texte 20,-750 Plaque de verre : 1200x800 mm - sens des motifs horizontal"}));
}

TEST(Plan, EtiquettesDesQuatreModesSurUneGrandePiece) {
    struct Cas {
        ModeCotes mode;
        std::string hl, vl;
        int32_t xHL, xVL;
    };
    // Both two-value modes print (net)[overall]; the single-value modes print shorter texts, so
    // these start further right, at 615 and 1200 rather than 575 and 1130.
    const Cas cas[] = {{ModeCotes::DeuxOuNettes, "(1250)[1270]", "(800)[820]", 575, 1130},
                       {ModeCotes::DeuxOuHorsTout, "(1250)[1270]", "(800)[820]", 575, 1130},
                       {ModeCotes::NettesSeules, "1250", "800", 615, 1200},
                       {ModeCotes::HorsToutSeules, "1270", "820", 615, 1200}};
    for (const Cas& k : cas) {
        Banc b;
        b.reglages.ModeAffichage = k.mode;
        ASSERT_TRUE(
            DessinerPiece(b.PlanA(1.0f, {0, 0}), Placee(R(0, 820, 1270, 0), R(10, 810, 1260, 10))));
        const std::vector<std::string> textes = {"texte 5,815 a",
                                                 "texte " + std::to_string(k.xHL) + ",810 " + k.hl,
                                                 "texte " + std::to_string(k.xVL) + ",420 " + k.vl};
        EXPECT_EQ(b.c.Filtrer("texte"), textes) << static_cast<int32_t>(k.mode);
        // A piece this large keeps the caller's font: no "police" call.
        EXPECT_EQ(b.c.Compter("police"), 0) << static_cast<int32_t>(k.mode);
    }

    // Outlines, hatching clipped to the net rectangle, then the dimension lines.
    Banc b;
    // The overall size is 1270 x 820 and the net size 1250 x 800, inset by 10 on each side.
    DessinerPiece(b.PlanA(1.0f, {0, 0}), Placee(R(0, 820, 1270, 0), R(10, 810, 1260, 10)));
    const auto& a = b.c.Appels;
    ASSERT_GE(a.size(), 70u);
    EXPECT_EQ(std::vector<std::string>(a.begin(), a.begin() + 6),
              (std::vector<std::string>{"crayon 0,0,0", "rect 0,820 1270,0", "crayon 0,255,0",
                                        "rect 10,810 1260,10", "decoupe 10,810 1260,10",
                                        "ligne 10,10 10,10"}));
    // M = 1250: o runs 0, 40, ..., 2480.
    EXPECT_EQ(b.c.Compter("ligne"), 63 + 2); // hatching, then the two dimension lines
    const auto lignes = b.c.Filtrer("ligne");
    // The last hatching line, o = 2480, runs from (10, 10 + 2480) on the net left edge to (10 +
    // 2480, 10) on its bottom line, both offset from the net corner (10, 10) and cut back by the
    // clip.
    EXPECT_EQ(lignes[62], "ligne 10,2490 2490,10");
    const auto apres = std::find(a.begin(), a.end(), "sans-decoupe");
    ASSERT_NE(apres, a.end());
    // Clipping is lifted before the dimension lines, which are drawn in black with an arrowhead at
    // each end of the 1270 span, 40 below the top edge.
    EXPECT_EQ(std::vector<std::string>(apres, apres + 6),
              (std::vector<std::string>{"sans-decoupe", "transparent", "crayon 0,0,0",
                                        "poly 10,790 0,780 10,770", "ligne 0,780 1270,780",
                                        "poly 1260,790 1270,780 1260,770"}));
}

TEST(Plan, PetitesPiecesSeRabattentSurUneLigneOuLaReference) {
    struct Cas {
        ModeCotes mode;
        MONRect horsTout, coupe;
        std::string texte;
    };
    const Cas cas[] = {
        // Too low for dimension lines in either font, wide enough for FULL.
        {ModeCotes::DeuxOuNettes, R(0, 50, 420, 0), R(10, 40, 410, 10),
         "texte 5,45 a (400x30)[420x50]"},
        // Too narrow for FULL: SHORT, net in mode 0, overall in mode 1.
        {ModeCotes::DeuxOuNettes, R(0, 50, 100, 0), R(10, 40, 90, 10), "texte 5,45 a (80x30)"},
        {ModeCotes::DeuxOuHorsTout, R(0, 50, 100, 0), R(10, 40, 90, 10), "texte 5,45 a [100x50]"},
        {ModeCotes::NettesSeules, R(0, 50, 100, 0), R(10, 40, 90, 10), "texte 5,45 a 80x30"},
        // Only the reference, inset by (w/s - cw)/2 and (v/s - h)/2, at most 5.
        {ModeCotes::HorsToutSeules, R(0, 15, 8, 0), R(1, 14, 7, 1), "texte 1,14 a"},
        {ModeCotes::HorsToutSeules, R(0, 100, 12, 0), R(1, 99, 11, 1), "texte 3,95 a"},
        // Lower than the text: the reference rises above the top edge.
        {ModeCotes::HorsToutSeules, R(0, 8, 30, 0), R(1, 7, 29, 1), "texte 5,10 a"},
    };
    for (const Cas& k : cas) {
        Banc b;
        b.reglages.ModeAffichage = k.mode;
        DessinerPiece(b.PlanA(1.0f, {0, 0}), Placee(k.horsTout, k.coupe));
        EXPECT_EQ(b.c.Filtrer("texte"), std::vector<std::string>{k.texte}) << k.texte;
        // Every small piece switches to font size 3 and draws no arrowheads.
        EXPECT_EQ(b.c.Filtrer("police"), std::vector<std::string>{"police 3"}) << k.texte;
        EXPECT_EQ(b.c.Compter("poly"), 0) << k.texte;
    }
}

TEST(Plan, LaPetitePoliceResteChoisiePourLesPiecesSuivantes) {
    Banc b;
    b.reglages.ModeAffichage = ModeCotes::HorsToutSeules;
    Panneau_p p = test::Plaque(3000, 2000);
    p.Chutes.clear();
    p.Pieces = {Placee(R(0, 1000, 1000, 0), R(0, 1000, 1000, 0), 0),
                Placee(R(1000, 50, 1100, 0), R(1000, 50, 1100, 0), 1),
                Placee(R(0, 2000, 1000, 1000), R(0, 2000, 1000, 1000), 2)};
    // The sheet is drawn with origin y -2000, so a piece whose top is 2000 has its top edge at y
    // 0.
    DessinerPanneau(b.PlanA(1.0f, {0, -2000}), p);
    // Font size 5 (h 20, cw 10) for the first piece, size 3 (h 12, cw 6) from the second on.
    EXPECT_EQ(b.c.Filtrer("police"), std::vector<std::string>{"police 3"});
    const auto textes = b.c.Filtrer("texte");
    const std::vector<std::string> pieces(textes.end() - 7, textes.end());
    // The second piece, 50 high, fits only "b 100x50" on one line; the third keeps size 3, so its
    // dimensions sit at 488 and 936 instead of the first piece's 480 and 920.
    EXPECT_EQ(pieces, (std::vector<std::string>{"texte 5,-1005 a", "texte 480,-1010 1000",
                                                "texte 920,-1490 1000", "texte 1005,-1955 b 100x50",
                                                "texte 5,-5 c", "texte 488,-10 1000",
                                                "texte 936,-494 1000"}));
    // The third piece's horizontal dimension line lies 32 below its top edge, a spacing set by the
    // small font.
    EXPECT_NE(std::find(b.c.Appels.begin(), b.c.Appels.end(), "ligne 0,-32 1000,-32"),
              b.c.Appels.end());
}

TEST(Plan, ChutesEtSeuilsDesCotes) {
    struct Cas {
        MONRect chute;
        std::vector<std::string> textes;
        long polylignes;
    };
    // Font size 5: h 20, cw 10; dimension lines need v/s >= 80, a one-line text v/s > 30.
    const Cas cas[] = {
        {R(0, 80, 500, 0), {"texte 235,70 500", "texte 440,50 80"}, 4},
        {R(0, 79, 500, 0), {"texte 5,74 500x79"}, 0},
        {R(0, 31, 500, 0), {"texte 5,26 500x31"}, 0},
        {R(0, 30, 500, 0), {}, 0},
        {R(0, 50, 60, 0), {}, 0}, // "60x50": needs strictly more than 5 x 10 + 10
        {R(0, 50, 61, 0), {"texte 5,45 61x50"}, 0},
    };
    for (const Cas& k : cas) {
        Banc b;
        Panneau_p p = test::Plaque(3000, 2000);
        p.Chutes = {k.chute};
        DessinerPanneau(b.PlanA(1.0f, {0, 0}), p);
        const auto& a = b.c.Appels;
        const auto bleu = std::find(a.begin(), a.end(), "crayon 0,0,255");
        ASSERT_NE(bleu, a.end());
        std::vector<std::string> textes;
        long polylignes = 0;
        for (auto i = bleu; i != a.end(); ++i) {
            // Keeps only the text calls made after the blue pen, that is, those of the offcut.
            textes.insert(textes.end(), i->rfind("texte", 0) == 0 ? 1 : 0, *i);
            polylignes += i->rfind("poly", 0) == 0;
        }
        EXPECT_EQ(textes, k.textes) << k.chute.Top << "x" << k.chute.Right;
        EXPECT_EQ(polylignes, k.polylignes);
        // The first call after the blue pen is the offcut's outline, whatever its size.
        EXPECT_EQ(*(bleu + 1), "rect " + test::EnTexte({k.chute.Left, k.chute.Top}) + " " +
                                   test::EnTexte({k.chute.Right, k.chute.Bottom}));
    }
}

TEST(Plan, UnePieceSansReferenceLisibleEstSautee) {
    Banc b;
    Panneau_p p = test::Plaque(3000, 2000);
    p.Chutes.clear();
    // Numbers 7 and -1 are outside the three references, so only piece 1 is drawn (one green pen)
    // and labelled "b".
    p.Pieces = {Placee(R(0, 1000, 1000, 0), R(0, 1000, 1000, 0), 7),
                Placee(R(0, 2000, 1000, 1000), R(0, 2000, 1000, 1000), 1),
                Placee(R(1000, 2000, 2000, 1000), R(1000, 2000, 2000, 1000), -1)};
    DessinerPanneau(b.PlanA(1.0f, {0, -2000}), p);
    EXPECT_EQ(b.c.Compter("crayon 0,255,0"), 1);
    EXPECT_EQ(b.c.Compter("texte 5,-5 b"), 1);
}

// Labels are fitted with the width they take, not their number of characters: the
// recording canvas makes a capital 1.5 times the average width (size 5: 15, size 3: 9).
TEST(Plan, EtiquettesAjusteesALaLargeurMesuree) {
    struct Cas {
        MONRect horsTout;
        std::vector<std::string> textes;
        bool petitePolice;
    };
    const Cas cas[] = {
        // "CP 64x50" is 54 wide, 48 by its average: the piece has 64 > 48 + 10 but not
        // 54 + 10, so only the reference is drawn.
        {R(0, 50, 64, 0), {"texte 5,45 CP"}, true},
        // Inset by half of what the measured reference leaves: (20 - 18) / 2.
        {R(0, 15, 20, 0), {"texte 1,14 CP"}, true},
        // Dimension lines fit in the caller's font, but "100" would start at 35, on the
        // reference (5 to 35): the small font leaves a character (6) between them.
        {R(0, 300, 100, 0), {"texte 5,295 CP", "texte 41,290 100", "texte 42,156 300"}, true},
        // Wide enough for both in the caller's font: "120" at 45, a character (10) after
        // the reference.
        {R(0, 300, 120, 0), {"texte 5,295 CP", "texte 45,290 120", "texte 50,160 300"}, false},
        {R(0, 300, 119, 0), {"texte 5,295 CP", "texte 50,290 119", "texte 61,156 300"}, true},
    };
    for (const Cas& k : cas) {
        Banc b;
        b.references = {"CP"};
        b.reglages.ModeAffichage = ModeCotes::HorsToutSeules;
        // Each net rectangle is inset by 1 on every side of the overall one.
        const MONRect& o = k.horsTout;
        ASSERT_TRUE(DessinerPiece(b.PlanA(1.0f, {0, 0}),
                                  Placee(o, R(o.Left + 1, o.Top - 1, o.Right - 1, o.Bottom + 1))));
        EXPECT_EQ(b.c.Filtrer("texte"), k.textes) << o.Right << "x" << o.Top;
        // The small font is asked for at most once, and only when the caller's font cannot hold
        // the labels.
        EXPECT_EQ(b.c.Compter("police 3"), k.petitePolice ? 1 : 0) << o.Right << "x" << o.Top;
    }
}

// Each cut's line, then its number in a white box three quarters along it, level 1 first.
TEST(Plan, LesCoupesEtLeursNumeros) {
    Banc b;
    Panneau_p p = test::Plaque(3000, 2000);
    p.Pieces = {Placee(R(0, 2000, 1000, 1500), R(0, 2000, 1000, 1500))};
    // A 1000 x 500 piece in the top-left corner needs two cuts: a vertical one at 1000, then a
    // horizontal one at 1500.
    const std::vector<Coupe> coupes = OrdreDesCoupes(p, 0);
    DessinerCoupes(b.PlanA(10.0f, {20, -1000}), coupes);
    // The vertical cut at x 20 + 1000 / 10 = 120 runs from -800 to -1000; three quarters along is
    // -950, the centre of its 20-wide box. The horizontal cut at -850 runs from 20 to 120, so its
    // box is centred on 95.
    const std::vector<std::string> attendu = {"transparent",
                                              "pinceau 255,255,255",
                                              "crayon 200,0,110",
                                              "gras",
                                              "ligne 120,-800 120,-1000",
                                              "remplir 110,-937 130,-963",
                                              "rect 110,-937 130,-963",
                                              "texte 115,-940 1",
                                              "ligne 20,-850 120,-850",
                                              "remplir 85,-837 105,-863",
                                              "rect 85,-837 105,-863",
                                              "texte 90,-840 2",
                                              "normal"};
    EXPECT_EQ(b.c.Appels, attendu);

    Banc niveaux;
    // Levels 1, 3 and 2 with numbers 1, 2 and 3: drawn by level, the numbers come out 1, 3, 2.
    std::vector<Coupe> melangees = {coupes[0], coupes[1], coupes[0]};
    melangees[1].Niveau = 3;
    melangees[2].Numero = 3;
    melangees[2].Niveau = 2;
    DessinerCoupes(niveaux.PlanA(10.0f, {20, -1000}), melangees);
    const auto textes = niveaux.c.Filtrer("texte");
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_TRUE(textes[0].ends_with(" 1") && textes[1].ends_with(" 3") &&
                textes[2].ends_with(" 2"));
}
