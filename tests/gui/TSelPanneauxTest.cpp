// The sheet entry dialog driven through its widgets.
#include "../core/FabriqueDebit.h"
#include "FixtureSaisie.h"
#include "PiloteSaisie.h"

#include "dialogs/TSelPanneaux.h"
#include "documents/FichiersReglages.h"

#include <QListWidget>
#include <memory>

namespace tavelune {
namespace {

using namespace pilote;
using test::Piece;
using test::Plaque;
using R = ReponseMessage;

class TSelPanneauxTest : public TestSaisie<TSelPanneaux> {
protected:
    // Gives the dialog the job's lists and prepares it, as the wizard does.
    TSelPanneaux& Preparer(int32_t type, bool modification = false) {
        // Both lists are handed over because the sheets are edited here, while the pieces are only
        // read: in modification mode a sheet change is checked against them.
        d.Entrees = {debit.PanneauxSaisis, debit.PiecesSaisies};
        // Points at the fixture's dimension list, which the right-click picker reads from and can
        // append to. The fixture member outlives the dialog.
        d.DimPanneaux = &dimensions;
        // Runs after Entrees and DimPanneaux are set, so the preparation starts from this job's
        // lists.
        PreparerSaisie(type, modification);
        return d;
    }
    // Copies the editor's sheet list back into debit.PanneauxSaisis, the list the tests check once
    // the dialog has closed.
    void Reprendre() override { debit.PanneauxSaisis = d.Editeur().Panneaux(); }
};

// An empty job starts on one default sheet of 2500 by 1250, horizontal. Its count and thickness
// boxes are locked and there is no other sheet to move to. Terminer keeps that sheet as typed.
TEST_F(TSelPanneauxTest, UnNouveauDebitProposeLaPlaqueParDefautQueTerminerGarde) {
    Preparer(DebitSimple);
    Montrer([](TSelPanneaux& d) {
        EXPECT_EQ(d.windowTitle(), "Sélection des plaques de verre");
        EXPECT_EQ(d.lblLongueur.text(), "Longueur en mm");
        EXPECT_EQ(d.EdtLongueur.text(), "2500");
        EXPECT_EQ(d.EdtLargeur.text(), "1250");
        EXPECT_EQ(d.CbxSens.currentText(), "Horizontal");
        EXPECT_EQ(d.EdtNb.text(), "1");
        EXPECT_EQ(d.EdtCompteur.text(), "1");
        EXPECT_FALSE(d.EdtNb.isEnabled());
        EXPECT_FALSE(d.EdtEpaisseur.isEnabled());
        EXPECT_FALSE(d.BtnPred.isEnabled());
        EXPECT_FALSE(d.BtnSuivant.isEnabled());
        EXPECT_FALSE(d.BtnSupprimer.isEnabled());
        // F1 opens help topic 1020, which is checked against the help fake after the dialog
        // closes.
        QTest::keyClick(&d, Qt::Key_F1);
        Cliquer(d.BtnTerminer);
    });
    EXPECT_TRUE(d.Termine);
    EXPECT_EQ(faux.AideEnLigne.Appels(),
              (std::vector<AppelAide>{{AppelAide::Genre::Rubrique, 1020}}));
    // The default sheet is the only one, so an untouched dialog stores exactly one.
    ASSERT_EQ(debit.PanneauxSaisis.size(), 1u);
    const Panneau_p& p = debit.PanneauxSaisis[0];
    EXPECT_EQ(p.Longueur, 2500);
    EXPECT_EQ(p.Largeur, 1250);
    // Surface is the product of the two sides: 2500 × 1250 = 3 125 000.
    EXPECT_EQ(p.Surface, 2500 * 1250);
    EXPECT_EQ(p.Rect, (MONRect{0, 1250, 2500, 0}));
    EXPECT_EQ(p.Nb, 1);
    EXPECT_EQ(p.Sens, Horizontal);
    // Thickness 10 and glass type index 0 are what the default sheet carries when nothing is
    // typed.
    EXPECT_EQ(p.Epaisseur, 10);
    EXPECT_EQ(p.Essence, 0);
}

TEST_F(TSelPanneauxTest, SansSensDesMotifsLaPlaqueEstIndifferente) {
    // With the motif direction option off, the direction box is disabled and the stored sheet is
    // Indifferent whatever the default would be.
    reglages.Options.SensFil = 0;
    Preparer(DebitSimple);
    Montrer([](TSelPanneaux& d) {
        EXPECT_FALSE(d.CbxSens.isEnabled());
        Cliquer(d.BtnTerminer);
    });
    EXPECT_EQ(debit.PanneauxSaisis.at(0).Sens, Indifferent);
}

// Each row types one text into one box in the given unit. It then checks the refusal text, if any,
// what the box shows afterwards, and the integer stored in millimetres. For example, "12,37" in cm
// (factor 10) stores a length of 123, and "149,5" mm of thickness stores 150, while "150" is
// refused.
TEST_F(TSelPanneauxTest, ChaqueChampLuDansLUniteEstAccepteOuRefuse) {
    const struct {
        UNITE_MESURE unite;
        // Pointer to member choosing the box to type into, so one loop covers every box.
        QLineEdit TSelPanneaux::*edit;
        const char* texte;
        std::string message; // empty: accepted
        const char* affiche; // the box afterwards
        // Pointer to member choosing the stored field to compare with stocke.
        int32_t Panneau_p::*champ;
        int32_t stocke;
    } cas[] = {
        {{10, "cm"}, &TSelPanneaux::EdtLongueur, "12,37", "", "12,37", &Panneau_p::Longueur, 123},
        {{10, "cm"}, &TSelPanneaux::EdtEpaisseur, "0,64", "", "0,64", &Panneau_p::Epaisseur, 6},
        {{1, "mm"},
         &TSelPanneaux::EdtLongueur,
         "6000,5",
         "Valeur non valide pour une longueur !" + Rappel,
         "2500",
         &Panneau_p::Longueur,
         2500},
        {{1, "mm"}, &TSelPanneaux::EdtLongueur, "6000", "", "6000", &Panneau_p::Longueur, 6000},
        {{1, "mm"},
         &TSelPanneaux::EdtLargeur,
         "0,4",
         "Valeur non valide pour une largeur !" + Rappel,
         "100",
         &Panneau_p::Largeur,
         100},
        {{1, "mm"}, &TSelPanneaux::EdtEpaisseur, "149,5", "", "149,5", &Panneau_p::Epaisseur, 150},
        {{1, "mm"},
         &TSelPanneaux::EdtEpaisseur,
         "150",
         "Valeur non valide pour une épaisseur !" + Rappel,
         "",
         &Panneau_p::Epaisseur,
         10},
        {{1, "mm"}, &TSelPanneaux::EdtEpaisseur, "0", "", "0", &Panneau_p::Epaisseur, 0},
        {{1, "mm"},
         &TSelPanneaux::EdtNb,
         "0",
         "Valeur non valide pour un nombre !",
         "1",
         &Panneau_p::Nb,
         1},
        {{1, "mm"},
         &TSelPanneaux::EdtNb,
         "abc",
         "Valeur non valide pour un nombre !",
         "1",
         &Panneau_p::Nb,
         1},
        {{1, "mm"}, &TSelPanneaux::EdtNb, "-2", "", "-2", &Panneau_p::Nb, -2},
    };
    // A narrow default sheet, so that short lengths stay above the width.
    reglages.Options.LargeurDefaut = 100;
    // Every row starts from an empty job so that at(0) is the fresh default sheet. The length
    // default is 2500 and the width default is 100, set just above.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        debit.PanneauxSaisis.clear();
        // The unit is set before Preparer, so the labels built during preparation carry its name,
        // as checked on the first line of the script.
        reglages.UniteJob = c.unite;
        // DebitComplexe is used because in DebitSimple the thickness box is disabled.
        Preparer(DebitComplexe);
        // Queues the Ok that answers the single refusal box this row expects.
        if (!c.message.empty())
            faux.Messages.Repondre(R::Ok);
        // Counting first limits the message checks to what this row shows.
        const std::size_t avant = faux.Messages.Affichees().size();
        QString affiche;
        Montrer([&](TSelPanneaux& d) {
            EXPECT_EQ(d.lblEpaisseur.text(), QString("Epaisseur en ") + c.unite.Nom.c_str());
            // Ticking the box enables EdtNb, which starts disabled.
            Cliquer(d.ChbNbPanneaux);
            Saisir(d.*c.edit, c.texte);
            // Read before Terminer: after a refusal the box holds the restored value, or nothing
            // for a refused thickness.
            affiche = (d.*c.edit).text();
            Cliquer(d.BtnTerminer);
        });
        EXPECT_EQ(affiche, c.affiche);
        EXPECT_EQ(debit.PanneauxSaisis.at(0).*c.champ, c.stocke);
        if (c.message.empty()) {
            EXPECT_EQ(faux.Messages.Affichees().size(), avant);
        } else {
            ASSERT_EQ(faux.Messages.Affichees().size(), avant + 1);
            EXPECT_EQ(faux.Messages.Affichees().back(), Refus(c.message));
        }
    }
}

// A side refused when the sheet is written empties its box: the dialog then
// neither finishes nor moves on until that side is typed again, so that no
// side the user no longer sees is stored.
TEST_F(TSelPanneauxTest, UnCoteRefuseALEcritureNEstJamaisGardeEtBloqueLaPlaque) {
    const struct {
        const char* nom;
        const char* longueur; // typed before the width; nullptr: left as shown
        std::string refus;
        QLineEdit TSelPanneaux::*vide;
        const char* correction; // typed in the emptied box
        int32_t longueurFinale, largeurFinale;
    } cas[] = {
        {"largeur au-delà de la longueur", nullptr, "Valeur non valide pour une largeur !",
         &TSelPanneaux::EdtLargeur, "1200", 2500, 1200},
        {"les deux côtés tapés", "2000", "Valeur non valide pour une longueur !",
         &TSelPanneaux::EdtLongueur, "3500", 3500, 3000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Two sheets, 2500×1250 and 3000×2000. Typing a width of 3000 makes one side invalid when
        // the sheet is written.
        debit.PanneauxSaisis = {Plaque(2500, 1250), Plaque(3000, 2000)};
        Preparer(DebitSimple);
        // Four Ok answers: one for the refusal at write, then one each for the Terminer, Suivant
        // and Nouveau that the emptied side blocks.
        for (int i = 0; i < 4; ++i)
            faux.Messages.Repondre(R::Ok);
        const std::size_t avant = faux.Messages.Affichees().size();
        EXPECT_EQ(Montrer([&c](TSelPanneaux& d) {
                      if (c.longueur)
                          Saisir(d.EdtLongueur, c.longueur);
                      Saisir(d.EdtLargeur, "3000");
                      Cliquer(d.BtnTerminer);
                      // The refused side's box is now empty. In the first row that is the width,
                      // in the second the length typed as 2000.
                      EXPECT_TRUE((d.*c.vide).text().isEmpty());
                      Cliquer(d.BtnTerminer);
                      Cliquer(d.BtnSuivant);
                      Cliquer(d.BtnNouveau);
                      EXPECT_TRUE(d.isVisible());
                      // The counter still reads 1: neither Suivant nor Nouveau left the blocked
                      // sheet.
                      EXPECT_EQ(d.EdtCompteur.text(), "1");
                      EXPECT_TRUE((d.*c.vide).text().isEmpty());
                      // With the side typed again, 2500×1200 or 3500×3000 is a valid sheet and
                      // Terminer accepts it.
                      Saisir(d.*c.vide, c.correction);
                      Cliquer(d.BtnTerminer);
                  }),
                  QDialog::Accepted);
        EXPECT_EQ(faux.Messages.Affichees().size(), avant + 4);
        EXPECT_EQ(faux.Messages.Affichees().back(), Refus(c.refus));
        // Still two sheets: the blocked Nouveau added none.
        ASSERT_EQ(debit.PanneauxSaisis.size(), 2u);
        EXPECT_EQ(debit.PanneauxSaisis[0].Longueur, c.longueurFinale);
        EXPECT_EQ(debit.PanneauxSaisis[0].Largeur, c.largeurFinale);
    }
}

TEST_F(TSelPanneauxTest, UneNouvellePlaqueIntacteQuitteeParPrecedentEstProposeeALaSuppression) {
    const Message question{"Sélection des ",
                           "Vous n'avez apporter aucune modification aux caractéristiques de ce "
                           "plaques de verre. Voulez-vous le conserver ?",
                           IconeMessage::Aucune, BoutonsMessage::OuiNon};
    // Each pair is the answer to the keep question and the number of sheets left: Non drops the
    // untouched new sheet, Oui keeps it.
    for (const auto& [reponse, reste] : {std::pair{R::Non, 1u}, std::pair{R::Oui, 2u}}) {
        debit.PanneauxSaisis = {Plaque(3000, 2000)};
        Preparer(DebitSimple);
        faux.Messages.Repondre(reponse);
        Montrer([](TSelPanneaux& d) {
            Cliquer(d.BtnNouveau);
            EXPECT_EQ(d.EdtCompteur.text(), "2");
            EXPECT_EQ(d.EdtLongueur.text(), "2500");
            // While the new sheet is untouched, Nouveau stays disabled, so untouched sheets cannot
            // pile up.
            EXPECT_FALSE(d.BtnNouveau.isEnabled());
            Cliquer(d.BtnPred);
            EXPECT_EQ(d.EdtCompteur.text(), "1");
            EXPECT_EQ(d.EdtLongueur.text(), "3000");
            Cliquer(d.BtnTerminer);
        });
        // The keep question is the last message shown.
        EXPECT_EQ(faux.Messages.Affichees().back(), question);
        EXPECT_EQ(debit.PanneauxSaisis.size(), reste);
    }
}

TEST_F(TSelPanneauxTest, UnVitrageInconnuEstAjouteALaListeSurOui) {
    const struct {
        R reponse;
        std::vector<std::string> essences;
        int32_t essence;
    } cas[] = {{R::Oui, {"Clair", "Float", "Armé"}, 2}, {R::Non, {"Clair", "Float"}, -1}};
    for (const auto& c : cas) {
        debit.PanneauxSaisis.clear();
        // Reset on every row because an Oui on an earlier row appended to this list.
        essences = {"Clair", "Float"};
        Preparer(DebitComplexe);
        faux.Messages.Repondre(c.reponse);
        Montrer([](TSelPanneaux& d) {
            EXPECT_EQ(d.CbxEssence.currentText(), "Clair");
            SaisirListe(d.CbxEssence, "Armé");
            Cliquer(d.BtnTerminer);
        });
        EXPECT_EQ(
            faux.Messages.Affichees().back(),
            (Message{"Nouveau vitrage", "Voulez-vous ajouter ce vitrages à la liste des vitrages ?",
                     IconeMessage::Question, BoutonsMessage::OuiNon}));
        EXPECT_EQ(essences, c.essences);
        // EssenceAjoutee reports to the caller whether the glass list grew.
        EXPECT_EQ(d.EssenceAjoutee, c.reponse == R::Oui);
        EXPECT_EQ(d.CbxEssence.count(), static_cast<int>(c.essences.size()));
        EXPECT_EQ(debit.PanneauxSaisis.at(0).Essence, c.essence);
    }
}

// Three sheets. Deleting the second shows the first (3000), and Suivant stays enabled because one
// sheet is still after it.
TEST_F(TSelPanneauxTest, SupprimerRetireLaPlaqueAfficheeEtMontreLaPrecedente) {
    debit.PanneauxSaisis = {Plaque(3000, 2000), Plaque(2500, 1250), Plaque(2000, 1000)};
    Preparer(DebitSimple);
    Montrer([](TSelPanneaux& d) {
        Cliquer(d.BtnSuivant);
        Cliquer(d.BtnSupprimer);
        EXPECT_EQ(d.EdtCompteur.text(), "1");
        EXPECT_EQ(d.EdtLongueur.text(), "3000");
        EXPECT_TRUE(d.BtnSuivant.isEnabled());
        Cliquer(d.BtnSupprimer);
        // With the first deleted too, the remaining 2000 sheet is shown.
        EXPECT_EQ(d.EdtLongueur.text(), "2000");
        // The last one gives way to the default sheet.
        Cliquer(d.BtnSupprimer);
        EXPECT_EQ(d.EdtLongueur.text(), "2500");
        // Cancelling leaves Termine false, yet debit still receives the editor's list: the single
        // default sheet.
        Cliquer(d.BtnAnnul);
    });
    EXPECT_FALSE(d.Termine);
    ASSERT_EQ(debit.PanneauxSaisis.size(), 1u);
    EXPECT_EQ(debit.PanneauxSaisis[0].Longueur, 2500);
}

TEST_F(TSelPanneauxTest, EnModificationUnePlaqueQuiNeTientPlusLesVitragesEstRefusee) {
    const Message refus = Refus("Modification non valide pour ce plaque de verre car une au "
                                "moins des vitrages que vous avez déterminé ne peut plus être "
                                "insérée dans aucun plaque de verre !");
    debit.PanneauxSaisis = {Plaque(2500, 1250)};
    debit.PiecesSaisies = {Piece(1000, 500), Piece(2000, 1000)};
    // Modification mode: shortening the sheet to 1500 leaves the 2000×1000 piece with no sheet it
    // fits, so Terminer refuses and the dialog stays open. At 2000 both pieces fit.
    Preparer(DebitSimple, true);
    faux.Messages.Repondre(R::Ok);
    EXPECT_EQ(Montrer([](TSelPanneaux& d) {
                  Saisir(d.EdtLongueur, "1500");
                  Cliquer(d.BtnTerminer);
                  EXPECT_TRUE(d.isVisible());
                  Saisir(d.EdtLongueur, "2000");
                  Cliquer(d.BtnTerminer);
              }),
              QDialog::Accepted);
    // Only the one refusal is shown; the accepted Terminer adds nothing.
    EXPECT_EQ(faux.Messages.Affichees(), std::vector<Message>{refus});
    EXPECT_EQ(debit.PanneauxSaisis[0].Longueur, 2000);

    // A new sheet of the piece's direction leaves only such sheets to the piece:
    // finishing on it is checked too.
    debit.PanneauxSaisis = {Plaque(3000, 2000, Indifferent)};
    debit.PiecesSaisies = {Piece(2800, 1500, Horizontal)};
    Preparer(DebitSimple, true);
    faux.Messages.Repondre(R::Ok);
    Montrer([](TSelPanneaux& d) {
        Cliquer(d.BtnNouveau);
        // The new sheet is the default 2500×1250 horizontal, shorter than the piece's 2800, so
        // finishing is refused. Cancelling then closes the dialog unfinished.
        Cliquer(d.BtnTerminer);
        EXPECT_TRUE(d.isVisible());
        Cliquer(d.BtnAnnul);
    });
    EXPECT_EQ(faux.Messages.Affichees().back(), refus);
    EXPECT_FALSE(d.Termine);
}

TEST_F(TSelPanneauxTest, LeClicDroitChoisitUneDimensionDeLaListe) {
    // The third entry matches the default sheet shown, and the picker opens with that row
    // selected.
    dimensions = {{3000, 2000, 10, DebitSimple},
                  {2500, 1800, 10, DebitSimple},
                  {2500, 1250, 10, DebitSimple}};
    Preparer(DebitSimple);
    Montrer([this](TSelPanneaux& d) {
        // The script is registered before ClicDroit, so it is ready to drive the picker the
        // right-click opens.
        Scripter<TGestDimensions>([](TGestDimensions& g) {
            EXPECT_TRUE(g.ModeSelection);
            EXPECT_EQ(g.LbDimensions.currentRow(), 2);
            g.LbDimensions.setCurrentRow(1);
            emit g.LbDimensions.itemClicked(g.LbDimensions.item(1));
            Cliquer(g.BtnOK);
        });
        ClicDroit(d.EdtLongueur);
        // Choosing row 1 copies its 2500×1800 into the boxes. A plain selection leaves
        // DimensionsModifiees false.
        EXPECT_EQ(d.EdtLongueur.text(), "2500");
        EXPECT_EQ(d.EdtLargeur.text(), "1800");
        EXPECT_FALSE(d.DimensionsModifiees);
        // This time a new dimension is typed in the picker. It is appended to the list, sets
        // DimensionsModifiees and fills the sheet with 2100×1100.
        Scripter<TGestDimensions>([](TGestDimensions& g) {
            Saisir(g.EdtLongueur, "2100");
            Saisir(g.EdtLargeur, "1100");
            Cliquer(g.BtnOK);
        });
        ClicDroit(d.EdtLargeur);
        Cliquer(d.BtnTerminer);
    });
    EXPECT_TRUE(d.DimensionsModifiees);
    EXPECT_EQ(dimensions.back(), (DIMENSIONS{2100, 1100, 10, DebitSimple}));
    EXPECT_EQ(debit.PanneauxSaisis.at(0).Longueur, 2100);
    EXPECT_EQ(debit.PanneauxSaisis.at(0).Largeur, 1100);
}

} // namespace
} // namespace tavelune
