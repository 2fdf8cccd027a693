// The workshop sheet: one landscape page per distinct sheet layout of a plan,
// with its drawing, its numbered cuts and the table of the cuts in order
// followed by the pieces each one frees.
#pragma once

#include "engine/OrdreDeCoupe.h"
#include "model/Modele.h"
#include "view/Canvas.h"
#include "view/Reglages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavelune {

// What a printed page names besides its content: the job's file and the day.
struct Provenance {
    std::string Fichier; // the file name, without its folder
    std::string Date;    // as printed
};

// The sheets of a plan that are cut alike: the same sheet with the same pieces
// at the same places and the same waste.
struct Disposition {
    const Panneau_p* Feuille = nullptr; // the first of them, which the page draws
    std::vector<int32_t> Numeros;       // their numbers among the cut sheets (1, 2, …)
};

// The layouts of the cut sheets, in the order of their first sheet.
std::vector<Disposition> Dispositions(const std::vector<Panneau_p>& panneaux);

// A row of a layout's table: a cut, or a piece (its index in Feuille->Pieces)
// that the cut above it frees. Pieces no cut frees come first, without a cut.
struct LigneAtelier {
    const Coupe* CoupeLigne = nullptr;
    std::size_t Piece = 0;
    bool EstPiece = false;
};

std::vector<LigneAtelier> LignesAtelier(const Panneau_p& feuille, const std::vector<Coupe>& coupes);

// A layout with the cuts that separate its sheet.
struct FeuilleAtelier {
    Disposition Groupe;
    std::vector<Coupe> Coupes;
};

// The pages of the given layouts; a table longer than a page goes on over the
// next ones, each with the drawing again. Nothing to print starts no document.
bool ImprimerFeuillesAtelier(Imprimante& imprimante, const std::vector<FeuilleAtelier>& feuilles,
                             const Debit& debit, const std::vector<std::string>& essences,
                             const ReglagesDessin& reglages, const Provenance& provenance);

// The workshop sheet of the job's plan.
bool ImprimerAtelier(Imprimante& imprimante, const Debit& debit,
                     const std::vector<std::string>& essences, const ReglagesDessin& reglages,
                     const Provenance& provenance);

} // namespace tavelune
