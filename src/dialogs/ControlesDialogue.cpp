/*
 * Helpers the dialogs share for laying out their controls and giving them behaviour. Placer is the
 * single place where a fixed position is shifted down under a titled group box. It parents, names
 * and sizes or moves the control. The other functions set colours for enabled or disabled
 * controls, fill the direction list and its pictures, and turn a right press into a handler call
 * through an event filter owned by the control. The rest chain the tab order, show refusal
 * messages, build unit labels and texts, and look up or add glass types.
 */
#include "dialogs/ControlesDialogue.h"

#include "platform/Ressources.h"
#include "strings/Nombres.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <algorithm>

namespace tavelune {

// 11 pixels, condensed. Set on the window, so its children inherit it unless they set a font of
// their own.
void PoliceFormulaire(QWidget& fenetre) {
    QFont police = fenetre.font();
    police.setPixelSize(11);
    police.setStretch(QFont::Condensed);
    fenetre.setFont(police);
}

namespace {

// The places were chosen for a toolkit that starts a titled group box's inside
// one line of text below the box's top, the title crossing the frame's top
// line; Qt draws the title above the frame and starts the inside lower. The
// controls of a titled box move down by that difference, below the title.
int DecalageTitre(const QWidget& parent) {
    // Only a QGroupBox with a non-empty title shifts its controls; any other parent, or a box with
    // no title, gives 0. The shift is the box's contents top minus one text line, never negative.
    // Example: contents top 20 and a line height of 14 move the controls down 6.
    const auto* groupe = qobject_cast<const QGroupBox*>(&parent);
    if (!groupe || groupe->title().isEmpty())
        return 0;
    return std::max(0, groupe->contentsRect().top() - groupe->fontMetrics().height());
}

} // namespace

void Placer(QWidget& controle, QWidget& parent, const char* nom, int x, int y, int largeur,
            int hauteur) {
    y += DecalageTitre(parent);
    // A control already in this parent is not reparented again.
    if (controle.parentWidget() != &parent)
        controle.setParent(&parent);
    controle.setObjectName(nom);
    // The default width of 0 keeps the control's own size and only moves it, so a label sized by
    // adjustSize keeps that size.
    if (largeur > 0)
        controle.setGeometry(x, y, largeur, hauteur);
    else
        controle.move(x, y);
}

void Activer(QWidget& controle, bool actif) {
    controle.setEnabled(actif);
    QPalette palette = controle.palette();
    const QPalette systeme = QApplication::palette();
    // The base colour is set for every colour group and again for the disabled one. A disabled
    // control therefore shows the button-face colour rather than the style's own disabled base.
    const QColor fond = actif ? systeme.color(QPalette::Active, QPalette::Base)
                              : systeme.color(QPalette::Active, QPalette::Button);
    palette.setColor(QPalette::Base, fond);
    palette.setColor(QPalette::Disabled, QPalette::Base, fond);
    controle.setPalette(palette);
}

QPixmap ImageSens(int32_t sens) {
    static constexpr std::string_view noms[] = {"sens_horiz", "sens_vert", "sens_non"};
    // Values 0, 1 and 2 pick a picture; any other value gives an empty pixmap, so the label shows
    // none.
    if (sens < 0 || sens > 2)
        return {};
    return QPixmap::fromImage(ImageRessource(noms[sens]));
}

void RemplirSens(QComboBox& liste, const Textes& textes) {
    liste.clear();
    // In the same order as the direction values 0, 1, 2, so the list index equals the direction,
    // as AfficherSens relies on.
    for (const IdTexte id : {IdTexte::Horizontal, IdTexte::Vertical, IdTexte::Indifferent})
        liste.addItem(VersQt(textes.Text(id)));
}

namespace {

class FiltreClicDroit : public QObject {
public:
    // Parented to the control, so it is deleted with it. Context menus are prevented, so a right
    // press does not also open one.
    FiltreClicDroit(QWidget& controle, std::function<void()> gestionnaire)
        : QObject(&controle), gestionnaire(std::move(gestionnaire)) {
        controle.setContextMenuPolicy(Qt::PreventContextMenu);
        controle.installEventFilter(this);
    }

protected:
    // Only a right-button press is consumed, by returning true; every other event reaches the
    // control as usual.
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(evenement)->button() != Qt::RightButton)
            return false;
        gestionnaire();
        return true;
    }

private:
    std::function<void()> gestionnaire;
};

} // namespace

void ConnecterClicDroit(QWidget& controle, std::function<void()> gestionnaire) {
    // No pointer is kept: the filter's lifetime is its control's.
    new FiltreClicDroit(controle, std::move(gestionnaire));
}

// Links each control to the next (a to b, b to c); a list of fewer than two does nothing.
void OrdreTabulation(std::initializer_list<QWidget*> controles) {
    QWidget* precedent = nullptr;
    for (QWidget* controle : controles) {
        if (precedent)
            QWidget::setTabOrder(precedent, controle);
        precedent = controle;
    }
}

void RefuserValeur(Plateforme& plateforme, const Textes& textes, const std::string& texte) {
    plateforme.Messages.Afficher({textes.Text(IdTexte::ValeurNonValide), texte,
                                  IconeMessage::Exclamation, BoutonsMessage::Ok});
}

void RefuserNombre(Plateforme& plateforme, const Textes& textes, IdTexte id) {
    RefuserValeur(plateforme, textes, AvecRappelSeparateur(textes, id));
}

QString LibelleEnUnite(const Textes& textes, IdTexte id, const UNITE_MESURE& unite) {
    return VersQt(textes.Text(id) + textes.Text(IdTexte::En) + unite.Nom);
}

QString TexteEnUnite(double millimetres, const UNITE_MESURE& unite, char separateur) {
    const auto facteur = static_cast<double>(unite.Facteur);
    return VersQt(TexteCote(millimetres / facteur, separateur, DecimalesLongueur(facteur)));
}

// The first match wins if a name appears twice.
int32_t IndexEssence(const std::vector<std::string>& essences, const std::string& nom) {
    for (std::size_t i = 0; i < essences.size(); ++i)
        if (essences[i] == nom)
            return static_cast<int32_t>(i);
    return -1;
}

bool ProposerEssence(BoitesMessage& messages, const Textes& textes, QComboBox& boite,
                     std::vector<std::string>& essences) {
    const std::string nom = DepuisQt(boite.currentText());
    // An empty text or a name already in the list returns false without asking. Answering No
    // leaves both the list and the box unchanged.
    if (nom.empty() || TextePresent(essences, nom))
        return false;
    const Message question{textes.Text(IdTexte::NouveauVitrage),
                           textes.Text(IdTexte::QuestionAjouterVitrage), IconeMessage::Question,
                           BoutonsMessage::OuiNon};
    if (messages.Afficher(question) != ReponseMessage::Oui)
        return false;
    essences.push_back(nom);
    boite.addItem(VersQt(nom));
    // The new item is the last one, so count() - 1 selects it.
    boite.setCurrentIndex(boite.count() - 1);
    return true;
}

} // namespace tavelune
