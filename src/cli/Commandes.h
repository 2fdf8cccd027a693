// The commands of tavelune-cli, one file each. A command gets the arguments that
// follow its name, writes its result to `sortie` and its one-line complaint to
// `erreurs`, and returns the exit status.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tavelune {

inline constexpr int SortieReussie = 0;
inline constexpr int SortieErreur = 2; // bad arguments, or an input that cannot be read

using Arguments = std::vector<std::string>;

// The commands that compute a plan take the optimisation choice of the settings
// file, or the one their --mode and --budget give.

// Reads the job, optimises it and prints the plan, for a person or as JSON. With
// --chutes the offcuts of the stock that suit the job are among its sheets.
inline constexpr std::string_view UsagePlan =
    "plan JOB.deb [--json] [--chutes] [--mode standard|qualite] [--budget SECONDS]";
int CommandePlan(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs);

// Starts a job from a piece list, as the desktop import followed by the
// modification confirmed with nothing ticked, and writes it.
inline constexpr std::string_view UsageImport =
    "import LIST.txt|LIST.csv -o JOB.deb [--unit mm|cm|pouce|m] [--no-header] "
    "[--mode standard|qualite] [--budget SECONDS]";
int CommandeImport(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs);

// Writes the job's piece list as text (txt, csv), SYLK (slk) or a workbook (xlsx).
inline constexpr std::string_view UsageExport = "export JOB.deb OUT.txt|OUT.csv|OUT.slk|OUT.xlsx";
int CommandeExport(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs);

// Writes what printing a view prints: one PDF page per printed page, or one PNG
// image per page (OUT-1.png, OUT-2.png, ...). The piece labels go on the stock
// of the settings, or on the one --etiquettes names.
inline constexpr std::string_view UsageRendu =
    "render JOB.deb -o OUT.pdf|OUT.png [--view sheets|pieces|list|recap|atelier|etiquettes] "
    "[--etiquettes 3x8|2x8|3x7|rouleau] [--menu] [--date TEXT] [--mode standard|qualite] "
    "[--budget SECONDS]";
int CommandeRendu(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs);

// The offcut stock of the current directory: listed, added to by hand, taken
// from. The usage's further lines line up under the first one's command.
inline constexpr std::string_view UsageChutes =
    "chutes list [--json]\n"
    "       tavelune-cli chutes add LONGUEUR LARGEUR [--epaisseur MM] [--vitrage NOM] "
    "[--sens horizontal|vertical|indifferent] [--nb N]\n"
    "       tavelune-cli chutes remove ID [--nb N]";
int CommandeChutes(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs);

// Records the job, planned as plan plans it with the same flags, as cut: the
// offcuts it is cut from leave the stock, those its cuts leave enter it.
inline constexpr std::string_view UsageDecoupe =
    "decoupe JOB.deb [--chutes] [--mode standard|qualite] [--budget SECONDS]";
int CommandeDecoupe(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs);

} // namespace tavelune
