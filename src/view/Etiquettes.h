// Piece labels: one per copy of each placed piece, laid out on the chosen label
// stock, so that a piece is still known once it has left the cutting table.
#pragma once

#include "model/Modele.h"
#include "model/Reglages.h"
#include "view/Canvas.h"
#include "view/Reglages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavelune {

// A label stock, in 0.1 mm: the paper, the grid of labels and where its first
// label's top-left corner lies from the paper's top-left corner.
struct GabaritEtiquettes {
    int32_t LargeurPapier = 0;
    int32_t HauteurPapier = 0;
    int32_t Colonnes = 1;
    int32_t Lignes = 1;
    int32_t LargeurEtiquette = 0;
    int32_t HauteurEtiquette = 0;
    int32_t MargeGauche = 0;
    int32_t MargeHaut = 0;

    int32_t ParPage() const { return Colonnes * Lignes; }
};

const GabaritEtiquettes& Gabarit(FormatEtiquettes format);

// What one label says.
struct Etiquette {
    std::string Reference;
    std::string Designation;
    std::string Dimensions; // the net size in the job's unit
    std::string Verre;      // thickness and glass type, in a complex job only
    int32_t Sens = Indifferent;
    std::string Provenance; // the sheet's number and the cut that frees the piece
    std::string Fichier;

    friend bool operator==(const Etiquette&, const Etiquette&) = default;
};

// The labels of every placed copy, sheet after sheet (numbered as the sheet
// view numbers them), in the order the pieces were placed.
std::vector<Etiquette> EtiquettesDuDebit(const Debit& debit,
                                         const std::vector<std::string>& essences,
                                         const ReglagesDessin& reglages);

// One label whose top-left corner is at `coin` (0.1 mm frame): texts too wide
// for it are shortened with "...", lines that do not fit below are left out.
void DessinerEtiquette(Canvas& c, Point coin, const GabaritEtiquettes& gabarit,
                       const Etiquette& etiquette);

// Every label on the stock of the settings, as many pages as it takes. Nothing
// placed: no document. False when the output could not be opened or written.
bool ImprimerEtiquettes(Imprimante& imprimante, const Debit& debit,
                        const std::vector<std::string>& essences, const ReglagesDessin& reglages);

} // namespace tavelune
