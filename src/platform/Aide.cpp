/*
 * Shows help pages in one window, created on first use and kept, that holds a text browser. AideQt
 * turns a topic number into a page next to the table of contents, falling back to the table with
 * the number as fragment. FenetreAide loads that page, or a built-in notice when the file is
 * missing. Each time it opens it is centred on the screen of the active window, and it is made a
 * transient child of any open modal dialog so that it can be used while that dialog runs.
 */
#include "platform/Aide.h"

#include "platform/FenetreAide.h"
#include "platform/Fenetres.h"
#include "platform/Ressources.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace tavelune {

namespace {

const char* const TitreAide = "Aide Tavelune";
const char* const PageAbsente =
    "<html><body><h1>Aide Tavelune</h1>"
    "<p>Les pages d'aide ne sont pas installées avec ce programme.</p></body></html>";

const QSize TailleVoulue(640, 480);
// The frame a window manager is assumed to add before the real one is known.
const QMargins CadreSuppose(8, 40, 8, 8);

// Resource URLs are checked through their ":" path. Any other URL counts only as an existing local
// file, so a remote page gets the notice.
bool PageExiste(const QUrl& page) {
    if (page.scheme() == QLatin1String("qrc"))
        return QFile::exists(":" + page.path());
    return page.isLocalFile() && QFile::exists(page.toLocalFile());
}

} // namespace

QRect GeometrieSurEcran(const QRect& disponible, QSize voulue, const QMargins& cadre) {
    // For example, an available area of 1920×1040 minus the assumed frame gives 1904×992 starting
    // at (8,40). A 640×480 window fits and is centred there, and a smaller screen shrinks the size
    // through boundedTo.
    const QRect utile = disponible.marginsRemoved(cadre);
    QRect geometrie(QPoint(), voulue.boundedTo(utile.size()));
    geometrie.moveCenter(utile.center());
    return geometrie;
}

FenetreAide::FenetreAide() : navigateur(new QTextBrowser(this)) {
    setWindowTitle(QString::fromUtf8(TitreAide));
    setWindowIcon(IconeFenetre());
    navigateur->setOpenExternalLinks(true);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(navigateur);
    resize(TailleVoulue);
}

// Each time it opens, on the screen of the window that asked for help.
void FenetreAide::PlacerSurEcran() {
    const QWidget* demandeur = FenetreActive();
    const QScreen* ecran = demandeur ? demandeur->screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect cadre = frameGeometry();
    // These margins are the difference between the frame and client geometry. They are all zero
    // until a window manager has framed the window, and then the assumed frame is used.
    const QMargins connu(geometry().left() - cadre.left(), geometry().top() - cadre.top(),
                         cadre.right() - geometry().right(), cadre.bottom() - geometry().bottom());
    setGeometry(GeometrieSurEcran(ecran->availableGeometry(), TailleVoulue,
                                  connu.isNull() ? CadreSuppose : connu));
}

void FenetreAide::Montrer(const QUrl& page) {
    if (PageExiste(page))
        navigateur->setSource(page);
    else
        navigateur->setHtml(QString::fromUtf8(PageAbsente));
    // A window is blocked by an open modal dialog unless that dialog is its
    // transient parent; F1 is pressed in modal dialogs.
    winId();
    QWidget* modal = QApplication::activeModalWidget();
    // Passing null clears a parent left from an earlier modal dialog.
    windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
    if (!isVisible())
        PlacerSurEcran();
    show();
    raise();
    activateWindow();
}

AideQt::AideQt(QUrl sommaire) : sommaire(std::move(sommaire)) {}

AideQt::~AideQt() = default;

void AideQt::AfficherSommaire() {
    Afficher(sommaire);
}

void AideQt::AfficherRubrique(int rubrique) {
    const QString numero = QString::number(rubrique);
    // A topic page sits beside the table of contents. For topic 12, that is sujet-12.html#12, or
    // the table itself with #12 when that page is absent.
    QUrl page = sommaire.resolved(QUrl("sujet-" + numero + ".html"));
    if (!PageExiste(page))
        page = sommaire;
    page.setFragment(numero);
    Afficher(page);
}

void AideQt::Fermer() {
    if (fenetre)
        fenetre->close();
}

void AideQt::Afficher(const QUrl& page) {
    // The window is built on first display. Fermer only closes it, so later displays reuse it.
    if (!fenetre)
        fenetre = std::make_unique<FenetreAide>();
    fenetre->Montrer(page);
}

} // namespace tavelune
