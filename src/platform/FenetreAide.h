// The help window of AideQt.
#pragma once

#include <QMargins>
#include <QRect>
#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace tavelune {

// Where a window of the wanted size, within the given frame, lies wholly on the
// available part of a screen: centred, and made smaller when the screen is.
QRect GeometrieSurEcran(const QRect& disponible, QSize voulue, const QMargins& cadre);

class FenetreAide : public QWidget {
public:
    FenetreAide();

    // Shows the page, or a short notice when the pages are not installed; usable
    // while a modal dialog is open.
    void Montrer(const QUrl& page);
    QTextBrowser& Navigateur() { return *navigateur; }

private:
    void PlacerSurEcran();

    QTextBrowser* navigateur;
};

} // namespace tavelune
