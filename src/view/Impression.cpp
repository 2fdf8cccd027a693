/*
 * Each printable view becomes one document. The functions check that there is something to print,
 * set the orientation, open the output, draw the pages and close. The sheet and piece runs work in
 * the 0.1 mm frame with one scale computed for the whole list, so every page shares it. Those runs
 * end through Terminer, which goes back to pixels before closing. The cutting list and the summary
 * draw in device pixels. ImprimerVue chooses the run for a view.
 */
#include "view/Impression.h"

#include "strings/Texte.h"
#include "strings/TextesFixes.h"
#include "view/Etiquettes.h"
#include "view/Fiche.h"
#include "view/Plan.h"
#include "view/Recapitulatif.h"

#include <cstdlib>

namespace tavelune {

namespace {

constexpr int32_t PolicePlan = 5;
constexpr int32_t PoliceTableau = 10;

// A plan page in the 0.1 mm frame: its size and the size-5 font's height.
struct PagePlan {
    int32_t A;
    int32_t B;
    int32_t h;
};

// The frame and the font are set before measuring, so h is the height of the size-5 font in 0.1 mm
// units.
PagePlan PreparerPagePlan(Imprimante& imprimante) {
    Canvas& c = imprimante.Canevas();
    c.ModeDixiemes();
    c.TaillePolice(PolicePlan);
    return {std::abs(c.EnDixiemes(imprimante.HauteurPage())),
            std::abs(c.EnDixiemes(imprimante.LargeurPage())), c.HauteurTexte()};
}

// Right-aligned on the printable area's right edge, h + 5 below its top.
void DessinerTexteEchelle(Canvas& c, const PagePlan& page, const std::string& texte) {
    c.Texte({page.B - c.LargeurTexte(texte), -page.h - 5}, texte);
}

// Switches back to pixels before closing so that later drawing on this canvas starts in the pixel
// frame.
bool Terminer(Imprimante& imprimante) {
    imprimante.Canevas().ModePixels();
    return imprimante.FinDocument();
}

} // namespace

bool ImprimerPanneaux(Imprimante& imprimante, const Debit& debit,
                      const std::vector<std::string>& essences, const ReglagesDessin& reglages) {
    const std::vector<const Panneau_p*> decoupes = PanneauxDecoupes(debit.Panneaux);
    // Nothing cut returns true before DebutDocument, so no document is started.
    if (decoupes.empty())
        return true;
    imprimante.DefinirOrientation(Orientation::Paysage);
    if (!imprimante.DebutDocument())
        return false;
    Canvas& c = imprimante.Canevas();
    const PagePlan page = PreparerPagePlan(imprimante);
    // EchellePour doubles this allowance and takes it off both the height and the width. With h =
    // 30, the allowance is (120 + 290) / 2 = 205, so 410 comes off each.
    const auto s = CalculerEchelle(page.A, page.B, (4 * page.h + 290) / 2, decoupes);
    // Without a scale the document is still ended, with nothing drawn on it.
    if (s) {
        const TextesJob textes{essences, debit.Designations, debit.References};
        // One Plan serves every sheet. Its origin is 100 in from the left and 100 above the bottom
        // of the printable area.
        const Plan plan{c,      {100, -page.A + 100},
                        *s,     CodeDessin(VuePanneaux, debit.TypeDebit),
                        textes, reglages};
        const std::string echelle = TexteEchelle(reglages.Mots.Echelle, *s);
        for (std::size_t i = 0; i < decoupes.size(); ++i) {
            if (i > 0)
                imprimante.NouvellePage();
            // A sheet may leave the small font selected; every page starts at size 5.
            c.TaillePolice(PolicePlan);
            DessinerTexteEchelle(c, page, echelle);
            DessinerPanneau(plan, *decoupes[i]);
        }
    }
    return Terminer(imprimante);
}

bool ImprimerPieces(Imprimante& imprimante, const Debit& debit,
                    const std::vector<std::string>& essences, const ReglagesDessin& reglages,
                    Commande commande) {
    if (debit.PiecesSaisies.empty())
        return true;
    imprimante.DefinirOrientation(Orientation::Portrait);
    if (!imprimante.DebutDocument())
        return false;
    Canvas& c = imprimante.Canevas();
    const PagePlan page = PreparerPagePlan(imprimante);
    // The scale is computed on half the page height because two pieces share a page.
    const int32_t lignesEntete = commande == Commande::Menu ? 5 : 8;
    const auto s =
        CalculerEchelle(page.A / 2, page.B, (lignesEntete * page.h + 310) / 2, debit.PiecesSaisies);
    if (s) {
        const TextesJob textes{essences, debit.Designations, debit.References};
        const std::string echelle = TexteEchelle(reglages.Mots.Echelle, *s);
        const Point haut{100, -page.A / 2 + 100};
        const Point bas{100, -page.A + 100};
        for (std::size_t i = 0; i < debit.PiecesSaisies.size(); ++i) {
            // Even indices go in the top half and odd ones in the bottom half. Five pieces give
            // three pages, the last with only its top piece.
            const bool enHaut = i % 2 == 0;
            if (enHaut && i > 0)
                imprimante.NouvellePage();
            const TPiece& piece = debit.PiecesSaisies[i];
            DessinerTexteEchelle(c, page, echelle);
            const std::string reference = commande == Commande::Menu
                                              ? LettresPiece(piece.Numero)
                                              : TexteEntree(debit.References, piece.Numero);
            // A new Plan is built for each piece because its origin alternates between the middle
            // and the bottom of the page.
            const Plan plan{c,      enHaut ? haut : bas,
                            *s,     CodeDessin(VuePieces, debit.TypeDebit),
                            textes, reglages};
            DessinerCadre(plan, piece, reference);
        }
    }
    return Terminer(imprimante);
}

bool ImprimerFiche(Imprimante& imprimante, const Debit& debit,
                   const std::vector<std::string>& essences, const ReglagesDessin& reglages,
                   Commande commande, int32_t reserve) {
    imprimante.DefinirOrientation(Orientation::Portrait);
    if (!imprimante.DebutDocument())
        return false;
    Canvas& c = imprimante.Canevas();
    // This run has no emptiness check. With no pieces, pagination gives the page (0, -1), so one
    // page with only the header and the grid is printed.
    c.ModePixels();
    c.TaillePolice(PoliceTableau);
    c.Gras(false);
    MiseEnPageFiche mise;
    mise.Largeur = imprimante.LargeurPage();
    mise.Hauteur = imprimante.HauteurPage();
    mise.Haut = 1;
    mise.h = c.HauteurTexte();
    mise.cw = c.LargeurMoyenne();
    mise.EnteteDesignation = commande == Commande::Menu
                                 ? std::string(fixes::EnteteDesignationImprimee)
                                 : reglages.Mots.Designation;
    mise.LettresPourReference = commande == Commande::Menu;

    std::vector<PAGE> pages;
    // The row count uses the same h + 3 pitch as the drawing. For example, a height of 6600, a
    // reserve of 800 and h = 50 give 5800 / 53 = 109 rows. A reserve at or above the page height
    // gives zero or fewer rows, which puts everything on one page.
    PaginerFiche(debit.PiecesSaisies, pages,
                 (imprimante.HauteurPage() - reserve) / (std::abs(mise.h) + 3));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            imprimante.NouvellePage();
        DessinerPageFiche(c, mise, pages[i], debit, essences, reglages);
    }
    return imprimante.FinDocument();
}

bool ImprimerRecapitulatif(Imprimante& imprimante, const std::vector<METRAGE>& metrages,
                           int32_t inutilises, const ReglagesDessin& reglages) {
    if (!imprimante.DebutDocument())
        return false;
    Canvas& c = imprimante.Canevas();
    c.ModePixels();
    c.TaillePolice(PoliceTableau);
    c.Gras(false);
    const int32_t h = c.HauteurTexte();
    const int32_t cw = c.LargeurMoyenne();
    const int32_t largeur = imprimante.LargeurPage();
    const std::string& titre = reglages.Mots.TitreRecapitulatif;
    // The title is centred by character count times the average width, not by its measured width.
    c.Texte({(largeur - static_cast<int32_t>(NombreCaracteres(titre)) * cw) / 2, 2}, titre);
    c.Gras(true);
    // A vertical divider at mid-page runs from under the 2h + 18 title band down to the page
    // bottom.
    const int32_t q = (largeur - 16) / 2;
    c.Ligne({q, 2 * h + 18}, {q, imprimante.HauteurPage()});
    DessinerLignesRecapitulatif(c, metrages, inutilises, 2 * h + 18, largeur, h, cw, reglages);
    return imprimante.FinDocument();
}

// AucuneVue returns true with no document started.
bool ImprimerVue(Imprimante& imprimante, Vue vue, const Debit& debit,
                 const std::vector<std::string>& essences, const ReglagesDessin& reglages,
                 Commande commande, const Provenance& provenance, int32_t reserve) {
    switch (vue) {
    case VuePanneaux:
        return ImprimerPanneaux(imprimante, debit, essences, reglages);
    case VuePieces:
        return ImprimerPieces(imprimante, debit, essences, reglages, commande);
    case VueFiche:
        return ImprimerFiche(imprimante, debit, essences, reglages, commande, reserve);
    case VueRecapitulatif:
        return ImprimerRecapitulatif(imprimante, debit.Metrages, PanneauxInutilises(debit.Panneaux),
                                     reglages);
    case VueAtelier:
        return ImprimerAtelier(imprimante, debit, essences, reglages, provenance);
    case VueEtiquettes:
        return ImprimerEtiquettes(imprimante, debit, essences, reglages);
    case AucuneVue:
        break;
    }
    return true;
}

} // namespace tavelune
