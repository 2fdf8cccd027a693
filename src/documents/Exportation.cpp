#include "documents/Exportation.h"

#include "documents/Fichiers.h"
#include "strings/Nombres.h"
#include "strings/Texte.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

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

// The rows every format writes, in the order the pieces were entered.
std::vector<Ligne> Lignes(const Debit& debit, const std::vector<std::string>& essences,
                          float facteur, const EntetesExport& entetes) {
    std::vector<Ligne> lignes;
    lignes.reserve(debit.PiecesSaisies.size());
    for (std::size_t i = 0; i < debit.PiecesSaisies.size(); ++i)
        lignes.push_back(LigneDePiece(debit, i, essences, facteur, entetes));
    return lignes;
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
    for (const Ligne& l : Lignes(debit, essences, facteur, entetes)) {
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
    const std::vector<Ligne> lignes = Lignes(debit, essences, facteur, entetes);
    const std::size_t n = lignes.size();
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
        const Ligne& l = lignes[i];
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

// The cells of one sheet, each column as wide as its longest text.
class FeuilleXlsx {
public:
    FeuilleXlsx(lxw_worksheet* feuille, int decimales) : feuille_(feuille), decimales_(decimales) {}

    void Texte(lxw_row_t ligne, lxw_col_t colonne, const std::string& texte,
               lxw_format* format = nullptr) {
        Noter(colonne, worksheet_write_string(feuille_, ligne, colonne, texte.c_str(), format),
              NombreCaracteres(texte));
    }

    // Rounded as the text layout shows it, so that a sum adds what is read.
    void Nombre(lxw_row_t ligne, lxw_col_t colonne, double valeur) {
        const double arrondi = CoteArrondie(valeur, decimales_);
        Noter(colonne, worksheet_write_number(feuille_, ligne, colonne, arrondi, nullptr),
              TexteCote(arrondi, '.', decimales_).size());
    }

    lxw_error Terminer() {
        for (lxw_col_t c = 0; c < largeurs_.size(); ++c)
            Noter(c, worksheet_set_column(feuille_, c, c, Largeur(largeurs_[c]), nullptr), 0);
        worksheet_freeze_panes(feuille_, 1, 0);
        // Printed from a spreadsheet: all seven columns across the page, the
        // header on every page, and the grid, without which a count right-aligned
        // runs into the glass type beside it.
        worksheet_fit_to_pages(feuille_, 1, 0);
        worksheet_gridlines(feuille_, LXW_SHOW_ALL_GRIDLINES);
        Noter(0, worksheet_repeat_rows(feuille_, 0, 0), 0);
        return erreur_;
    }

private:
    // Room for the bold header and a margin; capped, so that one long designation
    // does not push the other columns out of view.
    static double Largeur(std::size_t caracteres) {
        return static_cast<double>(std::clamp<std::size_t>(caracteres + 2, 8, 60));
    }

    void Noter(lxw_col_t colonne, lxw_error erreur, std::size_t caracteres) {
        if (erreur_ == LXW_NO_ERROR)
            erreur_ = erreur;
        largeurs_[colonne] = std::max(largeurs_[colonne], caracteres);
    }

    lxw_worksheet* feuille_;
    int decimales_;
    lxw_error erreur_ = LXW_NO_ERROR;
    std::array<std::size_t, 7> largeurs_{};
};

void RemplirXlsx(FeuilleXlsx& feuille, lxw_format* gras, const std::vector<Ligne>& lignes,
                 const EntetesExport& entetes) {
    const auto titres = Titres(entetes);
    for (lxw_col_t c = 0; c < titres.size(); ++c)
        feuille.Texte(0, c, titres[c], gras);
    lxw_row_t r = 1;
    for (const Ligne& l : lignes) {
        feuille.Texte(r, 0, l.reference);
        feuille.Texte(r, 1, l.designation);
        feuille.Nombre(r, 2, l.nb);
        feuille.Nombre(r, 3, l.longueur);
        feuille.Nombre(r, 4, l.largeur);
        feuille.Nombre(r, 5, l.epaisseur);
        feuille.Texte(r, 6, l.vitrage);
        ++r;
    }
}

std::string Xlsx(const std::filesystem::path& fichier, const std::vector<Ligne>& lignes,
                 float facteur, const EntetesExport& entetes) {
    // Created here first: the library would tell its own failure to create it
    // on the standard error, in English.
    if (!std::ofstream(fichier, std::ios::binary))
        return "création impossible";
    lxw_workbook* classeur = workbook_new(fichier.c_str());
    if (!classeur)
        return "création impossible";
    // A name the spreadsheets refuse, or none (a string table without the
    // text), leaves the sheet its default name.
    const bool nomValide =
        !entetes.Feuille.empty() &&
        workbook_validate_sheet_name(classeur, entetes.Feuille.c_str()) == LXW_NO_ERROR;
    lxw_worksheet* feuille =
        workbook_add_worksheet(classeur, nomValide ? entetes.Feuille.c_str() : nullptr);
    lxw_format* gras = workbook_add_format(classeur);
    lxw_error erreur = LXW_ERROR_MEMORY_MALLOC_FAILED;
    if (feuille && gras) {
        format_set_bold(gras);
        FeuilleXlsx cellules(feuille, DecimalesLongueur(facteur));
        RemplirXlsx(cellules, gras, lignes, entetes);
        erreur = cellules.Terminer();
    }
    // Closing writes the file, and frees the workbook even after an error.
    const lxw_error fermeture = workbook_close(classeur);
    return erreur == LXW_NO_ERROR && fermeture == LXW_NO_ERROR ? "" : "écriture interrompue";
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
    if (extension == "xlsx")
        return FormatExport::Xlsx;
    return std::nullopt;
}

EntetesExport EntetesDepuisTable(const Textes& textes) {
    const auto t = [&](IdTexte id) { return textes.Text(id); };
    return {t(IdTexte::Reference), t(IdTexte::Designation), t(IdTexte::Nombre),
            t(IdTexte::Longueur),  t(IdTexte::Largeur),     t(IdTexte::Epaisseur),
            t(IdTexte::Vitrage),   t(IdTexte::NonSpecifie), t(IdTexte::FeuilleExportation)};
}

std::string Exporter(FormatExport format, const Debit& debit,
                     const std::vector<std::string>& essences, float facteur,
                     const EntetesExport& entetes, char separateur) {
    return format == FormatExport::Sylk ? Sylk(debit, essences, facteur, entetes)
                                        : Texte(debit, essences, facteur, entetes, separateur);
}

std::string ExporterDans(const std::filesystem::path& chemin, FormatExport format,
                         const Debit& debit, const std::vector<std::string>& essences,
                         float facteur, const EntetesExport& entetes, char separateur) {
    if (format != FormatExport::Xlsx)
        return EcrireFichier(chemin,
                             Exporter(format, debit, essences, facteur, entetes, separateur));
    const std::vector<Ligne> lignes = Lignes(debit, essences, facteur, entetes);
    return EcrireFichierPar(chemin, [&](const std::filesystem::path& fichier) {
        return Xlsx(fichier, lignes, facteur, entetes);
    });
}

} // namespace tavelune
