// The piece entry dialog: the pieces of a job, one at a time, each with a
// reference and a designation, checked against the sheets entered before so
// that every piece it lets through fits at least one of them.
#pragma once

#include "dialogs/DialogueSaisie.h"
#include "dialogs/TGestDimensions.h"
#include "model/Modele.h"
#include "model/Reglages.h"
#include "platform/Plateforme.h"
#include "session/EditeurPieces.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

namespace tavelune {

class TSelPieces : public DialogueSaisie {
public:
    TSelPieces(Plateforme& plateforme, const Reglages& reglages, TGestDimensions& gestDimensions,
               QWidget* parent = nullptr);

    // Inputs, set by the caller before Preparer (with Cadre, Essences and
    // UniteJob): the piece lists and the job's sheets. Preparer shows a new
    // piece when the list is empty.
    EntreesPieces Entrees;
    std::vector<DIMENSIONS>* DimPieces = nullptr;

    // The rules and, once accepted, the piece lists as entered.
    const EditeurPieces& Editeur() const { return editeur; }

    // The controls shared with the sheet dialog are DialogueSaisie's.
    QLabel lblReference;
    QLineEdit EdtReference;
    QLabel lblDesignation;
    QLineEdit EdtDesignation;
    QGroupBox GroupBox1;
    QCheckBox ChbNbPieces;
    QLabel lblNb;
    QLineEdit EdtNb;
    QComboBox CbxEpaisseur;

    void EdtReferenceExit();
    void EdtDesignationExit();
    void EdtLongueurExit();
    void EdtLargeurExit();
    void EdtNbExit();
    void EdtEpaisseurExit();
    void CbxEpaisseurChange();
    void CbxSensClick();
    void CbxEssenceExit();
    void ChbNbPiecesClick();
    void EdtDimensionsClicDroit() override;
    void BtnSuivantClick();
    void BtnPredClick() override;
    void BtnNouveauClick();

private:
    void ConstruireControles();
    ControlesNombre Nombre() override { return {GroupBox1, ChbNbPieces, lblNb, EdtNb}; }
    EditeurSaisie& EditeurCommun() override { return editeur; }
    void Commencer() override;
    void Initialiser() override;
    void AfficherEpaisseur(int32_t epaisseur);
    // The shown piece; a new one shows the first thickness of the list.
    void AfficherPiece(bool neuve);
    void ControlerCote(QLineEdit& edit, bool longueur);
    void RecontrolerCote(QLineEdit& edit, bool longueur);
    bool EpaisseurTapee() const { return editeur.MargesJob().EpaisseurSuperieure != 0; }

    EditeurPieces editeur;
};

} // namespace tavelune
