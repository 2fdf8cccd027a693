/*
 * Checks the job exporter in its text, SYLK and workbook layouts. The text and SYLK layouts are
 * compared byte for byte against fixture files, number formatting is checked for each unit factor,
 * and the format choice is checked against a path's extension. A written workbook is then read
 * back cell by cell and compared with the text layout. Job builds a Debit from rows of Saisie,
 * Champs splits the text layout into fields, and Chiffres prints a number read from a cell so that
 * it compares with the text's own digits.
 */
#include "documents/Exportation.h"
#include "ClasseurLu.h"
#include "DossierTemporaire.h"
#include "strings/Texte.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <gtest/gtest.h>

using namespace tavelune;
namespace fs = std::filesystem;

namespace {

// Header texts passed to every export; the workbook test expects its sheet to be named "Débit",
// the last of these, and the sheet-name test changes only the Feuille field.
const EntetesExport Entetes = {"Référence", "Désignation", "Nombre",       "Longueur", "Largeur",
                               "Epaisseur", "Vitrage",     "Non spécifié", "Débit"};

// The fixture is read whole and in binary, so line endings and UTF-8 bytes compare exactly; a
// missing file fails the test and yields an empty string.
std::string Fixture(const std::string& nom) {
    std::ifstream flux(std::string(TAVELUNE_SOURCE_DIR) + "/tests/core/fixtures/" + nom,
                       std::ios::binary);
    EXPECT_TRUE(flux) << nom;
    return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

// One entered row: number, reference, designation, then count, length, width and thickness in
// millimetres, and the glass type's index into the essences list (some rows use -1 or 5, which the
// two-entry Essences list lacks).
struct Saisie {
    int32_t numero;
    std::string reference;
    std::string designation;
    int32_t nb, longueur, largeur, epaisseur, essence;
};

Debit Job(int32_t type, const std::vector<Saisie>& saisies) {
    Debit d;
    d.TypeDebit = type;
    for (const auto& s : saisies) {
        TPiece p;
        p.Numero = s.numero;
        p.Nb = s.nb;
        p.Longueur = s.longueur;
        p.Largeur = s.largeur;
        p.Epaisseur = s.epaisseur;
        p.Essence = s.essence;
        // Designations are kept in entry order, so each piece's IndexDesignation is its position,
        // not its number.
        p.IndexDesignation = static_cast<int32_t>(d.PiecesSaisies.size());
        d.PiecesSaisies.push_back(p);
        d.Designations.push_back(s.designation);
        // The plan finds a piece's reference by its number.
        const auto n = static_cast<std::size_t>(s.numero);
        // References is indexed by number and grows to cover it: numbers 0, 26 and 702 give a
        // 703-entry list whose unset slots are empty strings, like the rows entered without a
        // reference.
        if (d.References.size() <= n)
            d.References.resize(n + 1);
        d.References[n] = s.reference;
    }
    return d;
}

const std::vector<std::string> Essences = {"Float", "Armé"};

// The text layout's fields, line by line.
std::vector<std::vector<std::string>> Champs(const std::string& texte) {
    std::vector<std::vector<std::string>> lignes;
    std::size_t debut = 0;
    // Only text that ends in '\n' becomes a line, so a last line with no newline is dropped; an
    // empty line still gives one empty field.
    for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        lignes.emplace_back();
        const std::string ligne = texte.substr(debut, fin - debut);
        for (std::size_t d = 0, f;; d = f + 1) {
            f = ligne.find(';', d);
            lignes.back().push_back(ligne.substr(d, f - d));
            // With f at npos, the length npos - d takes the rest of the line, so the last field is
            // pushed before the loop stops; "a;;b" gives {"a", "", "b"}.
            if (f == std::string::npos)
                break;
        }
    }
    return lignes;
}

// The shortest digits that give the number back: what the cell holds, not
// what a display picture would make of it.
std::string Chiffres(double v) {
    char tampon[32];
    // to_chars with no format gives the shortest digits that read back to the same double and
    // ignores the locale, so 2.505 read from a cell prints as "2.505".
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    return {tampon, r.ptr};
}

} // namespace

// References as the plan shows them, letters where a piece has none; UTF-8
// text; in metres every millimetre kept.
TEST(Exportation, LesDeuxFormatsOctetPourOctet) {
    // Numbers 26 and 702 have no reference of their own, and the designations carry ';' and '"',
    // characters that matter to both layouts.
    const Debit mm = Job(DebitSimple, {{0, "p12", "Fenêtre cuisine", 2, 2500, 1250, 4, 0},
                                       {26, "", "Porte; vitrée", 1, 800, 600, 4, 1},
                                       {702, "", "Imposte \"haute\"", 3, 1000, 333, 4, 0}});
    // Lengths of 2505 and 1605 need every millimetre in metres (2.505, 1.605); essences -1 and 5
    // fall outside the two-entry list.
    const Debit cm = Job(DebitComplexe, {{0, "é1", "Vitrine", 1, 2505, 1250, 6, 1},
                                         {701, "", "Châssis", 4, 999, 333, 10, -1},
                                         {1, "b", "Œil-de-bœuf", 1, 1605, 1000, 4, 5}});
    // Cas holds the job by reference; mm and cm outlive the array that refers to them.
    struct Cas {
        const Debit& debit;
        float facteur;
        FormatExport format;
        const char* fixture;
    };
    const Cas cas[] = {{mm, 1.0f, FormatExport::Texte, "export-mm.txt"},
                       {mm, 1.0f, FormatExport::Sylk, "export-mm.slk"},
                       {cm, 10.0f, FormatExport::Texte, "export-cm.txt"},
                       {cm, 10.0f, FormatExport::Sylk, "export-cm.slk"},
                       {cm, 1000.0f, FormatExport::Texte, "export-m.txt"},
                       {cm, 1000.0f, FormatExport::Sylk, "export-m.slk"}};
    for (const auto& c : cas)
        EXPECT_EQ(Exporter(c.format, c.debit, Essences, c.facteur, Entetes, ','),
                  Fixture(c.fixture))
            << c.fixture;
    // No byte-order mark: the file starts with the header's own UTF-8 bytes.
    EXPECT_EQ(Exporter(FormatExport::Texte, mm, Essences, 1.0f, Entetes, ',').substr(0, 4),
              "R\xC3\xA9"
              "f");
}

// Each size is exported alone at one factor: the text layout, given ',' as separator, drops
// trailing zeros (1600 mm in metres is 1,6), while SYLK writes '.' with a fixed count of decimals
// (2.50 in cm, 1.600 in m) but a whole 1 bare.
TEST(Exportation, FormesDesNombres) {
    struct Cas {
        int32_t mm;
        float facteur;
        const char* texte;
        const char* sylk;
    };
    // 254 mm at FacteurPouce() is 10 inches, which SYLK writes as 10.00.
    const Cas cas[] = {{254, FacteurPouce(), "10", "10.00"},
                       {1999, 1000.0f, "1,999", "1.999"},
                       {2505, 1000.0f, "2,505", "2.505"},
                       {25, 10.0f, "2,5", "2.50"},
                       {1000, 1000.0f, "1", "1"},
                       {1, 1000.0f, "0,001", "0.001"},
                       {1605, 1000.0f, "1,605", "1.605"},
                       {1600, 1000.0f, "1,6", "1.600"},
                       {1999, 10.0f, "199,9", "199.90"},
                       {2505, FacteurPouce(), "98,62", "98.62"}};
    for (const auto& c : cas) {
        const Debit d = Job(DebitSimple, {{0, "a", "p", 1, c.mm, c.mm, 0, 0}});
        const std::string texte = Exporter(FormatExport::Texte, d, {}, c.facteur, Entetes, ',');
        // The row reads count 1, length, width and thickness 0, so one search pins both length
        // fields at once.
        EXPECT_NE(texte.find(std::string(";1;") + c.texte + ';' + c.texte + ";0;"),
                  std::string::npos)
            << c.mm << ' ' << texte;
        const std::string sylk = Exporter(FormatExport::Sylk, d, {}, c.facteur, Entetes, ',');
        // The value must follow K on the line after one ending in X4, the fourth column, which the
        // header order makes Longueur.
        EXPECT_NE(sylk.find(std::string("X4\nC;N;K") + c.sylk + '\n'), std::string::npos) << c.mm;
    }
}

// The extension alone picks the format, whatever its case; a dot in a folder name is ignored, xls,
// .bak, a trailing dot or no extension give nothing, and a bare "txt" counts as text.
TEST(Exportation, RegleDesExtensions) {
    struct Cas {
        const char* chemin;
        std::optional<FormatExport> format;
    };
    const Cas cas[] = {{"fiche.txt", FormatExport::Texte},
                       {"FICHE.CSV", FormatExport::Texte},
                       {"/tmp/a.b/fiche.Slk", FormatExport::Sylk},
                       {"fiche.XLSX", FormatExport::Xlsx},
                       {"fiche.xls", std::nullopt},
                       {"fiche", std::nullopt},
                       {"txt", FormatExport::Texte},
                       {"fiche.txt.bak", std::nullopt},
                       {"fiche.", std::nullopt}};
    for (const auto& c : cas)
        EXPECT_EQ(FormatSelonExtension(c.chemin), c.format) << c.chemin;
}

// A spreadsheet opening the workbook reads the text layout's cells: counts and
// lengths as numbers rounded as the text shows them (a sum adds what is read),
// the rest as text (a leading zero kept, accents and markup characters
// intact), the header alone in bold, each column as wide as its longest text.
TEST(Exportation, LeClasseurPorteLesCellulesDuTexte) {
    // Reference "007" must stay text with its leading zero; the designation carries &, <, > and
    // quotes, which are markup characters in the workbook's XML; piece 701 has an empty
    // designation.
    const Debit d =
        Job(DebitComplexe, {{0, "007", "Œil-de-bœuf & <imposte> \"haute\"", 2, 2505, 1250, 6, 1},
                            {701, "", "", 4, 999, 333, 10, -1},
                            {1, "é", "Châssis côté cour", 1, 1605, 1000, 4, 0}});
    const test::DossierTemporaire dossier;
    const fs::path fichier = dossier.chemin() / "liste.xlsx";
    // Each unit factor changes the numbers written, inches included, whose lengths are not whole.
    for (const float facteur : {1.0f, 10.0f, 1000.0f, FacteurPouce()}) {
        SCOPED_TRACE(facteur);
        // An empty string from ExporterDans means the file was written.
        ASSERT_EQ(ExporterDans(fichier, FormatExport::Xlsx, d, Essences, facteur, Entetes, '.'),
                  "");
        const test::ClasseurLu classeur = test::LireClasseur(fichier);
        EXPECT_EQ(classeur.nomFeuille, "Débit");
        // The text layout, with '.' as separator, is the reference: Chiffres also prints '.', so
        // the digits compare directly.
        const auto lignes =
            Champs(Exporter(FormatExport::Texte, d, Essences, facteur, Entetes, '.'));
        // The header and three pieces.
        ASSERT_EQ(lignes.size(), 4u);
        std::size_t remplies = 0;
        for (std::size_t c = 0; c < 7; ++c) {
            std::size_t largeur = 0;
            for (std::size_t r = 0; r < lignes.size(); ++r) {
                const std::string& champ = lignes[r].at(c);
                // The cell's name is its column letter and its one-based row, e.g. c = 2 and r = 1
                // give "C2".
                const std::string nom = static_cast<char>('A' + c) + std::to_string(r + 1);
                SCOPED_TRACE(nom);
                const auto cellule = classeur.cellules.find(nom);
                // Width counts characters, not UTF-8 bytes, so an accented letter counts once.
                largeur = std::max(largeur, NombreCaracteres(champ));
                // An empty field must leave no cell at all.
                if (champ.empty()) {
                    EXPECT_EQ(cellule, classeur.cellules.end());
                    continue;
                }
                ++remplies;
                ASSERT_NE(cellule, classeur.cellules.end());
                const test::CelluleLue& lue = cellule->second;
                // Only the data rows' Nombre, Longueur, Largeur and Epaisseur are numbers; headers
                // and the other columns are text.
                const bool nombre = r > 0 && c >= 2 && c <= 5;
                ASSERT_EQ(lue.nombre.has_value(), nombre);
                EXPECT_EQ(nombre ? Chiffres(*lue.nombre) : lue.texte, champ);
                EXPECT_EQ(lue.gras, r == 0);
            }
            // largeurs is keyed by one-based column; a width may exceed the longest text but never
            // fall short of it.
            EXPECT_GE(classeur.largeurs.at(static_cast<int>(c) + 1), largeur) << c;
        }
        // The counts must match, so no cell exists beyond the fields checked.
        EXPECT_EQ(classeur.cellules.size(), remplies);
    }
}

// The sheet's name comes from the string table; one a spreadsheet would refuse
// (none, too long, a reserved character) leaves the default name.
TEST(Exportation, UnNomDeFeuilleRefuseLaisseLeNomParDefaut) {
    const test::DossierTemporaire dossier;
    const fs::path fichier = dossier.chemin() / "liste.xlsx";
    // An empty name, one holding ':', and 32 characters, one more than a spreadsheet's sheet name
    // allows.
    for (const std::string& nom :
         {std::string(), std::string("Débit:cuisine"), std::string(32, 'x')}) {
        EntetesExport entetes = Entetes;
        entetes.Feuille = nom;
        ASSERT_EQ(
            ExporterDans(fichier, FormatExport::Xlsx, Job(DebitSimple, {}), {}, 1.0f, entetes, ','),
            "")
            << nom;
        EXPECT_EQ(test::LireClasseur(fichier).nomFeuille, "Sheet1") << nom;
    }
}
