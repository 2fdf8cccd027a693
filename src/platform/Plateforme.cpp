#include "platform/Plateforme.h"

#include "platform/Locale.h"

namespace tavelune {

// The services' references bind to members declared before services, which are therefore already
// built.
PlateformeQt::PlateformeQt()
    : services{messages, fichiers,    impression,         apercu, modal, aide,
               web,      travailLong, SeparateurDecimal()} {}

} // namespace tavelune
