/*
 * The margin dialogs: a shared base with a dimensioned figure and an explanation, and TSelMarge,
 * whose single box sets the length and width margins together. Leaving a box calls SortieMarge,
 * which reads the value in the job's unit and tries it on a copy of MargesJob. The copy is kept
 * only if the margin is non-negative, below 100 mm and still lets every entered piece fit some
 * entered sheet; otherwise the message is shown, the targeted margins go back to 0 and the box is
 * emptied. OK calls Terminer, which asks for confirmation when every box is empty, turns empty
 * boxes into margins of 0, zeroes EcartEpaisseur and accepts.
 */
#include "dialogs/TSelMarge.h"

#include "dialogs/ControlesDialogue.h"
#include "engine/Remplissage.h"
#include "platform/Fenetres.h"
#include "strings/Nombres.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace tavelune {

namespace {

constexpr int RubriqueAide = 1040;
// The bound is exclusive: a margin of exactly 100 mm is refused.
constexpr int32_t MargeTropGrande = 100; // mm

// A dimension line with an arrow head at each end.
void Cote(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    const QLineF ligne(a, b);
    // At a, the angle points towards b; at b, it is turned 180 degrees to point back towards a.
    for (const auto& [pointe, angle] : {std::pair{a, ligne.angle()}, {b, ligne.angle() + 180}}) {
        for (const qreal ecart : {-25.0, 25.0}) {
            QLineF branche = QLineF::fromPolar(6, angle + ecart);
            branche.translate(pointe);
            p.drawLine(branche);
        }
    }
}

// The sheet with its hatched margin band of width m, the overall length
// L + 2 x m, the net length L and height h.
QPixmap FigureMarge() {
    // The same size as Image1, which sits 2 pixels inside the 244 by 174 Panel1.
    QPixmap image(240, 170);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont police = p.font();
    police.setPixelSize(11);
    p.setFont(police);
    p.setPen(Qt::black);

    const QRectF horsTout(30, 34, 180, 112);
    // An 18-pixel inset on each side, so the band between the two rectangles stands for the margin
    // m.
    const QRectF net = horsTout.adjusted(18, 18, -18, -18);
    // The order matters: the whole sheet is hatched first, then the net area is painted white, so
    // only the margin band stays hatched.
    p.fillRect(horsTout, QBrush(Qt::black, Qt::BDiagPattern));
    p.fillRect(net, Qt::white);
    p.drawRect(horsTout);
    p.drawRect(net);

    // The overall dimension runs above the sheet at y = 22, with its label in the strip from y = 4
    // to 18.
    Cote(p, {horsTout.left(), 22}, {horsTout.right(), 22});
    p.drawText(QRectF(horsTout.left(), 4, horsTout.width(), 14), Qt::AlignCenter, "L + 2 x m");
    const qreal milieu = net.center().y();
    // The net length stops 30 pixels short of the net's right edge, leaving room for the vertical
    // h dimension drawn 14 pixels inside it.
    Cote(p, {net.left(), milieu}, {net.right() - 30, milieu});
    p.drawText(QRectF(net.left(), milieu - 16, net.width() - 30, 14), Qt::AlignCenter, "L");
    Cote(p, {net.right() - 14, net.top()}, {net.right() - 14, net.bottom()});
    p.drawText(QRectF(net.right() - 28, milieu - 7, 10, 14), Qt::AlignCenter, "h");
    // Below the sheet, from the net's right edge to the sheet's right edge: the 18-pixel band
    // labelled m.
    Cote(p, {net.right(), horsTout.bottom() + 12}, {horsTout.right(), horsTout.bottom() + 12});
    p.drawText(QRectF(horsTout.right() + 4, horsTout.bottom() + 5, 14, 14), Qt::AlignCenter, "m");
    return image;
}

} // namespace

DialogueMarge::DialogueMarge(Plateforme& plateforme, const Reglages& reglages, int largeurClient,
                             int hauteurClient, IdTexte titre, QWidget* parent)
    : QDialog(parent), plateforme(plateforme), textes(reglages.BaseLangue) {
    setWindowTitle(VersQt(textes.Text(titre)));
    setFixedSize(largeurClient, hauteurClient);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);

    // Centred horizontally: for a 350-pixel dialog, (350 - 244) / 2 = 53.
    Panel1 = Controle<QFrame>(this, "Panel1", {(largeurClient - 244) / 2, 8, 244, 174});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image1 = Controle<QLabel>(Panel1, "Image1", {2, 2, 240, 170});
    Image1->setPixmap(FigureMarge());
    // Spans the dialog's width less 8 pixels on each side.
    Panel2 = Controle<QFrame>(this, "Panel2", {8, 188, largeurClient - 16, 56});
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label1 = Controle<QLabel>(Panel2, "Label1", {6, 4, largeurClient - 28, 48});
    Label1->setText(VersQt(textes.Text(IdTexte::ExplicationMarge)));
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
}

QString DialogueMarge::LibelleMarge() const {
    // The unit's name is appended to the caption, so LibellesUnite must set UniteJob before this
    // is called.
    return VersQt(textes.Text(IdTexte::ValeurDeLaMarge) + textes.Text(IdTexte::En) + UniteJob.Nom);
}

QString DialogueMarge::TexteMarge(int32_t marge) const {
    return TexteEnUnite(marge, UniteJob, plateforme.Separateur);
}

// Without a piece list or a sheet list, any margin passes. With no pieces, all_of also gives true.
// Otherwise each piece needs at least one sheet it passes on with these margins.
bool DialogueMarge::PiecesLogees(const Marges& marges, bool parTypeVitrage) const {
    if (PiecesSaisies == nullptr || PanneauxSaisis == nullptr)
        return true;
    // By type, the sheet must also have the piece's thickness, or the
    // optimiser could not lay the piece on it.
    const auto loge = [&](const TPiece& piece) {
        return std::any_of(
            PanneauxSaisis->begin(), PanneauxSaisis->end(), [&](const Panneau_p& panneau) {
                return (!parTypeVitrage || PanneauConvient(panneau, piece, marges)) &&
                       PiecePasse(piece, panneau.Rect, marges, panneau.Sens);
            });
    };
    return std::all_of(PiecesSaisies->begin(), PiecesSaisies->end(), loge);
}

// An empty box is ignored, so the margin stays whatever MargesJob already holds.
void DialogueMarge::SortieMarge(QLineEdit& boite, Cibles cibles, bool parTypeVitrage) {
    if (boite.text().isEmpty())
        return;
    // The new value goes into a copy, so a refused value never reaches MargesJob.
    Marges essai = MargesJob;
    const auto lu = LireReel(DepuisQt(boite.text()), plateforme.Separateur);
    // Text that cannot be read becomes -1, which fails the range test below and leads to the
    // refusal path.
    const int32_t marge = lu ? ValeurEnMillimetres(*lu, UniteJob.Facteur) : -1;
    // The targets are pointers to members, so one value can set several margins, as TSelMarge does
    // for length and width.
    for (const auto cible : cibles)
        essai.*cible = marge;
    // A negative margin would make the pieces overlap on the plan.
    if (marge >= 0 && marge < MargeTropGrande && PiecesLogees(essai, parTypeVitrage)) {
        MargesJob = essai;
        return;
    }
    RefuserNombre(plateforme, textes, IdTexte::MargeNonValide);
    for (const auto cible : cibles)
        MargesJob.*cible = 0;
    boite.clear();
}

// When every box is empty, any answer other than Yes returns and leaves the dialog open.
void DialogueMarge::Terminer(
    std::initializer_list<std::pair<QLineEdit*, int32_t Marges::*>> boites) {
    const auto vide = [](const auto& b) { return b.first->text().isEmpty(); };
    if (std::all_of(boites.begin(), boites.end(), vide) &&
        plateforme.Messages.Afficher(
            {textes.Text(IdTexte::MargeNonSaisie), textes.Text(IdTexte::QuestionSansMarge),
             IconeMessage::Question, BoutonsMessage::OuiNon}) != ReponseMessage::Oui)
        return;
    // TSelMarge lists one box twice, once per margin, so one empty box zeroes both margins.
    for (const auto& boite : boites)
        if (vide(boite))
            MargesJob.*boite.second = 0;
    // Reset whatever the boxes held, before the dialog is accepted.
    MargesJob.EcartEpaisseur = 0;
    accept();
}

// Fixes the client area at 350 by 336, with the margin-of-safety title.
TSelMarge::TSelMarge(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : DialogueMarge(plateforme, reglages, 350, 336, IdTexte::MargeDeSecurite, parent) {
    Panel3 = Controle<QFrame>(this, "Panel3", {8, 250, 334, 40});
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LblMarge = Controle<QLabel>(Panel3, "LblMarge", {8, 12, 220, 16});
    EdtMarge = Controle<QLineEdit>(Panel3, "EdtMarge", {240, 9, 84, 21});
    BtnOk = Controle<QPushButton>(this, "BtnOk", {135, 302, 80, 25});
    BtnOk->setText(VersQt(textes.Text(IdTexte::Ok)));
    BtnOk->setDefault(true);

    // Leaving the box checks and stores the margin, so by the time OK runs, MargesJob already
    // holds the accepted value.
    ConnecterSortie(*EdtMarge, [this] { EdtMargeExit(); });
    connect(BtnOk, &QPushButton::clicked, this, &TSelMarge::BtnOkClick);
    OrdreTabulation({EdtMarge, BtnOk});
}

void TSelMarge::showEvent(QShowEvent* evenement) {
    QDialog::showEvent(evenement);
    FormShow();
}

void TSelMarge::LibellesUnite(const UNITE_MESURE& unite) {
    UniteJob = unite;
    LblMarge->setText(LibelleMarge());
}

// Relabels with the current unit. The box shows the length margin only when modifying a job whose
// length margin is not zero, since this dialog sets both margins to the same value.
void TSelMarge::FormShow() {
    LibellesUnite(UniteJob);
    const bool courante = AfficherMargeCourante && MargesJob.MargeLongueur != 0;
    EdtMarge->setText(courante ? TexteMarge(MargesJob.MargeLongueur) : QString());
    EdtMarge->setFocus();
}

void TSelMarge::EdtMargeExit() {
    // Pieces are matched to sheets of their own glass type only in a complex cut.
    SortieMarge(*EdtMarge, {&Marges::MargeLongueur, &Marges::MargeLargeur},
                TypeDebit == DebitComplexe);
}

void TSelMarge::BtnOkClick() {
    // The same box for both margins: when it is empty, both margins become 0.
    Terminer({{EdtMarge, &Marges::MargeLongueur}, {EdtMarge, &Marges::MargeLargeur}});
}

} // namespace tavelune
