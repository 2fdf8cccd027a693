#include "documents/Exportation.h"

#include "strings/Nombres.h"
#include "strings/Texte.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tavelune {

namespace {

// The name the plan and the cutting list give the piece: its reference, its
// letters only when it has none, so that the list and the plan agree.
std::string ReferencePiece(const Debit& debit, const TPiece& p) {
    const std::string* reference = Entree(debit.References, p.Numero);
    return reference && !reference->empty() ? *reference : LettresPiece(p.Numero);
}

// The seven cells of a piece, numbers still as values.
struct Ligne {
    std::string reference;
    std::string designation;
    int32_t nb = 0;
    double longueur = 0;
    double largeur = 0;
    double epaisseur = 0;
    std::string vitrage;
};

Ligne LigneDePiece(const Debit& debit, std::size_t i, const std::vector<std::string>& essences,
                   float facteur, const EntetesExport& entetes) {
    const TPiece& p = debit.PiecesSaisies[i];
    const double f = facteur;
    const bool complexe = debit.TypeDebit == DebitComplexe;
    const std::string* essence = Entree(essences, p.Essence);
    Ligne l;
    l.reference = ReferencePiece(debit, p);
    l.designation = i < debit.Designations.size() ? debit.Designations[i] : std::string();
    l.nb = p.Nb;
    l.longueur = p.Longueur / f;
    l.largeur = p.Largeur / f;
    l.epaisseur = complexe ? p.Epaisseur / f : 0.0;
    l.vitrage = complexe && essence ? *essence : entetes.NonSpecifie;
    return l;
}

std::array<std::string, 7> Titres(const EntetesExport& e) {
    return {e.Reference, e.Designation, e.Nombre, e.Longueur, e.Largeur, e.Epaisseur, e.Vitrage};
}

std::string Texte(const Debit& debit, const std::vector<std::string>& essences, float facteur,
                  const EntetesExport& entetes, char separateur) {
    const int decimales = DecimalesLongueur(facteur);
    const auto cote = [&](double v) { return TexteCote(v, separateur, decimales); };
    std::string out;
    const auto titres = Titres(entetes);
    for (std::size_t c = 0; c < titres.size(); ++c)
        out += (c ? ";" : "") + titres[c];
    out += '\n';
    for (std::size_t i = 0; i < debit.PiecesSaisies.size(); ++i) {
        const Ligne l = LigneDePiece(debit, i, essences, facteur, entetes);
        out += l.reference + ';' + l.designation + ';' + std::to_string(l.nb) + ';' +
               cote(l.longueur) + ';' + cote(l.largeur) + ';' + cote(l.epaisseur) + ';' +
               l.vitrage + '\n';
    }
    return out;
}

// Whole values as their digits; others with "." and 'decimales' digits,
// rounded with carry into the integer part.
std::string NombreSylk(double v, int decimales) {
    char tampon[400];
    if (!std::isfinite(v))
        return "0";
    if (v == std::trunc(v)) {
        const auto r =
            std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, 0);
        return std::string(tampon, r.ptr);
    }
    const double echelle = std::pow(10.0, decimales);
    const double unites = std::round(std::fabs(v) * echelle);
    const double entier = std::floor(unites / echelle);
    const auto r =
        std::to_chars(tampon, tampon + sizeof tampon, entier, std::chars_format::fixed, 0);
    std::string s = (v < 0 && unites != 0 ? "-" : "") + std::string(tampon, r.ptr) + '.';
    std::string fraction =
        std::to_string(std::clamp(static_cast<long long>(unites - entier * echelle), 0LL,
                                  static_cast<long long>(echelle) - 1));
    fraction.insert(0, static_cast<std::size_t>(decimales) - fraction.size(), '0');
    return s + fraction;
}

std::string Guillemets(const std::string& t) {
    return '"' + t + '"';
}

std::string Sylk(const Debit& debit, const std::vector<std::string>& essences, float facteur,
                 const EntetesExport& entetes) {
    const std::size_t n = debit.PiecesSaisies.size();
    // The length cells show the digits they hold: the "#,##0" picture would
    // show 250.50 cm or 1.605 m as a whole number, so outside millimetres they
    // take the general picture.
    const int decimales = DecimalesLongueur(facteur);
    const std::string chiffres = "FF" + std::to_string(decimales) + "R;";
    const std::string longueur = (facteur == 1 ? "F;P2;" : "F;P0;") + chiffres;
    std::string out = "ID;Exportation-débit\n"
                      "\n"
                      "P;PGeneral\n"
                      "P;P#,##0.00\n"
                      "P;P#,##0\n"
                      "P;P@\n"
                      "\n"
                      "P;EArial;M200\n"
                      "P;EArial;M200\n"
                      "P;EArial;M200\n"
                      "P;FArial;M200;SB\n"
                      "\n";
    out += "B;Y" + std::to_string(n + 1) + ";X7\n\n";
    out += "F;W1 1 10\n"
           "F;W2 2 20\n"
           "F;W3 3 10\n"
           "F;W4 4 10\n"
           "F;W5 5 10\n"
           "F;W6 6 10\n"
           "F;W7 7 20\n"
           "F;W8 256 8\n"
           "\n";

    const auto titres = Titres(entetes);
    for (std::size_t c = 0; c < titres.size(); ++c) {
        out += "F;SDM4;FG0C;" + std::string(c == 0 ? "Y1;" : "") + 'X' + std::to_string(c + 1);
        out += "\nC;N;K" + Guillemets(titres[c]) + '\n';
    }
    out += '\n';

    for (std::size_t i = 0; i < n; ++i) {
        const Ligne l = LigneDePiece(debit, i, essences, facteur, entetes);
        const std::array<std::pair<std::string, std::string>, 7> cellules = {{
            {"F;P3;FG0C;Y" + std::to_string(i + 2) + ";X1", Guillemets(l.reference)},
            {"F;P2;FG0C;X2", Guillemets(l.designation)},
            {"F;P2;FF0R;X3", std::to_string(l.nb)},
            {longueur + "X4", NombreSylk(l.longueur, decimales)},
            {longueur + "X5", NombreSylk(l.largeur, decimales)},
            {"F;P3;" + chiffres + "X6", NombreSylk(l.epaisseur, decimales)},
            {"F;P3;FG0C;X7", Guillemets(l.vitrage)},
        }};
        for (const auto& [format, valeur] : cellules)
            out += format + "\nC;N;K" + valeur + '\n';
        out += '\n';
    }
    out += "E\n";
    return out;
}

} // namespace

std::optional<FormatExport> FormatSelonExtension(std::string_view chemin) {
    const auto point = chemin.rfind('.');
    const std::string extension =
        Minuscules(point == std::string_view::npos ? chemin : chemin.substr(point + 1));
    if (extension == "txt" || extension == "csv")
        return FormatExport::Texte;
    if (extension == "slk")
        return FormatExport::Sylk;
    return std::nullopt;
}

EntetesExport EntetesDepuisTable(const Textes& textes) {
    const auto t = [&](IdTexte id) { return textes.Text(id); };
    return {t(IdTexte::Reference), t(IdTexte::Designation), t(IdTexte::Nombre),
            t(IdTexte::Longueur),  t(IdTexte::Largeur),     t(IdTexte::Epaisseur),
            t(IdTexte::Vitrage),   t(IdTexte::NonSpecifie)};
}

std::string Exporter(FormatExport format, const Debit& debit,
                     const std::vector<std::string>& essences, float facteur,
                     const EntetesExport& entetes, char separateur) {
    return format == FormatExport::Texte ? Texte(debit, essences, facteur, entetes, separateur)
                                         : Sylk(debit, essences, facteur, entetes);
}

} // namespace tavelune
