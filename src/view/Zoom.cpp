/*
 * Keeps the zoom state of a drawing area: lengths scale by the factor about the area's corner, and
 * the offset says where the visible part starts. Every offset change goes through Placer, which
 * keeps the offset within DecalageMaximal; that limit is zero at factor 1. Agrandir maps the
 * pointed window point to the drawing with VersDessin, changes the factor, then picks the offset
 * that puts that point back under it.
 */
#include "view/Zoom.h"

#include <algorithm>
#include <cmath>

namespace tavelune {

namespace {

// Factors this close to 1 are 1: steps of the wheel smaller than a notch must
// not leave the view a hair away from the whole drawing.
constexpr double Tolerance = 1e-9;

// A non-finite offset falls back to 0. A negative maximum is raised to 0 because std::clamp needs
// its low bound not above its high one.
double Borner(double v, double maximum) {
    return std::isfinite(v) ? std::clamp(v, 0.0, std::max(0.0, maximum)) : 0.0;
}

} // namespace

void Zoom::Zone(PointVue coinZone, double largeurZone, double hauteurZone, double epaisseur) {
    coin = coinZone;
    largeur = std::max(0.0, largeurZone);
    hauteur = std::max(0.0, hauteurZone);
    barres = std::max(0.0, epaisseur);
    // The maxima depend on the area, so the current offset is clamped again.
    Placer(decalage);
}

double Zoom::FacteurTexte() const {
    return std::sqrt(facteur);
}

double Zoom::LargeurVisible() const {
    return Ajuste() ? largeur : std::max(0.0, largeur - barres);
}

double Zoom::HauteurVisible() const {
    return Ajuste() ? hauteur : std::max(0.0, hauteur - barres);
}

PointVue Zoom::DecalageMaximal() const {
    return {std::max(0.0, largeur * facteur - LargeurVisible()),
            std::max(0.0, hauteur * facteur - HauteurVisible())};
}

bool Zoom::Visible(PointVue p) const {
    return p.x >= coin.x && p.y >= coin.y && p.x < coin.x + LargeurVisible() &&
           p.y < coin.y + HauteurVisible();
}

PointVue Zoom::Translation() const {
    return {coin.x * (1 - facteur) - decalage.x, coin.y * (1 - facteur) - decalage.y};
}

PointVue Zoom::VersDessin(PointVue fenetre) const {
    return {coin.x + (fenetre.x - coin.x + decalage.x) / facteur,
            coin.y + (fenetre.y - coin.y + decalage.y) / facteur};
}

void Zoom::Ajuster() {
    facteur = Minimum;
    decalage = {};
}

void Zoom::Agrandir(double multiplicateur, PointVue fenetre) {
    // Zero, negative and NaN multipliers leave the zoom unchanged.
    if (!(multiplicateur > 0))
        return;
    const PointVue dessin = VersDessin(fenetre);
    facteur = std::clamp(facteur * multiplicateur, Minimum, Maximum);
    // Steps of Pas and back can end a hair above 1. Snapping to Ajuster makes Ajuste() true again,
    // which needs an exact 1, and gives back the room of the scroll bars.
    if (facteur < Minimum + Tolerance) {
        Ajuster();
        return;
    }
    // Example: corner (0,0), factor 1, point (100,50), multiplier 2. The drawing point is (100,50)
    // and the offset becomes (100,50), so the point stays put unless Placer clamps it.
    Placer({(dessin.x - coin.x) * facteur - (fenetre.x - coin.x),
            (dessin.y - coin.y) * facteur - (fenetre.y - coin.y)});
}

void Zoom::AgrandirAuCentre(double multiplicateur) {
    Agrandir(multiplicateur, {coin.x + LargeurVisible() / 2, coin.y + HauteurVisible() / 2});
}

void Zoom::Placer(PointVue nouveau) {
    const PointVue maximal = DecalageMaximal();
    decalage = {Borner(nouveau.x, maximal.x), Borner(nouveau.y, maximal.y)};
}

} // namespace tavelune
