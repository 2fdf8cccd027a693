/*
 * Holds one job together with its settings, string table and file state, and runs the commands on
 * them. Editing replaces the entered part of the job and sets the modified flag, which opening and
 * saving clear. Recalculer rebuilds the plan, the summary and the pages from the entry and marks
 * the job loaded. Every save goes through CheminPourEnregistrer and EnregistrerDansChoisi, so it
 * ends in one IssueEnregistrement, and questions and long searches reach the caller only through
 * the callbacks passed in.
 */
#include "session/DebitOuvert.h"

#include "documents/FichierDebit.h"
#include "documents/Fichiers.h"
#include "engine/Optimisation.h"
#include "strings/TextesFixes.h"
#include "view/Fiche.h"
#include "view/Recapitulatif.h"

namespace tavelune {

bool PeutEtreRemplace(IssueEnregistrement issue) {
    return issue == IssueEnregistrement::NonModifie || issue == IssueEnregistrement::Enregistre ||
           issue == IssueEnregistrement::Abandonne;
}

// textes is built from the member through this->, since the parameter of the same name has been
// moved from; this relies on reglages being declared before textes.
DebitOuvert::DebitOuvert(Reglages reglages, char separateur)
    : reglages(std::move(reglages)), textes(this->reglages.BaseLangue), separateur(separateur) {}

void DebitOuvert::AdopterReglages(Reglages nouveaux) {
    reglages = std::move(nouveaux);
    // Rebuilt so that every later text follows the new language base.
    textes = Textes(reglages.BaseLangue);
}

void DebitOuvert::AdopterEssences(std::vector<std::string> essences) {
    // Called before the list is replaced, since it takes both the old and the new list.
    RattacherEssences(debit, reglages.Essences, essences);
    reglages.Essences = std::move(essences);
    reglages.Marques.Essences = true;
    // The summary takes the glass-type list, so it is redone with the new one.
    RecalculerRecapitulatif();
}

ReglagesDessin DebitOuvert::Dessin() const {
    ReglagesDessin r = ReglagesPourDessin(reglages, textes, separateur);
    r.NomDebit = etat.NomAffiche;
    return r;
}

int32_t DebitOuvert::NombreElements(Vue vue) const {
    if (!etat.DebitCharge)
        return 0;
    switch (vue) {
    case VuePanneaux:
        // Only the sheets on which something is cut count, not every sheet of the plan.
        return static_cast<int32_t>(PanneauxDecoupes(debit.Panneaux).size());
    case VuePieces:
        return static_cast<int32_t>(debit.PiecesSaisies.size());
    case VueFiche:
        return static_cast<int32_t>(debit.Pages.size());
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- files

std::string DebitOuvert::Ouvrir(const std::string& chemin, const LancerRecherche& lancer) {
    // Counted before reading, since OuvrirDebit may append types the job names.
    const std::size_t essencesAvant = reglages.Essences.size();
    if (std::string raison = OuvrirDebit(chemin, debit, reglages.Essences); !raison.empty())
        return raison;
    // A glass type of the job that the list had lost is back in it, and kept.
    reglages.Marques.Essences |= reglages.Essences.size() != essencesAvant;
    etat.Associer(chemin);
    etat.JamaisEnregistre = false;
    etat.Modifie = false;
    etat.ImportationEnCours = false;
    // Recalculer also marks the job as loaded.
    Recalculer(lancer);
    return {};
}

std::string DebitOuvert::EnregistrerDans(const std::string& chemin) {
    if (std::string raison = EnregistrerDebit(chemin, debit, reglages.Essences); !raison.empty())
        return raison;
    etat.Associer(chemin);
    etat.JamaisEnregistre = false;
    etat.Modifie = false;
    return {};
}

std::optional<std::string> DebitOuvert::CheminPourEnregistrer(const DemandeChemin& demander) const {
    // Cancelling the file choice gives nothing, which EnregistrerDansChoisi turns into Annule.
    if (etat.JamaisEnregistre)
        return demander();
    return etat.CheminCourant;
}

IssueEnregistrement DebitOuvert::EnregistrerDansChoisi(const std::optional<std::string>& chemin) {
    if (!chemin)
        return IssueEnregistrement::Annule;
    return EnregistrerDans(*chemin).empty() ? IssueEnregistrement::Enregistre
                                            : IssueEnregistrement::Echec;
}

IssueEnregistrement DebitOuvert::Enregistrer(const DemandeChemin& demander) {
    return EnregistrerDansChoisi(CheminPourEnregistrer(demander));
}

IssueEnregistrement DebitOuvert::EnregistrerSous(const DemandeChemin& demander) {
    return EnregistrerDansChoisi(demander());
}

IssueEnregistrement DebitOuvert::EnregistrerSiModifie(const Question& question,
                                                      const DemandeChemin& demander) {
    if (!etat.Modifie)
        return IssueEnregistrement::NonModifie;
    // Annuler, and any answer not listed, ends as Annule with nothing written.
    switch (question()) {
    case Reponse::Oui:
        return Enregistrer(demander);
    case Reponse::Non:
        // The job no longer counts as modified, so a later call returns NonModifie.
        etat.Modifie = false;
        return IssueEnregistrement::Abandonne;
    case Reponse::Annuler:
        break;
    }
    return IssueEnregistrement::Annule;
}

// ---------------------------------------------------------------- content

void DebitOuvert::Vider() {
    Debit vide;
    vide.TypeDebit = debit.TypeDebit;
    vide.MargesJob = debit.MargesJob;
    vide.TraitScie = debit.TraitScie;
    debit = std::move(vide);
    etat.NomAffiche = std::string(fixes::NomNouveauDebit);
    // The file path and the never-saved flag are left as they were.
    etat.DebitCharge = false;
    etat.Modifie = false;
}

void DebitOuvert::AppliquerPanneaux(std::vector<Panneau_p> panneaux) {
    debit.PanneauxSaisis = std::move(panneaux);
    etat.Modifie = true;
}

void DebitOuvert::AppliquerPieces(std::vector<TPiece> pieces, std::vector<std::string> designations,
                                  std::vector<std::string> references) {
    debit.PiecesSaisies = std::move(pieces);
    debit.Designations = std::move(designations);
    debit.References = std::move(references);
    etat.Modifie = true;
}

void DebitOuvert::AppliquerTypeDebit(int32_t typeDebit, const Marges& marges) {
    debit.TypeDebit = typeDebit;
    debit.MargesJob = marges;
    etat.Modifie = true;
}

void DebitOuvert::AppliquerMarges(const Marges& marges, int32_t traitScie) {
    debit.MargesJob = marges;
    debit.TraitScie = traitScie;
    etat.Modifie = true;
}

void DebitOuvert::AnnulerMarges() {
    Marges& m = debit.MargesJob;
    m.MargeLongueur = 0;
    m.MargeLargeur = 0;
    m.EcartEpaisseur = 0;
    m.EpaisseurSuperieure = 0;
    etat.Modifie = true;
}

ResultatImport DebitOuvert::ImporterListe(const std::string& chemin, bool entetes, float facteur,
                                          const QuestionVitrages& ajouter) {
    // The read has a size limit; a failed read returns its reason before the job or the list is
    // touched.
    const ResultatLecture lecture = LireFichier(chemin, TailleMaxListePieces);
    if (!lecture.octets)
        return {IssueImport::Erreur, {}, lecture.raison, {}, {}};
    // A copy, so that the settings' list changes only once the job has been prepared.
    std::vector<std::string> essences = reglages.Essences;
    const auto lire = [&] {
        return LireListePieces(*lecture.octets, entetes, facteur, essences, textes);
    };
    ResultatImport import = lire();
    if (import.issue != IssueImport::Importee)
        return import;
    const bool ajoutes =
        !import.vitragesInconnus.empty() && ajouter && ajouter(import.vitragesInconnus);
    if (ajoutes) {
        // Read again, so that the pieces take the indices of the types just added.
        essences.insert(essences.end(), import.vitragesInconnus.begin(),
                        import.vitragesInconnus.end());
        import = lire();
    }
    // On failure, the types just added are dropped with the copy.
    if (std::string raison = PreparerDebitImporte(debit, std::move(import.liste), reglages.Options);
        !raison.empty())
        return {IssueImport::Erreur, {}, std::move(raison), {}, {}};
    if (ajoutes) {
        reglages.Essences = std::move(essences);
        reglages.Marques.Essences = true;
    }
    import.liste = {};
    // The piece list has been moved into the job and is cleared from the result before it is
    // returned.
    return import;
}

// ---------------------------------------------------------------- plan

void DebitOuvert::Recalculer(const LancerRecherche& lancer) {
    const ChoixOptimisation choix = reglages.Optimisation;
    // The other modes, or the quality mode with no runner, optimise the job in place.
    if (choix.Mode != ModeOptimisation::Qualite || !lancer) {
        Optimisation(debit, choix);
    } else {
        // The search works on a copy of the entry, so the job keeps its previous plan in the
        // meantime.
        Debit saisie = SaisieSeule(debit);
        lancer([&](const std::atomic<bool>& arret) { Optimisation(saisie, choix, &arret); });
        // Only the three plan parts are moved back, once lancer has returned, so lancer must
        // return only after the search has ended.
        debit.Panneaux = std::move(saisie.Panneaux);
        debit.Groupes = std::move(saisie.Groupes);
        debit.NonPlacees = std::move(saisie.NonPlacees);
    }
    // The summary and the pages are rebuilt from the new plan, and only then does the job count as
    // loaded.
    RecalculerRecapitulatif();
    Paginer(lignesParPage);
    etat.DebitCharge = true;
}

void DebitOuvert::RecalculerRecapitulatif() {
    // Takes the drawing settings built from the current settings and string table.
    CalculerRecapitulatif(debit.Metrages, debit.Panneaux, reglages.Essences, debit.TypeDebit,
                          Dessin());
}

void DebitOuvert::Paginer(int32_t lignes) {
    // Kept so that the next Recalculer paginates the same way.
    lignesParPage = lignes;
    PaginerFiche(debit.PiecesSaisies, debit.Pages, lignesParPage);
}

} // namespace tavelune
