/*
 * Tests how the sheets of a cutting plan group into layouts and how the workshop sheet prints
 * them. Feuille builds sheets from piece corners, so two sheets differ only where a case says.
 * Dispositions groups equal sheets with their numbers, and DeuxDispositions turns those groups
 * into FeuilleAtelier pages with cuts. Printed output is checked through ImprimanteEnregistreuse,
 * whose recorded "texte" calls TextesDessines parses back into positions and strings.
 */
#include "view/Atelier.h"
#include "CanevasEnregistreur.h"
#include "FabriqueDebit.h"
#include "view/Impression.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavelune;
using test::ImprimanteEnregistreuse;

namespace {

// A 3000 x 2000 sheet with pieces of 1000 x 500 at the given bottom-left corners,
// numbered by their rank.
Panneau_p Feuille(const std::vector<Point>& coins, int32_t longueur = 3000) {
    Panneau_p p = test::Plaque(longueur, 2000);
    for (std::size_t i = 0; i < coins.size(); ++i) {
        TPiece piece = test::Piece(1000, 500, Horizontal, 1, static_cast<int32_t>(i));
        // As in the other rectangles here, the second value is the upper y and the fourth the
        // lower one. A corner (1000,0) thus gives {1000, 500, 2000, 0}, for both the cut and the
        // overall rectangle.
        piece.RectCoupe =
            piece.RectHorsTout = {coins[i].x, coins[i].y + 500, coins[i].x + 1000, coins[i].y};
        p.Pieces.push_back(piece);
    }
    return p;
}

// Two pieces side by side along the bottom edge, leaving x 2000 to 3000 and everything above y 500
// free.
const std::vector<Point> Deux{{0, 0}, {1000, 0}};

// Each layout's sheet numbers, in the order Dispositions gives the layouts; the cases below expect
// numbers starting at 1.
std::vector<std::vector<int32_t>> Numeros(const std::vector<Panneau_p>& panneaux) {
    std::vector<std::vector<int32_t>> r;
    for (const Disposition& d : Dispositions(panneaux))
        r.push_back(d.Numeros);
    return r;
}

using Groupes = std::vector<std::vector<int32_t>>;

} // namespace

TEST(Atelier, LesFeuillesIdentiquesFormentUneDisposition) {
    Panneau_p inverse = Feuille(Deux);
    std::swap(inverse.Pieces[0], inverse.Pieces[1]);
    std::swap(inverse.Pieces[0].Numero, inverse.Pieces[1].Numero);
    std::swap(inverse.Pieces[0].RectCoupe, inverse.Pieces[1].RectCoupe);
    std::swap(inverse.Pieces[0].RectHorsTout, inverse.Pieces[1].RectHorsTout);

    // In the empty-sheet case the expected groups give the third sheet number 2, so a sheet
    // without pieces takes no number. A plan made only of such sheets has no layout at all.
    const struct {
        const char* cas;
        std::vector<Panneau_p> panneaux;
        Groupes attendus;
    } cas[] = {
        {"trois fois la même", {Feuille(Deux), Feuille(Deux), Feuille(Deux)}, {{1, 2, 3}}},
        {"les pièces dans un autre ordre", {Feuille(Deux), inverse}, {{1, 2}}},
        {"une feuille vide ne compte pas",
         {Feuille(Deux), test::Plaque(3000, 2000), Feuille(Deux)},
         {{1, 2}}},
        {"alternées", {Feuille(Deux), Feuille({{0, 0}}), Feuille(Deux)}, {{1, 3}, {2}}},
        {"aucune découpe", {test::Plaque(3000, 2000)}, {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Numeros(c.panneaux), c.attendus) << c.cas;
}

TEST(Atelier, UneSeulePieceDifferenteFaitUneAutreDisposition) {
    Panneau_p deplacee = Feuille({{0, 0}, {1000, 500}});
    Panneau_p autreReference = Feuille(Deux);
    autreReference.Pieces[1].Numero = 7;
    Panneau_p deCoteNette = Feuille(Deux);
    deCoteNette.Pieces[1].RectCoupe.Right -= 10;
    Panneau_p autreChute = Feuille(Deux);
    autreChute.Chutes = {{2000, 2000, 3000, 0}};
    Panneau_p prisDuStock = Feuille(Deux);
    prisDuStock.IdChute = 12;
    // Each variant differs from Feuille(Deux) in one thing: a piece moved up 500, another Numero,
    // a cut rectangle 10 narrower than the overall one, a recorded offcut area, a sheet 3200 long,
    // or a stock offcut id. Each must end in a layout of its own.
    for (const Panneau_p& autre :
         {deplacee, autreReference, deCoteNette, autreChute, Feuille(Deux, 3200), prisDuStock})
        EXPECT_EQ(Numeros({Feuille(Deux), autre}), (Groupes{{1}, {2}}));
}

// A 40-sheet plan that repeats four layouts in turn gives four layouts of ten sheets.
TEST(Atelier, QuaranteFeuillesQuatreDispositions) {
    const std::vector<Panneau_p> modeles{Feuille({{0, 0}}), Feuille(Deux), Feuille({{0, 1000}}),
                                         Feuille({{0, 0}, {0, 500}})};
    std::vector<Panneau_p> plan;
    for (int32_t i = 0; i < 40; ++i)
        plan.push_back(modeles[static_cast<std::size_t>(i % 4)]);
    const auto dispositions = Dispositions(plan);
    ASSERT_EQ(dispositions.size(), 4u);
    for (std::size_t k = 0; k < 4; ++k) {
        // Each layout points at the first sheet of its group, which is plan[k] for the k-th model.
        EXPECT_EQ(dispositions[k].Feuille, &plan[k]);
        ASSERT_EQ(dispositions[k].Numeros.size(), 10u);
        // Layout k holds sheets k+1, k+5, ..., k+37: for k = 0 that is 1, 5, ..., 37, ten sheets
        // ending at 37 + k.
        EXPECT_EQ(dispositions[k].Numeros.back(), static_cast<int32_t>(37 + k));
    }
}

namespace {

struct TexteDessine {
    Point p;
    std::string t;
};

// Parses lines "texte x,y text". The x runs from after the 6 characters of "texte " to the comma,
// and the y to the first space after it. The rest, spaces included, is the text, so "texte 12,-3
// plaque n° 3" gives (12,-3) and "plaque n° 3".
std::vector<TexteDessine> TextesDessines(const test::CanevasEnregistreur& c) {
    std::vector<TexteDessine> r;
    for (const std::string& appel : c.Filtrer("texte ")) {
        const std::size_t virgule = appel.find(',');
        const std::size_t espace = appel.find(' ', virgule);
        r.push_back({{std::stoi(appel.substr(6, virgule - 6)),
                      std::stoi(appel.substr(virgule + 1, espace - virgule - 1))},
                     appel.substr(espace + 1)});
    }
    return r;
}

bool Dessine(const std::vector<TexteDessine>& textes, const std::string& t) {
    return std::any_of(textes.begin(), textes.end(),
                       [&](const TexteDessine& d) { return d.t == t; });
}

Coupe UneCoupe(int32_t numero, int32_t niveau, SensCoupe sens, int32_t position, int32_t longueur) {
    Coupe k;
    k.Numero = numero;
    k.Niveau = niveau;
    k.Sens = sens;
    k.Position = position;
    k.Longueur = longueur;
    // The band is the cut's line across the whole 3000 x 2000 sheet: vertical at x = position from
    // y 2000 down to 0, or horizontal at y = position over the full length.
    k.Bande = sens == SensCoupe::Verticale ? MONRect{position, 2000, position, 0}
                                           : MONRect{0, position, 3000, position};
    return k;
}

struct Job {
    Debit debit;
    std::vector<Panneau_p> plan;
    std::vector<FeuilleAtelier> feuilles;
};

// Two layouts: the first shared by five sheets and cut twice, the second by one.
Job DeuxDispositions() {
    Job j;
    j.debit.References = {"A1", "B2"};
    j.debit.Designations = {"Porte", "Fenêtre"};
    // Sheet 3 holds one piece and the others the two of Deux, so Dispositions gives {1, 2, 4, 5,
    // 6} then {3}.
    j.plan = {Feuille(Deux), Feuille(Deux), Feuille({{0, 0}}),
              Feuille(Deux), Feuille(Deux), Feuille(Deux)};
    for (const Disposition& d : Dispositions(j.plan))
        j.feuilles.push_back({d, {}});
    // A full-length horizontal cut at 500 frees the strip of pieces, then a vertical cut at 1000,
    // 500 long, parts them.
    j.feuilles[0].Coupes = {UneCoupe(1, 1, SensCoupe::Horizontale, 500, 3000),
                            UneCoupe(2, 2, SensCoupe::Verticale, 1000, 500)};
    return j;
}

const std::vector<std::string> aucuneEssence;
const Provenance provenance{"cuisine.deb", "13/12/2026"};

} // namespace

TEST(Atelier, UnePageParDispositionAvecSonCadre) {
    const Job j = DeuxDispositions();
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerFeuillesAtelier(imp, j.feuilles, j.debit, aucuneEssence, ReglagesDessin{},
                                        provenance));
    EXPECT_EQ(imp.Pages(), 2);
    // Landscape is chosen before the document starts, so it is the very first recorded call.
    EXPECT_EQ(imp.Canevas_.Appels.front(), "paysage");
    const auto textes = TextesDessines(imp.Canevas_);
    for (const char* t : {"13/12/2026 - page 1 / 2", "13/12/2026 - page 2 / 2",
                          "× 5 : plaques n° 1, 2, 4-6", "plaque n° 3", "Fiche atelier"})
        EXPECT_TRUE(Dessine(textes, t)) << t;
    // The file name shows exactly twice, as many times as there are pages.
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [](const TexteDessine& d) { return d.t == "cuisine.deb"; }),
              2);
    // The cuts in order, then on the drawing: their numbers in tags.
    for (const char* t : {"horizontale", "verticale", "Coupe", "Niveau", "Sens"})
        EXPECT_TRUE(Dessine(textes, t)) << t;
    EXPECT_EQ(imp.Canevas_.Compter("remplir "), 2);
}

// The cutter sees which layout is cut from an offcut of the stock, and which one.
TEST(Atelier, UneDispositionTailleeDansUneChuteLeDit) {
    Job j = DeuxDispositions();
    j.plan[2].IdChute = 12;
    // The layouts are rebuilt from the plan so that they carry the offcut id. Sheet 3 was already
    // alone, so the groups stay as before.
    j.feuilles.clear();
    for (const Disposition& d : Dispositions(j.plan))
        j.feuilles.push_back({d, {}});
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerFeuillesAtelier(imp, j.feuilles, j.debit, aucuneEssence, ReglagesDessin{},
                                        provenance));
    const auto textes = TextesDessines(imp.Canevas_);
    for (const char* t : {"× 5 : plaques n° 1, 2, 4-6", "plaque n° 3 (chute n° 12)",
                          "Plaque de verre : 3000x2000 mm (chute n° 12) - sens des motifs "
                          "horizontal"})
        EXPECT_TRUE(Dessine(textes, t)) << t;
}

// A header text too long for its cell is shortened to it, never drawn over the next.
TEST(Atelier, UnNomDeFichierTropLongEstRaccourci) {
    const Job j = DeuxDispositions();
    ImprimanteEnregistreuse imp;
    const Provenance longue{std::string(400, 'x') + ".deb", "13/12/2026"};
    ASSERT_TRUE(
        ImprimerFeuillesAtelier(imp, j.feuilles, j.debit, aucuneEssence, ReglagesDessin{}, longue));
    const auto textes = TextesDessines(imp.Canevas_);
    const auto nom = std::find_if(textes.begin(), textes.end(),
                                  [](const TexteDessine& d) { return d.t.starts_with("xxx"); });
    ASSERT_NE(nom, textes.end());
    EXPECT_TRUE(nom->t.ends_with("..."));
    // After "paysage" the page is 2970 wide, so the shortened name must end by x 990, a third of
    // the width.
    EXPECT_LE(nom->p.x + imp.Canevas_.LargeurTexte(nom->t), imp.Largeur / 3);
}

// A table longer than the page goes on over the next page, with the drawing again.
TEST(Atelier, UnLongTableauContinueSurLaPageSuivante) {
    Job j = DeuxDispositions();
    // Only the first layout is kept. Cuts 3 to 60, vertical at 30 to 600, bring it to 60 cut rows,
    // too many for one page.
    j.feuilles.resize(1);
    for (int32_t n = 3; n <= 60; ++n)
        j.feuilles[0].Coupes.push_back(UneCoupe(n, 3, SensCoupe::Verticale, 10 * n, 500));
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerFeuillesAtelier(imp, j.feuilles, j.debit, aucuneEssence, ReglagesDessin{},
                                        provenance));
    EXPECT_EQ(imp.Pages(), 2);
    const auto textes = TextesDessines(imp.Canevas_);
    EXPECT_TRUE(Dessine(textes, "13/12/2026 - page 2 / 2"));
    EXPECT_TRUE(Dessine(textes, "60"));
    // Every table row stays above the page's bottom edge.
    for (const TexteDessine& d : textes)
        EXPECT_LE(d.p.y, imp.Hauteur - imp.Canevas_.HauteurTexte()) << d.t;
}

TEST(Atelier, RienAImprimerNOuvrePasDeDocument) {
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerVue(imp, VueAtelier, Debit{}, aucuneEssence, ReglagesDessin{},
                            Commande::Menu, provenance));
    // An empty job gives no layout, and the call still succeeds without recording anything, not
    // even the orientation or "debut".
    EXPECT_TRUE(imp.Canevas_.Appels.empty());
}

// The workshop sheet of a 40-sheet plan repeating four layouts: four pages, each
// table listing every piece of its sheet once, below the cut that frees it.
TEST(Atelier, QuaranteFeuillesQuatrePages) {
    Debit d;
    d.References = {"A1", "B2"};
    d.Designations = {"Porte", "Fenêtre"};
    const std::vector<Panneau_p> modeles{Feuille({{0, 0}}), Feuille(Deux), Feuille({{0, 1000}}),
                                         Feuille({{0, 0}, {0, 500}})};
    for (int32_t i = 0; i < 40; ++i)
        d.Panneaux.push_back(modeles[static_cast<std::size_t>(i % 4)]);
    ImprimanteEnregistreuse imp;
    ASSERT_TRUE(ImprimerVue(imp, VueAtelier, d, aucuneEssence, ReglagesDessin{}, Commande::Menu,
                            provenance));
    EXPECT_EQ(imp.Pages(), 4);

    for (const Panneau_p& feuille : modeles) {
        const std::vector<Coupe> coupes = OrdreDesCoupes(feuille, d.TraitScie);
        const std::vector<LigneAtelier> lignes = LignesAtelier(feuille, coupes);
        ASSERT_EQ(lignes.size(), coupes.size() + feuille.Pieces.size());
        // Zero stands for no cut yet, so a piece row before the first cut row must be one that
        // CoupeQuiLibere assigns to cut 0.
        int32_t coupe = 0;
        std::vector<std::size_t> pieces;
        for (const LigneAtelier& l : lignes) {
            if (!l.EstPiece) {
                coupe = l.CoupeLigne->Numero;
                continue;
            }
            EXPECT_EQ(CoupeQuiLibere(coupes, feuille, l.Piece), coupe);
            pieces.push_back(l.Piece);
        }
        // Sorted indices, as many as the pieces and with no equal neighbours, mean each piece
        // appears exactly once.
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces.size(), feuille.Pieces.size());
        EXPECT_TRUE(std::adjacent_find(pieces.begin(), pieces.end()) == pieces.end());
    }
}
