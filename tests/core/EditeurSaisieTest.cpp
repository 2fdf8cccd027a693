// The rules of the sheet and piece entry, without any window: the checks and
// the texts they show, the moves, additions, deletions and numbering.
#include "FabriqueDebit.h"

#include "documents/FichiersReglages.h"
#include "session/EditeurPanneaux.h"
#include "session/EditeurPieces.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tavelune {
namespace {

using test::Plaque;

// This reminder follows the length, width and thickness refusals but not the count refusal, as the
// expected texts below show.
const std::string Rappel =
    "\nVous avez peut-être saisie un nombre ne comportant pas le séparateur décimal \",\".";
const std::string LongueurInvalide = "Valeur non valide pour une longueur !";
const std::string LargeurInvalide = "Valeur non valide pour une largeur !";
const std::string NombreInvalide = "Valeur non valide pour un nombre !";
const std::string PieceInvalide =
    "Vous devez saisir des caractéristiques valides pour la vitrage, c'est à dire, permettant son "
    "insertion dans au moins l'un des plaques de verre que vous avez sélectionnés !";

CadreSaisie Cadre(int32_t type = DebitSimple, bool modification = false) {
    return {type, OptionsParDefaut(Textes()), modification, {}};
}

// The editors as the dialogs start them.
EditeurPanneaux Panneaux(std::vector<Panneau_p> panneaux, std::vector<TPiece> pieces = {},
                         const CadreSaisie& cadre = Cadre()) {
    // The editor is built, then Commencer, then Initialiser, the same order the dialogs use. An
    // empty sheet list still yields one new sheet (see UnePlaqueNeuveEstCelleDesOptions).
    EditeurPanneaux e(Textes(), cadre.Options);
    e.Commencer(cadre, {std::move(panneaux), std::move(pieces)});
    e.Initialiser();
    return e;
}

EditeurPieces Pieces(std::vector<Panneau_p> panneaux, const std::vector<std::pair<int, int>>& cotes,
                     const CadreSaisie& cadre = Cadre()) {
    // Each side pair becomes a piece designated "Vitrage" through test::AjouterPiece. The pieces,
    // designations and references are then handed over together with the sheets.
    Debit debit;
    for (const auto& [longueur, largeur] : cotes)
        test::AjouterPiece(debit, longueur, largeur, "Vitrage");
    EditeurPieces e(Textes(), cadre.Options);
    e.Commencer(cadre,
                {{debit.PiecesSaisies, debit.Designations, debit.References}, std::move(panneaux)});
    e.Initialiser();
    return e;
}

void AttendreRefus(const Verdict& verdict, const std::string& texte) {
    EXPECT_FALSE(verdict.Accepte);
    EXPECT_EQ(verdict.Texte, texte);
}

std::vector<std::string> References(const EditeurPieces& e) {
    return e.Liste().References;
}

// ---------------------------------------------------------------- sheets

TEST(EditeurPanneaux, ChaqueChampEstAccepteOuRefuseAvecSonTexte) {
    using Saisie = std::function<Verdict(EditeurPanneaux&)>;
    // `champ` is a pointer to a member, so one loop can check any int32_t field of the stored
    // sheet. A refused entry leaves the default, which is 2500 for the length, 1250 for the width,
    // 10 for the thickness and 1 for the count. Worked values: 3000.9 is truncated to 3000; 6000
    // passes but 6000.5 does not; 149.5 is accepted and stored as 150, while 150 typed is refused,
    // so the limit is checked before rounding; -2 is accepted but 0 is not; 10 inches is stored as
    // 254.
    const struct {
        const char* nom;
        Saisie saisie;
        std::string refus; // empty: accepted
        int32_t Panneau_p::*champ;
        int32_t stocke; // after Terminer
    } cas[] = {
        {"longueur tronquée", [](auto& e) { return e.ChoisirLongueur(3000.9); }, "",
         &Panneau_p::Longueur, 3000},
        // Kept in single precision before truncating, as the entry always did.
        {"largeur en pouces",
         [](auto& e) { return e.ChoisirLargeur(10 * static_cast<double>(FacteurPouce())); }, "",
         &Panneau_p::Largeur, 254},
        {"longueur au maximum", [](auto& e) { return e.ChoisirLongueur(6000); }, "",
         &Panneau_p::Longueur, 6000},
        {"longueur au-delà", [](auto& e) { return e.ChoisirLongueur(6000.5); },
         LongueurInvalide + Rappel, &Panneau_p::Longueur, 2500},
        {"longueur illisible", [](auto& e) { return e.ChoisirLongueur(std::nullopt); },
         LongueurInvalide + Rappel, &Panneau_p::Longueur, 2500},
        {"largeur sous 1 mm", [](auto& e) { return e.ChoisirLargeur(0.9); },
         LargeurInvalide + Rappel, &Panneau_p::Largeur, 1250},
        {"épaisseur arrondie", [](auto& e) { return e.ChoisirEpaisseur(149.5); }, "",
         &Panneau_p::Epaisseur, 150},
        {"épaisseur nulle", [](auto& e) { return e.ChoisirEpaisseur(0); }, "",
         &Panneau_p::Epaisseur, 0},
        {"épaisseur au-delà", [](auto& e) { return e.ChoisirEpaisseur(150); },
         "Valeur non valide pour une épaisseur !" + Rappel, &Panneau_p::Epaisseur, 10},
        {"nombre négatif", [](auto& e) { return e.ChoisirNombre(-2); }, "", &Panneau_p::Nb, -2},
        {"nombre nul", [](auto& e) { return e.ChoisirNombre(0); }, NombreInvalide, &Panneau_p::Nb,
         1},
        {"nombre illisible", [](auto& e) { return e.ChoisirNombre(std::nullopt); }, NombreInvalide,
         &Panneau_p::Nb, 1},
    };
    // Each case uses a fresh complex-job editor holding one new sheet. Terminer is expected to
    // succeed even after a refusal, since the refused value was never kept.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EditeurPanneaux e = Panneaux({}, {}, Cadre(DebitComplexe));
        const Verdict verdict = c.saisie(e);
        EXPECT_EQ(verdict.Accepte, c.refus.empty());
        EXPECT_EQ(verdict.Texte, c.refus);
        EXPECT_TRUE(e.Terminer());
        EXPECT_EQ(e.Panneaux().at(0).*c.champ, c.stocke);
    }
}

TEST(EditeurPanneaux, UnePlaqueNeuveEstCelleDesOptions) {
    CadreSaisie cadre = Cadre();
    // A SensFil of 0 gives the new sheet the Indifferent direction. Its 2500 by 1250 sides give a
    // surface of 3125000.
    cadre.Options.SensFil = 0;
    const EditeurPanneaux e = Panneaux({}, {}, cadre);
    ASSERT_EQ(e.Panneaux().size(), 1u);
    const Panneau_p& p = e.Panneaux()[0];
    EXPECT_EQ(p.Rect, (MONRect{0, 1250, 2500, 0}));
    EXPECT_EQ(p.Surface, 2500 * 1250);
    EXPECT_EQ(p.Sens, Indifferent);
    EXPECT_EQ(p.Epaisseur, EpaisseurParDefaut);
    EXPECT_EQ(e.Courantes().Longueur, 2500);
}

// The width is written against the length it will have: a refused side is
// dropped and its box emptied, and nothing is written, by any move, until a
// side is typed there again.
TEST(EditeurPanneaux, UnCoteRefuseALEcritureBloqueLaPlaqueJusquALaSaisieSuivante) {
    const struct {
        const char* nom;
        std::function<void(EditeurPanneaux&)> saisie;
        std::string refus;
        Verdict::Cote vide;
        std::function<void(EditeurPanneaux&)> correction;
        int32_t longueur, largeur; // after the correction
    } cas[] = {
        {"largeur au-delà de la longueur", [](auto& e) { e.ChoisirLargeur(3000); }, LargeurInvalide,
         Verdict::Cote::Largeur,
         [](auto& e) {
             e.ChoisirLongueur(3500);
             e.ChoisirLargeur(1200);
         },
         3500, 1200},
        // The length is the side refused; the width typed stays waiting for it.
        {"les deux côtés tapés",
         [](auto& e) {
             // A length of 2000 is shorter than the 2200 width just typed, so the length is the
             // side refused. The 2200 width is kept and stored once a length of 3000 arrives.
             e.ChoisirLongueur(2000);
             e.ChoisirLargeur(2200);
         },
         LongueurInvalide, Verdict::Cote::Longueur, [](auto& e) { e.ChoisirLongueur(3000); }, 3000,
         2200},
        {"une dimension choisie remplit les deux", [](auto& e) { e.ChoisirLargeur(3000); },
         LargeurInvalide, Verdict::Cote::Largeur,
         [](auto& e) {
             e.ChoisirDimensions({2000, 1000, 10, DebitSimple});
         },
         2000, 1000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The cursor starts on the first sheet, 2500 by 1250. Its stored sides must stay exactly
        // as they were through every refused move that follows.
        EditeurPanneaux e = Panneaux({Plaque(2500, 1250), Plaque(3000, 2000)});
        c.saisie(e);
        // The same refusal, with the same text and the same side to empty, comes back from two
        // Terminer calls in a row, from Suivant and from Nouveau. The cursor never leaves sheet 0.
        for (const Verdict& refus : {e.Terminer(), e.Terminer(), e.Suivant(), e.Nouveau()}) {
            AttendreRefus(refus, c.refus);
            EXPECT_EQ(refus.AVider, c.vide);
        }
        EXPECT_EQ(e.Index(), 0);
        ASSERT_EQ(e.Panneaux().size(), 2u);
        EXPECT_EQ(e.Panneaux()[0].Longueur, 2500);
        EXPECT_EQ(e.Panneaux()[0].Largeur, 1250);
        c.correction(e);
        EXPECT_TRUE(e.Terminer());
        EXPECT_EQ(e.Panneaux()[0].Longueur, c.longueur);
        EXPECT_EQ(e.Panneaux()[0].Largeur, c.largeur);
    }
    // A value refused as typed puts the stored one back in its box, and a
    // delete leaves nothing to wait for.
    EditeurPanneaux e = Panneaux({Plaque(2500, 1250), Plaque(3000, 2000)});
    // A width of 3000 is wider than the stored 2500 length, so Terminer refuses it. Typing an
    // unreadable width afterwards restores 1250 and clears the block. The second block is cleared
    // instead by deleting the sheet and starting over.
    e.ChoisirLargeur(3000);
    e.Terminer();
    e.ChoisirLargeur(std::nullopt);
    EXPECT_TRUE(e.Terminer());
    EXPECT_EQ(e.Panneaux()[0].Largeur, 1250);
    e.ChoisirLargeur(3000);
    e.Terminer();
    e.Supprimer();
    e.Initialiser();
    EXPECT_TRUE(e.Terminer());
}

TEST(EditeurPanneaux, UnePlaqueNeuveIntacteQuitteeParPrecedentEstGardeeOuRetiree) {
    for (const bool garder : {true, false}) {
        // On the only existing sheet nothing is asked. Nouveau adds an untouched sheet at index 1;
        // Precedent then asks whether to keep it and goes back to 0, either keeping it (two
        // sheets) or dropping it (one).
        EditeurPanneaux e = Panneaux({Plaque(3000, 2000)});
        EXPECT_FALSE(e.QuestionAvantPrecedent());
        EXPECT_TRUE(e.Nouveau());
        EXPECT_EQ(e.Index(), 1);
        EXPECT_TRUE(e.QuestionAvantPrecedent());
        EXPECT_EQ(e.QuestionConserver(),
                  "Vous n'avez apporter aucune modification aux caractéristiques de ce plaques de "
                  "verre. Voulez-vous le conserver ?");
        EXPECT_TRUE(e.Precedent(garder));
        EXPECT_EQ(e.Index(), 0);
        EXPECT_EQ(e.Panneaux().size(), garder ? 2u : 1u);
    }
    // A field accepted makes it an entry like the others.
    EditeurPanneaux e = Panneaux({Plaque(3000, 2000)});
    // An accepted count of 2 marks the new sheet as touched, so no question is asked and it is
    // kept with Nb 2.
    e.Nouveau();
    e.ChoisirNombre(2);
    EXPECT_FALSE(e.QuestionAvantPrecedent());
    EXPECT_TRUE(e.Precedent());
    EXPECT_EQ(e.Panneaux()[1].Nb, 2);
}

TEST(EditeurPanneaux, SupprimerDitCeQuiSuit) {
    // The rows cover a delete at index 0 of 3 (Recommencer), at index 1 or 2 of 3 (Precedent), and
    // at index 1 of 2 (Recommencer). After each delete the list is one sheet shorter and nothing
    // counts as modified.
    const struct {
        int32_t suivants; // Suivant pressed before
        std::size_t taille;
        ApresSuppression suite;
    } cas[] = {{0, 3, ApresSuppression::Recommencer},
               {1, 3, ApresSuppression::Precedent},
               {2, 3, ApresSuppression::Precedent},
               {1, 2, ApresSuppression::Recommencer}};
    for (const auto& c : cas) {
        std::vector<Panneau_p> panneaux = {Plaque(3000, 2000), Plaque(2500, 1250),
                                           Plaque(2000, 1000)};
        panneaux.resize(c.taille);
        EditeurPanneaux e = Panneaux(panneaux);
        for (int32_t i = 0; i < c.suivants; ++i)
            e.Suivant();
        EXPECT_EQ(e.Supprimer(), c.suite) << c.suivants << " " << c.taille;
        EXPECT_EQ(e.Panneaux().size(), c.taille - 1);
        EXPECT_TRUE(e.AucuneModification());
    }
}

TEST(EditeurPanneaux, EnModificationLesPiecesDoiventTenirSaufSurLaNouvelleEnChemin) {
    const std::string refus = "Modification non valide pour ce plaque de verre car une au moins "
                              "des vitrages que vous avez déterminé ne peut plus être insérée "
                              "dans aucun plaque de verre !";
    const CadreSaisie modification = Cadre(DebitSimple, true);
    // In modification mode the 2000 by 1000 piece must still fit a sheet: a length of 1500 is
    // refused and 2000 is accepted.
    EditeurPanneaux e = Panneaux({Plaque(2500, 1250)}, {test::Piece(2000, 1000)}, modification);
    e.ChoisirLongueur(1500);
    AttendreRefus(e.Terminer(), refus);
    e.ChoisirLongueur(2000);
    EXPECT_TRUE(e.Terminer());

    // A new sheet of the piece's direction leaves only such sheets to it:
    // moving on from it is let through, finishing on it is not.
    e = Panneaux({Plaque(3000, 2000, Indifferent)}, {test::Piece(2800, 1500, Horizontal)},
                 modification);
    // The new untouched sheet is kept with Precedent(true), which is allowed; only Terminer then
    // refuses.
    EXPECT_TRUE(e.Nouveau());
    EXPECT_TRUE(e.Precedent(true));
    AttendreRefus(e.Terminer(), refus);
    // Outside modification nothing is checked.
    e = Panneaux({Plaque(2500, 1250)}, {test::Piece(2000, 1000)});
    e.ChoisirLongueur(1500);
    EXPECT_TRUE(e.Terminer());
}

// ---------------------------------------------------------------- pieces

TEST(EditeurPieces, LesCotesSontLimiteesParLesPlaquesSelonLeSens) {
    // With one 2500 by 1250 sheet, a Horizontal piece gets the sheet's sides as limits: a length
    // of 2500.4 passes and 2500.5 fails, and a width of 1251 fails. A Vertical piece has them
    // swapped: a length of 1200 passes and 1300 fails, a width of 2500 passes and 2501 fails. A
    // length of 0, 0.4 or an unreadable entry is refused, while a width of 0.5 is accepted.
    // Modifie follows acceptance in every row.
    const std::string longueur = LongueurInvalide + Rappel +
                                 "\nOu peut-être une longueur supérieur à la plus grande longueur "
                                 "des plaques de verre.";
    const std::string largeur = LargeurInvalide + Rappel +
                                "\nOu peut-être une largeur supérieur à la plus grande largeur des "
                                "plaques de verre.";
    const struct {
        int32_t sens;
        bool longueur;
        std::optional<double> mm;
        bool accepte;
    } cas[] = {
        {Horizontal, true, 2600, false},         {Horizontal, true, 2500, true},
        {Horizontal, true, 2500.4, true},        {Horizontal, true, 2500.5, false},
        {Vertical, true, 1300, false},           {Vertical, true, 1200, true},
        {Vertical, false, 2500, true},           {Vertical, false, 2501, false},
        {Indifferent, true, 2500, true},         {Indifferent, false, 2501, false},
        {Horizontal, false, 1251, false},        {Horizontal, true, 0, false},
        {Horizontal, true, std::nullopt, false}, {Horizontal, true, 0.4, false},
        {Horizontal, false, 0.5, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.sens << " " << c.longueur << " " << c.mm.value_or(-1));
        EditeurPieces e = Pieces({Plaque(2500, 1250)}, {});
        e.ChoisirSens(c.sens);
        const Verdict verdict = c.longueur ? e.ChoisirLongueur(c.mm) : e.ChoisirLargeur(c.mm);
        EXPECT_EQ(verdict.Accepte, c.accepte);
        EXPECT_EQ(verdict.Texte, c.accepte ? "" : c.longueur ? longueur : largeur);
        EXPECT_EQ(e.Modifie(c.longueur ? ChampLongueur : ChampLargeur), c.accepte);
    }
}

TEST(EditeurPieces, UnChangementDeSensRecontroleLesCotesAcceptees) {
    // A 2000 length fits a Horizontal piece. Once the direction becomes Vertical, the length must
    // fit within 1250, so it fails the recheck and is cleared to 0, while the 1000 width still
    // fits within 2500. Nouveau then refuses the piece that has no length.
    EditeurPieces e = Pieces({Plaque(2500, 1250)}, {});
    EXPECT_TRUE(e.ChoisirLongueur(2000));
    EXPECT_TRUE(e.ChoisirLargeur(1000));
    e.ChoisirSens(Vertical);
    EXPECT_FALSE(e.RecontrolerCote(true));
    EXPECT_TRUE(e.RecontrolerCote(false));
    EXPECT_FALSE(e.Modifie(ChampLongueur));
    EXPECT_EQ(e.Courantes().Longueur, 0);
    AttendreRefus(e.Nouveau(), PieceInvalide);
}

TEST(EditeurPieces, LesReferencesVidesTropLonguesOuPrisesSontRefuseesSansTexte) {
    const struct {
        const char* reference;
        bool accepte;
    } cas[] = {{"abcd", false}, {"b", false}, {"a", false},
               {"", false},     {"é1", true}, {"xyz", true}};
    for (const auto& c : cas) {
        // The two pieces hold "a" and "b", and the current piece is the one holding "a". Both "a"
        // and "b" are refused, and so are the empty reference and the four-letter "abcd", while
        // "é1" and "xyz" are accepted. A refusal never carries a text and leaves "a" in place.
        EditeurPieces e = Pieces({Plaque(2500, 1250)}, {{1000, 500}, {800, 400}});
        const Verdict verdict = e.ChoisirReference(c.reference);
        EXPECT_EQ(verdict.Accepte, c.accepte) << c.reference;
        EXPECT_TRUE(verdict.Texte.empty());
        EXPECT_EQ(e.Courantes().Reference, c.accepte ? c.reference : "a");
    }
}

TEST(EditeurPieces, NouveauNumeroteEtEcritLaPieceMontree) {
    // Before any side is given, Nouveau refuses. After 1000 by 500 and the designation "Porte",
    // the piece is written with a surface of 500000, a thickness of 8 and an essence of 1, and the
    // next piece is offered as "Vitrage2" with reference "b".
    EditeurPieces e = Pieces({Plaque(2500, 1250, Horizontal, 1, 8, 1)}, {});
    EXPECT_EQ(e.Courantes().Designation, "Vitrage1");
    EXPECT_EQ(e.Courantes().Reference, "a");
    AttendreRefus(e.Nouveau(), PieceInvalide);
    e.ChoisirLongueur(1000);
    e.ChoisirLargeur(500);
    e.ChoisirDesignation("Porte");
    EXPECT_TRUE(e.Nouveau());
    EXPECT_EQ(e.Index(), 1);
    EXPECT_EQ(e.Courantes().Designation, "Vitrage2");
    EXPECT_EQ(e.Courantes().Reference, "b");
    const TPiece& p = e.Liste().Pieces[0];
    EXPECT_EQ(p.Surface, 500000);
    EXPECT_EQ(p.Epaisseur, 8);
    EXPECT_EQ(p.Essence, 1);
    EXPECT_EQ(e.Liste().Designations, (std::vector<std::string>{"Porte", "Vitrage2"}));
}

TEST(EditeurPieces, TerminerRetireLaDerniereSansCotesEtRefuseLesAutres) {
    const struct {
        const char* nom;
        std::function<void(EditeurPieces&)> avant;
        bool accepte;
        std::size_t reste;
    } cas[] = {
        {"dernière sans cotes", [](auto& e) { e.Nouveau(); }, true, 1},
        {"dernière sans largeur",
         [](auto& e) {
             e.Nouveau();
             e.ChoisirLongueur(800);
         },
         true, 1},
        {"plus large que longue",
         [](auto& e) {
             e.ChoisirLongueur(500);
             e.ChoisirLargeur(1000);
         },
         false, 1},
        {"écrite", [](auto& e) { e.ChoisirNombre(3); }, true, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts from one written 1000 by 500 piece. A trailing new piece with no width,
        // or with no sides at all, is dropped and Terminer succeeds. A current piece that is wider
        // than it is long is refused instead.
        EditeurPieces e = Pieces({Plaque(2500, 1250)}, {{1000, 500}});
        c.avant(e);
        const Verdict verdict = e.Terminer();
        EXPECT_EQ(verdict.Accepte, c.accepte);
        EXPECT_EQ(verdict.Texte, c.accepte ? "" : PieceInvalide);
        EXPECT_EQ(e.Liste().Pieces.size(), c.reste);
    }
    // A list with no piece at all cannot be finished.
    EditeurPieces vide = Pieces({Plaque(2500, 1250)}, {});
    AttendreRefus(vide.Terminer(), PieceInvalide);
}

TEST(EditeurPieces, UnePieceNeuveIntacteQuitteeParPrecedent) {
    EditeurPieces e = Pieces({Plaque(2500, 1250)}, {{1000, 500}});
    e.Nouveau();
    EXPECT_TRUE(e.QuestionAvantPrecedent());
    EXPECT_EQ(e.QuestionConserver(),
              "Vous n'avez saisie aucune valeur pour la longueur et la largeur de cette vitrage. "
              "Voulez-vous la conserver et saisir les valeurs manquantes ?");
    // Keeping it means giving its sides: the cursor stays.
    AttendreRefus(e.Precedent(true), PieceInvalide);
    // Keeping the untouched piece required its sides, so the refusal leaves the cursor on it.
    // Precedent(false) drops it, leaving only reference "a".
    EXPECT_EQ(e.Index(), 1);
    EXPECT_TRUE(e.Precedent(false));
    EXPECT_EQ(e.Index(), 0);
    EXPECT_EQ(References(e), std::vector<std::string>{"a"});

    // A count refused makes it touched: no question, and its check refuses.
    e.Nouveau();
    // A refused count of 0 still marks the piece as touched. No question is asked, and leaving it
    // runs the check that refuses it.
    e.ChoisirNombre(0);
    EXPECT_FALSE(e.QuestionAvantPrecedent());
    AttendreRefus(e.Precedent(), PieceInvalide);
}

TEST(EditeurPieces, SupprimerRenumeroteEtRevientSurLaPrecedente) {
    // Deleting index 1 of three pieces asks for Precedent. The former third piece (800 long) moves
    // to index 1 and is renumbered with Numero 1 and IndexDesignation 1, but it keeps its
    // reference "c". Deleting index 0 of the two remaining pieces then asks for Recommencer.
    EditeurPieces e = Pieces({Plaque(2500, 1250)}, {{1000, 500}, {900, 400}, {800, 300}});
    e.Suivant();
    EXPECT_EQ(e.Supprimer(), ApresSuppression::Precedent);
    EXPECT_TRUE(e.Precedent());
    EXPECT_EQ(e.Index(), 0);
    EXPECT_EQ(e.Courantes().Longueur, 1000);
    const TPiece& p = e.Liste().Pieces[1];
    EXPECT_EQ(p.Longueur, 800);
    EXPECT_EQ(p.Numero, 1);
    EXPECT_EQ(p.IndexDesignation, 1);
    EXPECT_EQ(References(e), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(e.Supprimer(), ApresSuppression::Recommencer);
}

// After a delete renumbered the pieces, the letters of the new piece's number
// may be another piece's: the reference proposed is one that no piece has.
TEST(EditeurPieces, ApresUneSuppressionLaReferenceProposeeEstLibre) {
    // The remaining pieces hold "a" and "c". The new piece at position 2 is offered "b", the first
    // reference that no piece holds.
    EditeurPieces e = Pieces({Plaque(2500, 1250)}, {{1000, 500}, {900, 400}, {800, 300}});
    e.Suivant();
    e.Supprimer();
    e.Precedent();
    EXPECT_TRUE(e.Nouveau());
    EXPECT_EQ(e.Courantes().Reference, "b");
    EXPECT_EQ(References(e), (std::vector<std::string>{"a", "c", "b"}));
}

TEST(EditeurPieces, LaPremiereReferenceLibreSuitLOrdreDesLettres) {
    // This builds the 26 one-letter, 676 two-letter and 17576 three-letter references. The first
    // free reference runs through single letters, then pairs, then triples; texts outside that
    // sequence, such as "x1" or "A", take nothing from it, and once all of it is taken the result
    // is empty.
    std::vector<std::string> uneLettre, deuxLettres, toutes;
    for (char a = 'a'; a <= 'z'; ++a) {
        uneLettre.push_back({a});
        for (char b = 'a'; b <= 'z'; ++b) {
            deuxLettres.push_back({a, b});
            for (char c = 'a'; c <= 'z'; ++c)
                toutes.push_back({a, b, c});
        }
    }
    const auto avec = [](std::vector<std::string> liste, const std::vector<std::string>& plus) {
        liste.insert(liste.end(), plus.begin(), plus.end());
        return liste;
    };
    const std::vector<std::string> unesEtDeux = avec(uneLettre, deuxLettres);
    const struct {
        const char* nom;
        std::vector<std::string> prises;
        std::string libre;
    } cas[] = {
        {"aucune", {}, "a"},
        {"à la suite", {"a", "b"}, "c"},
        {"un trou", {"a", "c"}, "b"},
        {"d'autres textes", {"b", "x1", "A"}, "a"},
        {"les 26 lettres", uneLettre, "aa"},
        {"les 26 et aa", avec(uneLettre, {"aa"}), "ab"},
        {"jusqu'à zz", unesEtDeux, "aaa"},
        {"toutes", avec(unesEtDeux, toutes), ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(PremiereReferenceLibre(c.prises), c.libre) << c.nom;
}

// The job file keeps 49 characters of a designation: more never reaches it.
TEST(EditeurPieces, UneDesignationEstGardeeDansLaLimiteDuFichier) {
    // Sixty "é" make 120 bytes in UTF-8. The kept prefix is measured in bytes, two per "é", so the
    // cut falls between whole characters.
    std::string longue;
    for (int i = 0; i < 60; ++i)
        longue += "é";
    EditeurPieces e = Pieces({Plaque(2500, 1250)}, {{1000, 500}});
    e.ChoisirDesignation(longue);
    EXPECT_TRUE(e.Terminer());
    EXPECT_EQ(e.Liste().Designations.at(0), longue.substr(0, 2 * CaracteresDesignation));
}

TEST(EditeurPieces, LEpaisseurDUnDebitComplexeEstCelleDUnePlaque) {
    const struct {
        double mm;
        bool suffisante;
        bool accepte;
        int32_t courante; // a refused one leaves the first sheet's
    } cas[] = {{6, false, true, 6},   {5.5, false, true, 6}, {5, false, false, 4},
               {5, true, true, 5},    {7, true, false, 4},   {150, true, false, 4},
               {-0.5, true, false, 4}};
    // Without the flag, only a value that rounds to a sheet's thickness passes: 6, or 5.5 kept as
    // 6. With the flag, 5 also passes, while 7, 150 and -0.5 never do. Modifie follows acceptance
    // in every row.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mm);
        EditeurPieces e =
            Pieces({Plaque(2500, 1250, Horizontal, 1, 4), Plaque(3000, 2000, Horizontal, 1, 6)}, {},
                   Cadre(DebitComplexe));
        const Verdict verdict = e.ChoisirEpaisseur(c.mm, c.suffisante);
        EXPECT_EQ(verdict.Accepte, c.accepte);
        if (!c.accepte) {
            EXPECT_EQ(verdict.Texte, "Valeur non valide pour une épaisseur !" + Rappel +
                                         "\nOu cette épaisseur ne s'accorde avec aucune des "
                                         "épaisseurs des plaques de verre.");
        }
        EXPECT_EQ(e.Modifie(ChampEpaisseur), c.accepte);
        EXPECT_EQ(e.Courantes().Epaisseur, c.courante);
    }
}

TEST(EditeurPieces, HorsModificationLePremierControleEffaceLesMarges) {
    // The piece is the exact size of the sheet, and the job has margins of 10. Outside
    // modification, the first check clears the margins to 0, so the piece fits and Terminer
    // succeeds. In modification the margins stay at 10, and Terminer refuses the piece.
    for (const bool modification : {false, true}) {
        CadreSaisie cadre = Cadre(DebitSimple, modification);
        cadre.MargesJob = {10, 10, 0, 0, 0};
        EditeurPieces e = Pieces({Plaque(2500, 1250)}, {}, cadre);
        e.ChoisirLongueur(2500);
        e.ChoisirLargeur(1250);
        EXPECT_EQ(e.Terminer().Accepte, !modification);
        EXPECT_EQ(e.MargesJob().MargeLongueur, modification ? 10 : 0);
    }
}

} // namespace
} // namespace tavelune
