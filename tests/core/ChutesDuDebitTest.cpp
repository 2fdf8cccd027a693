#include "FabriqueDebit.h"

#include "documents/FichierDebit.h"
#include "engine/Optimisation.h"
#include "session/ChutesDuDebit.h"

#include <gtest/gtest.h>

namespace tavelune {
namespace {

using test::Piece;
using test::Plaque;

Chute ChuteDe(int64_t id, int32_t longueur, int32_t largeur, int32_t epaisseur = 10,
              std::string vitrage = {}, int32_t nb = 1) {
    Chute c;
    c.Id = id;
    c.Longueur = longueur;
    c.Largeur = largeur;
    c.Epaisseur = epaisseur;
    c.Vitrage = std::move(vitrage);
    c.Sens = Horizontal;
    c.Nb = nb;
    return c;
}

Debit Planifie(Debit debit) {
    Optimisation(debit);
    return debit;
}

constexpr const char* Date = "2026-12-13 08:30:00";

// One 600 x 400 piece at the top-left of a 1000 x 600 sheet: the cheapest cuts part
// it with a full-height cut at 600, leaving a 400 x 600 strip on the right and a
// 600 x 200 strip under the piece.
Debit UnePieceDansUnCoin() {
    Debit d;
    d.PanneauxSaisis = {Plaque(1000, 600, Horizontal)};
    d.PiecesSaisies = {Piece(600, 400)};
    return Planifie(d);
}

TEST(ChutesDuDebit, LesChutesAGarderEntrentTourneesAvecLeurSens) {
    const Debit d = UnePieceDansUnCoin();
    const Decoupe grandes = BilanDecoupe(d, {}, "/ateliers/cuisine.deb", "e", Date, {300, 300});
    ASSERT_EQ(grandes.Entrees.size(), 1u);
    const Chute& c = grandes.Entrees.front();
    // The strip's longer side runs across the sheet: it is turned, and its pattern too.
    EXPECT_EQ(std::tie(c.Longueur, c.Largeur, c.Sens, c.Nb), std::tuple(600, 400, Vertical, 1));
    EXPECT_EQ(std::tie(c.Fichier, c.Plaque, c.DateDecoupe, c.Entree),
              std::tuple("cuisine.deb", 1, "2026-12-13", Date));
    EXPECT_EQ(c.Epaisseur, 10);
    EXPECT_EQ(c.Vitrage, "");
    EXPECT_TRUE(grandes.Sorties.empty());
    EXPECT_EQ(grandes.Fichier, "/ateliers/cuisine.deb");

    // Below the kept size the strip under the piece stays out; above, it enters as it lies.
    const Decoupe toutes = BilanDecoupe(d, {}, "cuisine.deb", "e", Date, {200, 200});
    ASSERT_EQ(toutes.Entrees.size(), 2u);
    EXPECT_EQ(
        std::tie(toutes.Entrees[1].Longueur, toutes.Entrees[1].Largeur, toutes.Entrees[1].Sens),
        std::tuple(600, 200, Horizontal));
    EXPECT_TRUE(BilanDecoupe(d, {}, "cuisine.deb", "e", Date, {700, 300}).Entrees.empty());
}

TEST(ChutesDuDebit, UneChuteDuStockSertAvantLaPlaqueNeuveEtSortDuStock) {
    std::vector<std::string> essences = {"Float", "Feuilleté"};
    Debit d;
    d.TypeDebit = DebitComplexe;
    d.PanneauxSaisis = {Plaque(2500, 1250, Horizontal, 1, 10, 1)};
    d.PiecesSaisies = {Piece(700, 400, Horizontal, 1, 0, 10, 1),
                       Piece(2000, 1000, Horizontal, 1, 1, 10, 1)};
    const std::vector<Chute> stock = {ChuteDe(7, 800, 500, 10, "Feuilleté"),
                                      ChuteDe(8, 900, 900, 10, "Float"),
                                      ChuteDe(9, 900, 900, 6, "Feuilleté")};
    AjouterChutesConvenables(d, stock, essences);
    ASSERT_EQ(d.PanneauxSaisis.size(), 2u);
    EXPECT_EQ(d.PanneauxSaisis[1].IdChute, 7);
    EXPECT_EQ(d.PanneauxSaisis[1].Essence, 1);
    // Added once only, however often the stock is offered again.
    AjouterChutesConvenables(d, stock, essences);
    EXPECT_EQ(d.PanneauxSaisis.size(), 2u);

    const Debit plan = Planifie(d);
    ASSERT_EQ(plan.Panneaux.size(), 2u);
    EXPECT_EQ(plan.Panneaux[0].IdChute, 7); // the smaller sheet is laid out first
    ASSERT_EQ(plan.Panneaux[0].Pieces.size(), 1u);
    EXPECT_EQ(plan.Panneaux[0].Pieces[0].Longueur, 700);

    const Decoupe decoupe = BilanDecoupe(plan, essences, "a.deb", "e", Date, {300, 300});
    EXPECT_EQ(decoupe.Sorties, (std::vector<std::pair<int64_t, int32_t>>{{7, 1}}));
    for (const Chute& c : decoupe.Entrees)
        EXPECT_EQ(c.Vitrage, "Feuilleté");
}

TEST(ChutesDuDebit, LePlanNAjouteJamaisDeCopieDUneChute) {
    Debit d;
    Panneau_p chute = Plaque(1000, 1000);
    chute.IdChute = 3;
    d.PanneauxSaisis = {Plaque(900, 900), chute};
    d.PiecesSaisies = {Piece(950, 950, Horizontal, 2), Piece(800, 800, Horizontal, 3)};
    const Debit plan = Planifie(d);
    int32_t chutes = 0;
    for (const Panneau_p& p : plan.Panneaux)
        chutes += p.IdChute == 3;
    EXPECT_EQ(chutes, 1);
    EXPECT_EQ(plan.NonPlacees.size(), 1u); // the second 950 x 950 has nothing left to go on
}

TEST(ChutesDuDebit, UneChuteGardeSonVitrageParSonNom) {
    std::vector<std::string> essences = {"Float", "Feuilleté"};
    const Chute feuillete = ChuteDe(1, 800, 500, 8, "Feuilleté");
    EXPECT_EQ(ModeleDeChute(feuillete, DebitComplexe, essences).Essence, 1);
    // The list was sorted since the offcut entered: the name still finds its type.
    essences = {"Armé", "Feuilleté", "Float"};
    EXPECT_EQ(ModeleDeChute(feuillete, DebitComplexe, essences).Essence, 1);
    // A type the list lost comes back to it.
    essences = {"Float"};
    const Panneau_p modele = ModeleDeChute(feuillete, DebitComplexe, essences);
    EXPECT_EQ(essences, (std::vector<std::string>{"Float", "Feuilleté"}));
    EXPECT_EQ(modele.Essence, 1);
    EXPECT_EQ(
        std::tie(modele.Longueur, modele.Largeur, modele.Epaisseur, modele.IdChute, modele.Nb),
        std::tuple(800, 500, 8, int64_t{1}, 1));
    EXPECT_EQ(modele.Rect, (MONRect{0, 500, 800, 0}));
    // A simple job has no glass types: the list stays as it is.
    EXPECT_EQ(ModeleDeChute(ChuteDe(2, 800, 500, 8, "Armé"), DebitSimple, essences).Essence, 0);
    EXPECT_EQ(essences.size(), 2u);
}

TEST(ChutesDuDebit, LesChutesQuiConviennentViennentDAbordLesPlusGrandesEnTete) {
    const std::vector<std::string> essences = {"Float", "Feuilleté"};
    Debit complexe;
    complexe.TypeDebit = DebitComplexe;
    complexe.PanneauxSaisis = {Plaque(2500, 1250, Horizontal, 1, 10, 1)};
    Debit simple;
    simple.PanneauxSaisis = {Plaque(2500, 1250)};
    const std::vector<Chute> stock = {
        ChuteDe(1, 500, 400, 10, "Feuilleté"), ChuteDe(2, 900, 900, 10, "Float"),
        ChuteDe(3, 700, 700, 10, "Feuilleté"), ChuteDe(4, 600, 600, 10, ""),
        ChuteDe(5, 990, 990, 6, "Feuilleté")};
    const auto ids = [](const std::vector<Chute>& chutes) {
        std::vector<int64_t> v;
        for (const Chute& c : chutes)
            v.push_back(c.Id);
        return v;
    };
    EXPECT_EQ(ids(ChutesPourDebit(stock, complexe, essences)),
              (std::vector<int64_t>{3, 1, 5, 2, 4}));
    EXPECT_EQ(ids(ChutesPourDebit(stock, simple, essences)), (std::vector<int64_t>{4, 5, 2, 3, 1}));
}

TEST(ChutesDuDebit, LEmpreinteSuitLaSaisieSeule) {
    const std::vector<std::string> essences = {"Float"};
    Debit d;
    d.PanneauxSaisis = {Plaque(2500, 1250)};
    d.PiecesSaisies = {Piece(700, 400)};
    const std::string avant = EmpreinteDebit(d, essences);
    EXPECT_EQ(avant.size(), 16u);
    EXPECT_EQ(EmpreinteDebit(Planifie(d), essences), avant);
    d.PiecesSaisies[0].Nb = 2;
    EXPECT_NE(EmpreinteDebit(d, essences), avant);
}

TEST(ChutesDuDebit, LeFichierDuDebitGardeLesNumerosDeChutes) {
    const std::vector<std::string> essences = {"Float"};
    Debit d;
    d.PanneauxSaisis = {Plaque(2500, 1250), Plaque(800, 500)};
    d.PanneauxSaisis[1].IdChute = int64_t{1} << 33 | 5;
    d.PiecesSaisies = {Piece(700, 400)};
    d.Designations = {"Vitrine"};
    d.References = {"a"};
    const std::string octets = EcrireDebit(d, essences);
    const ResultatDebit lu = LireDebit(octets);
    ASSERT_TRUE(lu.debit) << lu.raison;
    EXPECT_EQ(lu.debit->PanneauxSaisis[0].IdChute, 0);
    EXPECT_EQ(lu.debit->PanneauxSaisis[1].IdChute, d.PanneauxSaisis[1].IdChute);

    // Without offcuts the file is as before; a cut or damaged section is refused.
    Debit neuf = d;
    neuf.PanneauxSaisis[1].IdChute = 0;
    EXPECT_EQ(EcrireDebit(neuf, essences).size() + 4 + 4 + 2 * 8, octets.size());
    EXPECT_FALSE(LireDebit(octets.substr(0, octets.size() - 1)).debit);
    std::string negatif = octets;
    negatif.back() = '\xff';
    EXPECT_FALSE(LireDebit(negatif).debit);
}

} // namespace
} // namespace tavelune
