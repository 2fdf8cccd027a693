// The order in which a glass cutter separates a result sheet into its pieces
// and its waste: guillotine cuts, each running from one edge of the piece of
// glass it splits to the opposite edge. The reference corner is the sheet's
// top-left one, where the placement and the drawing start: a vertical cut's
// Position is measured from the left edge, a horizontal cut's down from the top.
#pragma once

#include "model/Modele.h"

#include <cstdint>
#include <vector>

namespace tavelune {

// Which way the cut line runs across the glass.
enum class SensCoupe : int32_t {
    Verticale,  // parallel to the sheet's width: splits left from right (Position is an x)
    Horizontale // parallel to the sheet's length: splits top from bottom (Position is a y)
};

struct Coupe {
    int32_t Numero = 0; // 1, 2, … in cutting order on its sheet
    int32_t Niveau = 0; // 1 across the whole sheet, k + 1 across a piece freed at level k
    SensCoupe Sens = SensCoupe::Verticale;
    int32_t Position = 0; // of the band's near edge, from the sheet's reference corner (mm)
    int32_t Longueur = 0; // of the cut line (mm): the side of the glass it crosses
    MONRect Bande;        // the kerf band in the plan's frame; zero width when the kerf is 0

    friend bool operator==(const Coupe&, const Coupe&) = default;
};

// The cuts that separate a result sheet into its pieces (their RectHorsTout)
// and its waste, in order. Empty for a sheet that holds no piece.
std::vector<Coupe> OrdreDesCoupes(const Panneau_p& feuille, int32_t traitScie);

// The number of the cut after which the piece at this index of feuille.Pieces
// is a piece of glass of its own (0 when the sheet is that piece).
int32_t CoupeQuiLibere(const std::vector<Coupe>& coupes, const Panneau_p& feuille,
                       std::size_t indexPiece);

// The pieces of waste glass left once the cuts have freed every piece, in the
// plan's frame: what goes back to the rack. None for a sheet that holds no piece.
std::vector<MONRect> ChutesRestantes(const Panneau_p& feuille, const std::vector<Coupe>& coupes);

} // namespace tavelune
