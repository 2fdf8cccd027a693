/*
 * Runs a print run, a function drawing on an Imprimante, on a Qt printer, a PDF file or the
 * preview, and shows one message box whenever the run returns false.
 */
#include "platform/ImpressionDirecte.h"

#include "platform/ImprimanteQt.h"
#include "platform/Plateforme.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace tavelune {

namespace {

constexpr std::string_view ErreurImpression = "L'impression du débit a échoué !";
constexpr std::string_view FiltrePdf = "Fichiers PDF|*.pdf";
constexpr std::string_view NomPdf = "Debit.pdf";

bool Signaler(bool reussite, Plateforme& plateforme, const Textes& textes) {
    if (!reussite)
        plateforme.Messages.Afficher({textes.Text(IdTexte::NomProgramme),
                                      std::string(ErreurImpression), IconeMessage::Exclamation,
                                      BoutonsMessage::Ok});
    return reussite;
}

} // namespace

bool ImprimerSur(QPrinter& imprimante, Plateforme& plateforme, const Textes& textes,
                 const std::function<bool(Imprimante&)>& impression) {
    ImprimantePagee sortie(imprimante);
    return Signaler(impression(sortie), plateforme, textes);
}

bool ImprimerDirectement(Plateforme& plateforme, const Textes& textes,
                         const std::function<bool(Imprimante&)>& impression) {
    // With no default printer a PDF file is asked for instead; a cancelled file dialog returns
    // false with no message.
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        // HighResolution uses the printer's own resolution, so page sizes in pixels are large.
        QPrinter imprimante(QPrinter::HighResolution);
        return ImprimerSur(imprimante, plateforme, textes, impression);
    }
    const std::optional<std::string> pdf = plateforme.Fichiers.Enregistrer(
        {{}, std::string(FiltrePdf), "pdf", std::string(NomPdf), true});
    if (!pdf)
        return false;
    ImprimantePdf sortie{std::filesystem::path(*pdf)};
    return Signaler(impression(sortie), plateforme, textes);
}

void ApercevoirImpression(Plateforme& plateforme, const Textes& textes,
                          const std::function<bool(Imprimante&)>& impression) {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setCopyCount(1);
    // The run goes through ImprimerSur for the preview's printer and again for the printer printed
    // to, so each failing run shows the message.
    plateforme.Apercu.Afficher(
        imprimante, [&](QPrinter& sortie) { ImprimerSur(sortie, plateforme, textes, impression); });
}

} // namespace tavelune
