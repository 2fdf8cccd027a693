// Export of a job's piece list: semicolon-separated text (txt, csv), SYLK (slk)
// or an xlsx workbook. Texts are UTF-8; the text layouts carry no byte-order
// mark, as the spreadsheets and editors of the desktop read them.
#pragma once

#include "model/Modele.h"
#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelune {

enum class FormatExport { Texte, Sylk, Xlsx };

// From the text after the last "." of the path (the whole path without one),
// ignoring case: txt and csv give the text layout, slk SYLK, xlsx a workbook,
// anything else nothing.
std::optional<FormatExport> FormatSelonExtension(std::string_view chemin);

// The column headers, the text of a glass type that is not specified and the
// name of the workbook's sheet.
struct EntetesExport {
    std::string Reference;
    std::string Designation;
    std::string Nombre;
    std::string Longueur;
    std::string Largeur;
    std::string Epaisseur;
    std::string Vitrage;
    std::string NonSpecifie;
    std::string Feuille;
};

// The headers from the string table.
EntetesExport EntetesDepuisTable(const Textes& textes);

// One row per entered piece, named as the plan names it, lengths in the unit
// of 'facteur' (mm per unit): thousandths in metres, hundredths otherwise.
// The bytes of a text layout ('format' Texte or Sylk; a workbook is written by
// ExporterDans). 'separateur' is the regional decimal separator of the text
// layout; SYLK always uses ".".
std::string Exporter(FormatExport format, const Debit& debit,
                     const std::vector<std::string>& essences, float facteur,
                     const EntetesExport& entetes, char separateur);

// Writes the export in any format to 'chemin', whole or not at all (as
// EcrireFichier): an empty text once written, else the reason of the failure.
// A workbook holds the same cells as the text layout, counts and lengths as
// numbers rounded as the text shows them.
std::string ExporterDans(const std::filesystem::path& chemin, FormatExport format,
                         const Debit& debit, const std::vector<std::string>& essences,
                         float facteur, const EntetesExport& entetes, char separateur);

} // namespace tavelune
