/*
 * Fills one copy of a starting sheet with pieces drawn from per-sort remaining counts, as one
 * randomized trial. Remplir copies the model sheet's free rectangles into a Feuille and runs one
 * driver. RemplirParPieces places sorts in weighted order through Placer, and RemplirParChutes
 * fills free rectangles one by one. The strip driver runs PoserBandes, which plans rows with
 * Ouvrante and Rangees, then fills what remains by free rectangle. Every placement goes through
 * Poser and Garder, which remove the used free rectangle, append the surviving strips at the end
 * and record the pose. Tirage multiplies each weight by noise drawn from the shared generator, so
 * the order of draws fixes the outcome for a given seed.
 */
#include "engine/RemplissageFeuille.h"

#include <algorithm>
#include <utility>

namespace tavelune {

namespace {

// The index of free rectangle r, looked for from the end where new ones go; none when it
// has no area (it was dropped) or is not there.
std::optional<std::size_t> Indice(const Feuille& feuille, const MONRect& r) {
    // Searching from the end finds the newest equal rectangle, which is where Garder just pushed
    // it. Example: a match at the last of five entries gives rend() - rbegin() - 1 = 4.
    const auto it = std::find(feuille.libres.rbegin(), feuille.libres.rend(), r);
    if (Aire(r) <= 0 || it == feuille.libres.rend())
        return std::nullopt;
    return static_cast<std::size_t>(feuille.libres.rend() - it) - 1;
}

} // namespace

// The weights of one fill: each sort's weight in the search, times some noise.
class RemplissageFeuille::Tirage {
public:
    // The references to poids and hasard must outlive the Tirage; Remplir keeps it local to one
    // fill.
    Tirage(const std::vector<double>& poids, std::mt19937_64& hasard, double bruit)
        : poids_(poids), hasard_(hasard), bruit_(1.0 - bruit, 1.0 + bruit) {}

    // Each call advances the shared generator, so the order of calls decides every later draw.
    double Bruit() { return bruit_(hasard_); }
    // Weight of sort t: its value times poids[t] times a fresh noise factor in [1 - bruit, 1 +
    // bruit).
    double Poids(std::size_t t, double valeur) { return valeur * poids_[t] * Bruit(); }

private:
    const std::vector<double>& poids_;
    std::mt19937_64& hasard_;
    std::uniform_real_distribution<double> bruit_;
};

// regle_ is built from all starting sheets, so the direction rule sees every sheet's direction,
// not only the one being filled.
RemplissageFeuille::RemplissageFeuille(const std::vector<Panneau_p>& depart,
                                       const std::vector<Sorte>& sortes, const Marges& marges,
                                       int32_t K, Horloge::time_point fin,
                                       const std::atomic<bool>* arret)
    : depart_(depart), sortes_(sortes), marges_(marges), K_(K), fin_(fin), arret_(arret),
      regle_(depart) {}

bool RemplissageFeuille::Convient(const Sorte& s, const Panneau_p& plaque) const {
    return regle_.Permet(s.piece.Sens, plaque.Sens) && PanneauConvient(plaque, s.piece, marges_);
}

RemplissageFeuille::Poses RemplissageFeuille::PosesPermises(const Sorte& s,
                                                            const Panneau_p& plaque) const {
    const bool libre = LibreDeTourner(s.piece.Sens, plaque.Sens);
    // Straight is allowed when the piece may turn or matches the sheet; turned is allowed when it
    // may turn or differs.
    return {libre || s.piece.Sens == plaque.Sens, libre || s.piece.Sens != plaque.Sens};
}

// restes is taken by value, so the fill consumes its own copy and the caller's counts stay as they
// were.
Feuille RemplissageFeuille::Remplir(std::size_t modele, std::vector<int32_t> restes,
                                    const Regles& regles, const std::vector<double>& poids,
                                    std::mt19937_64& hasard) const {
    Tirage tirage(poids, hasard, regles.bruit);
    Feuille feuille{modele, depart_[modele].Chutes, {}};
    switch (regles.pilote) {
    case Pilote::Pieces:
        RemplirParPieces(feuille, restes, regles, tirage);
        break;
    case Pilote::Bandes:
        PoserBandes(feuille, restes, regles, tirage);
        RemplirParChutes(feuille, restes, regles, tirage);
        break;
    case Pilote::Chutes:
        RemplirParChutes(feuille, restes, regles, tirage);
        break;
    }
    return feuille;
}

// One entry per allowed orientation of each sort with copies left that suits the sheet. travers is
// the size across the strip and long_ the size along it: x then y for strips in width, y then x
// otherwise.
std::vector<RemplissageFeuille::Facon>
RemplissageFeuille::Facons(const std::vector<int32_t>& restes, const Panneau_p& plaque,
                           bool enLargeur) const {
    std::vector<Facon> facons;
    for (std::size_t t = 0; t < sortes_.size(); ++t) {
        const Sorte& s = sortes_[t];
        if (restes[t] == 0 || !Convient(s, plaque))
            continue;
        const Poses poses = PosesPermises(s, plaque);
        for (const bool tournee : {false, true})
            if (tournee ? poses.tournee : poses.droite) {
                const int64_t lx = tournee ? s.ey : s.ex, ly = tournee ? s.ex : s.ey;
                facons.push_back(
                    {t, tournee, enLargeur ? lx : ly, enLargeur ? ly : lx, s.AireHorsTout()});
            }
    }
    return facons;
}

void RemplissageFeuille::RemplirParPieces(Feuille& feuille, std::vector<int32_t>& restes,
                                          const Regles& regles, Tirage& tirage) const {
    // Pairs of negated noisy weight and sort index, so the sort puts the heaviest first and breaks
    // ties by lower index.
    std::vector<std::pair<double, std::size_t>> ordre;
    for (std::size_t t = 0; t < sortes_.size(); ++t) {
        if (restes[t] == 0 || !Convient(sortes_[t], depart_[feuille.modele]))
            continue;
        const Sorte& s = sortes_[t];
        const double a = double(s.ex), b = double(s.ey);
        // The key chosen by regles.cle is the area, longer side, half perimeter, ey or ex; each
        // sort draws its noise once.
        const double cles[NombreDeCles] = {a * b, std::max(a, b), a + b, b, a};
        ordre.emplace_back(-tirage.Poids(t, cles[regles.cle]), t);
    }
    std::sort(ordre.begin(), ordre.end());
    for (const auto& [cle, t] : ordre) {
        // The deadline is checked between sorts only; a sort already started keeps placing copies
        // until none fits.
        if (Expire())
            return;
        while (restes[t] > 0 && Placer(feuille, t, regles))
            --restes[t];
    }
}

// Best fit over every free rectangle and allowed orientation, with scores compared as pairs.
// Strict < keeps the earliest rectangle, and straight before turned, on ties. Convient is not
// checked here; RemplirParPieces filters sorts first.
bool RemplissageFeuille::Placer(Feuille& feuille, std::size_t t, const Regles& regles) const {
    const Sorte& s = sortes_[t];
    const Poses poses = PosesPermises(s, depart_[feuille.modele]);
    std::optional<std::size_t> choisie;
    bool tournee = false;
    std::pair<int64_t, int64_t> meilleure{INT64_MAX, INT64_MAX};
    const auto essayer = [&](std::size_t k, int64_t lx, int64_t ly, bool estTournee) {
        const MONRect& f = feuille.libres[k];
        const int64_t dx = Largeur(f) - lx, dy = Hauteur(f) - ly;
        if (dx < 0 || dy < 0)
            return;
        std::pair<int64_t, int64_t> note;
        switch (regles.chute) {
        case ChoixChute::MoinsDAire:
            // Example: f 1000 × 1000 and a 300 × 200 piece give dx 700 and dy 800, so MoinsDAire
            // scores {940000, 700}, PetitCote {700, 800} and GrandCote {800, 700}.
            note = {Aire(f) - lx * ly, std::min(dx, dy)};
            break;
        case ChoixChute::PetitCote:
            note = {std::min(dx, dy), std::max(dx, dy)};
            break;
        case ChoixChute::GrandCote:
            note = {std::max(dx, dy), std::min(dx, dy)};
            break;
        }
        if (note < meilleure) {
            meilleure = note;
            choisie = k;
            tournee = estTournee;
        }
    };
    for (std::size_t k = 0; k < feuille.libres.size(); ++k) {
        if (poses.droite)
            essayer(k, s.ex, s.ey, false);
        if (poses.tournee)
            essayer(k, s.ey, s.ex, true);
    }
    // No rectangle takes any allowed orientation, so the sort's remaining copies stay unplaced.
    if (!choisie)
        return false;
    Poser(feuille, *choisie, t, tournee, regles.coupe);
    return true;
}

void RemplissageFeuille::RemplirParChutes(Feuille& feuille, std::vector<int32_t>& restes,
                                          const Regles& regles, Tirage& tirage) const {
    const Panneau_p& plaque = depart_[feuille.modele];
    struct Candidate {
        std::size_t t;
        double poids;
        Poses poses;
    };
    std::vector<Candidate> candidates;
    // A strip narrower than this holds no piece.
    int64_t etroite = INT64_MAX - K_;
    for (std::size_t t = 0; t < sortes_.size(); ++t)
        if (restes[t] > 0 && Convient(sortes_[t], plaque)) {
            const Sorte& s = sortes_[t];
            candidates.push_back(
                {t, tirage.Poids(t, double(s.AireHorsTout())), PosesPermises(s, plaque)});
            // Example: sides 300 × 200 and 450 × 250 with K_ 4 leave etroite at 200, then 204
            // after the addition below.
            etroite = std::min({etroite, s.ex, s.ey});
        }
    etroite += K_;
    // The free rectangle to fill next: the smallest, or the one highest on the left.
    const auto avant = [&](const MONRect& a, const MONRect& b) {
        if (regles.chute == ChoixChute::MoinsDAire)
            return Aire(a) < Aire(b);
        return std::make_pair(-int64_t{a.Top}, a.Left) < std::make_pair(-int64_t{b.Top}, b.Left);
    };
    std::vector<MONRect> perdues;
    // Each pass either places a piece, lowering a count, or moves one rectangle to perdues, so the
    // loop ends. Rectangles that no candidate fits are set aside so they are not chosen again, and
    // are put back at the end.
    while (!feuille.libres.empty() && !Expire()) {
        const auto k = static_cast<std::size_t>(
            std::min_element(feuille.libres.begin(), feuille.libres.end(), avant) -
            feuille.libres.begin());
        const MONRect f = feuille.libres[k];
        // The heaviest piece that fits it, less the strips it leaves too narrow for any
        // piece when the rules count them.
        const Candidate* choisie = nullptr;
        bool tournee = false;
        double meilleure = 0.0;
        const auto essayer = [&](const Candidate& c, int64_t lx, int64_t ly, bool estTournee) {
            const int64_t dx = Largeur(f) - lx, dy = Hauteur(f) - ly;
            if (dx < 0 || dy < 0)
                return;
            double note = c.poids;
            // Only leftovers narrower than etroite count as waste. Example: f 1000 wide, lx 900
            // and etroite 204 give dx 100, which takes 100 × ly off the note; a dx of 0 costs
            // nothing.
            if (regles.perte)
                note -= double((dx > 0 && dx < etroite ? dx * ly : 0) +
                               (dy > 0 && dy < etroite ? dy * lx : 0));
            // Notes can be negative, so the first fit is taken whatever its note, and later fits
            // must beat it strictly.
            if (!choisie || note > meilleure) {
                choisie = &c;
                tournee = estTournee;
                meilleure = note;
            }
        };
        for (const Candidate& c : candidates) {
            if (restes[c.t] == 0)
                continue;
            const Sorte& s = sortes_[c.t];
            if (c.poses.droite)
                essayer(c, s.ex, s.ey, false);
            if (c.poses.tournee)
                essayer(c, s.ey, s.ex, true);
        }
        if (!choisie) {
            perdues.push_back(f);
            feuille.libres.erase(feuille.libres.begin() + static_cast<std::ptrdiff_t>(k));
            continue;
        }
        --restes[choisie->t];
        // Poser erases index k and appends the new strips; k is found afresh on the next pass.
        Poser(feuille, k, choisie->t, tournee, regles.coupe);
    }
    feuille.libres.insert(feuille.libres.end(), perdues.begin(), perdues.end());
}

// Simulates rows in a strip largeur wide and longueur long, on a copy of restes. Each row goes to
// the orientation with the best area per length taken, and ties keep the first.
int64_t RemplissageFeuille::Rangees(std::vector<int32_t> restes, const std::vector<Facon>& facons,
                                    int64_t largeur, int64_t longueur,
                                    std::vector<Rangee>* rangees) const {
    int64_t aire = 0;
    while (longueur > 0 && !Expire()) {
        const Facon* choisie = nullptr;
        int32_t nbChoisi = 0;
        double densite = 0.0;
        for (const Facon& f : facons) {
            if (restes[f.t] == 0 || f.travers > largeur || f.long_ > longueur)
                continue;
            // K_ sits only between pieces side by side. Example: largeur 1000, travers 245, K_ 5
            // give 1005 / 250 = 4 pieces, taking 4 × 245 + 3 × 5 = 995.
            const auto nb = static_cast<int32_t>(
                std::min<int64_t>(restes[f.t], (largeur + K_) / (f.travers + K_)));
            const double d = double(nb * f.aire) / double(f.long_ + K_);
            if (!choisie || d > densite) {
                choisie = &f;
                nbChoisi = nb;
                densite = d;
            }
        }
        if (!choisie)
            break;
        aire += nbChoisi * choisie->aire;
        restes[choisie->t] -= nbChoisi;
        // Each row uses long_ + K_ of the length; the loop stops when no orientation fits what is
        // left or the length is used up.
        longueur -= choisie->long_ + K_;
        if (rangees)
            rangees->push_back({choisie->t, choisie->tournee, nbChoisi});
    }
    // Returns the total overall area of the rows; rangees, when given, records them in order.
    return aire;
}

std::optional<RemplissageFeuille::Rangee>
RemplissageFeuille::Ouvrante(const MONRect& r, const std::vector<int32_t>& restes,
                             const std::vector<Facon>& facons, bool enLargeur,
                             Tirage& tirage) const {
    // Chooses the piece that opens a strip across r. Each candidate is scored by its own area plus
    // what Rangees fits behind it in a strip as wide as itself, over the strip's room, times
    // noise.
    const int64_t travers = enLargeur ? Largeur(r) : Hauteur(r);
    const int64_t longueur = enLargeur ? Hauteur(r) : Largeur(r);
    // Only the heaviest few are tried: each try fills a whole strip.
    constexpr std::size_t Essayees = 24;
    std::vector<std::pair<double, const Facon*>> ouvrantes;
    for (const Facon& f : facons)
        if (restes[f.t] > 0 && f.travers <= travers && f.long_ <= longueur)
            ouvrantes.emplace_back(-tirage.Poids(f.t, double(f.aire)), &f);
    const auto fin =
        ouvrantes.begin() + static_cast<std::ptrdiff_t>(std::min(ouvrantes.size(), Essayees));
    // Negated weights put the heaviest Essayees first.
    std::partial_sort(ouvrantes.begin(), fin, ouvrantes.end());

    std::optional<Rangee> choisie;
    double meilleure = 0.0;
    std::vector<int32_t> apres = restes;
    for (auto it = ouvrantes.begin(); it != fin; ++it) {
        const Facon& f = *it->second;
        // The strip's filled share of the room it takes.
        --apres[f.t];
        const int64_t aire =
            f.aire + Rangees(apres, facons, f.travers, longueur - f.long_ - K_, nullptr);
        ++apres[f.t];
        // Example: an opener of area 60000 plus rows of 300000, in a strip 300 across and 1500
        // long, give 360000 / 450000 = 0.8 before noise.
        const double part = double(aire) / double(f.travers * longueur) * tirage.Bruit();
        if (!choisie || part > meilleure) {
            // nb is 1: the opener is the single piece at the head of the strip.
            choisie = Rangee{f.t, f.tournee, 1};
            meilleure = part;
        }
    }
    return choisie;
}

void RemplissageFeuille::PoserBandes(Feuille& feuille, std::vector<int32_t>& restes,
                                     const Regles& regles, Tirage& tirage) const {
    // Strips are laid only when the free list is a single rectangle; otherwise the strip driver
    // goes straight to RemplirParChutes.
    if (feuille.libres.size() != 1)
        return;
    const Panneau_p& plaque = depart_[feuille.modele];
    const bool enLargeur = regles.bandesEnLargeur;
    // Cutting across a strip is the other way from cutting the strip off.
    const bool coupeBande = enLargeur;
    const bool coupeRangee = !enLargeur;
    const std::vector<Facon> facons = Facons(restes, plaque, enLargeur);
    // reste is the index of what is left of the sheet after each strip; the loop ends when that
    // rest has no area.
    for (std::optional<std::size_t> reste = 0; reste && !Expire();) {
        const std::optional<Rangee> ouvrante =
            Ouvrante(feuille.libres[*reste], restes, facons, enLargeur, tirage);
        if (!ouvrante)
            return;
        --restes[ouvrante->t];
        const Decoupes d = Poser(feuille, *reste, ouvrante->t, ouvrante->tournee, coupeBande);
        // For strips in width, the body is v1, below the opener and as wide as it, and the rest is
        // v2 to its right. Otherwise the body is h2, right of the opener and as tall as it, and
        // the rest is h1 below.
        const MONRect corps = enLargeur ? d.v1 : d.h2;
        const MONRect suite = enLargeur ? d.v2 : d.h1;
        const Sorte& s = sortes_[ouvrante->t];
        // The strip's width is the opener's size across it: ex straight or ey turned in width, and
        // the reverse otherwise.
        const int64_t largeur = enLargeur == ouvrante->tournee ? s.ey : s.ex;
        std::vector<Rangee> rangees;
        Rangees(restes, facons, largeur, enLargeur ? Hauteur(corps) : Largeur(corps), &rangees);
        // Each row: its first piece cuts across the strip, the others follow along the row.
        std::optional<std::size_t> k = Indice(feuille, corps);
        for (auto r = rangees.begin(); r != rangees.end() && k; ++r) {
            --restes[r->t];
            const Decoupes premiere = Poser(feuille, *k, r->t, r->tournee, coupeRangee);
            // The row's remainder lies beside the first piece (h2 in width, v1 otherwise), and the
            // next row starts in the other strip.
            std::optional<std::size_t> j = Indice(feuille, enLargeur ? premiere.h2 : premiere.v1);
            for (int32_t n = 1; n < r->nb && j; ++n) {
                --restes[r->t];
                const Decoupes e = Poser(feuille, *j, r->t, r->tournee, coupeBande);
                j = Indice(feuille, enLargeur ? e.v2 : e.h1);
            }
            k = Indice(feuille, enLargeur ? premiere.h1 : premiere.v2);
        }
        reste = Indice(feuille, suite);
    }
}

// Example: f 1000 × 1000, lx 300, ly 200, K_ 4 give grandeV 696000 and grandeH 796000.
// GardeLaPlusGrande and PetitReste (700 > 800 fails) cut horizontally first; GardeLaPlusPetite and
// GrandReste cut vertically.
void RemplissageFeuille::Poser(Feuille& feuille, std::size_t k, std::size_t t, bool tournee,
                               ChoixCoupe coupe) const {
    const Sorte& s = sortes_[t];
    const MONRect& f = feuille.libres[k];
    const int64_t lx = tournee ? s.ey : s.ex, ly = tournee ? s.ex : s.ey;
    const Decoupes d = DecoupesPossibles(f, lx, ly, K_);
    const int64_t resteX = Largeur(f) - lx, resteY = Hauteur(f) - ly;
    const int64_t grandeV = std::max(Aire(d.v1), Aire(d.v2));
    const int64_t grandeH = std::max(Aire(d.h1), Aire(d.h2));
    bool verticale = false;
    switch (coupe) {
    case ChoixCoupe::GardeLaPlusGrande:
        verticale = grandeV > grandeH;
        break;
    case ChoixCoupe::GardeLaPlusPetite:
        verticale = grandeV < grandeH;
        break;
    case ChoixCoupe::PetitReste:
        verticale = resteX > resteY;
        break;
    case ChoixCoupe::GrandReste:
        verticale = resteX <= resteY;
        break;
    }
    Garder(feuille, k, t, tournee, d, verticale);
}

// Returns the split so callers can find its strips again by value with Indice.
Decoupes RemplissageFeuille::Poser(Feuille& feuille, std::size_t k, std::size_t t, bool tournee,
                                   bool verticale) const {
    const Sorte& s = sortes_[t];
    const Decoupes d =
        DecoupesPossibles(feuille.libres[k], tournee ? s.ey : s.ex, tournee ? s.ex : s.ey, K_);
    Garder(feuille, k, t, tournee, d, verticale);
    return d;
}

void RemplissageFeuille::Garder(Feuille& feuille, std::size_t k, std::size_t t, bool tournee,
                                const Decoupes& d, bool verticale) const {
    // Copied before the erase, which would leave the reference dangling and shift every later
    // index down by one.
    const MONRect f = feuille.libres[k];
    feuille.libres.erase(feuille.libres.begin() + static_cast<std::ptrdiff_t>(k));
    for (const MONRect& r : {verticale ? d.v1 : d.h1, verticale ? d.v2 : d.h2})
        if (Aire(r) > 0)
            feuille.libres.push_back(r);
    // The pose keeps the whole free rectangle used; feuille.aire grows by the sort's overall area.
    feuille.poses.push_back({t, f, tournee, verticale});
    feuille.aire += sortes_[t].AireHorsTout();
}

} // namespace tavelune
