/*
 * Checks the cutting summary. Sheets are grouped under a label built from their size, thickness,
 * essence name and grain direction, and each group sums its sheet count, surfaces, cut length and
 * waste. The figures are then formatted and laid out on a recording canvas whose calls are
 * compared as text. FeuilleAvecPiece gives sheets whose piece and free rectangles tile them
 * exactly, so every expected sum can be worked out by hand. Sheets with no piece stay out of the
 * groups and are only counted apart.
 */
#include "view/Recapitulatif.h"
#include "CanevasEnregistreur.h"
#include "FabriqueDebit.h"

#include <gtest/gtest.h>

using namespace tavelune;

namespace {

// A sheet with one piece of `longueur` x `largeur` in its corner and the rest free.
Panneau_p FeuilleAvecPiece(int32_t longueur, int32_t largeur, int32_t piece) {
    Panneau_p p = test::Plaque(longueur, largeur);
    TPiece t;
    // Surface is in mm², so a piece of 1000 gives 1 000 000 mm², which the summary shows as 1 m².
    t.Surface = piece * piece;
    p.Pieces = {t};
    // Free rectangles read {left, top, right, bottom}: the full-height strip right of the piece
    // and the square above it. With the piece they tile the sheet, so for 3000 x 2000 and 1000 the
    // sheet's 6 m² is 1 of piece plus 4 + 1 of waste.
    p.Chutes = {{piece, largeur, longueur, 0}, {0, largeur, piece, piece}};
    // Cut length is twice the piece side: 2000 mm, or 2 m per sheet.
    p.LineaireDecoupe = piece * 2;
    return p;
}

// Empty essence list, for labels that name no essence.
const std::vector<std::string> aucuneEssence;

} // namespace

TEST(Recapitulatif, CleGroupe) {
    ReglagesDessin metres;
    ReglagesDessin millimetres;
    // UniteRecap 0 labels in the job unit, millimetres under default settings. The default setting
    // labels in metres with a decimal comma and trailing zeros dropped, so 3210 becomes 3,21.
    millimetres.UniteRecap = 0;
    Panneau_p p = test::Plaque(3210, 2250);
    EXPECT_EQ(CleGroupe(p, aucuneEssence, DebitSimple, metres), "3,21x2,25m - horizontal");
    EXPECT_EQ(CleGroupe(p, aucuneEssence, DebitSimple, millimetres), "3210x2250mm - horizontal");
    // With DebitComplexe the label gains the thickness and the essence: index 1 picks the second
    // name, lowercased, and -1 gives the table's unspecified word, before the direction word.
    p.Epaisseur = 6;
    p.Sens = Indifferent;
    p.Essence = 1;
    const std::vector<std::string> essences{"FLOAT", "Feuilleté"};
    EXPECT_EQ(CleGroupe(p, essences, DebitComplexe, millimetres),
              "3210x2250x6mm - feuilleté - indifférent");
    p.Essence = -1;
    EXPECT_EQ(CleGroupe(p, essences, DebitComplexe, millimetres),
              "3210x2250x6mm - Non spécifié - indifférent");
    // In metres the 4 mm thickness becomes 0,004.
    p.Epaisseur = 4;
    EXPECT_EQ(CleGroupe(p, essences, DebitComplexe, metres),
              "3,21x2,25x0,004m - Non spécifié - indifférent");
}

TEST(Recapitulatif, UneLigneParSorteDePanneauDansLOrdreDApparition) {
    ReglagesDessin r;
    const std::vector<Panneau_p> panneaux{
        FeuilleAvecPiece(3000, 2000, 1000), FeuilleAvecPiece(2000, 1000, 500),
        FeuilleAvecPiece(3000, 2000, 1000), FeuilleAvecPiece(3000, 2000, 1000)};
    // The stale line must vanish: the result replaces the vector's content rather than adding to
    // it.
    std::vector<METRAGE> m{{"ancienne ligne"}};
    // Groups come in order of first appearance, so 3000 x 2000 comes before 2000 x 1000 even
    // though the smaller sheet sits between its sheets.
    CalculerRecapitulatif(m, panneaux, aucuneEssence, DebitSimple, r);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Libelle, "3x2m - horizontal");
    EXPECT_EQ(m[0].NbPanneaux, 3);
    // Three sheets of 6 m², each with 1 m² of piece, 5 m² of waste and 2 m of cut, give 18, 3, 15
    // and 6.
    EXPECT_FLOAT_EQ(m[0].SurfacePanneaux, 18);
    EXPECT_FLOAT_EQ(m[0].SurfacePieces, 3);
    EXPECT_FLOAT_EQ(m[0].LineaireTotal, 6);
    EXPECT_FLOAT_EQ(m[0].SurfaceChutes, 15);
    // The rate is waste over sheet surface in percent: 15 / 18 × 100 ≈ 83,3.
    EXPECT_FLOAT_EQ(m[0].TauxChutes, 15.0f / 18 * 100);
    EXPECT_EQ(m[1].Libelle, "2x1m - horizontal");
    EXPECT_EQ(m[1].NbPanneaux, 1);

    CalculerRecapitulatif(m, {}, aucuneEssence, DebitSimple, r);
    EXPECT_TRUE(m.empty());
}

// Three 3210 x 2250 sheets entered for a job that needs one: the two left
// without a piece go back to the rack and count neither as sheets nor as waste.
TEST(Recapitulatif, LesPanneauxSansPieceNeComptentPas) {
    ReglagesDessin r;
    const Panneau_p vide = test::Plaque(3210, 2250);
    const Panneau_p utilise = FeuilleAvecPiece(3210, 2250, 2000);
    const std::vector<Panneau_p> panneaux{vide, utilise, vide};
    std::vector<METRAGE> m;
    CalculerRecapitulatif(m, panneaux, aucuneEssence, DebitSimple, r);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].NbPanneaux, 1);
    // Only the used sheet counts: 3,21 × 2,25 = 7,2225 m², and removing the 2 × 2 = 4 m² piece
    // leaves 3,2225 m² of waste.
    EXPECT_FLOAT_EQ(m[0].SurfacePanneaux, 7.2225f);
    EXPECT_FLOAT_EQ(m[0].SurfaceChutes, 3.2225f);
    EXPECT_FLOAT_EQ(m[0].TauxChutes, 3.2225f / 7.2225f * 100);
    // Unused sheets are counted apart, and PanneauxDecoupes points into the given vector at the
    // used ones only.
    EXPECT_EQ(PanneauxInutilises(panneaux), 2);
    EXPECT_EQ(PanneauxDecoupes(panneaux), std::vector<const Panneau_p*>{&panneaux[1]});

    // A sheet of another size left empty opens no line of its own.
    CalculerRecapitulatif(m, {utilise, test::Plaque(2000, 1000)}, aucuneEssence, DebitSimple, r);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Libelle, "3,21x2,25m - horizontal");

    CalculerRecapitulatif(m, {vide, vide}, aucuneEssence, DebitSimple, r);
    EXPECT_TRUE(m.empty());
}

TEST(Recapitulatif, EnMetresChaqueMillimetreCompte) {
    const std::vector<Panneau_p> panneaux{FeuilleAvecPiece(1605, 1200, 500),
                                          FeuilleAvecPiece(1610, 1200, 500),
                                          FeuilleAvecPiece(1605, 1200, 500)};
    ReglagesDessin r;
    std::vector<METRAGE> m;
    CalculerRecapitulatif(m, panneaux, aucuneEssence, DebitSimple, r);
    // Metre labels keep every millimetre, 1,605 against 1,61, so the two sizes stay in separate
    // groups.
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0].Libelle, "1,605x1,2m - horizontal");
    EXPECT_EQ(m[0].NbPanneaux, 2);
    EXPECT_EQ(m[1].Libelle, "1,61x1,2m - horizontal");
    EXPECT_EQ(m[1].NbPanneaux, 1);

    // The cut length is a length too; surfaces and the rate keep hundredths.
    const METRAGE ligne{"", 1, 1.2345f, 1.2345f, 12.3456f, 1.2345f, 12.346f};
    const auto chiffres = ChiffresRecapitulatif(ligne, r);
    // 1,2345 m² shows as 1,23 and a rate of 12,346 as 12,35, while a cut of 12,3456 m keeps three
    // decimals, 12,346.
    EXPECT_EQ(chiffres[1], "Surface totale des plaques de verre : 1,23 m²");
    EXPECT_EQ(chiffres[2], "Linéaire de découpe : 12,346 m");
    EXPECT_EQ(chiffres[5], "Taux de chutes : 12,35 %");
    // In the job unit, millimetres here, the cut length drops to two decimals.
    r.UniteRecap = 0;
    EXPECT_EQ(ChiffresRecapitulatif(ligne, r)[2], "Linéaire de découpe : 12,35 mm");
}

TEST(Recapitulatif, ChutesEtUniteDuDebit) {
    ReglagesDessin r;
    // With a job unit of factor 10 named cm, 3210 mm reads 321 cm. The sheet then covers 321 × 225
    // = 72225 cm², the 100 × 100 piece covers 10000, the waste is the 62225 left, and 5000 mm of
    // cut is 500 cm.
    r.UniteRecap = 0;
    r.UniteJob = {10.0f, "cm"};
    Panneau_p p = FeuilleAvecPiece(3210, 2250, 1000);
    p.LineaireDecoupe = 5000;
    // Degenerate free rectangles (zero width, upside down) add nothing.
    p.Chutes.push_back({100, 500, 100, 0});
    p.Chutes.push_back({0, 0, 100, 10});
    std::vector<METRAGE> m;
    CalculerRecapitulatif(m, {p}, aucuneEssence, DebitSimple, r);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].Libelle, "321x225cm - horizontal");
    EXPECT_FLOAT_EQ(m[0].SurfacePanneaux, 72225);
    EXPECT_FLOAT_EQ(m[0].SurfaceChutes, 62225);
    EXPECT_FLOAT_EQ(m[0].SurfacePieces, 10000);
    EXPECT_FLOAT_EQ(m[0].LineaireTotal, 500);
    EXPECT_FLOAT_EQ(m[0].TauxChutes, 62225.0f / 72225 * 100);

    // No sheet surface: a rate of 0 rather than a number that is not one.
    Panneau_p plat = test::Plaque(3000, 0);
    plat.Chutes.clear();
    plat.Pieces = {TPiece{}};
    CalculerRecapitulatif(m, {plat}, aucuneEssence, DebitSimple, r);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].TauxChutes, 0.0f);
}

TEST(Recapitulatif, Raccourcir) {
    // cw 7 counts 8 per character; 238 units hold 29 characters.
    const std::string l29(29, 'x');
    // 29 characters of 8 units take 232 of the 238 units, so the text is kept whole.
    EXPECT_EQ(Raccourcir(l29, 7, 238), l29);
    // Thirty characters overflow, so 26 are kept and the result is 29 long with the three dots.
    EXPECT_EQ(Raccourcir(l29 + "y", 7, 238), std::string(26, 'x') + "...");
    // Four accented letters need 32 units against 24, so none is kept.
    EXPECT_EQ(Raccourcir("éééé", 7, 24), "...");
    // When there is room for a single character, fewer than the dots, the dots alone come back.
    EXPECT_EQ(Raccourcir("abc", 7, 10), "...");
}

TEST(Recapitulatif, DispositionDesLignes) {
    ReglagesDessin r;
    std::vector<METRAGE> m(2);
    m[0] = {"3,21x2,25m - horizontal", 3, 14.45f, 10.2f, 22.5f, 1.78f, 12.3f};
    m[1] = {std::string(40, 'L'), 1, 1, 0, 0, 1, 100};
    test::CanevasEnregistreur c;
    c.Taille = 3; // h 12, cw 6: lines 16 apart, q = (500 - 16) / 2 = 242; labels keep 238 / 7 - 3 =
                  // 31 characters
    DessinerLignesRecapitulatif(c, m, 0, 2, 500, 12, 6, r);
    // Each group draws its label in bold at x 1, then six figure lines at x 243 = q + 1, 16 apart
    // from y 2. The separator sits at 96 = 6 × 16 and the next group starts at 98, where the
    // 40-character label is cut to 31 plus the dots.
    const std::vector<std::string> attendu = {
        "gras",
        "texte 1,2 3,21x2,25m - horizontal",
        "normal",
        "texte 243,2 Nombre de plaques de verre : 3",
        "texte 243,18 Surface totale des plaques de verre : 14,45 m²",
        "texte 243,34 Linéaire de découpe : 22,5 m",
        "texte 243,50 Surface totale des vitrages : 10,2 m²",
        "texte 243,66 Surface totale des chutes : 1,78 m²",
        "texte 243,82 Taux de chutes : 12,3 %",
        "ligne 0,96 500,96",
        "gras",
        "texte 1,98 " + std::string(31, 'L') + "...",
        "normal"};
    // Only the first 13 calls are compared; the second group's figures follow them.
    EXPECT_EQ(std::vector<std::string>(c.Appels.begin(), c.Appels.begin() + 13), attendu);
    // Two groups give a single separator, between them.
    EXPECT_EQ(c.Compter("ligne"), 1); // none after the last line
    // The expected height matches 2 plus h + 4 per figure line: 2 + 4 × 6 × 17 = 410.
    EXPECT_EQ(HauteurRecapitulatif(4, 0, 13), 410);
}

// Sheets left unused: one more line, under a separator, in the figures column.
TEST(Recapitulatif, LigneDesPanneauxInutilises) {
    ReglagesDessin r;
    const std::vector<METRAGE> m(1, METRAGE{"3,21x2,25m - horizontal", 1, 7.22f});
    test::CanevasEnregistreur c;
    c.Taille = 3;
    // With two unused sheets and one group, the count goes under the group's separator, in the
    // figures column at y 98.
    DessinerLignesRecapitulatif(c, m, 2, 2, 500, 12, 6, r);
    const std::vector<std::string> fin = {
        "ligne 0,96 500,96", "normal", "texte 243,98 Nombre de plaques de verre sans découpe : 2"};
    ASSERT_GE(c.Appels.size(), fin.size());
    EXPECT_EQ(std::vector<std::string>(c.Appels.end() - 3, c.Appels.end()), fin);
    EXPECT_EQ(HauteurRecapitulatif(1, 2, 12), 96 + 2 + 16);

    // No line left: the count alone, at the top; with the options' name for the sheets.
    r.Mots.NomPanneaux = "Volumes";
    test::CanevasEnregistreur seul;
    // With no group, the count takes the first figure position and uses NomPanneaux lowercased.
    DessinerLignesRecapitulatif(seul, {}, 3, 2, 500, 12, 6, r);
    EXPECT_EQ(seul.Appels, (std::vector<std::string>{
                               "normal", "texte 243,2 Nombre de volumes sans découpe : 3"}));
}

TEST(ReglagesPourDessin, LesMotsDuTableauEtLesDesignationsDesOptions) {
    Reglages reglages;
    reglages.Options.DesignationPanneau = "Volume";
    reglages.Options.DesignationPiece = "Pièce";
    reglages.Options.DesignationPanneaux = "Volumes";
    reglages.Options.DesignationPieces = "Pièces";
    reglages.Options.ModeAffichage = ModeCotes::DeuxOuNettes;
    reglages.Options.UniteRecap = 0;
    reglages.UniteJob = {10.0f, "cm"};
    // Designations pass from the options into the drawing words and the fixed words come from the
    // text table. The display mode, summary unit and job unit are carried over unchanged.
    const ReglagesDessin r = ReglagesPourDessin(reglages, Textes(), ',');
    const MotsDessin& m = r.Mots;
    EXPECT_EQ(std::vector<std::string>({m.NomPanneau, m.NomPiece, m.NomPanneaux, m.NomPieces}),
              std::vector<std::string>({"Volume", "Pièce", "Volumes", "Pièces"}));
    EXPECT_EQ(m.Vitrage, "Vitrage");
    EXPECT_EQ(m.SensMotifs, "sens des motifs");
    EXPECT_EQ(m.NonSpecifie, "Non spécifié");
    EXPECT_EQ(m.Sens, (std::array<std::string, 3>{"Horizontal", "Vertical", "Indifférent"}));
    EXPECT_EQ(m.Echelle, "Echelle");
    EXPECT_EQ(m.Reference, "Référence");
    EXPECT_EQ(m.TitreRecapitulatif, "Récapitulatif du débit");
    EXPECT_EQ(m.PrefixeChutes, "Surface totale des chutes : ");
    EXPECT_EQ(m.PrefixeTaux, "Taux de chutes : ");
    // Without options, the sheets and pieces keep the table's default names.
    EXPECT_EQ(MotsDessin().NomPanneaux, "Plaques de verre");
    EXPECT_EQ(MotsDessin().NomPiece, "Vitrage");
    EXPECT_EQ(r.ModeAffichage, ModeCotes::DeuxOuNettes);
    EXPECT_EQ(r.UniteRecap, 0);
    EXPECT_EQ(r.UniteJob.Nom, "cm");
}
