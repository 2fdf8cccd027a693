// The program's settings: what is kept from one run to the next outside any
// job (unit, language, options, glass types, usual dimensions) and the marks
// that ask for each settings file to be written at close.
#pragma once

#include "model/Modele.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavelune {

// Which piece dimensions the plan writes: both, net in parentheses and overall
// in brackets, with only the net or only the overall ones on a piece too small
// for both; or one kind on every piece. The numbers are those of the options
// file, which may hold any other value (then the pieces show no dimensions).
enum class ModeCotes : int32_t {
    DeuxOuNettes = 0,
    DeuxOuHorsTout = 1,
    NettesSeules = 10,
    HorsToutSeules = 20,
};

// UniteRecap: unit of the cutting summary.
enum UniteDuRecap : int32_t { RecapUniteJob = 0, RecapMetres = 1 };

struct OptionsProgramme {
    float LongueurMaxi = 6000.0f; // mm
    float LargeurMaxi = 6000.0f;
    float LongueurDefaut = 2500.0f;
    float LargeurDefaut = 1250.0f;
    std::string DesignationPanneau;  // singular
    std::string DesignationPanneaux; // plural
    std::string DesignationPiece;
    std::string DesignationPieces;
    uint8_t SensFil = 1;       // pattern directions are taken into account
    uint8_t DemanderMarge = 0; // the new-job wizard asks for the margin
    ModeCotes ModeAffichage = ModeCotes::HorsToutSeules;
    int32_t UniteRecap = RecapMetres;

    friend bool operator==(const OptionsProgramme&, const OptionsProgramme&) = default;
};

// How the plan is computed: the standard optimisation, reproducible, or a search
// for fewer sheets within a time budget.
enum class ModeOptimisation : uint8_t { Standard, Qualite };

struct ChoixOptimisation {
    static constexpr double BudgetMini = 0.1; // seconds
    static constexpr double BudgetMaxi = 3600.0;

    ModeOptimisation Mode = ModeOptimisation::Standard;
    double Budget = 1.0; // seconds the search may take

    friend bool operator==(const ChoixOptimisation&, const ChoixOptimisation&) = default;
};

// The label stocks the piece labels are printed on: A4 sheets of 3 x 8, 2 x 8 or
// 3 x 7 labels, or a roll printer's single label per page.
enum class FormatEtiquettes : uint8_t { A4_3x8, A4_2x8, A4_3x7, Rouleau };

// The longest side an offcut of the stock may have (mm), far beyond any sheet.
inline constexpr int32_t CoteMaxChute = 100'000;

// The smallest offcut worth keeping in the stock: its longer side at least
// Longueur, its shorter side at least Largeur (mm).
struct TailleChute {
    int32_t Longueur = 300;
    int32_t Largeur = 300;

    friend bool operator==(const TailleChute&, const TailleChute&) = default;
};

// One mark per settings file: write it at close.
struct MarquesEcriture {
    bool Unite = false;
    bool Langue = false;
    bool Options = false;
    bool Essences = false;
    bool DimPanneaux = false;
    bool DimPieces = false;
    bool Optimisation = false;
    bool Etiquettes = false;
    bool Coupes = false;
    bool Chutes = false;

    friend bool operator==(const MarquesEcriture&, const MarquesEcriture&) = default;
};

struct Reglages {
    UNITE_MESURE UniteJob;
    int32_t BaseLangue = 0; // added to every string-table id
    OptionsProgramme Options;
    bool DesignationsDuFichier = false; // the designations were read from the options file
    std::vector<std::string> Essences;
    std::vector<DIMENSIONS> DimPanneaux;
    std::vector<DIMENSIONS> DimPieces;
    ChoixOptimisation Optimisation;
    FormatEtiquettes Etiquettes = FormatEtiquettes::A4_3x8;
    bool AfficherCoupes = false;                   // the cut numbers over the sheet view
    TailleChute ChuteMini;                         // the offcuts that enter the stock
    std::string FichierEssences = "FVitrages.dat"; // chosen at start, kept for writing
    MarquesEcriture Marques;

    friend bool operator==(const Reglages&, const Reglages&) = default;
};

} // namespace tavelune
