// The rules of the sheet entry: the sheet models of a job, one at a time, each
// field checked as it is typed and written into the list when the user moves
// on. In modification mode a change after which some entered piece fits no
// sheet is refused.
#pragma once

#include "documents/StockChutes.h"
#include "session/EditeurSaisie.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tavelune {

// What the sheet entry starts from: the sheets, and the job's pieces that
// every change must still leave room for in modification mode.
struct EntreesPanneaux {
    std::vector<Panneau_p> Panneaux;
    std::vector<TPiece> Pieces;
};

class EditeurPanneaux : public EditeurSaisie {
public:
    // The designations in the messages are the settings' ones.
    EditeurPanneaux(const Textes& textes, const OptionsProgramme& noms);

    // Takes the frame and the lists; Initialiser shows the first entry.
    void Commencer(const CadreSaisie& cadre, EntreesPanneaux entrees);
    // Back to the first sheet; an empty list gets the default sheet.
    void Initialiser();
    // The offcuts of the stock as it is now: how many of each a model may take.
    void ChutesEnStock(const std::vector<Chute>& stock);

    // The list as entered: the caller takes it once the dialog was accepted.
    const std::vector<Panneau_p>& Panneaux() const { return panneaux_; }
    const Panneau_p& Entree() const { return panneaux_[static_cast<std::size_t>(index_)]; }
    // The shown sheet is cut from an offcut of the stock: its sides, thickness,
    // glass type and direction are the offcut's, and only its count is written.
    bool ChuteAffichee() const { return Affichee() && Entree().IdChute != 0; }
    // Some model is cut from this offcut.
    bool ChuteSaisie(int64_t idChute) const;

    // The fields, read in millimetres (nullopt: not a number). A refused side
    // or thickness keeps the sheet's stored one.
    Verdict ChoisirLongueur(std::optional<double> mm);
    Verdict ChoisirLargeur(std::optional<double> mm);
    Verdict ChoisirNombre(std::optional<int32_t> nombre) override;
    Verdict ChoisirEpaisseur(std::optional<double> mm);
    void ChoisirSens(int32_t sens);
    void ChoisirEssence(int32_t essence);

    // The moves write the shown sheet first; a refusal leaves the cursor.
    Verdict Suivant();
    // The question QuestionAvantPrecedent asks; garder is its answer.
    std::string QuestionConserver() const;
    Verdict Precedent(bool garder = true);
    Verdict Nouveau();
    // Writes the shown sheet, as a move does before it goes.
    Verdict EnregistrerAffichee();
    // Models cut from offcuts join the list once the shown sheet is written,
    // each at most in the stock's count; an offcut some model is already cut from
    // is left out. The first one joined is shown.
    Verdict AjouterChutes(std::vector<Panneau_p> modeles);
    ApresSuppression Supprimer() override;
    Verdict Terminer() override;

private:
    std::size_t Taille() const override { return panneaux_.size(); }
    void Afficher();
    void AjouterParDefaut();
    Verdict ChoisirCote(std::optional<double> mm, ChampSaisi champ);
    Verdict Enregistrer();
    Verdict CoteManquante(ChampSaisi champ) const;
    Verdict CoteRefusee(ChampSaisi champ);
    Verdict PiecesAdmises(bool memeNouvelle);
    Verdict EnregistrerEtAdmettre(bool memeNouvelle);
    // The most copies of this offcut a model may take: the stock's, or the
    // model's when the entry started, whichever is more (lowering is always allowed).
    int32_t MaximumChute(int64_t idChute) const;

    std::vector<Panneau_p> panneaux_;
    std::vector<TPiece> pieces_;
    // The shown sheet was added by Nouveau and the cursor has not gone past
    // it: the fit of the pieces waits for Terminer.
    bool nouvelle_ = false;
    // Counts of the offcuts, by number: in the stock, and in the models the entry started with.
    std::map<int64_t, int32_t> enStock_;
    std::map<int64_t, int32_t> auDepart_;
};

} // namespace tavelune
