// The zoom of the sheet and piece views: Ctrl + wheel around the mouse, Ctrl + "+"
// and Ctrl + "-" around the middle, Ctrl + "0" back to the whole drawing. While
// enlarged, the view moves by dragging it, with the wheel or with its scroll bars.
#pragma once

#include "view/Zoom.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QAction;
class QMouseEvent;
class QScrollBar;
class QWheelEvent;
class QWidget;

namespace tavelune {

class LoupeVue : public QObject {
public:
    // `zone` shows the drawing and gets the scroll bars; the keys act in `fenetre`.
    LoupeVue(QWidget& fenetre, QWidget& zoneDessin);

    const Zoom& Etat() const { return zoom; }

    // Only the views that show a drawing zoom; the others always show it whole.
    void Activer(bool actif);
    // The part of the zone in which the whole drawing fits.
    void Zone(const QRect& visible);
    void Ajuster();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QAction* Raccourci(const char* nom, const QList<QKeySequence>& touches);
    bool Molette(const QWheelEvent& evenement);
    bool Souris(const QMouseEvent& evenement);
    void PlacerBarres();
    // After every change of the factor or of the position.
    void Changement();

    QWidget& zone;
    QRect cadre;
    Zoom zoom;
    bool actif = false;
    bool glissement = false;
    QPoint dernierPoint;
    QScrollBar* horizontale = nullptr;
    QScrollBar* verticale = nullptr;
    QAction* avant = nullptr;
    QAction* arriere = nullptr;
    QAction* ajuste = nullptr;
};

} // namespace tavelune
