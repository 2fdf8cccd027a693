// The display dialog: which piece dimensions the cutting plan writes, and the
// unit of the summary.
#pragma once

#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdint>

namespace tavelune {

class Aide;

class TFAffichage : public QDialog {
public:
    TFAffichage(const Textes& textes, Aide& aide, QWidget* parent = nullptr);

    // Copies the two settings in and shows them. An unknown value leaves its
    // choice as it was (the summary) or checks no button (the mode).
    void Preparer(ModeCotes modeAffichage, int32_t uniteRecap);

    // The choices, taken back by the caller however the dialog was closed.
    ModeCotes ModeAffichage = ModeCotes::HorsToutSeules;
    int32_t UniteRecap = 1;

    QGroupBox GpbRecap;
    QRadioButton RbtnRecapUnite;
    QRadioButton RbtnRecapMetres;
    QGroupBox GpbPlanCoupe;
    QLabel Label1;
    QRadioButton RbtnFiniesSeul;
    QRadioButton RbtnNettesSeul;
    QRadioButton RbtnNettes;
    QLabel LblNettes;
    QRadioButton RbtnFinies;
    QLabel LblFinies;
    QPushButton BtnOk;

private:
    void GpbRecapClick();
    void RbtnFiniesSeulClick() { ModeAffichage = ModeCotes::HorsToutSeules; }
    void RbtnNettesSeulClick() { ModeAffichage = ModeCotes::NettesSeules; }
    void RbtnNettesClick() { ModeAffichage = ModeCotes::DeuxOuNettes; }
    void RbtnFiniesClick() { ModeAffichage = ModeCotes::DeuxOuHorsTout; }
    void BtnOkClick() { accept(); }
    // The places are kept; the groups and the window widen when the texts need it.
    void ElargirAuTexte();

    QButtonGroup recap;
    QButtonGroup mode;
};

} // namespace tavelune
