/*
 * Loads and saves the program settings, one small file per setting in the given folder. The binary
 * files (unit, language, options, glass types, sheet and piece sizes) go through the same Champs
 * overloads in both directions; the others are key=value lines parsed by LireCles. LireReglages
 * reads each file on its own and keeps the defaults for any file that is missing or unusable. When
 * the unit or language file is absent, it marks that setting for writing. EcrireReglages writes
 * only the marked settings, carries on past a failure, and returns every failure with its file
 * name.
 */
#include "documents/FichiersReglages.h"

#include "documents/Codec.h"
#include "documents/Fichiers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace tavelune {

namespace fs = std::filesystem;

namespace {

constexpr const char* FichierUnite = "Unite.dat";
constexpr const char* FichierLangue = "Langue.dat";
constexpr const char* FichierOptions = "Options.dat";
constexpr const char* FichierDimPanneaux = "FDimPanneaux.dat";
constexpr const char* FichierDimPieces = "FDimPieces.dat";
constexpr const char* FichierOptimisation = "Optimisation.dat";
constexpr const char* FichierEtiquettes = "Etiquettes.dat";
constexpr const char* FichierCoupes = "Coupes.dat";
constexpr const char* FichierChutes = "Chutes.dat";

constexpr std::string_view CleMode = "mode";
constexpr std::string_view CleBudget = "budget";
constexpr std::string_view CleFormat = "format";
constexpr std::string_view CleNumeros = "numeros";
constexpr std::string_view CleLongueur = "longueur";
constexpr std::string_view CleLargeur = "largeur";
constexpr std::string_view Oui = "oui";
constexpr std::string_view Non = "non";

// These names are written to and read from the labels file; the first pair is also the fallback
// for a format that has no entry.
constexpr std::array FormatsEtiquettes{
    std::pair{FormatEtiquettes::A4_3x8, std::string_view("3x8")},
    std::pair{FormatEtiquettes::A4_2x8, std::string_view("2x8")},
    std::pair{FormatEtiquettes::A4_3x7, std::string_view("3x7")},
    std::pair{FormatEtiquettes::Rouleau, std::string_view("rouleau")},
};

// Field widths, NUL included.
constexpr std::size_t ChampUnite = 15;
constexpr std::size_t ChampDesignation = 21;
constexpr std::size_t ChampEssence = 50;

// Far above any real settings file; a larger file is treated as unreadable.
constexpr std::uintmax_t TailleMaxReglages = 16 * 1024 * 1024;

// The unit record holds the factor, then its name in a 15-byte field.
void Champs(auto& c, Est<UNITE_MESURE> auto& unite) {
    c.Reel(unite.Facteur);
    c.Texte(unite.Nom, ChampUnite);
}

void Champs(auto& c, Est<OptionsProgramme> auto& o) {
    c.Reel(o.LongueurMaxi);
    c.Reel(o.LargeurMaxi);
    c.Reel(o.LongueurDefaut);
    c.Reel(o.LargeurDefaut);
    c.Texte(o.DesignationPanneau, ChampDesignation);
    c.Texte(o.DesignationPanneaux, ChampDesignation);
    c.Texte(o.DesignationPiece, ChampDesignation);
    c.Texte(o.DesignationPieces, ChampDesignation);
    c.Octet(o.SensFil);
    c.Octet(o.DemanderMarge);
    c.Entier(o.ModeAffichage);
    c.Entier(o.UniteRecap);
}

void Champs(auto& c, Est<DIMENSIONS> auto& d) {
    c.Entier(d.Longueur);
    c.Entier(d.Largeur);
    c.Entier(d.Epaisseur);
    c.Entier(d.TypeDebit);
}

std::optional<std::string> Contenu(const fs::path& chemin) {
    return LireFichier(chemin, TailleMaxReglages).octets;
}

// Any other value would make every length meaningless (or divide by zero).
bool FacteurUtilisable(float f) {
    // NaN and the infinities fail isfinite; zero and negative factors fail the sign test.
    return std::isfinite(f) && f > 0;
}

// The unit is read whole or not at all, so that a factor never goes with
// another unit's name.
void LireUnite(std::string_view octets, UNITE_MESURE& unite) {
    LectureOctets l(octets);
    UNITE_MESURE lue;
    Champs(l, lue);
    // A file too short for the name, or one holding a factor of 0, leaves the previous unit in
    // place.
    if (l.Complete() && FacteurUtilisable(lue.Facteur))
        unite = lue;
}

// The fields the file holds whole; the others keep their values.
void LireOptions(std::string_view octets, OptionsProgramme& o) {
    LectureOctets l(octets);
    Champs(l, o);
}

// 50-byte records; a short last record holds the text up to the end of the file.
std::vector<std::string> LireEssences(std::string_view octets) {
    std::vector<std::string> essences;
    // Example: 120 bytes give three names, from offsets 0, 50 and 100, the last from only 20
    // bytes. An empty file gives an empty list.
    for (std::size_t pos = 0; pos < octets.size(); pos += ChampEssence)
        essences.push_back(TexteDuChamp(octets.substr(pos, ChampEssence), ChampEssence));
    return essences;
}

// N, then N records; only the whole records the file holds are taken.
std::vector<DIMENSIONS> LireDimensions(std::string_view octets) {
    std::vector<DIMENSIONS> dims;
    LectureOctets l(octets);
    int32_t n = 0;
    // A file too short for the count leaves n at 0 and gives no sizes; a negative n gives none
    // either.
    l.Entier(n);
    for (int32_t i = 0; i < n; ++i) {
        DIMENSIONS d;
        Champs(l, d);
        // The count is not trusted: the loop stops at the first record the bytes cannot hold
        // whole, so a count above what the file holds costs only one failed read.
        if (!l.Complete())
            break;
        dims.push_back(d);
    }
    return dims;
}

std::string_view SansBlancs(std::string_view texte) {
    const auto debut = texte.find_first_not_of(" \t\r");
    if (debut == std::string_view::npos)
        return {};
    // Example: "  mode =qualite\r" splits into "mode" and "qualite". A text of blanks only gives
    // an empty view.
    return texte.substr(debut, texte.find_last_not_of(" \t\r") - debut + 1);
}

// Each line of a "key=value" file, its key and value without the blanks a hand
// edit may leave around them (a CR included), handed to `lire`.
void LireCles(std::string_view octets,
              const std::function<void(std::string_view, std::string_view)>& lire) {
    while (!octets.empty()) {
        // A last line without a newline runs to the end of the text, since find then returns npos.
        const auto fin = std::min(octets.find('\n'), octets.size());
        const auto ligne = octets.substr(0, fin);
        // Lines without '=' are skipped. The value is everything after the first '=', so it may
        // itself contain '='.
        if (const auto egal = ligne.find('='); egal != std::string_view::npos)
            lire(SansBlancs(ligne.substr(0, egal)), SansBlancs(ligne.substr(egal + 1)));
        // The min stops the last line from removing past the end.
        octets.remove_prefix(std::min(fin + 1, octets.size()));
    }
}

void LireOptimisation(std::string_view octets, ChoixOptimisation& choix) {
    LireCles(octets, [&choix](std::string_view cle, std::string_view valeur) {
        if (cle == CleMode) {
            // An unknown mode or an out-of-range budget keeps the previous value. A repeated key
            // is applied again, so the last valid line wins.
            if (const auto mode = ModeNomme(valeur))
                choix.Mode = *mode;
        } else if (cle == CleBudget) {
            if (const auto budget = BudgetLu(valeur))
                choix.Budget = *budget;
        }
    });
}

void LireEtiquettes(std::string_view octets, FormatEtiquettes& format) {
    LireCles(octets, [&format](std::string_view cle, std::string_view valeur) {
        if (cle != CleFormat)
            return;
        if (const auto lu = FormatEtiquettesNomme(valeur))
            format = *lu;
    });
}

void LireCoupes(std::string_view octets, bool& afficher) {
    LireCles(octets, [&](std::string_view cle, std::string_view valeur) {
        // Only these exact words, blanks around them aside, change the flag.
        if (cle == CleNumeros && (valeur == Oui || valeur == Non))
            afficher = valeur == Oui;
    });
}

// The whole text must be a side in millimetres, 1 to the largest a sheet may have.
std::optional<int32_t> CoteLu(std::string_view texte) {
    int32_t cote = 0;
    // from_chars accepts no '+' sign and no leading blanks, and the end check refuses trailing
    // text: "600" gives 600, while "600mm", "0" and "-5" give nothing.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), cote);
    if (erreur != std::errc() || fin != texte.data() + texte.size() || cote < 1 ||
        cote > CoteMaxChute)
        return std::nullopt;
    return cote;
}

// A size whose width passes its length keeps the defaults whole.
void LireChutes(std::string_view octets, TailleChute& mini) {
    TailleChute lue = mini;
    LireCles(octets, [&](std::string_view cle, std::string_view valeur) {
        // The side is parsed before the key is compared, so a valid number under any other key is
        // ignored.
        if (const auto cote = CoteLu(valeur); cote && cle == CleLongueur)
            lue.Longueur = *cote;
        else if (cote && cle == CleLargeur)
            lue.Largeur = *cote;
    });
    // Example: longueur=300 with a default width of 500 gives 500 > 300, so neither side changes,
    // not even the length the file set correctly.
    if (lue.Largeur <= lue.Longueur)
        mini = lue;
}

// Serialises any record that has a Champs overload, in the same layout its reader expects.
template <class Record> std::string Octets(const Record& r) {
    EcritureOctets e;
    Champs(e, r);
    return std::move(e).Octets();
}

std::string OctetsLangue(int32_t base) {
    EcritureOctets e;
    e.Entier(base);
    return std::move(e).Octets();
}

// The shortest text that reads back as the same budget.
std::string OctetsOptimisation(const ChoixOptimisation& choix) {
    char budget[32];
    // 32 characters are enough for any double written in this shortest form.
    const auto fin = std::to_chars(std::begin(budget), std::end(budget), choix.Budget).ptr;
    return std::string(CleMode) + "=" + std::string(NomMode(choix.Mode)) + "\n" +
           std::string(CleBudget) + "=" + std::string(budget, fin) + "\n";
}

std::string OctetsEtiquettes(FormatEtiquettes format) {
    return std::string(CleFormat) + "=" + std::string(NomFormatEtiquettes(format)) + "\n";
}

std::string OctetsCoupes(bool afficher) {
    return std::string(CleNumeros) + "=" + std::string(afficher ? Oui : Non) + "\n";
}

std::string OctetsChutes(const TailleChute& mini) {
    return std::string(CleLongueur) + "=" + std::to_string(mini.Longueur) + "\n" +
           std::string(CleLargeur) + "=" + std::to_string(mini.Largeur) + "\n";
}

std::string OctetsEssences(const std::vector<std::string>& essences) {
    EcritureOctets e;
    // One 50-byte field per name, the layout LireEssences splits.
    for (const auto& essence : essences)
        e.Texte(essence, ChampEssence);
    return std::move(e).Octets();
}

std::string OctetsDimensions(const std::vector<DIMENSIONS>& dims) {
    EcritureOctets e;
    // The count comes first, as LireDimensions expects.
    e.Entier(static_cast<int32_t>(dims.size()));
    for (const auto& d : dims)
        Champs(e, d);
    return std::move(e).Octets();
}

} // namespace

OptionsProgramme OptionsParDefaut(const Textes& textes) {
    OptionsProgramme o;
    // Only the four designations come from the language's table; the other options keep the
    // defaults of OptionsProgramme.
    o.DesignationPanneau = textes.Text(IdTexte::PlaqueDeVerre);
    o.DesignationPanneaux = textes.Text(IdTexte::PlaquesDeVerre);
    o.DesignationPiece = textes.Text(IdTexte::UnVitrage);
    o.DesignationPieces = textes.Text(IdTexte::Vitrages);
    return o;
}

std::string_view NomMode(ModeOptimisation mode) {
    // Any mode other than Qualite is named standard.
    return mode == ModeOptimisation::Qualite ? "qualite" : "standard";
}

std::optional<ModeOptimisation> ModeNomme(std::string_view nom) {
    for (const auto mode : {ModeOptimisation::Standard, ModeOptimisation::Qualite})
        if (nom == NomMode(mode))
            return mode;
    return std::nullopt;
}

std::string_view NomFormatEtiquettes(FormatEtiquettes format) {
    for (const auto& [f, nom] : FormatsEtiquettes)
        if (f == format)
            return nom;
    // A value absent from the table is named like the first entry, 3x8.
    return FormatsEtiquettes.front().second;
}

std::optional<FormatEtiquettes> FormatEtiquettesNomme(std::string_view nom) {
    for (const auto& [f, n] : FormatsEtiquettes)
        if (n == nom)
            return f;
    return std::nullopt;
}

std::optional<double> BudgetLu(std::string_view texte) {
    double secondes = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), secondes);
    // NaN fails the bounds as well.
    if (erreur != std::errc() || fin != texte.data() + texte.size() ||
        !(secondes >= ChoixOptimisation::BudgetMini && secondes <= ChoixOptimisation::BudgetMaxi))
        return std::nullopt;
    return secondes;
}

std::string NomFichierEssences(int32_t baseLangue) {
    // Base 0 uses one file name and any other base the other, so each language base keeps its own
    // glass types.
    return baseLangue == 0 ? "FVitrages.dat" : "AVitrages.dat";
}

Reglages LireReglages(const fs::path& dossier) {
    Reglages r;
    // A missing unit file sets the mark so that EcrireReglages creates it; a file that is present
    // but unusable sets no mark.
    if (const auto o = Contenu(dossier / FichierUnite))
        LireUnite(*o, r.UniteJob);
    else
        r.Marques.Unite = true;

    if (const auto o = Contenu(dossier / FichierLangue))
        LectureOctets(*o).Entier(r.BaseLangue);
    else
        r.Marques.Langue = true;

    // The table's designations stay wherever the file holds none.
    r.Options = OptionsParDefaut(Textes(r.BaseLangue));
    // This is read after the language because the defaults it overrides come from that language's
    // table. The flag records only that the file could be read.
    if (const auto o = Contenu(dossier / FichierOptions)) {
        LireOptions(*o, r.Options);
        r.DesignationsDuFichier = true;
    }

    // The name also depends on the language just read, and it is kept so that EcrireReglages
    // writes to the same file.
    r.FichierEssences = NomFichierEssences(r.BaseLangue);
    if (const auto o = Contenu(dossier / r.FichierEssences))
        r.Essences = LireEssences(*o);
    if (const auto o = Contenu(dossier / FichierDimPanneaux))
        r.DimPanneaux = LireDimensions(*o);
    if (const auto o = Contenu(dossier / FichierDimPieces))
        r.DimPieces = LireDimensions(*o);
    if (const auto o = Contenu(dossier / FichierOptimisation))
        LireOptimisation(*o, r.Optimisation);
    if (const auto o = Contenu(dossier / FichierEtiquettes))
        LireEtiquettes(*o, r.Etiquettes);
    if (const auto o = Contenu(dossier / FichierCoupes))
        LireCoupes(*o, r.AfficherCoupes);
    if (const auto o = Contenu(dossier / FichierChutes))
        LireChutes(*o, r.ChuteMini);
    return r;
}

std::vector<EchecEcriture> EcrireReglages(const fs::path& dossier, const Reglages& r) {
    struct Ecriture {
        bool marque;
        std::string fichier;
        std::string octets;
    };
    const auto& m = r.Marques;
    // The files are written in this order, and the failures come back in the same order.
    const Ecriture ecritures[] = {
        {m.Essences, r.FichierEssences, OctetsEssences(r.Essences)},
        {m.DimPanneaux, FichierDimPanneaux, OctetsDimensions(r.DimPanneaux)},
        {m.DimPieces, FichierDimPieces, OctetsDimensions(r.DimPieces)},
        {m.Unite, FichierUnite, Octets(r.UniteJob)},
        {m.Langue, FichierLangue, OctetsLangue(r.BaseLangue)},
        {m.Options, FichierOptions, Octets(r.Options)},
        {m.Optimisation, FichierOptimisation, OctetsOptimisation(r.Optimisation)},
        {m.Etiquettes, FichierEtiquettes, OctetsEtiquettes(r.Etiquettes)},
        {m.Coupes, FichierCoupes, OctetsCoupes(r.AfficherCoupes)},
        {m.Chutes, FichierChutes, OctetsChutes(r.ChuteMini)},
    };
    std::vector<EchecEcriture> echecs;
    for (const auto& e : ecritures) {
        // The file of an unmarked setting is left as it is.
        if (!e.marque)
            continue;
        // A failure does not stop the writes that follow.
        if (auto raison = EcrireFichier(dossier / e.fichier, e.octets); !raison.empty())
            echecs.push_back({e.fichier, std::move(raison)});
    }
    return echecs;
}

std::string SupprimerOptions(const fs::path& dossier) {
    std::error_code ec;
    // remove reports no error for an absent file, so deleting twice still succeeds.
    fs::remove(dossier / FichierOptions, ec);
    return ec ? std::string("suppression impossible") : std::string();
}

} // namespace tavelune
