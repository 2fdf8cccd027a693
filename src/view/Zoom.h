// How much of a drawing the window shows: the whole of it (factor 1) or an
// enlarged part that the user moves about. Lengths are in window pixels; the
// visible area is a rectangle of the window whose top-left corner is `Coin`.
#pragma once

namespace tavelune {

struct PointVue {
    double x = 0;
    double y = 0;

    friend bool operator==(const PointVue&, const PointVue&) = default;
};

class Zoom {
public:
    static constexpr double Minimum = 1.0;
    static constexpr double Maximum = 16.0;
    static constexpr double Pas = 1.25; // one key press or one notch of the wheel

    // The area in which the whole drawing fits at factor 1. While enlarged, scroll
    // bars `barres` thick take room along the right and bottom edges.
    void Zone(PointVue coin, double largeur, double hauteur, double barres);

    double Facteur() const { return facteur; }
    // Texts grow more slowly than the drawing, so that an enlarged crowded sheet
    // has room for labels it had to leave out, in texts still easy to read.
    double FacteurTexte() const;
    bool Ajuste() const { return facteur == Minimum; }

    // Where the visible area starts in the enlarged drawing, and how far it may go.
    PointVue Decalage() const { return decalage; }
    PointVue DecalageMaximal() const;
    double LargeurVisible() const;
    double HauteurVisible() const;
    bool Visible(PointVue fenetre) const;
    // What is drawn at p at factor 1 shows at Translation() + p × Facteur().
    PointVue Translation() const;
    // The point of the drawing at factor 1 shown at a window point.
    PointVue VersDessin(PointVue fenetre) const;

    void Ajuster(); // the whole drawing
    // The factor times `multiplicateur`, kept within its limits; the drawing's point
    // under `fenetre` stays there, unless the drawing's edge would come into view.
    void Agrandir(double multiplicateur, PointVue fenetre);
    void AgrandirAuCentre(double multiplicateur);
    void Placer(PointVue nouveau);
    void Deplacer(PointVue delta) { Placer({decalage.x + delta.x, decalage.y + delta.y}); }

private:
    PointVue coin;
    double largeur = 0;
    double hauteur = 0;
    double barres = 0;
    double facteur = Minimum;
    PointVue decalage;
};

} // namespace tavelune
