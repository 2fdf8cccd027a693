#include "engine/OrdreDeCoupe.h"

#include <algorithm>
#include <optional>

namespace tavelune {

namespace {

// Everything is worked out from the sheet's top-left corner, where the drawing and
// the placement both start: u runs right along the length, v runs down the width.
struct Zone {
    int64_t u0, v0, u1, v1;
};

// A side of the glass a cut runs along: its extent across the cut (lo, hi) on one axis.
struct Intervalle {
    int64_t lo, hi;
};

class Repere {
public:
    explicit Repere(const MONRect& r)
        : gauche_(std::min(r.Left, r.Right)), haut_(std::max(r.Top, r.Bottom)) {}

    Zone EnZone(const MONRect& r) const {
        return {std::min(r.Left, r.Right) - gauche_, haut_ - std::max(r.Top, r.Bottom),
                std::max(r.Left, r.Right) - gauche_, haut_ - std::min(r.Top, r.Bottom)};
    }

    MONRect EnRect(const Zone& z) const {
        return {static_cast<int32_t>(gauche_ + z.u0), static_cast<int32_t>(haut_ - z.v0),
                static_cast<int32_t>(gauche_ + z.u1), static_cast<int32_t>(haut_ - z.v1)};
    }

private:
    int64_t gauche_;
    int64_t haut_;
};

Intervalle Le(const Zone& z, SensCoupe sens) {
    // A vertical cut splits along u; a horizontal one along v.
    return sens == SensCoupe::Verticale ? Intervalle{z.u0, z.u1} : Intervalle{z.v0, z.v1};
}

Zone Restreinte(const Zone& z, SensCoupe sens, Intervalle i) {
    return sens == SensCoupe::Verticale ? Zone{i.lo, z.v0, i.hi, z.v1}
                                        : Zone{z.u0, i.lo, z.u1, i.hi};
}

SensCoupe Autre(SensCoupe sens) {
    return sens == SensCoupe::Verticale ? SensCoupe::Horizontale : SensCoupe::Verticale;
}

struct Verre {
    Zone zone;
    std::vector<Zone> pieces;
};

// One series of parallel cuts across a piece of glass: its bands and the strips
// between them that hold pieces (the other strips are waste).
struct Serie {
    std::vector<Intervalle> bandes;
    std::vector<Verre> bandesDeVerre;
};

// Pieces closer than a kerf along the axis cannot be parted there: they form one
// strip. Waste before, between and after the strips is cut off, the band starting
// at the piece's edge and clipped by the glass or an earlier band when the waste is
// narrower than the kerf.
Serie Partager(const Verre& verre, SensCoupe sens, int64_t trait) {
    std::vector<Zone> pieces = verre.pieces;
    std::sort(pieces.begin(), pieces.end(),
              [sens](const Zone& a, const Zone& b) { return Le(a, sens).lo < Le(b, sens).lo; });
    const Intervalle bord = Le(verre.zone, sens);
    Serie serie;
    int64_t libre = bord.lo; // where the glass not yet parted starts
    std::size_t k = 0;
    while (k < pieces.size()) {
        Intervalle bande = Le(pieces[k], sens);
        Verre morceau{{}, {}};
        for (; k < pieces.size() && Le(pieces[k], sens).lo < bande.hi + trait; ++k) {
            bande.hi = std::max(bande.hi, Le(pieces[k], sens).hi);
            morceau.pieces.push_back(pieces[k]);
        }
        if (bande.lo > libre)
            serie.bandes.push_back({std::max(libre, bande.lo - trait), bande.lo});
        morceau.zone = Restreinte(verre.zone, sens, bande);
        serie.bandesDeVerre.push_back(std::move(morceau));
        libre = bande.hi;
        if (bande.hi < bord.hi) {
            serie.bandes.push_back({bande.hi, std::min(bord.hi, bande.hi + trait)});
            libre = serie.bandes.back().hi;
        }
    }
    return serie;
}

bool Seule(const Verre& verre) {
    if (verre.pieces.size() != 1)
        return false;
    const Zone& p = verre.pieces.front();
    const Zone& z = verre.zone;
    return p.u0 == z.u0 && p.v0 == z.v0 && p.u1 == z.u1 && p.v1 == z.v1;
}

class Derivation {
public:
    Derivation(const Repere& repere, int64_t trait) : repere_(repere), trait_(trait) {}

    // The cuts when the first series runs this way; nothing when it cannot.
    std::optional<std::vector<Coupe>> Depuis(const Verre& feuille, SensCoupe sens) {
        coupes_.clear();
        if (Seule(feuille))
            return coupes_;
        const Serie serie = Partager(feuille, sens, trait_);
        if (serie.bandes.empty())
            return std::nullopt;
        Emettre(feuille, serie, sens, 1);
        return coupes_;
    }

private:
    // The series first, then each strip as a whole, as the glass comes off the table.
    void Emettre(const Verre& verre, const Serie& serie, SensCoupe sens, int32_t niveau) {
        for (const Intervalle& b : serie.bandes)
            Ajouter(verre.zone, b, sens, niveau);
        for (const Verre& bande : serie.bandesDeVerre)
            Separer(bande, Autre(sens), niveau + 1);
    }

    void Separer(const Verre& verre, SensCoupe sens, int32_t niveau) {
        if (verre.pieces.empty() || Seule(verre))
            return;
        // No band across a strip that needs one: its pieces are not parted by cuts
        // from edge to edge, a plan the checker refuses. Stop rather than turn forever.
        const Serie serie = Partager(verre, sens, trait_);
        if (!serie.bandes.empty())
            Emettre(verre, serie, sens, niveau);
    }

    void Ajouter(const Zone& z, Intervalle b, SensCoupe sens, int32_t niveau) {
        const bool verticale = sens == SensCoupe::Verticale;
        const Zone bande = Restreinte(z, sens, b);
        Coupe c;
        c.Numero = static_cast<int32_t>(coupes_.size()) + 1;
        c.Niveau = niveau;
        c.Sens = sens;
        c.Position = static_cast<int32_t>(b.lo);
        c.Longueur = static_cast<int32_t>(verticale ? z.v1 - z.v0 : z.u1 - z.u0);
        c.Bande = repere_.EnRect(bande);
        coupes_.push_back(c);
    }

    const Repere& repere_;
    int64_t trait_;
    std::vector<Coupe> coupes_;
};

// Fewer turns of the glass first, then less cutting.
std::pair<int32_t, int64_t> Rang(const std::vector<Coupe>& coupes) {
    int32_t niveau = 0;
    int64_t longueur = 0;
    for (const Coupe& c : coupes) {
        niveau = std::max(niveau, c.Niveau);
        longueur += c.Longueur;
    }
    return {niveau, longueur};
}

// The first cut after which this side of the piece borders its piece of glass: a
// band touching it along its whole length. Every band spans the glass it splits, so
// the nearest such band is the glass's edge.
int32_t CoteLibere(const std::vector<Coupe>& coupes, const auto& touche) {
    for (const Coupe& c : coupes)
        if (touche(c))
            return c.Numero;
    return coupes.empty() ? 0 : coupes.back().Numero;
}

bool Couvre(const Zone& z, const Zone& bande, SensCoupe sens) {
    const Intervalle le = Le(z, sens);
    const Intervalle travers = Le(z, Autre(sens));
    const Intervalle b = Le(bande, sens);
    const Intervalle bt = Le(bande, Autre(sens));
    return b.lo >= le.lo && b.hi <= le.hi && bt.lo == travers.lo && bt.hi == travers.hi;
}

bool SeTouchent(const Zone& a, const Zone& b) {
    return a.u0 < b.u1 && b.u0 < a.u1 && a.v0 < b.v1 && b.v0 < a.v1;
}

} // namespace

std::vector<Coupe> OrdreDesCoupes(const Panneau_p& feuille, int32_t traitScie) {
    if (feuille.Pieces.empty())
        return {};
    const Repere repere(feuille.Rect);
    Verre verre{repere.EnZone(feuille.Rect), {}};
    for (const TPiece& p : feuille.Pieces)
        verre.pieces.push_back(repere.EnZone(p.RectHorsTout));
    Derivation derivation(repere, std::max(traitScie, 0));
    // Every strip is turned once its series is cut, so only the first series has a
    // choice of direction: keep the one that turns the glass the fewest times, then
    // the shorter, then the vertical one.
    const auto verticales = derivation.Depuis(verre, SensCoupe::Verticale);
    const auto horizontales = derivation.Depuis(verre, SensCoupe::Horizontale);
    if (!verticales || !horizontales)
        return verticales ? *verticales : horizontales.value_or(std::vector<Coupe>{});
    return Rang(*horizontales) < Rang(*verticales) ? *horizontales : *verticales;
}

int32_t CoupeQuiLibere(const std::vector<Coupe>& coupes, const Panneau_p& feuille,
                       std::size_t indexPiece) {
    const MONRect& p = feuille.Pieces.at(indexPiece).RectHorsTout;
    const MONRect& f = feuille.Rect;
    const auto enHauteur = [&](const Coupe& c) {
        return c.Sens == SensCoupe::Verticale && c.Bande.Bottom <= p.Bottom && c.Bande.Top >= p.Top;
    };
    const auto enLargeur = [&](const Coupe& c) {
        return c.Sens == SensCoupe::Horizontale && c.Bande.Left <= p.Left &&
               c.Bande.Right >= p.Right;
    };
    int32_t n = 0;
    const auto cote = [&](bool auBord, const auto& touche) {
        if (!auBord)
            n = std::max(n, CoteLibere(coupes, touche));
    };
    cote(p.Left == f.Left, [&](const Coupe& c) { return enHauteur(c) && c.Bande.Right == p.Left; });
    cote(p.Right == f.Right,
         [&](const Coupe& c) { return enHauteur(c) && c.Bande.Left == p.Right; });
    cote(p.Top == f.Top, [&](const Coupe& c) { return enLargeur(c) && c.Bande.Bottom == p.Top; });
    cote(p.Bottom == f.Bottom,
         [&](const Coupe& c) { return enLargeur(c) && c.Bande.Top == p.Bottom; });
    return n;
}

std::vector<MONRect> ChutesRestantes(const Panneau_p& feuille, const std::vector<Coupe>& coupes) {
    if (feuille.Pieces.empty())
        return {};
    const Repere repere(feuille.Rect);
    std::vector<Zone> morceaux{repere.EnZone(feuille.Rect)};
    // Each cut splits the one piece of glass its band spans, leaving what lies on
    // either side of the band.
    for (const Coupe& c : coupes) {
        const Zone bande = repere.EnZone(c.Bande);
        const auto coupe = std::find_if(morceaux.begin(), morceaux.end(),
                                        [&](const Zone& z) { return Couvre(z, bande, c.Sens); });
        if (coupe == morceaux.end())
            continue;
        const Zone z = *coupe;
        morceaux.erase(coupe);
        const Intervalle le = Le(z, c.Sens);
        const Intervalle b = Le(bande, c.Sens);
        for (const Intervalle part : {Intervalle{le.lo, b.lo}, Intervalle{b.hi, le.hi}})
            if (part.hi > part.lo)
                morceaux.push_back(Restreinte(z, c.Sens, part));
    }
    std::vector<MONRect> chutes;
    for (const Zone& z : morceaux)
        if (std::none_of(feuille.Pieces.begin(), feuille.Pieces.end(), [&](const TPiece& p) {
                return SeTouchent(z, repere.EnZone(p.RectHorsTout));
            }))
            chutes.push_back(repere.EnRect(z));
    return chutes;
}

} // namespace tavelune
