/*
 * Runs the standard cutting optimisation. Each entered sheet and piece is expanded into one copy
 * per unit. Pieces are grouped, one group for simple jobs and one per thickness and glass-type
 * pair for complex ones, and each group is sorted largest cut rectangle first. Sheets are sorted
 * smallest first. Optimiser then places each group's pieces on the sheets, adding fresh copies of
 * a model sheet when the current ones are full, and returns the numbers of pieces no model can
 * hold. Optimisation chains these steps in that order, or hands the job to OptimisationQualite in
 * quality mode.
 */
#include "engine/Optimisation.h"

#include "engine/GroupeEnCours.h"
#include "engine/Qualite.h"
#include "engine/Remplissage.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tavelune {

namespace {

void AjouterCopies(std::vector<TPiece>& groupe, const TPiece& piece) {
    // A piece whose Nb is 0 or negative adds no copy at all.
    for (int32_t k = 0; k < piece.Nb; ++k)
        groupe.push_back(piece);
}

} // namespace

// Negative margins become 0, so -5 gives 0 while 12 stays 12.
Marges MargesPositives(Marges marges) {
    marges.MargeLongueur = std::max(marges.MargeLongueur, 0);
    marges.MargeLargeur = std::max(marges.MargeLargeur, 0);
    return marges;
}

void RegrouperPieces(Debit& debit) {
    debit.Groupes.clear();
    if (debit.PiecesSaisies.empty())
        return;
    // Jobs that are not complex keep every copy in one group, in entry order.
    if (debit.TypeDebit != DebitComplexe) {
        debit.Groupes.emplace_back();
        for (const TPiece& piece : debit.PiecesSaisies)
            AjouterCopies(debit.Groupes.back(), piece);
        return;
    }
    // All pieces of a non-empty group share its thickness and glass type, so the first
    // group holding a matching piece is the one recorded for that pair.
    std::map<std::pair<int32_t, int32_t>, std::size_t> groupeDe;
    for (const TPiece& piece : debit.PiecesSaisies) {
        const auto cle = std::make_pair(piece.Epaisseur, piece.Essence);
        const auto trouve = groupeDe.find(cle);
        if (trouve != groupeDe.end()) {
            AjouterCopies(debit.Groupes[trouve->second], piece);
            continue;
        }
        debit.Groupes.emplace_back();
        AjouterCopies(debit.Groupes.back(), piece);
        // A piece with no copies leaves an empty group that is not recorded, so the next piece of
        // the same pair opens its own group.
        if (!debit.Groupes.back().empty())
            groupeDe.emplace(cle, debit.Groupes.size() - 1);
    }
}

void TrierGroupes(Debit& debit) {
    for (auto& groupe : debit.Groupes)
        std::stable_sort(groupe.begin(), groupe.end(), [](const TPiece& a, const TPiece& b) {
            // A stable sort keeps equal areas in entry order, so the copies of one piece stay a
            // contiguous run.
            return Aire(a.RectCoupe) > Aire(b.RectCoupe);
        });
}

void PreparerPanneaux(std::vector<Panneau_p>& panneaux) {
    for (Panneau_p& panneau : panneaux) {
        panneau.Chutes.clear();
        Reinitialiser(panneau);
        // A sheet that fails PanneauUtilisable after its reset keeps no free rectangle, so nothing
        // can be placed on it.
        if (!PanneauUtilisable(panneau))
            panneau.Chutes.clear();
    }
    // Smaller sheets come first, so the placement loop tries them before larger ones.
    std::stable_sort(panneaux.begin(), panneaux.end(), [](const Panneau_p& a, const Panneau_p& b) {
        return Aire(a.Rect) < Aire(b.Rect);
    });
}

std::optional<std::size_t> ChoisirModele(std::span<const Panneau_p> panneaux, const TPiece& piece,
                                         const Marges& marges) {
    const RegleDuSens regle(panneaux);
    std::optional<std::size_t> choisi;
    for (std::size_t t = 0; t < panneaux.size(); ++t) {
        const Panneau_p& p = panneaux[t];
        // An offcut of the stock exists only in its count: no copy of it is added.
        if (p.IdChute != 0 || !PanneauUtilisable(p) || !PanneauConvient(p, piece, marges) ||
            !regle.Permet(piece.Sens, p.Sens) || !PiecePasse(piece, p.Rect, marges, p.Sens))
            continue;
        // Among the eligible models the largest area wins, and on equal area the earlier index is
        // kept; no eligible model yields nullopt.
        if (!choisi || Aire(p.Rect) > Aire(panneaux[*choisi].Rect))
            choisi = t;
    }
    return choisi;
}

bool EcarterPanneau(const std::vector<Panneau_p>& panneaux, const TPiece& piece,
                    const Marges& marges, std::size_t j) {
    // The check only runs when EpaisseurSuperieure is set, and only sheets after j are compared.
    if (marges.EpaisseurSuperieure == 0 || j + 1 >= panneaux.size())
        return false;
    // With a 4 mm piece and EcartEpaisseur 2, e is 6: sheet j at 10 mm is passed over if a later
    // sheet of the same glass type, between 6 and 10 mm thick, has a free rectangle the piece
    // passes in.
    const int64_t e = int64_t{piece.Epaisseur} + marges.EcartEpaisseur;
    return std::any_of(panneaux.begin() + j + 1, panneaux.end(), [&](const Panneau_p& t) {
        return t.Epaisseur < panneaux[j].Epaisseur && t.Epaisseur >= e &&
               t.Essence == piece.Essence &&
               std::any_of(t.Chutes.begin(), t.Chutes.end(),
                           [&](const MONRect& r) { return PiecePasse(piece, r, marges, t.Sens); });
    });
}

std::vector<int32_t> Optimiser(std::vector<std::vector<TPiece>>& groupes,
                               std::vector<Panneau_p>& panneaux, const Marges& marges, int32_t K) {
    // Added sheets copy the first ones: those alone hold every possible model and
    // every direction present.
    const std::size_t nbModeles = panneaux.size();
    // The span is rebuilt on each call because push_back on panneaux may reallocate, which would
    // leave a stored span dangling.
    const auto modeles = [&] { return std::span<const Panneau_p>(panneaux).first(nbModeles); };
    const RegleDuSens regle(panneaux);
    std::vector<Place> places;
    for (const Panneau_p& panneau : panneaux)
        places.push_back(PlaceLibre(panneau));

    std::vector<int32_t> nonPlacees;
    for (auto& pieces : groupes) {
        GroupeEnCours groupe(pieces, marges);
        // s is the first sheet still tried for this group; once a sheet is added it points there,
        // and earlier sheets are not revisited.
        std::size_t s = 0;
        while (!groupe.Vide()) {
            PlacesUtiles utiles(groupe, std::span<const Panneau_p>(panneaux).subspan(s));
            // Placed pieces leave the group at once: nothing looks back at them.
            for (std::size_t i = groupe.PremiereQuiPeutTenir(0, utiles.Liste());
                 i != GroupeEnCours::Aucune;) {
                TPiece& piece = groupe[i];
                groupe.PlacerEn(i);
                bool placee = false;
                bool ecartee = false;
                for (std::size_t j = s; j < panneaux.size() && !placee; ++j) {
                    if (!places[j].PeutTenir(groupe.MesureDe(i)) ||
                        !regle.Permet(piece.Sens, panneaux[j].Sens))
                        continue;
                    if (EcarterPanneau(panneaux, piece, marges, j)) {
                        ecartee = true;
                        continue;
                    }
                    // The free rectangles from before the placement let utiles account for those
                    // the placement replaced.
                    std::vector<MONRect> avant = panneaux[j].Chutes;
                    if (PlacerPiece(panneaux[j], piece, groupe, marges, K)) {
                        placee = true;
                        groupe.Retirer(i);
                        places[j] = PlaceLibre(panneaux[j]);
                        utiles.Recompter(std::move(avant), panneaux[j]);
                    }
                }
                // The sheets only lose room, so the identical copies that follow a copy
                // that found none find none either; unless a sheet was passed over for a
                // thinner one, which may fill up meanwhile.
                const std::size_t suivante = placee || ecartee ? i + 1 : groupe.FinDeSerie(i);
                i = groupe.PremiereQuiPeutTenir(suivante, utiles.Liste());
            }
            // A piece that no sheet model can take would be offered new sheets forever.
            std::optional<std::size_t> m;
            // Leading pieces with no possible model are recorded and dropped until one finds a
            // model or the group is empty.
            for (std::size_t k = groupe.Premiere(); k != GroupeEnCours::Aucune && !m;
                 k = groupe.Premiere()) {
                m = ChoisirModele(modeles(), groupe[k], marges);
                if (!m) {
                    nonPlacees.push_back(groupe[k].Numero);
                    groupe.Retirer(k);
                }
            }
            // The group emptied with no model found, so there is nothing left to open a sheet for.
            if (!m)
                break;
            s = panneaux.size();
            panneaux.push_back(CopierNeuf(panneaux[*m]));
            places.push_back(PlaceLibre(panneaux.back()));
        }
        // The group's own vector is emptied once the group has been handled.
        pieces.clear();
    }
    return nonPlacees;
}

std::vector<Panneau_p> PanneauxDeDepart(const Debit& debit) {
    std::vector<Panneau_p> panneaux;
    for (const Panneau_p& modele : debit.PanneauxSaisis)
        for (int32_t k = 0; k < modele.Nb; ++k)
            panneaux.push_back(CopierNeuf(modele));
    PreparerPanneaux(panneaux);
    return panneaux;
}

void Optimisation(Debit& debit) {
    debit.Panneaux = PanneauxDeDepart(debit);
    RegrouperPieces(debit);
    TrierGroupes(debit);
    // A negative saw kerf is treated as 0.
    debit.NonPlacees = Optimiser(debit.Groupes, debit.Panneaux, MargesPositives(debit.MargesJob),
                                 std::max(debit.TraitScie, 0));
}

void Optimisation(Debit& debit, const ChoixOptimisation& choix, const std::atomic<bool>* arret) {
    // The quality mode gets its time budget in seconds and the optional stop flag; any other mode
    // runs the standard pass.
    if (choix.Mode == ModeOptimisation::Qualite)
        OptimisationQualite(debit, std::chrono::duration<double>(choix.Budget), arret);
    else
        Optimisation(debit);
}

} // namespace tavelune
