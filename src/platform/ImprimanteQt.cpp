/*
 * Adapts Qt devices to the Imprimante interface. ImprimantePagee paints with one painter across
 * the pages of a paged device. ImprimantePdf paints into an in-memory PDF and writes it to its
 * file at FinDocument. ImprimantePng paints each page on a fresh 150 dpi image and saves each page
 * as its own file. A run sets orientation and paper, then calls DebutDocument, draws on Canevas
 * with NouvellePage between pages, and ends with FinDocument; the canvas exists only in between.
 */
#include "platform/ImprimanteQt.h"

#include "documents/Fichiers.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>

#include <cmath>

namespace tavelune {

namespace {

constexpr int PngDpi = 150;

QPageLayout::Orientation VersQt(Orientation o) {
    return o == Orientation::Paysage ? QPageLayout::Landscape : QPageLayout::Portrait;
}

int MmEnPixels(double mm, int dpi) {
    // 25.4 mm per inch: 210 mm at 150 dpi gives 1240 pixels.
    return static_cast<int>(std::lround(mm * dpi / 25.4));
}

// The print preview opens each new page with the clip of the page before still
// set, while the painter knows clipping is off: a page would show only what falls
// in the last clipped rectangle. Turning clipping on and off again sends the
// painter's own state; the painter skips a value equal to its own.
void RenvoyerDecoupe(QPainter& p) {
    if (p.hasClipping()) {
        p.setClipRegion(p.clipRegion());
        return;
    }
    p.setClipping(true);
    p.setClipping(false);
}

} // namespace

ImprimantePagee::ImprimantePagee(QPagedPaintDevice& peripherique) : peripherique_(peripherique) {}

void ImprimantePagee::DefinirOrientation(Orientation o) {
    peripherique_.setPageOrientation(VersQt(o));
}

void ImprimantePagee::DefinirPapier(int32_t largeur, int32_t hauteur) {
    // A page size is portrait: a paper wider than high is its turned size.
    const QSizeF mm(largeur / 10.0, hauteur / 10.0);
    // For example 2970×2100 tenths is landscape, so the page size becomes 210×297 mm, laid out in
    // landscape.
    const bool paysage = largeur > hauteur;
    QPageLayout mise(QPageSize(paysage ? mm.transposed() : mm, QPageSize::Millimeter),
                     paysage ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                     QPageLayout::Millimeter);
    // Full-page mode with zero margins puts the painter's origin at the paper's corner, not at a
    // printable area.
    mise.setMode(QPageLayout::FullPageMode);
    peripherique_.setPageLayout(mise);
}

bool ImprimantePagee::DebutDocument() {
    // A painter that cannot begin leaves the canvas unbuilt, so Canevas must not be called then.
    if (!painter_.begin(&peripherique_))
        return false;
    canevas_.emplace(painter_);
    return true;
}

void ImprimantePagee::NouvellePage() {
    peripherique_.newPage();
    RenvoyerDecoupe(painter_);
}

bool ImprimantePagee::FinDocument() {
    // The canvas goes first, since it points at the painter that end closes.
    canevas_.reset();
    return painter_.end();
}

int32_t ImprimantePagee::LargeurPage() const {
    return peripherique_.width();
}

int32_t ImprimantePagee::HauteurPage() const {
    return peripherique_.height();
}

Canvas& ImprimantePagee::Canevas() {
    return *canevas_;
}

// TamponPdf is a base listed before ImprimantePagee, so it is built first and Pdf exists when
// ImprimantePagee keeps its reference.
ImprimantePdf::ImprimantePdf(std::filesystem::path chemin)
    : ImprimantePagee(Pdf), chemin_(std::move(chemin)) {
    Tampon.open(QIODevice::WriteOnly);
    Pdf.setPageSize(QPageSize(QPageSize::A4));
    Pdf.setPageMargins(QMarginsF(MargeSortieMm, MargeSortieMm, MargeSortieMm, MargeSortieMm),
                       QPageLayout::Millimeter);
    Pdf.setCreator("Tavelune");
}

bool ImprimantePdf::FinDocument() {
    if (!ImprimantePagee::FinDocument()) {
        erreur_ = "the PDF could not be produced";
        return false;
    }
    const QByteArray& octets = Tampon.data();
    erreur_ = EcrireFichier(chemin_, std::string_view(octets.constData(), octets.size()));
    return erreur_.empty();
}

ImprimantePng::ImprimantePng(std::filesystem::path base) : base_(std::move(base)) {}

void ImprimantePng::DefinirOrientation(Orientation o) {
    orientation_ = o;
}

void ImprimantePng::DefinirPapier(int32_t largeur, int32_t hauteur) {
    // A paper size resets the orientation and drops the margin; the image turns landscape only if
    // DefinirOrientation is called afterwards.
    orientation_ = Orientation::Portrait;
    papier_ = QSizeF(largeur / 10.0, hauteur / 10.0);
    marge_ = 0;
}

bool ImprimantePng::DebutDocument() {
    page_ = 0;
    erreur_.clear();
    CommencerPage();
    return painter_.isActive();
}

void ImprimantePng::CommencerPage() {
    const QSize papier(MmEnPixels(papier_.width(), PngDpi), MmEnPixels(papier_.height(), PngDpi));
    image_ = QImage(orientation_ == Orientation::Paysage ? papier.transposed() : papier,
                    QImage::Format_RGB32);
    // 150 dpi as dots per metre is about 5906, so the canvas reads a logical dpi of 150.
    const int pointsParMetre = static_cast<int>(std::lround(PngDpi / 0.0254));
    image_.setDotsPerMeterX(pointsParMetre);
    image_.setDotsPerMeterY(pointsParMetre);
    image_.fill(Qt::white);
    ++page_;
    painter_.begin(&image_);
    const int marge = MmEnPixels(marge_, PngDpi);
    // The first page builds the canvas with the margin as its origin; later pages move the same
    // canvas, with its settings, to the new painter.
    if (canevas_)
        canevas_->Attacher(painter_);
    else
        canevas_.emplace(painter_, QPointF(marge, marge));
}

void ImprimantePng::EcrirePage() {
    painter_.end();
    // The page is encoded in memory first; if encoding fails, that page's file is not written.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (!image_.save(&tampon, "PNG")) {
        erreur_ = "the PNG image could not be encoded";
        return;
    }
    std::filesystem::path chemin = base_;
    chemin += "-" + std::to_string(page_) + ".png";
    const std::string raison =
        EcrireFichier(chemin, std::string_view(tampon.data().constData(), tampon.data().size()));
    // Only the first error is kept; later pages are still written.
    if (erreur_.empty())
        erreur_ = raison;
}

void ImprimantePng::NouvellePage() {
    EcrirePage();
    CommencerPage();
}

bool ImprimantePng::FinDocument() {
    EcrirePage();
    canevas_.reset();
    return erreur_.empty();
}

int32_t ImprimantePng::LargeurPage() const {
    // The margin comes off both sides: 5 mm at 150 dpi is 30 pixels each, so A4 portrait gives
    // 1240 − 60 = 1180.
    return image_.width() - 2 * MmEnPixels(marge_, PngDpi);
}

int32_t ImprimantePng::HauteurPage() const {
    return image_.height() - 2 * MmEnPixels(marge_, PngDpi);
}

Canvas& ImprimantePng::Canevas() {
    return *canevas_;
}

} // namespace tavelune
