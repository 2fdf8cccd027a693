#include "strings/Legendes.h"

#include "strings/Texte.h"

namespace tavelune {

std::string Fit(std::string_view texte, int32_t largeur, const MesureTexte& mesure) {
    if (mesure(texte) < largeur)
        return std::string(texte);
    const auto avecPoints = [&](std::size_t n) { return PremiersCaracteres(texte, n) + "..."; };
    // A longer start never measures less, so the longest one that fits is found by halving.
    std::size_t garde = 0;
    std::size_t trop = NombreCaracteres(texte) + 1;
    while (trop - garde > 1) {
        const std::size_t milieu = garde + (trop - garde) / 2;
        if (mesure(avecPoints(milieu)) <= largeur)
            garde = milieu;
        else
            trop = milieu;
    }
    return avecPoints(garde);
}

std::string Fit(std::string_view texte, int32_t largeur, int32_t largeurCaractere) {
    // Without a usable character width nothing can be measured: show the text as it is.
    if (largeurCaractere <= 0)
        return std::string(texte);
    return Fit(texte, largeur, [largeurCaractere](std::string_view t) {
        return int64_t{largeurCaractere} * static_cast<int64_t>(NombreCaracteres(t));
    });
}

} // namespace tavelune
