// The new-job wizard driven from the main window: the dialogs in their order,
// the plan, the saved file, the margin step, and the ways to give up.
#include "../core/FabriqueDebit.h"
#include "FixtureFenetre.h"

#include "dialogs/TSelDebit.h"
#include "dialogs/TSelMarge.h"
#include "dialogs/TSelMargesMultiples.h"
#include "dialogs/TSelPanneaux.h"
#include "dialogs/TSelPieces.h"
#include "documents/FichiersReglages.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace tavelune {
namespace {

using namespace pilote;
using R = ReponseMessage;

// Drives the new-job command of the main window through scripted dialogs, then checks the
// resulting job, the window state and the saved file. Each test queues its dialog scripts and
// message answers first and only then triggers the command, because the wizard runs its dialogs
// modally and the command returns only once they are done. The fixture's fake platform records
// executed dialog captions and shown message boxes in order, so the checks compare whole
// sequences. Annulation is the notice expected whenever the wizard is given up, whatever the step.
const std::string Annulation = "Annulation de la création d'un nouveau débit !";

class NouveauDebitTest : public TestFenetre {
protected:
    // Scripts the first dialog: the complex-job radio button and the differentiated-margins box
    // are clicked only when asked, then OK closes it, or Cancel when annuler is set.
    void TypeDebit(bool complexe, bool margesDifferenciees = false, bool annuler = false) {
        Scripter<TSelDebit>([=](TSelDebit& d) {
            if (complexe)
                d.RbtnDebitComplexe->click();
            if (margesDifferenciees)
                d.CBoxMargesDiff->click();
            Cliquer(annuler ? *d.btnAnnul : *d.btnOk);
        });
    }
    // The proposed default sheet, 2500 x 1250, as it is.
    void PlaqueParDefaut() {
        Scripter<TSelPanneaux>([](TSelPanneaux& d) { Cliquer(d.BtnTerminer); });
    }
    // Two pieces, 1000 x 500 and 800 x 600.
    void DeuxPieces() {
        Scripter<TSelPieces>([](TSelPieces& d) {
            Saisir(d.EdtLongueur, "1000");
            Saisir(d.EdtLargeur, "500");
            Cliquer(d.BtnNouveau);
            Saisir(d.EdtLongueur, "800");
            Saisir(d.EdtLargeur, "600");
            Cliquer(d.BtnTerminer);
        });
    }
    // Writes a settings file into the test folder that turns the margin step on, with the options
    // marked as set; it has to run before Demarrer so the window reads it at start. An empty
    // return from EcrireReglages is taken as success.
    void DemanderMarge() {
        Reglages r;
        r.Options = OptionsParDefaut(Textes());
        r.Options.DemanderMarge = 1;
        r.Marques.Options = true;
        ASSERT_TRUE(EcrireReglages(Dossier(), r).empty());
    }
};

// What the wizard above enters, built by hand.
Debit DebitAttendu() {
    // Holds only what the wizard enters, one sheet and two pieces named Vitrage, so its written
    // form is exactly what the saved file must contain.
    Debit d;
    d.PanneauxSaisis = {test::Plaque(2500, 1250)};
    test::AjouterPiece(d, 1000, 500, "Vitrage");
    test::AjouterPiece(d, 800, 600, "Vitrage");
    return d;
}

TEST_F(NouveauDebitTest, TroisDialoguesUnPlanPuisLeFichierEnregistre) {
    TFDebit& f = Demarrer();
    TypeDebit(false);
    PlaqueParDefaut();
    DeuxPieces();
    // The click runs the whole wizard; the three scripts queued above answer its dialogs in turn.
    Bouton("BtnNouveau").click();

    // Without the margin option no fourth dialog is executed.
    EXPECT_EQ(faux.Modal.Executes(), (std::vector<std::string>{"Sélection du type de débit",
                                                               "Sélection des plaques de verre",
                                                               "Sélection des vitrages"}));
    EXPECT_TRUE(faux.Messages.Affichees().empty());
    const Debit& job = f.Job();
    ASSERT_EQ(job.Panneaux.size(), 1u);
    EXPECT_EQ(job.Panneaux[0].Pieces.size(), 2u);
    EXPECT_EQ(job.MargesJob, Marges{});
    EXPECT_EQ(job.TraitScie, 0);
    EXPECT_FALSE(job.Metrages.empty());
    EXPECT_FALSE(job.Pages.empty());
    // A fresh job is loaded, modified and never saved, which is why the title carries no file name
    // yet.
    EXPECT_TRUE(f.Etat().DebitCharge && f.Etat().JamaisEnregistre && f.Etat().Modifie);
    EXPECT_EQ(Titre(), "Tavelune");
    EXPECT_TRUE(CommandesDebitActives());
    EXPECT_TRUE(Bouton("SBtnPanneaux").isChecked());
    // With one sheet in the plan the counter reads 1\1.
    EXPECT_EQ(Compteur(), "1\\1");

    const fs::path chemin = Dossier() / "neuf.deb";
    // The save dialog's answer is queued before the command, which has to ask for a path because
    // the job was never saved.
    faux.Fichiers.Repondre(chemin.string());
    Action("Enregistrer").trigger();
    // The proposed name is NouveauDebit.deb because the job has no file yet.
    EXPECT_EQ(faux.Fichiers.Demandes().back().Demande.NomInitial, "NouveauDebit.deb");
    // Compared byte for byte with EcrireDebit applied to the hand-built job and the same
    // glass-type list, so the saved file must hold the entered data and nothing more.
    EXPECT_EQ(Lire(chemin), EcrireDebit(DebitAttendu(), f.Parametres().Essences));
    EXPECT_EQ(Titre(), "Tavelune - neuf.deb");
}

TEST_F(NouveauDebitTest, AvecLOptionLaMargeEstDemandeeEnQuatrieme) {
    // Written before the loop, so the window started in each round reads the margin option.
    DemanderMarge();
    // A glass-type file with one entry, the name followed by a zero byte, is in place before
    // start.
    std::ofstream(Dossier() / "FVitrages.dat", std::ios::binary) << std::string("Clair") + '\0';
    const struct {
        bool complexe;
        bool margesDifferenciees;
        std::string quatrieme;
        Marges marges;
    } cas[] = {
        {false, false, "Marge de sécurité", {5, 5, 0, 0, 0}},
        {true, true, "Marges de sécurité", {5, 7, 0, 1, 0}},
    };
    // The simple job gets the single-margin dialog and the complex job with differentiated margins
    // gets the two-value one; their captions differ only by the plural.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quatrieme);
        TFDebit& f = Demarrer();
        // Counting from here keeps the dialogs of earlier rounds out of this round's check.
        const std::size_t avant = faux.Modal.Executes().size();
        TypeDebit(c.complexe, c.margesDifferenciees);
        PlaqueParDefaut();
        DeuxPieces();
        if (c.margesDifferenciees)
            Scripter<TSelMargesMultiples>([](TSelMargesMultiples& d) {
                Saisir(*d.EdtMargeL, "5");
                Saisir(*d.EdtMargeH, "7");
                Cliquer(*d.BtnOk);
            });
        else
            Scripter<TSelMarge>([](TSelMarge& d) {
                Saisir(*d.EdtMarge, "5");
                Cliquer(*d.BtnOk);
            });
        Action("Nouveau").trigger();

        // Four dialogs: type, sheets, pieces, then the margin step last.
        ASSERT_EQ(faux.Modal.Executes().size(), avant + 4);
        EXPECT_EQ(faux.Modal.Executes().back(), c.quatrieme);
        // With one margin the entered 5 shows up twice in the expected Marges; with differentiated
        // margins 5 and 7 fill the first two fields.
        EXPECT_EQ(f.Job().MargesJob, c.marges);
        EXPECT_EQ(f.Job().TraitScie, 0);
        EXPECT_TRUE(f.Etat().DebitCharge);
        // Cleared so the window being destroyed holds no modified job; the last test shows that a
        // modified job raises a question, and none is scripted here.
        f.Etat().Modifie = false;
        // Destroys the window so that the next Demarrer builds a new one.
        fenetre.reset();
    }
}

TEST_F(NouveauDebitTest, AbandonDesPlaquesApresUnDebitAffiche) {
    Debit ancien = DebitAttendu();
    // Starts on a saved job, so giving up must clear a loaded job rather than an empty window.
    TFDebit& f = DemarrerSur("ancien.deb", ancien);
    ASSERT_TRUE(f.Etat().DebitCharge);
    // Moves to the pieces view and its last page, so the checks below also show the view and the
    // position being reset.
    Bouton("SBtnPieces").click();
    Bouton("BtnDernier").click();
    TypeDebit(false);
    // The wizard is given up at the second step, the sheet dialog.
    Scripter<TSelPanneaux>([](TSelPanneaux& d) { Cliquer(d.BtnAnnul); });
    // The abandonment notice needs an OK queued for it.
    faux.Messages.Repondre(R::Ok);
    Action("Nouveau").trigger();

    const Message annulation{"Tavelune", Annulation, IconeMessage::Exclamation};
    EXPECT_EQ(faux.Messages.Affichees(), std::vector<Message>{annulation});
    EXPECT_EQ(Titre(), "Tavelune");
    EXPECT_FALSE(CommandesDebitActives());
    EXPECT_FALSE(f.Etat().DebitCharge || f.Etat().Modifie);
    EXPECT_TRUE(f.Job().PanneauxSaisis.empty() && f.Job().Panneaux.empty() &&
                f.Job().PiecesSaisies.empty() && f.Job().Designations.empty());
    EXPECT_EQ(Compteur(), "");
    // All four navigation buttons end disabled.
    EXPECT_EQ(Navigation(), std::vector<bool>(4, false));
}

// A modified job: the question comes first, and its answer decides what follows.
TEST_F(NouveauDebitTest, LaQuestionAvantLeNouveauDebit) {
    const std::string question =
        "Voulez-vous enregistrer les modifications apportées à 'ancien.deb' ?";
    const std::string nonSauvegarde = "Le débit n'a pas été sauvegardé !";
    // With Non the job is dropped unsaved, a notice follows and the wizard still opens, and
    // cancelling it there adds the abandonment notice. With Annuler the wizard is not run, the
    // abandonment notice is still shown, and the old job stays with its title.
    const struct {
        R reponse;
        std::vector<std::string> messagesAvantTypeDebit; // empty: no wizard
        std::vector<std::string> messages;
        bool ancienGarde;
    } cas[] = {
        {R::Non, {question, nonSauvegarde}, {question, nonSauvegarde, Annulation}, false},
        {R::Annuler, {}, {question, Annulation}, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.reponse));
        TFDebit& f = DemarrerSur("ancien.deb", DebitAttendu());
        // Marks the job as modified so that the command asks first.
        f.Etat().Modifie = true;
        faux.Messages.Repondre(c.reponse);
        // One OK is queued for each notice that follows the question: two for Non, one for
        // Annuler.
        for (std::size_t i = 1; i < c.messages.size(); ++i)
            faux.Messages.Repondre(R::Ok);
        const std::size_t avant = faux.Messages.Affichees().size();
        // Returns only the texts shown since avant, so the comparisons ignore anything shown at
        // start-up.
        const auto messages = [&] {
            const std::vector<std::string> tous = TextesMessages();
            return std::vector<std::string>(tous.begin() + static_cast<long>(avant), tous.end());
        };
        std::vector<std::string> avantTypeDebit;
        if (!c.messagesAvantTypeDebit.empty())
            Scripter<TSelDebit>([&](TSelDebit& d) {
                // Taken inside the first wizard dialog, this shows which messages came before the
                // wizard opened.
                avantTypeDebit = messages();
                Cliquer(*d.btnAnnul);
            });
        Action("Nouveau").trigger();

        EXPECT_EQ(avantTypeDebit, c.messagesAvantTypeDebit);
        EXPECT_EQ(messages(), c.messages);
        // Both entered pieces remain only when the old job was kept.
        EXPECT_EQ(f.Job().PiecesSaisies.size(), c.ancienGarde ? 2u : 0u);
        EXPECT_EQ(f.Etat().DebitCharge, c.ancienGarde);
        EXPECT_EQ(Titre(), c.ancienGarde ? "Tavelune - ancien.deb" : "Tavelune");
        f.Etat().Modifie = false;
        fenetre.reset();
    }
}

} // namespace
} // namespace tavelune
