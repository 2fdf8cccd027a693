#include "engine/OrdreDeCoupe.h"
#include "FabriqueDebit.h"
#include "VerificationPlan.h"

#include <gtest/gtest.h>

namespace tavelune {

// A failed comparison shows the cuts as a person reads them (static: other test files
// may print cuts their own way).
static void PrintTo(const Coupe& c, std::ostream* o) {
    const MONRect& b = c.Bande;
    *o << '{' << c.Numero << " n" << c.Niveau << (c.Sens == SensCoupe::Verticale ? " V " : " H ")
       << c.Position << " l" << c.Longueur << " {" << b.Left << ',' << b.Top << ',' << b.Right
       << ',' << b.Bottom << "}}";
}

} // namespace tavelune

using namespace tavelune;
using namespace tavelune::test;

namespace {

constexpr auto V = SensCoupe::Verticale;
constexpr auto H = SensCoupe::Horizontale;

// A 30 x 30 sheet holding these overall rectangles, given from its top-left corner as
// {left, top, right, bottom} with top and bottom measured down (easier to read).
Panneau_p Feuille(const std::vector<MONRect>& depuisLeHaut) {
    Panneau_p f = CopierNeuf(Plaque(30, 30, Indifferent));
    for (const MONRect& r : depuisLeHaut) {
        TPiece p = Piece(r.Right - r.Left, r.Bottom - r.Top, Indifferent, 1,
                         static_cast<int32_t>(f.Pieces.size()));
        p.RectCoupe = p.RectHorsTout = {r.Left, 30 - r.Top, r.Right, 30 - r.Bottom};
        f.Pieces.push_back(p);
    }
    return f;
}

Coupe C(int32_t numero, int32_t niveau, SensCoupe sens, int32_t position, int32_t longueur,
        MONRect bande) {
    return {numero, niveau, sens, position, longueur, bande};
}

struct Cas {
    const char* nom;
    std::vector<MONRect> pieces;
    int32_t trait;
    std::vector<Coupe> coupes;
    std::vector<int32_t> liberees; // CoupeQuiLibere of each piece
};

} // namespace

// Hand-made sheets: the cuts, their order and levels, and the cut that frees each piece.
TEST(OrdreDeCoupe, FeuillesALaMain) {
    const Cas cas[] = {
        {"une piece qui est la feuille", {{0, 0, 30, 30}}, 0, {}, {0}},
        {"une piece dans le coin, sans trait",
         {{0, 0, 10, 10}},
         0,
         {C(1, 1, V, 10, 30, {10, 30, 10, 0}), C(2, 2, H, 10, 10, {0, 20, 10, 20})},
         {2}},
        // As many turns either way: the shorter cutting wins.
        {"une piece plus longue que haute",
         {{0, 0, 20, 10}},
         0,
         {C(1, 1, H, 10, 30, {0, 20, 30, 20}), C(2, 2, V, 20, 10, {20, 30, 20, 20})},
         {2}},
        {"une piece dans le coin, trait de 3",
         {{0, 0, 10, 10}},
         3,
         {C(1, 1, V, 10, 30, {10, 30, 13, 0}), C(2, 2, H, 10, 10, {0, 20, 10, 17})},
         {2}},
        {"deux pieces cote a cote",
         {{0, 0, 10, 30}, {10, 0, 30, 30}},
         0,
         {C(1, 1, V, 10, 30, {10, 30, 10, 0})},
         {1, 1}},
        {"deux pieces separees par le trait",
         {{0, 0, 10, 30}, {13, 0, 30, 30}},
         3,
         {C(1, 1, V, 10, 30, {10, 30, 13, 0})},
         {1, 1}},
        // Waste narrower than the kerf goes in the band, which stops at the glass's edge.
        {"une chute plus etroite que le trait",
         {{0, 0, 28, 30}},
         3,
         {C(1, 1, V, 28, 30, {28, 30, 30, 0})},
         {1}},
        // Waste between two pieces wider than the kerf: a cut on each side of it.
        {"une chute entre deux pieces",
         {{0, 0, 10, 30}, {20, 0, 30, 30}},
         3,
         {C(1, 1, V, 10, 30, {10, 30, 13, 0}), C(2, 1, V, 17, 30, {17, 30, 20, 0})},
         {1, 2}},
        {"des bandes",
         {{0, 0, 10, 10}, {10, 0, 25, 10}, {0, 10, 30, 20}},
         0,
         {C(1, 1, H, 10, 30, {0, 20, 30, 20}), C(2, 1, H, 20, 30, {0, 10, 30, 10}),
          C(3, 2, V, 10, 10, {10, 30, 10, 20}), C(4, 2, V, 25, 10, {25, 30, 25, 20})},
         {3, 4, 2}},
        {"trois niveaux",
         {{0, 0, 5, 10}, {5, 0, 10, 10}, {0, 10, 10, 30}, {10, 0, 30, 30}},
         0,
         {C(1, 1, V, 10, 30, {10, 30, 10, 0}), C(2, 2, H, 10, 10, {0, 20, 10, 20}),
          C(3, 3, V, 5, 10, {5, 30, 5, 20})},
         {3, 3, 2, 1}},
        // Cut down first, the sheet needs three levels; across first, two.
        {"le sens qui tourne le moins",
         {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 20, 20}},
         0,
         {C(1, 1, H, 10, 30, {0, 20, 30, 20}), C(2, 1, H, 20, 30, {0, 10, 30, 10}),
          C(3, 2, V, 10, 10, {10, 30, 10, 20}), C(4, 2, V, 20, 10, {20, 30, 20, 20}),
          C(5, 2, V, 20, 10, {20, 20, 20, 10})},
         {3, 4, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Panneau_p f = Feuille(c.pieces);
        const std::vector<Coupe> coupes = OrdreDesCoupes(f, c.trait);
        EXPECT_EQ(coupes, c.coupes);
        EXPECT_EQ(VerifierCoupes(f, c.trait, coupes), std::vector<std::string>{});
        for (std::size_t k = 0; k < c.liberees.size(); ++k)
            EXPECT_EQ(CoupeQuiLibere(coupes, f, k), c.liberees[k]) << "piece " << k;
    }
}

TEST(OrdreDeCoupe, RienAcouperSurUneFeuilleVide) {
    EXPECT_TRUE(OrdreDesCoupes(Feuille({}), 3).empty());
}

// The replay refuses cut orders that do not part the sheet as they claim.
TEST(OrdreDeCoupe, LeRejeuVoitLesFautes) {
    const Panneau_p f = Feuille({{0, 0, 5, 10}, {5, 0, 10, 10}, {0, 10, 10, 30}, {10, 0, 30, 30}});
    const std::vector<Coupe> bonnes = OrdreDesCoupes(f, 0);
    ASSERT_EQ(bonnes.size(), 3u);
    const auto fautif = [&](auto&& abimer, int32_t trait = 0) {
        std::vector<Coupe> coupes = bonnes;
        abimer(coupes);
        return !VerifierCoupes(f, trait, coupes).empty();
    };
    EXPECT_TRUE(fautif([](auto& c) { c.pop_back(); }));
    EXPECT_TRUE(fautif([](auto& c) { std::swap(c[0], c[1]); }));
    EXPECT_TRUE(fautif([](auto& c) { c[2].Niveau = 2; }));
    EXPECT_TRUE(fautif([](auto& c) { c[1].Bande.Right = 8; }));
    EXPECT_TRUE(fautif([](auto& c) { c[0].Position = 12; }));
    EXPECT_TRUE(fautif([](auto& c) { c[1].Longueur = 30; }));
    // A band through a piece, and a band thinner than the kerf between two pieces.
    EXPECT_TRUE(fautif([](auto& c) { c[2].Bande.Left = c[2].Bande.Right = 3; }));
    EXPECT_TRUE(fautif([](auto&) {}, 2));
}
