/*
 * Carries out the part of the sheet and piece entry dialogs that both share. Fixed layout,
 * captions and navigation state are handled here, and typed values go to the editor that
 * EditeurCommun returns. The derived dialog supplies the count controls, the editor, and the
 * Commencer, Initialiser, BtnPredClick and right-click handlers. The order of calls matters. The
 * constructor titles the complex-job box before the derived dialog places controls in it.
 * PreparerControles and ConnecterCommuns then run on the controls. Before each showing the caller
 * sets the inputs and calls Preparer, and showEvent relabels the sides in UniteJob.
 */
#include "dialogs/DialogueSaisie.h"

#include "dialogs/ControlesDialogue.h"
#include "strings/Nombres.h"

#include <utility>

namespace tavelune {

DialogueSaisie::DialogueSaisie(Plateforme& plateforme, const Reglages& reglages,
                               TGestDimensions& gestDimensions, QWidget* parent)
    : QDialog(parent), plateforme(plateforme), gestDimensions(gestDimensions),
      textes(reglages.BaseLangue) {
    // Titled before its controls are placed, so that they come below the title.
    GpbDebitComplexe.setTitle(VersQt(textes.Text(IdTexte::DebitComplexe)));
}

// The picture fills the panel from its corner and is stretched to the panel's size.
void DialogueSaisie::PlacerDessin(int hauteur) {
    Placer(PanelDessin, *this, "PanelDessin", 8, 8, 168, hauteur);
    PanelDessin.setFrameShape(QFrame::Panel);
    PanelDessin.setFrameShadow(QFrame::Sunken);
    Placer(Image, PanelDessin, "Image", 0, 0, 168, hauteur);
    Image.setScaledContents(true);
}

// Each row is a label with its box 16 below, and the next label is 42 further down. Example, y =
// 8: the length label is at 8 and its box at 24. The width label is at 50 and its box at 66. The
// direction label is at 92 and its list at 108.
void DialogueSaisie::PlacerCotes(int y) {
    Placer(lblLongueur, *this, "lblLongueur", 188, y);
    Placer(EdtLongueur, *this, "EdtLongueur", 188, y + 16, 100, 21);
    Placer(lblLargeur, *this, "lblLargeur", 188, y + 42);
    Placer(EdtLargeur, *this, "EdtLargeur", 188, y + 58, 100, 21);
    Placer(lblSens, *this, "lblSens", 188, y + 84);
    Placer(CbxSens, *this, "CbxSens", 188, y + 100, 110, 21);
}

void DialogueSaisie::PlacerNombre(const char* nomGroupe, const char* nomCase, int y) {
    // Nombre() hands back references to the derived dialog's own controls. Positions inside the
    // group are relative to it, and the label and box get the same names, lblNb and EdtNb, in each
    // dialog.
    const ControlesNombre nombre = Nombre();
    Placer(nombre.Groupe, *this, nomGroupe, 8, y, 168, 80);
    Placer(nombre.Case, nombre.Groupe, nomCase, 8, 20, 150, 17);
    Placer(nombre.Libelle, nombre.Groupe, "lblNb", 8, 50);
    Placer(nombre.Edit, nombre.Groupe, "EdtNb", 70, 46, 60, 21);
}

// The rows at 274 and 314 are the same in both dialogs; only the x of the finish button differs.
void DialogueSaisie::PlacerNavigation(int xTerminer) {
    Placer(BtnPred, *this, "BtnPred", 8, 274, 80, 25);
    Placer(EdtCompteur, *this, "EdtCompteur", 96, 276, 40, 21);
    Placer(BtnSuivant, *this, "BtnSuivant", 144, 274, 80, 25);
    Placer(BtnAnnul, *this, "BtnAnnul", 8, 314, 80, 25);
    Placer(BtnNouveau, *this, "BtnNouveau", 96, 314, 80, 25);
    Placer(BtnSupprimer, *this, "BtnSupprimer", 184, 314, 80, 25);
    Placer(BtnTerminer, *this, "BtnTerminer", xTerminer, 314, 80, 25);
}

void DialogueSaisie::PreparerControles() {
    const ControlesNombre nombre = Nombre();
    lblSens.setText(VersQt(textes.Text(IdTexte::SensMotifs)));
    RemplirSens(CbxSens, textes);
    nombre.Case.setText(VersQt(textes.Text(IdTexte::SaisieDuNombre)));
    nombre.Libelle.setText(VersQt(textes.Text(IdTexte::Nombre)));
    lblEssence.setText(VersQt(textes.Text(IdTexte::Vitrage)));
    // Typed in, so that a glass type missing from the list can be added.
    CbxEssence.setEditable(true);
    CbxEssence.setInsertPolicy(QComboBox::NoInsert);
    for (QLabel* libelle : {&lblSens, &nombre.Libelle, &lblEssence})
        libelle->adjustSize();
    const QString bulle = VersQt(textes.Text(IdTexte::BulleClicDroitDimensions));
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        edit->setToolTip(bulle);
    // The counter only shows the entry's position: it cannot be typed in and the tab key skips it.
    EdtCompteur.setReadOnly(true);
    EdtCompteur.setFocusPolicy(Qt::NoFocus);
    const std::pair<QPushButton*, IdTexte> boutons[] = {
        {&BtnPred, IdTexte::Precedent},      {&BtnSuivant, IdTexte::Suivant},
        {&BtnAnnul, IdTexte::Annuler},       {&BtnNouveau, IdTexte::Nouveau},
        {&BtnSupprimer, IdTexte::Supprimer}, {&BtnTerminer, IdTexte::Terminer}};
    for (const auto& [bouton, id] : boutons) {
        bouton->setText(VersQt(textes.Text(id)));
        // With auto-default off, focusing a button does not make it the dialog's default, so it is
        // not pressed by Enter.
        bouton->setAutoDefault(false);
    }
    // A right press on the length, width or thickness box runs the derived dialog's picking, not a
    // context menu.
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        ConnecterClicDroit(*edit, [this] { EdtDimensionsClicDroit(); });
}

void DialogueSaisie::showEvent(QShowEvent* evenement) {
    // Relabelling at each showing picks up a UniteJob set directly since LibellesUnite last ran.
    LibellesUnite(UniteJob);
    QDialog::showEvent(evenement);
}

void DialogueSaisie::LibellesUnite(const UNITE_MESURE& unite) {
    UniteJob = unite;
    lblLongueur.setText(LibelleEnUnite(textes, IdTexte::Longueur, UniteJob));
    lblLargeur.setText(LibelleEnUnite(textes, IdTexte::Largeur, UniteJob));
    lblEpaisseur.setText(LibelleEnUnite(textes, IdTexte::Epaisseur, UniteJob));
    for (QLabel* libelle : {&lblLongueur, &lblLargeur, &lblEpaisseur})
        libelle->adjustSize();
}

// Left empty, so the dialog stays open. BtnAnnulClick closes it through done, and BtnTerminerClick
// through accept.
void DialogueSaisie::reject() {}

void DialogueSaisie::Preparer() {
    // The results are reset so that nothing carries over from an earlier showing. Commencer hands
    // the inputs to the editor before Initialiser shows the first entry.
    Termine = false;
    EssenceAjoutee = false;
    DimensionsModifiees = false;
    Commencer();
    Initialiser();
}

void DialogueSaisie::BtnSupprimerClick() {
    EditeurSaisie& editeur = EditeurCommun();
    // The editor tells what to show next; Rien changes nothing in the dialog.
    const ApresSuppression suite = editeur.Supprimer();
    if (suite == ApresSuppression::Rien)
        return;
    // When Dernier() drops below 1, only the first entry is left, and deletion is disabled.
    if (editeur.Dernier() < 1)
        BtnSupprimer.setEnabled(false);
    // Precedent moves back through the derived handler; the other outcome shows the current
    // position again.
    if (suite == ApresSuppression::Precedent)
        BtnPredClick();
    else
        Initialiser();
}

void DialogueSaisie::BtnTerminerClick() {
    const Verdict verdict = EditeurCommun().Terminer();
    // A refused finish shows its message, empties the side it names, and keeps the dialog open
    // with Termine unchanged.
    if (!verdict)
        return Refuser(verdict);
    Termine = true;
    accept();
}

void DialogueSaisie::BtnAnnulClick() {
    Termine = false;
    // done is called directly because reject is overridden to do nothing.
    done(QDialog::Rejected);
}

void DialogueSaisie::AfficherSens(int32_t sens) {
    CbxSens.setCurrentIndex(sens);
    Image.setPixmap(ImageSens(sens));
}

void DialogueSaisie::RemplirEssences() {
    CbxEssence.clear();
    // With no list set, the box stays empty.
    if (Essences)
        for (const std::string& nom : *Essences)
            CbxEssence.addItem(VersQt(nom));
}

void DialogueSaisie::MettreAJourBoutons() {
    const EditeurSaisie& editeur = EditeurCommun();
    // The index counts from 0 and the counter from 1. Example: Index 2 and Dernier 4 show 3 and
    // enable both moves.
    EdtCompteur.setText(QString::number(editeur.Index() + 1));
    BtnPred.setEnabled(editeur.Index() > 0);
    BtnSuivant.setEnabled(editeur.Index() < editeur.Dernier());
}

void DialogueSaisie::MontrerNouvelleEntree() {
    BtnNouveau.setEnabled(false);
    BtnSuivant.setEnabled(false);
    BtnPred.setEnabled(true);
    BtnSupprimer.setEnabled(true);
    EdtCompteur.setText(QString::number(EditeurCommun().Index() + 1));
}

void DialogueSaisie::ChampAccepte() {
    BtnNouveau.setEnabled(true);
}

void DialogueSaisie::Refuser(const Verdict& verdict) {
    if (!verdict.Texte.empty())
        RefuserValeur(plateforme, textes, verdict.Texte);
    if (verdict.AVider == Verdict::Cote::Longueur)
        EdtLongueur.setText({});
    else if (verdict.AVider == Verdict::Cote::Largeur)
        EdtLargeur.setText({});
}

bool DialogueSaisie::NombreAccepte() {
    QLineEdit& edit = Nombre().Edit;
    // The typed text goes to the editor as an integer. After a refusal the box is reset to 1, and
    // the verdict's Accepte is returned either way.
    const Verdict verdict = EditeurCommun().ChoisirNombre(LireEntier(DepuisQt(edit.text())));
    if (!verdict) {
        Refuser(verdict);
        edit.setText("1");
    }
    return verdict.Accepte;
}

std::optional<double> DialogueSaisie::MillimetresLus(const QLineEdit& edit) const {
    const auto lu = LireReel(DepuisQt(edit.text()), plateforme.Separateur);
    if (!lu)
        return std::nullopt;
    // The typed value is multiplied by the unit's factor, the inverse of TexteEnUnite. Example:
    // 2.5 in a unit of factor 10 gives 25 mm.
    return *lu * static_cast<double>(UniteJob.Facteur);
}

int32_t DialogueSaisie::EssenceAffichee() const {
    return Essences ? IndexEssence(*Essences, DepuisQt(CbxEssence.currentText())) : -1;
}

int32_t DialogueSaisie::CoteProposee(const QLineEdit& edit, int32_t courante) {
    // An empty box proposes 0 instead of the editor's current side; a filled box proposes the
    // editor's value, not the box's text.
    return edit.text().isEmpty() ? 0 : courante;
}

std::optional<DIMENSIONS> DialogueSaisie::ProposerDimensions(std::vector<DIMENSIONS>& liste,
                                                             const std::vector<Panneau_p>* panneaux,
                                                             int32_t epaisseur) {
    EditeurSaisie& editeur = EditeurCommun();
    const auto choix = gestDimensions.Selectionner(
        *this, liste, Cadre.TypeDebit, panneaux,
        {CoteProposee(EdtLongueur, editeur.Courantes().Longueur),
         CoteProposee(EdtLargeur, editeur.Courantes().Largeur), epaisseur, Cadre.TypeDebit});
    // Once set, the flag stays true until the next Preparer, even if a later picking is cancelled.
    DimensionsModifiees = DimensionsModifiees || gestDimensions.Modifie;
    if (!choix)
        return choix;
    const char separateur = plateforme.Separateur;
    editeur.ChoisirDimensions(*choix);
    // The chosen millimetres are written back into the boxes in the job's unit, with the
    // platform's decimal separator.
    EdtLongueur.setText(TexteEnUnite(choix->Longueur, UniteJob, separateur));
    EdtLargeur.setText(TexteEnUnite(choix->Largeur, UniteJob, separateur));
    return choix;
}

} // namespace tavelune
