// Import of a piece list (text or CSV, seven fields separated by ";", one
// piece per line) and the job settings that an imported list starts with.
#pragma once

#include "model/Modele.h"
#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavelune {

// Larger piece lists are refused before they are read.
inline constexpr std::uintmax_t TailleMaxListePieces = 64 * 1024 * 1024;

struct ListeImportee {
    std::vector<TPiece> Pieces;
    std::vector<std::string> Designations;
    std::vector<std::string> References;
};

enum class IssueImport {
    Importee,
    FichierVide, // nothing to import: the import is cancelled
    Refusee,     // some lines are refused; 'raison' lists them all
    Erreur,      // the list is refused; 'raison' says why
};

struct ResultatImport {
    IssueImport issue = IssueImport::Erreur;
    ListeImportee liste; // only when Importee
    std::string raison;
    // When Importee: each reference replaced and designation cut, one line each,
    // and the glass types missing from the list, once each (their pieces have no type).
    std::vector<std::string> modifications;
    std::vector<std::string> vitragesInconnus;
};

// Reads a piece list: one piece per line, blank lines skipped. 'entetes': the
// first line holds the column headers. 'facteur': millimetres per unit of the
// file's lengths, which may carry a decimal comma or point. The Type field is
// looked up in 'essences'. A reference is kept when it has 1 to 3 characters and
// no earlier line kept it; the others get the first free name of a … zzz. A
// designation is cut to what the job file holds. A file with a UTF-8 byte-order
// mark, or valid UTF-8 holding non-ASCII bytes, is read as UTF-8; any other as
// Windows-1252. The messages come from 'textes'.
ResultatImport LireListePieces(std::string_view octets, bool entetes, float facteur,
                               const std::vector<std::string>& essences,
                               const Textes& textes = Textes());

// The question that offers to add the glass types to the glass-type list.
std::string QuestionVitragesInconnus(const Textes& textes,
                                     const std::vector<std::string>& vitrages);
// The changes made to an imported list, one a line under their title.
std::string MessageModifications(const Textes& textes,
                                 const std::vector<std::string>& modifications);
// What the command line says of a glass type missing from the list.
std::string AvisVitrageInconnu(const Textes& textes, const std::string& vitrage);

// Replaces the job by the imported one: its entered pieces, margins 10 and 10 mm,
// saw kerf 3 mm, the proposed sheets and the job type they give. A list too long
// for a job that can be saved and reopened leaves the job as it was and gives the
// reason; else an empty text.
std::string PreparerDebitImporte(Debit& debit, ListeImportee liste,
                                 const OptionsProgramme& options);

// One sheet per glass type and thickness, grown until every piece fits; the
// first one starts from the default sheet size. Sets TypeDebit: simple for at
// most one sheet, complex otherwise.
void ProposerPanneaux(Debit& debit, float longueurDefaut, float largeurDefaut);

} // namespace tavelune
