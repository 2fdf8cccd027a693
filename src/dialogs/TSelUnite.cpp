/*
 * Lets the user pick the length unit from four radio buttons: millimetre, centimetre, inch and
 * metre. Each button is paired with a unit holding its size in millimetres (1, 10, the inch factor
 * and 1000) and its name. On showing, the button whose name matches Unite is checked and Change is
 * cleared. Clicking another unit copies it into Unite and sets Change.
 */
#include "dialogs/TSelUnite.h"

#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "strings/TextesFixes.h"

namespace tavelune {

TSelUnite::TSelUnite(const Textes& textes, Aide& aide, QWidget* parent)
    : QDialog(parent), RbtnMillimetre(VersQt(textes.Text(IdTexte::Millimetre)), this),
      RbtnCentimetre(VersQt(textes.Text(IdTexte::Centimetre)), this),
      RbtnPouce(VersQt(textes.Text(IdTexte::Pouce)), this),
      RbtnMetre(VersQt(textes.Text(IdTexte::Metre)), this),
      BtnOk(VersQt(textes.Text(IdTexte::Ok)), this),
      lignes{{{&RbtnMillimetre, {1.0f, std::string(fixes::NomMillimetre)}},
              {&RbtnCentimetre, {10.0f, std::string(fixes::NomCentimetre)}},
              {&RbtnPouce, {FacteurPouce(), textes.Text(IdTexte::Pouces)}},
              {&RbtnMetre, {1000.0f, std::string(fixes::NomMetre)}}}} {
    SansMenuSysteme(*this);
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreSelectionUnite)));
    setFixedSize(262, 167);
    int haut = 16;
    for (const Ligne& ligne : lignes) {
        ligne.Bouton->move(40, haut);
        ligne.Bouton->adjustSize();
        groupe.addButton(ligne.Bouton);
        // The lambda holds a reference into lignes, a member array, so it stays valid for the
        // dialog's life.
        connect(ligne.Bouton, &QRadioButton::clicked, this, [this, &ligne] { RbtnClick(ligne); });
        // The buttons stand 25 pixels apart from the top, in the order of lignes.
        haut += 25;
    }
    BtnOk.setGeometry(93, 128, 75, 25);
    connect(&BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    ConnecterAide(*this, aide, 100);
}

void TSelUnite::showEvent(QShowEvent* evenement) {
    FormShow();
    QDialog::showEvent(evenement);
}

void TSelUnite::FormShow() {
    QAbstractButton* coche = nullptr;
    for (const Ligne& ligne : lignes)
        if (ligne.Unite.Nom == Unite.Nom)
            coche = ligne.Bouton;
    Cocher(groupe, coche);
    Change = false;
}

void TSelUnite::RbtnClick(const Ligne& ligne) {
    // Clicking the unit already held leaves Change as it is.
    if (ligne.Unite.Nom == Unite.Nom)
        return;
    Unite = ligne.Unite;
    Change = true;
}

} // namespace tavelune
