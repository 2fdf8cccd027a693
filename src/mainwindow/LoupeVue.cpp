/*
 * Links a Zoom state to the drawing widget. It filters the widget's wheel and mouse events and
 * owns two scroll bars and three window-wide shortcut actions, all hidden or disabled until
 * Activer turns them on. Zoom holds the factor and the offset. Every change to either ends in
 * Changement, which places and refills the bars, sets the cursor and repaints. The bars write back
 * into Zoom through valueChanged, while PlacerBarres fills them with their signals blocked so that
 * the two never feed each other. Zone must be given the visible rectangle before the bars can be
 * placed.
 */
#include "mainwindow/LoupeVue.h"

#include <QAction>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

namespace tavelune {

namespace {

// A notch of the wheel is 120; without Ctrl it moves the enlarged view 60 pixels.
constexpr double Cran = 120.0;
// Scrolling moves against the wheel: one notch forward (angleDelta y = 120) gives -120 / 120 * 60
// = -60 in y, so the offset goes 60 pixels toward the top.
constexpr int DefilementParCran = 60;
// How far one click on a scroll bar arrow moves the offset.
constexpr int PasBarre = 20;

PointVue VersPoint(QPointF p) {
    return {p.x(), p.y()};
}

} // namespace

// Parented to the drawing zone so that it dies with it; the scroll bars are children of the zone
// and the actions children of this object.
LoupeVue::LoupeVue(QWidget& fenetre, QWidget& zoneDessin) : QObject(&zoneDessin), zone(zoneDessin) {
    const auto barre = [&](Qt::Orientation sens, const char* nom) {
        auto* b = new QScrollBar(sens, &zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->setSingleStep(PasBarre);
        b->setCursor(Qt::ArrowCursor);
        b->hide();
        return b;
    };
    horizontale = barre(Qt::Horizontal, "DefilementHorizontal");
    verticale = barre(Qt::Vertical, "DefilementVertical");
    // A bar's value is the offset in pixels on its own axis; the other axis keeps its current
    // offset.
    connect(horizontale, &QScrollBar::valueChanged, this, [this](int x) {
        zoom.Placer({static_cast<double>(x), zoom.Decalage().y});
        zone.update();
    });
    connect(verticale, &QScrollBar::valueChanged, this, [this](int y) {
        zoom.Placer({zoom.Decalage().x, static_cast<double>(y)});
        zone.update();
    });

    // "+" is often typed with Shift; on many keyboards "=" shares its key.
    avant = Raccourci("ZoomAvant", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    // Zoom::Pas is the step for each key press; Ctrl + "-" divides by it.
    arriere = Raccourci("ZoomArriere", {QKeySequence::ZoomOut});
    ajuste = Raccourci("ZoomAjuste", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    // Added to the window with WindowShortcut context, so the keys work wherever the focus is
    // inside the window.
    fenetre.addActions({avant, arriere, ajuste});
    connect(avant, &QAction::triggered, this, [this] {
        zoom.AgrandirAuCentre(Zoom::Pas);
        Changement();
    });
    connect(arriere, &QAction::triggered, this, [this] {
        zoom.AgrandirAuCentre(1 / Zoom::Pas);
        Changement();
    });
    connect(ajuste, &QAction::triggered, this, &LoupeVue::Ajuster);
    zone.installEventFilter(this);
    // Starts inactive: the actions are disabled and the view is fitted.
    Activer(false);
}

QAction* LoupeVue::Raccourci(const char* nom, const QList<QKeySequence>& touches) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(nom));
    action->setShortcuts(touches);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

// Each call fits the view again, so turning zoom on or off always starts from the whole drawing.
void LoupeVue::Activer(bool oui) {
    actif = oui;
    for (QAction* a : {avant, arriere, ajuste})
        a->setEnabled(oui);
    Ajuster();
}

// Zoom also receives the scroll bar thickness along with the rectangle. Changement then places the
// bars in the new frame.
void LoupeVue::Zone(const QRect& visible) {
    cadre = visible;
    zoom.Zone({static_cast<double>(visible.left()), static_cast<double>(visible.top())},
              visible.width(), visible.height(),
              zone.style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    Changement();
}

// Any drag in progress ends, or the next mouse move would shift the fitted view.
void LoupeVue::Ajuster() {
    glissement = false;
    zoom.Ajuster();
    Changement();
}

// The bars sit just below and just right of the visible part: the horizontal one at top + visible
// height. The range is 0 to the rounded-up maximum offset, and the page step is the visible size.
// For example, a maximum of 412.3 gives a range of 0..413, and an offset of 10.6 shows as 11.
void LoupeVue::PlacerBarres() {
    const bool visibles = actif && !zoom.Ajuste();
    horizontale->setVisible(visibles);
    verticale->setVisible(visibles);
    if (!visibles)
        return;
    const int epaisseur = zone.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int largeur = static_cast<int>(zoom.LargeurVisible());
    const int hauteur = static_cast<int>(zoom.HauteurVisible());
    horizontale->setGeometry(cadre.left(), cadre.top() + hauteur, largeur, epaisseur);
    verticale->setGeometry(cadre.left() + largeur, cadre.top(), epaisseur, hauteur);
    const PointVue maximal = zoom.DecalageMaximal();
    const PointVue decalage = zoom.Decalage();
    // Without the blockers, setValue would emit valueChanged, and the lambdas would write the
    // rounded value back into Zoom and repaint.
    const QSignalBlocker h(horizontale);
    const QSignalBlocker v(verticale);
    const auto regler = [](QScrollBar* b, double maximum, double valeur, int page) {
        b->setRange(0, static_cast<int>(std::ceil(maximum)));
        b->setPageStep(page);
        b->setValue(static_cast<int>(std::lround(valeur)));
    };
    regler(horizontale, maximal.x, decalage.x, largeur);
    regler(verticale, maximal.y, decalage.y, hauteur);
}

// Open hand while enlarged, closed hand during a drag; the default cursor when fitted or inactive.
void LoupeVue::Changement() {
    PlacerBarres();
    if (actif && !zoom.Ajuste())
        zone.setCursor(glissement ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        zone.unsetCursor();
    zone.update();
}

bool LoupeVue::eventFilter(QObject* objet, QEvent* evenement) {
    // Returning false lets the widget handle the event as usual.
    if (objet != &zone || !actif)
        return false;
    switch (evenement->type()) {
    case QEvent::Wheel:
        return Molette(*static_cast<QWheelEvent*>(evenement));
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return Souris(*static_cast<QMouseEvent*>(evenement));
    default:
        return false;
    }
}

// With Ctrl, the factor is Pas raised to the notch count around the mouse: +120 gives Pas, -120
// gives 1/Pas, and a 60 from a fine wheel gives the square root of Pas. Without Ctrl, a fitted
// view leaves the wheel to the widget. Returning true consumes the event.
bool LoupeVue::Molette(const QWheelEvent& evenement) {
    const QPoint crans = evenement.angleDelta();
    if (evenement.modifiers() & Qt::ControlModifier) {
        zoom.Agrandir(std::pow(Zoom::Pas, crans.y() / Cran), VersPoint(evenement.position()));
    } else {
        if (zoom.Ajuste())
            return false;
        zoom.Deplacer(
            {-crans.x() / Cran * DefilementParCran, -crans.y() / Cran * DefilementParCran});
    }
    Changement();
    return true;
}

// The offset moves by the last point minus the current one. Dragging 5 pixels to the right gives
// Deplacer({-5, 0}), so the drawing follows the hand. dernierPoint is updated after each event
// this method takes.
bool LoupeVue::Souris(const QMouseEvent& evenement) {
    const QPoint ici = evenement.position().toPoint();
    switch (evenement.type()) {
    case QEvent::MouseButtonPress:
        // A press on the tool bar or a scroll bar is theirs.
        if (zoom.Ajuste() || evenement.button() != Qt::LeftButton || !zoom.Visible(VersPoint(ici)))
            return false;
        glissement = true;
        break;
    case QEvent::MouseMove:
        if (!glissement)
            return false;
        zoom.Deplacer({static_cast<double>(dernierPoint.x() - ici.x()),
                       static_cast<double>(dernierPoint.y() - ici.y())});
        break;
    // Only a release reaches here, since eventFilter passes just the three mouse types; a release
    // ends only a left-button drag.
    default:
        if (!glissement || evenement.button() != Qt::LeftButton)
            return false;
        glissement = false;
        break;
    }
    dernierPoint = ici;
    Changement();
    return true;
}

} // namespace tavelune
