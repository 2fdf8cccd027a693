// tavelune-cli: the batch front end. Dispatches on its first argument.
#include "cli/Commandes.h"
#include "strings/TextesFixes.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>

using namespace tavelune;

namespace {

// One command: the name typed as the first argument, its usage line, the sentence its --help
// prints, and the function run with the remaining arguments, the output stream and the error
// stream, whose return value becomes the exit status.
struct Commande {
    std::string_view nom;
    std::string_view usage;
    std::string_view role;
    int (*executer)(const Arguments&, std::ostream&, std::ostream&);
};

// Usage prints the commands in this order, and main finds a command by scanning this table for its
// name.
constexpr Commande Commandes[] = {
    {"plan", UsagePlan, "Optimises the job and prints the plan and its summary.", CommandePlan},
    {"import", UsageImport, "Starts a job from a piece list.", CommandeImport},
    {"export", UsageExport, "Writes the job's piece list.", CommandeExport},
    {"render", UsageRendu, "Writes what printing that view prints.", CommandeRendu},
    {"chutes", UsageChutes, "Lists the offcut stock, adds an offcut to it or takes one out.",
     CommandeChutes},
    {"decoupe", UsageDecoupe,
     "Records the planned job as cut: its offcuts leave the stock, the ones it leaves enter it.",
     CommandeDecoupe},
};

constexpr std::string_view Option = "--help";

// The first line starts with "usage: " and each later line with seven spaces, so every usage lines
// up under the first.
void Usage(std::ostream& flux) {
    const char* debut = "usage: ";
    for (const auto& c : Commandes) {
        flux << debut << "tavelune-cli " << c.usage << '\n';
        debut = "       ";
    }
    flux << debut << "tavelune-cli COMMAND --help\n" << debut << "tavelune-cli --help|--version\n";
}

int UsageCommande(const Commande& c) {
    std::cout << "usage: tavelune-cli " << c.usage << '\n' << c.role << '\n';
    return SortieReussie;
}

// --help anywhere among the command's arguments prints that command's usage instead of running it.
// An exception escaping the command becomes one line on the error stream and exit status 1.
int Executer(const Commande& c, const Arguments& arguments) {
    if (std::find(arguments.begin(), arguments.end(), Option) != arguments.end())
        return UsageCommande(c);
    try {
        return c.executer(arguments, std::cout, std::cerr);
    } catch (const std::exception& e) { // memory exhausted by a huge job, say
        std::cerr << "tavelune-cli: " << e.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit, a write fails with its message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // With no argument the name is empty, matches no command, and leads to the usage on the error
    // stream. --help and --version are honoured only when they are the sole argument.
    const std::string_view nom = argc < 2 ? std::string_view() : argv[1];
    if (nom == Option && argc == 2) {
        Usage(std::cout);
        return SortieReussie;
    }
    if (nom == "--version" && argc == 2) {
        std::cout << "tavelune-cli " << fixes::Version << '\n';
        return SortieReussie;
    }
    // Only the arguments after the command name are passed on.
    for (const auto& c : Commandes)
        if (c.nom == nom)
            return Executer(c, Arguments(argv + 2, argv + argc));
    Usage(std::cerr);
    return SortieErreur;
}
