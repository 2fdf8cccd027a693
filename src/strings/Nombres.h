// Numbers as the user reads and types them. The decimal separator is the
// platform's regional one, read once by the front end and handed in here: the
// core never consults the C locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavelune {

// A length or surface as text: rounded to 'decimales' digits after the
// separator (halves away from zero), shortest form, no trailing zeros,
// 'separateur' as the decimal separator.
std::string TexteCote(double x, char separateur, int decimales = 2);

// The value TexteCote shows: rounded to 'decimales' digits, halves away from
// zero; 0 for a value that is not finite.
double CoteArrondie(double x, int decimales);

// Digits a length keeps in a unit of 'facteur' millimetres: three in metres,
// so that every millimetre shows (1605 mm reads 1,605), two in the other units.
int DecimalesLongueur(double facteur);

// A decimal number typed by the user: optional sign, digits, optionally the
// regional separator and digits, optionally an exponent; surrounding blanks allowed.
std::optional<double> LireReel(std::string_view texte, char separateur);

// A whole number in decimal: optional sign and digits, surrounding blanks allowed.
std::optional<int32_t> LireEntier(std::string_view texte);

} // namespace tavelune
