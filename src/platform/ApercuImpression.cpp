#include "platform/ApercuImpression.h"

#include "platform/Fenetres.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace tavelune {

namespace {

// The printing help topic, for F1 in the preview.
constexpr int RubriqueImpression = 70;

} // namespace

void ApercuImpressionQt::Afficher(QPrinter& imprimante, const Dessin& dessiner) {
    QPrintPreviewDialog apercu(&imprimante, FenetreActive());
    QObject::connect(&apercu, &QPrintPreviewDialog::paintRequested,
                     [&dessiner](QPrinter* sortie) { dessiner(*sortie); });
    ConnecterAide(apercu, aide, RubriqueImpression);
    // A page is read at full size only in a large window.
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        apercu.resize(ecran->availableGeometry().size() * 4 / 5);
    apercu.exec();
}

} // namespace tavelune
