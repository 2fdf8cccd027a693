/*
 * Implements the small operations on the job model. Areas are computed from rectangle corners,
 * with overflow clamped. Sheets and pieces are reset to a whole rectangle built from their sides,
 * and a sheet can be copied without its plan. The rest are queries over sheet lists and text
 * lists, and a rounding, clamping conversion of typed values to millimetres. The rectangle built
 * from a length and width has Left 0, Bottom 0, Right the length and Top the width, so Largeur
 * gives the length and Hauteur the width.
 */
#include "model/Modele.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace tavelune {

int64_t Aire(const MONRect& r) {
    const int64_t dx = Largeur(r);
    const int64_t dy = Hauteur(r);
    // Sides near 2^32 (a damaged file) overflow 64 bits: such an area is as large as can be.
    int64_t aire = 0;
    // The GCC/Clang builtin reports overflow instead of wrapping. For example, 4 000 000 000 × 3
    // 000 000 000 is past INT64_MAX and returns max, while opposite signs return min. A product
    // like 2500 × 1250 = 3 125 000 is returned as computed.
    if (__builtin_mul_overflow(dx, dy, &aire))
        return (dx < 0) != (dy < 0) ? std::numeric_limits<int64_t>::min()
                                    : std::numeric_limits<int64_t>::max();
    return aire;
}

float FacteurPouce() {
    // bit_cast reinterprets the 32 bits as a float with no numeric conversion, so the value is
    // exactly the stored single-precision one.
    return std::bit_cast<float>(uint32_t{0x41CB3333});
}

namespace {

MONRect RectEntier(int32_t longueur, int32_t largeur) {
    return MONRect{0, largeur, longueur, 0};
}

// The Surface fields are 32-bit as stored; the product is formed in 64 bits.
int32_t SurfaceStockee(int32_t longueur, int32_t largeur) {
    // The 64-bit product is exact. Narrowing to 32 bits keeps its low 32 bits (C++20 modular
    // conversion): 2500 × 1250 = 3 125 000 passes unchanged, while 50 000 × 50 000 does not fit.
    return static_cast<int32_t>(int64_t{longueur} * largeur);
}

} // namespace

void Reinitialiser(Panneau_p& panneau) {
    panneau.Rect = RectEntier(panneau.Longueur, panneau.Largeur);
    panneau.Surface = SurfaceStockee(panneau.Longueur, panneau.Largeur);
    // An offcut list already present is kept. Only an empty one gets the whole sheet as its single
    // free rectangle.
    if (panneau.Chutes.empty())
        panneau.Chutes.push_back(panneau.Rect);
}

Debit SaisieSeule(const Debit& debit) {
    Debit saisie;
    saisie.TypeDebit = debit.TypeDebit;
    saisie.MargesJob = debit.MargesJob;
    saisie.TraitScie = debit.TraitScie;
    saisie.PanneauxSaisis = debit.PanneauxSaisis;
    saisie.PiecesSaisies = debit.PiecesSaisies;
    return saisie;
}

Panneau_p CopierNeuf(const Panneau_p& modele) {
    Panneau_p neuf;
    neuf.Surface = modele.Surface;
    neuf.Rect = modele.Rect;
    neuf.Longueur = modele.Longueur;
    neuf.Largeur = modele.Largeur;
    neuf.Epaisseur = modele.Epaisseur;
    neuf.Essence = modele.Essence;
    neuf.Sens = modele.Sens;
    neuf.Nb = modele.Nb;
    neuf.IdChute = modele.IdChute;
    // Pieces and LineaireDecoupe are not copied and IndexDesignation keeps its default. The free
    // list is just the whole Rect, so the copy starts uncut.
    neuf.Chutes = {modele.Rect};
    return neuf;
}

Panneau_p NouveauPanneau(int32_t longueur, int32_t largeur) {
    Panneau_p neuf;
    // Only Rect and Chutes come from the sides. Longueur, Largeur and Surface keep their defaults.
    neuf.Rect = RectEntier(longueur, largeur);
    neuf.Chutes = {neuf.Rect};
    return neuf;
}

int32_t LongueurMax(const std::vector<Panneau_p>& panneaux) {
    // The maximum starts at 0, so an empty list gives 0.
    int32_t m = 0;
    for (const auto& p : panneaux)
        m = std::max(m, p.Longueur);
    return m;
}

int32_t LargeurMax(const std::vector<Panneau_p>& panneaux) {
    int32_t m = 0;
    for (const auto& p : panneaux)
        m = std::max(m, p.Largeur);
    return m;
}

bool EpaisseurPresente(const std::vector<Panneau_p>& panneaux, int32_t e) {
    return std::any_of(panneaux.begin(), panneaux.end(),
                       [e](const Panneau_p& p) { return p.Epaisseur == e; });
}

bool EpaisseurSuffisante(const std::vector<Panneau_p>& panneaux, int32_t e) {
    // This is true if any sheet is at least e thick, and false on an empty list.
    return std::any_of(panneaux.begin(), panneaux.end(),
                       [e](const Panneau_p& p) { return p.Epaisseur >= e; });
}

bool EssencePresente(const std::vector<Panneau_p>& panneaux, int32_t t) {
    return std::any_of(panneaux.begin(), panneaux.end(),
                       [t](const Panneau_p& p) { return p.Essence == t; });
}

std::vector<const Panneau_p*> PanneauxDecoupes(const std::vector<Panneau_p>& panneaux) {
    std::vector<const Panneau_p*> decoupes;
    for (const Panneau_p& p : panneaux)
        if (!p.Pieces.empty())
            decoupes.push_back(&p);
    return decoupes;
}

int32_t PanneauxInutilises(const std::vector<Panneau_p>& panneaux) {
    return static_cast<int32_t>(std::count_if(panneaux.begin(), panneaux.end(),
                                              [](const Panneau_p& p) { return p.Pieces.empty(); }));
}

bool TextePresent(const std::vector<std::string>& textes, const std::string& s) {
    return std::find(textes.begin(), textes.end(), s) != textes.end();
}

const std::string* Entree(const std::vector<std::string>& liste, int32_t i) {
    // Negative and past-the-end indexes both give nullptr.
    if (i < 0 || static_cast<std::size_t>(i) >= liste.size())
        return nullptr;
    return &liste[static_cast<std::size_t>(i)];
}

std::string TexteEntree(const std::vector<std::string>& liste, int32_t i) {
    const std::string* e = Entree(liste, i);
    return e ? *e : std::string();
}

void ReinitialiserPiece(TPiece& piece) {
    piece.RectCoupe = RectEntier(piece.Longueur, piece.Largeur);
    piece.Surface = SurfaceStockee(piece.Longueur, piece.Largeur);
}

int32_t ValeurEnMillimetres(double valeur, float facteur) {
    // Adding 0.5 and truncating toward zero rounds halves up for positive values: 12.6 with factor
    // 1 gives 13.1, then 13. A negative value gives -12.6 + 0.5 = -12.1, then -12.
    const double mm = std::trunc(valeur * static_cast<double>(facteur) + 0.5);
    // These are written as negated comparisons so that NaN fails them: NaN returns INT32_MIN, and
    // out-of-range values clamp to the int32 bounds.
    if (!(mm > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (!(mm < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(mm);
}

} // namespace tavelune
