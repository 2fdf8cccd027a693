/*
 * Prints the workshop cutting sheets: for each distinct layout, pages with the sheet's plan on the
 * left and, on the right, the cuts in order with the pieces each cut frees. Dispositions groups
 * the cut sheets that are cut alike, by Cle, and keeps their sheet numbers. ImprimerAtelier orders
 * the cuts of each group, and ImprimerFeuillesAtelier builds the rows with LignesAtelier, splits
 * them into pages and draws each page. Sizes are measured once by Mesurer. The canvas switches
 * between pixels for header and table and tenths of a millimetre for the plan, so each drawing
 * step sets again the mode and font it needs.
 */
#include "view/Atelier.h"

#include "view/Fiche.h"
#include "view/Plan.h"
#include "view/Vue.h"

#include <algorithm>
#include <array>
#include <compare>
#include <cstdlib>
#include <map>

namespace tavelune {

namespace {

constexpr int32_t PolicePlan = 5;
// The cut numbers are read at the cutting table: larger than the plan's labels.
constexpr int32_t PoliceNumeros = 8;
// Font of the header and the table; Mesurer derives the row height from it, so it also sets the
// rows per page.
constexpr int32_t PoliceTableau = 9;
// The drawing takes the page's left part, the table the rest.
constexpr int32_t PourcentDessin = 55;
// Starts two percent of the width past the drawing's area, leaving a gap between the two.
constexpr int32_t PourcentTableau = 57;
// Column edges of the table, in fortieths of its width: cut, level, direction,
// position, length.
constexpr std::array<int32_t, 6> Colonnes{0, 5, 11, 19, 28, 40};

using Rect4 = std::array<int32_t, 4>;

// Makes a rectangle an array so that Cle's defaulted operators can compare and sort it.
Rect4 EnTableau(const MONRect& r) {
    return {r.Left, r.Top, r.Right, r.Bottom};
}

// What makes two sheets cut alike; pieces and waste are compared whatever their order.
// An offcut of the stock is cut apart from new sheets: the cutter takes it from the rack.
struct Cle {
    // The offcut the sheet comes from is in the key, so an offcut never groups with a new sheet of
    // the same size.
    int64_t Chute;
    std::array<int32_t, 5> Plaque;
    std::vector<std::array<int32_t, 9>> Pieces;
    std::vector<Rect4> Chutes;

    // Member-wise comparison in declaration order; it orders the std::map in Dispositions.
    auto operator<=>(const Cle&) const = default;
};

Cle CleDe(const Panneau_p& p) {
    Cle cle{p.IdChute, {p.Longueur, p.Largeur, p.Epaisseur, p.Essence, p.Sens}, {}, {}};
    for (const TPiece& piece : p.Pieces) {
        const Rect4 coupe = EnTableau(piece.RectCoupe);
        const Rect4 horsTout = EnTableau(piece.RectHorsTout);
        cle.Pieces.push_back({piece.Numero, coupe[0], coupe[1], coupe[2], coupe[3], horsTout[0],
                              horsTout[1], horsTout[2], horsTout[3]});
    }
    for (const MONRect& chute : p.Chutes)
        cle.Chutes.push_back(EnTableau(chute));
    // Sorting makes the key ignore storage order: two sheets with the same pieces listed
    // differently compare equal.
    std::sort(cle.Pieces.begin(), cle.Pieces.end());
    std::sort(cle.Chutes.begin(), cle.Chutes.end());
    return cle;
}

// One printed page: a layout and the slice of its table that the page shows.
struct PageAtelier {
    const FeuilleAtelier* Feuille;
    // Points into the row vectors owned by ImprimerFeuillesAtelier; valid only while it runs.
    const std::vector<LigneAtelier>* Lignes;
    // First row shown and how many; Nombre is at most the rows per page and is 0 for a sheet with
    // no rows.
    std::size_t Premiere;
    std::size_t Nombre;
};

// Sizes shared by every page, measured once.
struct MiseEnPageAtelier {
    int32_t Largeur; // pixels
    int32_t Hauteur;
    // h is the text height at the table font, in pixels, set by Mesurer.
    int32_t h;
    int32_t Pas;        // a table row
    int32_t Entete;     // the header band above the drawing and the table
    int32_t EntetePlan; // the plan's allowance for its heading lines, in 0.1 mm
    // A and B are the page height and width turned into 0.1 mm, as absolute values.
    int32_t A;          // the page in 0.1 mm
    int32_t B;
    int32_t EnteteDixiemes;
};

std::string TexteMesure(const ReglagesDessin& r, int64_t mm) {
    return TexteLongueur(r, mm) + " " + r.UniteJob.Nom;
}

// "1-4, 7, 9": runs of three sheets or more as their ends; an offcut's number after them.
std::string TexteNumeros(const MotsDessin& mots, const Disposition& groupe) {
    const std::vector<int32_t>& numeros = groupe.Numeros;
    // E.g. numbers 1, 2, 3, 4, 7, 9 give "× 6 : ", the plural words, then "1-4, 7, 9"; a single
    // sheet takes the singular words and no count.
    std::string t = numeros.size() > 1
                        ? "× " + std::to_string(numeros.size()) + " : " + mots.PlaquesNumeros
                        : mots.PlaqueNumero;
    for (std::size_t i = 0; i < numeros.size();) {
        std::size_t j = i;
        while (j + 1 < numeros.size() && numeros[j + 1] == numeros[j] + 1)
            ++j;
        t += (i > 0 ? ", " : "") + std::to_string(numeros[i]);
        // Only runs of three or more collapse; for 5, 6 j is reset, so 6 is listed alone as ", 6".
        if (j >= i + 2)
            t += "-" + std::to_string(numeros[j]);
        else
            j = i;
        i = j + 1;
    }
    return t + mots.MarqueChute(groupe.Feuille->IdChute);
}

// The text right-aligned on `fin`, shortened to the room from `debut`.
void CelluleADroite(Canvas& c, int32_t debut, int32_t fin, int32_t y, const std::string& texte) {
    const std::string t = TexteAjuste(c, texte, fin - debut);
    // When even the shortened text is too wide, nothing is drawn.
    if (const int32_t w = c.LargeurTexte(t); w <= fin - debut)
        c.Texte({fin - w, y}, t);
}

void DessinerPlan(Canvas& c, const MiseEnPageAtelier& mise, const FeuilleAtelier& feuille,
                  const Debit& debit, const TextesJob& textes, const ReglagesDessin& reglages) {
    c.ModeDixiemes();
    c.TaillePolice(PolicePlan);
    const Panneau_p& plaque = *feuille.Groupe.Feuille;
    // Each layout as large as its part of the page allows: the cutter reads it at the table.
    const auto s = CalculerEchelle(mise.A - mise.EnteteDixiemes, mise.B * PourcentDessin / 100,
                                   mise.EntetePlan, {&plaque});
    // Without a scale no plan is drawn, but the caller still prints the page's header and table.
    if (!s)
        return;
    const std::string echelle = TexteEchelle(reglages.Mots.Echelle, *s);
    c.Texte({mise.B * PourcentDessin / 100 - c.LargeurTexte(echelle), -mise.EnteteDixiemes - 20},
            echelle);
    // Right under the page's header, whichever side of the area the sheet fills.
    const int32_t haut = -mise.EnteteDixiemes - 2 * mise.EntetePlan + 100;
    // The sheet's width divided by the scale is its drawn extent, which shifts the plan's origin.
    const auto largeur = static_cast<int32_t>(plaque.Largeur / static_cast<double>(*s));
    const Plan plan{
        c, {100, haut - largeur}, *s, CodeDessin(VuePanneaux, debit.TypeDebit), textes, reglages};
    DessinerPanneau(plan, plaque);
    c.TaillePolice(PoliceNumeros);
    DessinerCoupes(plan, feuille.Coupes);
    // Leaves the pen black for the pixel drawing that follows.
    c.CouleurCrayon(Noir);
}

void DessinerEntete(Canvas& c, const MiseEnPageAtelier& mise, const Disposition& groupe,
                    const ReglagesDessin& reglages, const Provenance& provenance, std::size_t page,
                    std::size_t pages) {
    const MotsDessin& mots = reglages.Mots;
    // Thirds of the width: file name left, title centred, date and page count right; the second
    // row holds the sheet numbers across the page.
    const int32_t tiers = mise.Largeur / 3;
    Cellule(c, {0, 0}, tiers - mise.h, provenance.Fichier);
    CelluleADroite(c, 2 * tiers + mise.h, mise.Largeur, 0,
                   provenance.Date + " - " + mots.Page + " " + std::to_string(page) + " / " +
                       std::to_string(pages));
    c.Gras(true);
    const std::string titre = TexteAjuste(c, mots.FicheAtelier, tiers);
    Cellule(c, {tiers + (tiers - c.LargeurTexte(titre)) / 2, 0}, 2 * tiers, titre);
    Cellule(c, {0, mise.Pas}, mise.Largeur, TexteNumeros(mots, groupe));
    c.Gras(false);
    // Closes the header band 2 pixels above the table's first row, which starts at Entete + 2.
    c.Ligne({0, mise.Entete - 2}, {mise.Largeur, mise.Entete - 2});
}

void DessinerTableau(Canvas& c, const MiseEnPageAtelier& mise, const PageAtelier& page,
                     const Debit& debit, const ReglagesDessin& reglages) {
    const MotsDessin& mots = reglages.Mots;
    const int32_t x0 = mise.Largeur * PourcentTableau / 100;
    // Edge k in pixels: with width 3000, x0 is 1710, and edge 1 is 1710 + 1290 × 5 / 40 = 1871.
    const auto colonne = [&](std::size_t k) {
        return x0 + (mise.Largeur - x0) * Colonnes[k] / Colonnes.back();
    };
    const auto cellule = [&](int32_t y, std::size_t debut, std::size_t fin,
                             const std::string& texte) {
        Cellule(c, {colonne(debut) + 2, y}, colonne(fin) - 2, texte);
    };
    const std::string unite = " (" + reglages.UniteJob.Nom + ")";

    int32_t y = mise.Entete + 2;
    c.Gras(true);
    const std::array<std::string, 5> entetes{mots.NumeroCoupe, mots.NiveauCoupe, mots.SensCoupe,
                                             mots.PositionCoupe + unite, mots.Longueur + unite};
    for (std::size_t k = 0; k < entetes.size(); ++k)
        cellule(y, k, k + 1, entetes[k]);
    c.Gras(false);
    y += mise.Pas;
    // This rule sits under the column headers, so the page's first cut row draws none of its own.
    c.Ligne({x0, y}, {mise.Largeur, y});

    const Panneau_p& feuille = *page.Feuille->Groupe.Feuille;
    for (std::size_t i = page.Premiere; i < page.Premiere + page.Nombre; ++i) {
        const LigneAtelier& ligne = (*page.Lignes)[i];
        // A piece row is indented by one text height, with its designation across level and
        // direction and its size across position and length.
        if (ligne.EstPiece) {
            const TPiece& p = feuille.Pieces[ligne.Piece];
            Cellule(c, {colonne(0) + 2 + mise.h, y + 2}, colonne(1) - 2,
                    TexteEntree(debit.References, p.Numero));
            cellule(y + 2, 1, 3, TexteEntree(debit.Designations, p.IndexDesignation));
            cellule(y + 2, 3, 5,
                    TexteLongueur(reglages, p.Longueur) + " x " + TexteMesure(reglages, p.Largeur));
        } else {
            const Coupe& k = *ligne.CoupeLigne;
            if (i > page.Premiere)
                c.Ligne({x0, y}, {mise.Largeur, y});
            // Index 0 of SensDesCoupes names vertical cuts, 1 every other direction.
            const std::array<std::string, 5> textes{
                std::to_string(k.Numero), std::to_string(k.Niveau),
                mots.SensDesCoupes[k.Sens == SensCoupe::Verticale ? 0 : 1],
                TexteLongueur(reglages, k.Position), TexteLongueur(reglages, k.Longueur)};
            for (std::size_t j = 0; j < textes.size(); ++j)
                cellule(y + 2, j, j + 1, textes[j]);
        }
        y += mise.Pas;
    }
}

MiseEnPageAtelier Mesurer(Imprimante& imprimante) {
    Canvas& c = imprimante.Canevas();
    MiseEnPageAtelier mise{};
    mise.Largeur = imprimante.LargeurPage();
    mise.Hauteur = imprimante.HauteurPage();
    c.ModePixels();
    c.TaillePolice(PoliceTableau);
    c.Gras(false);
    mise.h = c.HauteurTexte();
    // A row is the text height plus 4 pixels; the header holds two rows and 6 pixels more.
    mise.Pas = mise.h + 4;
    mise.Entete = 2 * mise.Pas + 6;
    mise.A = std::abs(c.EnDixiemes(mise.Hauteur));
    mise.B = std::abs(c.EnDixiemes(mise.Largeur));
    mise.EnteteDixiemes = std::abs(c.EnDixiemes(mise.Entete));

    c.ModeDixiemes();
    c.TaillePolice(PolicePlan);
    // Room for the plan's heading lines: four text lines plus 290 tenths, halved.
    mise.EntetePlan = (4 * c.HauteurTexte() + 290) / 2;
    return mise;
}

// The table rows that fit below the header and the column headers (at least one).
std::size_t LignesParPage(const MiseEnPageAtelier& mise) {
    // Two rows are held back, one for the column headers; e.g. height 2400, row 44 and header 94
    // leave 2218, so 50 rows.
    const int32_t place = mise.Hauteur - mise.Entete - 2 * mise.Pas;
    // Both max calls guard against a zero row height and a page too small for one row.
    return static_cast<std::size_t>(std::max(1, place / std::max(1, mise.Pas)));
}

} // namespace

std::vector<Disposition> Dispositions(const std::vector<Panneau_p>& panneaux) {
    std::vector<Disposition> dispositions;
    std::map<Cle, std::size_t> index;
    int32_t numero = 0;
    // Sheets are numbered from 1 in the order PanneauxDecoupes gives; every sheet takes a number,
    // not only new layouts.
    for (const Panneau_p* p : PanneauxDecoupes(panneaux)) {
        ++numero;
        // The first sheet with a key stands for its group; later identical sheets only add their
        // number.
        const auto [it, nouvelle] = index.try_emplace(CleDe(*p), dispositions.size());
        if (nouvelle)
            dispositions.push_back({p, {}});
        dispositions[it->second].Numeros.push_back(numero);
    }
    return dispositions;
}

std::vector<LigneAtelier> LignesAtelier(const Panneau_p& feuille,
                                        const std::vector<Coupe>& coupes) {
    std::vector<int32_t> liberes;
    for (std::size_t i = 0; i < feuille.Pieces.size(); ++i)
        liberes.push_back(CoupeQuiLibere(coupes, feuille, i));
    std::vector<LigneAtelier> lignes;
    const auto pieces = [&](int32_t numero) {
        for (std::size_t i = 0; i < liberes.size(); ++i)
            if (liberes[i] == numero)
                lignes.push_back({nullptr, i, true});
    };
    pieces(0);
    for (const Coupe& k : coupes) {
        lignes.push_back({&k, 0, false});
        pieces(k.Numero);
    }
    return lignes;
}

bool ImprimerFeuillesAtelier(Imprimante& imprimante, const std::vector<FeuilleAtelier>& feuilles,
                             const Debit& debit, const std::vector<std::string>& essences,
                             const ReglagesDessin& reglages, const Provenance& provenance) {
    // Nothing to print: succeeds without starting a document.
    if (feuilles.empty())
        return true;
    imprimante.DefinirOrientation(Orientation::Paysage);
    if (!imprimante.DebutDocument())
        return false;
    Canvas& c = imprimante.Canevas();
    const MiseEnPageAtelier mise = Mesurer(imprimante);
    const std::size_t parPage = LignesParPage(mise);

    std::vector<std::vector<LigneAtelier>> lignes;
    // Needed: each page keeps &lignes.back(), and a reallocation while pushing would leave earlier
    // pages pointing at freed vectors.
    lignes.reserve(feuilles.size());
    std::vector<PageAtelier> pages;
    for (const FeuilleAtelier& f : feuilles) {
        lignes.push_back(LignesAtelier(*f.Groupe.Feuille, f.Coupes));
        const std::size_t n = lignes.back().size();
        std::size_t premiere = 0;
        // Every sheet gets at least one page, even with no rows; e.g. 120 rows at 50 a page give
        // pages of 50, 50 and 20.
        do {
            pages.push_back({&f, &lignes.back(), premiere, std::min(parPage, n - premiere)});
            premiere += parPage;
        } while (premiere < n);
    }

    const TextesJob textes{essences, debit.Designations, debit.References};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            imprimante.NouvellePage();
        DessinerPlan(c, mise, *pages[i].Feuille, debit, textes, reglages);
        // DessinerPlan leaves tenths mode and the cut-number font, so mode, font, pen and text
        // background are set again for the header and table.
        c.ModePixels();
        c.TaillePolice(PoliceTableau);
        c.CouleurCrayon(Noir);
        c.FondTexteTransparent();
        DessinerEntete(c, mise, pages[i].Feuille->Groupe, reglages, provenance, i + 1,
                       pages.size());
        DessinerTableau(c, mise, pages[i], debit, reglages);
    }
    // The result is the printer's answer to ending the document; a failed start has already
    // returned false.
    return imprimante.FinDocument();
}

bool ImprimerAtelier(Imprimante& imprimante, const Debit& debit,
                     const std::vector<std::string>& essences, const ReglagesDessin& reglages,
                     const Provenance& provenance) {
    std::vector<FeuilleAtelier> feuilles;
    for (Disposition& d : Dispositions(debit.Panneaux)) {
        // Cut order is computed once per distinct layout, so identical sheets share one set of
        // pages.
        std::vector<Coupe> coupes = OrdreDesCoupes(*d.Feuille, debit.TraitScie);
        feuilles.push_back({std::move(d), std::move(coupes)});
    }
    return ImprimerFeuillesAtelier(imprimante, feuilles, debit, essences, reglages, provenance);
}

} // namespace tavelune
