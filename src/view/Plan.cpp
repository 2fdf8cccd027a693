/*
 * Draws sheets, entered pieces, waste areas and cut lines to scale in the 0.1 mm frame, and
 * chooses that scale. Every model coordinate is divided by the Plan's Echelle, truncated, and
 * offset by its origin through LU, X and Y. DessinerElement draws a frame with its heading lines
 * and dimension arrows. DessinerPanneau draws the sheet frame, then its waste areas in blue, then
 * each piece. Each piece's labels are placed by trying layouts that need less and less room until
 * one fits. Several functions leave a font size, weight or colour on the canvas, which later
 * drawing inherits. The scale search starts from an estimate and increases the scale until both
 * page axes fit.
 */
#include "view/Plan.h"

#include "strings/Texte.h"
#include "strings/TextesFixes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tavelune {

namespace {

constexpr int32_t PetitePolice = 3;

// Toward zero, kept inside the int32 range (a degenerate scale must not be UB).
int32_t Tronquer(double v) {
    // An infinite quotient, such as a length over a zero scale, clamps to the int32 limit.
    if (std::isnan(v))
        return 0;
    constexpr double bas = std::numeric_limits<int32_t>::min();
    constexpr double haut = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(v), bas, haut));
}

// Model length over the scale, unrounded: what the fit tests compare.
double Quotient(const Plan& plan, int64_t d) {
    return static_cast<double>(d) / static_cast<double>(plan.Echelle);
}

int32_t LU(const Plan& plan, int64_t d) {
    return Tronquer(Quotient(plan, d));
}

int32_t X(const Plan& plan, int32_t v) {
    return LU(plan, v) + plan.Origine.x;
}

// Model y is not flipped, because the page frame also has y up.
int32_t Y(const Plan& plan, int32_t v) {
    return LU(plan, v) + plan.Origine.y;
}

std::string Cote(const Plan& plan, int64_t d) {
    return TexteLongueur(plan.Reglages, d);
}

// What the frame reads, from a sheet or from an entered piece.
struct Element {
    MONRect Rect;
    int32_t Longueur;
    int32_t Largeur;
    int32_t Epaisseur;
    int32_t Essence;
    int32_t Sens;
    int32_t Nb;
    int32_t IndexDesignation;
    int64_t IdChute; // a sheet cut from an offcut of the stock says so
};

// An arrowhead: the end of a dimension line and two 10-unit strokes back from it,
// along x (dx = ±10, a horizontal line) or along y (dy = ±10, a vertical line).
void Fleche(Canvas& c, Point bout, int32_t dx, int32_t dy) {
    if (dx != 0)
        c.Polyligne({{bout.x + dx, bout.y + 10}, bout, {bout.x + dx, bout.y - 10}});
    else
        c.Polyligne({{bout.x - 10, bout.y + dy}, bout, {bout.x + 10, bout.y + dy}});
}

// Slot 0 stays empty because DessinerElement draws the length text there itself. The job type is
// read from CodeVue's last decimal digit.
std::array<std::string, 8> LignesEntete(const Plan& plan, const Element& e,
                                        const std::string& reference) {
    const MotsDessin& mots = plan.Reglages.Mots;
    const std::string& u = plan.Reglages.UniteJob.Nom;
    const bool complexe = plan.CodeVue % 10 == DebitComplexe;
    const std::string dimensions = Cote(plan, e.Longueur) + "x" + Cote(plan, e.Largeur) + " " + u;
    const std::string sens = NomSensMinuscule(mots, e.Sens);

    std::array<std::string, 8> lignes;
    if (complexe) {
        lignes[1] = mots.Epaisseur + " : " + Cote(plan, e.Epaisseur) + " " + u;
        // When the index has no entry, the line is NonSpecifie without the glass label.
        if (!plan.Textes.Essences.empty()) {
            const std::string* essence = Entree(plan.Textes.Essences, e.Essence);
            lignes[2] = essence ? mots.Vitrage + " : " + Minuscules(*essence) : mots.NonSpecifie;
        }
    }
    // Codes at or above VuePanneaux get the one-line sheet heading in slot 3 and nothing below it.
    if (plan.CodeVue >= VuePanneaux) {
        lignes[3] = mots.NomPanneau + " : " + dimensions + mots.MarqueChute(e.IdChute) + " - " +
                    mots.SensMotifs + " " + sens;
        return lignes;
    }
    lignes[3] = mots.SensMotifs + " : " + sens;
    lignes[4] = mots.Nombre + " : " + std::to_string(e.Nb);
    lignes[5] = std::string(fixes::PrefixeDimensions) + dimensions;
    if (!plan.Textes.Designations.empty()) {
        const std::string* designation = Entree(plan.Textes.Designations, e.IndexDesignation);
        lignes[6] = mots.NomPiece + " : " + (designation ? *designation : std::string());
    }
    lignes[7] = std::string(fixes::PrefixeReference) + reference;
    return lignes;
}

void DessinerElement(const Plan& plan, const Element& e, const std::string& reference) {
    Canvas& c = plan.Surface;
    // Slots rise with k because y grows upward. With h = 30, slot 1 is 110 above the top edge and
    // slot 7 is 410 above it.
    const int32_t h = c.HauteurTexte();
    const int32_t gauche = X(plan, e.Rect.Left);
    const int32_t droite = X(plan, e.Rect.Right);
    const int32_t haut = Y(plan, e.Rect.Top);
    const int32_t bas = Y(plan, e.Rect.Bottom);

    // Heading slot k sits (k + 1)h + 30 + 20k above the top edge; slot 0 is the length text.
    const auto lignes = LignesEntete(plan, e, reference);
    for (int32_t k = 1; k < static_cast<int32_t>(lignes.size()); ++k)
        if (!lignes[static_cast<std::size_t>(k)].empty())
            c.Texte({gauche, haut + (k + 1) * h + 30 + 20 * k},
                    lignes[static_cast<std::size_t>(k)]);

    const std::string lt = Cote(plan, e.Longueur);
    const std::string wt = Cote(plan, e.Largeur);
    // The length text is centred over the scaled length measured from the origin. The abs keeps it
    // right of the origin when the text is wider than the element.
    c.Texte({plan.Origine.x + std::abs(LU(plan, e.Longueur) / 2 - c.LargeurTexte(lt) / 2),
             haut + h + 30},
            lt);
    c.Texte({droite + 40, plan.Origine.y + std::max(std::abs(LU(plan, e.Largeur) / 2 + h / 2), h)},
            wt);

    // The length arrow runs 20 above the top edge, and the width arrow 20 right of the right edge.
    Fleche(c, {gauche, haut + 20}, 10, 0);
    c.Ligne({gauche, haut + 20}, {droite, haut + 20});
    Fleche(c, {droite, haut + 20}, -10, 0);

    Fleche(c, {droite + 20, haut}, 0, -10);
    c.Ligne({droite + 20, haut}, {droite + 20, bas});
    Fleche(c, {droite + 20, bas}, 0, 10);

    c.Rectangle({gauche, haut}, {droite, bas});
}

// Where the horizontal label starts from the rectangle's left edge: centred over the
// width unless that would run into the vertical dimension line.
int32_t DecalageHL(const Plan& plan, const MONRect& r, const std::string& hl, int32_t marge) {
    // The label stays `marge` short of the right edge. With lw 400, a 100-wide label and marge 40,
    // the centred offset of 150 wins. With lw 200, a 150-wide label and marge 40, the limit of 10
    // wins over 25.
    const int32_t lw = LU(plan, Largeur(r));
    const int32_t largeurHL = plan.Surface.LargeurTexte(hl);
    return std::min(lw - marge - largeurHL, (lw - largeurHL) / 2);
}

// Dimension lines inside a rectangle with their two labels (waste areas and pieces).
void CotesAvecLignes(const Plan& plan, const MONRect& r, const std::string& hl,
                     const std::string& vl, const std::string* reference, int32_t marge,
                     int32_t h) {
    Canvas& c = plan.Surface;
    const int32_t gauche = X(plan, r.Left);
    const int32_t droite = X(plan, r.Right);
    const int32_t haut = Y(plan, r.Top);
    const int32_t bas = Y(plan, r.Bottom);

    // The horizontal arrow sits 20 + h below the top edge, under the label drawn at haut - 10. The
    // vertical arrow runs 20 inside the right edge.
    const int32_t yH = haut - 20 - h;
    Fleche(c, {gauche, yH}, 10, 0);
    c.Ligne({gauche, yH}, {droite, yH});
    Fleche(c, {droite, yH}, -10, 0);

    const int32_t xV = droite - 20;
    Fleche(c, {xV, haut}, 0, -10);
    c.Ligne({xV, haut}, {xV, bas});
    Fleche(c, {xV, bas}, 0, 10);

    if (reference)
        c.Texte({gauche + 5, haut - 5}, *reference);
    const int32_t lw = LU(plan, Largeur(r));
    const int32_t lv = LU(plan, Hauteur(r));
    c.Texte({gauche + DecalageHL(plan, r, hl, marge), haut - 10}, hl);
    // The vertical label ends 40 before the right edge. It sits halfway down when there is room,
    // but never less than 30 below the top.
    c.Texte({gauche + lw - 40 - c.LargeurTexte(vl), haut - std::max(30, (lv - h) / 2)}, vl);
}

bool PasseAvecLignes(const Plan& plan, int64_t w, int64_t v, const std::string& hl,
                     const std::string& vl, int32_t h) {
    Canvas& c = plan.Surface;
    // The height must hold two text lines plus 40, and the width the wider label plus 40.
    return Quotient(plan, v) >= 40 + 2 * h &&
           Quotient(plan, w) >= 40 + std::max(c.LargeurTexte(hl), c.LargeurTexte(vl));
}

bool PasseSurUneLigne(const Plan& plan, int64_t w, int64_t v, const std::string& texte, int32_t h) {
    // Both tests are strict and leave 10 units to spare.
    return Quotient(plan, v) > h + 10 && Quotient(plan, w) > plan.Surface.LargeurTexte(texte) + 10;
}

// Falls back from dimension lines, to one "w x v" text in the corner, to the bare outline.
void DessinerChute(const Plan& plan, const MONRect& r, int32_t h) {
    Canvas& c = plan.Surface;
    c.Rectangle({X(plan, r.Left), Y(plan, r.Top)}, {X(plan, r.Right), Y(plan, r.Bottom)});
    const int64_t w = Largeur(r);
    const int64_t v = Hauteur(r);
    const std::string wt = Cote(plan, w);
    const std::string vt = Cote(plan, v);
    if (PasseAvecLignes(plan, w, v, wt, vt, h)) {
        CotesAvecLignes(plan, r, wt, vt, nullptr, 40, h);
        return;
    }
    const std::string t = wt + "x" + vt;
    if (PasseSurUneLigne(plan, w, v, t, h))
        c.Texte({X(plan, r.Left) + 5, Y(plan, r.Top) - 5}, t);
}

void Hachurer(const Plan& plan, const MONRect& r) {
    Canvas& c = plan.Surface;
    const int32_t gauche = X(plan, r.Left);
    const int32_t bas = Y(plan, r.Bottom);
    // Clipping to the rectangle trims the diagonals. It must be lifted afterwards, or everything
    // drawn later would be clipped too.
    c.Decouper({gauche, Y(plan, r.Top)}, {X(plan, r.Right), bas});
    const int64_t m = std::max(int64_t{LU(plan, r.Right)} - LU(plan, r.Left),
                               int64_t{LU(plan, r.Top)} - LU(plan, r.Bottom));
    // The 45° strokes start 40 apart. Going up to twice the longer side makes them cover the whole
    // rectangle whichever side is longer.
    for (int64_t o = 0; o <= 2 * m; o += 40)
        c.Ligne({gauche, static_cast<int32_t>(bas + o)}, {static_cast<int32_t>(gauche + o), bas});
    c.SansDecoupe();
}

struct Etiquettes {
    std::string Horizontale;
    std::string Verticale;
    std::string Complete;
    std::string Courte;
};

// With net 500x300, overall 510x310, reference A and DeuxOuNettes, the labels are "(500)[510]",
// "(300)[310]", "A (500x300)[510x310]" and "A (500x300)". Any other mode gives four empty labels.
Etiquettes EtiquettesPiece(ModeCotes mode, const std::string& r, const std::string& nw,
                           const std::string& nh, const std::string& ow, const std::string& oh) {
    switch (mode) {
    case ModeCotes::DeuxOuNettes:
    case ModeCotes::DeuxOuHorsTout: {
        const std::string nettes = "(" + nw + "x" + nh + ")";
        const std::string horsTout = "[" + ow + "x" + oh + "]";
        return {"(" + nw + ")[" + ow + "]", "(" + nh + ")[" + oh + "]", r + " " + nettes + horsTout,
                r + " " + (mode == ModeCotes::DeuxOuNettes ? nettes : horsTout)};
    }
    case ModeCotes::NettesSeules:
        return {nw, nh, r + " " + nw + "x" + nh, r + " " + nw + "x" + nh};
    case ModeCotes::HorsToutSeules:
        return {ow, oh, r + " " + ow + "x" + oh, r + " " + ow + "x" + oh};
    default:
        return {};
    }
}

// Tries dimension lines in the current font, then in the small font, then the complete line, the
// short line, and finally the reference alone. The small font is not restored afterwards.
void PlacerEtiquettes(const Plan& plan, const TPiece& piece, const std::string& r) {
    Canvas& c = plan.Surface;
    const MONRect& o = piece.RectHorsTout;
    const MONRect& n = piece.RectCoupe;
    const int64_t w = Largeur(o);
    const int64_t v = Hauteur(o);
    const Etiquettes e = EtiquettesPiece(plan.Reglages.ModeAffichage, r, Cote(plan, Largeur(n)),
                                         Cote(plan, Hauteur(n)), Cote(plan, w), Cote(plan, v));

    // The reference shares the horizontal label's line: one average character must
    // part them.
    const auto passeAvecLignes = [&](int32_t h) {
        // The reference at gauche + 5 plus one average character must end before the horizontal
        // label starts.
        return PasseAvecLignes(plan, w, v, e.Horizontale, e.Verticale, h) &&
               5 + c.LargeurTexte(r) + c.LargeurMoyenne() <= DecalageHL(plan, o, e.Horizontale, 30);
    };
    // The current font may already be the small one, left by an earlier piece of the sheet.
    int32_t h = c.HauteurTexte();
    if (!passeAvecLignes(h)) {
        c.TaillePolice(PetitePolice);
        h = c.HauteurTexte();
    }
    if (passeAvecLignes(h)) {
        CotesAvecLignes(plan, o, e.Horizontale, e.Verticale, &r, 30, h);
        return;
    }
    const Point coin{X(plan, o.Left), Y(plan, o.Top)};
    for (const std::string* t : {&e.Complete, &e.Courte})
        if (PasseSurUneLigne(plan, w, v, *t, h)) {
            c.Texte({coin.x + 5, coin.y - 5}, *t);
            return;
        }
    // The offset is half the spare room, capped at 5. It turns negative when the reference is
    // wider than the piece, moving the text out past the corner.
    const int32_t dx = Tronquer(std::min((Quotient(plan, w) - c.LargeurTexte(r)) * 0.5, 5.0));
    const int32_t dy = Tronquer(std::min((Quotient(plan, v) - h) * 0.5, 5.0));
    c.Texte({coin.x + dx, coin.y - dy}, r);
}

// Each step adds 0.01; where a float no longer moves by 0.01 it moves by one ulp.
float Suivante(float s) {
    const float t = static_cast<float>(static_cast<double>(s) + 0.01);
    return t > s ? t : std::nextafter(s, std::numeric_limits<float>::infinity());
}

// `a` pairs with the widths and `b` with the lengths. The first estimate uses the axis that limits
// the scale, and Suivante corrects float rounding. For example, a 2000, b 2870, c2 410, lmax 28000
// and wmax 20700 give s = 20700 / 1590 ≈ 13.02, after which both sides fit.
std::optional<float> EchellePour(int32_t a, int32_t b, int32_t entete, int32_t lmax, int32_t wmax) {
    const double c2 = 2.0 * entete;
    // No result when the allowances use up either axis, or when no element has a positive size.
    if (a <= c2 || b <= c2 || (lmax <= 0 && wmax <= 0))
        return std::nullopt;
    float s = static_cast<double>(b) / (c2 + lmax) >= static_cast<double>(a) / (c2 + wmax)
                  ? static_cast<float>(wmax / (a - c2))
                  : static_cast<float>(lmax / (b - c2));
    while (a < c2 + wmax / static_cast<double>(s) || b < c2 + lmax / static_cast<double>(s))
        s = Suivante(s);
    return s;
}

// These overloads let one template read pieces stored by value and sheets stored by pointer.
const TPiece& Element(const TPiece& piece) {
    return piece;
}

const Panneau_p& Element(const Panneau_p* panneau) {
    return *panneau;
}

template <typename T>
std::optional<float> EchelleDeListe(int32_t a, int32_t b, int32_t entete,
                                    const std::vector<T>& elements) {
    // The maxima start at zero, so negative sizes never count.
    int32_t lmax = 0;
    int32_t wmax = 0;
    for (const T& e : elements) {
        lmax = std::max(lmax, Element(e).Longueur);
        wmax = std::max(wmax, Element(e).Largeur);
    }
    return EchellePour(a, b, entete, lmax, wmax);
}

} // namespace

// The ratio is 10s, so s = 13.02 prints 130. A non-finite ratio prints 0, and the value is kept
// between 0 and 1e15.
std::string TexteEchelle(const std::string& mot, float s) {
    const long double rapport = 1.0L / (static_cast<long double>(0.1) / s);
    const long double entier = std::isfinite(rapport) ? std::trunc(rapport) : 0.0L;
    return mot + std::string(fixes::SeparateurEchelle) +
           std::to_string(
               static_cast<long long>(std::clamp(entier, 0.0L, static_cast<long double>(1e15))));
}

std::optional<float> CalculerEchelle(int32_t a, int32_t b, int32_t entete,
                                     const std::vector<const Panneau_p*>& elements) {
    return EchelleDeListe(a, b, entete, elements);
}

std::optional<float> CalculerEchelle(int32_t a, int32_t b, int32_t entete,
                                     const std::vector<TPiece>& elements) {
    return EchelleDeListe(a, b, entete, elements);
}

// A sheet's frame has no reference line.
void DessinerCadre(const Plan& plan, const TPanneau& p) {
    DessinerElement(plan,
                    {p.Rect, p.Longueur, p.Largeur, p.Epaisseur, p.Essence, p.Sens, p.Nb,
                     p.IndexDesignation, p.IdChute},
                    {});
}

void DessinerCadre(const Plan& plan, const TPiece& p, const std::string& referenceCourante) {
    DessinerElement(plan,
                    {p.RectCoupe, p.Longueur, p.Largeur, p.Epaisseur, p.Essence, p.Sens, p.Nb,
                     p.IndexDesignation, 0},
                    referenceCourante);
}

// `h` is read before any piece can switch to the small font. The waste areas keep the blue pen,
// and each piece sets its own colours.
void DessinerPanneau(const Plan& plan, const Panneau_p& panneau) {
    Canvas& c = plan.Surface;
    const int32_t h = c.HauteurTexte();
    c.CouleurCrayon(Noir);
    DessinerCadre(plan, panneau);
    c.CouleurCrayon(Bleu);
    for (const MONRect& chute : panneau.Chutes)
        DessinerChute(plan, chute, h);
    for (const TPiece& piece : panneau.Pieces)
        DessinerPiece(plan, piece);
}

void DessinerCoupes(const Plan& plan, const std::vector<Coupe>& coupes) {
    std::vector<const Coupe*> parNiveau;
    for (const Coupe& coupe : coupes)
        parNiveau.push_back(&coupe);
    // A stable sort keeps cuts of equal level in their given order. Higher levels are drawn later,
    // over earlier boxes.
    std::stable_sort(parNiveau.begin(), parNiveau.end(),
                     [](const Coupe* a, const Coupe* b) { return a->Niveau < b->Niveau; });
    Canvas& c = plan.Surface;
    c.FondTexteTransparent();
    c.CouleurPinceau(Blanc);
    c.CouleurCrayon(CouleurCoupes);
    c.Gras(true);
    const int32_t h = c.HauteurTexte();
    for (const Coupe* coupe : parNiveau) {
        const MONRect& b = coupe->Bande;
        const bool verticale = coupe->Sens == SensCoupe::Verticale;
        // The line at the middle of the band, and the point three quarters along it.
        const int32_t milieu = verticale
                                   ? X(plan, b.Left) + (X(plan, b.Right) - X(plan, b.Left)) / 2
                                   : Y(plan, b.Bottom) + (Y(plan, b.Top) - Y(plan, b.Bottom)) / 2;
        const Point debut =
            verticale ? Point{milieu, Y(plan, b.Top)} : Point{X(plan, b.Left), milieu};
        const Point fin =
            verticale ? Point{milieu, Y(plan, b.Bottom)} : Point{X(plan, b.Right), milieu};
        const Point centre{debut.x + (fin.x - debut.x) * 3 / 4,
                           debut.y + (fin.y - debut.y) * 3 / 4};
        c.Ligne(debut, fin);
        const std::string numero = std::to_string(coupe->Numero);
        const int32_t w = c.LargeurTexte(numero);
        const Point coin{centre.x - w / 2 - 5, centre.y + h / 2 + 3};
        // (w + 1) / 2 covers the odd pixel of an odd width. The box is filled white before
        // outlining so that lines under the number do not show through.
        const Point oppose{centre.x + (w + 1) / 2 + 5, centre.y - (h + 1) / 2 - 3};
        c.RemplirRectangle(coin, oppose);
        c.Rectangle(coin, oppose);
        c.Texte({centre.x - w / 2, centre.y + h / 2}, numero);
    }
    c.Gras(false);
}

bool DessinerPiece(const Plan& plan, const TPiece& piece) {
    const std::string* reference = Entree(plan.Textes.References, piece.Numero);
    // A piece whose number has no reference entry is not drawn at all, and false is returned.
    if (!reference)
        return false;
    Canvas& c = plan.Surface;
    const MONRect& o = piece.RectHorsTout;
    const MONRect& n = piece.RectCoupe;
    c.CouleurCrayon(Noir);
    c.Rectangle({X(plan, o.Left), Y(plan, o.Top)}, {X(plan, o.Right), Y(plan, o.Bottom)});
    c.CouleurCrayon(Vert);
    c.Rectangle({X(plan, n.Left), Y(plan, n.Top)}, {X(plan, n.Right), Y(plan, n.Bottom)});
    // Hatching comes after both outlines, inside the net rectangle. The labels that follow are
    // drawn in black with a transparent background, so the hatching stays visible under them.
    Hachurer(plan, n);
    c.FondTexteTransparent();
    c.CouleurCrayon(Noir);
    PlacerEtiquettes(plan, piece, *reference);
    return true;
}

} // namespace tavelune
