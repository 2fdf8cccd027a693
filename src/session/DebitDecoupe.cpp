/*
 * Builds the stock record of the open job as cut and turns it into the counts and sentences the
 * user confirms and reads. DecoupeDuDebit gathers the job, its settings, its fingerprint and the
 * current time for BilanDecoupe; Mouvements sums the record, and both message builders call it.
 */
#include "session/DebitDecoupe.h"

#include "session/ChutesDuDebit.h"

namespace tavelune {

Decoupe DecoupeDuDebit(const DebitOuvert& ouvert) {
    const EtatDebit& etat = ouvert.Etat();
    // A new job keeps the path of the job it replaced until it is saved.
    const std::string& fichier =
        etat.JamaisEnregistre || etat.CheminCourant.empty() ? etat.NomAffiche : etat.CheminCourant;
    const Reglages& reglages = ouvert.Parametres();
    return BilanDecoupe(ouvert.Job(), reglages.Essences, fichier,
                        EmpreinteDebit(ouvert.Job(), reglages.Essences), MaintenantPourStock(),
                        reglages.ChuteMini);
}

MouvementsStock Mouvements(const Decoupe& decoupe) {
    MouvementsStock m;
    // Each pair counts the sheets cut from one offcut: two sheets from offcut 7 and one from
    // offcut 9 make 3 leaving.
    for (const auto& [id, nombre] : decoupe.Sorties)
        m.Sorties += nombre;
    // Entries count copies: an offcut line with a count of 2 adds 2.
    for (const Chute& chute : decoupe.Entrees)
        m.Entrees += chute.Nb;
    return m;
}

std::string QuestionDecoupe(const Decoupe& decoupe, const std::string& nomAffiche,
                            const Textes& textes) {
    const MouvementsStock m = Mouvements(decoupe);
    return textes.Text(IdTexte::QuestionDebitDecoupe) + nomAffiche +
           textes.Text(IdTexte::ChutesSortiront) + std::to_string(m.Sorties) +
           textes.Text(IdTexte::ChutesEntreront) + std::to_string(m.Entrees);
}

std::string AnnonceDecoupe(const Decoupe& decoupe, const std::string& nomAffiche,
                           const Textes& textes) {
    const MouvementsStock m = Mouvements(decoupe);
    return textes.Text(IdTexte::DebitEnregistreDecoupe) + nomAffiche + "\n" +
           textes.Text(IdTexte::ChutesSorties) + std::to_string(m.Sorties) + "\n" +
           textes.Text(IdTexte::ChutesEntrees) + std::to_string(m.Entrees);
}

} // namespace tavelune
