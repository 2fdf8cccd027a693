// The cut job file (.deb): only what the user entered and the job settings, in
// fixed little-endian records. The plan is never stored; it is recomputed after
// reading.
#pragma once

#include "model/Modele.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelune {

// The bytes of the file for the job's settings and entered lists, as earlier
// versions write them. Exactly one designation and one reference field is
// written per piece (empty text where the list is shorter); a text longer than
// its field is cut, and a character with no Windows-1252 byte becomes '?'.
// When some sheet model is cut from an offcut of the stock, every model's offcut
// number follows (0 for a new sheet), where earlier versions stop reading.
std::string EcrireDebit(const Debit& debit);

// The same, followed by the names that the job's Essence values give in
// `essences` (from 0 up to the largest value used; empty past the list), so that
// the job reopens with its own glass types whatever becomes of the list. Earlier
// versions stop reading before the names and take the values as indices. The
// offcut numbers, when there are any, follow the names.
std::string EcrireDebit(const Debit& debit, const std::vector<std::string>& essences);

struct ResultatDebit {
    std::optional<Debit> debit; // the entered data and settings; the plan is empty
    std::string raison;         // a short reason when the bytes are not a usable job
    // The glass-type names of the job's Essence values, by value; none in the files
    // of earlier versions.
    std::optional<std::vector<std::string>> essences;
};

// Reads a job from the bytes of a file. Every count is checked against the size
// of the bytes and against the job limits before anything is allocated.
ResultatDebit LireDebit(std::string_view octets);

// Points the Essence values of a complex job (entered lists and plan) at the
// entries of `essences` that bear the names `noms` gave them, appending the
// names the list lacks. A value the names leave without one (a type past the
// list when the job was saved) becomes -1, no glass type, as it was shown then.
// A simple job has no glass types: it and the list stay as they are.
void RattacherEssences(Debit& debit, const std::vector<std::string>& noms,
                       std::vector<std::string>& essences);

// Reads the file and, on success only, replaces the whole job by what was read
// (its plan is then empty, to be recomputed), its glass types attached to
// `essences` when the file names them (else its values stay indices into the
// list). Returns an empty text on success, else the short reason; the job and
// the list are left untouched on failure.
std::string OuvrirDebit(const std::filesystem::path& chemin, Debit& debit,
                        std::vector<std::string>& essences);

// Why the job could not be kept in a file that reads back (more records than the
// largest file holds, more sheets or copies than the job limits); empty when it can.
std::string DepasseLesLimites(const Debit& debit);

// Writes the job with its glass-type names to the file (temporary file, then
// rename). Returns an empty text on success, else the reason.
std::string EnregistrerDebit(const std::filesystem::path& chemin, const Debit& debit,
                             const std::vector<std::string>& essences);

} // namespace tavelune
