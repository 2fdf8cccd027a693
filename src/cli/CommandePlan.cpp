/*
 * Runs the plan command: it takes the --mode and --budget flags out of the arguments, opens and
 * optimises one job in the current directory's settings, and can add suitable offcuts from the
 * stock first. It then writes the result either as one JSON document or as text for a person to
 * read. The JSON helpers each append one key or list to a single EcrivainJson, in the order
 * EcrirePlanJson calls them. The text helpers turn rectangles, pieces and glass types into
 * readable names. Both outputs compute each sheet's cut order on the spot, and the text output
 * ends with the shared summary from Contexte.
 */
#include "cli/Commandes.h"
#include "cli/Contexte.h"
#include "cli/Json.h"
#include "documents/FichierDebit.h"
#include "documents/FichiersReglages.h"
#include "engine/OrdreDeCoupe.h"
#include "strings/Nombres.h"

#include <algorithm>
#include <optional>

namespace tavelune {

namespace {

// Text dimensions always use a comma as the decimal separator, whatever separator the locale gives
// the opened job.
constexpr char Separateur = ',';

// Always four numbers in the order left, top, right, bottom, the same order the text plan
// announces in its header line.
void RectJson(EcrivainJson& j, const MONRect& r) {
    j.DebutListe();
    for (int32_t v : {r.Left, r.Top, r.Right, r.Bottom})
        j.Nombre(v);
    j.FinListe();
}

// Used both for the sheets as entered and for the computed sheets. The Chute and IdChute keys are
// written only when IdChute is not zero, so a sheet that is not an offcut has neither key.
void DimensionsJson(EcrivainJson& j, const TPanneau& p) {
    j.Champ("Longueur", p.Longueur);
    j.Champ("Largeur", p.Largeur);
    j.Champ("Epaisseur", p.Epaisseur);
    j.Champ("Essence", p.Essence);
    j.Champ("Sens", p.Sens);
    if (p.IdChute != 0) {
        j.ChampBooleen("Chute", true);
        j.Champ("IdChute", p.IdChute);
    }
}

void MargesJson(EcrivainJson& j, const Marges& m) {
    j.Cle("MargesJob");
    j.DebutObjet();
    j.Champ("MargeLongueur", m.MargeLongueur);
    j.Champ("MargeLargeur", m.MargeLargeur);
    j.Champ("EcartEpaisseur", m.EcartEpaisseur);
    j.Champ("MargesDifferenciees", m.MargesDifferenciees);
    j.Champ("EpaisseurSuperieure", m.EpaisseurSuperieure);
    j.FinObjet();
}

void PanneauxSaisisJson(EcrivainJson& j, const std::vector<Panneau_p>& panneaux) {
    j.Cle("PanneauxSaisis");
    j.DebutListe();
    for (const auto& p : panneaux) {
        j.DebutObjet();
        DimensionsJson(j, p);
        j.Champ("Nb", p.Nb);
        j.FinObjet();
    }
    j.FinListe();
}

// Designation and Reference are looked up by the piece's position in PiecesSaisies. The text plan
// looks them up by IndexDesignation instead.
void PiecesSaisiesJson(EcrivainJson& j, const Debit& debit) {
    j.Cle("PiecesSaisies");
    j.DebutListe();
    for (std::size_t i = 0; i < debit.PiecesSaisies.size(); ++i) {
        const TPiece& p = debit.PiecesSaisies[i];
        const auto position = static_cast<int32_t>(i);
        j.DebutObjet();
        j.Champ("Numero", p.Numero);
        j.Champ("Longueur", p.Longueur);
        j.Champ("Largeur", p.Largeur);
        j.Champ("Epaisseur", p.Epaisseur);
        j.Champ("Essence", p.Essence);
        j.Champ("Sens", p.Sens);
        j.Champ("Nb", p.Nb);
        j.Champ("IndexDesignation", p.IndexDesignation);
        j.Champ("Designation", TexteEntree(debit.Designations, position));
        j.Champ("Reference", TexteEntree(debit.References, position));
        j.FinObjet();
    }
    j.FinListe();
}

void CoupesJson(EcrivainJson& j, const std::vector<Coupe>& coupes) {
    j.Cle("Coupes");
    j.DebutListe();
    for (const Coupe& c : coupes) {
        j.DebutObjet();
        j.Champ("Numero", c.Numero);
        j.Champ("Niveau", c.Niveau);
        j.Cle("Bande");
        RectJson(j, c.Bande);
        j.FinObjet();
    }
    j.FinListe();
}

// The cut order is not stored in the job. It is derived here for each sheet from its pieces and
// the saw kerf.
void PanneauxJson(EcrivainJson& j, const std::vector<Panneau_p>& panneaux, int32_t traitScie) {
    j.Cle("Panneaux");
    j.DebutListe();
    for (const auto& p : panneaux) {
        j.DebutObjet();
        DimensionsJson(j, p);
        j.Champ("Surface", p.Surface);
        j.Champ("LineaireDecoupe", p.LineaireDecoupe);
        j.Cle("Chutes");
        j.DebutListe();
        for (const auto& c : p.Chutes)
            RectJson(j, c);
        j.FinListe();
        j.Cle("Pieces");
        j.DebutListe();
        for (const auto& piece : p.Pieces) {
            j.DebutObjet();
            j.Champ("Numero", piece.Numero);
            j.Cle("RectCoupe");
            RectJson(j, piece.RectCoupe);
            j.Cle("RectHorsTout");
            RectJson(j, piece.RectHorsTout);
            j.FinObjet();
        }
        j.FinListe();
        CoupesJson(j, OrdreDesCoupes(p, traitScie));
        j.FinObjet();
    }
    j.FinListe();
}

void MetragesJson(EcrivainJson& j, const std::vector<METRAGE>& metrages) {
    j.Cle("Metrages");
    j.DebutListe();
    for (const auto& m : metrages) {
        j.DebutObjet();
        j.Champ("Libelle", m.Libelle);
        j.Champ("NbPanneaux", m.NbPanneaux);
        // Surfaces, lengths and rates go through ChampReel; counts go through Champ.
        j.ChampReel("SurfacePanneaux", m.SurfacePanneaux);
        j.ChampReel("SurfacePieces", m.SurfacePieces);
        j.ChampReel("LineaireTotal", m.LineaireTotal);
        j.ChampReel("SurfaceChutes", m.SurfaceChutes);
        j.ChampReel("TauxChutes", m.TauxChutes);
        j.FinObjet();
    }
    j.FinListe();
}

// How the plan was computed: the settings file's choice or the flags'.
void OptimisationJson(EcrivainJson& j, const ChoixOptimisation& choix) {
    j.Cle("Optimisation");
    j.DebutObjet();
    j.Champ("Mode", NomMode(choix.Mode));
    j.ChampReel("Budget", choix.Budget);
    j.FinObjet();
}

// The whole plan as one JSON document.
void EcrirePlanJson(std::ostream& sortie, const Debit& debit, const ChoixOptimisation& choix) {
    EcrivainJson j(sortie);
    j.DebutObjet();
    j.Champ("TypeDebit", debit.TypeDebit);
    j.Champ("TraitScie", debit.TraitScie);
    OptimisationJson(j, choix);
    MargesJson(j, debit.MargesJob);
    PanneauxSaisisJson(j, debit.PanneauxSaisis);
    PiecesSaisiesJson(j, debit);
    // The kerf is passed separately because OrdreDesCoupes needs it for every sheet.
    PanneauxJson(j, debit.Panneaux, debit.TraitScie);
    j.Cle("NonPlacees");
    j.DebutListe();
    // Unplaced pieces are listed by their numbers only.
    for (int32_t numero : debit.NonPlacees)
        j.Nombre(numero);
    j.FinListe();
    MetragesJson(j, debit.Metrages);
    j.FinObjet();
    // The JSON writer ends at the closing brace; this newline ends the output line.
    sortie << '\n';
}

std::string Cote(int64_t mm) {
    // Integer millimetres are widened to double so TexteCote can format them with the fixed comma.
    return TexteCote(static_cast<double>(mm), Separateur);
}

std::string TexteRect(const MONRect& r) {
    return "[" + Cote(r.Left) + ", " + Cote(r.Top) + ", " + Cote(r.Right) + ", " + Cote(r.Bottom) +
           "]";
}

// "a  Porte vitrée": the reference and designation of a piece, found by its designation index.
std::string NomPiece(const Debit& debit, int32_t indexDesignation, int32_t numero) {
    // With only a designation the name is that designation alone, with no leading spaces. When
    // both texts are empty, piece 7 becomes "vitrage 7".
    std::string nom = TexteEntree(debit.References, indexDesignation);
    const std::string designation = TexteEntree(debit.Designations, indexDesignation);
    if (!designation.empty())
        nom += (nom.empty() ? "" : "  ") + designation;
    return nom.empty() ? "vitrage " + std::to_string(numero) : nom;
}

std::string NomPiece(const Debit& debit, const TPiece& piece) {
    return NomPiece(debit, piece.IndexDesignation, piece.Numero);
}

// An unplaced copy is known by its number only.
std::string NomNonPlacee(const Debit& debit, int32_t numero) {
    const auto& pieces = debit.PiecesSaisies;
    const auto p = std::find_if(pieces.begin(), pieces.end(),
                                [numero](const TPiece& p) { return p.Numero == numero; });
    // When no entered piece carries that number, the index passed is -1 instead of a real
    // designation index.
    return NomPiece(debit, p == pieces.end() ? -1 : p->IndexDesignation, numero);
}

// The glass type by its name in the list of the current directory, else by its number.
std::string NomVerre(const std::vector<std::string>& essences, int32_t essence) {
    const std::string nom = TexteEntree(essences, essence);
    // Glass type 3 with no name in the list prints as "verre 3".
    return nom.empty() ? "verre " + std::to_string(essence) : "verre " + nom;
}

void EcrirePanneauTexte(std::ostream& sortie, const DebitOuvert& ouvert, std::size_t i) {
    const Debit& debit = ouvert.Job();
    const Panneau_p& p = debit.Panneaux[i];
    // Sheets are counted from 1, so index 0 of three prints as "Plaque 1 sur 3".
    sortie << "\nPlaque " << i + 1 << " sur " << debit.Panneaux.size() << " : " << Cote(p.Longueur)
           << " x " << Cote(p.Largeur) << " mm, épaisseur " << Cote(p.Epaisseur) << " mm, "
           << NomVerre(ouvert.Parametres().Essences, p.Essence) << ", sens "
           << NomDuSens(p.Sens, ouvert.Libelles());
    // Only a sheet cut from an offcut gets its offcut number appended.
    if (p.IdChute != 0)
        sortie << ", " << ouvert.Libelles().Text(IdTexte::ChuteNumeroMinuscule) << p.IdChute;
    sortie << '\n';
    sortie << "  Vitrages :" << (p.Pieces.empty() ? " aucun" : "") << '\n';
    for (const auto& piece : p.Pieces)
        sortie << "    " << NomPiece(debit, piece) << "  net " << TexteRect(piece.RectCoupe)
               << "  hors tout " << TexteRect(piece.RectHorsTout) << '\n';
    sortie << "  Chutes :" << (p.Chutes.empty() ? " aucune" : "") << '\n';
    for (const auto& c : p.Chutes)
        sortie << "    " << TexteRect(c) << '\n';
    sortie << "  Linéaire de découpe : " << Cote(p.LineaireDecoupe) << " mm\n";
}

// The plan for a person to read.
void EcrirePlanTexte(std::ostream& sortie, const DebitOuvert& ouvert) {
    const Debit& debit = ouvert.Job();
    const Marges& m = debit.MargesJob;
    sortie << (debit.TypeDebit == DebitSimple ? "Débit simple" : "Débit complexe")
           << ", trait de scie " << Cote(debit.TraitScie) << " mm, marges " << Cote(m.MargeLongueur)
           << " x " << Cote(m.MargeLargeur) << " mm\n";
    sortie << "Rectangles en mm : [gauche, haut, droite, bas]\n";
    for (std::size_t i = 0; i < debit.Panneaux.size(); ++i)
        EcrirePanneauTexte(sortie, ouvert, i);
    sortie << "\nVitrages non placés :" << (debit.NonPlacees.empty() ? " aucun" : "") << '\n';
    for (int32_t numero : debit.NonPlacees)
        sortie << "    " << NomNonPlacee(debit, numero) << '\n';
    // The same summary closes the import command's output.
    EcrireRecapitulatif(sortie, ouvert);
}

} // namespace

int CommandePlan(const Arguments& arguments, std::ostream& sortie, std::ostream& erreurs) {
    Arguments autres = arguments;
    const auto optimisation = ExtraireOptimisation(autres, erreurs);
    if (!optimisation)
        return SortieErreur;
    bool json = false;
    bool chutes = false;
    std::vector<std::string> fichiers;
    // Only flags beginning with two dashes are checked. Anything else is collected as a file name,
    // and exactly one is required.
    for (const auto& a : autres) {
        if (a == "--json")
            json = true;
        else if (a == "--chutes")
            chutes = true;
        else if (a.starts_with("--"))
            return ErreurUsage(erreurs, UsagePlan);
        else
            fichiers.push_back(a);
    }
    if (fichiers.size() != 1)
        return ErreurUsage(erreurs, UsagePlan);
    DebitOuvert ouvert = LireContexte(*optimisation);
    std::optional<std::vector<Chute>> stock;
    // The stock is read only with --chutes, and a stock that cannot be read stops the command
    // before the job is opened.
    if (chutes && !(stock = LireStockCli(ouvert.Libelles(), erreurs)))
        return SortieErreur;
    // The optional fingerprint that comes back is used here only as a success test.
    if (!PlanifierDebitCli(fichiers[0], chutes ? &*stock : nullptr, ouvert, erreurs))
        return SortieErreur;
    if (json)
        EcrirePlanJson(sortie, ouvert.Job(), ouvert.Parametres().Optimisation);
    else
        EcrirePlanTexte(sortie, ouvert);
    return SortieReussie;
}

} // namespace tavelune
