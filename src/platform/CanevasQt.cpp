/*
 * Draws the Canvas calls on a QPainter. Every setting (pen, brush, text background, font size,
 * boldness, zoom, frame) is kept in the canvas's own fields, and Appliquer pushes all of them to
 * the painter, so a new painter from Attacher or a new zoom gets the same state. Shapes go through
 * the world transform built by Transformation. Texts bypass it and are drawn in device pixels, and
 * the metric methods turn device pixels back into frame units.
 */
#include "platform/CanevasQt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace tavelune {

namespace {

QColor VersQColor(Couleur c) {
    return {c.Rouge, c.Vert, c.Bleu};
}

QPointF VersQPoint(Point p) {
    return {static_cast<qreal>(p.x), static_cast<qreal>(p.y)};
}

QRectF VersQRect(Point a, Point b) {
    return QRectF(VersQPoint(a), VersQPoint(b)).normalized();
}

} // namespace

CanevasQt::CanevasQt(QPainter& painter, QPointF origine)
    : painter_(&painter), origine_(origine), famille_(painter.font().family()) {
    // A font sized in pixels reports a point size of -1; the default of 5 points is kept then.
    const qreal taille = painter.font().pointSizeF();
    if (taille > 0)
        taille_ = static_cast<int32_t>(std::lround(taille));
    Appliquer();
}

void CanevasQt::Attacher(QPainter& painter) {
    painter_ = &painter;
    Appliquer();
}

void CanevasQt::Agrandir(double dessin, double texte) {
    agrandissement_ = dessin;
    agrandissementTexte_ = texte;
    Appliquer();
}

void CanevasQt::Appliquer() {
    painter_->setWorldTransform(Transformation());
    painter_->setPen(QPen(crayon_, 0)); // cosmetic: one device pixel, whatever the mapping
    painter_->setBrush(Qt::NoBrush);
    painter_->setBackground(Qt::white);
    painter_->setBackgroundMode(transparent_ ? Qt::TransparentMode : Qt::OpaqueMode);
    painter_->setFont(Police());
}

QTransform CanevasQt::Transformation() const {
    const QTransform decalage = QTransform::fromTranslate(origine_.x(), origine_.y());
    const qreal z = agrandissement_;
    if (!dixiemes_)
        return QTransform::fromScale(z, z) * decalage;
    // Tenths of a millimetre: 254 tenths per inch, so at 600 dpi and zoom 1 the scale is 600/254 ≈
    // 2.36 pixels per unit; y is negated so the frame's y grows upward.
    const qreal s = painter_->device()->logicalDpiX() / 254.0 * z;
    return QTransform::fromScale(s, -s) * decalage;
}

QFont CanevasQt::Police() const {
    QFont police(famille_);
    // Points times the text zoom: 5 points at a text zoom of 2 give 10.
    police.setPointSizeF(taille_ * agrandissementTexte_);
    police.setBold(gras_);
    return police;
}

void CanevasQt::CouleurCrayon(Couleur c) {
    crayon_ = VersQColor(c);
    painter_->setPen(QPen(crayon_, 0));
}

// Only stored: RemplirRectangle fills with it, and Rectangle draws without a brush.
void CanevasQt::CouleurPinceau(Couleur c) {
    pinceau_ = VersQColor(c);
}

void CanevasQt::FondTexteTransparent() {
    transparent_ = true;
    painter_->setBackgroundMode(Qt::TransparentMode);
}

void CanevasQt::Rectangle(Point a, Point b) {
    painter_->drawRect(VersQRect(a, b));
}

void CanevasQt::RemplirRectangle(Point a, Point b) {
    painter_->fillRect(VersQRect(a, b), pinceau_);
}

void CanevasQt::Ligne(Point a, Point b) {
    painter_->drawLine(VersQPoint(a), VersQPoint(b));
}

void CanevasQt::Polyligne(const std::vector<Point>& points) {
    QPolygonF polygone;
    polygone.reserve(static_cast<qsizetype>(points.size()));
    for (Point p : points)
        polygone << VersQPoint(p);
    painter_->drawPolyline(polygone);
}

void CanevasQt::Texte(Point p, const std::string& texte) {
    // Glyphs are laid out in device pixels, upright, whatever the mapping.
    const QPointF coin = painter_->worldTransform().map(VersQPoint(p));
    // save/restore bring back the frame's transform and pen after drawing in raw pixels.
    painter_->save();
    painter_->setWorldTransform(QTransform());
    painter_->setPen(Qt::black);
    const QFontMetricsF metriques(painter_->font(), painter_->device());
    // drawText takes the baseline; adding the ascent puts the text's top at the point.
    painter_->drawText(coin + QPointF(0, metriques.ascent()), QString::fromStdString(texte));
    painter_->restore();
}

int32_t CanevasQt::VersUnites(double pixels, int dpi) const {
    // Undoes the zoom, then in tenths converts pixels to units: 24 pixels at 96 dpi and zoom 1
    // give 24×254/96 = 63.5, rounded to 64.
    const double enPixels = pixels / agrandissement_;
    return static_cast<int32_t>(std::lround(dixiemes_ ? enPixels * 254.0 / dpi : enPixels));
}

int32_t CanevasQt::HauteurTexte() {
    // Built from the stored settings rather than read from the painter.
    const QFontMetricsF metriques(Police(), painter_->device());
    return VersUnites(metriques.height(), painter_->device()->logicalDpiY());
}

int32_t CanevasQt::LargeurMoyenne() {
    const QFontMetricsF metriques(Police(), painter_->device());
    return VersUnites(metriques.averageCharWidth(), painter_->device()->logicalDpiX());
}

int32_t CanevasQt::LargeurTexte(const std::string& texte) {
    // The font Texte draws with, measured on the same device.
    const QFontMetricsF metriques(painter_->font(), painter_->device());
    const qreal pixels =
        metriques.horizontalAdvance(QString::fromStdString(texte)) / agrandissement_;
    const double unites = dixiemes_ ? pixels * 254.0 / painter_->device()->logicalDpiX() : pixels;
    // Rounded up, not to the nearest, so a width fitted to it never falls short of the drawn text.
    return static_cast<int32_t>(std::ceil(unites));
}

int32_t CanevasQt::TaillePolice() const {
    return taille_;
}

void CanevasQt::TaillePolice(int32_t points) {
    taille_ = points;
    painter_->setFont(Police());
}

void CanevasQt::Gras(bool gras) {
    gras_ = gras;
    painter_->setFont(Police());
}

void CanevasQt::Decouper(Point a, Point b) {
    // The rectangle is in frame units; the painter maps it through the current world transform.
    painter_->setClipRect(VersQRect(a, b));
}

void CanevasQt::SansDecoupe() {
    painter_->setClipping(false);
}

void CanevasQt::ModeDixiemes() {
    dixiemes_ = true;
    // Only the transform is reset; pen, font and clip stay as they were.
    painter_->setWorldTransform(Transformation());
}

void CanevasQt::ModePixels() {
    dixiemes_ = false;
    painter_->setWorldTransform(Transformation());
}

int32_t CanevasQt::EnDixiemes(int32_t pixels) const {
    // Widened to 64 bits so pixels×254 cannot overflow; the division truncates: 100 pixels at 96
    // dpi give 264.
    return static_cast<int32_t>(int64_t{pixels} * 254 / painter_->device()->logicalDpiX());
}

} // namespace tavelune
