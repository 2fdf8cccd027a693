// The commands of the main window that create and change jobs (new job,
// modification, import), the export, and the settings commands whose dialogs
// the job flows share.
#include "mainwindow/TFDebit.h"

#include "dialogs/TFImportation.h"
#include "dialogs/TFOptions.h"
#include "dialogs/TGestChutes.h"
#include "dialogs/TGestDimensions.h"
#include "dialogs/TGestTypeVitrages.h"
#include "dialogs/TSelDebit.h"
#include "dialogs/TSelMarge.h"
#include "dialogs/TSelMargesMultiples.h"
#include "dialogs/TSelMod.h"
#include "dialogs/TSelPanneaux.h"
#include "dialogs/TSelPieces.h"
#include "documents/Exportation.h"
#include "documents/Importation.h"
#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "platform/Plateforme.h"
#include "session/ChutesDuDebit.h"
#include "session/DebitDecoupe.h"
#include "strings/TextesFixes.h"

#include <QCheckBox>

#include <exception>

namespace tavelune {

namespace {

// Ours: the table has no text for an export file that could not be written.
constexpr std::string_view ErreurExportation = "Le fichier n'a pas pu être écrit :";

} // namespace

// ---------------------------------------------------------------- shared steps

// Shows an entry dialog with the inputs both take from the job and the
// settings. True when it was finished: the caller then takes its lists.
bool TFDebit::Saisir(DialogueSaisie& d, bool modification) {
    // The job type, options, modification flag and job margins go into Cadre. Both entry dialogs
    // get these same inputs, so the sheet and piece steps see one job.
    d.Cadre = {debit.TypeDebit, reglages.Options, modification, debit.MargesJob};
    d.Essences = &reglages.Essences;
    d.UniteJob = reglages.UniteJob;
    // Every input is set before Preparer and the modal run, so each showing starts from the
    // current job and settings and not from the dialog's previous use.
    d.Preparer();
    PlacerDialogue(d, *this, Placement::HautFenetre);
    plateforme.Modal.Executer(d);
    // This is taken before Termine is checked and only ever ORed in. A glass type added in a
    // dialog that is then given up is still marked for writing at close.
    reglages.Marques.Essences |= d.EssenceAjoutee;
    return d.Termine;
}

bool TFDebit::SaisirPanneaux(bool modification) {
    TSelPanneaux& d = *selPanneaux;
    // The sheet dialog also gets the pieces already entered, next to the sheets it edits.
    d.Entrees = {debit.PanneauxSaisis, debit.PiecesSaisies};
    d.DimPanneaux = &reglages.DimPanneaux;
    d.FichierChutes = FichierStock(dossierReglages);
    const bool termine = Saisir(d, modification);
    // The dimension mark is taken whether or not the entry was finished, and it is never cleared
    // here.
    reglages.Marques.DimPanneaux |= d.DimensionsModifiees;
    // Only a finished entry reaches the job. A given-up one leaves the entered sheets as they
    // were.
    if (termine)
        ouvert.AppliquerPanneaux(d.Editeur().Panneaux());
    return termine;
}

bool TFDebit::SaisirPieces(bool modification) {
    TSelPieces& d = *selPieces;
    // The pieces travel with their designation and reference lists, which stay index-aligned with
    // them, and with the sheets entered so far.
    d.Entrees = {{debit.PiecesSaisies, debit.Designations, debit.References}, debit.PanneauxSaisis};
    d.DimPieces = &reglages.DimPieces;
    const bool termine = Saisir(d, modification);
    reglages.Marques.DimPieces |= d.DimensionsModifiees;
    if (termine) {
        const ListePieces& liste = d.Editeur().Liste();
        // The three lists are applied together, so the designation and reference indexes of the
        // pieces keep matching their lists.
        ouvert.AppliquerPieces(liste.Pieces, liste.Designations, liste.References);
    }
    return termine;
}

// The margin dialogs cannot be cancelled: the job always takes their margins,
// and no saw kerf.
void TFDebit::SaisirMarges(bool margesCourantes) {
    // The job's MargesDifferenciees flag picks the dialog: the multiple-margin one when it is set,
    // the single one otherwise.
    DialogueMarge* d = selMarge.get();
    if (debit.MargesJob.MargesDifferenciees)
        d = selMargesMultiples.get();
    selMarge->TypeDebit = debit.TypeDebit;
    d->UniteJob = reglages.UniteJob;
    d->PiecesSaisies = &debit.PiecesSaisies;
    d->PanneauxSaisis = &debit.PanneauxSaisis;
    d->MargesJob = debit.MargesJob;
    // This is true when called from the modification command and false from the new-job wizard.
    d->AfficherMargeCourante = margesCourantes;
    PlacerDialogue(*d, *this, Placement::HautFenetre);
    plateforme.Modal.Executer(*d);
    // No accepted or cancelled result is checked, because the margins the dialog ends with are
    // always applied.
    ouvert.AppliquerMarges(d->MargesJob, DialogueMarge::TraitScie);
}

// ---------------------------------------------------------------- new job

void TFDebit::NouveauClick() {
    // A false result returns before ViderDebit, so the open job is left untouched.
    if (!EnregistrerAvantRemplacement({textes.Text(IdTexte::NomProgramme),
                                       textes.Text(IdTexte::CreationAnnulee),
                                       IconeMessage::Exclamation, BoutonsMessage::Ok}))
        return;
    // The job is emptied before the wizard starts. A creation given up at any later step ends with
    // an empty job, not the former one.
    ViderDebit();

    PlacerDialogue(*selDebit, *this, Placement::HautFenetre);
    plateforme.Modal.Executer(*selDebit);
    if (!selDebit->OK)
        return AnnulerCreation();
    // The type and margins chosen in the first step go to the job before the sheet and piece steps
    // run.
    ouvert.AppliquerTypeDebit(selDebit->TypeDebit, selDebit->MargesJob);
    // The || short-circuits: the piece dialog is never shown once the sheet dialog is given up.
    // Giving up either one cancels the whole creation.
    if (!SaisirPanneaux(false) || !SaisirPieces(false))
        return AnnulerCreation();

    // Only the margin step, the recomputation and the refresh are guarded. On an exception the
    // entered lists stay and JamaisEnregistre is not set.
    try {
        // When the option is off, no margin dialog appears and the job's margins are cancelled
        // instead.
        if (reglages.Options.DemanderMarge)
            SaisirMarges(false);
        else
            ouvert.AnnulerMarges();
        Recalculer();
        Rafraichir();
        // This is set last, only after a successful recomputation, so the new job counts as never
        // saved.
        ouvert.Etat().JamaisEnregistre = true;
    } catch (const std::exception&) {
        Message(textes.Text(IdTexte::ErreurCreationDebit), IconeMessage::Exclamation);
    }
}

// The entries already taken are dropped with the rest.
void TFDebit::AnnulerCreation() {
    // ViderDebit runs again here, so whichever step gave up, its partial entries are dropped.
    ViderDebit();
    Message(textes.Text(IdTexte::CreationAnnulee), IconeMessage::Exclamation);
}

// ---------------------------------------------------------------- modification

void TFDebit::ModifierClick() {
    // The margin box can only be ticked when the options ask for margins.
    selMod->ChbModifMarge->setEnabled(reglages.Options.DemanderMarge != 0);
    PlacerDialogue(*selMod, *this, Placement::SousHautFenetre);
    plateforme.Modal.Executer(*selMod);
    // The choices are read whatever way the dialog was closed. If no box is ticked, nothing below
    // opens a dialog.
    const bool marge = selMod->ModifMarge;
    // Giving up an entry dialog leaves its lists as they were.
    const bool panneaux = selMod->ModifPanneaux && SaisirPanneaux(true);
    const bool pieces = selMod->ModifPieces && SaisirPieces(true);
    // The import command sets this flag only for the length of its own call to this method.
    const bool importation = ouvert.Etat().ImportationEnCours;
    if (marge)
        SaisirMarges(true);
    else if (importation)
        ouvert.AnnulerMarges();
    // An import always recomputes. For example, with every box left clear on import: importation
    // is true, so the margins are cancelled, then Recalculer and Rafraichir run.
    if (!panneaux && !pieces && !marge && !importation)
        return;

    Recalculer();
    Rafraichir();
}

// ---------------------------------------------------------------- import and export

void TFDebit::MessageImportation(const std::string& texte) {
    plateforme.Messages.Afficher({textes.Text(IdTexte::TitreImportation), texte,
                                  IconeMessage::Information, BoutonsMessage::Ok});
}

void TFDebit::ImporterClick() {
    const std::string annulee(fixes::ImportationAnnulee);
    // This is the message for a file that could not be read: the open-error text followed by the
    // cancellation text on a new line.
    const std::string erreur = std::string(fixes::ErreurOuverture) + "\n" + annulee;
    if (!EnregistrerAvantRemplacement({textes.Text(IdTexte::TitreImportation), annulee,
                                       IconeMessage::Information, BoutonsMessage::Ok}))
        return;
    // From here on, every failure leaves the job empty.
    ViderDebit();

    // The file's unit starts as the job unit. The dialog may change it, and its Facteur then
    // converts the file's values.
    importation->UniteFichier = reglages.UniteJob;
    PlacerDialogue(*importation, *this, Placement::SousHautFenetre);
    if (plateforme.Modal.Executer(*importation) != QDialog::Accepted)
        return MessageImportation(annulee);
    const std::optional<std::string> chemin =
        plateforme.Fichiers.Ouvrir({{}, std::string(fixes::FiltreImportation), "txt", {}, false});
    if (!chemin)
        return MessageImportation(annulee);
    // Asked once for every type, as the piece dialog asks for one.
    const auto ajouter = [this](const std::vector<std::string>& vitrages) {
        return plateforme.Messages.Afficher({textes.Text(IdTexte::NouveauVitrage),
                                             QuestionVitragesInconnus(textes, vitrages),
                                             IconeMessage::Question, BoutonsMessage::OuiNon}) ==
               ReponseMessage::Oui;
    };
    // The callback is called only by ImporterListe. It returns true when the user answers Oui,
    // which adds the unknown glass types.
    const ResultatImport import = ouvert.ImporterListe(*chemin, importation->Entetes,
                                                       importation->UniteFichier.Facteur, ajouter);
    // An empty file and a refused file are reported as cancellations, the refusal with its reason
    // first. Every other outcome except Importee is an open error.
    if (import.issue == IssueImport::FichierVide)
        return MessageImportation(annulee);
    if (import.issue == IssueImport::Refusee)
        return MessageImportation(import.raison + "\n" + annulee);
    if (import.issue != IssueImport::Importee)
        return MessageImportation(erreur);
    // Values the import changed are reported before the modification dialog opens.
    if (!import.modifications.empty())
        MessageImportation(MessageModifications(textes, import.modifications));
    EtatDebit& etat = ouvert.Etat();
    // With the flag set, ModifierClick recomputes even when nothing is ticked, and drops the
    // margins unless asked for them. The flag is cleared right after.
    etat.ImportationEnCours = true;
    ModifierClick();
    etat.ImportationEnCours = false;
    // An imported job has no file of its own yet.
    etat.JamaisEnregistre = true;
}

void TFDebit::ExporterClick() {
    // Every export message uses the export title and a single OK button, and differs only by text
    // and icon.
    const auto avis = [this](const std::string& texte, IconeMessage icone) {
        plateforme.Messages.Afficher(
            {textes.Text(IdTexte::TitreExportation), texte, icone, BoutonsMessage::Ok});
    };
    const std::optional<std::string> chemin =
        plateforme.Fichiers.Enregistrer({std::string(fixes::TitreDialogueExportation),
                                         std::string(fixes::FiltreExportation),
                                         {},
                                         {},
                                         true});
    if (!chemin)
        return avis(std::string(fixes::ExportationAnnulee), IconeMessage::Information);
    // The format comes from the chosen file's extension alone. An unknown extension stops before
    // anything is written.
    const std::optional<FormatExport> format = FormatSelonExtension(*chemin);
    if (!format)
        return avis(std::string(fixes::ExtensionNonValideDebut) + NomDeFichier(*chemin) +
                        std::string(fixes::ExtensionNonValideFin),
                    IconeMessage::Exclamation);
    // ExporterDans returns an empty text on success, or the reason it failed, which is shown under
    // this file's own error line.
    if (const std::string raison =
            ExporterDans(*chemin, *format, debit, reglages.Essences, reglages.UniteJob.Facteur,
                         EntetesDepuisTable(textes), plateforme.Separateur);
        !raison.empty())
        return avis(std::string(ErreurExportation) + "\n" + raison, IconeMessage::Exclamation);
    avis(std::string(fixes::ExportationTerminee), IconeMessage::Information);
}

// ---------------------------------------------------------------- offcut stock

// The job as planned is recorded as cut: the offcuts it used leave the stock, those
// it leaves enter it. The job itself stays as it is; a refusal changes nothing.
void TFDebit::DebitDecoupeClick() {
    // Without a loaded job there is nothing to record, and no question is asked.
    if (!ouvert.Etat().DebitCharge)
        return;
    // The cut is computed before the question so that the question can describe it.
    const Decoupe decoupe = DecoupeDuDebit(ouvert);
    const std::string titre = textes.Text(IdTexte::TitreDebitDecoupe);
    // Any answer but Oui leaves the stock file unchanged.
    if (plateforme.Messages.Afficher(
            {titre, QuestionDecoupe(decoupe, ouvert.Etat().NomAffiche, textes),
             IconeMessage::Question, BoutonsMessage::OuiNon}) != ReponseMessage::Oui)
        return;
    const ResultatStock resultat = EnregistrerDecoupe(FichierStock(dossierReglages), decoupe);
    const bool reussi = resultat.Reussi();
    // A successful write announces the cut. A failure shows the stock's own message with the
    // warning icon.
    plateforme.Messages.Afficher({titre,
                                  reussi ? AnnonceDecoupe(decoupe, ouvert.Etat().NomAffiche, textes)
                                         : MessageStock(resultat, textes),
                                  reussi ? IconeMessage::Information : IconeMessage::Exclamation,
                                  BoutonsMessage::Ok});
}

// ---------------------------------------------------------------- settings

void TFDebit::OptionsGlClick() {
    // The dialog works on copies. The settings change only through the flags read below.
    options->Options = reglages.Options;
    options->Optimisation = reglages.Optimisation;
    options->ChuteMini = reglages.ChuteMini;
    options->UniteJob = reglages.UniteJob;
    PlacerDialogue(*options, *this, Placement::HautFenetre);
    plateforme.Modal.Executer(*options);
    // The optimisation and minimum offcut are each taken under their own flag and mark, even when
    // Modifie is false.
    if (options->OptimisationModifiee) {
        reglages.Optimisation = options->Optimisation;
        reglages.Marques.Optimisation = true;
    }
    if (options->ChuteMiniModifiee) {
        reglages.ChuteMini = options->ChuteMini;
        reglages.Marques.Chutes = true;
    }
    // Modifie governs only the general options.
    if (!options->Modifie)
        return;
    reglages.Options = options->Options;
    // Restored defaults: Options.dat is already deleted and stays so.
    reglages.DesignationsDuFichier = !options->ParametresParDefaut;
    // The options mark is false when defaults were restored, so no options file is written at
    // close.
    reglages.Marques.Options = !options->ParametresParDefaut;
    LegendesBoutonsVues();
}

void TFDebit::GestionnaireDesTypesVitragesClick() {
    // The manager edits a copy. The job adopts the list only when the manager reports a change.
    gestTypeVitrages->Essences = reglages.Essences;
    PlacerDialogue(*gestTypeVitrages, *this, Placement::SousHautFenetre);
    plateforme.Modal.Executer(*gestTypeVitrages);
    if (!gestTypeVitrages->Modifie)
        return;
    ouvert.AdopterEssences(gestTypeVitrages->Essences);
    update(); // the labels of the complex job follow the list
}

// A list that an entry dialog changed earlier stays marked for writing.
void TFDebit::DimensionsPiecesClick() {
    // Gerer returns whether the list changed. It is ORed in, so an earlier mark is never cleared.
    reglages.Marques.DimPieces |= gestDimensions->Gerer(*this, reglages.DimPieces, debit.TypeDebit);
}

void TFDebit::DimensionsDesPanneauxClick() {
    reglages.Marques.DimPanneaux |=
        gestDimensions->Gerer(*this, reglages.DimPanneaux, debit.TypeDebit);
}

void TFDebit::GestionnaireDesChutesClick() {
    gestChutes->Gerer(*this);
}

} // namespace tavelune
