// A canvas and a printer that record every drawing call as a line of text, with
// fixed font metrics (height 4 x size, average width 2 x size; a text is 2 x size
// wide a character, 3 x size for a capital A-Z), so that tests can check the exact
// coordinates of a drawing and tell the average width from the measured one.
#pragma once

#include "view/Canvas.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavelune::test {

// Writes a point as "x,y" with no spaces, e.g. (12,-3) as "12,-3", so recorded lines split on
// spaces and commas.
inline std::string EnTexte(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

class CanevasEnregistreur : public Canvas {
public:
    // Every call in order, one line each; the printer below appends its own calls to this same
    // list.
    std::vector<std::string> Appels;
    // The font size, 5 until TaillePolice changes it: text height 20, average width 10.
    int32_t Taille = 5;

    void CouleurCrayon(Couleur c) override { Noter("crayon " + Rvb(c)); }
    void CouleurPinceau(Couleur c) override { Noter("pinceau " + Rvb(c)); }
    void FondTexteTransparent() override { Noter("transparent"); }
    void Rectangle(Point a, Point b) override { Noter("rect " + EnTexte(a) + " " + EnTexte(b)); }
    void RemplirRectangle(Point a, Point b) override {
        Noter("remplir " + EnTexte(a) + " " + EnTexte(b));
    }
    void Ligne(Point a, Point b) override { Noter("ligne " + EnTexte(a) + " " + EnTexte(b)); }
    void Polyligne(const std::vector<Point>& points) override {
        std::string s = "poly";
        for (Point p : points)
            s += " " + EnTexte(p);
        Noter(s);
    }
    void Texte(Point p, const std::string& t) override { Noter("texte " + EnTexte(p) + " " + t); }
    int32_t HauteurTexte() override { return 4 * Taille; }
    int32_t LargeurMoyenne() override { return 2 * Taille; }
    // Only lead bytes count, since continuation bytes are 10xxxxxx. "Aé" at size 5 is 15 for A
    // plus 10 for the lead byte of é, 25 in all.
    int32_t LargeurTexte(const std::string& t) override {
        int32_t largeur = 0;
        for (unsigned char o : t)
            if ((o & 0xC0) != 0x80) // the first byte of each UTF-8 character
                largeur += (o >= 'A' && o <= 'Z' ? 3 : 2) * Taille;
        return largeur;
    }
    int32_t TaillePolice() const override { return Taille; }
    // Later metrics follow the new size, so text is measured at the size the code under test set.
    void TaillePolice(int32_t points) override {
        Taille = points;
        Noter("police " + std::to_string(points));
    }
    void Gras(bool gras) override { Noter(gras ? "gras" : "normal"); }
    void Decouper(Point a, Point b) override { Noter("decoupe " + EnTexte(a) + " " + EnTexte(b)); }
    void SansDecoupe() override { Noter("sans-decoupe"); }
    void ModeDixiemes() override { Noter("dixiemes"); }
    void ModePixels() override { Noter("pixels"); }
    // Pixels and tenths are one unit here, so values converted by the code under test come back
    // unchanged.
    int32_t EnDixiemes(int32_t pixels) const override { return pixels; }

    // Only the calls that start with `debut`.
    std::vector<std::string> Filtrer(const std::string& debut) const {
        std::vector<std::string> r;
        // rfind from position 0 only tests for a prefix, so "texte " matches "texte 1,2 A" but not
        // a call that merely contains it.
        std::copy_if(Appels.begin(), Appels.end(), std::back_inserter(r),
                     [&](const std::string& a) { return a.rfind(debut, 0) == 0; });
        return r;
    }
    long Compter(const std::string& debut) const {
        return static_cast<long>(Filtrer(debut).size());
    }

private:
    void Noter(std::string s) { Appels.push_back(std::move(s)); }
    static std::string Rvb(Couleur c) {
        return std::to_string(c.Rouge) + "," + std::to_string(c.Vert) + "," +
               std::to_string(c.Bleu);
    }
};

class ImprimanteEnregistreuse : public Imprimante {
public:
    CanevasEnregistreur Canevas_;
    int32_t Largeur = 2100;
    int32_t Hauteur = 2970;

    void DefinirOrientation(Orientation o) override {
        // Swaps only when the requested orientation disagrees with the current sides, so asking
        // for landscape twice leaves 2970 x 2100.
        if ((o == Orientation::Paysage) != (Largeur > Hauteur))
            std::swap(Largeur, Hauteur);
        Canevas_.Appels.push_back(o == Orientation::Paysage ? "paysage" : "portrait");
    }
    void DefinirPapier(int32_t largeur, int32_t hauteur) override {
        Largeur = largeur;
        Hauteur = hauteur;
        Canevas_.Appels.push_back("papier " + std::to_string(largeur) + "," +
                                  std::to_string(hauteur));
    }
    bool DebutDocument() override {
        Canevas_.Appels.push_back("debut");
        return true;
    }
    void NouvellePage() override { Canevas_.Appels.push_back("page"); }
    bool FinDocument() override {
        Canevas_.Appels.push_back("fin");
        return true;
    }
    int32_t LargeurPage() const override { return Largeur; }
    int32_t HauteurPage() const override { return Hauteur; }
    Canvas& Canevas() override { return Canevas_; }

    // "debut" stands for the first page and each "page" for one more, so a document never started
    // counts 0 pages.
    long Pages() const { return Canevas_.Compter("debut") + Canevas_.Compter("page"); }
};

} // namespace tavelune::test
