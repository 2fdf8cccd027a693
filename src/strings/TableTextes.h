// The program's string table: every caption and message, by identifier. A
// lookup adds the language base read from Langue.dat; the table holds the
// French texts only, so the base is 0 in practice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavelune {

// The identifiers of the table's texts, named after what they say. The number
// is the table's key, to which the language base is added; a number missing
// here has no text.
enum class IdTexte : int32_t {
    NomProgramme = 0,
    MenuFichier = 1,
    MenuNouveau = 2,
    MenuOuvrir = 3,
    MenuEnregistrer = 4,
    MenuEnregistrerSous = 5,
    MenuQuitter = 6,
    MenuModifier = 7,
    MenuOptions = 8,
    MenuGestionnaireVitrages = 9,
    MenuUniteMesure = 10,
    MenuAide = 11,
    MenuApropos = 12,
    PlaquesDeVerre = 13,
    Vitrages = 14,
    BulleClicDroitDimensions = 16,
    DesignationTropLongue = 17,
    TitreSelectionUnite = 18,
    Millimetre = 19,
    Centimetre = 20,
    Pouce = 21,
    TitreSelectionTypeDebit = 22,
    DebitSimple = 23,
    DebitComplexe = 24,
    TitreOptionsModifications = 25,
    ModifierLes = 26,
    ModifierLaMarge = 28,
    MargeDeSecurite = 29,
    ValeurDeLaMarge = 30,
    SelectionDesPanneaux = 32, // the sheets' entry; 34 is the pieces'
    SaisieDuNombre = 33,
    SelectionDesPieces = 34,
    Singulier = 35,
    Ok = 36,
    Annuler = 37,
    Terminer = 38,
    Precedent = 39,
    Suivant = 40,
    Longueur = 41,
    Largeur = 42,
    SensMotifs = 43, // label; 82 is the lower-case word of the drawings
    Nombre = 44,
    Epaisseur = 45,
    Vitrage = 46,
    En = 47, // " en ", between a label and its unit
    Horizontal = 51,
    Vertical = 52,
    Indifferent = 53,
    ExplicationMarge = 54,
    Pouces = 57,
    TitreGestionnaireVitrages = 58,
    Ajouter = 59,
    Supprimer = 60,
    MenuImprimer = 61,
    ExplicationDebitSimple = 64,
    ExplicationDebitComplexe = 65,
    Echelle = 66,
    MenuEdition = 68,
    MenuSupprimer = 69,
    PlaqueDeVerre = 74,
    UnVitrage = 75, // a piece, singular; 46 names the glass type
    Designation = 76,
    Nouveau = 77,
    PlaquesAbrege = 78,
    Fiche = 79,
    FicheDeDebit = 80,
    MenuExporter = 81,
    SensDesMotifs = 82,
    Reference = 83,
    MargesDifferenciees = 84,
    MargesDeSecurite = 87,
    AideToucheF1 = 88,
    MenuRecapitulatif = 89,
    Options = 90,
    ModificationNonValide = 91,
    Metre = 94,
    OptionDemanderMarge = 95,
    OptionSensMotifs = 96,
    OptionSensMotifsSuite = 97,
    LongueurParDefaut = 98,
    LargeurParDefaut = 99,
    MenuGuide = 100,
    QuestionEnregistrer = 101,
    DebitNonSauvegarde = 102,
    ErreurCreationDebit = 103,
    CreationAnnulee = 104,
    MargeNonValide = 105,
    NombreNonValide = 107,
    EpaisseurNonValide = 108,
    InsertionDansUnDes = 109,
    QueVousAvezSelectionnes = 110,
    ValeurNonValide = 112,
    LongueurNonValide = 113,
    LargeurNonValide = 114,
    NouveauVitrage = 115,
    QuestionAjouterVitrage = 116,
    RappelSeparateurDecimal = 118,
    LongueurTropGrande = 119,
    LargeurTropGrande = 120,
    MargeNonSaisie = 121,
    QuestionSansMarge = 122,
    EpaisseurSansPanneau = 123,
    CaracteristiquesRequises = 124,
    DimensionsNonSaisies = 125,
    AucuneModification = 128,
    QuestionConserverEtCompleter = 129,
    TitreExportation = 130,
    TitreSuppression = 135,
    QuestionSupprimerDebit = 136,
    LongueurMaximum = 143,
    LargeurMaximum = 144,
    DesignationDesPanneaux = 145,
    DesignationDesPieces = 146,
    NonSpecifie = 148,
    TauxDeChutes = 149,
    QuestionLeConserver = 171,
    CarUneAuMoinsDes = 172,
    NePeutPlusEtreInseree = 173,
    Pluriel = 174,
    ParametresParDefaut = 175,
    MenuSiteInternet = 177,
    NavigateurIntrouvable = 182,
    MenuGestionnaireDimensions = 183,
    DimensionsDes = 184,
    TitreGestionnaireDimensions = 186,
    MenuImporter = 187,
    TitreImportation = 188,
    Important = 189,
    ExplicationImportation = 190,
    PremiereLigneEntetes = 191,
    ExplicationDebitSimpleSuite = 208,
    ExplicationDebitComplexeSuite = 209,
    MenuVideos = 210,
    UniteDuFichier = 212,
    LigneImportee = 310,
    NombreDeChamps = 311,
    NombreNonEntier = 312,
    NombreInferieurAUn = 313,
    CoteNonNumerique = 314,
    CoteSousUnMillimetre = 315,
    CoteTropGrande = 316,
    EpaisseurNegative = 317,
    LaLongueur = 318,
    LaLargeur = 319,
    LEpaisseur = 320,
    OctetNul = 321,
    TropDExemplaires = 322,
    AucunePiece = 323,
    LignesRefusees = 324,
    AutresLignesRefusees = 325,
    ReferenceVide = 326,
    ReferenceTropLongue = 327,
    ReferenceRepetee = 328,
    DesignationCoupee = 329,
    ModificationsImportees = 330,
    QuestionAjouterVitrages = 331,
    VitrageInconnu = 332,
    TropDeReferences = 333,
    SansDecoupe = 380,        // the summary's count of sheets left unused
    UsageTavelune = 400,      // what tavelune --help prints
    FeuilleExportation = 480, // the sheet of an exported workbook
    MenuOrdreDesCoupes = 500, // the Options entry that numbers the cuts on the sheet view
    FicheAtelier = 520,       // the workshop sheet: its pages' title
    MenuFicheAtelier = 521,
    NumeroCoupe = 522, // the workshop sheet's table of cuts: its column headers
    NiveauCoupe = 523,
    SensCoupe = 524,
    PositionCoupe = 525,
    CoupeVerticale = 526,
    CoupeHorizontale = 527,
    MotPage = 528,
    PlaqueNumero = 529,
    PlaquesNumeros = 530,
    EtiquettePlaque = 550, // the piece labels' words
    EtiquetteCoupe = 551,
    EtiquetteEpaisseur = 552,
    MenuEtiquettes = 553,
    MenuFormatEtiquettes = 554,
    FormatEtiquettes3x8 = 555, // the label stocks, in the order of FormatEtiquettes
    FormatEtiquettes2x8 = 556,
    FormatEtiquettes3x7 = 557,
    FormatEtiquettesRouleau = 558,
    MenuApercu = 580,
    MenuApercuAtelier = 581,
    MenuApercuEtiquettes = 582,
    ChuteSaisieALaMain = 605, // where an offcut came from
    ChuteDeLaPlaque = 606,
    ChuteDecoupeeLe = 607,
    DebitDejaDecoupe = 608, // why the stock refused or failed a change
    StockInchange = 609,
    StockInaccessible = 610,
    AucuneChuteEnStock = 620, // tavelune-cli chutes and decoupe
    EnteteNumeroChute = 621,
    EnteteOrigineChute = 622,
    ChuteNumeroMinuscule = 623,
    ChuteNumero = 624,
    ChuteAjoutee = 625,
    ChuteRetiree = 626,
    NombreEnStockRameneA = 627,
    PasEnStock = 628,
    IlNyEnAQue = 629,
    EnStock = 630,
    AuDelaDuMaximum = 631,
    PlusGrandeQueLaLongueur = 632,
    SensNonValide = 633,
    NumeroChuteNonValide = 634,
    DebitEnregistreDecoupe = 635,
    ChutesSorties = 636,
    ChutesEntrees = 637,
    TitreGestionnaireChutes = 640, // the offcut manager
    MenuGestionnaireChutes = 641,
    ColonneOrigine = 642,
    ColonneEntree = 643,
    ChangerLeNombre = 644,
    QuestionRetirerChute = 645, // followed by the offcut's sizes and " ?"
    ChuteMinimale = 646,        // the options' smallest offcut worth keeping
    ColonneNumero = 647,        // the offcut's number in the stock
    BoutonChutes = 670,         // the sheet dialog's offcut chooser: its button, the mark of an
    DuStock = 672,              // offcut model, the count the stock allows
    ChuteAuPlus = 673,
    ExemplairesAuPlus = 674,
    TitreChoixChutes = 675, // the chooser: its title, explanation, columns and empty stock
    ExplicationChoixChutes = 676,
    Convient = 677,
    ConvientOui = 679,
    DejaPrise = 680,
    MenuDebitDecoupe = 683, // recording the job as cut
    TitreDebitDecoupe = 684,
    QuestionDebitDecoupe = 685,
    ChutesSortiront = 686,
    ChutesEntreront = 687,
};

inline constexpr IdTexte PremierIdentifiantTexte = IdTexte::NomProgramme;
inline constexpr IdTexte DernierIdentifiantTexte = IdTexte::ChutesEntreront;

// The text stored under id (UTF-8); empty when the table has no text there,
// whatever the id.
std::string_view TexteDeLaTable(IdTexte id);

// The table as seen through one language base.
class Textes {
public:
    constexpr Textes() = default;
    constexpr explicit Textes(int32_t base) : base_(base) {}

    constexpr int32_t Base() const { return base_; }

    // The text of id + base; empty when the sum has no text or leaves the
    // 32-bit range.
    std::string Text(IdTexte id) const;

private:
    int32_t base_ = 0;
};

// A pattern direction in words; any value but horizontal or vertical reads as
// "Indifférent".
std::string NomDuSens(int32_t sens, const Textes& textes);

} // namespace tavelune
