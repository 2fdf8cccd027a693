// Printing without a dialog, on the default printer (on a machine with no
// printer the user is asked for a PDF file instead), on a chosen printer, or
// from the print preview.
#pragma once

#include "strings/TableTextes.h"
#include "view/Canvas.h"

#include <functional>

class QPrinter;

namespace tavelune {

struct Plateforme;

// Runs the print run on the default printer (or a chosen PDF file) and reports a
// failure to the user. False when nothing was printed.
bool ImprimerDirectement(Plateforme& plateforme, const Textes& textes,
                         const std::function<bool(Imprimante&)>& impression);

// Runs the print run on a printer the caller prepared and reports a failure.
bool ImprimerSur(QPrinter& imprimante, Plateforme& plateforme, const Textes& textes,
                 const std::function<bool(Imprimante&)>& impression);

// Shows the pages of the print run in the print preview; printing from the
// preview runs it again on the chosen printer and reports a failure.
void ApercevoirImpression(Plateforme& plateforme, const Textes& textes,
                          const std::function<bool(Imprimante&)>& impression);

} // namespace tavelune
