/*
 * Holds every caption and message as a constant array of identifier–text pairs, which must be in
 * strictly increasing identifier order; a compile-time check enforces this. TexteDeLaTable finds a
 * text by binary search and returns an empty view when the identifier has no entry. Textes adds
 * its language base to an identifier before that lookup, and first checks that the sum stays
 * within 32 bits. NomDuSens turns a pattern-direction code into one of three direction words by
 * going through a Textes, so the base applies there too.
 */
#include "strings/TableTextes.h"

#include <algorithm>
#include <array>
#include <limits>

namespace tavelune {

namespace {

// One row of the table: the identifier it answers to and its text. The text is a view of a string
// literal, so the row fits in a constexpr array, and the views it hands out stay valid for the
// whole run.
struct EntreeTexte {
    IdTexte id;
    // A text may contain %1, %2 or %3 placeholders and '\n' line breaks; they are stored as
    // written, and nothing in this file substitutes them.
    std::string_view texte;
};

// Sorted by identifier; an identifier without a text has no entry.
constexpr std::array Table = std::to_array<EntreeTexte>({
    {IdTexte::NomProgramme, "Tavelune"},
    {IdTexte::MenuFichier, "&Fichier"},
    {IdTexte::MenuNouveau, "&Nouveau"},
    {IdTexte::MenuOuvrir, "&Ouvrir"},
    {IdTexte::MenuEnregistrer, "&Enregistrer"},
    {IdTexte::MenuEnregistrerSous, "Enre&gistrer sous..."},
    {IdTexte::MenuQuitter, "&Quitter"},
    {IdTexte::MenuModifier, "&Modifier"},
    {IdTexte::MenuOptions, "Op&tions"},
    {IdTexte::MenuGestionnaireVitrages, "&Gestionnaire des vitrages"},
    {IdTexte::MenuUniteMesure, "&Unité de mesure"},
    {IdTexte::MenuAide, "&Aide Tavelune"},
    {IdTexte::MenuApropos, "A&propos de Tavelune"},
    {IdTexte::PlaquesDeVerre, "Plaques de verre"},
    {IdTexte::Vitrages, "Vitrages"},
    {IdTexte::BulleClicDroitDimensions,
     "Cliquez sur le bouton droit de la souris pour sélectionner les dimensions dans la "
     "liste"},
    {IdTexte::DesignationTropLongue, "Longueur de texte non valide pour une désignation"},
    {IdTexte::TitreSelectionUnite, "Sélection de l'unité de mesure"},
    {IdTexte::Millimetre, "Millimètre"},
    {IdTexte::Centimetre, "Centimètre"},
    {IdTexte::Pouce, "Pouce"},
    {IdTexte::TitreSelectionTypeDebit, "Sélection du type de débit"},
    {IdTexte::DebitSimple, "Débit simple"},
    {IdTexte::DebitComplexe, "Débit complexe"},
    {IdTexte::TitreOptionsModifications, "Options des modifications"},
    {IdTexte::ModifierLes, "Modifier les "},
    {IdTexte::ModifierLaMarge, "Modifier la marge"},
    {IdTexte::MargeDeSecurite, "Marge de sécurité"},
    {IdTexte::ValeurDeLaMarge, "Valeur de la marge"},
    {IdTexte::SelectionDesPanneaux, "Sélection des "},
    {IdTexte::SaisieDuNombre, "Saisie du nombre"},
    {IdTexte::SelectionDesPieces, "Sélection des "},
    {IdTexte::Singulier, "Singulier"},
    {IdTexte::Ok, "OK"},
    {IdTexte::Annuler, "Annuler"},
    {IdTexte::Terminer, "Terminer"},
    {IdTexte::Precedent, "< Preced"},
    {IdTexte::Suivant, "Suivant >"},
    {IdTexte::Longueur, "Longueur"},
    {IdTexte::Largeur, "Largeur"},
    {IdTexte::SensMotifs, "Sens motifs"},
    {IdTexte::Nombre, "Nombre"},
    {IdTexte::Epaisseur, "Epaisseur"},
    {IdTexte::Vitrage, "Vitrage"},
    {IdTexte::En, " en "},
    {IdTexte::Horizontal, "Horizontal"},
    {IdTexte::Vertical, "Vertical"},
    {IdTexte::Indifferent, "Indifférent"},
    {IdTexte::ExplicationMarge, "La partie hachurée représente la marge de sécurité souhaitée\n"
                                "entre les dimensions hors tous et les dimensions de coupe\n"
                                "des plaques de verre."},
    {IdTexte::Pouces, "pouces"},
    {IdTexte::TitreGestionnaireVitrages, "Gestionnaire des vitrages"},
    {IdTexte::Ajouter, "Ajouter"},
    {IdTexte::Supprimer, "Supprimer"},
    {IdTexte::MenuImprimer, "Im&primer"},
    {IdTexte::ExplicationDebitSimple,
     "Un débit simple est un débit qui ne porte que sur un seul type"},
    {IdTexte::ExplicationDebitComplexe,
     "Un débit complexe est un débit qui porte sur plusieurs types de"},
    {IdTexte::Echelle, "Echelle"},
    {IdTexte::MenuEdition, "&Edition"},
    {IdTexte::MenuSupprimer, "&Supprimer"},
    {IdTexte::PlaqueDeVerre, "Plaque de verre"},
    {IdTexte::UnVitrage, "Vitrage"},
    {IdTexte::Designation, "Désignation"},
    {IdTexte::Nouveau, "Nouveau"},
    {IdTexte::PlaquesAbrege, "Pla..."},
    {IdTexte::Fiche, "Fiche"},
    {IdTexte::FicheDeDebit, "Fiche de débit"},
    {IdTexte::MenuExporter, "E&xporter"},
    {IdTexte::SensDesMotifs, "sens des motifs"},
    {IdTexte::Reference, "Référence"},
    {IdTexte::MargesDifferenciees, "Marges différenciées"},
    {IdTexte::MargesDeSecurite, "Marges de sécurité"},
    {IdTexte::AideToucheF1, "Appuyez sur la touche F1, pour avoir une aide à chaque étape de\n"
                            "la création du débit."},
    {IdTexte::MenuRecapitulatif, "&Récapitulatif"},
    {IdTexte::Options, "Options"},
    {IdTexte::ModificationNonValide, "Modification non valide pour ce "},
    {IdTexte::Metre, "Mètre"},
    {IdTexte::OptionDemanderMarge, "Marge (Tavelune affiche une boite de dialogue pour la saisie\n"
                                   "de la marge)"},
    {IdTexte::OptionSensMotifs, "Sens des motifs (si les "},
    {IdTexte::OptionSensMotifsSuite, " comportent des motifs\n"
                                     "Tavelune peux en tenir compte pour l'insertion des "},
    {IdTexte::LongueurParDefaut, "Longueur par défaut d'une "},
    {IdTexte::LargeurParDefaut, "Largeur par défaut d'une "},
    {IdTexte::MenuGuide, "&Guide d'utilisation de Tavelune"},
    {IdTexte::QuestionEnregistrer, "Voulez-vous enregistrer les modifications apportées à"},
    {IdTexte::DebitNonSauvegarde, "Le débit n'a pas été sauvegardé !"},
    {IdTexte::ErreurCreationDebit, "Erreur dans la création du débit !"},
    {IdTexte::CreationAnnulee, "Annulation de la création d'un nouveau débit !"},
    {IdTexte::MargeNonValide, "Valeur non valide pour une marge !"},
    {IdTexte::NombreNonValide, "Valeur non valide pour un nombre !"},
    {IdTexte::EpaisseurNonValide, "Valeur non valide pour une épaisseur !"},
    {IdTexte::InsertionDansUnDes,
     ", c'est à dire, permettant son insertion dans au moins l'un des "},
    {IdTexte::QueVousAvezSelectionnes, " que vous avez sélectionnés !"},
    {IdTexte::ValeurNonValide, "Valeur non valide"},
    {IdTexte::LongueurNonValide, "Valeur non valide pour une longueur !"},
    {IdTexte::LargeurNonValide, "Valeur non valide pour une largeur !"},
    {IdTexte::NouveauVitrage, "Nouveau vitrage"},
    {IdTexte::QuestionAjouterVitrage, "Voulez-vous ajouter ce vitrages à la liste des vitrages ?"},
    {IdTexte::RappelSeparateurDecimal,
     "Vous avez peut-être saisie un nombre ne comportant pas le séparateur décimal \",\"."},
    {IdTexte::LongueurTropGrande,
     "Ou peut-être une longueur supérieur à la plus grande longueur des "},
    {IdTexte::LargeurTropGrande,
     "Ou peut-être une largeur supérieur à la plus grande largeur des "},
    {IdTexte::MargeNonSaisie, "Marge non saisies"},
    {IdTexte::QuestionSansMarge,
     "Souhaitez-vous vraiment ne pas saisir de valeurs pour la marge ?"},
    {IdTexte::EpaisseurSansPanneau,
     "Ou cette épaisseur ne s'accorde avec aucune des épaisseurs des "},
    {IdTexte::CaracteristiquesRequises, "Vous devez saisir des caractéristiques valides pour la "},
    {IdTexte::DimensionsNonSaisies,
     "Vous n'avez saisie aucune valeur pour la longueur et la largeur de cette "},
    {IdTexte::AucuneModification,
     "Vous n'avez apporter aucune modification aux caractéristiques de ce "},
    {IdTexte::QuestionConserverEtCompleter,
     ". Voulez-vous la conserver et saisir les valeurs manquantes ?"},
    {IdTexte::TitreExportation, "Exportation d'un débit"},
    {IdTexte::TitreSuppression, "Suppression d'un débit"},
    {IdTexte::QuestionSupprimerDebit, "Etes-vous sûr de vouloir supprimer ce débit ?"},
    {IdTexte::LongueurMaximum, "Longueur maximum autorisée"},
    {IdTexte::LargeurMaximum, "Largeur maximum autorisée"},
    {IdTexte::DesignationDesPanneaux,
     "Désignation des objets dans lesquels sont effectués les découpes"},
    {IdTexte::DesignationDesPieces, "Désignation des objets obtenus après découpe"},
    {IdTexte::NonSpecifie, "Non spécifié"},
    {IdTexte::TauxDeChutes, "Taux de chutes : "},
    {IdTexte::QuestionLeConserver, ". Voulez-vous le conserver ?"},
    {IdTexte::CarUneAuMoinsDes, " car une au moins des "},
    {IdTexte::NePeutPlusEtreInseree,
     " que vous avez déterminé ne peut plus être insérée dans aucun "},
    {IdTexte::Pluriel, "Pluriel"},
    {IdTexte::ParametresParDefaut, "Paramètres par défaut"},
    {IdTexte::MenuSiteInternet, "Site &Internet de l'auteur"},
    {IdTexte::NavigateurIntrouvable, "Impossible de lancer votre navigateur par défaut !"},
    {IdTexte::MenuGestionnaireDimensions, "Gestionnaire des &dimensions"},
    {IdTexte::DimensionsDes, "Dimensions des "},
    {IdTexte::TitreGestionnaireDimensions, "Gestionnaire des dimensions"},
    {IdTexte::MenuImporter, "&Importer"},
    {IdTexte::TitreImportation, "Importation d'une fiche de débit"},
    {IdTexte::Important, "Important"},
    {IdTexte::ExplicationImportation,
     "Tavelune permet l'importation de fiche de débits stockées dans des fichiers\n"
     "au format txt et csv. Les données relatives aux vitrages à importer doivent\n"
     "être enregistrées sous la forme :\n"
     "Référence;Description;Nombre;Longueur;Largueur;Epaisseur;Type\n"
     "Soit sept colonnes séparées par des points virgules et terminées par un\n"
     "saut à la ligne.\n"
     "\n"
     "L'importation d'une fiche de débit pour la réalisation d'un débit se déroule\n"
     "en 2 étapes :\n"
     "- Recherche et ouverture du fichier txt ou csv comportant les vitrages à\n"
     "importer.\n"
     "- Modification éventuelle des valeurs données par défaut par Tavelune,\n"
     "pour le sens des motifs des vitrages, les dimensions et le sens des motifs des\n"
     "plaques de verre dans lesquels les pièces devront être découpés et la marge."},
    {IdTexte::PremiereLigneEntetes, "La première ligne du fichier contient les entêtes"},
    {IdTexte::ExplicationDebitSimpleSuite, "de vitrage et une seule épaisseur de verre."},
    {IdTexte::ExplicationDebitComplexeSuite,
     "vitrages et\\ou plusieurs épaisseurs de verre.\n"
     "Il permet de définir des marges différentes pour la longueur et la\n"
     "largeur."},
    {IdTexte::MenuVideos, "Vidéos de démonstration de Tavelune"},
    {IdTexte::UniteDuFichier,
     "Unité de mesure utilisée dans le fichier pour les dimensions des pièces"},
    // The import's reports: %1, %2, %3 stand for what the line holds.
    {IdTexte::LigneImportee, "ligne %1 : %2"},
    {IdTexte::NombreDeChamps, "%1 champs au lieu de 7"},
    {IdTexte::NombreNonEntier, "le nombre « %1 » n'est pas un entier"},
    {IdTexte::NombreInferieurAUn, "le nombre « %1 » est inférieur à 1"},
    {IdTexte::CoteNonNumerique, "%1 « %2 » n'est pas un nombre"},
    {IdTexte::CoteSousUnMillimetre, "%1 « %2 » fait moins de 1 mm"},
    {IdTexte::CoteTropGrande, "%1 « %2 » est trop grande"},
    {IdTexte::EpaisseurNegative, "l'épaisseur « %1 » est négative"},
    {IdTexte::LaLongueur, "la longueur"},
    {IdTexte::LaLargeur, "la largeur"},
    {IdTexte::LEpaisseur, "l'épaisseur"},
    {IdTexte::OctetNul, "octet nul : ce n'est pas un fichier texte"},
    {IdTexte::TropDExemplaires, "La liste compte plus de %1 exemplaires."},
    {IdTexte::AucunePiece, "Le fichier ne contient aucune pièce."},
    {IdTexte::LignesRefusees, "Lignes refusées, rien n'a été importé :"},
    {IdTexte::AutresLignesRefusees, "et %1 autres lignes refusées"},
    {IdTexte::ReferenceVide, "pièce sans référence, elle reçoit « %1 »"},
    {IdTexte::ReferenceTropLongue,
     "la référence « %1 » a plus de 3 caractères, elle devient « %2 »"},
    {IdTexte::ReferenceRepetee, "la référence « %1 » est déjà prise, elle devient « %2 »"},
    {IdTexte::DesignationCoupee, "la désignation est coupée à 49 caractères : « %1 »"},
    {IdTexte::ModificationsImportees, "Modifications apportées à la liste importée :"},
    {IdTexte::QuestionAjouterVitrages,
     "Ces vitrages ne sont pas dans la liste des vitrages :\n%1\nVoulez-vous les ajouter à la "
     "liste des vitrages ?"},
    {IdTexte::VitrageInconnu, "le vitrage « %1 » n'est pas dans la liste : ses pièces sont en « "
                              "Non spécifié »"},
    {IdTexte::TropDeReferences,
     "Plus de %1 pièces sans référence propre : elles ne peuvent pas toutes en recevoir une."},
    {IdTexte::SansDecoupe, " sans découpe : "},
    {IdTexte::UsageTavelune,
     "usage : tavelune [DÉBIT.deb]\n"
     "Calcule et dessine des plans de découpe du verre ; ouvre au démarrage le débit nommé.\n"
     "\n"
     "  --help     affiche cette aide et s'arrête\n"
     "  --version  affiche la version et s'arrête\n"},
    {IdTexte::FeuilleExportation, "Débit"},
    {IdTexte::MenuOrdreDesCoupes, "Afficher l'ordre des coupes"},
    {IdTexte::FicheAtelier, "Fiche atelier"},
    {IdTexte::MenuFicheAtelier, "Imprimer la &fiche atelier..."},
    {IdTexte::NumeroCoupe, "Coupe"},
    {IdTexte::NiveauCoupe, "Niveau"},
    {IdTexte::SensCoupe, "Sens"},
    {IdTexte::PositionCoupe, "Position"},
    {IdTexte::CoupeVerticale, "verticale"},
    {IdTexte::CoupeHorizontale, "horizontale"},
    {IdTexte::MotPage, "page"},
    {IdTexte::PlaqueNumero, "plaque n° "},
    {IdTexte::PlaquesNumeros, "plaques n° "},
    {IdTexte::EtiquettePlaque, "Plaque"},
    {IdTexte::EtiquetteCoupe, "coupe"},
    {IdTexte::EtiquetteEpaisseur, "Ép."},
    {IdTexte::MenuEtiquettes, "Imprimer les é&tiquettes des vitrages..."},
    {IdTexte::MenuFormatEtiquettes, "&Format des étiquettes"},
    {IdTexte::FormatEtiquettes3x8, "A4, 3 × 8 étiquettes de 70 × 37 mm"},
    {IdTexte::FormatEtiquettes2x8, "A4, 2 × 8 étiquettes de 105 × 37 mm"},
    {IdTexte::FormatEtiquettes3x7, "A4, 3 × 7 étiquettes de 70 × 42,3 mm"},
    {IdTexte::FormatEtiquettesRouleau, "Rouleau, une étiquette de 62 × 29 mm"},
    {IdTexte::MenuApercu, "&Aperçu avant impression"},
    {IdTexte::MenuApercuAtelier, "Aperçu de la fiche atelier"},
    {IdTexte::MenuApercuEtiquettes, "Aperçu des étiquettes"},
    {IdTexte::ChuteSaisieALaMain, "saisie à la main le "},
    {IdTexte::ChuteDeLaPlaque, ", plaque n° "},
    {IdTexte::ChuteDecoupeeLe, ", découpée le "},
    {IdTexte::DebitDejaDecoupe, "Ses chutes y sont déjà comptées."},
    {IdTexte::StockInchange, "Le stock de chutes n'a pas été modifié : "},
    {IdTexte::StockInaccessible, "Le stock de chutes n'a pas pu être lu ou modifié : "},
    {IdTexte::AucuneChuteEnStock, "Aucune chute en stock."},
    {IdTexte::EnteteNumeroChute, "N°"},
    {IdTexte::EnteteOrigineChute, "Origine"},
    {IdTexte::ChuteNumeroMinuscule, "chute n° "},
    {IdTexte::ChuteNumero, "Chute n° "},
    {IdTexte::ChuteAjoutee, " ajoutée au stock."},
    {IdTexte::ChuteRetiree, " retirée du stock."},
    {IdTexte::NombreEnStockRameneA, " : nombre en stock ramené à "},
    {IdTexte::PasEnStock, "Aucune chute de ce numéro en stock"},
    {IdTexte::IlNyEnAQue, " : il n'y en a que "},
    {IdTexte::EnStock, " en stock"},
    {IdTexte::AuDelaDuMaximum, "au-delà du maximum des options : "},
    {IdTexte::PlusGrandeQueLaLongueur, "plus grande que la longueur : "},
    {IdTexte::SensNonValide,
     "Valeur non valide pour un sens des motifs (horizontal, vertical ou indifferent) !"},
    {IdTexte::NumeroChuteNonValide, "Valeur non valide pour un numéro de chute !"},
    {IdTexte::DebitEnregistreDecoupe, "Débit enregistré comme découpé : "},
    {IdTexte::ChutesSorties, "Chutes sorties du stock : "},
    {IdTexte::ChutesEntrees, "Chutes entrées dans le stock : "},
    {IdTexte::TitreGestionnaireChutes, "Gestionnaire des chutes"},
    {IdTexte::MenuGestionnaireChutes, "Gestionnaire des &chutes"},
    {IdTexte::ColonneOrigine, "Origine"},
    {IdTexte::ColonneEntree, "Entrée en stock"},
    {IdTexte::ChangerLeNombre, "Changer le nombre"},
    {IdTexte::QuestionRetirerChute, "Retirer du stock la chute "},
    {IdTexte::ChuteMinimale, "Chute minimale à conserver"},
    {IdTexte::ColonneNumero, "N°"},
    {IdTexte::BoutonChutes, "Chutes..."},
    {IdTexte::DuStock, " du stock"},
    {IdTexte::ChuteAuPlus, "Cette chute du stock ne peut être prise qu'en "},
    {IdTexte::ExemplairesAuPlus, " exemplaire(s) au plus."},
    {IdTexte::TitreChoixChutes, "Chutes du stock"},
    {IdTexte::ExplicationChoixChutes,
     "Les chutes qui conviennent au débit sont en tête. Choisissez-en une ou plusieurs ; le nombre "
     "peut être baissé."},
    {IdTexte::Convient, "Convient"},
    {IdTexte::ConvientOui, "oui"},
    {IdTexte::DejaPrise, "déjà prise"},
    {IdTexte::MenuDebitDecoupe, "Débit &découpé..."},
    {IdTexte::TitreDebitDecoupe, "Débit découpé"},
    {IdTexte::QuestionDebitDecoupe, "Enregistrer comme découpé le débit « "},
    {IdTexte::ChutesSortiront, " » ?\nChutes du stock utilisées, qui en sortiront : "},
    {IdTexte::ChutesEntreront, "\nChutes restantes, qui y entreront : "},
});

// Evaluated at compile time. Each identifier must be strictly greater than the one before it,
// which rules out both misordered and repeated identifiers, and the first and last entries must
// lie within PremierIdentifiantTexte and DernierIdentifiantTexte. std::lower_bound in
// TexteDeLaTable gives correct answers only on this order; with a repeated identifier, one of the
// two texts could never be found.
constexpr bool TableTriee() {
    for (std::size_t i = 1; i < Table.size(); ++i)
        if (Table[i - 1].id >= Table[i].id)
            return false;
    // Only the two ends are compared with the bounds; once the order above holds, every entry in
    // between falls inside them too. front() and back() need at least one entry, which the table
    // has.
    return Table.front().id >= PremierIdentifiantTexte &&
           Table.back().id <= DernierIdentifiantTexte;
}
// Adding an entry out of order, or reusing an identifier, stops the build here instead of making
// lookups miss without any warning.
static_assert(TableTriee(), "the lookup needs strictly increasing identifiers");

} // namespace

// Binary search over the sorted table. lower_bound returns the first entry whose identifier is not
// below id, and that entry counts only if its identifier equals id. For example, 15 lies between
// Vitrages (14) and BulleClicDroitDimensions (16): lower_bound stops at 16, which is not 15, so
// the result is an empty view. An id above the last entry, such as 688, yields Table.end() and
// also gives an empty view.
std::string_view TexteDeLaTable(IdTexte id) {
    // The comparator takes the table entry first and the searched id second, the order lower_bound
    // passes them in; comparing two IdTexte values compares their underlying int32_t numbers.
    const auto entree = std::lower_bound(Table.begin(), Table.end(), id,
                                         [](const EntreeTexte& e, IdTexte v) { return e.id < v; });
    if (entree == Table.end() || entree->id != id)
        return {};
    // The view points into a string literal with static storage, so a caller may keep it after
    // this call returns.
    return entree->texte;
}

// The base shifts every identifier by the same amount: with base 0 the lookup uses id itself, and
// with a base of 1000, Text(IdTexte::Ok) looks up 1036. Any sum that lands on a number without an
// entry, including one between two entries, gives an empty string rather than an error.
std::string Textes::Text(IdTexte id) const {
    // The sum is computed in 64 bits so it cannot overflow before the range check: an id of 687
    // with a base of 2147483000 gives 2147483687, which is above the int32_t maximum of
    // 2147483647.
    const int64_t somme = int64_t{static_cast<int32_t>(id)} + base_;
    // A sum outside int32_t cannot be turned back into an IdTexte without wrapping around to some
    // unrelated identifier, so the function returns empty instead.
    if (somme < std::numeric_limits<int32_t>::min() || somme > std::numeric_limits<int32_t>::max())
        return {};
    // The sum becomes an IdTexte even when no enumerator has that value. A scoped enumeration with
    // a fixed int32_t underlying type can hold any int32_t value, so the lookup simply misses. The
    // std::string copies the text, so the result owns its characters.
    return std::string(TexteDeLaTable(IdTexte{static_cast<int32_t>(somme)}));
}

// Code 0 gives the Horizontal text, 1 gives Vertical, and every other value, negative or large,
// gives Indifferent, so an unexpected code still shows a word. Each word goes through textes: with
// a base whose sums land on no entry, the result is an empty string.
std::string NomDuSens(int32_t sens, const Textes& textes) {
    switch (sens) {
    case 0:
        return textes.Text(IdTexte::Horizontal);
    case 1:
        return textes.Text(IdTexte::Vertical);
    // Values other than 0 and 1, such as 2, -1 or 7, all end here.
    default:
        return textes.Text(IdTexte::Indifferent);
    }
}

} // namespace tavelune
