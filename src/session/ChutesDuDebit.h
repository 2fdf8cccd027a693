// What the offcut stock and the open job do to each other: which offcuts a job
// can be cut from, the sheet models made from them, and what recording a job
// as cut takes out of the stock and puts into it. Both programs go through here.
#pragma once

#include "documents/StockChutes.h"
#include "model/Modele.h"
#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tavelune {

// The stock of the working folder, beside the settings files.
std::filesystem::path FichierStock(const std::filesystem::path& dossier);

// Whether an offcut is of the glass the job is cut from: the thickness and the
// glass type (by name) of one of the job's entered sheet models. A simple job
// has no glass types: its offcuts carry none, and only those suit it.
bool ChuteConvient(const Chute& chute, const Debit& debit,
                   const std::vector<std::string>& essences);

// The stock as the sheet dialog offers it: the offcuts that suit the job first,
// then the others; each part largest first.
std::vector<Chute> ChutesPourDebit(std::vector<Chute> stock, const Debit& debit,
                                   const std::vector<std::string>& essences);

// The sheet model cut from an offcut: its sides, thickness, direction, count and
// number. In a complex job its glass type is the list's entry of that name,
// appended to the list when missing; a simple job's models take the first.
Panneau_p ModeleDeChute(const Chute& chute, int32_t typeDebit, std::vector<std::string>& essences);

// Appends to the job's sheet models the offcuts of the stock that suit it and
// that none of its models is already cut from.
void AjouterChutesConvenables(Debit& debit, const std::vector<Chute>& stock,
                              std::vector<std::string>& essences);

// Whether a free piece of glass with these sides (either order) is worth keeping.
bool ChuteAGarder(int64_t cote1, int64_t cote2, TailleChute mini);

// A fingerprint of what the user entered (as the job file keeps it): the same
// job recorded twice has the same one.
std::string EmpreinteDebit(const Debit& debit, const std::vector<std::string>& essences);

// What recording the planned job as cut does to the stock: every offcut model
// that holds pieces leaves it; every piece of waste the cuts leave on a sheet
// holding pieces, when worth keeping, enters it with the sheet's thickness, glass
// type and direction (turned with it when its longer side runs across the sheet).
// `fichier` names the job, `date` is "AAAA-MM-JJ HH:MM:SS".
Decoupe BilanDecoupe(const Debit& debit, const std::vector<std::string>& essences,
                     const std::string& fichier, const std::string& empreinte,
                     const std::string& date, TailleChute mini);

// Where an offcut came from, in words: the job, the sheet and the date, or that
// it was entered by hand.
std::string OrigineChute(const Chute& chute, const Textes& textes);

// The message that tells the user why the stock refused or failed a change.
std::string MessageStock(const ResultatStock& resultat, const Textes& textes);

// The local date and time as the stock keeps them: "AAAA-MM-JJ HH:MM:SS".
std::string MaintenantPourStock();

} // namespace tavelune
