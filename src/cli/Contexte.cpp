/*
 * Gathers the pieces the commands share. They take --mode and --budget out of the arguments, build
 * an opened job from the current directory's settings overridden by those flags, and open or plan
 * a job file. They also read the offcut stock and write complaints as "tavelune-cli: file: message
 * (reason)". A command calls ExtraireOptimisation first, passes its result to LireContexte, and
 * only then opens the job with OuvrirDebitCli or PlanifierDebitCli. Every failure writes its one
 * line on erreurs, and the caller only returns the error status.
 */
#include "cli/Contexte.h"

#include "documents/FichierDebit.h"
#include "documents/FichiersReglages.h"
#include "platform/Locale.h"
#include "session/ChutesDuDebit.h"
#include "strings/TextesFixes.h"
#include "view/Recapitulatif.h"

#include <filesystem>
#include <sstream>

namespace tavelune {

namespace {

constexpr std::string_view DrapeauMode = "--mode";
constexpr std::string_view DrapeauBudget = "--budget";

// The value of one flag, set in 'drapeaux'; a value that is not valid gets its
// line on 'erreurs'.
bool LireDrapeau(std::string_view drapeau, const std::string& valeur,
                 DrapeauxOptimisation& drapeaux, std::ostream& erreurs) {
    std::ostringstream attendu;
    // Called only for the two optimisation flags, so the else branch is --budget. The text after
    // "n'est pas" names what was expected.
    if (drapeau == DrapeauMode) {
        drapeaux.mode = ModeNomme(valeur);
        if (drapeaux.mode)
            return true;
        attendu << "un mode (standard ou qualite)";
    } else {
        drapeaux.budget = BudgetLu(valeur);
        if (drapeaux.budget)
            return true;
        attendu << "une durée en secondes de " << ChoixOptimisation::BudgetMini << " à "
                << ChoixOptimisation::BudgetMaxi;
    }
    erreurs << "tavelune-cli: " << drapeau << ": \"" << valeur << "\" n'est pas " << attendu.str()
            << '\n';
    return false;
}

// Whether the job file was read; if not, its line on 'erreurs'.
bool Lu(const std::string& chemin, const std::string& raison, std::ostream& erreurs) {
    if (raison.empty())
        return true;
    Plainte(erreurs, chemin, fixes::ErreurOuverture, raison);
    return false;
}

} // namespace

std::optional<DrapeauxOptimisation> ExtraireOptimisation(Arguments& arguments,
                                                         std::ostream& erreurs) {
    DrapeauxOptimisation drapeaux;
    Arguments autres;
    // The flags may appear anywhere, and a repeated flag keeps its last value. For example,
    // {"a.deb", "--mode", "qualite", "--json"} leaves {"a.deb", "--json"} with the mode set.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (arg != DrapeauMode && arg != DrapeauBudget) {
            autres.push_back(arg);
            continue;
        }
        // A flag given last has no value and is refused.
        if (i + 1 == arguments.size()) {
            erreurs << "tavelune-cli: " << arg << ": valeur manquante\n";
            return std::nullopt;
        }
        if (!LireDrapeau(arg, arguments[++i], drapeaux, erreurs))
            return std::nullopt;
    }
    // arguments is replaced only on success; a refused flag leaves it as it was given.
    arguments = std::move(autres);
    return drapeaux;
}

DebitOuvert LireContexte(const DrapeauxOptimisation& drapeaux) {
    Reglages reglages = LireReglages(std::filesystem::current_path());
    // A flag that was not given keeps the settings file's value.
    reglages.Optimisation.Mode = drapeaux.mode.value_or(reglages.Optimisation.Mode);
    reglages.Optimisation.Budget = drapeaux.budget.value_or(reglages.Optimisation.Budget);
    return DebitOuvert(std::move(reglages), SeparateurDecimal());
}

void EcrireRecapitulatif(std::ostream& sortie, const DebitOuvert& ouvert) {
    const ReglagesDessin dessin = ouvert.Dessin();
    const Debit& debit = ouvert.Job();
    for (const METRAGE& m : debit.Metrages) {
        sortie << '\n' << m.Libelle << '\n';
        for (const std::string& ligne : ChiffresRecapitulatif(m, dessin))
            sortie << "  " << ligne << '\n';
    }
    // The unused-sheets line appears only when at least one sheet is unused.
    if (const int32_t inutilises = PanneauxInutilises(debit.Panneaux); inutilises > 0)
        sortie << '\n' << LigneInutilises(inutilises, dessin) << '\n';
}

int ErreurUsage(std::ostream& erreurs, std::string_view usage) {
    erreurs << "usage: tavelune-cli " << usage << '\n';
    // Returns the error status so a command can return this call directly.
    return SortieErreur;
}

void Plainte(std::ostream& erreurs, const std::string& fichier, std::string_view message,
             const std::string& raison) {
    erreurs << "tavelune-cli: " << fichier << ": " << message;
    // The parentheses appear only when there is a reason.
    if (!raison.empty())
        erreurs << " (" << raison << ")";
    erreurs << '\n';
}

bool LireDebitCli(const std::string& chemin, Debit& debit, std::vector<std::string>& essences,
                  std::ostream& erreurs) {
    return Lu(chemin, OuvrirDebit(chemin, debit, essences), erreurs);
}

bool OuvrirDebitCli(const std::string& chemin, DebitOuvert& ouvert, std::ostream& erreurs) {
    return Lu(chemin, ouvert.Ouvrir(chemin), erreurs);
}

std::optional<std::string> PlanifierDebitCli(const std::string& chemin,
                                             const std::vector<Chute>* stock, DebitOuvert& ouvert,
                                             std::ostream& erreurs) {
    // The job as read is planned again once the offcuts joined it: no search for it.
    const DebitOuvert::LancerRecherche sansRecherche = [](const DebitOuvert::Recherche&) {};
    // With a stock, the job is opened with a search launcher that does nothing, so no search is
    // started for it. Without one, nullptr is passed.
    if (!Lu(chemin, ouvert.Ouvrir(chemin, stock ? sansRecherche : nullptr), erreurs))
        return std::nullopt;
    std::vector<std::string>& essences = ouvert.Parametres().Essences;
    // The fingerprint is taken before offcuts are added, so it describes the job as read.
    std::string empreinte = EmpreinteDebit(ouvert.Job(), essences);
    if (stock) {
        // Offcuts are added to the job as entered, and its sheets are then replaced and the plan
        // computed again.
        Debit debit = SaisieSeule(ouvert.Job());
        AjouterChutesConvenables(debit, *stock, essences);
        ouvert.AppliquerPanneaux(std::move(debit.PanneauxSaisis));
        ouvert.Recalculer();
    }
    return empreinte;
}

std::filesystem::path StockCli() {
    return FichierStock(std::filesystem::current_path());
}

std::optional<std::vector<Chute>> LireStockCli(const Textes& textes, std::ostream& erreurs) {
    LectureStock lecture = LireStock(StockCli());
    // A stock that cannot be read gives its message through PlainteStock and no list.
    if (!lecture.resultat.Reussi()) {
        PlainteStock(erreurs, lecture.resultat, textes);
        return std::nullopt;
    }
    return std::move(lecture.chutes);
}

void PlainteStock(std::ostream& erreurs, const ResultatStock& resultat, const Textes& textes) {
    erreurs << "tavelune-cli: " << MessageStock(resultat, textes) << '\n';
}

} // namespace tavelune
