// The offcut stock from the command line: listed, added to by hand, taken from,
// and a planned job recorded as cut.
#include "cli/Commandes.h"
#include "cli/Contexte.h"
#include "cli/Json.h"
#include "session/ChutesDuDebit.h"
#include "session/EditeurSaisie.h"
#include "strings/Nombres.h"
#include "strings/Texte.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <numeric>
#include <optional>

namespace tavelune {

namespace {

// How a refused value is named on its line: the argument and the value as typed.
std::string Valeur(std::string_view argument, std::string_view texte) {
    // For example, ("LARGEUR", "12x") gives LARGEUR "12x".
    return std::string(argument) + " \"" + std::string(texte) + "\"";
}

// ---------------------------------------------------------------- the table

enum class Alignement { Gauche, Droite };

struct Colonne {
    std::string entete;
    Alignement alignement;
};

// Eight columns in the same order as the cells Cellules gives; only the three sizes get " (mm)" in
// their headings.
std::vector<Colonne> Colonnes(const Textes& t) {
    const auto mm = [&](IdTexte id) { return t.Text(id) + " (mm)"; };
    return {{t.Text(IdTexte::EnteteNumeroChute), Alignement::Droite},
            {mm(IdTexte::Longueur), Alignement::Droite},
            {mm(IdTexte::Largeur), Alignement::Droite},
            {mm(IdTexte::Epaisseur), Alignement::Droite},
            {t.Text(IdTexte::Vitrage), Alignement::Gauche},
            {t.Text(IdTexte::SensMotifs), Alignement::Gauche},
            {t.Text(IdTexte::Nombre), Alignement::Droite},
            {t.Text(IdTexte::EnteteOrigineChute), Alignement::Gauche}};
}

// An offcut not yet in the stock has no number.
std::vector<std::string> Cellules(const Chute& c, const Textes& t) {
    // An offcut with no glass type shows the not-specified text, so that column is never blank.
    return {c.Id != 0 ? std::to_string(c.Id) : std::string(),
            std::to_string(c.Longueur),
            std::to_string(c.Largeur),
            std::to_string(c.Epaisseur),
            c.Vitrage.empty() ? t.Text(IdTexte::NonSpecifie) : c.Vitrage,
            NomDuSens(c.Sens, t),
            std::to_string(c.Nb),
            OrigineChute(c, t)};
}

// The offcuts in columns wide enough for their longest text, a heading line first.
void EcrireTableChutes(std::ostream& sortie, const std::vector<Chute>& chutes, const Textes& t) {
    const std::vector<Colonne> colonnes = Colonnes(t);
    std::vector<std::vector<std::string>> lignes;
    lignes.emplace_back();
    for (const Colonne& c : colonnes)
        lignes.back().push_back(c.entete);
    for (const Chute& c : chutes)
        lignes.push_back(Cellules(c, t));
    // Widths are counted in characters with NombreCaracteres, not in bytes, so accented headings
    // and values still line up.
    std::vector<std::size_t> largeurs(colonnes.size(), 0);
    for (const auto& ligne : lignes)
        for (std::size_t i = 0; i < ligne.size(); ++i)
            largeurs[i] = std::max(largeurs[i], NombreCaracteres(ligne[i]));
    for (const auto& ligne : lignes) {
        std::string texte;
        for (std::size_t i = 0; i < ligne.size(); ++i) {
            // Never negative: each width is the largest count over all the lines, the heading line
            // included.
            const std::string blancs(largeurs[i] - NombreCaracteres(ligne[i]), ' ');
            const bool droite = colonnes[i].alignement == Alignement::Droite;
            // Two spaces between columns. A right-aligned column puts its padding first; for
            // example, "12" in a width of 4 becomes "  12".
            texte += (i == 0 ? "" : "  ") + (droite ? blancs + ligne[i] : ligne[i] + blancs);
        }
        // The padding of the left-aligned last column would leave trailing blanks, so they are cut
        // off.
        texte.erase(texte.find_last_not_of(' ') + 1);
        sortie << texte << '\n';
    }
}

// Unlike the table, this gives the entry date too, and an empty stock is still written as a list.
void EcrireStockJson(std::ostream& sortie, const std::vector<Chute>& chutes, const Textes& t) {
    EcrivainJson j(sortie);
    j.DebutListe();
    for (const Chute& c : chutes) {
        j.DebutObjet();
        j.Champ("Id", c.Id);
        j.Champ("Longueur", c.Longueur);
        j.Champ("Largeur", c.Largeur);
        j.Champ("Epaisseur", c.Epaisseur);
        j.Champ("Vitrage", c.Vitrage);
        j.Champ("Sens", c.Sens);
        j.Champ("Nb", c.Nb);
        j.Champ("Origine", OrigineChute(c, t));
        j.Champ("Entree", c.Entree);
        j.FinObjet();
    }
    j.FinListe();
    sortie << '\n';
}

int Lister(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs,
           const Textes& textes) {
    // Only "--json" alone is accepted; any other argument is a usage error.
    const bool json = arguments.size() == 1 && arguments[0] == "--json";
    if (!arguments.empty() && !json)
        return ErreurUsage(erreurs, UsageChutes);
    const auto stock = LireStockCli(textes, erreurs);
    if (!stock)
        return SortieErreur;
    // JSON is chosen before the empty test, so an empty stock in JSON does not print the no-offcut
    // message.
    if (json)
        EcrireStockJson(sortie, *stock, textes);
    else if (stock->empty())
        sortie << textes.Text(IdTexte::AucuneChuteEnStock) << '\n';
    else
        EcrireTableChutes(sortie, *stock, textes);
    return SortieReussie;
}

// ---------------------------------------------------------------- values

// A length in millimetres, with a decimal point or comma.
std::optional<double> ReelLu(std::string_view texte) {
    // A decimal point is tried first, then a comma, so both "12.5" and "12,5" can be read.
    if (const auto v = LireReel(texte, '.'))
        return v;
    return LireReel(texte, ',');
}

std::optional<int64_t> NumeroLu(std::string_view texte) {
    int64_t n = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), n);
    // Refuses trailing characters, overflow, zero and negative numbers. For example, "12a" stops
    // at 'a', and "0" is below 1.
    if (erreur != std::errc() || fin != texte.data() + texte.size() || n < 1)
        return std::nullopt;
    return n;
}

// A count of at least 1; otherwise its line on 'erreurs'.
std::optional<int32_t> NombreLu(std::string_view argument, const std::string& texte,
                                const Textes& t, std::ostream& erreurs) {
    const auto n = LireEntier(texte);
    if (n && *n >= 1)
        return n;
    Plainte(erreurs, Valeur(argument, texte), t.Text(IdTexte::NombreNonValide), {});
    return std::nullopt;
}

// Exact, case-sensitive names; indifferent is accepted with or without its accent.
std::optional<int32_t> SensNomme(std::string_view nom) {
    if (nom == "horizontal")
        return Horizontal;
    if (nom == "vertical")
        return Vertical;
    if (nom == "indifferent" || nom == "indifférent")
        return Indifferent;
    return std::nullopt;
}

// What chutes add was given: the two sides, then the flags that were.
struct Saisie {
    std::vector<std::string> cotes;
    // The transparent comparator lets Drapeau's caller look up by string_view. A flag given twice
    // keeps its last value. Iteration is in key order (--epaisseur, --nb, --sens, --vitrage), so
    // the checks run in that order.
    std::map<std::string, std::string, std::less<>> drapeaux;
};

constexpr std::string_view DrapeauxAjout[] = {"--epaisseur", "--vitrage", "--sens", "--nb"};

std::optional<Saisie> LireSaisie(const Arguments& arguments) {
    Saisie s;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        // Any argument not starting with "--" is a side, even "-5", which the side check then
        // refuses.
        if (!arg.starts_with("--")) {
            s.cotes.push_back(arg);
            continue;
        }
        const bool connu = std::find(std::begin(DrapeauxAjout), std::end(DrapeauxAjout), arg) !=
                           std::end(DrapeauxAjout);
        // An unknown flag, or a flag with nothing after it, makes the whole entry a usage error.
        // The next argument is taken as the value even if it starts with "--".
        if (!connu || i + 1 == arguments.size())
            return std::nullopt;
        s.drapeaux[arg] = arguments[++i];
    }
    // Exactly two sides, wherever they stand among the flags. For example, "--nb 2 800 600" gives
    // sides 800 and 600.
    if (s.cotes.size() != 2)
        return std::nullopt;
    return s;
}

// The offcut typed, checked as the sheet entry checks a sheet: sides of at
// least a millimetre within the options' maximum sizes, the width not above the
// length, the thickness rounded to the millimetre below 150 mm, a count of at
// least one (the stock holds no negative counts). A refused value gets its line.
class ControleChute {
public:
    // Keeps references to the open job's options and texts and to the error stream, so it must not
    // outlive them. Ajouter uses it as a temporary.
    ControleChute(const DebitOuvert& ouvert, std::ostream& erreurs)
        : options(ouvert.Parametres().Options), textes(ouvert.Libelles()),
          separateur(ouvert.Separateur()), erreurs(erreurs) {}

    std::optional<Chute> Controler(const Saisie& s) const {
        Chute c;
        // Defaults that the flags may override: the default thickness, horizontal when the
        // options' SensFil is set and indifferent otherwise, and the present entry date.
        c.Epaisseur = EpaisseurParDefaut;
        c.Sens = options.SensFil ? Horizontal : Indifferent;
        c.Entree = MaintenantPourStock();
        // The sides are checked before the flags, so a bad side stops at its own complaint.
        if (!Cotes(s.cotes, c))
            return std::nullopt;
        for (const auto& [drapeau, texte] : s.drapeaux)
            if (!Drapeau(drapeau, texte, c))
                return std::nullopt;
        return c;
    }

private:
    // Writes the field only when there is a value, and tells whether there was one.
    template <class T> static bool Affecter(const std::optional<T>& valeur, T& champ) {
        if (valeur)
            champ = *valeur;
        return valeur.has_value();
    }

    bool Cotes(const std::vector<std::string>& cotes, Chute& c) const {
        const auto longueur =
            Cote("LONGUEUR", cotes[0], options.LongueurMaxi, IdTexte::LongueurNonValide);
        // The width is read only when the length passed, so at most one side is complained of.
        const auto largeur =
            longueur ? Cote("LARGEUR", cotes[1], options.LargeurMaxi, IdTexte::LargeurNonValide)
                     : std::nullopt;
        if (!largeur)
            return false;
        // An equal width is accepted. For example, sides 900 and 1200 are refused with a line
        // naming 900 mm as the length.
        if (*largeur > *longueur) {
            Plainte(erreurs, Valeur("LARGEUR", cotes[1]), textes.Text(IdTexte::LargeurNonValide),
                    textes.Text(IdTexte::PlusGrandeQueLaLongueur) + std::to_string(*longueur) +
                        " mm");
            return false;
        }
        c.Longueur = *longueur;
        c.Largeur = *largeur;
        return true;
    }

    // One of the flags LireSaisie knows, over its default.
    bool Drapeau(std::string_view drapeau, const std::string& texte, Chute& c) const {
        if (drapeau == "--vitrage") {
            c.Vitrage = texte;
            return true;
        }
        if (drapeau == "--epaisseur")
            return Affecter(Epaisseur(texte), c.Epaisseur);
        if (drapeau == "--nb")
            return Affecter(NombreLu(drapeau, texte, textes, erreurs), c.Nb);
        // Only --sens can reach this line, since LireSaisie lets just four flags through.
        return Affecter(Sens(texte), c.Sens);
    }

    std::optional<int32_t> Cote(std::string_view argument, const std::string& texte, float maxi,
                                IdTexte message) const {
        const auto mm = ReelLu(texte);
        // Written as a negation so that a NaN is refused too; anything below 1 mm is refused.
        if (!mm || !(*mm >= 1.0)) {
            Plainte(erreurs, Valeur(argument, texte), textes.Text(message), {});
            return std::nullopt;
        }
        // The maximum comes from the program options. The complaint gives it with the job's
        // decimal separator.
        if (*mm > maxi) {
            Plainte(erreurs, Valeur(argument, texte), textes.Text(message),
                    textes.Text(IdTexte::AuDelaDuMaximum) + TexteCote(maxi, separateur) + " mm");
            return std::nullopt;
        }
        return MillimetresGardes(*mm);
    }

    // Rounded to the millimetre, as the sheet entry keeps it.
    std::optional<int32_t> Epaisseur(const std::string& texte) const {
        const auto mm = ReelLu(texte);
        // Half a millimetre is added before MillimetresGardes, and the sum must lie in (0,
        // EpaisseurMaxi]. For example, "4.6" becomes 5.1.
        const double arrondie = mm ? *mm + 0.5 : 0.0;
        if (!mm || !(arrondie > 0) || !(arrondie <= EpaisseurMaxi)) {
            Plainte(erreurs, Valeur("--epaisseur", texte), textes.Text(IdTexte::EpaisseurNonValide),
                    {});
            return std::nullopt;
        }
        return MillimetresGardes(arrondie);
    }

    std::optional<int32_t> Sens(const std::string& texte) const {
        const auto sens = SensNomme(texte);
        // The complaint is written here, so Drapeau only has to stop.
        if (!sens)
            Plainte(erreurs, Valeur("--sens", texte), textes.Text(IdTexte::SensNonValide), {});
        return sens;
    }

    const OptionsProgramme& options;
    const Textes& textes;
    char separateur;
    std::ostream& erreurs;
};

int Ajouter(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs,
            const DebitOuvert& ouvert) {
    const auto saisie = LireSaisie(arguments);
    if (!saisie)
        return ErreurUsage(erreurs, UsageChutes);
    const auto chute = ControleChute(ouvert, erreurs).Controler(*saisie);
    if (!chute)
        return SortieErreur;
    const Textes& t = ouvert.Libelles();
    const ResultatStock r = AjouterChute(StockCli(), *chute);
    if (!r.Reussi()) {
        PlainteStock(erreurs, r, t);
        return SortieErreur;
    }
    sortie << t.Text(IdTexte::ChuteNumero) << r.id << t.Text(IdTexte::ChuteAjoutee) << '\n';
    return SortieReussie;
}

// The whole offcut, or --nb N of its count.
int Retirer(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs,
            const Textes& t) {
    // Accepts "ID" or "ID --nb N" only. An empty list is a usage error before arguments[0] is
    // read, and an ID starting with "--" is refused.
    const bool avecNombre = arguments.size() == 3 && arguments[1] == "--nb";
    if ((arguments.size() != 1 && !avecNombre) || arguments[0].starts_with("--"))
        return ErreurUsage(erreurs, UsageChutes);
    const std::string& texteId = arguments[0];
    const auto id = NumeroLu(texteId);
    if (!id) {
        Plainte(erreurs, Valeur("ID", texteId), t.Text(IdTexte::NumeroChuteNonValide), {});
        return SortieErreur;
    }
    // The count is checked before the stock is read, so a bad count is reported without opening
    // the stock.
    const auto nombre = avecNombre ? NombreLu("--nb", arguments[2], t, erreurs) : std::nullopt;
    if (avecNombre && !nombre)
        return SortieErreur;
    const auto stock = LireStockCli(t, erreurs);
    if (!stock)
        return SortieErreur;
    const auto chute =
        std::find_if(stock->begin(), stock->end(), [&](const Chute& c) { return c.Id == *id; });
    if (chute == stock->end()) {
        Plainte(erreurs, Valeur("ID", texteId), t.Text(IdTexte::PasEnStock), {});
        return SortieErreur;
    }
    const std::string nom = t.Text(IdTexte::ChuteNumero) + std::to_string(*id);
    // Without --nb, the whole count leaves.
    const int32_t retirees = nombre.value_or(chute->Nb);
    // Only possible with --nb, since otherwise retirees equals Nb, so arguments[2] exists here.
    if (retirees > chute->Nb) {
        Plainte(erreurs, Valeur("--nb", arguments[2]),
                nom + t.Text(IdTexte::IlNyEnAQue) + std::to_string(chute->Nb) +
                    t.Text(IdTexte::EnStock),
                {});
        return SortieErreur;
    }
    const int32_t restantes = chute->Nb - retirees;
    // For example, Nb 3 with --nb 2 leaves 1 and updates the count, while removing all 3 deletes
    // the record.
    const ResultatStock r = restantes == 0 ? SupprimerChute(StockCli(), *id)
                                           : ChangerNombreChutes(StockCli(), *id, restantes);
    if (!r.Reussi()) {
        PlainteStock(erreurs, r, t);
        return SortieErreur;
    }
    if (restantes == 0)
        sortie << nom << t.Text(IdTexte::ChuteRetiree) << '\n';
    else
        sortie << nom << t.Text(IdTexte::NombreEnStockRameneA) << restantes << ".\n";
    return SortieReussie;
}

// ---------------------------------------------------------------- decoupe

// The offcuts that left the stock, as it held them before, with the number that left.
std::vector<Chute> ChutesSorties(const Decoupe& decoupe, const std::vector<Chute>& stock) {
    std::vector<Chute> sorties;
    // Looked up in the stock as read before the job was recorded; an id not found there gives a
    // default offcut that carries only its id and count.
    for (const auto& [id, nombre] : decoupe.Sorties) {
        const auto c = std::find_if(stock.begin(), stock.end(),
                                    [id = id](const Chute& c) { return c.Id == id; });
        Chute sortie = c == stock.end() ? Chute{} : *c;
        sortie.Id = id;
        sortie.Nb = nombre;
        sorties.push_back(std::move(sortie));
    }
    return sorties;
}

// The offcuts that entered, with the numbers the stock gave them (to be written
// on the glass): those that were not in the stock before and entered with the
// job. Without their numbers when the stock cannot be read again.
std::vector<Chute> ChutesEntrees(const Decoupe& decoupe, const std::vector<Chute>& avant) {
    // Reads the stock again after recording. New offcuts are those with the job's date as their
    // entry date and an id that was not there before.
    LectureStock apres = LireStock(StockCli());
    if (!apres.resultat.Reussi())
        return decoupe.Entrees;
    std::erase_if(apres.chutes, [&](const Chute& c) {
        return c.Entree != decoupe.Date ||
               std::any_of(avant.begin(), avant.end(),
                           [&](const Chute& a) { return a.Id == c.Id; });
    });
    return apres.chutes;
}

void EcrireMouvement(std::ostream& sortie, IdTexte titre, const std::vector<Chute>& chutes,
                     const Textes& t) {
    // The title line gives the total of the counts, not the number of rows. For example, counts 2
    // and 3 show 5.
    const int64_t nombre = std::accumulate(chutes.begin(), chutes.end(), int64_t{0},
                                           [](int64_t n, const Chute& c) { return n + c.Nb; });
    sortie << t.Text(titre) << nombre << '\n';
    // With no offcuts, only the title line and its 0 are written.
    if (!chutes.empty())
        EcrireTableChutes(sortie, chutes, t);
}

} // namespace

int CommandeChutes(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs) {
    if (arguments.empty())
        return ErreurUsage(erreurs, UsageChutes);
    const Arguments suite(arguments.begin() + 1, arguments.end());
    // The context is read before the subcommand is known, even for one that turns out to be
    // unknown.
    const DebitOuvert contexte = LireContexte();
    if (arguments[0] == "list")
        return Lister(suite, sortie, erreurs, contexte.Libelles());
    if (arguments[0] == "add")
        return Ajouter(suite, sortie, erreurs, contexte);
    if (arguments[0] == "remove")
        return Retirer(suite, sortie, erreurs, contexte.Libelles());
    return ErreurUsage(erreurs, UsageChutes);
}

int CommandeDecoupe(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs) {
    Arguments autres = arguments;
    // Runs first, on a copy of the arguments. The loop after it accepts only --chutes and a single
    // file name; any other "--" option is a usage error.
    const auto optimisation = ExtraireOptimisation(autres, erreurs);
    if (!optimisation)
        return SortieErreur;
    bool chutes = false;
    std::vector<std::string> fichiers;
    for (const auto& a : autres) {
        if (a == "--chutes")
            chutes = true;
        else if (a.starts_with("--"))
            return ErreurUsage(erreurs, UsageDecoupe);
        else
            fichiers.push_back(a);
    }
    if (fichiers.size() != 1)
        return ErreurUsage(erreurs, UsageDecoupe);
    DebitOuvert ouvert = LireContexte(*optimisation);
    const Textes& t = ouvert.Libelles();
    // Read even without --chutes: the job's own sheet models may be offcuts.
    const auto stock = LireStockCli(t, erreurs);
    if (!stock)
        return SortieErreur;
    // The stock is offered to the plan only with --chutes. The same snapshot still serves below
    // for the offcuts that left and entered.
    const auto empreinte =
        PlanifierDebitCli(fichiers[0], chutes ? &*stock : nullptr, ouvert, erreurs);
    if (!empreinte)
        return SortieErreur;
    // An absolute, normalised path, so the record and the message name the job the same way
    // whatever the current directory.
    const std::string chemin = std::filesystem::absolute(fichiers[0]).lexically_normal().string();
    const Reglages& reglages = ouvert.Parametres();
    const Decoupe decoupe = BilanDecoupe(ouvert.Job(), reglages.Essences, chemin, *empreinte,
                                         MaintenantPourStock(), reglages.ChuteMini);
    if (const ResultatStock r = EnregistrerDecoupe(StockCli(), decoupe); !r.Reussi()) {
        Plainte(erreurs, chemin, MessageStock(r, t), {});
        return SortieErreur;
    }
    sortie << t.Text(IdTexte::DebitEnregistreDecoupe) << chemin << '\n';
    // Both movements compare with the stock as it was before recording, which is why it was read
    // before planning.
    EcrireMouvement(sortie, IdTexte::ChutesSorties, ChutesSorties(decoupe, *stock), t);
    EcrireMouvement(sortie, IdTexte::ChutesEntrees, ChutesEntrees(decoupe, *stock), t);
    return SortieReussie;
}

} // namespace tavelune
