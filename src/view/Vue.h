// The views of a job: shown one at a time in the main window, printed by both
// programs. The codes of the entered pieces and of the result sheets are also
// the tens of a drawing's code, whose unit is the job type.
#pragma once

#include <cstdint>

namespace tavelune {

enum Vue : int32_t {
    AucuneVue = 0,
    VuePieces = 10,
    VuePanneaux = 20,
    VueFiche = 30,
    VueRecapitulatif = 40, // printed only: the window shows it in a dialog
    VueAtelier = 50,       // printed only: the workshop sheet
    VueEtiquettes = 60     // printed only: the piece labels
};

// The code a drawing goes by: the view plus the job type.
constexpr int32_t CodeDessin(Vue vue, int32_t typeDebit) {
    return static_cast<int32_t>(vue) + typeDebit;
}

} // namespace tavelune
