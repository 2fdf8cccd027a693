// Base of the tests of the sheet and piece entry dialogs: the dialog with its
// dimension manager, the job and the lists it edits, shown through the script.
#pragma once

#include "FixturePlateforme.h"

#include "dialogs/TGestDimensions.h"

#include <functional>
#include <string>
#include <vector>

namespace tavelune {

template <class D> class TestSaisie : public TestPlateforme {
protected:
    // Gives the dialog the inputs both entry dialogs take and prepares it, as
    // the wizard does; the test's fixture has given the lists of its own.
    void PreparerSaisie(int32_t type, bool modification) {
        d.Cadre = {type, reglages.Options, modification, debit.MargesJob};
        d.Essences = &essences;
        d.UniteJob = reglages.UniteJob;
        d.Preparer();
    }
    // Shows the dialog; the job then holds its lists as they were left,
    // however it closed.
    int Montrer(std::function<void(D&)> script) {
        Scripter<D>(std::move(script));
        const int resultat = plateforme.Modal.Executer(d);
        Reprendre();
        return resultat;
    }
    virtual void Reprendre() = 0;

    Reglages reglages = ReglagesDeDepart();
    TGestDimensions gest{plateforme, reglages};
    D d{plateforme, reglages, gest};
    Debit debit;
    std::vector<std::string> essences{"Clair", "Float"};
    std::vector<DIMENSIONS> dimensions;
};

} // namespace tavelune
