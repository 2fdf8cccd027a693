// What the drawings need from the program's settings and string table, handed
// in as plain values so that the drawing code never looks anything up.
#pragma once

#include "model/Modele.h"
#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavelune {

// Words of the drawings, from the string table (and the few fixed texts that
// have no identifier there). The names of the sheets and pieces are the
// table's default designations until the caller sets the options' ones.
struct MotsDessin {
    // The French words: the table without a language base.
    MotsDessin() : MotsDessin(Textes()) {}
    explicit MotsDessin(const Textes& textes);

    std::string NomPanneau;
    std::string NomPiece;
    std::string NomPanneaux;
    std::string NomPieces;
    std::string Vitrage;
    std::string Epaisseur;
    std::string Nombre;
    std::string SensMotifs;
    std::string NonSpecifie;
    std::array<std::string, 3> Sens;
    std::string Echelle;
    std::string Reference;
    std::string Designation;
    std::string Longueur;
    std::string Largeur;
    std::string TitreRecapitulatif;
    std::string PrefixeNombre;
    std::string PrefixeSurface;
    std::string PrefixeLineaire;
    std::string PrefixeChutes;
    std::string PrefixeTaux;
    std::string SansDecoupe;
    std::string EtiquettePlaque;
    std::string EtiquetteCoupe;
    std::string EtiquetteEpaisseur;
    // The workshop sheet's title, table headers and page numbers.
    std::string FicheAtelier;
    std::string NumeroCoupe;
    std::string NiveauCoupe;
    std::string SensCoupe;
    std::string PositionCoupe;
    std::array<std::string, 2> SensDesCoupes; // verticale, horizontale
    std::string Page;
    std::string PlaqueNumero;
    std::string PlaquesNumeros;
    std::string ChuteNumero; // a sheet cut from an offcut of the stock: "chute n° " and its number

    // " (chute n° N)" after a sheet cut from offcut N of the stock; nothing for a new sheet.
    std::string MarqueChute(int64_t idChute) const;
};

struct ReglagesDessin {
    MotsDessin Mots;
    ModeCotes ModeAffichage = ModeCotes::HorsToutSeules;
    int32_t UniteRecap = 1; // 1: metres and square metres, 0: the job's unit
    UNITE_MESURE UniteJob;
    char Separateur = ',';
    FormatEtiquettes Etiquettes = FormatEtiquettes::A4_3x8;
    std::string NomDebit; // the job's file name, printed on the piece labels
};

// The words from the string table and the designations of the options, with the
// display settings and the unit of the program's settings.
ReglagesDessin ReglagesPourDessin(const Reglages& reglages, const Textes& textes, char separateur);

// The job's texts read by the drawings.
struct TextesJob {
    const std::vector<std::string>& Essences;
    const std::vector<std::string>& Designations;
    const std::vector<std::string>& References;
};

// A model length (mm) in the job's unit, as the user reads it.
std::string TexteLongueur(const ReglagesDessin& reglages, int64_t millimetres);

// The lower-cased name of a pattern direction ("Non spécifié" for an unknown code).
std::string NomSensMinuscule(const MotsDessin& mots, int32_t sens);

} // namespace tavelune
