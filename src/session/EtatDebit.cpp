/*
 * Records which file the open job lives in and the name shown for it, and builds a window title
 * from a product name and that shown name.
 */
#include "session/EtatDebit.h"

#include "strings/TextesFixes.h"

namespace tavelune {

void EtatDebit::Associer(const std::string& chemin) {
    CheminCourant = chemin;
    NomAffiche = NomDeFichier(chemin);
}

std::string NomDeFichier(std::string_view chemin) {
    // Both '/' and '\' count as separators: "a/b\c.deb" gives "c.deb", a path without one comes
    // back whole, and a path ending in a separator gives an empty name.
    const std::size_t separateur = chemin.find_last_of("/\\");
    return std::string(separateur == std::string_view::npos ? chemin
                                                            : chemin.substr(separateur + 1));
}

std::string TitreAvecFichier(std::string_view produit, std::string_view nomAffiche) {
    std::string titre(produit);
    titre += fixes::SeparateurTitre;
    titre += nomAffiche;
    return titre;
}

} // namespace tavelune
