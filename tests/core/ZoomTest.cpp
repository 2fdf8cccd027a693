#include "view/Zoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace tavelune;

namespace {

// A zone of 500 x 300 pixels below a 31-pixel tool bar; scroll bars 10 thick.
constexpr PointVue Coin{0, 31};

Zoom ZoomDeTest() {
    Zoom z;
    z.Zone(Coin, 500, 300, 10);
    return z;
}

void ExpectProche(PointVue a, PointVue b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

} // namespace

TEST(Zoom, FacteurBorne) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas {
        std::vector<double> multiplicateurs;
        double facteur;
    };
    const Cas cas[] = {
        {{0.8}, 1},
        {{1.25}, 1.25},
        {{1.25, 1.25, 0.8}, 1.25},
        {{100}, Zoom::Maximum},
        {std::vector<double>(20, Zoom::Pas), Zoom::Maximum},
        {{0}, 1},
        {{-2}, 1},
        {{nan}, 1},
        {{4, 0}, 4},
        // A tenth of a notch in, then out: exactly back to the whole drawing.
        {{std::pow(Zoom::Pas, 0.1), std::pow(Zoom::Pas, -0.1)}, 1},
    };
    for (const Cas& c : cas) {
        Zoom z = ZoomDeTest();
        for (double m : c.multiplicateurs)
            z.Agrandir(m, {250, 181});
        EXPECT_NEAR(z.Facteur(), c.facteur, 1e-12) << c.multiplicateurs.size();
        EXPECT_EQ(z.Ajuste(), c.facteur == 1);
        if (z.Ajuste()) {
            EXPECT_EQ(z.Decalage(), (PointVue{0, 0}));
            EXPECT_EQ(z.Translation(), (PointVue{0, 0}));
        }
    }
    Zoom z = ZoomDeTest();
    z.Agrandir(4, {250, 181});
    EXPECT_EQ(z.FacteurTexte(), 2); // texts grow as the square root
}

TEST(Zoom, LePointSousLaSourisResteEnPlace) {
    struct Cas {
        double avant;    // factor reached first, around the middle
        PointVue souris; // then the point zoomed around
        double multiplicateur;
    };
    const Cas cas[] = {
        {1, {250, 181}, 2},    // the middle
        {1, {0, 31}, 3},       // the zone's top-left corner
        {1, {500, 331}, 1.25}, // its bottom-right corner, under the scroll bars to come
        {2, {400, 100}, 1.5},  // already enlarged and moved
        {8, {10, 300}, 0.8},   // out, still far from the edges
        {3, {120, 40}, Zoom::Maximum},
    };
    for (const Cas& c : cas) {
        Zoom z = ZoomDeTest();
        z.AgrandirAuCentre(c.avant);
        const PointVue dessin = z.VersDessin(c.souris);
        z.Agrandir(c.multiplicateur, c.souris);
        ExpectProche(z.VersDessin(c.souris), dessin);
        // What the window paints agrees: the drawing's point is shown under the mouse.
        const PointVue t = z.Translation();
        ExpectProche({t.x + dessin.x * z.Facteur(), t.y + dessin.y * z.Facteur()}, c.souris);
    }
}

TEST(Zoom, LeDecalageResteDansLeDessin) {
    Zoom z = ZoomDeTest();
    z.Placer({50, 50});
    EXPECT_EQ(z.Decalage(), (PointVue{0, 0})); // nothing to move at factor 1

    z.AgrandirAuCentre(2);
    // Enlarged twice: 1000 x 600 shown in 490 x 290 beside the scroll bars.
    EXPECT_EQ(z.DecalageMaximal(), (PointVue{510, 310}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Cas {
        PointVue demande;
        PointVue obtenu;
    };
    const Cas cas[] = {
        {{-5, 20}, {0, 20}},
        {{100, 1e9}, {100, 310}},
        {{1e9, -1e9}, {510, 0}},
        {{nan, 40}, {0, 40}},
    };
    for (const Cas& c : cas) {
        z.Placer(c.demande);
        EXPECT_EQ(z.Decalage(), c.obtenu);
    }
    z.Placer({500, 300});
    z.Deplacer({-600, 5});
    EXPECT_EQ(z.Decalage(), (PointVue{0, 305}));

    // Zooming out near an edge brings the drawing's edge to the zone's, not beyond.
    z.Agrandir(0.6, {10, 40});
    EXPECT_EQ(z.Decalage().y, z.DecalageMaximal().y);

    // A smaller window: the position follows the new limit.
    z.Placer({1e9, 1e9});
    z.Zone(Coin, 200, 100, 10);
    EXPECT_EQ(z.Decalage(), z.DecalageMaximal());
    EXPECT_EQ(z.DecalageMaximal(), (PointVue{200 * 1.2 - 190, 100 * 1.2 - 90}));
}

TEST(Zoom, PartieVisible) {
    Zoom z = ZoomDeTest();
    EXPECT_TRUE(z.Visible({0, 31}));
    EXPECT_TRUE(z.Visible({499, 330}));
    EXPECT_FALSE(z.Visible({250, 30})); // the tool bar
    z.AgrandirAuCentre(2);
    EXPECT_TRUE(z.Visible({489, 320}));
    EXPECT_FALSE(z.Visible({495, 100})); // the vertical scroll bar
    EXPECT_FALSE(z.Visible({100, 325})); // the horizontal one
    z.Ajuster();
    EXPECT_TRUE(z.Ajuste());
    EXPECT_TRUE(z.Visible({495, 325}));
}
