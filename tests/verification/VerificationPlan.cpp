/*
 * Checks a cutting plan against its rules and returns one text per problem found; an empty vector
 * means nothing was found. Verificateur walks every panel in order. It checks waste and piece
 * bounds, overlaps, whether the pieces can be parted by straight cuts leaving the saw kerf, and
 * each piece's size, margins, grain, thickness and species. It then replays the panel's cuts
 * through Rejeu and, finally, counts placed and unplaced copies against the entered pieces. Rejeu
 * starts from the whole sheet and splits one glass piece per cut. At the end, each piece must
 * match a leftover exactly, and the leftovers touching no piece must equal the announced waste.
 */
#include "VerificationPlan.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace tavelune::test {

namespace {

// A rectangle in 64-bit coordinates, well formed when x0 <= x1 and y0 <= y1.
struct Boite {
    int64_t x0, y0, x1, y1;
};

// Bottom becomes y0 and Top becomes y1, so y grows upward. For example, {Left 0, Top 300, Right
// 500, Bottom 0} gives x 0..500 and y 0..300.
Boite EnBoite(const MONRect& r) {
    return {r.Left, r.Bottom, r.Right, r.Top};
}

bool Correcte(const Boite& b) {
    return b.x0 <= b.x1 && b.y0 <= b.y1;
}

// Only a is required to be well formed, and its edges may lie on b's edges.
bool Dedans(const Boite& a, const Boite& b) {
    return Correcte(a) && b.x0 <= a.x0 && a.x1 <= b.x1 && b.y0 <= a.y0 && a.y1 <= b.y1;
}

bool SeChevauchent(const Boite& a, const Boite& b) {
    return std::max(a.x0, b.x0) < std::min(a.x1, b.x1) &&
           std::max(a.y0, b.y0) < std::min(a.y1, b.y1);
}

// Prints in MONRect order (Left, Top, Right, Bottom), not in Boite order.
std::string Texte(const MONRect& r) {
    std::ostringstream s;
    s << '{' << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom << '}';
    return s.str();
}

// Whether the boxes can be parted by a sequence of edge-to-edge cuts, each leaving
// at least `trait` between the boxes on either side. Any cut that parts them will do:
// the boxes on each side of a sound sequence's cuts stay parted after another cut. The
// cut nearest the middle keeps the recursion shallow.
bool Guillotine(std::vector<Boite> boites, int64_t trait) {
    if (boites.size() < 2)
        return true;
    for (const bool enX : {true, false}) {
        const auto debut = [&](const Boite& b) { return enX ? b.x0 : b.y0; };
        const auto fin = [&](const Boite& b) { return enX ? b.x1 : b.y1; };
        // Sorting by start reorders the copy for this axis; the next axis sorts it again.
        std::sort(boites.begin(), boites.end(),
                  [&](const Boite& a, const Boite& b) { return debut(a) < debut(b); });
        std::optional<std::size_t> coupe;
        int64_t finMax = INT64_MIN;
        const std::size_t milieu = boites.size() / 2;
        // Trace with trait 4 and x-ranges 0..100, 104..200, 300..400. At k=0, finMax is 100 and
        // 104 >= 104, so a cut after one box is possible. At k=1, finMax is 200 and 300 >= 204,
        // also possible. With milieu 1, the cut at index 1 has distance 0 and is kept.
        for (std::size_t k = 0; k + 1 < boites.size(); ++k) {
            finMax = std::max(finMax, fin(boites[k]));
            // finMax is the largest end among all boxes before the cut, so the gap is measured
            // from the furthest-reaching one, not only from box k.
            const bool possible = finMax + trait <= debut(boites[k + 1]);
            const auto ecart = [&](std::size_t i) { return i > milieu ? i - milieu : milieu - i; };
            if (possible && (!coupe || ecart(k + 1) < ecart(*coupe)))
                coupe = k + 1;
        }
        if (coupe) {
            const auto m = boites.begin() + static_cast<std::ptrdiff_t>(*coupe);
            return Guillotine({boites.begin(), m}, trait) && Guillotine({m, boites.end()}, trait);
        }
    }
    // Neither axis offers a cut for a set of two or more boxes.
    return false;
}

// A piece of glass while the cuts are replayed: the level and direction of the cut
// that made it (none for the whole sheet).
struct Morceau {
    Boite b;
    int32_t niveau = 0;
    std::optional<SensCoupe> sens;
};

class Rejeu {
public:
    // The only starting piece is the whole sheet, at level 0 with no direction, so the first cut
    // on it always gets level 1.
    Rejeu(const Panneau_p& feuille, int64_t trait)
        : feuille_(feuille), trait_(trait), morceaux_{{EnBoite(feuille.Rect), 0, std::nullopt}} {}

    std::vector<std::string> Rejouer(const std::vector<Coupe>& coupes) {
        // Cuts are expected to be numbered 1, 2, 3… in list order.
        for (std::size_t k = 0; k < coupes.size(); ++k)
            Couper(static_cast<int32_t>(k) + 1, coupes[k]);
        // A piece counts as detached only if some leftover equals its RectHorsTout on all four
        // sides.
        for (const TPiece& p : feuille_.Pieces)
            if (std::none_of(morceaux_.begin(), morceaux_.end(), [&](const Morceau& m) {
                    return Identiques(m.b, EnBoite(p.RectHorsTout));
                }))
                fautes_.push_back("piece " + std::to_string(p.Numero) + " " +
                                  Texte(p.RectHorsTout) + " pas detachee par les coupes");
        VerifierChutes(ChutesRestantes(feuille_, coupes));
        return fautes_;
    }

private:
    static bool Identiques(const Boite& a, const Boite& b) {
        return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    }

    static std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>>
    Triees(const std::vector<Boite>& boites) {
        std::vector<std::tuple<int64_t, int64_t, int64_t, int64_t>> t;
        for (const Boite& b : boites)
            t.emplace_back(b.x0, b.y0, b.x1, b.y1);
        std::sort(t.begin(), t.end());
        return t;
    }

    // The waste that goes back to the rack: the pieces of glass the replay leaves
    // that touch no piece.
    void VerifierChutes(const std::vector<MONRect>& annoncees) {
        std::vector<Boite> attendues;
        for (const Morceau& m : morceaux_)
            if (std::none_of(feuille_.Pieces.begin(), feuille_.Pieces.end(), [&](const TPiece& p) {
                    return SeChevauchent(m.b, EnBoite(p.RectHorsTout));
                }))
                attendues.push_back(m.b);
        std::vector<Boite> lues;
        for (const MONRect& r : annoncees)
            lues.push_back(EnBoite(r));
        // A sheet without pieces is expected to have no waste at all, whatever glass remains.
        if (feuille_.Pieces.empty())
            attendues.clear();
        // Both lists are compared sorted, so order does not matter but duplicates do.
        if (Triees(lues) != Triees(attendues))
            fautes_.push_back("chutes restantes: " + std::to_string(lues.size()) + " au lieu de " +
                              std::to_string(attendues.size()) + " ou autres");
    }

    // Along the cut's crossing axis (lo, hi) and across it, for either direction.
    static std::pair<int64_t, int64_t> Travers(const Boite& b, SensCoupe s) {
        return s == SensCoupe::Verticale ? std::pair{b.x0, b.x1} : std::pair{b.y0, b.y1};
    }
    static std::pair<int64_t, int64_t> Long(const Boite& b, SensCoupe s) {
        return s == SensCoupe::Verticale ? std::pair{b.y0, b.y1} : std::pair{b.x0, b.x1};
    }

    // The band must span the glass along the cut, lie inside it across the cut, and not be the
    // whole glass. Its width must equal the kerf; a narrower band is allowed only at an edge. A
    // zero-width band is also refused at an edge. For example, with glass 0..1000 and trait 4:
    // 300..304 passes, 0..2 passes as an edge trim, and 500..500 passes only when trait is 0.
    bool Traverse(const Boite& bande, const Boite& verre, SensCoupe s) const {
        const auto [a0, a1] = Travers(bande, s);
        const auto [g0, g1] = Travers(verre, s);
        const int64_t large = a1 - a0;
        const bool auBord = a0 == g0 || a1 == g1;
        return Long(bande, s) == Long(verre, s) && g0 <= a0 && a0 <= a1 && a1 <= g1 &&
               !(a0 == g0 && a1 == g1) && (large > 0 || !auBord) &&
               (large == trait_ || (large < trait_ && auBord));
    }

    void Couper(int32_t numero, const Coupe& c) {
        const std::string nom = "coupe " + std::to_string(numero) + " ";
        // A wrong number is recorded, but the replay goes on.
        if (c.Numero != numero)
            fautes_.push_back(nom + "numerotee " + std::to_string(c.Numero));
        const Boite bande = EnBoite(c.Bande);
        // The first leftover the band crosses is the one cut.
        const auto it = std::find_if(morceaux_.begin(), morceaux_.end(), [&](const Morceau& m) {
            return Traverse(bande, m.b, c.Sens);
        });
        if (it == morceaux_.end()) {
            fautes_.push_back(nom + Texte(c.Bande) + " ne traverse aucun morceau de bord en bord");
            return;
        }
        const Morceau verre = *it;
        morceaux_.erase(it);
        // A cut in the same direction as the one that made the piece keeps its level, and a change
        // of direction adds one.
        const int32_t niveau = verre.sens == c.Sens ? verre.niveau : verre.niveau + 1;
        if (c.Niveau != niveau)
            fautes_.push_back(nom + "au niveau " + std::to_string(c.Niveau) + " au lieu de " +
                              std::to_string(niveau));
        const auto [l0, l1] = Long(verre.b, c.Sens);
        const bool verticale = c.Sens == SensCoupe::Verticale;
        // For a vertical cut, position is measured from the sheet's Left. For a horizontal cut, it
        // is measured down from the sheet's Top.
        const int64_t position = verticale ? int64_t{c.Bande.Left} - feuille_.Rect.Left
                                           : int64_t{feuille_.Rect.Top} - c.Bande.Top;
        if (c.Longueur != l1 - l0 || c.Position != position)
            fautes_.push_back(nom + "longueur ou position fausse");
        const auto [a0, a1] = Travers(bande, c.Sens);
        const auto [g0, g1] = Travers(verre.b, c.Sens);
        // The glass on either side of the band becomes a new leftover, and the band itself is
        // lost. An empty side, as when the band lies on an edge, makes no piece.
        for (const auto& [d, f] : {std::pair{g0, a0}, std::pair{a1, g1}}) {
            if (d == f)
                continue;
            Boite part = verre.b;
            (verticale ? part.x0 : part.y0) = d;
            (verticale ? part.x1 : part.y1) = f;
            // The new parts carry the cut's declared level, not the computed one.
            morceaux_.push_back({part, c.Niveau, c.Sens});
        }
    }

    const Panneau_p& feuille_;
    int64_t trait_;
    std::vector<Morceau> morceaux_;
    std::vector<std::string> fautes_;
};

using Identite = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;

// Two pieces count as the same only if number, sizes, thickness, species and grain all match.
Identite IdentiteDe(const TPiece& p) {
    return {p.Numero, p.Longueur, p.Largeur, p.Epaisseur, p.Essence, p.Sens};
}

class Verificateur {
public:
    explicit Verificateur(const Debit& debit) : debit_(debit) {
        // Negative margins are treated as zero.
        ml_ = std::max<int64_t>(debit.MargesJob.MargeLongueur, 0);
        mL_ = std::max<int64_t>(debit.MargesJob.MargeLargeur, 0);
    }

    std::vector<std::string> Verifier() {
        for (std::size_t k = 0; k < debit_.Panneaux.size(); ++k)
            VerifierPanneau(k, debit_.Panneaux[k]);
        VerifierComptes();
        return fautes_;
    }

private:
    void Faute(std::size_t k, const std::string& quoi) {
        std::ostringstream s;
        s << "plaque " << k << ": " << quoi;
        fautes_.push_back(s.str());
    }

    void VerifierPanneau(std::size_t k, const Panneau_p& panneau) {
        const Boite plaque{0, 0, panneau.Longueur, panneau.Largeur};
        std::vector<Boite> occupe;
        for (const MONRect& c : panneau.Chutes) {
            const Boite b = EnBoite(c);
            // Bad waste is still added to occupe, so it also takes part in the overlap test.
            if (!Dedans(b, plaque) || b.x0 == b.x1 || b.y0 == b.y1)
                Faute(k, "chute " + Texte(c) + " vide ou hors de la plaque");
            occupe.push_back(b);
        }
        for (const TPiece& piece : panneau.Pieces) {
            VerifierPiece(k, panneau, piece, plaque);
            occupe.push_back(EnBoite(piece.RectHorsTout));
            ++placees_[IdentiteDe(piece)];
            ++parNumero_[piece.Numero];
        }
        // Pieces were pushed after all the waste, so they are the last Pieces.size() boxes of
        // occupe.
        std::vector<Boite> pieces(occupe.end() - static_cast<std::ptrdiff_t>(panneau.Pieces.size()),
                                  occupe.end());
        if (!Guillotine(std::move(pieces), std::max<int64_t>(debit_.TraitScie, 0)))
            Faute(k, "pas de suite de coupes de bout en bout laissant le trait de scie");
        // The indexes in the message count the waste first, then the pieces.
        for (std::size_t a = 0; a < occupe.size(); ++a)
            for (std::size_t b = a + 1; b < occupe.size(); ++b)
                if (SeChevauchent(occupe[a], occupe[b]))
                    Faute(k, "chevauchement entre les rectangles " + std::to_string(a) + " et " +
                                 std::to_string(b));
        const int32_t trait = std::max(debit_.TraitScie, 0);
        for (const std::string& f : VerifierCoupes(panneau, trait, OrdreDesCoupes(panneau, trait)))
            Faute(k, f);
        if (panneau.LineaireDecoupe < 0)
            Faute(k, "longueur de coupe negative");
    }

    void VerifierPiece(std::size_t k, const Panneau_p& panneau, const TPiece& piece,
                       const Boite& plaque) {
        const std::string nom = "piece " + std::to_string(piece.Numero) + " " +
                                Texte(piece.RectCoupe) + " " + Texte(piece.RectHorsTout);
        const Boite coupe = EnBoite(piece.RectCoupe);
        const Boite horsTout = EnBoite(piece.RectHorsTout);
        // Both rectangles must lie on the panel, and the cut rectangle must lie within the outer
        // one.
        if (!Dedans(horsTout, plaque) || !Dedans(coupe, plaque) || !Dedans(coupe, horsTout))
            Faute(k, nom + " deborde");
        // A square piece, or equal margins, may read both ways: either reading will do.
        const auto pose = [&](int64_t lx, int64_t ly, int64_t mx, int64_t my) {
            return coupe.x1 - coupe.x0 == lx && coupe.y1 - coupe.y0 == ly &&
                   coupe.x0 - horsTout.x0 == mx && horsTout.x1 - coupe.x1 == mx &&
                   horsTout.y1 - coupe.y1 == my && coupe.y0 - horsTout.y0 == my;
        };
        // For example, with Longueur 500, Largeur 300, ml_ 10 and mL_ 5, the upright reading needs
        // a 500 by 300 cut rectangle. It must have 10 on the left and right and 5 at the top and
        // bottom, so the outer rectangle is 520 by 310.
        const bool droite = pose(piece.Longueur, piece.Largeur, ml_, mL_);
        const bool tournee = pose(piece.Largeur, piece.Longueur, mL_, ml_);
        if (piece.Longueur <= 0 || piece.Largeur <= 0 || (!droite && !tournee))
            Faute(k, nom + " n'a pas ses dimensions et ses marges");
        const auto fixe = [](int32_t s) { return s == Horizontal || s == Vertical; };
        // The grain is checked only when both piece and panel have a fixed direction. Equal
        // directions require the upright reading, and different ones require the turned reading.
        if (fixe(piece.Sens) && fixe(panneau.Sens) &&
            !(piece.Sens == panneau.Sens ? droite : tournee))
            Faute(k, nom + " contre le sens des motifs");
        // For example, a 4 mm piece with EcartEpaisseur 2 needs a 6 mm panel, or any panel of 6 mm
        // or more when EpaisseurSuperieure is set.
        const int64_t e = int64_t{piece.Epaisseur} + debit_.MargesJob.EcartEpaisseur;
        const bool epaisseur = panneau.Epaisseur == e ||
                               (debit_.MargesJob.EpaisseurSuperieure && panneau.Epaisseur >= e);
        if (!epaisseur || panneau.Essence != piece.Essence)
            Faute(k, nom + " sur une plaque d'une autre epaisseur ou essence");
    }

    void VerifierComptes() {
        std::map<Identite, int64_t> voulues;
        std::map<int32_t, int64_t> vouluesParNumero;
        for (const TPiece& p : debit_.PiecesSaisies) {
            // A negative Nb counts as zero copies wanted.
            voulues[IdentiteDe(p)] += std::max(p.Nb, 0);
            vouluesParNumero[p.Numero] += std::max(p.Nb, 0);
        }
        for (const auto& [identite, n] : placees_)
            if (n > voulues[identite])
                fautes_.push_back("piece " + std::to_string(std::get<0>(identite)) +
                                  " placee trop souvent");
        for (int32_t numero : debit_.NonPlacees)
            ++parNumero_[numero];
        for (const auto& [numero, n] : vouluesParNumero)
            if (parNumero_[numero] != n)
                fautes_.push_back("piece " + std::to_string(numero) + ": " +
                                  std::to_string(parNumero_[numero]) + " copies au lieu de " +
                                  std::to_string(n));
        for (const auto& [numero, n] : parNumero_)
            if (!vouluesParNumero.count(numero))
                fautes_.push_back("piece inconnue " + std::to_string(numero));
    }

    const Debit& debit_;
    int64_t ml_;
    int64_t mL_;
    std::map<Identite, int64_t> placees_;
    std::map<int32_t, int64_t> parNumero_;
    std::vector<std::string> fautes_;
};

} // namespace

std::vector<std::string> VerifierPlan(const Debit& debit) {
    // Each call builds a fresh Verificateur, so no counts carry over between plans.
    return Verificateur(debit).Verifier();
}

std::vector<std::string> VerifierCoupes(const Panneau_p& feuille, int32_t trait,
                                        const std::vector<Coupe>& coupes) {
    // A negative kerf is replayed as zero.
    return Rejeu(feuille, std::max(trait, 0)).Rejouer(coupes);
}

} // namespace tavelune::test
