// An xlsx workbook read back as a spreadsheet would: the zip container opened
// through zlib, the first sheet's cells with their shared strings resolved,
// which of them are bold, and the columns' widths.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tavelune::test {

struct CelluleLue {
    std::optional<double> nombre; // a numeric cell; no value: a text cell
    std::string texte;            // a text cell's text (XML entities resolved)
    bool gras = false;
};

struct ClasseurLu {
    std::string nomFeuille;
    std::map<std::string, CelluleLue> cellules; // by reference: "A1", "C2"
    std::map<int, double> largeurs;             // by column, 1 for A
};

// The parts of the zip file by name, inflated; throws std::runtime_error on a
// container that does not read.
std::map<std::string, std::string> PartiesZip(const std::string& octets);

// The workbook's first sheet; throws std::runtime_error when a part is missing.
ClasseurLu LireClasseur(const std::filesystem::path& fichier);

} // namespace tavelune::test
