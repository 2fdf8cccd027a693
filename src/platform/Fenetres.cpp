/*
 * Window helpers on top of Qt. Focus handlers run through an event filter owned by the field, and
 * F1 runs through a QShortcut owned by the window, so these helper objects live and die with the
 * widget passed in. Placement and title bar helpers set geometry or window flags directly.
 */
#include "platform/Fenetres.h"

#include "platform/Aide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QFocusEvent>
#include <QShortcut>

namespace tavelune {

namespace {

bool ChangementDansLaFenetre(Qt::FocusReason raison) {
    // Another window or a popup becoming active is not a move within this window.
    return raison != Qt::ActiveWindowFocusReason && raison != Qt::PopupFocusReason;
}

class FiltreFocus : public QObject {
public:
    FiltreFocus(QWidget& champ, QEvent::Type type, std::function<void()> gestionnaire)
        : QObject(&champ), type(type), gestionnaire(std::move(gestionnaire)) {
        champ.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == type &&
            ChangementDansLaFenetre(static_cast<QFocusEvent*>(evenement)->reason()))
            gestionnaire();
        // Returns false so the field still handles its own focus event.
        return false;
    }

private:
    QEvent::Type type;
    std::function<void()> gestionnaire;
};

void ConnecterF1(QWidget& fenetre, const std::function<void()>& afficher) {
    auto* raccourci = new QShortcut(QKeySequence::HelpContents, &fenetre);
    QObject::connect(raccourci, &QShortcut::activated, &fenetre, afficher);
}

} // namespace

QWidget* FenetreActive() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void PlacerDialogue(QWidget& dialogue, const QWidget& principale, Placement placement) {
    const QRect cadre = principale.frameGeometry();
    // Centre of the main window's width minus half the dialog's frame width: main window at left
    // 100 and 800 wide, dialog 300 wide, gives 100 + 400 − 150 = 350.
    const int gauche = cadre.left() + principale.width() / 2 - dialogue.frameGeometry().width() / 2;
    const int haut = cadre.top() + (placement == Placement::SousHautFenetre ? 14 : 0);
    dialogue.move(gauche, haut);
}

void SansMenuSysteme(QDialog& dialogue) {
    dialogue.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void FermetureSeule(QDialog& dialogue) {
    dialogue.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
}

void ConnecterEntree(QWidget& champ, std::function<void()> gestionnaire) {
    new FiltreFocus(champ, QEvent::FocusIn, std::move(gestionnaire));
}

void ConnecterSortie(QWidget& champ, std::function<void()> gestionnaire) {
    new FiltreFocus(champ, QEvent::FocusOut, std::move(gestionnaire));
}

void Cocher(QButtonGroup& groupe, QAbstractButton* bouton) {
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // states are set; with a null button every button ends unchecked.
    groupe.setExclusive(false);
    for (QAbstractButton* autre : groupe.buttons())
        autre->setChecked(autre == bouton);
    groupe.setExclusive(true);
}

void ConnecterAide(QWidget& fenetre, Aide& aide, int rubrique) {
    ConnecterF1(fenetre, [&aide, rubrique] { aide.AfficherRubrique(rubrique); });
}

void ConnecterSommaire(QWidget& fenetre, Aide& aide) {
    ConnecterF1(fenetre, [&aide] { aide.AfficherSommaire(); });
}

} // namespace tavelune
