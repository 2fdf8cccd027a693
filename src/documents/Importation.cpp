/*
 * Turns the bytes of a piece-list file into a job's entered pieces and proposes sheets for them.
 * LireListePieces converts the bytes to UTF-8, drops the header line when asked, and hands the
 * text to one LecteurListe. That reader parses each non-blank line into a LigneLue while gathering
 * refusal reasons, unknown glass types and the total copy count; only when no line is refused does
 * Completer settle references and designations into a ListeImportee. PreparerDebitImporte then
 * builds a fresh Debit from that list, lets ProposerPanneaux group the pieces into sheets, and
 * replaces the caller's job only when DepasseLesLimites gives no reason. Lengths are parsed into
 * an exact Decimal and scaled with 128-bit integers, so no float rounding enters a millimetre
 * value.
 */
#include "documents/Importation.h"

#include "documents/FichierDebit.h"

#include "engine/Remplissage.h"
#include "strings/Nombres.h"
#include "strings/Texte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <variant>

namespace tavelune {

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

constexpr int32_t SurplusProposition = 20; // mm added to a piece side for its sheet

// What the job file has room for, in characters.

std::string EnUtf8(std::string_view octets) {
    // The mark is removed before the UTF-8 check, so a marked file never keeps it in its text;
    // text that fails the check is converted from Windows-1252.
    if (octets.starts_with(MarqueUtf8))
        octets.remove_prefix(MarqueUtf8.size());
    return EstUtf8Valide(octets) ? std::string(octets) : DepuisCp1252(octets);
}

bool EstBlancOuControle(char c) {
    const auto o = static_cast<unsigned char>(c);
    // Every byte up to 0x20 and DEL count as blank; bytes above 0x7F are kept, so trimming never
    // cuts into a multi-byte character.
    return o <= 0x20 || o == 0x7F;
}

// Only the two ends are trimmed; blanks inside the text stay.
std::string_view SansBlancsNiControles(std::string_view t) {
    while (!t.empty() && EstBlancOuControle(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && EstBlancOuControle(t.back()))
        t.remove_suffix(1);
    return t;
}

int32_t IndexEssence(std::string_view type, const std::vector<std::string>& essences) {
    // The comparison is exact and case-sensitive on the trimmed type; the first equal name gives
    // the index, and -1 means no match.
    const auto it = std::find(essences.begin(), essences.end(), SansBlancsNiControles(type));
    return it == essences.end() ? -1 : static_cast<int32_t>(it - essences.begin());
}

// A text of the table with its %1, %2, %3 replaced by the values, in order.
std::string Remplir(const Textes& textes, IdTexte id,
                    std::initializer_list<std::string_view> valeurs) {
    std::string t = textes.Text(id);
    char marque = '1';
    // Each value replaces only the first occurrence of its marker, and a missing marker still
    // moves on to the next number: "%2 of %1" with {"a", "b"} gives "b of a".
    for (std::string_view v : valeurs) {
        if (const auto p = t.find(std::string{'%', marque}); p != std::string::npos)
            t.replace(p, 2, v);
        ++marque;
    }
    return t;
}

// A number as the file writes it: blanks around, an optional sign, digits with
// a decimal comma or point. Its exact value is mantisse / 10^decimales.
struct Decimal {
    bool negatif = false;
    // At most 13 integer digits and 18 decimals make 31 digits, well under the 38 that 128 bits
    // can hold.
    unsigned __int128 mantisse = 0;
    int decimales = 0;
};

// Beyond these, a length is far out of range, or finer than anything a
// millimetre can show.
constexpr int ChiffresEntiersMax = 12;
constexpr int DecimalesMax = 18;

// Nothing when the text is not a number; too large a number gives
// ChiffresEntiersMax + 1 digits, which no length holds.
std::optional<Decimal> LireDecimal(std::string_view t) {
    t = SansBlancsNiControles(t);
    Decimal d;
    // A lone sign leaves both parts empty and is no number; ",5" reads as 0.5 and "5." as 5, while
    // "1.2.3" fails because its fraction holds a point.
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        d.negatif = t.front() == '-';
        t.remove_prefix(1);
    }
    const auto virgule = t.find_first_of(",.");
    std::string_view entiers = t.substr(0, virgule);
    std::string_view fraction =
        virgule == std::string_view::npos ? std::string_view{} : t.substr(virgule + 1);
    const auto chiffres = [](std::string_view c) {
        return std::all_of(c.begin(), c.end(), [](char x) { return x >= '0' && x <= '9'; });
    };
    if (entiers.size() + fraction.size() == 0 || !chiffres(entiers) || !chiffres(fraction))
        return std::nullopt;
    // Leading zeros are dropped first so that "000012" counts as two integer digits.
    while (!entiers.empty() && entiers.front() == '0')
        entiers.remove_prefix(1);
    if (entiers.size() > ChiffresEntiersMax)
        entiers = entiers.substr(0, ChiffresEntiersMax + 1);
    // Decimals past the eighteenth are dropped, which truncates toward zero.
    fraction = fraction.substr(0, DecimalesMax);
    for (char c : entiers)
        d.mantisse = d.mantisse * 10 + static_cast<unsigned>(c - '0');
    for (char c : fraction)
        d.mantisse = d.mantisse * 10 + static_cast<unsigned>(c - '0');
    // "12,50" gives mantisse 1250 with 2 decimals.
    d.decimales = static_cast<int>(fraction.size());
    return d;
}

// The value times the factor, truncated toward zero, computed exactly: the
// float factor is an integer over a power of two. Nothing when it leaves the
// range of a length.
std::optional<int64_t> EnMillimetres(const Decimal& d, float facteur) {
    int exposant = 0;
    // The factor equals mantisse × 2^exposant with mantisse in [0.5, 1); a float's significand has
    // 24 bits, so ldexp(mantisse, 24) is an exact integer.
    const double mantisse = std::frexp(static_cast<double>(facteur), &exposant);
    // A factor that is zero, negative or not a number gives 0 mm, which Cote then measures against
    // its minimum.
    if (!(mantisse > 0))
        return 0;
    unsigned __int128 numerateur = d.mantisse * static_cast<uint64_t>(std::ldexp(mantisse, 24));
    unsigned __int128 denominateur = 1;
    for (int i = 0; i < d.decimales; ++i)
        denominateur *= 10;
    // For a factor of 10, frexp gives 0.625 and 4: the numerator for "12,5" is 125 × 10485760, the
    // denominator 10 × 2^20, and the quotient is 125 mm.
    if (const int decalage = 24 - exposant; decalage >= 0)
        denominateur <<= decalage;
    else if (-decalage < 64)
        numerateur <<= -decalage;
    else
        return std::nullopt;
    const unsigned __int128 mm = numerateur / denominateur;
    // The bound is checked on the magnitude before the sign, so both signs share the limit
    // 2147483647; dividing the magnitude makes the truncation go toward zero.
    if (mm > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return d.negatif ? -static_cast<int64_t>(mm) : static_cast<int64_t>(mm);
}

// Every character of a file line but its line end.
std::vector<std::string_view> DecouperChamps(std::string_view ligne) {
    // There is no quoting: "a;;b" gives three fields with an empty middle one, and a trailing ';'
    // adds a final empty field.
    std::vector<std::string_view> champs;
    for (;;) {
        const auto p = ligne.find(';');
        champs.push_back(ligne.substr(0, p));
        if (p == std::string_view::npos)
            return champs;
        ligne.remove_prefix(p + 1);
    }
}

bool EstBlanche(std::string_view ligne) {
    // Only spaces, tabs and carriage returns make a line blank; a line of other control bytes is
    // read and refused.
    return std::all_of(ligne.begin(), ligne.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

// A piece as its line gives it, before its reference and designation are settled.
struct LigneLue {
    int numero; // in the file, the header being line 1
    TPiece piece;
    std::string reference;
    std::string designation;
};

// Each reader serves one Lire call; its vectors gather state across lines, and it holds the
// glass-type list and the string table by reference.
class LecteurListe {
public:
    LecteurListe(float facteur, const std::vector<std::string>& essences, const Textes& textes)
        : facteur_(facteur), essences_(essences), textes_(textes) {}

    ResultatImport Lire(std::string_view texte, int premiereLigne) {
        int numero = premiereLigne;
        // The line number rises for blank lines too, so messages quote the file's own numbering; a
        // last line without '\n' is still read, and a trailing '\n' adds no extra line.
        for (std::size_t debut = 0; debut < texte.size(); ++numero) {
            const auto fin = std::min(texte.find('\n', debut), texte.size());
            std::string_view ligne = texte.substr(debut, fin - debut);
            debut = fin + 1;
            // Dropping the carriage return makes CRLF and LF files read alike.
            if (ligne.ends_with('\r'))
                ligne.remove_suffix(1);
            if (!EstBlanche(ligne))
                LireLigne(ligne, numero);
        }
        // Refused lines outrank every other outcome, even in a file where no piece is left, so the
        // user sees each faulty line.
        if (!refus_.empty())
            return {IssueImport::Refusee, {}, MessageDeRefus(), {}, {}};
        if (lues_.empty())
            return Echec(textes_.Text(IdTexte::AucunePiece));
        // The count is summed in 64 bits, so many large counts cannot wrap before this test.
        if (exemplaires_ > NombreMaxExemplaires)
            return Echec(Remplir(textes_, IdTexte::TropDExemplaires,
                                 {std::to_string(NombreMaxExemplaires)}));
        return Completer();
    }

private:
    // The reason goes in the third member; the list and both vectors stay empty.
    static ResultatImport Echec(std::string raison) {
        return {IssueImport::Erreur, {}, std::move(raison), {}, {}};
    }

    void Refuser(int numero, const std::string& raison) {
        refus_.push_back(
            Remplir(textes_, IdTexte::LigneImportee, {std::to_string(numero), raison}));
    }

    std::string MessageDeRefus() const {
        // A file that is not a piece list at all is not listed line by line.
        constexpr std::size_t Montrees = 100;
        std::string m = textes_.Text(IdTexte::LignesRefusees);
        // With 250 refused lines, the message holds its title, the first 100 lines, then one line
        // telling of the other 150.
        for (std::size_t i = 0; i < std::min(refus_.size(), Montrees); ++i)
            m += "\n" + refus_[i];
        if (refus_.size() > Montrees)
            m += "\n" + Remplir(textes_, IdTexte::AutresLignesRefusees,
                                {std::to_string(refus_.size() - Montrees)});
        return m;
    }

    // A side or thickness in whole millimetres, at least 'minimum'; else the reason.
    std::variant<int32_t, std::string> Cote(std::string_view champ, IdTexte nom,
                                            int32_t minimum) const {
        const std::string valeur(SansBlancsNiControles(champ));
        const auto d = LireDecimal(champ);
        if (!d)
            return Remplir(textes_, IdTexte::CoteNonNumerique, {textes_.Text(nom), valeur});
        const auto mm = EnMillimetres(*d, facteur_);
        if (!mm)
            return Remplir(textes_, IdTexte::CoteTropGrande, {textes_.Text(nom), valeur});
        // Only the thickness is read with a minimum of 0, so 0 means a negative thickness; a side
        // of "0,4" at factor 1 truncates to 0 mm and is refused as under one millimetre.
        if (*mm < minimum)
            return minimum == 0 ? Remplir(textes_, IdTexte::EpaisseurNegative, {valeur})
                                : Remplir(textes_, IdTexte::CoteSousUnMillimetre,
                                          {textes_.Text(nom), valeur});
        return static_cast<int32_t>(*mm);
    }

    std::variant<int32_t, std::string> Nombre(std::string_view champ) const {
        const std::string valeur(SansBlancsNiControles(champ));
        // A count must be a whole number of at least 1; the message quotes the trimmed field.
        const auto nb = LireEntier(champ);
        if (!nb)
            return Remplir(textes_, IdTexte::NombreNonEntier, {valeur});
        if (*nb < 1)
            return Remplir(textes_, IdTexte::NombreInferieurAUn, {valeur});
        return *nb;
    }

    void LireLigne(std::string_view ligne, int numero) {
        // A NUL byte is checked before anything else, and such a line goes no further.
        if (ligne.find('\0') != std::string_view::npos)
            return Refuser(numero, textes_.Text(IdTexte::OctetNul));
        const auto f = DecouperChamps(ligne);
        // The fields are, in order: reference, designation, count, length, width, thickness and
        // type.
        if (f.size() != 7)
            return Refuser(numero,
                           Remplir(textes_, IdTexte::NombreDeChamps, {std::to_string(f.size())}));
        const bool sansEpaisseur = SansBlancsNiControles(f[5]).empty();
        // All four values are parsed first; the first fault in the order count, length, width,
        // thickness becomes the line's reason.
        const std::array valeurs = {Nombre(f[2]), Cote(f[3], IdTexte::LaLongueur, 1),
                                    Cote(f[4], IdTexte::LaLargeur, 1),
                                    sansEpaisseur ? 0 : Cote(f[5], IdTexte::LEpaisseur, 0)};
        // The first fault of the line is its reason.
        for (const auto& v : valeurs)
            if (const auto* raison = std::get_if<std::string>(&v))
                return Refuser(numero, *raison);
        // Once a line is refused, later lines are still checked for their own faults but not
        // stored, and their types are not looked up.
        if (!refus_.empty())
            return;
        const auto entier = [&](std::size_t i) { return std::get<int32_t>(valeurs[i]); };
        TPiece p;
        p.Nb = entier(0);
        p.Longueur = entier(1);
        p.Largeur = entier(2);
        // An empty thickness field and an explicit 0 both become 10 mm.
        p.Epaisseur = entier(3) == 0 ? 10 : entier(3);
        p.Essence = Essence(f[6]);
        p.Sens = Horizontal;
        // The longer side always goes in Longueur: 300 × 800 becomes 800 × 300 with Sens Vertical,
        // and equal sides stay Horizontal.
        if (p.Longueur < p.Largeur) {
            std::swap(p.Longueur, p.Largeur);
            p.Sens = Vertical;
        }
        exemplaires_ += p.Nb;
        lues_.push_back({numero, p, std::string(f[0]), std::string(f[1])});
    }

    // An empty type or the export's "Non spécifié" asks for nothing; another
    // name missing from the list is reported once.
    int32_t Essence(std::string_view champ) {
        const std::string_view type = SansBlancsNiControles(champ);
        const int32_t index = IndexEssence(type, essences_);
        // Unknown names are compared after trimming and kept in the order first met; their pieces
        // keep the index -1.
        if (index < 0 && !type.empty() && type != textes_.Text(IdTexte::NonSpecifie) &&
            std::find(inconnus_.begin(), inconnus_.end(), type) == inconnus_.end())
            inconnus_.emplace_back(type);
        return index;
    }

    // References and designations made fit for the job file, every change told.
    ResultatImport Completer() {
        std::set<std::string, std::less<>> gardees;
        std::vector<bool> garde(lues_.size());
        // A reference is kept only when its length is in range and no earlier line kept the same
        // text; a later duplicate must take a new name.
        for (std::size_t i = 0; i < lues_.size(); ++i) {
            const std::size_t n = NombreCaracteres(lues_[i].reference);
            garde[i] =
                n >= 1 && n <= CaracteresReference && gardees.insert(lues_[i].reference).second;
        }
        // This difference is the number of lines needing a new name.
        if (lues_.size() - gardees.size() > NombreNomsDeReference)
            return Echec(Remplir(textes_, IdTexte::TropDeReferences,
                                 {std::to_string(NombreNomsDeReference)}));
        // The unknown types move into the result; the reader is not used afterwards.
        ResultatImport r{IssueImport::Importee, {}, {}, {}, std::move(inconnus_)};
        int32_t rang = 0;
        for (std::size_t i = 0; i < lues_.size(); ++i) {
            LigneLue& l = lues_[i];
            if (!garde[i]) {
                std::string nom;
                // One rang runs over all replaced lines, so no two of them get the same name, and
                // names already kept are passed over.
                do
                    nom = NomDeReference(rang++);
                while (gardees.contains(nom));
                // The message is built from the old reference before it is replaced.
                Signaler(r, l.numero, ChangementDeReference(l.reference, nom));
                l.reference = std::move(nom);
            }
            if (NombreCaracteres(l.designation) > CaracteresDesignation) {
                l.designation = PremiersCaracteres(l.designation, CaracteresDesignation);
                Signaler(r, l.numero,
                         Remplir(textes_, IdTexte::DesignationCoupee, {l.designation}));
            }
            // Numero and IndexDesignation equal the piece's place in the list, the same index as
            // its reference and designation pushed beside it.
            l.piece.Numero = static_cast<int32_t>(i);
            l.piece.IndexDesignation = l.piece.Numero;
            ReinitialiserPiece(l.piece);
            r.liste.Pieces.push_back(l.piece);
            r.liste.References.push_back(std::move(l.reference));
            r.liste.Designations.push_back(std::move(l.designation));
        }
        return r;
    }

    std::string ChangementDeReference(const std::string& ancienne, const std::string& nom) const {
        // A reference is dropped for being empty, too long or repeated; one neither empty nor too
        // long can only be a repeat.
        if (ancienne.empty())
            return Remplir(textes_, IdTexte::ReferenceVide, {nom});
        const IdTexte id = NombreCaracteres(ancienne) > CaracteresReference
                               ? IdTexte::ReferenceTropLongue
                               : IdTexte::ReferenceRepetee;
        return Remplir(textes_, id, {ancienne, nom});
    }

    void Signaler(ResultatImport& r, int numero, const std::string& changement) const {
        r.modifications.push_back(
            Remplir(textes_, IdTexte::LigneImportee, {std::to_string(numero), changement}));
    }

    float facteur_;
    const std::vector<std::string>& essences_;
    const Textes& textes_;
    std::vector<LigneLue> lues_;
    std::vector<std::string> refus_;
    std::vector<std::string> inconnus_;
    // The total of copies over all stored lines, tested against NombreMaxExemplaires once reading
    // ends.
    int64_t exemplaires_ = 0;
};

// A side of a proposed sheet: the piece side plus the surplus, never above
// what a length can hold.
int32_t CoteProposee(int32_t cotePiece) {
    // A side of 1200 mm proposes 1220 mm; the sum is made in 64 bits and capped at 2147483647.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{cotePiece} + SurplusProposition,
                                                  std::numeric_limits<int32_t>::max()));
}

// The larger of a side and a default size held as a float, truncated to whole mm.
int32_t AuMoinsDefaut(int32_t cote, float defaut) {
    const double d = defaut;
    // A default that is not a number keeps the side; with side 1000 and default 3210.7 the result
    // is 3210.
    if (!(d > cote))
        return cote;
    return static_cast<int32_t>(std::min<double>(d, std::numeric_limits<int32_t>::max()));
}

void FixerCotes(Panneau_p& panneau, int32_t longueur, int32_t largeur) {
    panneau.Longueur = longueur;
    panneau.Largeur = largeur;
    // Clearing the offcuts leaves none computed for the former size.
    panneau.Chutes.clear();
    Reinitialiser(panneau);
}

} // namespace

ResultatImport LireListePieces(std::string_view octets, bool entetes, float facteur,
                               const std::vector<std::string>& essences, const Textes& textes) {
    // An empty file is its own outcome, apart from a file of blank lines, which gives AucunePiece.
    if (octets.empty())
        return {IssueImport::FichierVide, {}, {}, {}, {}};
    const std::string utf8 = EnUtf8(octets);
    std::string_view texte = utf8;
    if (entetes) {
        const auto fin = texte.find('\n');
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
    }
    return LecteurListe(facteur, essences, textes).Lire(texte, entetes ? 2 : 1);
}

std::string QuestionVitragesInconnus(const Textes& textes,
                                     const std::vector<std::string>& vitrages) {
    std::string liste;
    for (const std::string& v : vitrages)
        liste += (liste.empty() ? "" : "\n") + v;
    return Remplir(textes, IdTexte::QuestionAjouterVitrages, {liste});
}

std::string MessageModifications(const Textes& textes,
                                 const std::vector<std::string>& modifications) {
    std::string texte = textes.Text(IdTexte::ModificationsImportees);
    for (const std::string& m : modifications)
        texte += "\n" + m;
    return texte;
}

std::string AvisVitrageInconnu(const Textes& textes, const std::string& vitrage) {
    return Remplir(textes, IdTexte::VitrageInconnu, {vitrage});
}

void ProposerPanneaux(Debit& debit, float longueurDefaut, float largeurDefaut) {
    auto& panneaux = debit.PanneauxSaisis;
    panneaux.clear();
    // The sheet of each glass type and thickness, by its place in the list.
    std::map<std::pair<int32_t, int32_t>, std::size_t> parVerre;
    for (const TPiece& piece : debit.PiecesSaisies) {
        const auto [place, nouveau] =
            parVerre.try_emplace({piece.Essence, piece.Epaisseur}, panneaux.size());
        const int32_t longueur = CoteProposee(piece.Longueur);
        const int32_t largeur = CoteProposee(piece.Largeur);
        if (!nouveau) {
            Panneau_p* memeVerre = &panneaux[place->second];
            // When the piece does not pass on the sheet, both sheet sides grow to at least the
            // larger proposed side, so the piece fits either way round: a 1220 × 620 sheet and a
            // 1500 × 400 piece give 1520 × 1520.
            if (!PiecePasse(piece, memeVerre->Rect, debit.MargesJob, memeVerre->Sens)) {
                const int32_t cote = std::max(longueur, largeur);
                FixerCotes(*memeVerre, std::max(memeVerre->Longueur, cote),
                           std::max(memeVerre->Largeur, cote));
            }
            continue;
        }
        // Only the first sheet starts from the default size.
        const bool premier = panneaux.empty();
        const int32_t l = premier ? AuMoinsDefaut(longueur, longueurDefaut) : longueur;
        const int32_t w = premier ? AuMoinsDefaut(largeur, largeurDefaut) : largeur;
        Panneau_p neuf = NouveauPanneau(l, w);
        neuf.Epaisseur = piece.Epaisseur;
        neuf.Essence = piece.Essence;
        neuf.Sens = piece.Sens;
        neuf.Nb = 1;
        FixerCotes(neuf, l, w);
        panneaux.push_back(std::move(neuf));
    }
    // No pieces at all leaves no sheet, which also counts as simple.
    debit.TypeDebit = panneaux.size() <= 1 ? DebitSimple : DebitComplexe;
}

std::string PreparerDebitImporte(Debit& debit, ListeImportee liste,
                                 const OptionsProgramme& options) {
    // A fresh job, so nothing of the former one carries over into the import.
    Debit importe;
    importe.PiecesSaisies = std::move(liste.Pieces);
    importe.Designations = std::move(liste.Designations);
    importe.References = std::move(liste.References);
    importe.MargesJob = Marges{10, 10, 0, 0, 0};
    importe.TraitScie = 3;
    ProposerPanneaux(importe, options.LongueurDefaut, options.LargeurDefaut);
    // The caller's job is only replaced after this check, so a refused list leaves it as it was.
    if (std::string raison = DepasseLesLimites(importe); !raison.empty())
        return raison;
    debit = std::move(importe);
    return {};
}

} // namespace tavelune
