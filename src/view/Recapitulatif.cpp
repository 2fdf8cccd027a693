/*
 * Builds and draws the cutting summary. CalculerRecapitulatif groups the result sheets that have
 * something cut on them under a text key made by CleGroupe, then adds up each group's figures,
 * converted to metres or to the job's unit. ChiffresRecapitulatif and LigneInutilises turn those
 * totals into the texts that DessinerLignesRecapitulatif draws. HauteurRecapitulatif must give the
 * same height the drawing uses, 6 × (h + 4) per group.
 */
#include "view/Recapitulatif.h"

#include "strings/Legendes.h"
#include "strings/Nombres.h"
#include "strings/Texte.h"

#include <algorithm>
#include <array>

namespace tavelune {

namespace {

// With UniteRecap 1, millimetres become metres (divide by 1000); any other value uses the job
// unit's factor.
double DiviseurLongueur(const ReglagesDessin& r) {
    return r.UniteRecap == 1 ? 1000.0 : static_cast<double>(r.UniteJob.Facteur);
}

// The square of the length divisor, because surfaces are in square millimetres. For metres, 7 222
// 500 mm² / 1 000 000 = 7.2225 m².
double DiviseurSurface(const ReglagesDessin& r) {
    const double d = DiviseurLongueur(r);
    return d * d;
}

std::string TexteUnite(const ReglagesDessin& r) {
    return r.UniteRecap == 1 ? std::string("m") : r.UniteJob.Nom;
}

// Adds in double and keeps the single-precision sum.
void Ajouter(float& somme, double valeur) {
    somme = static_cast<float>(somme + valeur);
}

} // namespace

// Groups are matched by this text alone. Two sheets whose sizes print the same after rounding
// therefore fall in one group.
std::string CleGroupe(const Panneau_p& panneau, const std::vector<std::string>& essences,
                      int32_t typeDebit, const ReglagesDessin& reglages) {
    const double diviseur = DiviseurLongueur(reglages);
    const auto cote = [&](int32_t v) {
        return TexteCote(static_cast<float>(v / diviseur), reglages.Separateur,
                         DecimalesLongueur(diviseur));
    };
    // For a complex cutting job, thickness and essence also tell groups apart. An essence with no
    // name found is written as the "not specified" word, which is not lower-cased.
    const bool complexe = typeDebit == DebitComplexe;
    std::string t = cote(panneau.Longueur) + "x" + cote(panneau.Largeur);
    if (complexe)
        t += "x" + cote(panneau.Epaisseur);
    t += TexteUnite(reglages);
    if (complexe) {
        const std::string* essence = Entree(essences, panneau.Essence);
        t += " - " + (essence ? Minuscules(*essence) : reglages.Mots.NonSpecifie);
    }
    return t + " - " + NomSensMinuscule(reglages.Mots, panneau.Sens);
}

void CalculerRecapitulatif(std::vector<METRAGE>& metrages, const std::vector<Panneau_p>& panneaux,
                           const std::vector<std::string>& essences, int32_t typeDebit,
                           const ReglagesDessin& reglages) {
    // First pass: one key per cut sheet, kept parallel to `decoupes`. A group is added only on its
    // key's first appearance, so groups stay in the order their first sheet comes.
    metrages.clear();
    const std::vector<const Panneau_p*> decoupes = PanneauxDecoupes(panneaux);
    std::vector<std::string> cles;
    cles.reserve(decoupes.size());
    for (const Panneau_p* p : decoupes) {
        cles.push_back(CleGroupe(*p, essences, typeDebit, reglages));
        if (!std::any_of(metrages.begin(), metrages.end(),
                         [&](const METRAGE& m) { return m.Libelle == cles.back(); }))
            metrages.push_back({cles.back()});
    }
    const double longueur = DiviseurLongueur(reglages);
    const double surface = DiviseurSurface(reglages);
    // Second pass: every sheet is checked against every group, which costs groups × sheets
    // comparisons.
    for (METRAGE& m : metrages)
        for (std::size_t i = 0; i < decoupes.size(); ++i) {
            if (cles[i] != m.Libelle)
                continue;
            const Panneau_p& p = *decoupes[i];
            ++m.NbPanneaux;
            float pieces = 0;
            for (const TPiece& piece : p.Pieces)
                Ajouter(pieces, piece.Surface);
            float chutes = 0;
            // Waste areas with zero or negative area are skipped.
            for (const MONRect& r : p.Chutes)
                if (const int64_t aire = Aire(r); aire > 0)
                    Ajouter(chutes, static_cast<double>(aire));
            Ajouter(m.SurfacePanneaux, p.Surface / surface);
            Ajouter(m.SurfacePieces, pieces / surface);
            Ajouter(m.LineaireTotal, p.LineaireDecoupe / longueur);
            Ajouter(m.SurfaceChutes, chutes / surface);
            // The rate is recomputed after each sheet, so the last value comes from the group's
            // totals. For example, 1.5 m² of waste on 7.2225 m² of sheets gives 20.77 %.
            m.TauxChutes = m.SurfacePanneaux == 0
                               ? 0.0f
                               : static_cast<float>(static_cast<double>(m.SurfaceChutes) /
                                                    m.SurfacePanneaux * 100);
        }
}

// Only the per-character width changes here: Fit is given cw + 1.
std::string Raccourcir(const std::string& texte, int32_t cw, int32_t largeur) {
    return Fit(texte, largeur, cw + 1);
}

std::array<std::string, 6> ChiffresRecapitulatif(const METRAGE& m, const ReglagesDessin& reglages) {
    const MotsDessin& mots = reglages.Mots;
    const std::string u = TexteUnite(reglages);
    const std::string panneaux = Minuscules(mots.NomPanneaux) + " : ";
    const std::string pieces = Minuscules(mots.NomPieces) + " : ";
    const auto nombre = [&](float v) { return TexteCote(v, reglages.Separateur); };
    // The order here is the order the figures are drawn, top to bottom. Only the linear length
    // takes its decimal count from the unit divisor.
    return {mots.PrefixeNombre + panneaux + std::to_string(m.NbPanneaux),
            mots.PrefixeSurface + panneaux + nombre(m.SurfacePanneaux) + " " + u + "²",
            mots.PrefixeLineaire +
                TexteCote(m.LineaireTotal, reglages.Separateur,
                          DecimalesLongueur(DiviseurLongueur(reglages))) +
                " " + u,
            mots.PrefixeSurface + pieces + nombre(m.SurfacePieces) + " " + u + "²",
            mots.PrefixeChutes + nombre(m.SurfaceChutes) + " " + u + "²",
            mots.PrefixeTaux + nombre(m.TauxChutes) + " %"};
}

std::string LigneInutilises(int32_t inutilises, const ReglagesDessin& reglages) {
    const MotsDessin& mots = reglages.Mots;
    return mots.PrefixeNombre + Minuscules(mots.NomPanneaux) + mots.SansDecoupe +
           std::to_string(inutilises);
}

// Each group takes six rows of h + 4. With h = 13, two groups and some unused sheets: 2 × 102 + 2
// + 17 = 223.
int32_t HauteurRecapitulatif(std::size_t lignes, int32_t inutilises, int32_t h) {
    return static_cast<int32_t>(lignes) * (6 * h + 24) + 2 + (inutilises > 0 ? h + 4 : 0);
}

void DessinerLignesRecapitulatif(Canvas& c, const std::vector<METRAGE>& metrages,
                                 int32_t inutilises, int32_t y, int32_t largeur, int32_t h,
                                 int32_t cw, const ReglagesDessin& reglages) {
    // Splits the width into two columns. With largeur 400, q = 192: the labels are cut to 188 and
    // the figures start at 193.
    const int32_t q = (largeur - 16) / 2;
    for (std::size_t i = 0; i < metrages.size(); ++i) {
        const METRAGE& m = metrages[i];
        c.Gras(true);
        c.Texte({1, y}, Raccourcir(m.Libelle, cw, q - 4));
        c.Gras(false);
        const auto chiffres = ChiffresRecapitulatif(m, reglages);
        for (std::size_t k = 0; k < chiffres.size(); ++k)
            c.Texte({q + 1, y + static_cast<int32_t>(k) * (h + 4)}, chiffres[k]);
        // A separator goes between groups, and before the unused-sheets line when that line
        // exists. It sits 2 below the sixth row's text.
        if (i + 1 < metrages.size() || inutilises > 0) {
            const int32_t separateur = y + 5 * (h + 4) + h + 2;
            c.Ligne({0, separateur}, {largeur, separateur});
        }
        y += 6 * (h + 4);
    }
    if (inutilises > 0) {
        // Set again because with no groups the loop never resets the font.
        c.Gras(false);
        c.Texte({q + 1, y}, LigneInutilises(inutilises, reglages));
    }
}

} // namespace tavelune
