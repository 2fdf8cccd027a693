// Captions fitted to the room a control gives them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tavelune {

// The width a text takes, in the unit of the room it is fitted to.
using MesureTexte = std::function<int64_t(std::string_view)>;

// The text as a room `largeur` wide can show it: whole when it measures less than
// largeur, otherwise its longest start that, followed by "...", measures no more
// than largeur ("..." alone when not even one character fits).
std::string Fit(std::string_view texte, int32_t largeur, const MesureTexte& mesure);

// The same with every character taken as largeurCaractere wide: whole when
// largeurCaractere x characters < largeur, otherwise its first
// (largeur div largeurCaractere) - 3 characters and "..." (none when that count is
// below zero). The summary's label shortening is the same rule with a character
// width of cw + 1.
std::string Fit(std::string_view texte, int32_t largeur, int32_t largeurCaractere);

} // namespace tavelune
