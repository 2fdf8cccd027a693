/*
 * Edits a job's list of sheet models one sheet at a time, behind a cursor. Commencer loads the
 * sheets and the job's pieces and records how many copies of each offcut the job took at the
 * start; ChutesEnStock must come after it, since Commencer empties the stock counts. The Choisir
 * methods check typed values into courantes_ and mark their fields, and Enregistrer writes the
 * marked fields into the sheet under the cursor. Most moves (Suivant, Nouveau, AjouterChutes,
 * Terminer) write first and, in modification mode, check that every piece still fits some sheet; a
 * refusal leaves the cursor where it was.
 */
#include "session/EditeurPanneaux.h"

#include "engine/Remplissage.h"

#include <algorithm>
#include <utility>

namespace tavelune {

EditeurPanneaux::EditeurPanneaux(const Textes& textes, const OptionsProgramme& noms)
    : EditeurSaisie(textes, noms) {}

void EditeurPanneaux::Commencer(const CadreSaisie& cadre, EntreesPanneaux entrees) {
    cadre_ = cadre;
    panneaux_ = std::move(entrees.Panneaux);
    pieces_ = std::move(entrees.Pieces);
    enStock_.clear();
    auDepart_.clear();
    // For each offcut, the largest count any sheet of the job already takes from it, so a job that
    // took more than the stock now holds may keep that many.
    for (const Panneau_p& p : panneaux_)
        if (p.IdChute != 0)
            auDepart_[p.IdChute] = std::max(auDepart_[p.IdChute], p.Nb);
}

void EditeurPanneaux::ChutesEnStock(const std::vector<Chute>& stock) {
    enStock_.clear();
    // Each offcut's count as the stock holds it, keyed by id.
    for (const Chute& chute : stock)
        enStock_[chute.Id] = chute.Nb;
}

bool EditeurPanneaux::ChuteSaisie(int64_t idChute) const {
    return std::any_of(panneaux_.begin(), panneaux_.end(),
                       [idChute](const Panneau_p& p) { return p.IdChute == idChute; });
}

int32_t EditeurPanneaux::MaximumChute(int64_t idChute) const {
    const auto compte = [idChute](const std::map<int64_t, int32_t>& comptes) {
        const auto it = comptes.find(idChute);
        // An id found in neither map allows 0. Example: the stock holds 1 and the job took 3 at
        // the start, so 3 is allowed.
        return it == comptes.end() ? 0 : it->second;
    };
    return std::max(compte(enStock_), compte(auDepart_));
}

void EditeurPanneaux::Initialiser() {
    // A list with no sheet gets a default one, which also fills the current values; otherwise the
    // values of the sheet under the cursor are loaded.
    Remettre();
    nouvelle_ = false;
    if (panneaux_.empty())
        AjouterParDefaut();
    else
        Afficher();
}

void EditeurPanneaux::Afficher() {
    // Loads the sheet's fields into the current values, which the Choisir methods then change.
    const Panneau_p& e = Entree();
    courantes_.Longueur = e.Longueur;
    courantes_.Largeur = e.Largeur;
    courantes_.Epaisseur = e.Epaisseur;
    courantes_.Nb = e.Nb;
    courantes_.Sens = e.Sens;
    courantes_.Essence = e.Essence;
}

// The default sheet joins the list at the cursor's place, the last.
void EditeurPanneaux::AjouterParDefaut() {
    const OptionsProgramme& options = cadre_.Options;
    // The sides come from the rectangle NouveauPanneau builds from the default sizes in
    // millimetres.
    Panneau_p entree =
        NouveauPanneau(Millimetres(options.LongueurDefaut), Millimetres(options.LargeurDefaut));
    entree.Longueur = entree.Rect.Right;
    entree.Largeur = entree.Rect.Top;
    Reinitialiser(entree);
    entree.Nb = 1;
    entree.Sens = options.SensFil ? Horizontal : Indifferent;
    entree.Epaisseur = EpaisseurParDefaut;
    entree.Essence = 0;
    panneaux_.push_back(std::move(entree));
    // The current values mirror the new sheet, so the boxes show its values.
    courantes_.Longueur = Millimetres(options.LongueurDefaut);
    courantes_.Largeur = Millimetres(options.LargeurDefaut);
    courantes_.Nb = 1;
    courantes_.Epaisseur = EpaisseurParDefaut;
    courantes_.Sens = panneaux_.back().Sens;
    courantes_.Essence = 0;
}

// Under one millimetre the sheet would be kept with a side of 0.
Verdict EditeurPanneaux::ChoisirCote(std::optional<double> mm, ChampSaisi champ) {
    const bool longueur = champ == ChampLongueur;
    int32_t& courante = longueur ? courantes_.Longueur : courantes_.Largeur;
    const float maximum = longueur ? cadre_.Options.LongueurMaxi : cadre_.Options.LargeurMaxi;
    const double valeur = mm.value_or(0.0);
    // The box shows a value again, typed or put back.
    vides_ &= ~static_cast<unsigned>(champ);
    // !(valeur >= 1.0) also refuses NaN; an empty box, a side under 1 mm or one above the option's
    // maximum puts back the shown sheet's side, or 0 when none is shown, and drops the field's
    // mark.
    if (!mm || !(valeur >= 1.0) || valeur > maximum) {
        courante = Affichee() ? (longueur ? Entree().Longueur : Entree().Largeur) : 0;
        Oublier(champ);
        return Verdict::Non(AvecRappelSeparateur(textes, longueur ? IdTexte::LongueurNonValide
                                                                  : IdTexte::LargeurNonValide));
    }
    courante = MillimetresGardes(valeur);
    Marquer(champ);
    // Every accepted value clears neuve_, as in each Choisir method.
    neuve_ = false;
    return Verdict::Oui();
}

Verdict EditeurPanneaux::ChoisirLongueur(std::optional<double> mm) {
    return ChoisirCote(mm, ChampLongueur);
}

Verdict EditeurPanneaux::ChoisirLargeur(std::optional<double> mm) {
    return ChoisirCote(mm, ChampLargeur);
}

// An offcut is taken at least once and never more often than the stock holds it.
Verdict EditeurPanneaux::ChoisirNombre(std::optional<int32_t> nombre) {
    // The general count check comes first; an offcut then adds its own bounds, 1 to MaximumChute.
    // Example: with a maximum of 2, a typed 3 is refused and the message states the maximum.
    Verdict verdict = ControlerNombre(nombre);
    if (verdict && ChuteAffichee()) {
        const int32_t maximum = MaximumChute(Entree().IdChute);
        if (*nombre < 1)
            verdict = Verdict::Non(textes.Text(IdTexte::NombreNonValide));
        else if (*nombre > maximum)
            verdict = Verdict::Non(textes.Text(IdTexte::ChuteAuPlus) + std::to_string(maximum) +
                                   textes.Text(IdTexte::ExemplairesAuPlus));
    }
    // A refused count drops its mark, so Enregistrer keeps the sheet's count.
    if (!verdict) {
        Oublier(ChampNb);
        return verdict;
    }
    courantes_.Nb = *nombre;
    Marquer(ChampNb);
    neuve_ = false;
    return verdict;
}

// Rounded to the millimetre: 149,5 is the largest thickness kept below 150.
Verdict EditeurPanneaux::ChoisirEpaisseur(std::optional<double> mm) {
    // The half added before MillimetresGardes makes the kept value the rounded one; the range
    // check is made on that value, and !(valeur > 0) also refuses NaN.
    const double valeur = mm ? *mm + 0.5 : 0.0;
    if (!mm || !(valeur > 0) || !(valeur <= EpaisseurMaxi)) {
        Oublier(ChampEpaisseur);
        return Verdict::Non(AvecRappelSeparateur(textes, IdTexte::EpaisseurNonValide));
    }
    courantes_.Epaisseur = MillimetresGardes(valeur);
    Marquer(ChampEpaisseur);
    neuve_ = false;
    return Verdict::Oui();
}

void EditeurPanneaux::ChoisirSens(int32_t sens) {
    courantes_.Sens = sens;
    Marquer(ChampSens);
    neuve_ = false;
}

void EditeurPanneaux::ChoisirEssence(int32_t essence) {
    courantes_.Essence = essence;
    Marquer(ChampEssence);
    neuve_ = false;
}

// The message of a side refused at writing, whose box is left empty.
Verdict EditeurPanneaux::CoteManquante(ChampSaisi champ) const {
    const bool longueur = champ == ChampLongueur;
    return Verdict::Non(
        textes.Text(longueur ? IdTexte::LongueurNonValide : IdTexte::LargeurNonValide),
        longueur ? Verdict::Cote::Longueur : Verdict::Cote::Largeur);
}

// A side refused because the width would exceed the length: the refused value
// is dropped, so that it is never written later, and its box stays empty until
// a side is typed again.
Verdict EditeurPanneaux::CoteRefusee(ChampSaisi champ) {
    const bool longueur = champ == ChampLongueur;
    (longueur ? courantes_.Longueur : courantes_.Largeur) =
        longueur ? Entree().Longueur : Entree().Largeur;
    // The empty bit makes Enregistrer return CoteManquante for this side until ChoisirCote clears
    // it.
    Oublier(champ);
    vides_ |= champ;
    return CoteManquante(champ);
}

// Writes the changed fields into the shown sheet; a side is refused when the
// width would exceed the length, or while its box is empty.
Verdict EditeurPanneaux::Enregistrer() {
    // A cursor past the last sheet has nothing to write.
    if (index_ > Dernier())
        return Verdict::Oui();
    if (ChuteAffichee()) {
        // Whatever reached the other fields, the offcut stays as the stock has it.
        modifies_ &= ChampNb;
        vides_ = 0;
    }
    // A side left empty by a refusal blocks the write, the length being checked first.
    for (const ChampSaisi champ : {ChampLongueur, ChampLargeur})
        if (vides_ & champ)
            return CoteManquante(champ);
    if (AucuneModification())
        return Verdict::Oui();
    Panneau_p& e = panneaux_[static_cast<std::size_t>(index_)];
    // The width compared is the typed one when marked, else the sheet's. Example: for a sheet 1000
    // by 500 with a length of 400 typed and the width untouched, 500 > 400, so the length is
    // refused.
    const int32_t largeur = Modifie(ChampLargeur) ? courantes_.Largeur : e.Largeur;
    if (Modifie(ChampLongueur)) {
        if (largeur > courantes_.Longueur)
            return CoteRefusee(ChampLongueur);
        e.Longueur = courantes_.Longueur;
        Reinitialiser(e);
        // The mark is dropped at once, so if the width is then refused, the written length stays
        // and is not applied again.
        Oublier(ChampLongueur);
    }
    if (Modifie(ChampLargeur)) {
        // The width is checked against the length just written, if any.
        if (largeur > e.Longueur)
            return CoteRefusee(ChampLargeur);
        e.Largeur = largeur;
        Reinitialiser(e);
        Oublier(ChampLargeur);
    }
    if (Modifie(ChampNb))
        e.Nb = courantes_.Nb;
    if (Modifie(ChampSens))
        e.Sens = courantes_.Sens;
    if (Modifie(ChampEpaisseur))
        e.Epaisseur = courantes_.Epaisseur;
    if (Modifie(ChampEssence))
        e.Essence = courantes_.Essence;
    // Every marked field has been written, so none stays marked.
    modifies_ = 0;
    return Verdict::Oui();
}

// In modification mode every entered piece must still fit some sheet. A new
// sheet is let through while the user moves around, never when finishing.
Verdict EditeurPanneaux::PiecesAdmises(bool memeNouvelle) {
    if (!cadre_.ModeModification || (nouvelle_ && !memeNouvelle))
        return Verdict::Oui();
    // The first piece that fits no sheet, given the job's margins, refuses the whole list.
    for (const TPiece& piece : pieces_)
        if (!PieceAdmise(panneaux_, piece, cadre_.MargesJob, cadre_.ModeModification))
            return Verdict::Non(textes.Text(IdTexte::ModificationNonValide) + panneauMinuscule +
                                textes.Text(IdTexte::CarUneAuMoinsDes) + piecesMinuscule +
                                textes.Text(IdTexte::NePeutPlusEtreInseree) + panneauMinuscule +
                                " !");
    return Verdict::Oui();
}

Verdict EditeurPanneaux::EnregistrerEtAdmettre(bool memeNouvelle) {
    Verdict verdict = Enregistrer();
    return verdict ? PiecesAdmises(memeNouvelle) : verdict;
}

Verdict EditeurPanneaux::Suivant() {
    // At the last sheet with nothing changed there is no write; otherwise a refusal stops the
    // move, and from the last sheet the move is then refused without a text.
    if (!panneaux_.empty() && (index_ != Dernier() || !AucuneModification()))
        if (Verdict verdict = EnregistrerEtAdmettre(false); !verdict)
            return verdict;
    if (index_ >= Dernier())
        return Verdict::Non();
    ++index_;
    Afficher();
    nouvelle_ = false;
    return Verdict::Oui();
}

std::string EditeurPanneaux::QuestionConserver() const {
    return textes.Text(IdTexte::AucuneModification) + panneauxMinuscule +
           textes.Text(IdTexte::QuestionLeConserver);
}

// The untouched new sheet goes unless the user keeps it; the cursor moves back
// either way.
Verdict EditeurPanneaux::Precedent(bool garder) {
    if (index_ <= 0)
        return Verdict::Non();
    // When QuestionAvantPrecedent holds, the sheet is neither written nor checked, and the last
    // sheet is dropped unless garder is set.
    if (QuestionAvantPrecedent()) {
        if (!garder)
            panneaux_.pop_back();
    } else if (Verdict verdict = EnregistrerEtAdmettre(false); !verdict) {
        return verdict;
    }
    --index_;
    Afficher();
    return Verdict::Oui();
}

Verdict EditeurPanneaux::Nouveau() {
    if (Verdict verdict = EnregistrerEtAdmettre(false); !verdict)
        return verdict;
    // nouvelle_ lets the moves skip the piece check for this sheet; neuve_ stays set until a value
    // is accepted.
    nouvelle_ = true;
    neuve_ = true;
    // The cursor takes the old size, which is the index of the sheet AjouterParDefaut appends.
    index_ = static_cast<int32_t>(panneaux_.size());
    AjouterParDefaut();
    return Verdict::Oui();
}

Verdict EditeurPanneaux::EnregistrerAffichee() {
    return EnregistrerEtAdmettre(false);
}

Verdict EditeurPanneaux::AjouterChutes(std::vector<Panneau_p> modeles) {
    if (Verdict verdict = EnregistrerAffichee(); !verdict)
        return verdict;
    const std::size_t premier = panneaux_.size();
    for (Panneau_p& modele : modeles) {
        // Models not from an offcut, or from one already entered, are skipped.
        if (modele.IdChute == 0 || ChuteSaisie(modele.IdChute))
            continue;
        // An offcut found in the stock is capped at its stock count (a model of 3 with a stock of
        // 2 gives 2); a count under 1 drops the model.
        if (enStock_.count(modele.IdChute))
            modele.Nb = std::min(modele.Nb, enStock_.at(modele.IdChute));
        if (modele.Nb < 1)
            continue;
        panneaux_.push_back(std::move(modele));
    }
    // When nothing is added, the cursor and the flags stay as they were.
    if (panneaux_.size() == premier)
        return Verdict::Oui();
    // The cursor lands on the first sheet added, with nothing marked or empty.
    index_ = static_cast<int32_t>(premier);
    modifies_ = 0;
    vides_ = 0;
    nouvelle_ = false;
    neuve_ = false;
    Afficher();
    return Verdict::Oui();
}

ApresSuppression EditeurPanneaux::Supprimer() {
    if (index_ > Dernier())
        return ApresSuppression::Rien;
    // The cursor index is not moved; the caller acts on the returned choice.
    panneaux_.erase(panneaux_.begin() + index_);
    modifies_ = 0;
    vides_ = 0;
    nouvelle_ = false;
    // Precedent is returned when more than one sheet remains and the cursor was not on the first;
    // otherwise Recommencer.
    return panneaux_.size() > 1 && index_ > 0 ? ApresSuppression::Precedent
                                              : ApresSuppression::Recommencer;
}

Verdict EditeurPanneaux::Terminer() {
    // memeNouvelle is set so that a new sheet is checked too before the list is accepted.
    return EnregistrerEtAdmettre(true);
}

} // namespace tavelune
