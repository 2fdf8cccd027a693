/*
 * Measures texts off-screen: a 1×1 image with a widget's logical dpi, a painter on it carrying the
 * widget's font, and a CanevasQt over that painter.
 */
#include "platform/CanevasMesure.h"

#include <QWidget>

namespace tavelune {

namespace {

QImage ImageALaResolution(const QWidget& modele) {
    QImage image(1, 1, QImage::Format_ARGB32);
    constexpr double PoucesParMetre = 1 / 0.0254;
    image.setDotsPerMeterX(qRound(modele.logicalDpiX() * PoucesParMetre));
    image.setDotsPerMeterY(qRound(modele.logicalDpiY() * PoucesParMetre));
    return image;
}

QPainter& AvecPolice(QPainter& painter, const QFont& police) {
    painter.setFont(police);
    return painter;
}

} // namespace

// Relies on declaration order: the image is built first, then the painter on it, then the canvas,
// which reads the font just set.
CanevasMesure::CanevasMesure(const QWidget& modele)
    : image(ImageALaResolution(modele)), painter(&image),
      canevas(AvecPolice(painter, modele.font())) {}

} // namespace tavelune
