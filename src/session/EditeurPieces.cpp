#include "session/EditeurPieces.h"

#include "engine/Remplissage.h"
#include "strings/Texte.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tavelune {

std::string PremiereReferenceLibre(const std::vector<std::string>& prises) {
    const std::set<std::string> dejaPrises(prises.begin(), prises.end());
    for (int32_t rang = 0; rang < NombreNomsDeReference; ++rang)
        if (std::string nom = NomDeReference(rang); !dejaPrises.contains(nom))
            return nom;
    return {};
}

EditeurPieces::EditeurPieces(const Textes& textes, const OptionsProgramme& noms)
    : EditeurSaisie(textes, noms) {}

void EditeurPieces::Commencer(const CadreSaisie& cadre, EntreesPieces entrees) {
    cadre_ = cadre;
    liste_ = std::move(entrees.Liste);
    panneaux_ = std::move(entrees.Panneaux);
}

void EditeurPieces::Initialiser() {
    Remettre();
    if (liste_.Pieces.empty())
        AjouterNeuve(0);
    else
        Afficher();
}

void EditeurPieces::Afficher() {
    const TPiece& p = Piece();
    courantes_.Designation = TexteEntree(liste_.Designations, p.IndexDesignation);
    courantes_.Reference = TexteEntree(liste_.References, p.IndexDesignation);
    courantes_.Longueur = p.Longueur;
    courantes_.Largeur = p.Largeur;
    courantes_.Epaisseur = p.Epaisseur;
    courantes_.Nb = p.Nb;
    courantes_.Sens = p.Sens;
    courantes_.Essence = p.Essence;
}

// A new piece numbered 'numero' joins the list, with the thickness and glass
// type of the first sheet so that it matches the job's sheets. Its reference
// is one no piece has: after a delete renumbered the pieces, the letters of its
// number may be another piece's.
void EditeurPieces::AjouterNeuve(int32_t numero) {
    const Panneau_p premiere = panneaux_.empty() ? Panneau_p{} : panneaux_.front();
    index_ = static_cast<int32_t>(liste_.Pieces.size());
    TPiece piece;
    piece.Numero = numero;
    piece.Nb = 1;
    piece.Epaisseur = premiere.Epaisseur;
    piece.Essence = premiere.Essence;
    piece.Sens = cadre_.Options.SensFil ? Horizontal : Indifferent;
    piece.IndexDesignation = index_;
    ReinitialiserPiece(piece);
    liste_.Pieces.push_back(piece);
    liste_.Designations.push_back(textes.Text(IdTexte::Vitrage) + std::to_string(numero + 1));
    liste_.References.push_back(PremiereReferenceLibre(liste_.References));
    Afficher();
    // Shown as made, whatever the texts before them in lists of another length.
    courantes_.Designation = liste_.Designations.back();
    courantes_.Reference = liste_.References.back();
}

// Removes a piece with its designation and reference; the pieces after it
// keep their texts.
void EditeurPieces::Retirer(std::size_t index) {
    const auto retirer = [index](auto& liste) {
        if (index < liste.size())
            liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(index));
    };
    retirer(liste_.Pieces);
    retirer(liste_.Designations);
    retirer(liste_.References);
    for (std::size_t i = 0; i < liste_.Pieces.size(); ++i)
        liste_.Pieces[i].IndexDesignation = static_cast<int32_t>(i);
}

// Too large for the entered sheets, given the piece's direction and whether
// some sheet has that direction.
bool EditeurPieces::TropGrande(int32_t valeur, bool longueur) const {
    const int32_t sens = courantes_.Sens;
    const int32_t lmax = LongueurMax(panneaux_);
    const int32_t wmax = LargeurMax(panneaux_);
    if (sens == Indifferent)
        return valeur > wmax && valeur > lmax;
    const bool partage = RegleDuSens(panneaux_).Present(sens);
    const bool selonLongueur = (partage || sens == Horizontal) == longueur;
    return valeur > (selonLongueur ? lmax : wmax);
}

// Against the maximum of the options and the entered sheets; a side that rounds
// below 1 mm could never be cut. A refused value is dropped: the piece keeps its
// stored side.
Verdict EditeurPieces::ControlerCote(std::optional<double> valeur, bool longueur, bool saisie) {
    int32_t& courante = longueur ? courantes_.Longueur : courantes_.Largeur;
    const ChampSaisi champ = longueur ? ChampLongueur : ChampLargeur;
    const float maximum = longueur ? cadre_.Options.LongueurMaxi : cadre_.Options.LargeurMaxi;
    if (!valeur || !(*valeur >= 1.0) || !(Millimetres(*valeur) <= maximum) ||
        TropGrande(Millimetres(*valeur), longueur)) {
        Oublier(champ);
        courante = Affichee() ? (longueur ? Piece().Longueur : Piece().Largeur) : 0;
        return Verdict::Non(
            AvecRappelSeparateur(textes, longueur ? IdTexte::LongueurNonValide
                                                  : IdTexte::LargeurNonValide) +
            "\n" +
            textes.Text(longueur ? IdTexte::LongueurTropGrande : IdTexte::LargeurTropGrande) +
            panneauxMinuscule + ".");
    }
    courante = MillimetresGardes(*valeur);
    if (saisie) {
        Marquer(champ);
        neuve_ = false;
    }
    return Verdict::Oui();
}

// Rounded to the nearest millimetre.
Verdict EditeurPieces::ChoisirCote(std::optional<double> mm, bool longueur) {
    return ControlerCote(mm ? std::optional(*mm + 0.5) : std::nullopt, longueur, true);
}

Verdict EditeurPieces::RecontrolerCote(bool longueur) {
    return ControlerCote(longueur ? courantes_.Longueur : courantes_.Largeur, longueur, false);
}

// Refused silently: empty, longer than three characters or already some
// piece's; the box then shows the reference before.
Verdict EditeurPieces::ChoisirReference(const std::string& reference) {
    if (reference.empty() || NombreCaracteres(reference) > CaracteresReference ||
        TextePresent(liste_.References, reference))
        return Verdict::Non();
    courantes_.Reference = reference;
    Marquer(ChampReference);
    neuve_ = false;
    return Verdict::Oui();
}

// Cut to what the job file keeps (the box lets no more be typed).
void EditeurPieces::ChoisirDesignation(const std::string& designation) {
    courantes_.Designation = PremiersCaracteres(designation, CaracteresDesignation);
    Marquer(ChampDesignation);
    neuve_ = false;
}

// A count refused makes the new piece a touched one; an accepted count does not.
Verdict EditeurPieces::ChoisirNombre(std::optional<int32_t> nombre) {
    Verdict verdict = ControlerNombre(nombre);
    if (!verdict) {
        Oublier(ChampNb);
        neuve_ = false;
        return verdict;
    }
    courantes_.Nb = *nombre;
    Marquer(ChampNb);
    return verdict;
}

// Refused outside 0..150 or, in a complex job, when no sheet has it (or, when
// thicker sheets are accepted, no sheet is thick enough).
Verdict EditeurPieces::ChoisirEpaisseur(double mm, bool suffisante) {
    const double valeur = mm + 0.5;
    const int32_t epaisseur = Millimetres(valeur);
    const bool presente = suffisante ? EpaisseurSuffisante(panneaux_, epaisseur)
                                     : EpaisseurPresente(panneaux_, epaisseur);
    if (valeur > 0 && valeur <= EpaisseurMaxi && (!Complexe() || presente)) {
        courantes_.Epaisseur = MillimetresGardes(valeur);
        Marquer(ChampEpaisseur);
        neuve_ = false;
        return Verdict::Oui();
    }
    Oublier(ChampEpaisseur);
    return Verdict::Non(AvecRappelSeparateur(textes, IdTexte::EpaisseurNonValide) + "\n" +
                        textes.Text(IdTexte::EpaisseurSansPanneau) + panneauxMinuscule + ".");
}

void EditeurPieces::ChoisirSens(int32_t sens) {
    courantes_.Sens = sens;
    Marquer(ChampSens);
    neuve_ = false;
}

Verdict EditeurPieces::ChoisirEssence(int32_t essence) {
    courantes_.Essence = essence;
    if (Complexe() && !EssencePresente(panneaux_, essence))
        return Verdict::Non();
    Marquer(ChampEssence);
    neuve_ = false;
    return Verdict::Oui();
}

// A length and a width entered, the width not above the length.
bool EditeurPieces::PieceSaisie() const {
    return courantes_.Longueur > 0 && courantes_.Largeur > 0 &&
           courantes_.Largeur <= courantes_.Longueur;
}

void EditeurPieces::Enregistrer() {
    if (!Affichee())
        return;
    TPiece& p = liste_.Pieces[static_cast<std::size_t>(index_)];
    const auto i = static_cast<std::size_t>(index_);
    const auto ecrire = [i](std::vector<std::string>& liste, const std::string& texte) {
        if (liste.size() <= i)
            liste.resize(i + 1);
        liste[i] = texte;
    };
    if (Modifie(ChampDesignation)) {
        ecrire(liste_.Designations, courantes_.Designation);
        p.IndexDesignation = index_;
    }
    if (Modifie(ChampReference))
        ecrire(liste_.References, courantes_.Reference);
    if (Modifie(ChampLongueur))
        p.Longueur = courantes_.Longueur;
    if (Modifie(ChampLargeur))
        p.Largeur = courantes_.Largeur;
    if (Modifie(ChampLongueur) || Modifie(ChampLargeur))
        ReinitialiserPiece(p);
    if (Modifie(ChampNb))
        p.Nb = courantes_.Nb;
    if (Modifie(ChampSens))
        p.Sens = courantes_.Sens;
    if (Modifie(ChampEpaisseur))
        p.Epaisseur = courantes_.Epaisseur;
    if (Modifie(ChampEssence))
        p.Essence = courantes_.Essence;
    modifies_ = 0;
}

Verdict EditeurPieces::PieceNonValide() const {
    return Verdict::Non(textes.Text(IdTexte::CaracteristiquesRequises) + pieceMinuscule +
                        textes.Text(IdTexte::InsertionDansUnDes) + panneauxMinuscule +
                        textes.Text(IdTexte::QueVousAvezSelectionnes));
}

// Checks the shown piece, writes it and checks that it fits an entered sheet.
Verdict EditeurPieces::Valider() {
    if (!PieceSaisie())
        return PieceNonValide();
    Enregistrer();
    if (Affichee() && !PieceAdmise(panneaux_, Piece(), cadre_.MargesJob, cadre_.ModeModification))
        return PieceNonValide();
    return Verdict::Oui();
}

Verdict EditeurPieces::Nouveau() {
    if (Verdict verdict = Valider(); !verdict) {
        neuve_ = false;
        return verdict;
    }
    int32_t n = 0;
    for (const TPiece& p : liste_.Pieces)
        n = std::max(n, p.Numero);
    AjouterNeuve(n + 1);
    neuve_ = true;
    return Verdict::Oui();
}

Verdict EditeurPieces::Suivant() {
    if (Verdict verdict = Valider(); !verdict)
        return verdict;
    if (index_ >= Dernier())
        return Verdict::Non();
    ++index_;
    Afficher();
    return Verdict::Oui();
}

std::string EditeurPieces::QuestionConserver() const {
    return textes.Text(IdTexte::DimensionsNonSaisies) + pieceMinuscule +
           textes.Text(IdTexte::QuestionConserverEtCompleter);
}

// Keeping the untouched new piece means giving its sides first: the cursor
// stays, with the refusal.
Verdict EditeurPieces::Precedent(bool garder) {
    if (index_ <= 0)
        return Verdict::Non();
    if (QuestionAvantPrecedent()) {
        if (garder)
            return PieceNonValide();
        Retirer(static_cast<std::size_t>(index_));
        neuve_ = false;
    } else if (Verdict verdict = Valider(); !verdict) {
        return verdict;
    }
    --index_;
    Afficher();
    return Verdict::Oui();
}

// The pieces left are numbered again from 0. Until another piece is shown the
// sides count as entered (one millimetre each): the move back that follows
// checks the piece it lands on, not the deleted one.
ApresSuppression EditeurPieces::Supprimer() {
    if (!Affichee())
        return ApresSuppression::Rien;
    Retirer(static_cast<std::size_t>(index_));
    for (std::size_t i = 0; i < liste_.Pieces.size(); ++i)
        liste_.Pieces[i].Numero = static_cast<int32_t>(i);
    modifies_ = 0;
    neuve_ = false;
    courantes_.Longueur = courantes_.Largeur = 1;
    return liste_.Pieces.size() < 2 || index_ == 0 ? ApresSuppression::Recommencer
                                                   : ApresSuppression::Precedent;
}

// Only a piece that never got its two sides goes away unasked; another one is
// checked and written as a move would.
Verdict EditeurPieces::Terminer() {
    if (PieceSaisie())
        return Valider();
    const bool inachevee = Affichee() && (Piece().Longueur == 0 || Piece().Largeur == 0);
    if (index_ == 0 || !inachevee)
        return PieceNonValide();
    Retirer(static_cast<std::size_t>(index_));
    return Verdict::Oui();
}

} // namespace tavelune
