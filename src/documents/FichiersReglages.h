// The settings and list files kept in one folder (the working directory):
// Unite.dat, Langue.dat, Options.dat, FVitrages.dat or AVitrages.dat,
// FDimPanneaux.dat, FDimPieces.dat, Optimisation.dat, Etiquettes.dat, Coupes.dat
// and Chutes.dat.
#pragma once

#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelune {

// The glass-type file for a language base: FVitrages.dat for 0, AVitrages.dat otherwise.
std::string NomFichierEssences(int32_t baseLangue);

// The options when Options.dat is missing, their designations taken from the
// string table under 74, 13, 75 and 14.
OptionsProgramme OptionsParDefaut(const Textes& textes);

// The words of the optimisation modes, in Optimisation.dat and on the command
// line: "standard" and "qualite".
std::string_view NomMode(ModeOptimisation mode);
std::optional<ModeOptimisation> ModeNomme(std::string_view nom);

// The words of the label stocks, in Etiquettes.dat and on the command line:
// "3x8", "2x8", "3x7" and "rouleau".
std::string_view NomFormatEtiquettes(FormatEtiquettes format);
std::optional<FormatEtiquettes> FormatEtiquettesNomme(std::string_view nom);

// A search budget in seconds, written with '.' whatever the locale: the whole
// text must be the number, within [BudgetMini, BudgetMaxi].
std::optional<double> BudgetLu(std::string_view texte);

// Reads every settings file of the folder, in order: unit, language, options,
// glass types, sheet dimensions, piece dimensions, optimisation choice, label
// stock, cut numbers, smallest offcut kept. A
// missing or unreadable file gives its defaults; a missing unit or language
// file marks it to be written at close. The default designations come from the
// string table with the language base just read. Damaged files give what they
// hold: never an error.
//
// Optimisation.dat is text, one "key=value" a line: "mode=standard" or
// "mode=qualite", and "budget=SECONDS" ('.' as decimal separator). An unknown
// key, or a value that is not valid, leaves that value at its default.
// Etiquettes.dat is text of the same kind: "format=3x8" (or 2x8, 3x7, rouleau).
// Coupes.dat is text of the same kind: "numeros=oui" or "numeros=non", whether the
// sheet view shows the cut numbers.
// Chutes.dat is text of the same kind: "longueur=MM" and "largeur=MM", the
// smallest offcut the stock keeps; a width above the length keeps both defaults.
Reglages LireReglages(const std::filesystem::path& dossier);

struct EchecEcriture {
    std::string fichier;
    std::string raison;

    friend bool operator==(const EchecEcriture&, const EchecEcriture&) = default;
};

// Writes the marked files at close, in order: glass types, sheet dimensions,
// piece dimensions, unit, language, options, optimisation choice, label stock,
// cut numbers, smallest offcut kept.
// Each file is replaced whole; the writes that failed are returned.
std::vector<EchecEcriture> EcrireReglages(const std::filesystem::path& dossier,
                                          const Reglages& reglages);

// Removes Options.dat so that the next run starts from the defaults. A missing
// file is not an error; returns the reason of a failure, else an empty text.
std::string SupprimerOptions(const std::filesystem::path& dossier);

} // namespace tavelune
