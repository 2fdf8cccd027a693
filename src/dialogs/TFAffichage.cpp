/*
 * Builds the display dialog from two groups of radio buttons: one picks the unit of the summary by
 * button id, and the other picks one of four modes for the dimensions written on the cutting plan.
 * Preparer copies the current settings into ModeAffichage and UniteRecap and checks the matching
 * buttons. Each click then writes straight into those two fields, so the caller finds the last
 * choice in them after the dialog closes. The constructor places every control at fixed pixel
 * positions and ends with ElargirAuTexte, which widens the groups and the window when the texts
 * need more room.
 */
#include "dialogs/TFAffichage.h"

#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "strings/TextesFixes.h"

#include <algorithm>

namespace tavelune {

namespace {

// Topic number that ConnecterAide links to this dialog's help key.
constexpr int RubriqueAide = 120;

} // namespace

TFAffichage::TFAffichage(const Textes& textes, Aide& aide, QWidget* parent)
    : QDialog(parent), GpbRecap(VersQt(fixes::GroupeRecapitulatif), this),
      RbtnRecapUnite(VersQt(fixes::RecapUniteCourante), &GpbRecap),
      RbtnRecapMetres(VersQt(fixes::RecapMetres), &GpbRecap),
      GpbPlanCoupe(VersQt(fixes::GroupePlanCoupe), this),
      Label1(VersQt(fixes::ExplicationPlanCoupe), &GpbPlanCoupe),
      RbtnFiniesSeul(VersQt(fixes::AffichageHorsToutSeul), &GpbPlanCoupe),
      RbtnNettesSeul(VersQt(fixes::AffichageNettesSeul), &GpbPlanCoupe), RbtnNettes(&GpbPlanCoupe),
      LblNettes(VersQt(fixes::AffichageNettes), &GpbPlanCoupe), RbtnFinies(&GpbPlanCoupe),
      LblFinies(VersQt(fixes::AffichageHorsTout), &GpbPlanCoupe),
      BtnOk(VersQt(textes.Text(IdTexte::Ok)), this) {
    FermetureSeule(*this);
    setWindowTitle(VersQt(fixes::TitreAffichage));
    // About the size of the forms' usual 8-point font, for which the places below
    // were chosen.
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);

    GpbRecap.setGeometry(7, 3, 356, 55);
    RbtnRecapUnite.setGeometry(8, 17, 340, 17);
    RbtnRecapMetres.setGeometry(8, 34, 340, 17);
    // The ids 0 and 1 are what checkedId hands to UniteRecap and what Preparer looks up with
    // button(), so they must match the stored unit values.
    recap.addButton(&RbtnRecapUnite, 0);
    recap.addButton(&RbtnRecapMetres, 1);
    connect(&recap, &QButtonGroup::idClicked, this, &TFAffichage::GpbRecapClick);

    GpbPlanCoupe.setGeometry(7, 61, 356, 231);
    Label1.move(8, 16);
    RbtnFiniesSeul.setGeometry(8, 112, 333, 17);
    RbtnNettesSeul.setGeometry(8, 139, 333, 16);
    // These two buttons have no text of their own: each is 16 pixels wide, and its text is a
    // separate label moved to x 25, just to its right.
    RbtnNettes.setGeometry(8, 166, 16, 17);
    LblNettes.move(25, 167);
    RbtnFinies.setGeometry(8, 195, 16, 17);
    LblFinies.move(25, 197);
    // A single exclusive group holds all four buttons, the text-less ones included, so checking
    // any of them unchecks the others; no ids are needed because each button has its own click
    // slot.
    for (QRadioButton* bouton : {&RbtnFiniesSeul, &RbtnNettesSeul, &RbtnNettes, &RbtnFinies})
        mode.addButton(bouton);
    connect(&RbtnFiniesSeul, &QRadioButton::clicked, this, &TFAffichage::RbtnFiniesSeulClick);
    connect(&RbtnNettesSeul, &QRadioButton::clicked, this, &TFAffichage::RbtnNettesSeulClick);
    connect(&RbtnNettes, &QRadioButton::clicked, this, &TFAffichage::RbtnNettesClick);
    connect(&RbtnFinies, &QRadioButton::clicked, this, &TFAffichage::RbtnFiniesClick);

    QFont gras = BtnOk.font();
    gras.setBold(true);
    BtnOk.setFont(gras);
    // Centred in the 369-pixel window: 144 + 80 / 2 = 184. ElargirAuTexte shifts it by half of any
    // widening to keep it centred.
    BtnOk.setGeometry(144, 304, 80, 25);
    connect(&BtnOk, &QPushButton::clicked, this, &TFAffichage::BtnOkClick);
    ConnecterAide(*this, aide, RubriqueAide);
    // Must run last, because it reads the final x and width of every text placed above.
    ElargirAuTexte();
}

void TFAffichage::ElargirAuTexte() {
    int largeur = 0;
    // The labels were only moved and never sized, so adjustSize gives each one the size of its
    // text before the widths are measured.
    for (QWidget* texte : std::initializer_list<QWidget*>{&Label1, &LblNettes, &LblFinies})
        texte->adjustSize();
    for (QWidget* texte :
         std::initializer_list<QWidget*>{&Label1, &LblNettes, &LblFinies, &RbtnRecapUnite,
                                         &RbtnRecapMetres, &RbtnFiniesSeul, &RbtnNettesSeul})
        largeur =
            std::max(largeur, texte->x() + std::max(texte->width(), texte->sizeHint().width()));
    // Keeps 8 pixels of margin inside the group. With the 368 above: 368 + 8 - 356 = 20 extra
    // pixels; when every text fits, the surplus is 0 and nothing moves.
    const int surplus = std::max(0, largeur + 8 - GpbPlanCoupe.width());
    for (QWidget* elargi :
         std::initializer_list<QWidget*>{&GpbRecap, &GpbPlanCoupe, &RbtnRecapUnite,
                                         &RbtnRecapMetres, &RbtnFiniesSeul, &RbtnNettesSeul})
        elargi->resize(elargi->width() + surplus, elargi->height());
    BtnOk.move(BtnOk.x() + surplus / 2, BtnOk.y());
    setFixedSize(369 + surplus, 341);
}

void TFAffichage::Preparer(ModeCotes modeAffichage, int32_t uniteRecap) {
    ModeAffichage = modeAffichage;
    UniteRecap = uniteRecap;
    // For an id other than 0 or 1 no button is found, and the previous check stays while
    // UniteRecap still holds the unknown value.
    if (QAbstractButton* choix = recap.button(UniteRecap))
        Cocher(recap, choix);
    QRadioButton* coche = nullptr;
    switch (ModeAffichage) {
    case ModeCotes::DeuxOuNettes:
        coche = &RbtnNettes;
        break;
    case ModeCotes::DeuxOuHorsTout:
        coche = &RbtnFinies;
        break;
    case ModeCotes::NettesSeules:
        coche = &RbtnNettesSeul;
        break;
    case ModeCotes::HorsToutSeules:
        coche = &RbtnFiniesSeul;
        break;
    }
    Cocher(mode, coche);
}

void TFAffichage::GpbRecapClick() {
    // Runs on a click, so a button is checked and the id is 0 or 1.
    UniteRecap = recap.checkedId();
}

} // namespace tavelune
