// The offcut manager: the stock of reusable offcuts of the working folder,
// listed and sortable. The user adds an offcut from elsewhere, changes the
// count of one or takes it out. Every change is written to the stock at once
// and the list is read again; a stock that cannot be read or written is
// reported and nothing typed is lost.
#pragma once

#include "documents/StockChutes.h"
#include "model/Reglages.h"
#include "platform/Plateforme.h"
#include "session/EditeurPanneaux.h"
#include "strings/TableTextes.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tavelune {

class TGestChutes : public QDialog {
public:
    // The table's columns, in order.
    enum Colonne : int {
        ColNumero,
        ColLongueur,
        ColLargeur,
        ColEpaisseur,
        ColVitrage,
        ColSens,
        ColNombre,
        ColOrigine,
        ColEntree,
        NombreColonnes
    };

    // The stock of this file. The unit, the maximum sheet sizes and the glass
    // types are read from the settings at each showing.
    TGestChutes(Plateforme& plateforme, const Reglages& reglages,
                std::filesystem::path fichierStock, QWidget* parent = nullptr);

    // Shown from the main window, placed 14 pixels below its top.
    void Gerer(const QWidget& principale);

    QLabel LblLongueur;
    QLineEdit EdtLongueur;
    QLabel LblLargeur;
    QLineEdit EdtLargeur;
    QLabel LblEpaisseur;
    QLineEdit EdtEpaisseur;
    QLabel LblVitrage;
    QComboBox CbxVitrage;
    QLabel LblSens;
    QComboBox CbxSens;
    QLabel LblNb;
    QLineEdit EdtNb;
    QTableWidget TabChutes;
    QPushButton BtnAjouter;
    QPushButton BtnChangerNombre;
    QPushButton BtnSupprimer;
    QPushButton BtnOK;

    void FormActivate();
    void EdtLongueurExit();
    void EdtLargeurExit();
    void EdtEpaisseurExit();
    void EdtNbExit();
    void EdtChange();
    void TabChutesClick();
    void BtnAjouterClick();
    void BtnChangerNombreClick();
    void BtnSupprimerClick();
    void BtnOKClick();

    // The offcut of the selected row, if any.
    std::optional<Chute> Selection() const;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void ConstruireControles();
    void Entetes();
    // Reads the stock and fills the table, the offcut numbered `garder`
    // selected again. A failed read is reported when `signaler` says so.
    void Relire(bool signaler, int64_t garder);
    void Remplir(int64_t garder);
    // After a change: its failure reported, the stock read again.
    void Apres(const ResultatStock& resultat, int64_t garder);
    void Avertir(const std::string& texte);
    // A side or thickness typed: the sheet rules decide; a refused one empties its box.
    void ControlerCote(QLineEdit& edit, Verdict (EditeurPanneaux::*choisir)(std::optional<double>));
    std::optional<double> MillimetresLus(const QLineEdit& edit) const;
    // The count typed, at least 1; a refused one is put back to 1.
    std::optional<int32_t> NombreLu();
    void ActiverBoutons();
    QString EnUnite(int32_t mm) const;

    Plateforme& plateforme;
    const Reglages& reglages;
    const std::filesystem::path fichier;
    Textes textes;
    // The entry's checks are those of a sheet model, on a single sheet.
    EditeurPanneaux editeur;
    std::vector<Chute> stock;
};

} // namespace tavelune
