// What the commands share: the open job with the settings of the current
// directory as the desktop program reads them, the optimisation flags over
// them, and the reading of a job with its one-line complaint.
#pragma once

#include "cli/Commandes.h"
#include "documents/StockChutes.h"
#include "model/Modele.h"
#include "model/Reglages.h"
#include "session/DebitOuvert.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavelune {

// --mode standard|qualite and --budget SECONDS: each set one replaces that value
// of the settings file.
struct DrapeauxOptimisation {
    std::optional<ModeOptimisation> mode;
    std::optional<double> budget;
};

// Takes the optimisation flags and their values out of 'arguments', the others
// kept in order. A flag without its value, or with a value that is not valid,
// writes one line to 'erreurs' and gives nothing.
std::optional<DrapeauxOptimisation> ExtraireOptimisation(Arguments& arguments,
                                                         std::ostream& erreurs);

// No job yet, with the settings of the current directory and the flags over them.
DebitOuvert LireContexte(const DrapeauxOptimisation& drapeaux = {});

// The summary lines as the sheet characteristics window words them, and the
// number of sheets the plan left unused.
void EcrireRecapitulatif(std::ostream& sortie, const DebitOuvert& ouvert);

// Reads the job file into 'debit', its glass types attached to 'essences'; on
// failure writes one line naming the file and the reason to 'erreurs' and returns
// false, leaving 'debit' and 'essences' untouched.
bool LireDebitCli(const std::string& chemin, Debit& debit, std::vector<std::string>& essences,
                  std::ostream& erreurs);
// The same, the job then planned as the settings choose.
bool OuvrirDebitCli(const std::string& chemin, DebitOuvert& ouvert, std::ostream& erreurs);

// Reads the job and plans it as the settings choose. With a stock, the offcuts
// of it that suit the job join its sheet models first. Gives the fingerprint of
// the job as read (before any offcut joined it); on failure writes one line to
// 'erreurs' and gives nothing.
std::optional<std::string> PlanifierDebitCli(const std::string& chemin,
                                             const std::vector<Chute>* stock, DebitOuvert& ouvert,
                                             std::ostream& erreurs);

// The offcut stock of the current directory, beside the settings files.
std::filesystem::path StockCli();
// Its offcuts; when it cannot be read, one line on 'erreurs' and nothing.
std::optional<std::vector<Chute>> LireStockCli(const Textes& textes, std::ostream& erreurs);
// One line on 'erreurs': why the stock refused or failed a change (its reasons
// name the stock's file).
void PlainteStock(std::ostream& erreurs, const ResultatStock& resultat, const Textes& textes);

// The command's usage on 'erreurs', for arguments it cannot take; the exit status.
int ErreurUsage(std::ostream& erreurs, std::string_view usage);

// One line on 'erreurs': the command's complaint about a file.
void Plainte(std::ostream& erreurs, const std::string& fichier, std::string_view message,
             const std::string& raison);

} // namespace tavelune
