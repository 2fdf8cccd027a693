// The piece entry dialog driven through its widgets, against entered sheets.
#include "../core/FabriqueDebit.h"
#include "FixtureSaisie.h"
#include "PiloteSaisie.h"

#include "dialogs/TSelPieces.h"
#include "documents/FichiersReglages.h"
#include "strings/Texte.h"

#include <QListWidget>

namespace tavelune {
namespace {

using namespace pilote;
using R = ReponseMessage;

// The refusal shown when a piece, as typed, fits none of the job's sheets.
const std::string PieceInvalide =
    "Vous devez saisir des caractéristiques valides pour la vitrage, c'est à dire, permettant son "
    "insertion dans au moins l'un des plaques de verre que vous avez sélectionnés !";

// Thickness and glass type first: what most cases vary.
Panneau_p Plaque(int32_t longueur, int32_t largeur, int32_t epaisseur = 10, int32_t essence = 0,
                 int32_t sens = Horizontal) {
    // Forwards to test::Plaque with the direction in third place and 1 in fourth place, so that
    // the cases here can vary thickness and glass type positionally.
    return test::Plaque(longueur, largeur, sens, 1, epaisseur, essence);
}

void Remplir(TSelPieces& d, const char* longueur, const char* largeur) {
    Saisir(d.EdtLongueur, longueur);
    Saisir(d.EdtLargeur, largeur);
}

class TSelPiecesTest : public TestSaisie<TSelPieces> {
protected:
    // Gives the dialog the job's lists and prepares it, as the wizard does.
    void Preparer(int32_t type, bool modification = false) {
        // The pieces travel with their designations and references, which the dialog numbers and
        // edits. The sheets are what bound the sides.
        d.Entrees = {{debit.PiecesSaisies, debit.Designations, debit.References},
                     debit.PanneauxSaisis};
        d.DimPieces = &dimensions;
        PreparerSaisie(type, modification);
    }
    // Copies the three parallel lists the editor holds back into debit for the checks made after
    // the dialog closes.
    void Reprendre() override {
        debit.PiecesSaisies = d.Editeur().Liste().Pieces;
        debit.Designations = d.Editeur().Liste().Designations;
        debit.References = d.Editeur().Liste().References;
    }
    // A job with its pieces already entered.
    void Pieces(std::initializer_list<std::pair<int32_t, int32_t>> cotes) {
        for (const auto& [longueur, largeur] : cotes)
            test::AjouterPiece(debit, longueur, largeur, "Vitrage");
    }
};

// New pieces get a numbered designation and the next reference letter. An empty last piece is
// dropped on Terminer, so one piece is stored out of two.
TEST_F(TSelPiecesTest, LesPiecesNouvellesSontNumeroteesEtLaDerniereVideEstRetiree) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Preparer(DebitSimple);
    EXPECT_EQ(Montrer([this](TSelPieces& d) {
                  EXPECT_EQ(d.windowTitle(), "Sélection des vitrages");
                  EXPECT_EQ(d.EdtDesignation.text(), "Vitrage1");
                  EXPECT_EQ(d.EdtReference.text(), "a");
                  EXPECT_TRUE(d.EdtLongueur.text().isEmpty());
                  QTest::keyClick(&d, Qt::Key_F1);
                  Remplir(d, "1000", "500");
                  Cliquer(d.BtnNouveau);
                  EXPECT_EQ(d.EdtDesignation.text(), "Vitrage2");
                  EXPECT_EQ(d.EdtReference.text(), "b");
                  EXPECT_EQ(d.EdtCompteur.text(), "2");
                  // Nouveau stays disabled until the new piece has a side.
                  EXPECT_FALSE(d.BtnNouveau.isEnabled());
                  // Once the second piece has a side, a third one can follow.
                  Saisir(d.EdtLongueur, "800");
                  EXPECT_TRUE(d.BtnNouveau.isEnabled());
                  Saisir(d.EdtLongueur, "");
                  // The emptied second piece is still in the editor's list. Only Terminer removes
                  // it.
                  EXPECT_EQ(d.Editeur().Liste().Pieces.size(), 2u);
                  Cliquer(d.BtnTerminer);
              }),
              QDialog::Accepted);
    EXPECT_TRUE(d.Termine);
    EXPECT_EQ(faux.AideEnLigne.Appels(),
              (std::vector<AppelAide>{{AppelAide::Genre::Rubrique, 1030}}));
    ASSERT_EQ(debit.PiecesSaisies.size(), 1u);
    const TPiece& p = debit.PiecesSaisies[0];
    EXPECT_EQ(p.Longueur, 1000);
    EXPECT_EQ(p.Largeur, 500);
    // Surface is 1000 × 500 = 500000.
    EXPECT_EQ(p.Surface, 500000);
    EXPECT_EQ(p.Numero, 0);
    EXPECT_EQ(p.IndexDesignation, 0);
    EXPECT_EQ(p.Epaisseur, 10);
    EXPECT_EQ(debit.Designations, std::vector<std::string>{"Vitrage1"});
    EXPECT_EQ(debit.References, std::vector<std::string>{"a"});
}

// Against one 2500×1250 sheet, a horizontal piece's length is bounded by 2500 and its width by
// 1250. A vertical piece swaps these, so a length of 1300 is refused and a width of 2500 accepted.
// Indifferent allows a length of 2500 but not a width of 2501. Zero and 6000,5 are always refused.
TEST_F(TSelPiecesTest, LesCotesSontLimiteesParLesPlaquesSelonLeSens) {
    const struct {
        int32_t sens;
        bool longueur;
        const char* texte;
        bool accepte;
    } cas[] = {
        {Horizontal, true, "2600", false},   {Horizontal, true, "2500", true},
        {Vertical, true, "1300", false},     {Vertical, true, "1200", true},
        {Vertical, false, "2500", true},     {Vertical, false, "2501", false},
        {Indifferent, true, "2500", true},   {Indifferent, false, "2501", false},
        {Horizontal, false, "1251", false},  {Horizontal, true, "0", false},
        {Horizontal, true, "6000,5", false},
    };
    const std::string longueur = "Valeur non valide pour une longueur !" + Rappel +
                                 "\nOu peut-être une longueur supérieur à la plus grande longueur "
                                 "des plaques de verre.";
    const std::string largeur = "Valeur non valide pour une largeur !" + Rappel +
                                "\nOu peut-être une largeur supérieur à la plus grande largeur des "
                                "plaques de verre.";
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Preparer(DebitSimple);
    Montrer([&](TSelPieces& d) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.texte);
            // The direction is chosen before typing, because the bound on each side depends on it.
            Choisir(d.CbxSens, c.sens);
            if (!c.accepte)
                faux.Messages.Repondre(R::Ok);
            const std::size_t avant = faux.Messages.Affichees().size();
            // A refused side empties its box, which is checked in the else branch below.
            QLineEdit& edit = c.longueur ? d.EdtLongueur : d.EdtLargeur;
            Saisir(edit, c.texte);
            if (c.accepte) {
                EXPECT_EQ(faux.Messages.Affichees().size(), avant);
                EXPECT_EQ(edit.text(), c.texte);
            } else {
                ASSERT_EQ(faux.Messages.Affichees().size(), avant + 1);
                EXPECT_EQ(faux.Messages.Affichees().back(), Refus(c.longueur ? longueur : largeur));
                EXPECT_TRUE(edit.text().isEmpty());
            }
            // Cleared so the next row is checked without a side left over from this one.
            Saisir(edit, "");
        }
        Cliquer(d.BtnAnnul);
    });
    EXPECT_FALSE(d.Termine);
}

TEST_F(TSelPiecesTest, UneCoteRefuseeNEstPasGardeePourLaPieceNouvelle) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Preparer(DebitSimple);
    // Four Ok answers: two length refusals and two invalid-piece refusals, in the order checked at
    // the end.
    for (int i = 0; i < 4; ++i)
        faux.Messages.Repondre(R::Ok);
    Montrer([](TSelPieces& d) {
        Remplir(d, "2600", "1000");
        // The length 2600 was refused and emptied, so the piece is invalid and Terminer keeps the
        // dialog open.
        Cliquer(d.BtnTerminer);
        EXPECT_TRUE(d.isVisible());
        // A change of direction checks the sides already accepted again.
        Saisir(d.EdtLongueur, "2000");
        // Switching to vertical rechecks the accepted length 2000 against the 1250 bound and
        // empties it. The width 1000 passes the new 2500 bound.
        Choisir(d.CbxSens, Vertical);
        EXPECT_TRUE(d.EdtLongueur.text().isEmpty());
        EXPECT_EQ(d.EdtLargeur.text(), "1000");
        // Nouveau is refused too, so the counter stays on 1.
        Cliquer(d.BtnNouveau);
        EXPECT_EQ(d.EdtCompteur.text(), "1");
        Cliquer(d.BtnAnnul);
    });
    // The first message is taken as shown and only checked to concern the length. The second
    // length refusal must then be identical to it.
    const Message longueur = faux.Messages.Affichees().at(0);
    EXPECT_NE(longueur.Texte.find("longueur"), std::string::npos);
    EXPECT_EQ(faux.Messages.Affichees(), (std::vector<Message>{longueur, Refus(PieceInvalide),
                                                               longueur, Refus(PieceInvalide)}));
}

TEST_F(TSelPiecesTest, UnePieceMoinsLongueQueLargeNePassePasAuSuivant) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Pieces({{1000, 500}, {800, 400}});
    Preparer(DebitSimple);
    faux.Messages.Repondre(R::Ok);
    Montrer([&](TSelPieces& d) {
        // A width of 1200 above a length of 1000 makes the piece invalid, so Suivant stays on
        // piece 1 and the stored width remains 500.
        Remplir(d, "1000", "1200");
        Cliquer(d.BtnSuivant);
        EXPECT_EQ(d.EdtCompteur.text(), "1");
        Cliquer(d.BtnAnnul);
    });
    EXPECT_EQ(faux.Messages.Affichees().back(), Refus(PieceInvalide));
    EXPECT_EQ(debit.PiecesSaisies[0].Largeur, 500);
}

// No more than the job file keeps: 3 characters of a reference, 49 of a
// designation.
TEST_F(TSelPiecesTest, ReferencesEtDesignationsRestentDansCeQueGardeLeFichier) {
    const QString longue = "Porte-fenêtre du séjour, côté jardin, à gauche (verre feuilleté)";
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Pieces({{1000, 500}, {800, 400}});
    Preparer(DebitSimple);
    Montrer([&longue](TSelPieces& d) {
        // "abcd" is too long, "b" belongs to the second piece and "" is empty. Each is refused and
        // "a" comes back.
        for (const char* refusee : {"abcd", "b", ""}) {
            Saisir(d.EdtReference, refusee);
            EXPECT_EQ(d.EdtReference.text(), "a") << refusee;
        }
        // "é1" has two characters and is accepted, since the limit counts characters, not bytes.
        Saisir(d.EdtReference, "é1");
        Saisir(d.EdtDesignation, "Porte");
        Cliquer(d.BtnSuivant);
        Saisir(d.EdtDesignation, longue);
        // A designation longer than 49 characters is cut to its first 49.
        EXPECT_EQ(d.EdtDesignation.text(), longue.left(49));
        Cliquer(d.BtnTerminer);
    });
    EXPECT_EQ(debit.References, (std::vector<std::string>{"é1", "b"}));
    ASSERT_EQ(debit.Designations.size(), 2u);
    EXPECT_EQ(debit.Designations[0], "Porte");
    EXPECT_EQ(QString::fromStdString(debit.Designations[1]), longue.left(49));
}

TEST_F(TSelPiecesTest, UnNombreNulOuIlliteEstRemisA1) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Pieces({{1000, 500}});
    const struct {
        const char* texte;
        bool refuse;
        int32_t nb;
    } cas[] = {{"0", true, 1}, {"abc", true, 1}, {"-3", false, -3}, {"4", false, 4}};
    for (const auto& c : cas) {
        // Reset each row because the previous row stored its count into this same piece.
        debit.PiecesSaisies[0].Nb = 1;
        Preparer(DebitSimple);
        if (c.refuse)
            faux.Messages.Repondre(R::Ok);
        QString affiche;
        Montrer([&](TSelPieces& d) {
            // Ticking the box enables EdtNb.
            Cliquer(d.ChbNbPieces);
            Saisir(d.EdtNb, c.texte);
            affiche = d.EdtNb.text();
            Cliquer(d.BtnTerminer);
        });
        EXPECT_EQ(affiche, c.refuse ? "1" : c.texte);
        EXPECT_EQ(debit.PiecesSaisies[0].Nb, c.nb) << c.texte;
        if (c.refuse) {
            EXPECT_EQ(faux.Messages.Affichees().back(),
                      Refus("Valeur non valide pour un nombre !"));
        }
    }
}

TEST_F(TSelPiecesTest, UneNouvellePieceIntacteQuitteeParPrecedentEstProposeeALaSuppression) {
    const Message question{"Sélection des ",
                           "Vous n'avez saisie aucune valeur pour la longueur et la largeur de "
                           "cette vitrage. Voulez-vous la conserver et saisir les valeurs "
                           "manquantes ?",
                           IconeMessage::Aucune, BoutonsMessage::OuiNon};
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Pieces({{1000, 500}});
    Preparer(DebitSimple);
    // Answers in order: Oui keeps the empty new piece at the first Précédent, Ok closes the
    // invalid-piece refusal that then keeps it on 2, and Non drops it at the second Précédent.
    faux.Messages.Repondre(R::Oui);
    faux.Messages.Repondre(R::Ok);
    faux.Messages.Repondre(R::Non);
    Montrer([](TSelPieces& d) {
        Cliquer(d.BtnNouveau);
        Cliquer(d.BtnPred);
        EXPECT_EQ(d.EdtCompteur.text(), "2");
        Cliquer(d.BtnPred);
        EXPECT_EQ(d.EdtCompteur.text(), "1");
        EXPECT_EQ(d.EdtLongueur.text(), "1000");
        Cliquer(d.BtnTerminer);
    });
    EXPECT_EQ(faux.Messages.Affichees(),
              (std::vector<Message>{question, Refus(PieceInvalide), question}));
    // The dropped piece takes its reference with it, leaving one of each.
    EXPECT_EQ(debit.PiecesSaisies.size(), 1u);
    EXPECT_EQ(debit.References.size(), 1u);
}

// Deleting the second of three pieces shows the first. The old third piece becomes number 1 with
// designation index 1, but references are not renumbered: "a" and "c" remain.
TEST_F(TSelPiecesTest, SupprimerRenumeroteLesPiecesRestantes) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Pieces({{1000, 500}, {900, 400}, {800, 300}});
    Preparer(DebitSimple);
    Montrer([](TSelPieces& d) {
        Cliquer(d.BtnSuivant);
        Cliquer(d.BtnSupprimer);
        EXPECT_EQ(d.EdtCompteur.text(), "1");
        EXPECT_EQ(d.EdtLongueur.text(), "1000");
        Cliquer(d.BtnTerminer);
    });
    ASSERT_EQ(debit.PiecesSaisies.size(), 2u);
    EXPECT_EQ(debit.PiecesSaisies[1].Longueur, 800);
    EXPECT_EQ(debit.PiecesSaisies[1].Numero, 1);
    EXPECT_EQ(debit.PiecesSaisies[1].IndexDesignation, 1);
    EXPECT_EQ(debit.References, (std::vector<std::string>{"a", "c"}));
}

// Entered a, b, c; b deleted: the new piece is proposed the free "b", never
// the "c" of its number, which the last piece still has.
TEST_F(TSelPiecesTest, ApresUneSuppressionLaNouvellePieceRecoitUneReferenceLibre) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    Preparer(DebitSimple);
    Montrer([](TSelPieces& d) {
        Remplir(d, "1000", "300");
        for (const char* longueur : {"900", "800"}) {
            Cliquer(d.BtnNouveau);
            Remplir(d, longueur, "300");
        }
        // Back on the second piece, "b", which is then deleted.
        Cliquer(d.BtnPred);
        EXPECT_EQ(d.EdtReference.text(), "b");
        Cliquer(d.BtnSupprimer);
        Cliquer(d.BtnNouveau);
        // The free "b" is proposed rather than "c", which the last piece still holds.
        EXPECT_EQ(d.EdtReference.text(), "b");
        Remplir(d, "700", "300");
        Cliquer(d.BtnTerminer);
    });
    EXPECT_TRUE(d.Termine);
    // The new piece is appended after "c", so the reference order is a, c, b.
    EXPECT_EQ(debit.References, (std::vector<std::string>{"a", "c", "b"}));
    ASSERT_EQ(debit.PiecesSaisies.size(), 3u);
    EXPECT_EQ(debit.PiecesSaisies[2].Longueur, 700);
}

TEST_F(TSelPiecesTest, LesMargesNeComptentQuEnModification) {
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    // A length margin of 10. A 2500×1250 piece fills the sheet exactly, so it fits only while
    // margins are ignored.
    debit.MargesJob = {10, 10, 0, 0, 0};
    for (const bool modification : {false, true}) {
        debit.PiecesSaisies.clear();
        debit.Designations.clear();
        debit.References.clear();
        Preparer(DebitSimple, modification);
        // Only modification mode counts the margin and refuses, so only it needs an Ok queued.
        if (modification)
            faux.Messages.Repondre(R::Ok);
        Montrer([&](TSelPieces& d) {
            Remplir(d, "2500", "1250");
            Cliquer(d.BtnTerminer);
            // After a refused Terminer the dialog is still open and is closed with Annul.
            if (d.isVisible())
                Cliquer(d.BtnAnnul);
        });
        EXPECT_EQ(d.Termine, !modification);
        EXPECT_EQ(d.Editeur().MargesJob().MargeLongueur, modification ? 10 : 0);
    }
    // Across both rounds, the single refusal comes from modification mode.
    EXPECT_EQ(faux.Messages.Affichees(), std::vector<Message>{Refus(PieceInvalide)});
}

TEST_F(TSelPiecesTest, UnDebitSimplePrendLEpaisseurEtLeVitrageDeLaPremierePlaque) {
    // In DebitSimple the piece takes thickness 8 and glass 1 from the first sheet. The 2800×1500
    // piece fits only the second sheet, which has thickness 10, so it is refused.
    debit.PanneauxSaisis = {Plaque(2500, 1250, 8, 1), Plaque(3000, 2000, 10, 0)};
    Preparer(DebitSimple);
    faux.Messages.Repondre(R::Ok);
    Montrer([](TSelPieces& d) {
        // The complex-job group is disabled, since thickness and glass are not chosen here.
        EXPECT_FALSE(d.GpbDebitComplexe.isEnabled());
        Remplir(d, "2800", "1500");
        Cliquer(d.BtnTerminer);
        // It fits the second sheet by size only, and not by thickness.
        EXPECT_TRUE(d.isVisible());
        Remplir(d, "2000", "1000");
        Cliquer(d.BtnTerminer);
    });
    EXPECT_EQ(faux.Messages.Affichees(), std::vector<Message>{Refus(PieceInvalide)});
    EXPECT_EQ(debit.PiecesSaisies.at(0).Epaisseur, 8);
    EXPECT_EQ(debit.PiecesSaisies.at(0).Essence, 1);
}

TEST_F(TSelPiecesTest, LEpaisseurSeChoisitParmiCellesDesPlaquesDansToutesLesUnites) {
    const struct {
        UNITE_MESURE unite;
        QStringList items;
        const char* longueur;
        const char* largeur;
    } cas[] = {{{1, "mm"}, {"4", "6", "4"}, "2900", "1900"},
               {{1000, "m"}, {"0,004", "0,006", "0,004"}, "2,9", "1,9"}};
    for (const auto& c : cas) {
        // Four sheets with thicknesses 4, 4, 6 and 4 give the list 4, 6, 4. In metres each
        // thickness shows divided by 1000, so 4 mm reads "0,004".
        debit.PanneauxSaisis = {Plaque(2500, 1250, 4, 0), Plaque(2500, 1250, 4, 0),
                                Plaque(3000, 2000, 6, 1), Plaque(2000, 1000, 4, 0)};
        debit.PiecesSaisies.clear();
        debit.Designations.clear();
        debit.References.clear();
        reglages.UniteJob = c.unite;
        Preparer(DebitComplexe);
        QStringList items;
        Montrer([&](TSelPieces& d) {
            for (int i = 0; i < d.CbxEpaisseur.count(); ++i)
                items << d.CbxEpaisseur.itemText(i);
            // The thickness box is disabled: thickness is only picked from the list.
            EXPECT_FALSE(d.EdtEpaisseur.isEnabled());
            Remplir(d, c.longueur, c.largeur);
            // Item 1 is 6, which is the thickness of the only sheet large enough for a 2900×1900
            // piece. The same row is picked in both units.
            Choisir(d.CbxEpaisseur, 1);
            Choisir(d.CbxEssence, 1);
            QTest::keyClick(&d.CbxEssence, Qt::Key_Tab);
            Cliquer(d.BtnTerminer);
        });
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(debit.PiecesSaisies.at(0).Epaisseur, 6) << c.unite.Nom;
        EXPECT_EQ(debit.PiecesSaisies.at(0).Essence, 1);
        // 2,9 m with factor 1000 is stored as 2900 mm.
        EXPECT_EQ(debit.PiecesSaisies.at(0).Longueur, 2900);
    }
}

TEST_F(TSelPiecesTest, LeClicDroitNOffreQueLesDimensionsDeLEpaisseurDesPlaques) {
    debit.PanneauxSaisis = {Plaque(2500, 1250, 4, 0), Plaque(3000, 2000, 4, 0)};
    // The picker shows only the two rows with thickness 4, the thickness of both sheets. The 6 and
    // 10 entries are left out.
    dimensions = {{1000, 500, 6, DebitComplexe},
                  {900, 450, 4, DebitComplexe},
                  {800, 400, 10, DebitSimple},
                  {700, 350, 4, DebitComplexe}};
    Preparer(DebitComplexe);
    QStringList lignes;
    Montrer([&](TSelPieces& d) {
        Scripter<TGestDimensions>([&](TGestDimensions& g) {
            for (int i = 0; i < g.LbDimensions.count(); ++i)
                lignes << g.LbDimensions.item(i)->text();
            g.LbDimensions.setCurrentRow(1);
            emit g.LbDimensions.itemClicked(g.LbDimensions.item(1));
            Cliquer(g.BtnOK);
        });
        // Row 1 of the shown list is 700×350, which then fills both boxes. Selecting leaves the
        // list unchanged, so DimensionsModifiees stays false.
        ClicDroit(d.EdtLongueur);
        EXPECT_EQ(d.EdtLongueur.text(), "700");
        EXPECT_EQ(d.EdtLargeur.text(), "350");
        Cliquer(d.BtnTerminer);
    });
    EXPECT_EQ(lignes, (QStringList{"900 x 450 x 4", "700 x 350 x 4"}));
    EXPECT_FALSE(d.DimensionsModifiees);
    EXPECT_EQ(debit.PiecesSaisies.at(0).Longueur, 700);
    EXPECT_EQ(debit.PiecesSaisies.at(0).Epaisseur, 4);
}

} // namespace
} // namespace tavelune
