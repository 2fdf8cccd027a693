// The offcut stock: the reusable offcuts on the rack, kept in a SQLite database
// (Chutes.sqlite) beside the settings files, with the jobs already recorded as
// cut. Every change is one transaction: a crash or a full disk in the middle
// leaves the stock as it was. Glass types are kept by name, never by position in
// the glass-type list. Nothing here opens the file for longer than one call.
#pragma once

#include "model/Modele.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tavelune {

inline constexpr const char* NomFichierStock = "Chutes.sqlite";

struct Chute {
    int64_t Id = 0;             // the stock's own number, given when the offcut enters
    int32_t Longueur = 0;       // mm, never shorter than Largeur
    int32_t Largeur = 0;        // mm
    int32_t Epaisseur = 0;      // mm
    std::string Vitrage;        // the glass type's name, empty for none
    int32_t Sens = Indifferent; // pattern direction along Longueur, as for a sheet model
    int32_t Nb = 1;             // how many of them, at least 1
    std::string Fichier; // the job file it was cut from (its name), empty when entered by hand
    int32_t Plaque = 0;  // the number of that job's sheet it was cut from, 0 when entered by hand
    std::string DateDecoupe; // "AAAA-MM-JJ" the job was cut; empty when entered by hand
    std::string Entree;      // "AAAA-MM-JJ HH:MM:SS" it entered the stock

    friend bool operator==(const Chute&, const Chute&) = default;
};

// How a change to the stock ended.
enum class IssueStock {
    Fait,
    DejaDecoupe,  // the job (same file, same content) was already recorded as cut
    ChuteAbsente, // an offcut to take out is no longer in the stock, or not in that number
    Echec,        // the database could not be read or written (raison says why)
};

struct ResultatStock {
    IssueStock issue = IssueStock::Fait;
    std::string raison; // a short French reason when the issue is not Fait
    int64_t id = 0;     // the number given to an offcut that entered by AjouterChute

    bool Reussi() const { return issue == IssueStock::Fait; }
};

struct LectureStock {
    std::vector<Chute> chutes; // in the order they entered
    ResultatStock resultat;
};

// A missing file is an empty stock, not an error; a file that is not a stock of
// offcuts (damaged, another kind of database) is an error and is never written over.
LectureStock LireStock(const std::filesystem::path& fichier);

// Adds an offcut (its Id is ignored; the new one is in the result). The file and
// its tables are created when missing.
ResultatStock AjouterChute(const std::filesystem::path& fichier, const Chute& chute);
// Changes the count of an offcut (nb at least 1).
ResultatStock ChangerNombreChutes(const std::filesystem::path& fichier, int64_t id, int32_t nb);
// Takes an offcut out of the stock, whatever its count.
ResultatStock SupprimerChute(const std::filesystem::path& fichier, int64_t id);

// A job recorded as cut: the offcuts it used leave the stock, the ones it left enter it.
struct Decoupe {
    std::string Fichier;   // the job's file as the user knows it (path), or its shown name
    std::string Empreinte; // of the job's content: the same file recorded again with another
                           // content is another job
    std::string Date;      // "AAAA-MM-JJ HH:MM:SS"
    std::vector<std::pair<int64_t, int32_t>> Sorties; // offcut number, how many leave
    std::vector<Chute> Entrees;
};

// All or nothing, in one transaction: refused with DejaDecoupe when (Fichier,
// Empreinte) is already recorded, with ChuteAbsente when an offcut that leaves
// is missing or fewer than said (the stock is then unchanged). An offcut whose
// count reaches 0 leaves the stock.
ResultatStock EnregistrerDecoupe(const std::filesystem::path& fichier, const Decoupe& decoupe);

} // namespace tavelune
