#include "dialogs/TFCaractPanneaux.h"

#include "platform/CanevasMesure.h"
#include "platform/CanevasQt.h"
#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "platform/ImpressionDirecte.h"
#include "platform/Plateforme.h"
#include "strings/Texte.h"
#include "strings/TextesFixes.h"
#include "view/Impression.h"
#include "view/Recapitulatif.h"

#include <QCoreApplication>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace tavelune {

namespace {

constexpr int LargeurImage = 479;
constexpr int HauteurImage = 500;
constexpr int LargeurDefilement = 17;

// Characters of the longest figure line of the summary.
std::size_t PlusLongueLigne(const std::vector<METRAGE>* metrages, int32_t inutilises,
                            const ReglagesDessin& reglages) {
    std::size_t n = 0;
    if (metrages)
        for (const METRAGE& m : *metrages)
            for (const std::string& ligne : ChiffresRecapitulatif(m, reglages))
                n = std::max(n, NombreCaracteres(ligne));
    if (inutilises > 0)
        n = std::max(n, NombreCaracteres(LigneInutilises(inutilises, reglages)));
    return n;
}

} // namespace

// The white picture the summary is drawn into; it grows with the summary so
// that the scroll bar reaches every line.
class TFCaractPanneaux::SurfaceRecapitulatif : public QWidget {
public:
    SurfaceRecapitulatif(TFCaractPanneaux& fenetre, QWidget* parent)
        : QWidget(parent), fenetre(fenetre) {
        setObjectName(QStringLiteral("Image"));
    }

protected:
    void paintEvent(QPaintEvent*) override { fenetre.FormPaint(); }
    // The wheel over the summary moves the scroll bar, as over any list.
    void wheelEvent(QWheelEvent* evenement) override {
        QCoreApplication::sendEvent(fenetre.ScrollBar, evenement);
    }

private:
    TFCaractPanneaux& fenetre;
};

TFCaractPanneaux::TFCaractPanneaux(Plateforme& plateforme, const Textes& textes, QWidget* parent)
    : QDialog(parent), plateforme(plateforme), textes(textes) {
    setObjectName(QStringLiteral("FCaractPanneaux"));
    FermetureSeule(*this);
    setWindowFlag(Qt::WindowStaysOnTopHint);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(7, 3);

    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->move(7, 22);
    Panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel->setAutoFillBackground(true);
    QPalette blanc = Panel->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    Panel->setPalette(blanc);

    Image = new SurfaceRecapitulatif(*this, Panel);
    Image->resize(LargeurImage, HauteurImage);

    ScrollBar = new QScrollBar(Qt::Vertical, Panel);
    ScrollBar->setObjectName(QStringLiteral("ScrollBar"));
    ScrollBar->resize(LargeurDefilement, 201);
    ScrollBar->setMaximum(260);
    ScrollBar->hide();

    QFont gras = font();
    gras.setBold(true);
    BtnImprimer = new QPushButton(this);
    BtnImprimer->setObjectName(QStringLiteral("BtnImprimer"));
    BtnImprimer->setGeometry(7, 237, 81, 25);
    BtnImprimer->setFont(gras);
    BtnQuitter = new QPushButton(this);
    BtnQuitter->setObjectName(QStringLiteral("BtnQuitter"));
    BtnQuitter->resize(81, 25);
    BtnQuitter->setFont(gras);
    BtnQuitter->setDefault(true);

    Disposer(0);

    connect(ScrollBar, &QScrollBar::valueChanged, this, &TFCaractPanneaux::ScrollBarScroll);
    RaccourcisDefilement();
    connect(BtnImprimer, &QPushButton::clicked, this, &TFCaractPanneaux::BtnImprimerClick);
    connect(BtnQuitter, &QPushButton::clicked, this, &TFCaractPanneaux::BtnQuitterClick);
    ConnecterAide(*this, plateforme.AideEnLigne, 160);
}

// The arrows and the page keys scroll the summary wherever the focus is: the
// buttons would otherwise take the arrows to move the focus.
void TFCaractPanneaux::RaccourcisDefilement() {
    static const std::pair<Qt::Key, QAbstractSlider::SliderAction> touches[] = {
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    for (const auto& [touche, action] : touches)
        connect(new QShortcut(QKeySequence(touche), this), &QShortcut::activated, ScrollBar,
                [this, action = action] { ScrollBar->triggerAction(action); });
}

QWidget& TFCaractPanneaux::Surface() {
    return *Image;
}

void TFCaractPanneaux::Afficher(const std::vector<METRAGE>& lignes, int32_t panneauxInutilises,
                                const ReglagesDessin& reglagesDessin) {
    metrages = &lignes;
    inutilises = panneauxInutilises;
    reglages = reglagesDessin;
}

void TFCaractPanneaux::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    FormActivate();
}

void TFCaractPanneaux::FormActivate() {
    setWindowTitle(VersQt(reglages.Mots.TitreRecapitulatif));
    Label1->setText(VersQt(std::string(fixes::AccesRecapitulatifDebut) +
                           std::string(fixes::AccesRecapitulatifChemin) +
                           std::string(fixes::AccesRecapitulatifFin)));
    Label1->adjustSize();
    BtnImprimer->setText(VersQt(fixes::BoutonImprimer));
    BtnQuitter->setText(VersQt(textes.Text(IdTexte::Ok)));
    AjusterSurface();
    // Each showing starts at the top of the summary, wherever the last one was left.
    ScrollBar->setValue(0);
    Image->update();
}

// The form's places, the right-hand controls moved right by 'elargissement'.
void TFCaractPanneaux::Disposer(int elargissement) {
    setFixedSize(498 + elargissement, 276);
    Panel->resize(484 + elargissement, 205);
    Image->resize(LargeurImage + elargissement, Image->height());
    ScrollBar->move(461 + elargissement, 0);
    BtnQuitter->move(410 + elargissement, 237);
}

// The picture is as tall as the summary needs; once taller than the panel, the
// scroll bar shows and stays. Its positions are the pixels the picture is moved
// up, from the top of the summary to its bottom at the bottom of the panel; it
// steps by a row of text and pages by the panel's height.
// The desktop's font is wider than the one the window was laid out for: the
// window widens so that the figures column holds its longest line beside the
// scroll bar.
void TFCaractPanneaux::AjusterSurface() {
    CanevasMesure mesure(*Image);
    Canvas& c = mesure.Canevas();
    c.ModePixels();
    const int colonne =
        static_cast<int>(PlusLongueLigne(metrages, inutilises, reglages) + 2) * c.LargeurMoyenne() +
        LargeurDefilement;
    Disposer(std::max(0, 2 * colonne + 18 - LargeurImage));
    const int32_t hauteur =
        HauteurRecapitulatif(metrages ? metrages->size() : 0, inutilises, c.HauteurTexte());
    const int visible = Panel->height();
    ScrollBar->setRange(0, std::max(0, hauteur - visible));
    ScrollBar->setSingleStep(c.HauteurTexte() + 4);
    ScrollBar->setPageStep(visible);
    if (visible < hauteur)
        ScrollBar->show();
    Image->resize(Image->width(), std::max(HauteurImage, hauteur));
}

void TFCaractPanneaux::FormPaint() {
    QPainter painter(Image);
    painter.setFont(Image->font());
    CanevasQt c(painter);
    c.ModePixels();
    const int32_t largeur = Image->width();
    c.CouleurPinceau(Blanc);
    c.RemplirRectangle({0, 0}, {largeur, Image->height()});
    c.CouleurCrayon(Noir);
    const int32_t q = (largeur - 16) / 2;
    c.Ligne({q, 0}, {q, Image->height()});
    if (metrages)
        DessinerLignesRecapitulatif(c, *metrages, inutilises, 2, largeur, c.HauteurTexte(),
                                    c.LargeurMoyenne(), reglages);
}

void TFCaractPanneaux::ScrollBarScroll(int position) {
    Image->move(0, -position);
}

void TFCaractPanneaux::BtnImprimerClick() {
    if (!metrages)
        return;
    ImprimerDirectement(plateforme, textes, [this](Imprimante& imprimante) {
        return ImprimerRecapitulatif(imprimante, *metrages, inutilises, reglages);
    });
}

void TFCaractPanneaux::BtnQuitterClick() {
    accept();
}

} // namespace tavelune
