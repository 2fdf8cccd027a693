// The open job and everything that goes with it: the program's settings, the
// string table of their language, the file the job is kept in, and the
// operations the commands of both programs run on it. Questions to the user
// come in as callbacks, so that the same flows serve a window, a script and a
// test.
#pragma once

#include "documents/Importation.h"
#include "model/Modele.h"
#include "model/Reglages.h"
#include "session/EtatDebit.h"
#include "strings/TableTextes.h"
#include "view/Reglages.h"
#include "view/Vue.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavelune {

// The answer to "save the changes?".
enum class Reponse { Oui, Non, Annuler };

// How a save, or the question before replacing a modified job, ended.
enum class IssueEnregistrement {
    NonModifie, // nothing to save: no question was asked
    Enregistre, // written; the job is now kept in that file
    Abandonne,  // the user chose not to save: the changes are given up
    Annule,     // no file was given, or the question was cancelled: nothing written
    Echec,      // the file could not be written: the job stays as it was
};

// Whether the job may give way to another after that ending.
bool PeutEtreRemplace(IssueEnregistrement issue);

class DebitOuvert {
public:
    // The search for a better plan, which may take its whole time budget and
    // should stop soon once `arret` is set.
    using Recherche = std::function<void(const std::atomic<bool>& arret)>;
    // Runs a search; the desktop runs it apart and lets the user stop it.
    using LancerRecherche = std::function<void(const Recherche& recherche)>;
    using Question = std::function<Reponse()>;
    // The file chosen to save the job in; nothing when the user gave none.
    using DemandeChemin = std::function<std::optional<std::string>()>;

    explicit DebitOuvert(Reglages reglages = {}, char separateur = ',');

    const Debit& Job() const { return debit; }
    const Reglages& Parametres() const { return reglages; }
    Reglages& Parametres() { return reglages; }
    const Textes& Libelles() const { return textes; }
    char Separateur() const { return separateur; }
    const EtatDebit& Etat() const { return etat; }
    // The job flows set the flags that only they know of (never saved, import in progress).
    EtatDebit& Etat() { return etat; }

    // The items a view of the job goes through: the result sheets on which
    // something is cut, the entered pieces or the pages of the cutting list. None
    // while no job is loaded, whatever the emptied lists or a page layout still hold.
    int32_t NombreElements(Vue vue) const;

    // New settings; the string table follows their language base.
    void AdopterReglages(Reglages nouveaux);
    // The glass-type list as the manager left it. The open job keeps its types
    // by name: a type it still uses comes back to the list.
    void AdopterEssences(std::vector<std::string> essences);
    // What the drawings and the summary take from the settings and the table.
    ReglagesDessin Dessin() const;

    // Reads the job file; on success the job is kept in that file, unmodified, its
    // plan computed, and the glass types it names that the list lacks are added to
    // the list, marked to be written. Returns the reason on failure, leaving the job
    // and its state as they were.
    std::string Ouvrir(const std::string& chemin, const LancerRecherche& lancer = {});

    // Writes the job to the file and keeps it there. Returns the reason on failure,
    // leaving the state as it was.
    std::string EnregistrerDans(const std::string& chemin);
    // Saves in the current file, or asks for one when the job was never saved.
    IssueEnregistrement Enregistrer(const DemandeChemin& demander);
    // Always asks for the file.
    IssueEnregistrement EnregistrerSous(const DemandeChemin& demander);
    // Before the job is replaced or the program ends: a modified job is saved or
    // given up as the question is answered.
    IssueEnregistrement EnregistrerSiModifie(const Question& question,
                                             const DemandeChemin& demander);

    // No job any more: the entered lists and the plan are emptied, the job is
    // neither shown nor modified and takes the new job's name. Its type, margins
    // and saw kerf stay: the next job starts from them.
    void Vider();

    // An accepted entry replaces its part of the job, which is then modified; the
    // plan waits for Recalculer.
    void AppliquerPanneaux(std::vector<Panneau_p> panneaux);
    void AppliquerPieces(std::vector<TPiece> pieces, std::vector<std::string> designations,
                         std::vector<std::string> references);
    void AppliquerTypeDebit(int32_t typeDebit, const Marges& marges);
    void AppliquerMarges(const Marges& marges, int32_t traitScie);
    // The job takes no margins (their kind stays).
    void AnnulerMarges();
    // Whether the glass types a list names, missing from the glass-type list, are
    // added to it.
    using QuestionVitrages = std::function<bool(const std::vector<std::string>& vitrages)>;
    // Replaces the job by one made from the piece list file (see LireListePieces),
    // only when the list was imported and the job it gives can be kept in a file;
    // else the reason, and the job stays as it was. Glass types missing from the
    // list are added to it when `ajouter` says so; otherwise their pieces have no type.
    ResultatImport ImporterListe(const std::string& chemin, bool entetes, float facteur,
                                 const QuestionVitrages& ajouter = {});

    // The plan, computed the way the settings choose, then the summary and the
    // pages of the cutting list. The search of the quality mode runs through
    // `lancer` on a copy of the entry, the job keeping its plan until the search
    // ends; without `lancer` it runs in place.
    void Recalculer(const LancerRecherche& lancer = {});
    // The summary again, after its display settings changed.
    void RecalculerRecapitulatif();
    // The cutting list again, `lignes` rows a page (0: one page).
    void Paginer(int32_t lignes);

private:
    std::optional<std::string> CheminPourEnregistrer(const DemandeChemin& demander) const;
    IssueEnregistrement EnregistrerDansChoisi(const std::optional<std::string>& chemin);

    Debit debit;
    Reglages reglages;
    Textes textes;
    char separateur;
    EtatDebit etat;
    int32_t lignesParPage = 0;
};

} // namespace tavelune
