/*
 * Builds a segment tree over the group's pieces so that the driver can find, without trying every
 * piece, the first remaining piece that some free rectangle could hold, and the smallest piece
 * that fits a rectangle for the look-ahead. Each leaf holds the Minima of one piece's Mesure, and
 * each inner node holds the componentwise minima of its two children. A node whose minima exceed a
 * room therefore holds no piece that fits it, and its whole range is skipped. Retirer marks a leaf
 * out and refreshes its ancestors. PlacesUtiles counts free rectangles per distinct Place over the
 * open sheets and keeps only the rooms that Utile still admits.
 */
#include "engine/GroupeEnCours.h"

#include <algorithm>
#include <iterator>

namespace tavelune {

namespace {

// Above any room a rectangle can offer, below the mark of a piece already out.
constexpr int64_t Jamais = INT64_MAX - 1;

// Returns the size with margins that the tree compares with a room. Only PiecePasse tells whether
// the piece truly fits.
Mesure MesurePiece(const TPiece& piece, const Marges& marges) {
    const auto [a, b] = Encombrement(piece, marges);
    // The fit query refuses such a piece everywhere.
    if (piece.Longueur <= 0 || piece.Largeur <= 0 || a <= 0 || b <= 0)
        return {piece.Surface, Jamais, Jamais, false, Jamais, Jamais};
    // A Vertical piece lies turned on a Horizontal sheet.
    const bool tournee = piece.Sens == Vertical;
    // On a Horizontal sheet, a Vertical piece's sides with margins swap, so x takes b and y takes
    // a.
    return {piece.Surface,        std::min(a, b),  std::max(a, b),
            SensFixe(piece.Sens), tournee ? b : a, tournee ? a : b};
}

} // namespace

// Sides taken as the fit query takes them, so that the bounds never refuse a fit.
Place PlaceRect(const MONRect& r, int32_t sens) {
    const int64_t w = LargeurAbsolue(r);
    const int64_t h = HauteurAbsolue(r);
    int64_t aire = 0;
    // w·h may overflow int64. It is then saturated, so the area stays an upper bound and never
    // refuses a piece.
    if (__builtin_mul_overflow(w, h, &aire))
        aire = INT64_MAX;
    // On a Vertical sheet, x and y swap to match the Mesure's Horizontal-sheet frame.
    const bool vertical = sens == Vertical;
    return {aire,           std::min(w, h),   std::max(w, h),
            SensFixe(sens), vertical ? h : w, vertical ? w : h};
}

// Componentwise maxima, so the merged Place bounds every rectangle added to it. It can admit a
// piece that none of them holds, but never refuses one that some rectangle holds.
void Place::Ajouter(const Place& autre) {
    aire = std::max(aire, autre.aire);
    petit = std::max(petit, autre.petit);
    grand = std::max(grand, autre.grand);
    x = std::max(x, autre.x);
    y = std::max(y, autre.y);
}

Place PlaceLibre(const Panneau_p& panneau) {
    Place place;
    place.fixe = SensFixe(panneau.Sens);
    for (const MONRect& r : panneau.Chutes)
        place.Ajouter(PlaceRect(r, panneau.Sens));
    return place;
}

GroupeEnCours::Minima GroupeEnCours::MinimaDe(const Mesure& m) {
    // Gives a piece that fits nowhere Jamais on both sides rather than Hors. Premiere() still
    // finds it with a room of Jamais, while marked-out leaves (Hors) stay hidden.
    if (m.petit == Jamais)
        return {Jamais, Jamais, Hors, Hors, Hors, Hors};
    // A fixed piece is only tested by x/y on a fixed sheet, and a free piece only by
    // petitLibre/grandLibre. The unused pair stays at Hors so that Admet never counts it.
    if (m.fixe)
        return {m.petit, m.grand, Hors, Hors, m.x, m.y};
    return {m.petit, m.grand, m.petit, m.grand, Hors, Hors};
}

GroupeEnCours::Minima GroupeEnCours::Combiner(const Minima& a, const Minima& b) {
    return {std::min(a.petit, b.petit),
            std::min(a.grand, b.grand),
            std::min(a.petitLibre, b.petitLibre),
            std::min(a.grandLibre, b.grandLibre),
            std::min(a.x, b.x),
            std::min(a.y, b.y)};
}

// Gives a necessary condition only: a node is admitted when its smallest sides fit, even if no
// single piece under it does.
bool GroupeEnCours::Admet(std::size_t noeud, const Place& place) const {
    const Minima& n = arbre_[noeud];
    if (n.petit > place.petit || n.grand > place.grand)
        return false;
    // On a sheet of fixed direction, a piece of fixed direction may not turn.
    return !place.fixe || (n.petitLibre <= place.petit && n.grandLibre <= place.grand) ||
           (n.x <= place.x && n.y <= place.y);
}

GroupeEnCours::GroupeEnCours(std::vector<TPiece>& pieces, const Marges& marges)
    : pieces_(pieces), restantes_(pieces.size()) {
    // Keeps one Mesure per position. Positions never move, so k indexes pieces_, mesures_ and leaf
    // feuilles_+k alike.
    mesures_.reserve(pieces.size());
    for (const TPiece& piece : pieces)
        mesures_.push_back(MesurePiece(piece, marges));
    finsDeSerie_.resize(pieces.size());
    // Walks backwards so that each run of equal pieces shares the end of its last copy. For A,A,B,
    // finsDeSerie_ is 2,2,3.
    for (std::size_t k = pieces.size(); k-- > 0;)
        finsDeSerie_[k] =
            k + 1 < pieces.size() && pieces[k] == pieces[k + 1] ? finsDeSerie_[k + 1] : k + 1;
    // Records whether surfaces never increase along the group. The partition and backward searches
    // below rely on it.
    decroissantes_ =
        std::is_sorted(pieces.begin(), pieces.end(),
                       [](const TPiece& a, const TPiece& b) { return a.Surface > b.Surface; });
    // Rounds the leaf count up to a power of two, for example 8 leaves for 5 pieces. The padding
    // leaves keep Minima{} (Hors) and are never admitted.
    while (feuilles_ < pieces.size())
        feuilles_ *= 2;
    arbre_.assign(2 * feuilles_, Minima{});
    for (std::size_t k = 0; k < pieces.size(); ++k)
        arbre_[feuilles_ + k] = MinimaDe(mesures_[k]);
    // Fills parents before the root (node 1); node n's children are 2n and 2n+1. With one or no
    // piece, feuilles_ is 1 and no inner node exists.
    for (std::size_t n = feuilles_ - 1; n >= 1; --n)
        arbre_[n] = Combiner(arbre_[2 * n], arbre_[2 * n + 1]);
}

void GroupeEnCours::Retirer(std::size_t k) {
    --restantes_;
    std::size_t n = feuilles_ + k;
    // Resets the leaf to Hors in every field, so no room admits it again.
    arbre_[n] = Minima{};
    for (n /= 2; n >= 1; n /= 2)
        arbre_[n] = Combiner(arbre_[2 * n], arbre_[2 * n + 1]);
}

std::size_t GroupeEnCours::Premiere() const {
    Place partout;
    // Uses a room of Jamais with fixe false, which admits every leaf not marked out, including
    // pieces that fit nowhere. The result is the first remaining piece.
    partout.petit = partout.grand = Jamais;
    return Premiere(1, 0, feuilles_, 0, feuilles_, partout);
}

std::size_t GroupeEnCours::PremiereQuiPeutTenir(std::size_t debut,
                                                const std::vector<Place>& libres) const {
    std::size_t premiere = Aucune;
    for (const Place& libre : libres) {
        // Clamps debut so that an out-of-range start yields an empty search.
        std::size_t de = std::min(debut, mesures_.size());
        if (decroissantes_) {
            // Every piece before the first small enough one is larger than the rectangle.
            de = static_cast<std::size_t>(
                std::partition_point(mesures_.begin() + de, mesures_.end(),
                                     [&](const Mesure& m) { return m.surface > libre.aire; }) -
                mesures_.begin());
        }
        // Searches only before the best position found so far, since a later hit cannot be first.
        // Aucune is SIZE_MAX, hence the min with feuilles_.
        if (de < premiere)
            premiere = std::min(
                premiere, Premiere(1, 0, feuilles_, de, std::min(premiere, feuilles_), libre));
    }
    return premiere;
}

std::size_t GroupeEnCours::Premiere(std::size_t noeud, std::size_t debut, std::size_t fin,
                                    std::size_t de, std::size_t a, const Place& place) const {
    // Returns nothing when the node's range [debut, fin) misses the query [de, a) or its minima
    // cannot fit the room.
    if (fin <= de || debut >= a || !Admet(noeud, place))
        return Aucune;
    if (fin - debut == 1)
        return debut;
    const std::size_t milieu = (debut + fin) / 2;
    const std::size_t gauche = Premiere(2 * noeud, debut, milieu, de, a, place);
    // Searches the left half first, so the lowest admitted position wins.
    return gauche != Aucune ? gauche : Premiere(2 * noeud + 1, milieu, fin, de, a, place);
}

std::size_t GroupeEnCours::Derniere(std::size_t noeud, std::size_t debut, std::size_t fin,
                                    std::size_t de, std::size_t a, const Place& place) const {
    if (fin <= de || debut >= a || !Admet(noeud, place))
        return Aucune;
    if (fin - debut == 1)
        return debut;
    const std::size_t milieu = (debut + fin) / 2;
    // Mirrors Premiere: the right half comes first, so the highest admitted position wins.
    const std::size_t droite = Derniere(2 * noeud + 1, milieu, fin, de, a, place);
    return droite != Aucune ? droite : Derniere(2 * noeud, debut, milieu, de, a, place);
}

std::optional<int32_t> GroupeEnCours::PlusPetiteSurface(const MONRect& r, const Marges& marges,
                                                        int32_t sens) const {
    const Place place = PlaceRect(r, sens);
    // Starts just after the piece being placed, as set by PlacerEn.
    const std::size_t de = courante_ + 1;
    if (decroissantes_) {
        // From the end of the group the surfaces grow: the first piece that fits is the
        // smallest, and once they outgrow the area none further can fit.
        for (std::size_t a = pieces_.size();;) {
            const std::size_t k = Derniere(1, 0, feuilles_, de, a, place);
            // Surfaces only grow from here leftwards, so once one exceeds the area no earlier
            // piece can fit.
            if (k == Aucune || mesures_[k].surface > place.aire)
                return std::nullopt;
            // The tree and area tests are only bounds; PiecePasse makes the real check.
            if (PiecePasse(pieces_[k], r, marges, sens))
                return pieces_[k].Surface;
            // Narrows the range to before k, so the next search finds the next admitted piece to
            // its left.
            a = k;
        }
    }
    std::optional<int32_t> plusPetite;
    // Without ordered surfaces, visits every admitted piece after the current one. PiecePasse is
    // skipped when a piece is not smaller than the best so far.
    for (std::size_t k = Premiere(1, 0, feuilles_, de, feuilles_, place); k != Aucune;
         k = Premiere(1, 0, feuilles_, k + 1, feuilles_, place))
        if ((!plusPetite || pieces_[k].Surface < *plusPetite) &&
            PiecePasse(pieces_[k], r, marges, sens))
            plusPetite = pieces_[k].Surface;
    return plusPetite;
}

PlacesUtiles::PlacesUtiles(const GroupeEnCours& groupe, std::span<const Panneau_p> ouverts)
    : groupe_(groupe) {
    for (const Panneau_p& panneau : ouverts)
        Compter(panneau.Chutes, panneau.Sens, 1);
    Recenser();
}

// Counts out the free rectangles the placement took and counts in those it made. Both
// lists are in the order of ChuteAvant, kept by PlacerPiece.
void PlacesUtiles::Recompter(std::vector<MONRect> avant, const Panneau_p& panneau) {
    // set_difference needs both lists in ChuteAvant order. Only avant is sorted here;
    // panneau.Chutes is taken as already ordered.
    if (!std::is_sorted(avant.begin(), avant.end(), ChuteAvant))
        std::sort(avant.begin(), avant.end(), ChuteAvant);
    std::vector<MONRect> parties, venues;
    std::set_difference(avant.begin(), avant.end(), panneau.Chutes.begin(), panneau.Chutes.end(),
                        std::back_inserter(parties), ChuteAvant);
    std::set_difference(panneau.Chutes.begin(), panneau.Chutes.end(), avant.begin(), avant.end(),
                        std::back_inserter(venues), ChuteAvant);
    // A room already dropped by Recenser comes back at -1. Recenser drops it again, since a
    // useless room stays useless.
    Compter(parties, panneau.Sens, -1);
    Compter(venues, panneau.Sens, 1);
    Recenser();
}

void PlacesUtiles::Compter(const std::vector<MONRect>& chutes, int32_t sens, int delta) {
    for (const MONRect& r : chutes) {
        const auto it = comptes_.try_emplace(PlaceRect(r, sens), 0).first;
        it->second += delta;
        // Removes a room whose count returns to zero, so comptes_ only keeps rooms that some
        // rectangle still has.
        if (it->second == 0)
            comptes_.erase(it);
    }
}

void PlacesUtiles::Recenser() {
    utiles_.clear();
    // Drops useless rooms from comptes_ as well as from the list, so later passes test them no
    // more. utiles_ follows the map's order of Place.
    for (auto it = comptes_.begin(); it != comptes_.end();)
        if (groupe_.Utile(it->first))
            utiles_.push_back((it++)->first);
        else
            it = comptes_.erase(it);
}

} // namespace tavelune
