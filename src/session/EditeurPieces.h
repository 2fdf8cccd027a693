// The rules of the piece entry: the pieces of a job, one at a time, each with
// a reference and a designation, checked against the sheets entered before so
// that every piece let through fits at least one of them.
#pragma once

#include "session/EditeurSaisie.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavelune {

// The first of a … z, aa … zz, aaa … zzz that is not taken; empty when all are.
std::string PremiereReferenceLibre(const std::vector<std::string>& prises);

// The piece lists of a job, as the entry starts from them and leaves them.
struct ListePieces {
    std::vector<TPiece> Pieces;
    std::vector<std::string> Designations;
    std::vector<std::string> References;
};

// What the piece entry starts from: its lists and the job's sheets.
struct EntreesPieces {
    ListePieces Liste;
    std::vector<Panneau_p> Panneaux;
};

class EditeurPieces : public EditeurSaisie {
public:
    // The designations in the messages are the settings' ones.
    EditeurPieces(const Textes& textes, const OptionsProgramme& noms);

    // Takes the frame and the lists; Initialiser shows the first entry.
    void Commencer(const CadreSaisie& cadre, EntreesPieces entrees);
    // Back to the first piece; an empty list gets a new piece.
    void Initialiser();

    // The lists as entered: the caller takes them once the dialog was accepted.
    const ListePieces& Liste() const { return liste_; }
    const std::vector<Panneau_p>& Panneaux() const { return panneaux_; }
    // The margins of the fit checks: outside modification mode the first
    // check clears them (the wizard asks for them after the pieces).
    const Marges& MargesJob() const { return cadre_.MargesJob; }

    // The fields. Sides and thicknesses come in millimetres as read, rounded
    // to the nearest one here (nullopt: not a number).
    Verdict ChoisirReference(const std::string& reference);
    void ChoisirDesignation(const std::string& designation);
    Verdict ChoisirLongueur(std::optional<double> mm) { return ChoisirCote(mm, true); }
    Verdict ChoisirLargeur(std::optional<double> mm) { return ChoisirCote(mm, false); }
    // A side shown is checked again, as after a change of direction; a refused
    // one goes back to the stored side.
    Verdict RecontrolerCote(bool longueur);
    Verdict ChoisirNombre(std::optional<int32_t> nombre) override;
    // Among the sheets' thicknesses, or (suffisante) up to the thickest.
    Verdict ChoisirEpaisseur(double mm, bool suffisante);
    void ChoisirSens(int32_t sens);
    // In a complex job the glass type must be some sheet's; the refused one
    // still is the one shown.
    Verdict ChoisirEssence(int32_t essence);

    // The moves check the shown piece and write it first; a refusal leaves the
    // cursor.
    Verdict Suivant();
    // The question QuestionAvantPrecedent asks; garder is its answer.
    std::string QuestionConserver() const;
    Verdict Precedent(bool garder = true);
    Verdict Nouveau();
    ApresSuppression Supprimer() override;
    Verdict Terminer() override;

private:
    std::size_t Taille() const override { return liste_.Pieces.size(); }
    const TPiece& Piece() const { return liste_.Pieces[static_cast<std::size_t>(index_)]; }
    void Afficher();
    void AjouterNeuve(int32_t numero);
    void Retirer(std::size_t index);
    bool TropGrande(int32_t valeur, bool longueur) const;
    Verdict ChoisirCote(std::optional<double> mm, bool longueur);
    Verdict ControlerCote(std::optional<double> valeur, bool longueur, bool saisie);
    bool PieceSaisie() const;
    void Enregistrer();
    Verdict PieceNonValide() const;
    Verdict Valider();

    ListePieces liste_;
    std::vector<Panneau_p> panneaux_;
};

} // namespace tavelune
