/*
 * Runs the dimension manager in two modes over a caller's list of DIMENSIONS. Gerer and
 * Selectionner set the shared inputs, then run the dialog modally. Each showing, FormActivate
 * rebuilds the list widget and the `lignes` map from row to list index. Exit handlers check typed
 * sides and keep them in the `...Courante` fields, and list clicks fill those fields directly.
 * BtnAjouter, BtnSupprimer and BtnOK then work from those fields, and `Modifie` and `Choisi` carry
 * the results back.
 */
#include "dialogs/TGestDimensions.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "strings/Nombres.h"

namespace tavelune {

TGestDimensions::TGestDimensions(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : QDialog(parent), plateforme(plateforme), reglages(reglages), textes(reglages.BaseLangue) {
    setObjectName("TGestDimensions");
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreGestionnaireDimensions)));
    setFixedSize(312, 262);
    // Only a close box, with no other window buttons.
    FermetureSeule(*this);
    PoliceFormulaire(*this);
    // F1 opens help topic 160 through the platform's online help.
    ConnecterAide(*this, plateforme.AideEnLigne, 160);

    Placer(LblLongueur, *this, "LblLongueur", 7, 17);
    Placer(EdtLongueur, *this, "EdtLongueur", 57, 12);
    Placer(LblLargeur, *this, "LblLargeur", 117, 17);
    Placer(EdtLargeur, *this, "EdtLargeur", 158, 12);
    Placer(LblEpaisseur, *this, "LblEpaisseur", 209, 17);
    Placer(EdtEpaisseur, *this, "EdtEpaisseur", 260, 12);
    Placer(LbDimensions, *this, "LbDimensions", 7, 48);
    Placer(BtnAjouter, *this, "BtnAjouter", 7, 224);
    Placer(BtnSupprimer, *this, "BtnSupprimer", 116, 224);
    Placer(BtnOK, *this, "BtnOK", 225, 224);
    LblLongueur.setText(VersQt(textes.Text(IdTexte::Longueur)));
    LblLargeur.setText(VersQt(textes.Text(IdTexte::Largeur)));
    LblEpaisseur.setText(VersQt(textes.Text(IdTexte::Epaisseur)));
    // Labels are sized to their translated text; the edit boxes and buttons get fixed sizes below.
    for (QLabel* libelle : {&LblLongueur, &LblLargeur, &LblEpaisseur})
        libelle->adjustSize();
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        edit->resize(45, 21);
    LbDimensions.resize(298, 167);
    BtnAjouter.setText(VersQt(textes.Text(IdTexte::Ajouter)));
    BtnSupprimer.setText(VersQt(textes.Text(IdTexte::Supprimer)));
    BtnOK.setText(VersQt(textes.Text(IdTexte::Ok)));
    for (QPushButton* bouton : {&BtnAjouter, &BtnSupprimer, &BtnOK}) {
        bouton->resize(80, 25);
        // No button but OK reacts to Enter, so Enter in a box never adds by accident.
        bouton->setAutoDefault(false);
    }
    BtnOK.setDefault(true);
    OrdreTabulation({&EdtLongueur, &EdtLargeur, &EdtEpaisseur, &LbDimensions, &BtnAjouter,
                     &BtnSupprimer, &BtnOK});

    // Leaving a box checks what was typed into it; the three handlers differ only in their box,
    // maximum and message.
    ConnecterSortie(EdtLongueur, [this] { EdtLongueurExit(); });
    ConnecterSortie(EdtLargeur, [this] { EdtLargeurExit(); });
    ConnecterSortie(EdtEpaisseur, [this] { EdtEpaisseurExit(); });
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        connect(edit, &QLineEdit::textChanged, this, &TGestDimensions::EdtChange);
    connect(&LbDimensions, &QListWidget::itemClicked, this, &TGestDimensions::LbDimensionsClick);
    connect(&BtnAjouter, &QPushButton::clicked, this, &TGestDimensions::BtnAjouterClick);
    connect(&BtnSupprimer, &QPushButton::clicked, this, &TGestDimensions::BtnSupprimerClick);
    connect(&BtnOK, &QPushButton::clicked, this, &TGestDimensions::BtnOKClick);
}

bool TGestDimensions::Gerer(const QWidget& principale, std::vector<DIMENSIONS>& liste,
                            int32_t typeDebit) {
    Dimensions = &liste;
    // No sheet filter in management, so every entry of the displayed job type is listed.
    PanneauxSaisis = nullptr;
    TypeDebit = typeDebit;
    ModeSelection = false;
    Modifie = false;
    PlacerDialogue(*this, principale, Placement::SousHautFenetre);
    // Blocks until the dialog closes; `Modifie` is read only after that.
    plateforme.Modal.Executer(*this);
    return Modifie;
}

std::optional<DIMENSIONS>
TGestDimensions::Selectionner(const QWidget& appelant, std::vector<DIMENSIONS>& liste,
                              int32_t typeDebit, const std::vector<Panneau_p>* panneauxSaisis,
                              const DIMENSIONS& donnee) {
    Dimensions = &liste;
    PanneauxSaisis = panneauxSaisis;
    TypeDebit = typeDebit;
    ModeSelection = true;
    // The typed values go into Longueur, Largeur and Epaisseur, where Surligner reads them as a
    // filter and BtnOKClick overwrites them with the choice.
    Longueur = donnee.Longueur;
    Largeur = donnee.Largeur;
    Epaisseur = donnee.Epaisseur;
    Choisi = false;
    Modifie = false;
    PlacerDialogue(*this, appelant, Placement::SousHautFenetre);
    plateforme.Modal.Executer(*this);
    if (!Choisi)
        return std::nullopt;
    // The type is the one displayed, which in selection mode is always the caller's `typeDebit`.
    return DIMENSIONS{Longueur, Largeur, Epaisseur, typeAffiche};
}

void TGestDimensions::showEvent(QShowEvent* evenement) {
    // Runs before the base class shows the window, so the list is full when it first appears.
    FormActivate();
    QDialog::showEvent(evenement);
}

void TGestDimensions::FormActivate() {
    LbDimensions.clear();
    lignes.clear();
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        edit->clear();
    marqueLongueur = marqueLargeur = marqueEpaisseur = false;
    longueurCourante = largeurCourante = epaisseurCourante = 0;
    // Management always works on complex-job entries, with a thickness; selection follows the
    // caller's job type.
    typeAffiche = ModeSelection ? TypeDebit : DebitComplexe;
    Activer(EdtEpaisseur, typeAffiche != DebitSimple);
    if (!Dimensions)
        return;
    for (std::size_t i = 0; i < Dimensions->size(); ++i) {
        const DIMENSIONS& d = (*Dimensions)[i];
        if (!Affichee(d))
            continue;
        LbDimensions.addItem(Ligne(d));
        // `lignes` grows only with shown rows, so row r stands for list entry `lignes[r]`.
        lignes.push_back(i);
    }
    if (ModeSelection)
        Surligner();
}

bool TGestDimensions::Affichee(const DIMENSIONS& d) const {
    // Entries of the other job type are never shown.
    if (d.TypeDebit != typeAffiche)
        return false;
    // In selection with entered sheets, an entry is offered only if some sheet has its thickness.
    return !ModeSelection || !PanneauxSaisis || EpaisseurPresente(*PanneauxSaisis, d.Epaisseur);
}

QString TGestDimensions::Ligne(const DIMENSIONS& d) const {
    const auto texte = [this](int32_t mm) {
        return TexteEnUnite(mm, reglages.UniteJob, plateforme.Separateur);
    };
    QString ligne = texte(d.Longueur) + " x " + texte(d.Largeur);
    // A simple job lists only the two sides.
    if (typeAffiche == DebitComplexe)
        ligne += " x " + texte(d.Epaisseur);
    return ligne;
}

// The first shown entry that has every value the entry dialog gave.
void TGestDimensions::Surligner() {
    // All zero means nothing was typed, so no row is highlighted.
    if (Longueur == 0 && Largeur == 0 && Epaisseur == 0)
        return;
    // A zero value matches anything. For example, a given length of 2000 with width and thickness
    // 0 selects the first row whose length is 2000.
    const auto egal = [](int32_t donnee, int32_t valeur) {
        return donnee == 0 || donnee == valeur;
    };
    for (std::size_t ligne = 0; ligne < lignes.size(); ++ligne) {
        const DIMENSIONS& d = (*Dimensions)[lignes[ligne]];
        if (egal(Longueur, d.Longueur) && egal(Largeur, d.Largeur) &&
            egal(Epaisseur, d.Epaisseur)) {
            LbDimensions.setCurrentRow(static_cast<int>(ligne));
            return;
        }
    }
}

void TGestDimensions::ControlerSaisie(const Saisie& saisie, float maximum, IdTexte idMessage) {
    // `isModified` is set only by typing, since setText clears it, so a box filled by a list click
    // is not checked again. An empty box is left as it is.
    if (!saisie.Edit.isModified() || saisie.Edit.text().isEmpty())
        return;
    saisie.Edit.setModified(false);
    const auto lu = LireReel(DepuisQt(saisie.Edit.text()), plateforme.Separateur);
    // The number read is scaled by the job unit's factor into millimetres; an unreadable text
    // gives 0 and is refused.
    const double valeur = lu ? *lu * static_cast<double>(reglages.UniteJob.Facteur) : 0.0;
    // A value under one millimetre would be kept as a side of 0.
    if (!lu || !(valeur >= 1.0) || valeur > maximum) {
        RefuserNombre(plateforme, textes, idMessage);
        saisie.Edit.clear();
        // Without the mark, BtnOKClick does not add the entry for this box.
        saisie.Marque = false;
        return;
    }
    // The unrounded value is kept here; it is rounded to millimetres only when added or chosen.
    saisie.Courante = static_cast<float>(valeur);
    saisie.Marque = true;
}

void TGestDimensions::EdtLongueurExit() {
    ControlerSaisie({EdtLongueur, longueurCourante, marqueLongueur}, reglages.Options.LongueurMaxi,
                    IdTexte::LongueurNonValide);
}

void TGestDimensions::EdtLargeurExit() {
    ControlerSaisie({EdtLargeur, largeurCourante, marqueLargeur}, reglages.Options.LargeurMaxi,
                    IdTexte::LargeurNonValide);
}

void TGestDimensions::EdtEpaisseurExit() {
    // Thickness has a fixed maximum rather than one from the options.
    ControlerSaisie({EdtEpaisseur, epaisseurCourante, marqueEpaisseur}, EpaisseurMaxi,
                    IdTexte::EpaisseurNonValide);
}

void TGestDimensions::EdtChange(const QString& texte) {
    // Typing leaves nothing selected, so delete is off; in selection, adding goes only through OK.
    BtnAjouter.setEnabled(!texte.isEmpty() && !ModeSelection);
    BtnSupprimer.setEnabled(false);
}

void TGestDimensions::LbDimensionsClick() {
    const int ligne = LbDimensions.currentRow();
    if (ligne < 0 || static_cast<std::size_t>(ligne) >= lignes.size())
        return;
    const DIMENSIONS& d = (*Dimensions)[lignes[ligne]];
    // These are whole millimetres from the list, so they need no check on exit.
    longueurCourante = static_cast<float>(d.Longueur);
    largeurCourante = static_cast<float>(d.Largeur);
    EdtLongueur.setText(TexteEnUnite(d.Longueur, reglages.UniteJob, plateforme.Separateur));
    EdtLargeur.setText(TexteEnUnite(d.Largeur, reglages.UniteJob, plateforme.Separateur));
    // In a simple job the thickness box keeps its contents and `epaisseurCourante` its value.
    if (typeAffiche == DebitComplexe) {
        epaisseurCourante = static_cast<float>(d.Epaisseur);
        EdtEpaisseur.setText(TexteEnUnite(d.Epaisseur, reglages.UniteJob, plateforme.Separateur));
    }
    if (!ModeSelection) {
        BtnAjouter.setEnabled(true);
        BtnSupprimer.setEnabled(true);
    }
}

bool TGestDimensions::DimensionsSaisies() const {
    // A simple job needs no thickness, so two sides are enough.
    return !EdtLongueur.text().isEmpty() && !EdtLargeur.text().isEmpty() &&
           (!EdtEpaisseur.text().isEmpty() || typeAffiche == DebitSimple);
}

void TGestDimensions::BtnAjouterClick() {
    if (!Dimensions || !DimensionsSaisies())
        return;
    const int32_t longueur = Millimetres(longueurCourante);
    const int32_t largeur = Millimetres(largeurCourante);
    // The width may not exceed the length. For example, 500 by 800 is refused, and the user must
    // type 800 by 500.
    if (largeur > longueur) {
        RefuserValeur(plateforme, textes, textes.Text(IdTexte::LargeurNonValide));
        return;
    }
    // A simple job has no thickness to choose: its entries carry the thickness
    // of its sheets.
    const int32_t epaisseur =
        typeAffiche == DebitSimple ? EpaisseurParDefaut : Millimetres(epaisseurCourante);
    const DIMENSIONS nouvelle{longueur, largeur, epaisseur, typeAffiche};
    // An exact copy of an existing entry is ignored silently, without setting `Modifie`.
    for (const DIMENSIONS& d : *Dimensions)
        if (d == nouvelle)
            return;
    if (!ModeSelection)
        Dimensions->push_back({longueur, largeur, EpaisseurParDefaut, DebitSimple});
    Dimensions->push_back(nouvelle);

    // The row shows the boxes' text as typed, not as Ligne would format it.
    QString ligne = EdtLongueur.text() + " x " + EdtLargeur.text();
    if (!ModeSelection || typeAffiche == DebitComplexe)
        ligne += " x " + EdtEpaisseur.text();
    LbDimensions.addItem(ligne);
    // The new row maps to the entry just pushed, which is the last one in the list.
    lignes.push_back(Dimensions->size() - 1);
    Modifie = true;
    // The typed values are now used up, so OK does not add them a second time.
    marqueLongueur = marqueLargeur = marqueEpaisseur = false;
}

// Removes an entry and keeps every row on its own entry.
void TGestDimensions::RetirerEntree(std::size_t index) {
    Dimensions->erase(Dimensions->begin() + static_cast<std::ptrdiff_t>(index));
    // Every index above the erased one moves down by one, so the rows still point at the same
    // entries.
    for (std::size_t& l : lignes)
        if (l > index)
            --l;
}

void TGestDimensions::BtnSupprimerClick() {
    const int ligne = LbDimensions.currentRow();
    if (!Dimensions || ligne < 0 || static_cast<std::size_t>(ligne) >= lignes.size())
        return;
    // The index is read before the row and its map entry go.
    const std::size_t index = lignes[ligne];
    const DIMENSIONS supprimee = (*Dimensions)[index];
    // takeItem hands the item over, so it is deleted here.
    delete LbDimensions.takeItem(ligne);
    lignes.erase(lignes.begin() + ligne);
    // The map entry is removed first, so RetirerEntree only renumbers the other rows.
    RetirerEntree(index);
    // The simple-job companion that BtnAjouter made with it. Only a simple-job
    // entry qualifies: a complex one may have a row of its own.
    for (std::size_t i = 0; i < Dimensions->size(); ++i) {
        const DIMENSIONS& d = (*Dimensions)[i];
        if (d.Longueur == supprimee.Longueur && d.Largeur == supprimee.Largeur &&
            d.Epaisseur == EpaisseurParDefaut && d.TypeDebit == DebitSimple) {
            RetirerEntree(i);
            break;
        }
    }
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        edit->clear();
    Modifie = true;
}

void TGestDimensions::BtnOKClick() {
    if (ModeSelection && (marqueLongueur || marqueLargeur || marqueEpaisseur))
        BtnAjouterClick();
    // The choice is whatever the boxes hold, from a click or from typing; with a box empty,
    // Selectionner returns nothing.
    Choisi = DimensionsSaisies();
    if (Choisi) {
        Longueur = Millimetres(longueurCourante);
        Largeur = Millimetres(largeurCourante);
        // A simple job keeps the thickness the caller passed in.
        if (typeAffiche == DebitComplexe)
            Epaisseur = Millimetres(epaisseurCourante);
    }
    accept();
}

} // namespace tavelune
