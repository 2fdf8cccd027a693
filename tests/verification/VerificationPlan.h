// An independent check of a computed plan: it knows the rules a plan must keep, not
// how any optimiser builds one, so it serves every optimiser.
#pragma once

#include "engine/OrdreDeCoupe.h"
#include "model/Modele.h"

#include <string>
#include <vector>

namespace tavelune::test {

// Every fault found in debit.Panneaux and debit.NonPlacees against the entered job
// (empty when the plan is sound): each copy placed once or left out, inside its sheet,
// with its sides and margins, no overlap, the pattern direction kept, the thickness and
// glass type matched, and the pieces parted by a sequence of cuts from edge to edge that
// each leave the saw kerf between them. Negative margins count as none.
// The sheet's cut order is replayed too (see VerifierCoupes).
std::vector<std::string> VerifierPlan(const Debit& debit);

// The faults of a sheet's cut order, replayed from the sheet's rectangle: numbered from
// 1; each band lies in one piece of glass, spans it from edge to edge and is the kerf
// wide (narrower only where it reaches the glass's edge); each cut's level, position and
// length as the glass gives them; at the end every piece's overall rectangle is a piece
// of glass of its own.
std::vector<std::string> VerifierCoupes(const Panneau_p& feuille, int32_t trait,
                                        const std::vector<Coupe>& coupes);

} // namespace tavelune::test
