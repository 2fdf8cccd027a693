/*
 * Holds the helpers and base-editor steps that both editors share: turning typed values into whole
 * millimetres, adding the decimal-separator reminder to refusal texts, writing a picked size as
 * marked edits, resetting the cursor, and checking the count.
 */
#include "session/EditeurSaisie.h"

#include "strings/Texte.h"

#include <cmath>

namespace tavelune {

int32_t Millimetres(double valeur) {
    return static_cast<int32_t>(std::trunc(valeur));
}

int32_t MillimetresGardes(double valeur) {
    // Rounding to single precision before truncating lets a value just under a whole millimetre
    // land on it.
    return Millimetres(static_cast<float>(valeur));
}

std::string AvecRappelSeparateur(const Textes& textes, IdTexte id) {
    return textes.Text(id) + "\n" + textes.Text(IdTexte::RappelSeparateurDecimal);
}

EditeurSaisie::EditeurSaisie(const Textes& textes, const OptionsProgramme& noms)
    : textes(textes), pieceMinuscule(Minuscules(noms.DesignationPiece)),
      piecesMinuscule(Minuscules(noms.DesignationPieces)),
      panneauMinuscule(Minuscules(noms.DesignationPanneau)),
      panneauxMinuscule(Minuscules(noms.DesignationPanneaux)) {}

void EditeurSaisie::ChoisirDimensions(const DIMENSIONS& dimensions) {
    courantes_.Longueur = dimensions.Longueur;
    courantes_.Largeur = dimensions.Largeur;
    Marquer(ChampLongueur | ChampLargeur);
    // The picked sides fill every box that a refusal had emptied, so writing is no longer held
    // back.
    vides_ = 0;
    if (Complexe()) {
        courantes_.Epaisseur = dimensions.Epaisseur;
        Marquer(ChampEpaisseur);
    }
    neuve_ = false;
}

void EditeurSaisie::Remettre() {
    index_ = 0;
    modifies_ = 0;
    vides_ = 0;
    neuve_ = false;
}

Verdict EditeurSaisie::ControlerNombre(std::optional<int32_t> nombre) const {
    // Any nonzero value passes here, negatives included.
    if (nombre && *nombre != 0)
        return Verdict::Oui();
    return Verdict::Non(textes.Text(IdTexte::NombreNonValide));
}

} // namespace tavelune
