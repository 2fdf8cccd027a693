// The sheet entry dialog: the sheet models of a job, one at a time, with a
// counter and buttons to move, add, delete and finish. In modification mode a
// change after which some entered piece fits no sheet is refused.
#pragma once

#include "dialogs/DialogueSaisie.h"
#include "dialogs/TGestDimensions.h"
#include "dialogs/TSelChutes.h"
#include "model/Modele.h"
#include "model/Reglages.h"
#include "platform/Plateforme.h"
#include "session/EditeurPanneaux.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

namespace tavelune {

class TSelPanneaux : public DialogueSaisie {
public:
    TSelPanneaux(Plateforme& plateforme, const Reglages& reglages, TGestDimensions& gestDimensions,
                 QWidget* parent = nullptr);

    // Inputs, set by the caller before Preparer (with Cadre, Essences and
    // UniteJob): the sheets and the job's pieces. Preparer shows a default
    // entry when the list is empty.
    EntreesPanneaux Entrees;
    std::vector<DIMENSIONS>* DimPanneaux = nullptr;
    // The offcut stock that BtnChutes offers; none when empty.
    std::filesystem::path FichierChutes;

    // The rules and, once accepted, the sheets as entered.
    const EditeurPanneaux& Editeur() const { return editeur; }

    // The controls shared with the piece dialog are DialogueSaisie's.
    QGroupBox GroupBox2;
    QCheckBox ChbNbPanneaux;
    QLabel lblNb;
    QLineEdit EdtNb;
    QLabel LblChute; // says which offcut of the stock the shown sheet is
    QPushButton BtnChutes;

    void EdtLongueurExit();
    void EdtLargeurExit();
    void EdtNbExit();
    void EdtEpaisseurExit();
    void EdtLongueurChange();
    void EdtLargeurChange();
    void CbxSensClick();
    void CbxEssenceExit();
    void ChbNbPanneauxClick();
    void EdtDimensionsClicDroit() override;
    void BtnSuivantClick();
    void BtnPredClick() override;
    void BtnNouveauClick();
    void BtnChutesClick();

private:
    ControlesNombre Nombre() override { return {GroupBox2, ChbNbPanneaux, lblNb, EdtNb}; }
    EditeurSaisie& EditeurCommun() override { return editeur; }
    void Commencer() override;
    void Initialiser() override;
    void ConstruireControles();
    // The shown sheet; a new one shows the default sizes of the options.
    void AfficherEntree(bool nouvelle);
    void ControlerCote(QLineEdit& edit, bool longueur);
    // The fields the shown sheet lets the user type in.
    void ActiverChamps();
    void Avertir(const std::string& texte, IconeMessage icone);
    // The chosen offcuts as sheet models; the glass types they bring join the list.
    std::vector<Panneau_p> ModelesChoisis();

    EditeurPanneaux editeur;
    TSelChutes choixChutes;
};

} // namespace tavelune
