#include "DossierTemporaire.h"
#include "FabriqueDebit.h"

#include "engine/Optimisation.h"
#include "session/ChutesDuDebit.h"

#include <gtest/gtest.h>

namespace tavelune {
namespace {

using test::Piece;
using test::Plaque;

constexpr const char* Date = "2026-12-13 09:00:00";

// The way both programs record a job as cut: planned with the stock's offcuts
// that suit it, then recorded.
ResultatStock Decouper(const std::filesystem::path& stock, Debit debit,
                       std::vector<std::string>& essences, TailleChute mini = {}) {
    const std::string empreinte = EmpreinteDebit(debit, essences);
    const LectureStock lu = LireStock(stock);
    EXPECT_TRUE(lu.resultat.Reussi()) << lu.resultat.raison;
    AjouterChutesConvenables(debit, lu.chutes, essences);
    Optimisation(debit);
    return EnregistrerDecoupe(
        stock, BilanDecoupe(debit, essences, "/ateliers/vitrine.deb", empreinte, Date, mini));
}

// A 1000 x 1000 glazing on a sheet of 2500 x 1250 leaves a 1500 x 1250 strip and a
// 1000 x 250 one.
Debit Vitrine(int32_t essence) {
    Debit d;
    d.TypeDebit = DebitComplexe;
    d.PanneauxSaisis = {Plaque(2500, 1250, Horizontal, 5, 8, essence)};
    d.PiecesSaisies = {Piece(1000, 1000, Horizontal, 1, 0, 8, essence)};
    d.Designations = {"Vitrine"};
    d.References = {"a"};
    return d;
}

TEST(StockEtDebit, UneChuteSaisieALaMainSertPuisLesChutesDuDebitEntrent) {
    test::DossierTemporaire dossier;
    const auto stock = FichierStock(dossier.chemin());
    std::vector<std::string> essences = {"Float", "Feuilleté"};
    Chute aLaMain;
    aLaMain.Longueur = 1200;
    aLaMain.Largeur = 1100;
    aLaMain.Epaisseur = 8;
    aLaMain.Vitrage = "Feuilleté";
    aLaMain.Sens = Horizontal; // a patterned glazing goes on glass patterned its way
    aLaMain.Entree = "2026-12-01 10:00:00";
    const ResultatStock ajout = AjouterChute(stock, aLaMain);
    ASSERT_TRUE(ajout.Reussi()) << ajout.raison;

    // The glass-type list is sorted meanwhile: the offcut still goes by its name.
    essences = {"Feuilleté", "Float"};
    const ResultatStock premier = Decouper(stock, Vitrine(0), essences);
    ASSERT_TRUE(premier.Reussi()) << premier.raison;
    const LectureStock apres = LireStock(stock);
    ASSERT_TRUE(apres.resultat.Reussi());
    // The hand-entered offcut held the glazing and left; its 1100 x 200 rest is
    // below the kept size; nothing was cut from a new sheet.
    EXPECT_TRUE(apres.chutes.empty()) << apres.chutes.front().Longueur;

    // The same job again is refused and changes nothing.
    const ResultatStock second = Decouper(stock, Vitrine(0), essences);
    EXPECT_EQ(second.issue, IssueStock::DejaDecoupe);
    EXPECT_EQ(LireStock(stock).chutes, apres.chutes);
}

TEST(StockEtDebit, LesChutesDUnePlaqueNeuveEntrentEtServentAuDebitSuivant) {
    test::DossierTemporaire dossier;
    const auto stock = FichierStock(dossier.chemin());
    std::vector<std::string> essences = {"Float", "Feuilleté"};
    ASSERT_TRUE(Decouper(stock, Vitrine(1), essences).Reussi());
    const std::vector<Chute> entrees = LireStock(stock).chutes;
    ASSERT_EQ(entrees.size(), 1u); // 1500 x 1250; the 1000 x 250 strip is too narrow
    EXPECT_EQ(std::tie(entrees[0].Longueur, entrees[0].Largeur, entrees[0].Vitrage,
                       entrees[0].Epaisseur, entrees[0].Fichier),
              std::tuple(1500, 1250, "Feuilleté", 8, "vitrine.deb"));

    // The next job, another glazing, is cut from that offcut.
    Debit suivant = Vitrine(1);
    suivant.PiecesSaisies[0].Longueur = 1400;
    ASSERT_TRUE(Decouper(stock, suivant, essences).Reussi());
    const std::vector<Chute> reste = LireStock(stock).chutes;
    EXPECT_TRUE(std::none_of(reste.begin(), reste.end(),
                             [&](const Chute& c) { return c.Id == entrees[0].Id; }));
}

} // namespace
} // namespace tavelune
