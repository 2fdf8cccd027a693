// "Débit découpé": the open job recorded as cut moves its offcuts out of the
// stock and its leftovers into it, once.
#include "../core/FabriqueDebit.h"
#include "FixtureFenetre.h"

#include "documents/StockChutes.h"
#include "session/ChutesDuDebit.h"
#include "strings/TableTextes.h"

#include <algorithm>

namespace tavelune {
namespace {

using R = ReponseMessage;

class DebitDecoupeTest : public TestFenetre {
protected:
    std::vector<Chute> Stock() {
        const LectureStock lu = LireStock(FichierStock(Dossier()));
        EXPECT_TRUE(lu.resultat.Reussi()) << lu.resultat.raison;
        return lu.chutes;
    }
};

// A 2000 x 1500 piece goes to the new 3000 x 2000 sheet and leaves two large
// pieces of waste; a 1400 x 900 piece goes to the 1500 x 1000 offcut and leaves
// only strips 100 mm wide, too narrow to keep.
TEST_F(DebitDecoupeTest, LeDebitEnregistreFaitSortirSesChutesEtEntrerSesRestesUneSeuleFois) {
    Chute offre;
    offre.Longueur = 1500;
    offre.Largeur = 1000;
    offre.Epaisseur = 10;
    offre.Sens = Horizontal;
    const ResultatStock ajout = AjouterChute(FichierStock(Dossier()), offre);
    ASSERT_TRUE(ajout.Reussi()) << ajout.raison;
    Debit d;
    Panneau_p chute = test::Plaque(1500, 1000);
    chute.IdChute = ajout.id;
    d.PanneauxSaisis = {test::Plaque(3000, 2000), chute};
    d.PiecesSaisies = {test::Piece(2000, 1500, Horizontal, 1, 0),
                       test::Piece(1400, 900, Horizontal, 1, 1)};
    d.Designations = {"Porte", "Fenêtre"};
    d.References = {"a", "b"};
    TFDebit& f = DemarrerSur("atelier.deb", d);
    ASSERT_TRUE(Action("DebitDecoupe").isEnabled());
    const std::string job = EcrireDebit(f.Job());

    faux.Messages.Repondre(R::Non);
    Action("DebitDecoupe").trigger();
    EXPECT_EQ(Stock().size(), 1u);

    faux.Messages.Repondre(R::Oui);
    faux.Messages.Repondre(R::Ok);
    Action("DebitDecoupe").trigger();
    const std::vector<Chute> apres = Stock();
    EXPECT_TRUE(
        std::none_of(apres.begin(), apres.end(), [&](const Chute& c) { return c.Id == ajout.id; }));
    ASSERT_EQ(apres.size(), 2u);
    for (const Chute& c : apres) {
        EXPECT_GE(std::min(c.Longueur, c.Largeur), 300);
        EXPECT_EQ(c.Epaisseur, 10);
        EXPECT_NE(c.Fichier.find("atelier.deb"), std::string::npos) << c.Fichier;
    }
    const std::string question = "Enregistrer comme découpé le débit « atelier.deb » ?\n"
                                 "Chutes du stock utilisées, qui en sortiront : 1\n"
                                 "Chutes restantes, qui y entreront : 2";
    const std::string annonce = "Débit enregistré comme découpé : atelier.deb\n"
                                "Chutes sorties du stock : 1\nChutes entrées dans le stock : 2";
    ASSERT_EQ(faux.Messages.Affichees().size(), 3u);
    EXPECT_EQ(faux.Messages.Affichees()[1],
              (Message{"Débit découpé", question, IconeMessage::Question, BoutonsMessage::OuiNon}));
    EXPECT_EQ(faux.Messages.Affichees()[2],
              (Message{"Débit découpé", annonce, IconeMessage::Information, BoutonsMessage::Ok}));
    // Recording leaves the job as it was.
    EXPECT_EQ(EcrireDebit(f.Job()), job);
    EXPECT_FALSE(f.Etat().Modifie);

    // Twice is refused: the stock stays as the first time left it.
    faux.Messages.Repondre(R::Oui);
    faux.Messages.Repondre(R::Ok);
    Action("DebitDecoupe").trigger();
    const Message& refus = faux.Messages.Affichees().back();
    EXPECT_EQ(refus.Icone, IconeMessage::Exclamation);
    EXPECT_NE(refus.Texte.find("atelier.deb"), std::string::npos) << refus.Texte;
    EXPECT_TRUE(refus.Texte.ends_with(Textes().Text(IdTexte::DebitDejaDecoupe))) << refus.Texte;
    EXPECT_EQ(Stock(), apres);
}

} // namespace
} // namespace tavelune
