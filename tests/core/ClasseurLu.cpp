/*
 * Reads back a spreadsheet saved as an xlsx package, for tests to check what was written.
 * PartiesZip splits the zip archive into named parts, inflating the compressed ones. LireClasseur
 * takes from those parts, with regular expressions, the shared strings, the bold flag of each cell
 * style, the first sheet name, the cells of sheet1 and the column widths. A missing part, a
 * truncated record or an unreadable number throws.
 */
#include "ClasseurLu.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <vector>
#include <zlib.h>

namespace tavelune::test {

namespace {

// Reads a little-endian unsigned value of 2 or 4 bytes at i, as zip records store them: bytes 0x34
// 0x12 give 0x1234.
uint32_t Mot(const std::string& o, std::size_t i, int octets) {
    if (i + static_cast<std::size_t>(octets) > o.size())
        throw std::runtime_error("zip tronqué");
    uint32_t v = 0;
    for (int k = octets - 1; k >= 0; --k)
        v = v << 8 | static_cast<unsigned char>(o[i + static_cast<std::size_t>(k)]);
    return v;
}

std::string Inflater(const std::string& compresse, std::size_t taille) {
    std::string sortie(taille, '\0');
    z_stream z{};
    // A negative window size asks zlib for raw deflate data with no header, the form zip stores.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        throw std::runtime_error("inflateInit2");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compresse.data()));
    z.avail_in = static_cast<uInt>(compresse.size());
    z.next_out = reinterpret_cast<Bytef*>(sortie.data());
    z.avail_out = static_cast<uInt>(sortie.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    // One call with Z_FINISH must both end the stream and fill exactly the size the directory
    // announced.
    if (r != Z_STREAM_END || z.total_out != taille)
        throw std::runtime_error("données compressées illisibles");
    return sortie;
}

double Reel(const std::string& t) {
    double v = 0;
    if (std::from_chars(t.data(), t.data() + t.size(), v).ec != std::errc())
        throw std::runtime_error("nombre illisible : " + t);
    return v;
}

std::vector<std::smatch> Toutes(const std::string& texte, const std::regex& motif) {
    return {std::sregex_iterator(texte.begin(), texte.end(), motif), std::sregex_iterator()};
}
// The matches point into the text: a temporary would leave them dangling.
std::vector<std::smatch> Toutes(std::string&&, const std::regex&) = delete;

std::string Attribut(const std::string& balise, const std::string& nom) {
    std::smatch m;
    // \b keeps the name from matching the tail of a longer attribute name such as fontId; an
    // absent attribute gives an empty string.
    const std::regex motif("\\b" + nom + "=\"([^\"]*)\"");
    return std::regex_search(balise, m, motif) ? m[1].str() : std::string();
}

std::string SansEntites(std::string t) {
    const std::pair<const char*, const char*> entites[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    // "&amp;" comes last, so "&amp;lt;" becomes the text "&lt;" and not "<". Each search resumes
    // one past the last replacement, skipping the character just put in.
    for (const auto& [entite, caractere] : entites)
        for (auto i = t.find(entite); i != std::string::npos; i = t.find(entite, i + 1))
            t.replace(i, std::string_view(entite).size(), caractere);
    return t;
}

std::string Section(const std::string& xml, const std::string& balise) {
    // The section runs from its opening tag to just before its closing tag; if either tag is
    // missing, the section is empty.
    const auto debut = xml.find('<' + balise);
    const auto fin = xml.find("</" + balise + '>');
    if (debut == std::string::npos || fin == std::string::npos)
        return {};
    return xml.substr(debut, fin - debut);
}

const std::string& Partie(const std::map<std::string, std::string>& parties,
                          const std::string& nom) {
    const auto p = parties.find(nom);
    if (p == parties.end())
        throw std::runtime_error("partie absente : " + nom);
    return p->second;
}

// For each cell style, whether its font is bold.
std::vector<bool> StylesGras(const std::string& styles) {
    // The sections are kept alive while their matches are read.
    const std::string polices = Section(styles, "fonts");
    std::vector<bool> policesGrasses;
    for (const auto& m : Toutes(polices, std::regex("<font>([\\s\\S]*?)</font>")))
        policesGrasses.push_back(m[1].str().find("<b/>") != std::string::npos);
    const std::string formats = Section(styles, "cellXfs");
    std::vector<bool> gras;
    // Style n, the n-th <xf> of cellXfs, is bold when its fontId names a font whose entry holds
    // <b/>. An out-of-range fontId throws through at().
    for (const auto& m : Toutes(formats, std::regex("<xf [^>]*>")))
        gras.push_back(policesGrasses.at(std::stoul(Attribut(m[0].str(), "fontId"))));
    return gras;
}

} // namespace

std::map<std::string, std::string> PartiesZip(const std::string& o) {
    // The end record is the last 22 bytes when the archive has no comment.
    const auto fin = o.rfind(std::string("PK\x05\x06", 4));
    if (fin == std::string::npos)
        throw std::runtime_error("pas un zip");
    std::map<std::string, std::string> parties;
    // Offset 16 of the end record holds where the central directory starts, and offset 10 its
    // number of entries.
    std::size_t entree = Mot(o, fin + 16, 4);
    for (uint32_t n = Mot(o, fin + 10, 2); n > 0; --n) {
        if (Mot(o, entree, 4) != 0x02014b50)
            throw std::runtime_error("répertoire central illisible");
        // Central header fields: method at 10 (0 for stored), compressed size at 20, full size at
        // 24, name length at 28, local header offset at 42, name from 46.
        const uint32_t methode = Mot(o, entree + 10, 2);
        const uint32_t compresse = Mot(o, entree + 20, 4);
        const uint32_t taille = Mot(o, entree + 24, 4);
        const uint32_t longueurNom = Mot(o, entree + 28, 2);
        const std::size_t local = Mot(o, entree + 42, 4);
        const std::string nom = o.substr(entree + 46, longueurNom);
        // The data follow the local header's 30 bytes, its name and its extra field. Their lengths
        // sit at 26 and 28 of that header and may differ from the central ones.
        const std::size_t donnees = local + 30 + Mot(o, local + 26, 2) + Mot(o, local + 28, 2);
        const std::string brut = o.substr(donnees, compresse);
        parties[nom] = methode == 0 ? brut : Inflater(brut, taille);
        entree += 46 + longueurNom + Mot(o, entree + 30, 2) + Mot(o, entree + 32, 2);
    }
    return parties;
}

ClasseurLu LireClasseur(const std::filesystem::path& fichier) {
    std::ifstream flux(fichier, std::ios::binary);
    const auto parties =
        PartiesZip({std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()});
    std::vector<std::string> partagees;
    // Shared strings are optional. Only plain <si><t> entries are read, and t="s" cells store an
    // index into this list.
    if (parties.contains("xl/sharedStrings.xml"))
        for (const auto& m : Toutes(Partie(parties, "xl/sharedStrings.xml"),
                                    std::regex("<si><t[^>]*>([^<]*)</t></si>")))
            partagees.push_back(SansEntites(m[1].str()));
    const std::vector<bool> gras = StylesGras(Partie(parties, "xl/styles.xml"));

    ClasseurLu classeur;
    classeur.nomFeuille =
        SansEntites(Attribut(Section(Partie(parties, "xl/workbook.xml"), "sheets"), "name"));
    const std::string& feuille = Partie(parties, "xl/worksheets/sheet1.xml");
    // Only cells with a <v> value are read; each is keyed by its r reference, such as "B3".
    for (const auto& m : Toutes(feuille, std::regex("<c ([^>]*)><v>([^<]*)</v></c>"))) {
        const std::string attributs = m[1].str();
        const std::string valeur = m[2].str();
        CelluleLue c;
        if (Attribut(attributs, "t") == "s")
            c.texte = partagees.at(std::stoul(valeur));
        else
            c.nombre = Reel(valeur);
        const std::string style = Attribut(attributs, "s");
        c.gras = !style.empty() && gras.at(std::stoul(style));
        classeur.cellules[Attribut(attributs, "r")] = c;
    }
    // Each <col> gives its width to every column from min to max inclusive, so min 2, max 4, width
    // 12.5 sets columns 2, 3 and 4.
    for (const auto& m : Toutes(feuille, std::regex("<col [^>]*>")))
        for (int c = std::stoi(Attribut(m[0].str(), "min"));
             c <= std::stoi(Attribut(m[0].str(), "max")); ++c)
            classeur.largeurs[c] = Reel(Attribut(m[0].str(), "width"));
    return classeur;
}

} // namespace tavelune::test
