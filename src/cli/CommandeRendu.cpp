// The render command: what printing a view prints, as PDF pages or PNG images.
#include "cli/Commandes.h"
#include "cli/Contexte.h"
#include "documents/FichiersReglages.h"
#include "platform/ImprimanteQt.h"
#include "platform/Locale.h"
#include "platform/Traduction.h"
#include "session/EtatDebit.h"
#include "view/Impression.h"

#include <QGuiApplication>
#include <QTranslator>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace tavelune {

namespace {

// Without a desktop session Qt complains about its runtime folder on every run;
// the batch output has no use for it.
void FiltrerMessages(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    if (texte.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    // Every other message reaches Qt's default output unchanged.
    qt_message_output(type, contexte, texte);
}

struct ArgumentsRendu {
    std::string debit;
    std::filesystem::path sortie;
    // By default the sheets view is printed with the toolbar command; --menu switches to the menu
    // command.
    Vue vue = VuePanneaux;
    Commande commande = Commande::BarreOutils;
    std::optional<FormatEtiquettes> etiquettes; // the settings' stock otherwise
    std::optional<std::string> date;            // today's when not given
};

std::optional<Vue> VueNommee(std::string_view nom) {
    if (nom == "sheets")
        return VuePanneaux;
    if (nom == "pieces")
        return VuePieces;
    if (nom == "list")
        return VueFiche;
    if (nom == "recap")
        return VueRecapitulatif;
    if (nom == "etiquettes")
        return VueEtiquettes;
    if (nom == "atelier")
        return VueAtelier;
    return std::nullopt;
}

bool EstPng(const std::filesystem::path& chemin) {
    // Only all-lowercase or all-uppercase extensions match, so ".Png" is not a PNG target.
    return chemin.extension() == ".png" || chemin.extension() == ".PNG";
}

// Flags and the one job path may come in any order. A missing -o leaves an empty extension, which
// is refused, as is any extension other than pdf or png.
std::optional<ArgumentsRendu> LireArguments(const Arguments& arguments) {
    ArgumentsRendu a;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool suivant = i + 1 < arguments.size();
        if (arg == "-o" && suivant)
            a.sortie = arguments[++i];
        else if (arg == "--view" && suivant) {
            const auto vue = VueNommee(arguments[++i]);
            if (!vue)
                return std::nullopt;
            a.vue = *vue;
        } else if (arg == "--etiquettes" && suivant) {
            a.etiquettes = FormatEtiquettesNomme(arguments[++i]);
            if (!a.etiquettes)
                return std::nullopt;
        } else if (arg == "--date" && suivant) {
            a.date = arguments[++i];
        } else if (arg == "--menu")
            a.commande = Commande::Menu;
        else if (arg.starts_with("-") || !a.debit.empty())
            return std::nullopt;
        else
            a.debit = arg;
    }
    const auto extension = a.sortie.extension();
    if (a.debit.empty() || (extension != ".pdf" && extension != ".PDF" && !EstPng(a.sortie)))
        return std::nullopt;
    return a;
}

bool Imprimer(Imprimante& imprimante, const ArgumentsRendu& a, const DebitOuvert& ouvert) {
    ReglagesDessin reglages = ouvert.Dessin();
    // --etiquettes overrides only the label stock; every other drawing setting comes from the
    // settings.
    reglages.Etiquettes = a.etiquettes.value_or(reglages.Etiquettes);
    // The job's file name and the date, either given or today's, are what the printout names as
    // its provenance.
    const Provenance provenance{NomDeFichier(a.debit), a.date ? *a.date : DateDuJour()};
    return ImprimerVue(imprimante, a.vue, ouvert.Job(), ouvert.Parametres().Essences, reglages,
                       a.commande, provenance);
}

} // namespace

int CommandeRendu(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs) {
    Arguments autres = arguments;
    const auto optimisation = ExtraireOptimisation(autres, erreurs);
    if (!optimisation)
        return SortieErreur;
    const auto a = LireArguments(autres);
    if (!a)
        return ErreurUsage(erreurs, UsageRendu);
    DebitOuvert ouvert = LireContexte(*optimisation);
    // Arguments and the job are checked before Qt starts, so those errors cost no GUI start-up.
    if (!OuvrirDebitCli(a->debit, ouvert, erreurs))
        return SortieErreur;

    // Fonts and painting need a GUI application; no display is needed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(FiltrerMessages);
    // argc and argv stay alive until the end of the command, as QGuiApplication needs for its
    // whole lifetime.
    int argc = 1;
    char nom[] = "tavelune-cli";
    char* argv[] = {nom, nullptr};
    QGuiApplication application(argc, argv);
    // Qt is only started here: its texts are made French here, as in the desktop program.
    const auto traduction = ChargerTraductionQt();

    std::string raison;
    int pages = 0;
    if (EstPng(a->sortie)) {
        // The extension is removed, and the printer names its pages from that base, as in
        // OUT-1.png, OUT-2.png.
        ImprimantePng png(std::filesystem::path(a->sortie).replace_extension());
        if (!Imprimer(png, *a, ouvert))
            raison = png.Erreur();
        pages = png.Pages();
    } else {
        ImprimantePdf pdf(a->sortie);
        if (!Imprimer(pdf, *a, ouvert))
            raison = pdf.Erreur();
    }
    if (!raison.empty()) {
        Plainte(erreurs, a->sortie.string(), "Impression impossible", raison);
        return SortieErreur;
    }
    // Only the PNG path counts pages; for PDF, pages stays 0 and no count line is written.
    if (pages > 0)
        sortie << pages << " pages\n";
    return SortieReussie;
}

} // namespace tavelune
