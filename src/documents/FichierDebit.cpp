/*
 * Turns a cut job into the bytes of its file and back, and opens and saves such files through the
 * whole-file helpers. Writing lays down a header with the settings and both counts, the sheet
 * records, the piece records, and one designation and one reference field per piece. The optional
 * glass-type and offcut sections follow, each behind its mark. Reading first runs Verifier over
 * the raw bytes and LireSuite over what follows the records, so every count is checked before
 * anything is built; only then does LireDebit walk the records. OuvrirDebit attaches the file's
 * glass-type names to the shared list only after a read that succeeded.
 */
#include "documents/FichierDebit.h"

#include "documents/Codec.h"
#include "documents/Fichiers.h"

#include <algorithm>
#include <cstdint>

namespace tavelune {

namespace {

// 32 bytes: seven 4-byte integers, plus the two margin flags and their two padding bytes, in the
// order the EnTete overload of Champs gives.
constexpr std::size_t TailleEnTete = 32;
// A sheet record is 200 bytes: Surface, the four Rect integers and seven more integers make 48
// bytes, then 144 of padding, the cut length, and 4 more of padding.
constexpr std::size_t TaillePanneau = 200;
// A piece record is 68 bytes: the same first 48 bytes as a sheet, then the four RectHorsTout
// integers and Numero.
constexpr std::size_t TaillePiece = 68;
constexpr std::size_t TailleDesignation = CaracteresDesignation + 1; // with its NUL
constexpr std::size_t TailleReference = CaracteresReference + 1;
constexpr std::size_t TailleEssence = 50;

// After the references, where earlier versions stop reading, each section starts
// with its mark: the glass-type names (their number, then one name field per
// Essence value from 0), then the offcut numbers (their number, then one per
// sheet model, 0 for a new sheet, as two 32-bit halves, low first).
constexpr std::string_view MarqueEssences{"ESS\0", 4};
constexpr std::string_view MarqueChutes{"CHU\0", 4};

// Offsets inside the sheet and piece records, for the checks made before reading them.
constexpr std::size_t PositionSensDansRecord = 36;
// In both kinds of record, Sens follows nine 4-byte integers (Surface, the four rectangle
// integers, Longueur, Largeur, Epaisseur, Essence) and Nb comes right after it, so one pair of
// offsets serves both.
constexpr std::size_t PositionNbDansRecord = 40;

// Bytes of a file that holds no information (in-memory lists, padding).
constexpr std::size_t VidePanneau = 144;
// 64 << 20 is 67,108,864 bytes. OuvrirDebit refuses a larger file, and EnregistrerDebit and
// DepasseLesLimites refuse a job whose bytes would pass it, so a saved job reopens.
constexpr std::uintmax_t TailleMaxFichier = 64u << 20;

// The job settings and the counts of the records that follow.
struct EnTete {
    int32_t TypeDebit = 0;
    int32_t TraitScie = 0;
    Marges MargesJob;
    int32_t panneaux = 0;
    int32_t pieces = 0;
};

// Each Champs overload names its fields once for both directions: given a LectureOctets it fills
// the record, and given an EcritureOctets it writes it, so reading and writing cannot disagree on
// the order.
void Champs(auto& c, Est<MONRect> auto& r) {
    c.Entier(r.Left);
    c.Entier(r.Top);
    c.Entier(r.Right);
    c.Entier(r.Bottom);
}

void Champs(auto& c, Est<Marges> auto& m) {
    c.Entier(m.MargeLongueur);
    c.Entier(m.MargeLargeur);
    c.Entier(m.EcartEpaisseur);
    c.Octet(m.MargesDifferenciees);
    c.Octet(m.EpaisseurSuperieure);
    // Two padding bytes bring the margins to 16 bytes.
    c.Vide(2);
}

void Champs(auto& c, Est<EnTete> auto& e) {
    c.Entier(e.TypeDebit);
    c.Entier(e.TraitScie);
    Champs(c, e.MargesJob);
    c.Entier(e.panneaux);
    c.Entier(e.pieces);
}

void Champs(auto& c, Est<Panneau_p> auto& p) {
    c.Entier(p.Surface);
    Champs(c, p.Rect);
    c.Entier(p.Longueur);
    c.Entier(p.Largeur);
    c.Entier(p.Epaisseur);
    c.Entier(p.Essence);
    c.Entier(p.Sens);
    c.Entier(p.Nb);
    c.Entier(p.IndexDesignation);
    c.Vide(VidePanneau);
    c.Entier(p.LineaireDecoupe);
    c.Vide(4);
}

void Champs(auto& c, Est<TPiece> auto& p) {
    c.Entier(p.Surface);
    Champs(c, p.RectCoupe);
    c.Entier(p.Longueur);
    c.Entier(p.Largeur);
    c.Entier(p.Epaisseur);
    c.Entier(p.Essence);
    c.Entier(p.Sens);
    c.Entier(p.Nb);
    c.Entier(p.IndexDesignation);
    Champs(c, p.RectHorsTout);
    c.Entier(p.Numero);
}

// One field per piece, so that the references always start where a reader looks for them.
void EcrireTextes(EcritureOctets& e, const std::vector<std::string>& textes, std::size_t nombre,
                  std::size_t largeur) {
    // A missing entry is written as an empty field and entries past nombre are dropped, so the
    // block is always nombre times largeur bytes.
    for (std::size_t i = 0; i < nombre; ++i)
        e.Texte(i < textes.size() ? std::string_view(textes[i]) : std::string_view(), largeur);
}

int32_t PlusGrandeEssence(const Debit& debit) {
    // -1 means no record carries a glass type, and EcrireEssences then writes no section at all.
    int32_t plusGrande = -1;
    for (const auto& p : debit.PanneauxSaisis)
        plusGrande = std::max(plusGrande, p.Essence);
    for (const auto& p : debit.PiecesSaisies)
        plusGrande = std::max(plusGrande, p.Essence);
    return plusGrande;
}

void EcrireMarque(EcritureOctets& e, std::string_view marque) {
    for (const char c : marque)
        e.Octet(static_cast<uint8_t>(c));
}

// A value past the list names nothing: it gets no field, and reads back as no type.
void EcrireEssences(EcritureOctets& e, const Debit& debit,
                    const std::vector<std::string>& essences) {
    const int32_t plusGrande = PlusGrandeEssence(debit);
    if (plusGrande < 0)
        return;
    // Example: with a largest value of 4 and a list of 3 names, 3 fields are written; values 3 and
    // 4 get no name, and RattacherEssences turns them into -1 on reading. An empty list writes the
    // mark and a count of 0.
    const std::size_t nombre = std::min(static_cast<std::size_t>(plusGrande) + 1, essences.size());
    EcrireMarque(e, MarqueEssences);
    e.Entier(static_cast<int32_t>(nombre));
    EcrireTextes(e, essences, nombre, TailleEssence);
}

bool AvecChutes(const Debit& debit) {
    return std::any_of(debit.PanneauxSaisis.begin(), debit.PanneauxSaisis.end(),
                       [](const Panneau_p& p) { return p.IdChute != 0; });
}

void EcrireChutes(EcritureOctets& e, const Debit& debit) {
    if (!AvecChutes(debit))
        return;
    EcrireMarque(e, MarqueChutes);
    // Written only when at least one sheet uses an offcut, but then for every sheet, so a reader
    // pairs the numbers with sheets by position.
    e.Entier(static_cast<int32_t>(debit.PanneauxSaisis.size()));
    for (const auto& p : debit.PanneauxSaisis) {
        const auto id = static_cast<uint64_t>(p.IdChute);
        // Example: 4294967301 (2^32 + 5) is written as 5, then 1.
        e.Entier(static_cast<int32_t>(static_cast<uint32_t>(id)));
        e.Entier(static_cast<int32_t>(static_cast<uint32_t>(id >> 32)));
    }
}

// What follows the references, when the file has it.
struct Suite {
    std::optional<std::vector<std::string>> essences;
    std::vector<int64_t> chutes; // one per sheet model, or none
};

// The counts are checked against the bytes left before anything is allocated.
std::string LireEssences(LectureOctets& l, Suite& suite) {
    int32_t nombre = 0;
    // Dividing the bytes left, rather than multiplying the count, keeps the check free of
    // overflow; a count that passes guarantees each field read below finds its bytes.
    if (!l.Entier(nombre) || nombre < 0 ||
        static_cast<std::size_t>(nombre) > l.Restants() / TailleEssence)
        return "types de verre tronqués";
    suite.essences.emplace(static_cast<std::size_t>(nombre));
    for (std::string& nom : *suite.essences)
        l.Texte(nom, TailleEssence);
    return {};
}

std::string LireChutes(LectureOctets& l, Suite& suite, int32_t panneaux) {
    int32_t nombre = 0;
    // A count other than the header's sheet count would leave sheets without a number or numbers
    // without a sheet, so the file is refused.
    if (!l.Entier(nombre) || nombre != panneaux ||
        static_cast<std::size_t>(nombre) > l.Restants() / 8)
        return "numéros de chutes tronqués";
    suite.chutes.resize(static_cast<std::size_t>(nombre));
    for (int64_t& id : suite.chutes) {
        int32_t bas = 0;
        int32_t haut = 0;
        l.Entier(bas);
        l.Entier(haut);
        // The halves are joined as they were split: low 5 and high 1 give 4294967301. A high half
        // with its top bit set gives a negative number, which is refused.
        id = static_cast<int64_t>((uint64_t{static_cast<uint32_t>(haut)} << 32) |
                                  static_cast<uint32_t>(bas));
        if (id < 0)
            return "numéro de chute négatif";
    }
    return {};
}

bool LireMarque(LectureOctets& l, std::string_view reste, std::string_view marque) {
    // The reader's position is taken as the bytes it has used, so each mark is looked for right
    // where the previous section ended.
    const std::size_t lus = reste.size() - l.Restants();
    if (!reste.substr(lus).starts_with(marque))
        return false;
    l.Vide(marque.size());
    return true;
}

std::string LireSuite(std::string_view reste, Suite& suite, int32_t panneaux) {
    LectureOctets l(reste);
    // The glass-type section comes first when present. The offcut mark is looked for after it, or
    // at the start of the rest when there are no names. Bytes that start with neither mark are
    // left unread.
    if (LireMarque(l, reste, MarqueEssences))
        if (std::string raison = LireEssences(l, suite); !raison.empty())
            return raison;
    if (LireMarque(l, reste, MarqueChutes))
        return LireChutes(l, suite, panneaux);
    return {};
}

// The record becomes a sheet as CopierNeuf makes one from a model, with its cut length kept.
Panneau_p LirePanneau(LectureOctets& l) {
    Panneau_p lu;
    Champs(l, lu);
    Panneau_p panneau = CopierNeuf(lu);
    // The cut length is set from the record after the copy, whatever value CopierNeuf gave it.
    panneau.LineaireDecoupe = lu.LineaireDecoupe;
    return panneau;
}

TPiece LirePiece(LectureOctets& l) {
    TPiece p;
    Champs(l, p);
    return p;
}

int32_t ChampDeRecord(std::string_view octets, std::size_t debut, std::size_t taille, int32_t index,
                      std::size_t champ) {
    int32_t valeur = 0;
    // A reader is made at the field's offset and used for one integer. Verifier calls this only
    // after checking the declared size, so the field lies inside the bytes.
    LectureOctets(octets, debut + static_cast<std::size_t>(index) * taille + champ).Entier(valeur);
    return valeur;
}

// Sum of the positive Nb of `nombre` records of `taille` bytes from `debut`.
int64_t SommeNb(std::string_view octets, std::size_t debut, std::size_t taille, int32_t nombre) {
    int64_t somme = 0;
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t nb = ChampDeRecord(octets, debut, taille, i, PositionNbDansRecord);
        // Zero and negative counts add nothing, as in SommeNbPositifs, so the limits checked on
        // reading and on saving agree.
        if (nb > 0)
            somme += nb;
    }
    return somme;
}

bool SensValides(std::string_view octets, std::size_t debut, std::size_t taille, int32_t nombre) {
    for (int32_t i = 0; i < nombre; ++i) {
        const int32_t sens = ChampDeRecord(octets, debut, taille, i, PositionSensDansRecord);
        if (sens < Horizontal || sens > Indifferent)
            return false;
    }
    return true;
}

// The size of a file of s sheet records and p piece records.
int64_t TailleAnnoncee(int64_t s, int64_t p) {
    // Each piece also owns a designation field and a reference field. Example: 2 sheets and 3
    // pieces need 32 + 400 + 3 × (68 + TailleDesignation + TailleReference) bytes. The counts fit
    // in 32 bits, so the 64-bit products cannot overflow.
    return int64_t{TailleEnTete} + s * int64_t{TaillePanneau} +
           p * int64_t{TaillePiece + TailleDesignation + TailleReference};
}

// Why the bytes cannot be a job, or an empty text; reads the header into `entete`.
std::string Verifier(std::string_view octets, EnTete& entete) {
    LectureOctets l(octets);
    Champs(l, entete);
    // Fewer than 32 bytes cannot even hold the counts.
    if (!l.Complete())
        return "en-tête incomplet";
    if (entete.panneaux < 0 || entete.pieces < 0)
        return "nombre de plaques ou de vitrages négatif";
    // A job needs at least one sheet and at least one piece.
    if (entete.panneaux == 0 || entete.pieces == 0)
        return "aucune plaque ou aucun vitrage";
    // This comes before the Nb sums and the Sens checks because those read fields at offsets that
    // the counts give.
    if (TailleAnnoncee(entete.panneaux, entete.pieces) > static_cast<int64_t>(octets.size()))
        return "fichier tronqué";
    const std::size_t debutPieces =
        TailleEnTete + static_cast<std::size_t>(entete.panneaux) * TaillePanneau;
    if (SommeNb(octets, TailleEnTete, TaillePanneau, entete.panneaux) > NombreMaxPlaques)
        return "trop de plaques";
    if (SommeNb(octets, debutPieces, TaillePiece, entete.pieces) > NombreMaxExemplaires)
        return "trop de vitrages";
    if (!SensValides(octets, TailleEnTete, TaillePanneau, entete.panneaux) ||
        !SensValides(octets, debutPieces, TaillePiece, entete.pieces))
        return "sens des motifs inconnu";
    return {};
}

} // namespace

// Negative counts are taken as 0, and the 64-bit sum cannot overflow on many large counts.
template <class Liste> int64_t SommeNbPositifs(const Liste& liste) {
    int64_t somme = 0;
    for (const auto& element : liste)
        somme += std::max(element.Nb, 0);
    return somme;
}

std::string DepasseLesLimites(const Debit& debit) {
    const auto s = static_cast<int64_t>(debit.PanneauxSaisis.size());
    const auto p = static_cast<int64_t>(debit.PiecesSaisies.size());
    // Only the records are counted here, not the glass-type and offcut sections that EcrireDebit
    // may add; EnregistrerDebit checks the final size again.
    if (TailleAnnoncee(s, p) > static_cast<int64_t>(TailleMaxFichier))
        return "débit trop grand pour son fichier";
    if (SommeNbPositifs(debit.PanneauxSaisis) > NombreMaxPlaques)
        return "trop de plaques";
    if (SommeNbPositifs(debit.PiecesSaisies) > NombreMaxExemplaires)
        return "trop de vitrages";
    return {};
}

namespace {

EcritureOctets EcrireSaisie(const Debit& debit) {
    EcritureOctets e;
    // The counts are the list sizes, so the header always matches the records that follow.
    const EnTete entete{debit.TypeDebit, debit.TraitScie, debit.MargesJob,
                        static_cast<int32_t>(debit.PanneauxSaisis.size()),
                        static_cast<int32_t>(debit.PiecesSaisies.size())};
    Champs(e, entete);
    for (const auto& p : debit.PanneauxSaisis)
        Champs(e, p);
    for (const auto& p : debit.PiecesSaisies)
        Champs(e, p);
    // The text fields follow the piece count, not the lengths of Designations and References.
    EcrireTextes(e, debit.Designations, debit.PiecesSaisies.size(), TailleDesignation);
    EcrireTextes(e, debit.References, debit.PiecesSaisies.size(), TailleReference);
    return e;
}

} // namespace

std::string EcrireDebit(const Debit& debit) {
    EcritureOctets e = EcrireSaisie(debit);
    // With no glass-type section, a reader keeps the Essence values as plain indices.
    EcrireChutes(e, debit);
    return std::move(e).Octets();
}

std::string EcrireDebit(const Debit& debit, const std::vector<std::string>& essences) {
    EcritureOctets e = EcrireSaisie(debit);
    // Names come before offcut numbers, the order LireSuite expects.
    EcrireEssences(e, debit, essences);
    EcrireChutes(e, debit);
    return std::move(e).Octets();
}

// Every count was checked against the size of the bytes first: no read below fails.
ResultatDebit LireDebit(std::string_view octets) {
    EnTete entete;
    if (std::string raison = Verifier(octets, entete); !raison.empty())
        return {std::nullopt, std::move(raison), std::nullopt};
    Suite suite;
    // The sections after the records are read before the records themselves, so a bad section
    // refuses the file before any sheet is built.
    const auto fin = static_cast<std::size_t>(TailleAnnoncee(entete.panneaux, entete.pieces));
    if (std::string raison = LireSuite(octets.substr(fin), suite, entete.panneaux); !raison.empty())
        return {std::nullopt, std::move(raison), std::nullopt};
    // Reading resumes past the 32-byte header that Verifier already decoded.
    LectureOctets l(octets, TailleEnTete);
    Debit debit;
    debit.TypeDebit = entete.TypeDebit;
    debit.TraitScie = entete.TraitScie;
    debit.MargesJob = entete.MargesJob;
    debit.PanneauxSaisis.reserve(static_cast<std::size_t>(entete.panneaux));
    for (int32_t i = 0; i < entete.panneaux; ++i) {
        debit.PanneauxSaisis.push_back(LirePanneau(l));
        // Offcut numbers, when present, pair with sheets by position; LireChutes made sure there
        // is exactly one per sheet.
        if (!suite.chutes.empty())
            debit.PanneauxSaisis.back().IdChute = suite.chutes[static_cast<std::size_t>(i)];
    }
    debit.PiecesSaisies.reserve(static_cast<std::size_t>(entete.pieces));
    for (int32_t i = 0; i < entete.pieces; ++i)
        debit.PiecesSaisies.push_back(LirePiece(l));
    debit.Designations.resize(static_cast<std::size_t>(entete.pieces));
    for (std::string& designation : debit.Designations)
        l.Texte(designation, TailleDesignation);
    debit.References.resize(static_cast<std::size_t>(entete.pieces));
    for (std::string& reference : debit.References)
        l.Texte(reference, TailleReference);
    // The names stay keyed by file value; OuvrirDebit attaches them to the shared list.
    return {std::move(debit), {}, std::move(suite.essences)};
}

void RattacherEssences(Debit& debit, const std::vector<std::string>& noms,
                       std::vector<std::string>& essences) {
    // Example: with noms {"A", "B"} and essences {"B"}, value 0 names A, which is appended at 1,
    // so 0 becomes 1. Value 1 names B, found at 0. Value 5 or an empty name becomes -1, and a
    // negative value stays as is. When the list repeats a name, the first match is used.
    const auto rattacher = [&](int32_t& essence) {
        if (essence < 0)
            return;
        const auto i = static_cast<std::size_t>(essence);
        if (i >= noms.size() || noms[i].empty()) {
            essence = -1;
            return;
        }
        auto entree = std::find(essences.begin(), essences.end(), noms[i]);
        if (entree == essences.end())
            entree = essences.insert(essences.end(), noms[i]);
        essence = static_cast<int32_t>(entree - essences.begin());
    };
    // Nothing has changed yet at this point, so a job that is not DebitComplexe leaves both the
    // job and the list alone.
    if (debit.TypeDebit != DebitComplexe)
        return;
    const auto rattacherPieces = [&](std::vector<TPiece>& pieces) {
        for (TPiece& p : pieces)
            rattacher(p.Essence);
    };
    // The entered sheets and the plan's sheets, each with its pieces, then the entered pieces and
    // the groups all get the same mapping, so the plan and the entries keep agreeing.
    for (auto* panneaux : {&debit.PanneauxSaisis, &debit.Panneaux})
        for (Panneau_p& p : *panneaux) {
            rattacher(p.Essence);
            rattacherPieces(p.Pieces);
        }
    rattacherPieces(debit.PiecesSaisies);
    for (auto& groupe : debit.Groupes)
        rattacherPieces(groupe);
}

std::string OuvrirDebit(const std::filesystem::path& chemin, Debit& debit,
                        std::vector<std::string>& essences) {
    // The same limit as on saving is checked on the file size before any byte is read.
    ResultatLecture fichier = LireFichier(chemin, TailleMaxFichier);
    if (!fichier.octets)
        return fichier.raison;
    ResultatDebit lu = LireDebit(*fichier.octets);
    if (!lu.debit)
        return lu.raison;
    // This runs only after a read that succeeded, so a failed open never appends names to the
    // list.
    if (lu.essences)
        RattacherEssences(*lu.debit, *lu.essences, essences);
    // The job is replaced only here, after every check has passed.
    debit = std::move(*lu.debit);
    return {};
}

std::string EnregistrerDebit(const std::filesystem::path& chemin, const Debit& debit,
                             const std::vector<std::string>& essences) {
    const std::string octets = EcrireDebit(debit, essences);
    // The check is made on the final bytes, sections included, so the file never passes what
    // OuvrirDebit accepts.
    if (octets.size() > TailleMaxFichier)
        return "débit trop grand pour son fichier";
    return EcrireFichier(chemin, octets);
}

} // namespace tavelune
