/*
 * Splits the entered pieces into page ranges and draws one page of the cutting list as a table in
 * device pixels. The reference column is four average characters wide, and six equal columns share
 * the rest of the width. PaginerFiche produces the PAGE ranges, and DessinerPageFiche draws the
 * rows of one range. Every text goes through Cellule, which shortens it or leaves it out so that
 * it does not cross a column line.
 */
#include "view/Fiche.h"

#include "strings/Legendes.h"
#include "strings/Texte.h"

#include <algorithm>
#include <array>

namespace tavelune {

int32_t PaginerFiche(const std::vector<TPiece>& pieces, std::vector<PAGE>& pages, int32_t lignes) {
    // The end tests compare as unsigned: r = 0 puts everything on one page, n = 0 gives (0, -1).
    const auto n = static_cast<int32_t>(pieces.size());
    const auto nonSigne = [](int32_t v) { return static_cast<uint32_t>(v); };
    pages.clear();
    // With 5 pieces and 2 rows per page, the pages are (0, 1), (2, 3) and (4, 4), and the function
    // returns 4. With 0 rows, nonSigne(-1) is not below 5, so the only page is (0, 4).
    PAGE page{0, nonSigne(lignes - 1) < nonSigne(n) ? lignes - 1 : n - 1};
    for (;;) {
        pages.push_back(page);
        if (nonSigne(page.Dernier) >= nonSigne(n - 1))
            return n - 1;
        const int32_t premier = page.Dernier + 1;
        page = {premier, page.Dernier + lignes < n ? page.Dernier + lignes : n - 1};
    }
}

std::string TexteAjuste(Canvas& c, const std::string& texte, int32_t place) {
    return Fit(texte, place, [&c](std::string_view s) { return c.LargeurTexte(std::string(s)); });
}

// The result of the fit is measured again because it may be "..." and still wider than the cell.
void Cellule(Canvas& c, Point p, int32_t fin, const std::string& texte) {
    const int32_t place = fin - p.x;
    const std::string t = TexteAjuste(c, texte, place);
    if (c.LargeurTexte(t) <= place)
        c.Texte(p, t);
}

void DessinerPageFiche(Canvas& c, const MiseEnPageFiche& mise, const PAGE& page, const Debit& debit,
                       const std::vector<std::string>& essences, const ReglagesDessin& reglages) {
    const MotsDessin& mots = reglages.Mots;
    // colonne(6) is Largeur. With Largeur 4800 and cw 40, o is 160, and colonne(1) is 160 + 4640 /
    // 6 = 933.
    const int32_t o = 4 * mise.cw;
    const auto colonne = [&](int32_t k) { return o + (k * (mise.Largeur - o)) / 6; };
    // The six columns right of the reference: designation, count, length, width,
    // thickness and glass type.
    const auto cellules = [&](int32_t y, const std::array<std::string, 6>& textes) {
        for (int32_t k = 0; k <= 5; ++k)
            Cellule(c, {colonne(k) + 1, y}, colonne(k + 1), textes[static_cast<std::size_t>(k)]);
    };

    // Texts leave the grid lines whole.
    c.FondTexteTransparent();
    c.Ligne({o, 0}, {o, mise.Hauteur});
    for (int32_t i = 1; i <= 6; ++i)
        c.Ligne({colonne(i), 0}, {colonne(i), mise.Hauteur});

    c.Gras(true);
    // The reference header is limited to its first three characters.
    Cellule(c, {1, mise.Haut}, o, PremiersCaracteres(mots.Reference, 3));
    cellules(mise.Haut, {mise.EnteteDesignation, mots.Nombre, mots.Longueur, mots.Largeur,
                         mots.Epaisseur, mots.Vitrage});
    c.Gras(false);

    // Rows start h + 2 below the header's top and advance by h + 3. ImprimerFiche uses the same
    // pitch to decide how many rows fit.
    int32_t ligne = mise.Haut + mise.h + 2;
    c.Ligne({0, ligne}, {mise.Largeur, ligne});
    const bool complexe = debit.TypeDebit == DebitComplexe;
    const auto n = static_cast<int32_t>(debit.PiecesSaisies.size());
    // The range is clamped to the pieces, so the empty page (0, -1) draws only the header and the
    // grid.
    for (int32_t i = std::max(page.Premier, 0); i <= page.Dernier && i < n; ++i) {
        const TPiece& p = debit.PiecesSaisies[static_cast<std::size_t>(i)];
        const int32_t y = ligne + 2;
        Cellule(c, {2, y}, o,
                mise.LettresPourReference ? LettresPiece(p.Numero)
                                          : TexteEntree(debit.References, p.Numero));
        const std::string* essence = Entree(essences, p.Essence);
        // The designation is looked up by row position i. Thickness and glass type appear only in
        // a complex job, and the glass type also shows NonSpecifie when its index has no entry.
        cellules(y, {TexteEntree(debit.Designations, i), std::to_string(p.Nb),
                     TexteLongueur(reglages, p.Longueur), TexteLongueur(reglages, p.Largeur),
                     complexe ? TexteLongueur(reglages, p.Epaisseur) : mots.NonSpecifie,
                     complexe && essence ? *essence : mots.NonSpecifie});
        ligne += mise.h + 3;
        c.Ligne({0, ligne}, {mise.Largeur, ligne});
    }
}

} // namespace tavelune
