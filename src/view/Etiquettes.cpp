/*
 * Turns the job's placed pieces into label texts and prints them on a grid of label stock in the
 * 0.1 mm frame. EtiquettesDuDebit goes through the cut sheets in order and works out each sheet's
 * cut order once, so every piece can name the cut that frees it. ImprimerEtiquettes sets the
 * paper, opens the document, switches the canvas to 0.1 mm and places each label in its grid cell,
 * starting a new page every ParPage labels. DessinerEtiquette chooses the largest reference size
 * that leaves room for the lines below, then draws downward until a line would cross the bottom
 * margin. Measuring a height also selects that font, and the drawing that follows depends on it.
 */
#include "view/Etiquettes.h"

#include "engine/OrdreDeCoupe.h"
#include "strings/Legendes.h"
#include "strings/Texte.h"

#include <algorithm>
#include <array>

namespace tavelune {

namespace {

// A4 is 2100 x 2970; the rows of each sheet are centred on its height.
constexpr std::array Gabarits{
    GabaritEtiquettes{2100, 2970, 3, 8, 700, 370, 0, 5},
    GabaritEtiquettes{2100, 2970, 2, 8, 1050, 370, 0, 5},
    GabaritEtiquettes{2100, 2970, 3, 7, 700, 423, 0, 4},
    GabaritEtiquettes{620, 290, 1, 1, 620, 290, 0, 0},
};

// Label stock is cut loosely: nothing is printed this close to a label's edge.
constexpr int32_t Bord = 20;
// The reference is as large as the label lets it be, down to the smallest size.
constexpr std::array TaillesReference{20, 16, 14, 12, 10};
// Point sizes of the lower lines. The file line uses the smallest size.
constexpr int32_t TailleTexte = 8;
constexpr int32_t TailleFichier = 6;
// Gap in 0.1 mm between the reference's text room and the grain arrow.
constexpr int32_t EcartFleche = 10;

// "Plaque 2, coupe 5"; only the sheet when no cut is needed to free the piece.
std::string Provenance(const MotsDessin& mots, std::size_t feuille, int32_t coupe) {
    // The sheet number comes in already 1-based. A cut number of zero or less names only the
    // sheet.
    std::string texte = mots.EtiquettePlaque + " " + std::to_string(feuille);
    if (coupe > 0)
        texte += ", " + mots.EtiquetteCoupe + " " + std::to_string(coupe);
    return texte;
}

// Fills every field except Provenance, which the caller adds because it needs the sheet's number
// and cut order.
Etiquette EtiquetteDe(const TPiece& piece, const Debit& debit,
                      const std::vector<std::string>& essences, const ReglagesDessin& reglages) {
    Etiquette e;
    // An empty reference text falls back to the piece letters, so the label still names the piece.
    e.Reference = TexteEntree(debit.References, piece.Numero);
    if (e.Reference.empty())
        e.Reference = LettresPiece(piece.Numero);
    e.Designation = TexteEntree(debit.Designations, piece.IndexDesignation);
    const std::string& unite = reglages.UniteJob.Nom;
    e.Dimensions = TexteLongueur(reglages, piece.Longueur) + " × " +
                   TexteLongueur(reglages, piece.Largeur) + " " + unite;
    if (debit.TypeDebit == DebitComplexe) {
        e.Verre = reglages.Mots.EtiquetteEpaisseur + " " +
                  TexteLongueur(reglages, piece.Epaisseur) + " " + unite;
        if (const std::string* essence = Entree(essences, piece.Essence))
            e.Verre += ", " + *essence;
    }
    e.Sens = piece.Sens;
    e.Fichier = reglages.NomDebit;
    return e;
}

// Its lines from the top, after the reference: their texts and font sizes.
struct Ligne {
    const std::string* Texte;
    int32_t Taille;
};

// Empty texts are skipped. The file line is added even when empty, so it still takes a line's
// height at the smallest size.
std::vector<Ligne> LignesSous(const Etiquette& e) {
    std::vector<Ligne> lignes;
    for (const std::string* t : {&e.Designation, &e.Dimensions, &e.Verre, &e.Provenance})
        if (!t->empty())
            lignes.push_back({t, TailleTexte});
    lignes.push_back({&e.Fichier, TailleFichier});
    return lignes;
}

// Leaves this weight and size selected on the canvas. DessinerEtiquette relies on that when it
// draws right after measuring.
int32_t Hauteur(Canvas& c, int32_t taille, bool gras) {
    c.Gras(gras);
    c.TaillePolice(taille);
    return c.HauteurTexte();
}

// The largest reference size with which every line fits the label's height.
int32_t TailleReference(Canvas& c, const std::vector<Ligne>& lignes, int32_t place) {
    // Sizes are tried largest first against the normal-weight total of the lower lines. For
    // example, with 330 of room and lower lines totalling 250, the first size whose bold height is
    // 80 or less wins. If none fits, the smallest is returned, and DessinerEtiquette drops the
    // lower lines that overflow.
    int32_t dessous = 0;
    for (const Ligne& l : lignes)
        dessous += Hauteur(c, l.Taille, false);
    for (const int32_t taille : TaillesReference)
        if (Hauteur(c, taille, true) + dessous <= place)
            return taille;
    return TaillesReference.back();
}

// A double-headed arrow across a square of side `cote` whose top-left corner is `a`.
void DessinerFleche(Canvas& c, Point a, int32_t cote, int32_t sens) {
    // The square lies below `a` because y grows upward. With cote 80, the heads are 20 long and
    // the middle is at (a.x + 40, a.y - 40).
    const int32_t pointe = cote / 4;
    const Point milieu{a.x + cote / 2, a.y - cote / 2};
    // Any other direction gets the vertical arrow. The caller passes only the two directions.
    if (sens == Horizontal) {
        const Point g{a.x, milieu.y};
        const Point d{a.x + cote, milieu.y};
        c.Ligne(g, d);
        c.Polyligne({{g.x + pointe, g.y + pointe}, g, {g.x + pointe, g.y - pointe}});
        c.Polyligne({{d.x - pointe, d.y + pointe}, d, {d.x - pointe, d.y - pointe}});
    } else {
        const Point h{milieu.x, a.y};
        const Point b{milieu.x, a.y - cote};
        c.Ligne(h, b);
        c.Polyligne({{h.x - pointe, h.y - pointe}, h, {h.x + pointe, h.y - pointe}});
        c.Polyligne({{b.x - pointe, b.y + pointe}, b, {b.x + pointe, b.y + pointe}});
    }
}

void TexteAjuste(Canvas& c, Point p, const std::string& texte, int32_t largeur) {
    c.Texte(p, Fit(texte, largeur,
                   [&c](std::string_view s) { return c.LargeurTexte(std::string(s)); }));
}

} // namespace

// A format past the end of the table falls back to the first stock instead of reading outside it.
const GabaritEtiquettes& Gabarit(FormatEtiquettes format) {
    const auto i = static_cast<std::size_t>(format);
    return Gabarits[i < Gabarits.size() ? i : 0];
}

std::vector<Etiquette> EtiquettesDuDebit(const Debit& debit,
                                         const std::vector<std::string>& essences,
                                         const ReglagesDessin& reglages) {
    std::vector<Etiquette> etiquettes;
    const std::vector<const Panneau_p*> feuilles = PanneauxDecoupes(debit.Panneaux);
    for (std::size_t f = 0; f < feuilles.size(); ++f) {
        const Panneau_p& feuille = *feuilles[f];
        // The cut order is worked out once per sheet and shared by all of its pieces.
        const std::vector<Coupe> coupes = OrdreDesCoupes(feuille, debit.TraitScie);
        for (std::size_t i = 0; i < feuille.Pieces.size(); ++i) {
            Etiquette e = EtiquetteDe(feuille.Pieces[i], debit, essences, reglages);
            e.Provenance = Provenance(reglages.Mots, f + 1, CoupeQuiLibere(coupes, feuille, i));
            etiquettes.push_back(std::move(e));
        }
    }
    return etiquettes;
}

void DessinerEtiquette(Canvas& c, Point coin, const GabaritEtiquettes& gabarit,
                       const Etiquette& etiquette) {
    // The text area is inset by Bord on every side. `bas` is the lowest y a line may reach. For a
    // 370-high label whose top is at -5, it is -5 - 370 + 20 = -355.
    const int32_t gauche = coin.x + Bord;
    const int32_t largeur = gabarit.LargeurEtiquette - 2 * Bord;
    const int32_t bas = coin.y - gabarit.HauteurEtiquette + Bord;
    const std::vector<Ligne> lignes = LignesSous(etiquette);

    // This call leaves the bold font at the chosen size selected, and the reference is drawn with
    // it after the arrow, which draws only lines.
    const int32_t hReference =
        Hauteur(c, TailleReference(c, lignes, gabarit.HauteurEtiquette - 2 * Bord), true);
    int32_t placeReference = largeur;
    // The arrow takes a square as tall as the reference at the top right corner, so the reference
    // loses that width plus the gap.
    if (etiquette.Sens == Horizontal || etiquette.Sens == Vertical) {
        placeReference -= hReference + EcartFleche;
        DessinerFleche(c, {gauche + largeur - hReference, coin.y - Bord}, hReference,
                       etiquette.Sens);
    }
    int32_t y = coin.y - Bord;
    TexteAjuste(c, {gauche, y}, etiquette.Reference, placeReference);
    y -= hReference;
    for (const Ligne& l : lignes) {
        const int32_t h = Hauteur(c, l.Taille, false);
        // Drawing stops at the first line that would cross `bas`, and the lines after it are not
        // tried.
        if (y - h < bas)
            break;
        TexteAjuste(c, {gauche, y}, *l.Texte, largeur);
        y -= h;
    }
}

bool ImprimerEtiquettes(Imprimante& imprimante, const Debit& debit,
                        const std::vector<std::string>& essences, const ReglagesDessin& reglages) {
    const std::vector<Etiquette> etiquettes = EtiquettesDuDebit(debit, essences, reglages);
    // Returns before DefinirPapier and DebutDocument, so no document is started.
    if (etiquettes.empty())
        return true;
    const GabaritEtiquettes& g = Gabarit(reglages.Etiquettes);
    imprimante.DefinirPapier(g.LargeurPapier, g.HauteurPapier);
    if (!imprimante.DebutDocument())
        return false;
    Canvas& c = imprimante.Canevas();
    // The canvas goes back to pixels before FinDocument, so the next user finds the pixel frame
    // again.
    c.ModeDixiemes();
    c.FondTexteTransparent();
    c.CouleurCrayon(Noir);
    // Labels fill rows left to right, and rows go downward as negative y. With 3 columns, 8 rows,
    // MargeGauche 0 and MargeHaut 5, label 25 goes to the second page at rang 1, with its corner
    // at (700, -5).
    const auto parPage = static_cast<std::size_t>(g.ParPage());
    for (std::size_t i = 0; i < etiquettes.size(); ++i) {
        if (i > 0 && i % parPage == 0)
            imprimante.NouvellePage();
        const auto rang = static_cast<int32_t>(i % parPage);
        const Point coin{g.MargeGauche + rang % g.Colonnes * g.LargeurEtiquette,
                         -(g.MargeHaut + rang / g.Colonnes * g.HauteurEtiquette)};
        DessinerEtiquette(c, coin, g, etiquettes[i]);
    }
    c.ModePixels();
    return imprimante.FinDocument();
}

} // namespace tavelune
