// The regional decimal separator, read once by the front end and handed to the core.
#pragma once

#include <string>

namespace tavelune {

// The default locale's separator (the system's unless a test forced another);
// ',' when it is not a single ASCII character.
char SeparateurDecimal();

// Today's date as the printed pages give it: "13/12/2026".
std::string DateDuJour();

} // namespace tavelune
