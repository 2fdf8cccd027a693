/*
 * Runs the piece entry dialog: it lays out its controls, fills the thickness and species lists
 * from the job, then shows one piece at a time held by an EditeurPieces. Each field is handed to
 * the editor when its control is left, and a refusal is reported through Refuser, after which the
 * box is usually emptied or put back. Commencer must run before Initialiser, since Initialiser
 * reads the sheets and pieces the editor was started with. The navigation buttons move through the
 * editor's list and redisplay the current piece.
 */
#include "dialogs/TSelPieces.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "strings/Texte.h"

namespace tavelune {

TSelPieces::TSelPieces(Plateforme& plateforme, const Reglages& reglages,
                       TGestDimensions& gestDimensions, QWidget* parent)
    : DialogueSaisie(plateforme, reglages, gestDimensions, parent),
      editeur(textes, reglages.Options) {
    setObjectName("TSelPieces");
    setWindowTitle(VersQt(textes.Text(IdTexte::SelectionDesPieces) +
                          Minuscules(reglages.Options.DesignationPieces)));
    setFixedSize(366, 349);
    SansMenuSysteme(*this);
    ConnecterAide(*this, plateforme.AideEnLigne, 1030);
    ConstruireControles();
}

void TSelPieces::ConstruireControles() {
    PlacerDessin(125);

    Placer(lblReference, *this, "lblReference", 188, 8);
    Placer(EdtReference, *this, "EdtReference", 188, 24, 58, 21);
    Placer(lblDesignation, *this, "lblDesignation", 254, 8);
    Placer(EdtDesignation, *this, "EdtDesignation", 254, 24, 104, 21);
    PlacerCotes(50);
    PlacerNombre("GroupBox1", "ChbNbPieces", 144);

    Placer(GpbDebitComplexe, *this, "GpbDebitComplexe", 188, 176, 171, 92);
    Placer(lblEpaisseur, GpbDebitComplexe, "lblEpaisseur", 8, 14);
    Placer(EdtEpaisseur, GpbDebitComplexe, "EdtEpaisseur", 8, 30, 70, 21);
    Placer(CbxEpaisseur, GpbDebitComplexe, "CbxEpaisseur", 86, 30, 77, 21);
    Placer(lblEssence, GpbDebitComplexe, "lblEssence", 8, 58);
    Placer(CbxEssence, GpbDebitComplexe, "CbxEssence", 56, 55, 107, 21);

    PlacerNavigation(278);

    // No more than the job file keeps; a reference too long is refused on leaving.
    EdtDesignation.setMaxLength(static_cast<int>(CaracteresDesignation));
    lblReference.setText(VersQt(textes.Text(IdTexte::Reference)));
    lblDesignation.setText(VersQt(textes.Text(IdTexte::Designation)));
    for (QLabel* libelle : {&lblReference, &lblDesignation})
        libelle->adjustSize();
    PreparerControles();
    // Follows the on-screen order: identification, sides and direction, count, the complex-job
    // thickness and species, then the buttons.
    OrdreTabulation({&EdtReference, &EdtDesignation, &EdtLongueur, &EdtLargeur, &CbxSens,
                     &ChbNbPieces, &EdtNb, &EdtEpaisseur, &CbxEpaisseur, &CbxEssence, &BtnPred,
                     &BtnSuivant, &BtnAnnul, &BtnNouveau, &BtnSupprimer, &BtnTerminer});

    ConnecterSortie(EdtReference, [this] { EdtReferenceExit(); });
    ConnecterSortie(EdtDesignation, [this] { EdtDesignationExit(); });
    ConnecterCommuns(*this);
    connect(&CbxEpaisseur, &QComboBox::activated, this, &TSelPieces::CbxEpaisseurChange);
    connect(&ChbNbPieces, &QCheckBox::clicked, this, &TSelPieces::ChbNbPiecesClick);
}

void TSelPieces::Commencer() {
    editeur.Commencer(Cadre, Entrees);
}

void TSelPieces::Initialiser() {
    CbxEpaisseur.clear();
    // Only a thickness differing from the last added item is appended, so adjacent sheets of equal
    // thickness give one item; sheets of 4, 4 and 6 mm give the items 4 and 6. Each item keeps its
    // thickness in mm as data.
    for (const Panneau_p& panneau : editeur.Panneaux())
        if (CbxEpaisseur.count() == 0 ||
            CbxEpaisseur.itemData(CbxEpaisseur.count() - 1).toInt() != panneau.Epaisseur)
            CbxEpaisseur.addItem(TexteEnUnite(panneau.Epaisseur, UniteJob, plateforme.Separateur),
                                 panneau.Epaisseur);
    RemplirEssences();
    // Without a grain option the direction cannot be chosen and shows as indifferent.
    Activer(CbxSens, Cadre.Options.SensFil != 0);
    lblSens.setEnabled(Cadre.Options.SensFil != 0);
    if (!Cadre.Options.SensFil)
        AfficherSens(Indifferent);
    // Read before editeur.Initialiser, which may add a piece to an empty list: Delete stays
    // disabled, and the shown piece counts as new, only when no piece was entered before.
    const bool vide = editeur.Liste().Pieces.empty();
    BtnSupprimer.setEnabled(!vide);
    editeur.Initialiser();
    AfficherPiece(vide);
    MettreAJourBoutons();
    BtnNouveau.setEnabled(true);
    // Outside a complex job the thickness and species controls stay disabled; inside it, the
    // thickness is typed when the job has an upper thickness margin, and picked from the list
    // otherwise.
    GpbDebitComplexe.setEnabled(Complexe());
    Activer(EdtEpaisseur, Complexe() && EpaisseurTapee());
    Activer(CbxEpaisseur, Complexe() && !EpaisseurTapee());
    Activer(CbxEssence, Complexe());
    ChbNbPieces.setChecked(false);
    Activer(EdtNb, false);
}

void TSelPieces::AfficherEpaisseur(int32_t epaisseur) {
    EdtEpaisseur.setText(TexteEnUnite(epaisseur, UniteJob, plateforme.Separateur));
    // A thickness found in no item leaves the list's selection where it was; only the typed box
    // shows it.
    const int item = CbxEpaisseur.findData(epaisseur);
    if (item >= 0)
        CbxEpaisseur.setCurrentIndex(item);
}

void TSelPieces::AfficherPiece(bool neuve) {
    const ValeursSaisies& p = editeur.Courantes();
    EdtDesignation.setText(VersQt(p.Designation));
    EdtReference.setText(VersQt(p.Reference));
    // A piece still without a side shows an empty box, as when it was added.
    const auto cote = [this](int32_t mm) {
        return mm == 0 ? QString() : TexteEnUnite(mm, UniteJob, plateforme.Separateur);
    };
    EdtLongueur.setText(cote(p.Longueur));
    EdtLargeur.setText(cote(p.Largeur));
    EdtNb.setText(QString::number(p.Nb));
    AfficherSens(p.Sens);
    if (Complexe()) {
        AfficherEpaisseur(p.Epaisseur);
        if (neuve)
            CbxEpaisseur.setCurrentIndex(CbxEpaisseur.count() > 0 ? 0 : -1);
        // A species index past the end of the list shows no species.
        CbxEssence.setCurrentIndex(p.Essence < CbxEssence.count() ? p.Essence : -1);
    }
}

// A refused side empties its box.
void TSelPieces::ControlerCote(QLineEdit& edit, bool longueur) {
    // Only an edited side is checked; clearing the flag keeps a second exit from checking and
    // refusing it again.
    if (!edit.isModified())
        return;
    edit.setModified(false);
    // An empty box is left for later and is not handed to the editor.
    if (edit.text().isEmpty())
        return;
    const auto mm = MillimetresLus(edit);
    const Verdict verdict = longueur ? editeur.ChoisirLongueur(mm) : editeur.ChoisirLargeur(mm);
    if (!verdict) {
        Refuser(verdict);
        edit.setText({});
        return;
    }
    ChampAccepte();
}

void TSelPieces::RecontrolerCote(QLineEdit& edit, bool longueur) {
    // Checks the side already held even if the box was not edited, because the new direction may
    // make it fail.
    if (edit.text().isEmpty())
        return;
    const Verdict verdict = editeur.RecontrolerCote(longueur);
    if (!verdict) {
        Refuser(verdict);
        edit.setText({});
    }
}

void TSelPieces::EdtLongueurExit() {
    ControlerCote(EdtLongueur, true);
}

void TSelPieces::EdtLargeurExit() {
    ControlerCote(EdtLargeur, false);
}

void TSelPieces::EdtNbExit() {
    NombreAccepte();
}

// The items hold the sheets' thicknesses in mm: reading back the text shown
// would lose them in metres.
void TSelPieces::CbxEpaisseurChange() {
    const Verdict verdict = editeur.ChoisirEpaisseur(CbxEpaisseur.currentData().toInt(), false);
    if (!verdict) {
        Refuser(verdict);
        // A refused thickness falls back to the first item of the list.
        CbxEpaisseur.setCurrentIndex(0);
    }
}

void TSelPieces::EdtEpaisseurExit() {
    if (!EdtEpaisseur.isModified())
        return;
    EdtEpaisseur.setModified(false);
    const auto mm = MillimetresLus(EdtEpaisseur);
    // Text that gives no millimetres is refused like a thickness the editor turns down.
    const Verdict verdict = mm ? editeur.ChoisirEpaisseur(*mm, true) : Verdict::Non();
    if (!verdict) {
        Refuser(verdict);
        EdtEpaisseur.setText({});
        return;
    }
    ChampAccepte();
}

// The sides shown are checked again for the new direction.
void TSelPieces::CbxSensClick() {
    // The direction is shown and stored before both sides are checked again, so that the checks
    // use it.
    AfficherSens(CbxSens.currentIndex());
    editeur.ChoisirSens(CbxSens.currentIndex());
    RecontrolerCote(EdtLongueur, true);
    RecontrolerCote(EdtLargeur, false);
}

void TSelPieces::CbxEssenceExit() {
    // Nothing more is done when ChoisirEssence returns false. Otherwise, given a species list, the
    // user is offered to add the species; once it is added, EssenceAjoutee is set and the choice
    // is made again with the species now shown.
    if (!editeur.ChoisirEssence(EssenceAffichee()))
        return;
    if (Essences && ProposerEssence(plateforme.Messages, textes, CbxEssence, *Essences)) {
        EssenceAjoutee = true;
        editeur.ChoisirEssence(EssenceAffichee());
    }
}

void TSelPieces::EdtReferenceExit() {
    if (!EdtReference.isModified())
        return;
    EdtReference.setModified(false);
    // A refused reference puts back the one the editor keeps.
    if (!editeur.ChoisirReference(DepuisQt(EdtReference.text())))
        EdtReference.setText(VersQt(editeur.Courantes().Reference));
}

void TSelPieces::EdtDesignationExit() {
    if (!EdtDesignation.isModified())
        return;
    EdtDesignation.setModified(false);
    editeur.ChoisirDesignation(DepuisQt(EdtDesignation.text()));
}

void TSelPieces::ChbNbPiecesClick() {
    Activer(EdtNb, ChbNbPieces.isChecked());
}

void TSelPieces::EdtDimensionsClicDroit() {
    // Pending edits of the sides and thickness are checked first, so that the offer starts from
    // current values.
    EdtLongueurExit();
    EdtLargeurExit();
    EdtEpaisseurExit();
    if (!DimPieces)
        return;
    // Thicknesses mean something in a complex job only: there the offer is
    // limited to the thicknesses of the entered sheets.
    const auto choix = ProposerDimensions(*DimPieces, Complexe() ? &editeur.Panneaux() : nullptr,
                                          Complexe() ? editeur.Courantes().Epaisseur : 0);
    if (!choix)
        return;
    // Only a complex job shows the chosen thickness.
    if (Complexe())
        AfficherEpaisseur(choix->Epaisseur);
    ChampAccepte();
}

void TSelPieces::BtnNouveauClick() {
    const Verdict verdict = editeur.Nouveau();
    // On refusal the shown piece and the buttons stay as they were.
    if (!verdict)
        return Refuser(verdict);
    AfficherPiece(true);
    MontrerNouvelleEntree();
}

void TSelPieces::BtnSuivantClick() {
    const Verdict verdict = editeur.Suivant();
    if (!verdict)
        return Refuser(verdict);
    AfficherPiece(false);
    MettreAJourBoutons();
    BtnNouveau.setEnabled(true);
}

// Yes keeps the untouched new piece and asks for its sides, No removes it.
void TSelPieces::BtnPredClick() {
    bool retiree = false;
    // The question is asked only when the editor reports one is needed; any answer other than Yes
    // removes the piece.
    if (editeur.QuestionAvantPrecedent()) {
        const Message question{textes.Text(IdTexte::SelectionDesPieces),
                               editeur.QuestionConserver(), IconeMessage::Aucune,
                               BoutonsMessage::OuiNon};
        retiree = plateforme.Messages.Afficher(question) != ReponseMessage::Oui;
    }
    const Verdict verdict = editeur.Precedent(!retiree);
    if (!verdict)
        return Refuser(verdict);
    // Once a removal leaves fewer than two pieces, Delete is disabled.
    if (retiree && editeur.Liste().Pieces.size() < 2)
        BtnSupprimer.setEnabled(false);
    AfficherPiece(false);
    MettreAJourBoutons();
    BtnNouveau.setEnabled(true);
}

} // namespace tavelune
