/*
 * Places one piece at a time on a sheet by guillotine cuts. PlacerPiece checks the sheet's
 * thickness and glass type, then takes the first free rectangle of the sorted Chutes list where
 * PiecePasse accepts the piece. PoserPiece sets the piece's cut and overall rectangles against
 * that rectangle's top-left corner, and DecouperChute splits what is left into at most two new
 * free rectangles. The choice of cutting vertically or horizontally first is scored by
 * NoterDecoupe, which asks a PiecesSuivantes for the smallest later piece each strip could hold.
 * Chutes must stay in ChuteAvant order, since placement takes the first fit and PreferenceTournee
 * reads the front entry.
 */
#include "engine/Remplissage.h"

#include <algorithm>
#include <tuple>

namespace tavelune {

namespace {

// Whether an overall size fits a rectangle as given (droite: a along x, b along y) and after a
// quarter turn (tournee).
struct Ajustement {
    bool droite;
    bool tournee;
};

// Example: e = {600, 400} with w = 500 and h = 700 gives droite false (600 > 500) and tournee true
// (600 <= 700, 400 <= 500).
Ajustement Ajuster(const HorsTout& e, int64_t w, int64_t h) {
    return {e.a <= w && e.b <= h, e.a <= h && e.b <= w};
}

// Whole copies of a step in a length; none when the step is not positive.
int64_t Rangees(int64_t longueur, int64_t pas) {
    return pas > 0 ? longueur / pas : 0;
}

// Narrows a 64-bit value to the int32_t sides of MONRect with a plain cast.
int32_t EnCote(int64_t v) {
    return static_cast<int32_t>(v);
}

} // namespace

// Margins are added at both ends of each side, in 64 bits: Longueur 1000 with MargeLongueur 5
// gives a = 1010.
HorsTout Encombrement(const TPiece& piece, const Marges& marges) {
    return {int64_t{piece.Longueur} + 2 * int64_t{marges.MargeLongueur},
            int64_t{piece.Largeur} + 2 * int64_t{marges.MargeLargeur}};
}

bool SensFixe(int32_t sens) {
    return sens == Horizontal || sens == Vertical;
}

// Both directions must be fixed for the direction to bind; one open side is enough to let the
// piece turn.
bool LibreDeTourner(int32_t sensPiece, int32_t sensPanneau) {
    return !SensFixe(sensPiece) || !SensFixe(sensPanneau);
}

// Keeps each distinct sheet direction once, in first-seen order; Present searches this list
// linearly.
RegleDuSens::RegleDuSens(std::span<const Panneau_p> panneaux) {
    for (const Panneau_p& p : panneaux)
        if (!Present(p.Sens))
            sens_.push_back(p.Sens);
}

bool RegleDuSens::Present(int32_t sens) const {
    return std::find(sens_.begin(), sens_.end(), sens) != sens_.end();
}

bool PiecePasse(const TPiece& piece, const MONRect& r, const Marges& marges, int32_t sens) {
    const HorsTout e = Encombrement(piece, marges);
    // The 64-bit overall sides are checked too, so negative margins that cancel a side also reject
    // the piece.
    if (piece.Longueur <= 0 || piece.Largeur <= 0 || e.a <= 0 || e.b <= 0)
        return false;
    // The area test below is only an early reject on the piece's Surface; a Surface of zero or
    // less skips it.
    const int64_t w = LargeurAbsolue(r);
    const int64_t h = HauteurAbsolue(r);
    // Both sides are below 2^32, so the product fits 64 unsigned bits.
    if (piece.Surface > 0 &&
        static_cast<uint64_t>(w) * static_cast<uint64_t>(h) < static_cast<uint64_t>(piece.Surface))
        return false;
    // A piece free to turn fits either way. A fixed piece on a fixed sheet must lie straight when
    // their directions agree, and turned otherwise.
    const Ajustement aj = Ajuster(e, w, h);
    if (LibreDeTourner(piece.Sens, sens))
        return aj.droite || aj.tournee;
    return piece.Sens == sens ? aj.droite : aj.tournee;
}

// Example: Epaisseur 4 with EcartEpaisseur 2 asks for 6. A sheet of 8 passes only when
// EpaisseurSuperieure is nonzero, and the glass type must match in every case.
bool PanneauConvient(const Panneau_p& panneau, const TPiece& piece, const Marges& marges) {
    const int64_t e = int64_t{piece.Epaisseur} + marges.EcartEpaisseur;
    const bool epaisseur =
        panneau.Epaisseur == e || (marges.EpaisseurSuperieure != 0 && panneau.Epaisseur >= e);
    return epaisseur && panneau.Essence == piece.Essence;
}

bool PanneauUtilisable(const Panneau_p& panneau) {
    return Largeur(panneau.Rect) > 0 && Hauteur(panneau.Rect) > 0;
}

// Each sheet is tested on its whole Rect, not on its free rectangles, and one match is enough; an
// empty list gives false.
bool PieceAdmise(const std::vector<Panneau_p>& panneaux, const TPiece& piece, Marges& marges,
                 bool avecMarges) {
    if (!avecMarges) {
        marges.MargeLongueur = 0;
        marges.MargeLargeur = 0;
        marges.EcartEpaisseur = 0;
    }
    // The rule is built from this same list, so a direction counts as present only if one of these
    // sheets has it.
    const RegleDuSens regle(panneaux);
    return std::any_of(panneaux.begin(), panneaux.end(), [&](const Panneau_p& p) {
        return regle.Permet(piece.Sens, p.Sens) && PanneauUtilisable(p) &&
               PanneauConvient(p, piece, marges) && PiecePasse(piece, p.Rect, marges, p.Sens);
    });
}

// Pieces at or before i_ are skipped. The cheap surface test runs first, so PiecePasse is only
// called on a piece that would lower the result; with no fitting piece the result is empty.
std::optional<int32_t> SuiteDuGroupe::PlusPetiteSurface(const MONRect& r, const Marges& marges,
                                                        int32_t sens) const {
    std::optional<int32_t> plusPetite;
    for (std::size_t k = i_ + 1; k < groupe_.size(); ++k) {
        const TPiece& q = groupe_[k];
        if ((!plusPetite || q.Surface < *plusPetite) && PiecePasse(q, r, marges, sens))
            plusPetite = q.Surface;
    }
    return plusPetite;
}

// Returns true (turned) for a piece with no copies left, a sheet without free rectangles, a sheet
// whose first free rectangle is not its full size, or a piece that does not fit that rectangle.
bool PreferenceTournee(const TPiece& piece, const Panneau_p& panneau, const Marges& marges,
                       int32_t K) {
    if (piece.Nb <= 0 || panneau.Chutes.empty())
        return true;
    const MONRect& c = panneau.Chutes.front();
    const int64_t w = LargeurAbsolue(c);
    const int64_t h = HauteurAbsolue(c);
    if (w != LargeurAbsolue(panneau.Rect) || h != HauteurAbsolue(panneau.Rect))
        return true;
    if (!PiecePasse(piece, c, marges, Indifferent))
        return true;
    // Both grids take MargeLongueur on both axes.
    const int64_t bord = 2 * int64_t{marges.MargeLongueur} + K;
    // Example: w = 1000, h = 500, Longueur 300, Largeur 200, bord 10, Nb 10 give nT = 4 × 1 = 4
    // and nS = 3 × 2 = 6. Since 4 >= 6 fails, the piece stays straight. Capping by Nb makes two
    // grids that both hold every copy tie, and ties go turned.
    const int64_t nT = Rangees(w, piece.Largeur + bord) * Rangees(h, piece.Longueur + bord);
    const int64_t nS = Rangees(w, piece.Longueur + bord) * Rangees(h, piece.Largeur + bord);
    return std::min<int64_t>(piece.Nb, nT) >= std::min<int64_t>(piece.Nb, nS);
}

// A fixed piece on a fixed sheet is turned exactly when the directions differ. Otherwise p decides
// only when both ways fit; when just one fits that one is taken, and when neither fits the result
// is straight.
bool PieceTournee(const TPiece& piece, const MONRect& f, const Marges& marges, int32_t sensPanneau,
                  bool p) {
    if (!LibreDeTourner(piece.Sens, sensPanneau))
        return piece.Sens != sensPanneau;
    const Ajustement aj =
        Ajuster(Encombrement(piece, marges), LargeurAbsolue(f), HauteurAbsolue(f));
    return aj.droite && aj.tournee ? p : aj.tournee;
}

void PoserPiece(const Panneau_p& panneau, TPiece& piece, const MONRect& f, const Marges& marges,
                bool p) {
    // The margins turn with the piece: MargeLongueur stays along its Longueur.
    const bool tournee = PieceTournee(piece, f, marges, panneau.Sens, p);
    const int32_t mx = tournee ? marges.MargeLargeur : marges.MargeLongueur;
    const int32_t my = tournee ? marges.MargeLongueur : marges.MargeLargeur;
    const int32_t lx = tournee ? piece.Largeur : piece.Longueur;
    const int32_t ly = tournee ? piece.Longueur : piece.Largeur;
    // y runs down from f.Top. Example: f.Left 0, f.Top 1000, straight, 300 × 200 with margins 5
    // and 3 give RectCoupe {5, 997, 305, 797} and RectHorsTout {0, 1000, 310, 794}.
    const int32_t gauche = f.Left + mx;
    const int32_t haut = f.Top - my;
    piece.RectCoupe = {gauche, haut, gauche + lx, haut - ly};
    piece.RectHorsTout = {f.Left, f.Top, gauche + lx + mx, haut - ly - my};
}

Decoupes DecoupesPossibles(const MONRect& f, int64_t ex, int64_t ey, int32_t K) {
    const int64_t w = Largeur(f);
    const int64_t h = Hauteur(f);
    // Each strip starts beyond a kerf, or is dropped when the kerf does not fit.
    const int32_t yCut = h < ey + K ? f.Bottom : EnCote(f.Top - ey - K);
    const int32_t xCut = w < ex + K ? f.Right : EnCote(f.Left + ex + K);
    const int32_t xPiece = EnCote(f.Left + ex);
    const int32_t yPiece = EnCote(f.Top - ey);
    // Example: f {0, 1000, 1000, 0}, ex 300, ey 200, K 4 give v1 {0, 796, 300, 0}, v2 {304, 1000,
    // 1000, 0}, h1 {0, 796, 1000, 0} and h2 {304, 1000, 1000, 800}.
    return {{f.Left, yCut, xPiece, f.Bottom},
            {xCut, f.Top, f.Right, f.Bottom},
            {f.Left, yCut, f.Right, f.Bottom},
            {xCut, f.Top, f.Right, yPiece}};
}

// Largeur(r1) is the horizontal cut and Hauteur(r2) the vertical one. With V first these are the
// piece-wide cut and the full-height cut; with H first they are the full-width cut and the
// piece-tall cut.
void AppliquerDecoupe(Panneau_p& panneau, const Decoupes& d, bool verticale) {
    const MONRect& r1 = verticale ? d.v1 : d.h1;
    const MONRect& r2 = verticale ? d.v2 : d.h2;
    // Both cuts count even where the piece reaches the edge of f.
    const int64_t decoupe = panneau.LineaireDecoupe + Largeur(r1) + Hauteur(r2);
    // The running total saturates at INT32_MAX instead of wrapping.
    panneau.LineaireDecoupe = EnCote(std::min<int64_t>(decoupe, INT32_MAX));
    // Strips without area are dropped, so zero, one or two free rectangles are appended after the
    // existing ones.
    for (const MONRect& r : {r1, r2})
        if (Aire(r) > 0)
            panneau.Chutes.push_back(r);
}

// The strips are measured from the RectHorsTout that PoserPiece just set, so PoserPiece must run
// first.
void DecouperChute(Panneau_p& panneau, const MONRect& f, const TPiece& piece,
                   const PiecesSuivantes& suivantes, const Marges& marges, int32_t K) {
    const Decoupes d =
        DecoupesPossibles(f, Largeur(piece.RectHorsTout), Hauteur(piece.RectHorsTout), K);
    const float sV = NoterDecoupe(d.v1, d.v2, suivantes, marges, panneau.Sens);
    const float sH = NoterDecoupe(d.h1, d.h2, suivantes, marges, panneau.Sens);

    bool verticale = sV < sH;
    if (sV == sH) {
        // The first strictly largest rectangle decides; a piece filling f keeps V.
        const int64_t aires[] = {Aire(d.v1), Aire(d.v2), Aire(d.h1), Aire(d.h2)};
        int64_t plusGrande = 0;
        int premiere = 0;
        for (int k = 0; k < 4; ++k)
            if (aires[k] > plusGrande) {
                plusGrande = aires[k];
                premiere = k;
            }
        // Indices 0 and 1 are the V strips. Example: on a tie with areas {238800, 696000, 796000,
        // 139200}, h1 is the largest, so H is chosen.
        verticale = premiere < 2;
    }
    AppliquerDecoupe(panneau, d, verticale);
}

// A pair where either strip scores 1 keeps the full sum; otherwise the mean is taken. So 0.8 and
// 0.6 give 0.7, while 1.0 and 0.2 give 1.2.
float NoterDecoupe(const MONRect& r1, const MONRect& r2, const PiecesSuivantes& suivantes,
                   const Marges& marges, int32_t sens) {
    const float s1 = NoterChute(r1, suivantes, marges, sens);
    const float s2 = NoterChute(r2, suivantes, marges, sens);
    const double somme = double{s1} + double{s2};
    if (s1 >= 1.0f || s2 >= 1.0f)
        return static_cast<float>(somme);
    return static_cast<float>(somme * 0.5);
}

// A strip without area fits no piece of positive size and so scores 1.0. Example: a smallest
// fitting Surface of 150000 in a 500 × 600 strip gives 0.5.
float NoterChute(const MONRect& r, const PiecesSuivantes& suivantes, const Marges& marges,
                 int32_t sens) {
    const std::optional<int32_t> surface = suivantes.PlusPetiteSurface(r, marges, sens);
    if (!surface)
        return 1.0f;
    // Rounding is monotonic, so the smallest surface gives the smallest ratio.
    const float taux = static_cast<float>(double(*surface) /
                                          (double(LargeurAbsolue(r)) * double(HauteurAbsolue(r))));
    // Capped so no strip scores worse than one that no piece fits.
    return std::min(taux, 1.0f);
}

// Top is negated so that, at equal area, the higher rectangle comes first; Right breaks the last
// tie.
bool ChuteAvant(const MONRect& a, const MONRect& b) {
    return std::make_tuple(Aire(a), -int64_t{a.Top}, a.Left, a.Right) <
           std::make_tuple(Aire(b), -int64_t{b.Top}, b.Left, b.Right);
}

void TrierChutes(Panneau_p& panneau) {
    std::sort(panneau.Chutes.begin(), panneau.Chutes.end(), ChuteAvant);
}

bool PlacerPiece(Panneau_p& panneau, TPiece& piece, const std::vector<TPiece>& groupe,
                 std::size_t i, const Marges& marges, int32_t K) {
    // The SuiteDuGroupe temporary refers to groupe and lives only for this call.
    return PlacerPiece(panneau, piece, SuiteDuGroupe(groupe, i), marges, K);
}

bool PlacerPiece(Panneau_p& panneau, TPiece& piece, const PiecesSuivantes& suivantes,
                 const Marges& marges, int32_t K) {
    // Both refusals come before any change to the sheet.
    if (panneau.Chutes.empty() || !PanneauConvient(panneau, piece, marges))
        return false;
    // Computed before the chosen rectangle is erased, because it reads Chutes.front() as the whole
    // sheet.
    const bool p = PreferenceTournee(piece, panneau, marges, K);
    // First fit in ChuteAvant order: the smallest free rectangle that takes the piece.
    const auto f =
        std::find_if(panneau.Chutes.begin(), panneau.Chutes.end(),
                     [&](const MONRect& r) { return PiecePasse(piece, r, marges, panneau.Sens); });
    if (f == panneau.Chutes.end())
        return false;
    // Copied, since the erase invalidates f.
    const MONRect libre = *f;
    panneau.Chutes.erase(f);
    // Entries before this index form the untouched old list; DecouperChute appends the new ones
    // after it.
    const std::size_t anciennes = panneau.Chutes.size();
    PoserPiece(panneau, piece, libre, marges, p);
    DecouperChute(panneau, libre, piece, suivantes, marges, K);
    panneau.Pieces.push_back(piece);
    // The list is kept in order: only the new free rectangles need their place (rectangles
    // that compare equal are the same, so this gives what a full sort gives).
    auto& chutes = panneau.Chutes;
    const auto milieu = chutes.begin() + static_cast<std::ptrdiff_t>(anciennes);
    // A prefix left unsorted by an earlier change to Chutes falls back to a full sort.
    if (!std::is_sorted(chutes.begin(), milieu, ChuteAvant))
        TrierChutes(panneau);
    else {
        std::sort(milieu, chutes.end(), ChuteAvant);
        std::inplace_merge(chutes.begin(), milieu, chutes.end(), ChuteAvant);
    }
    return true;
}

} // namespace tavelune
