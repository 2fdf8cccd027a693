// Recording the open job as cut: what it takes out of the offcut stock and puts
// into it, in the words the user confirms beforehand and reads afterwards.
#pragma once

#include "documents/StockChutes.h"
#include "session/DebitOuvert.h"
#include "strings/TableTextes.h"

#include <cstdint>
#include <string>

namespace tavelune {

// The job's record as cut, from its plan: named by its file (or by its shown
// name while it has none), with the fingerprint of its content and the time now.
Decoupe DecoupeDuDebit(const DebitOuvert& ouvert);

// How many offcuts leave the stock and how many enter it, counting each copy.
struct MouvementsStock {
    int64_t Sorties = 0;
    int64_t Entrees = 0;

    friend bool operator==(const MouvementsStock&, const MouvementsStock&) = default;
};
MouvementsStock Mouvements(const Decoupe& decoupe);

// "Record the job as cut?" with the job's name and the offcuts that move.
std::string QuestionDecoupe(const Decoupe& decoupe, const std::string& nomAffiche,
                            const Textes& textes);
// What the stock became once the job was recorded.
std::string AnnonceDecoupe(const Decoupe& decoupe, const std::string& nomAffiche,
                           const Textes& textes);

} // namespace tavelune
