// The offcut chooser of the sheet entry: the offcuts of the stock, those that
// suit the job first and marked so, of which the user takes one or several,
// each in a count no larger than the stock's.
#pragma once

#include "documents/StockChutes.h"
#include "model/Modele.h"
#include "model/Reglages.h"
#include "platform/Plateforme.h"
#include "strings/TableTextes.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <vector>

class QSpinBox;

namespace tavelune {

class TSelChutes : public QDialog {
public:
    TSelChutes(Plateforme& plateforme, const Reglages& reglages, QWidget* parent = nullptr);

    // An offcut as the list shows it: whether it suits the job, and whether some
    // sheet model is cut from it already (it cannot be taken again).
    struct Proposee {
        Chute Offre;
        bool Convient = false;
        bool DejaPrise = false;
    };
    // An offcut taken, in the count chosen.
    struct Prise {
        Chute Offre;
        int32_t Nb = 1;
    };

    // Fills the list, in the order given, sides and thickness in the unit.
    void Preparer(std::vector<Proposee> proposees, const UNITE_MESURE& unite, char separateur);
    // Result: the offcuts taken by OK, in the list's order; none after Annuler.
    const std::vector<Prise>& Prises() const { return prises; }

    // Escape gives up, as Annuler does.
    void reject() override;

    QLabel LblExplication;
    QTableWidget TabChutes;
    QPushButton BtnOK;
    QPushButton BtnAnnul;

    void BtnOKClick();
    void BtnAnnulClick();

private:
    void RemplirLigne(int ligne, const Proposee& p, const UNITE_MESURE& unite, char separateur);

    Textes textes;
    std::vector<Proposee> proposees;
    std::vector<QSpinBox*> nombres; // the count chosen on each line
    std::vector<Prise> prises;
};

} // namespace tavelune
