// The exchange commands: a piece list becomes a job, a job's piece list is exported.
#include "cli/Commandes.h"
#include "cli/Contexte.h"
#include "documents/Exportation.h"
#include "documents/Importation.h"
#include "strings/Nombres.h"
#include "strings/TextesFixes.h"

#include <filesystem>
#include <optional>

namespace tavelune {

namespace {

// The units a piece list may be written in, by their names on the command line.
std::optional<UNITE_MESURE> UniteNommee(std::string_view nom) {
    // Each factor is the unit's size in millimetres: 1 for mm, 10 for cm, 1000 for m. A name not
    // listed here refuses the whole command line.
    if (nom == "mm")
        return UNITE_MESURE{1.0f, "mm"};
    if (nom == "cm")
        return UNITE_MESURE{10.0f, "cm"};
    if (nom == "pouce")
        return UNITE_MESURE{FacteurPouce(), "pouces"};
    if (nom == "m")
        return UNITE_MESURE{1000.0f, "m"};
    return std::nullopt;
}

// When unite stays empty, the settings' job unit applies. The header line is expected unless
// --no-header is given.
struct ArgumentsImport {
    std::string liste;
    std::string sortie;
    std::optional<UNITE_MESURE> unite;
    bool entetes = true;
};

// A repeated -o or --unit keeps the last value. A trailing "--unit" with no value falls through to
// the dash test and refuses the line, as do an unknown flag, a second list, or a missing list or
// -o.
std::optional<ArgumentsImport> LireArgumentsImport(const Arguments& arguments) {
    ArgumentsImport a;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool suivant = i + 1 < arguments.size();
        if (arg == "-o" && suivant)
            a.sortie = arguments[++i];
        else if (arg == "--unit" && suivant) {
            a.unite = UniteNommee(arguments[++i]);
            if (!a.unite)
                return std::nullopt;
        } else if (arg == "--no-header")
            a.entetes = false;
        else if (arg.starts_with("-") || !a.liste.empty())
            return std::nullopt;
        else
            a.liste = arg;
    }
    if (a.liste.empty() || a.sortie.empty())
        return std::nullopt;
    return a;
}

void EcrirePanneauxProposes(std::ostream& sortie, const Debit& debit,
                            const std::vector<std::string>& essences) {
    sortie << "Plaques proposées ("
           << (debit.TypeDebit == DebitSimple ? "débit simple" : "débit complexe") << ") :\n";
    for (const auto& p : debit.PanneauxSaisis) {
        // An essence index with no entry in the settings' list prints "type non spécifié".
        const std::string* essence = Entree(essences, p.Essence);
        sortie << "  " << p.Longueur << " x " << p.Largeur << " mm, épaisseur " << p.Epaisseur
               << " mm, " << (essence ? *essence : "type non spécifié") << '\n';
    }
}

} // namespace

int CommandeImport(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs) {
    // The arguments are copied because ExtraireOptimisation removes --mode, --budget and their
    // values from the vector it is given.
    Arguments autres = arguments;
    const auto optimisation = ExtraireOptimisation(autres, erreurs);
    if (!optimisation)
        return SortieErreur;
    const auto a = LireArgumentsImport(autres);
    if (!a)
        return ErreurUsage(erreurs, UsageImport);
    DebitOuvert ouvert = LireContexte(*optimisation);
    const Reglages& reglages = ouvert.Parametres();
    const std::string annulee =
        std::string(fixes::ErreurOuverture) + " " + std::string(fixes::ImportationAnnulee);

    // --unit wins over the settings' job unit: with --unit cm the list is read with factor 10.
    const float facteur = (a->unite ? *a->unite : reglages.UniteJob).Facteur;
    const ResultatImport import = ouvert.ImporterListe(a->liste, a->entetes, facteur);
    // A refused import takes two lines: the complaint without a reason, then the reason on its own
    // line.
    if (import.issue == IssueImport::Refusee) {
        Plainte(erreurs, a->liste, fixes::ImportationAnnulee, {});
        erreurs << import.raison << '\n';
        return SortieErreur;
    }
    // Only an empty file is reported as a plain cancelled import; every other failure also names
    // the opening error.
    if (import.issue != IssueImport::Importee) {
        const bool vide = import.issue == IssueImport::FichierVide;
        Plainte(erreurs, a->liste, vide ? fixes::ImportationAnnulee : annulee, import.raison);
        return SortieErreur;
    }
    // These warnings go to erreurs and do not stop the import.
    for (const std::string& m : import.modifications)
        erreurs << m << '\n';
    for (const std::string& v : import.vitragesInconnus)
        erreurs << AvisVitrageInconnu(ouvert.Libelles(), v) << '\n';
    // The modification that completes an import, confirmed with nothing ticked.
    ouvert.AnnulerMarges();
    ouvert.Recalculer();

    // The job is saved before anything is printed, so a failed save leaves sortie empty.
    if (const std::string raison = ouvert.EnregistrerDans(a->sortie); !raison.empty()) {
        Plainte(erreurs, a->sortie, "Enregistrement impossible", raison);
        return SortieErreur;
    }
    EcrirePanneauxProposes(sortie, ouvert.Job(), reglages.Essences);
    EcrireRecapitulatif(sortie, ouvert);
    return SortieReussie;
}

int CommandeExport(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs) {
    // Any dash argument, --mode included, gets the usage line.
    if (arguments.size() != 2 || arguments[0].starts_with("-") || arguments[1].starts_with("-"))
        return ErreurUsage(erreurs, UsageExport);
    const std::string& cible = arguments[1];
    const auto format = FormatSelonExtension(cible);
    if (!format) {
        erreurs << fixes::ExtensionNonValideDebut
                << std::filesystem::path(cible).filename().string() << fixes::ExtensionNonValideFin
                << '\n';
        return SortieErreur;
    }
    // No optimisation flags apply here. The job is read into a plain Debit and exported with the
    // settings' glass list, job unit and decimal separator.
    DebitOuvert contexte = LireContexte();
    Reglages& reglages = contexte.Parametres();
    Debit debit;
    if (!LireDebitCli(arguments[0], debit, reglages.Essences, erreurs))
        return SortieErreur;
    if (const std::string raison =
            ExporterDans(cible, *format, debit, reglages.Essences, reglages.UniteJob.Facteur,
                         EntetesDepuisTable(contexte.Libelles()), contexte.Separateur());
        !raison.empty()) {
        Plainte(erreurs, cible, "Exportation impossible", raison);
        return SortieErreur;
    }
    sortie << fixes::ExportationTerminee << '\n';
    return SortieReussie;
}

} // namespace tavelune
