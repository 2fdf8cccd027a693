// The zoom of the sheet and piece views, driven with the keys, the wheel and the
// mouse as a user drives it; and what it does to the drawing: a crowded sheet,
// enlarged, shows dimensions it had to leave out.
#include "../core/FabriqueDebit.h"
#include "FixtureFenetre.h"

#include "platform/CanevasQt.h"
#include "view/Plan.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace tavelune {
namespace {

const std::string Exemple = TAVELUNE_SOURCE_DIR "/examples/cuisine.deb";

class LoupeVueTest : public TestFenetre {
protected:
    TFDebit& DemarrerSurExemple() {
        TFDebit& f = Demarrer({QString::fromStdString(Exemple)});
        f.resize(800, 600);
        QTest::qWait(0);
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        return f;
    }
    QWidget& Zone() { return *fenetre->findChild<QWidget*>(QStringLiteral("ZoneClient")); }
    QScrollBar& Barre(const char* nom) {
        return *fenetre->findChild<QScrollBar*>(QString::fromLatin1(nom));
    }
    bool BarresVisibles() {
        const bool h = Barre("DefilementHorizontal").isVisible();
        EXPECT_EQ(h, Barre("DefilementVertical").isVisible());
        return h;
    }
    QImage Image() { return Zone().grab().toImage(); }
    void Ctrl(Qt::Key touche) { QTest::keyClick(fenetre.get(), touche, Qt::ControlModifier); }
    void Molette(QPointF ici, int crans, Qt::KeyboardModifiers touches) {
        QWheelEvent e(ici, Zone().mapToGlobal(ici), {}, {0, 120 * crans}, Qt::NoButton, touches,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Zone(), &e);
    }
    const Zoom& Etat() { return fenetre->Agrandissement(); }
};

TEST_F(LoupeVueTest, ClavierGlisserEtRetourAuPlanEntier) {
    DemarrerSurExemple();
    const QImage entier = Image();
    ASSERT_TRUE(Etat().Ajuste());
    EXPECT_FALSE(BarresVisibles());

    Ctrl(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(Etat().Facteur(), Zoom::Pas);
    Ctrl(Qt::Key_Equal); // the same key, without Shift
    EXPECT_DOUBLE_EQ(Etat().Facteur(), Zoom::Pas * Zoom::Pas);
    EXPECT_TRUE(BarresVisibles());
    QScrollBar& horizontale = Barre("DefilementHorizontal");
    EXPECT_EQ(horizontale.maximum(), std::ceil(Etat().DecalageMaximal().x));
    EXPECT_EQ(horizontale.value(), std::lround(Etat().Decalage().x));
    const QImage agrandi = Image();
    EXPECT_NE(agrandi, entier);

    // Dragging to the left shows what lies to the right; the scroll bar follows.
    const PointVue avant = Etat().Decalage();
    QTest::mousePress(&Zone(), Qt::LeftButton, {}, {300, 300});
    QTest::mouseMove(&Zone(), {250, 280});
    QTest::mouseRelease(&Zone(), Qt::LeftButton, {}, {250, 280});
    EXPECT_EQ(Etat().Decalage(), (PointVue{avant.x + 50, avant.y + 20}));
    EXPECT_EQ(horizontale.value(), std::lround(avant.x + 50));
    EXPECT_NE(Image(), agrandi);
    // A drag started on the tool bar moves nothing.
    QTest::mousePress(&Zone(), Qt::LeftButton, {}, {300, 10});
    QTest::mouseMove(&Zone(), {200, 10});
    QTest::mouseRelease(&Zone(), Qt::LeftButton, {}, {200, 10});
    EXPECT_EQ(Etat().Decalage().x, avant.x + 50);

    horizontale.setValue(0);
    EXPECT_EQ(Etat().Decalage().x, 0);
    Barre("DefilementVertical").setValue(Barre("DefilementVertical").maximum());
    EXPECT_EQ(Etat().Decalage().y, Etat().DecalageMaximal().y);

    Ctrl(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(Etat().Facteur(), Zoom::Pas);
    Ctrl(Qt::Key_0);
    EXPECT_TRUE(Etat().Ajuste());
    EXPECT_FALSE(BarresVisibles());
    EXPECT_EQ(Image(), entier);
}

TEST_F(LoupeVueTest, LaMoletteAgranditAutourDeLaSouris) {
    DemarrerSurExemple();
    const QPointF souris{200, 150};
    Molette(souris, 1, Qt::NoModifier); // whole drawing: nothing to move
    EXPECT_TRUE(Etat().Ajuste());

    Molette(souris, 2, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(Etat().Facteur(), Zoom::Pas * Zoom::Pas);
    const PointVue sous = Etat().VersDessin({souris.x(), souris.y()});
    EXPECT_NEAR(sous.x, souris.x(), 1e-9);
    EXPECT_NEAR(sous.y, souris.y(), 1e-9);

    // Elsewhere, already enlarged: the point under the mouse stays there again.
    const QPointF ailleurs{500, 400};
    const PointVue dessin = Etat().VersDessin({ailleurs.x(), ailleurs.y()});
    Molette(ailleurs, 3, Qt::ControlModifier);
    const PointVue apres = Etat().VersDessin({ailleurs.x(), ailleurs.y()});
    EXPECT_NEAR(apres.x, dessin.x, 1e-9);
    EXPECT_NEAR(apres.y, dessin.y, 1e-9);

    // Without Ctrl the wheel moves the enlarged view down.
    const double y = Etat().Decalage().y;
    Molette(ailleurs, -1, Qt::NoModifier);
    EXPECT_GT(Etat().Decalage().y, y);

    Molette(ailleurs, -10, Qt::ControlModifier);
    EXPECT_TRUE(Etat().Ajuste());
    EXPECT_FALSE(BarresVisibles());
}

TEST_F(LoupeVueTest, LaNavigationMontreLePlanEntier) {
    TFDebit& f = DemarrerSurExemple();
    ASSERT_EQ(Compteur(), QStringLiteral("1\\3"));
    const auto agrandir = [&] {
        Ctrl(Qt::Key_Plus);
        ASSERT_FALSE(Etat().Ajuste());
    };
    for (const char* bouton : {"BtnSuivant", "BtnDernier", "BtnPrecedant", "BtnPremier"}) {
        agrandir();
        Bouton(bouton).click();
        EXPECT_TRUE(Etat().Ajuste()) << bouton;
        EXPECT_FALSE(BarresVisibles()) << bouton;
    }
    agrandir();
    Bouton("SBtnPieces").click();
    EXPECT_TRUE(Etat().Ajuste());
    agrandir(); // the pieces view zooms too

    // The cutting list is a table: it never zooms.
    Bouton("SBtnFiche").click();
    const QImage fiche = Image();
    Ctrl(Qt::Key_Plus);
    Molette({200, 150}, 2, Qt::ControlModifier);
    EXPECT_TRUE(Etat().Ajuste());
    EXPECT_EQ(Image(), fiche);

    // Nor does a window without a job.
    Bouton("SBtnPanneaux").click();
    agrandir();
    faux.Messages.Repondre(ReponseMessage::Oui);
    f.SupprimerClick();
    EXPECT_TRUE(Etat().Ajuste());
    Ctrl(Qt::Key_Plus);
    EXPECT_TRUE(Etat().Ajuste());
}

// Records the texts drawn, and draws them.
class CanevasCompteur : public CanevasQt {
public:
    using CanevasQt::CanevasQt;
    void Texte(Point p, const std::string& texte) override {
        textes.push_back(texte);
        CanevasQt::Texte(p, texte);
    }
    std::vector<std::string> textes;
};

// A 3000 x 2000 sheet cut into a grid of 150 x 100 pieces, all referenced "a".
Panneau_p FeuilleSerree() {
    Panneau_p p = test::Plaque(3000, 2000);
    p.Chutes.clear();
    for (int32_t x = 0; x + 150 <= 3000; x += 150)
        for (int32_t y = 0; y + 100 <= 2000; y += 100) {
            TPiece t = test::Piece(150, 100);
            t.RectHorsTout = {x, y + 100, x + 150, y};
            t.RectCoupe = t.RectHorsTout;
            p.Pieces.push_back(t);
        }
    return p;
}

TEST(CanevasQtAgrandi, LesCotesDUnePlaqueSerreeSeLisentAgrandies) {
    const Panneau_p feuille = FeuilleSerree();
    const std::vector<std::string> essences;
    const std::vector<std::string> designations;
    const std::vector<std::string> references{"a"};
    const TextesJob textes{essences, designations, references};
    const ReglagesDessin reglages;
    QImage image(800, 600, QImage::Format_RGB32); // 96 dpi: 2116 x 1587 tenths of a millimetre
    const auto dessiner = [&](double dessin, double texte, int32_t& h, int32_t& l, int32_t& cotes) {
        image.fill(Qt::white);
        QPainter painter(&image);
        CanevasCompteur c(painter);
        c.Agrandir(dessin, texte);
        c.ModeDixiemes();
        c.TaillePolice(5);
        h = c.HauteurTexte();
        l = c.LargeurTexte("1500");
        const std::optional<float> s = CalculerEchelle(1587, 2116, 150, {&feuille});
        ASSERT_TRUE(s.has_value());
        DessinerPanneau(
            Plan{c, {20, -1567}, *s, CodeDessin(VuePanneaux, DebitSimple), textes, reglages},
            feuille);
        // A piece labelled with its dimensions, not its reference alone.
        cotes = static_cast<int32_t>(std::count(c.textes.begin(), c.textes.end(), "150"));
    };
    int32_t h1 = 0;
    int32_t l1 = 0;
    int32_t cotes1 = 0;
    dessiner(1, 1, h1, l1, cotes1);
    int32_t h4 = 0;
    int32_t l4 = 0;
    int32_t cotes4 = 0;
    dessiner(4, 2, h4, l4, cotes4);
    // Texts twice as large on a drawing four times larger: half as high and wide in its units.
    EXPECT_NEAR(h4, h1 / 2.0, 1.0);
    EXPECT_NEAR(l4, l1 / 2.0, l1 / 8.0); // glyphs are hinted at each size
    EXPECT_EQ(cotes1, 0);
    EXPECT_EQ(cotes4, static_cast<int32_t>(feuille.Pieces.size()));
}

} // namespace
} // namespace tavelune
