#include "dialogs/TSelPanneaux.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "strings/Texte.h"

namespace tavelune {

TSelPanneaux::TSelPanneaux(Plateforme& plateforme, const Reglages& reglages,
                           TGestDimensions& gestDimensions, QWidget* parent)
    : DialogueSaisie(plateforme, reglages, gestDimensions, parent),
      editeur(textes, reglages.Options) {
    setObjectName("TSelPanneaux");
    setWindowTitle(VersQt(textes.Text(IdTexte::SelectionDesPanneaux) +
                          Minuscules(reglages.Options.DesignationPanneaux)));
    setFixedSize(367, 350);
    SansMenuSysteme(*this);
    ConnecterAide(*this, plateforme.AideEnLigne, 1020);
    ConstruireControles();
}

void TSelPanneaux::ConstruireControles() {
    PlacerDessin(105);
    PlacerCotes(8);
    PlacerNombre("GroupBox2", "ChbNbPanneaux", 140);

    Placer(GpbDebitComplexe, *this, "GpbDebitComplexe", 188, 140, 171, 110);
    Placer(lblEpaisseur, GpbDebitComplexe, "lblEpaisseur", 8, 18);
    Placer(EdtEpaisseur, GpbDebitComplexe, "EdtEpaisseur", 8, 34, 80, 21);
    Placer(lblEssence, GpbDebitComplexe, "lblEssence", 8, 60);
    Placer(CbxEssence, GpbDebitComplexe, "CbxEssence", 8, 76, 155, 21);

    PlacerNavigation(279);

    PreparerControles();
    OrdreTabulation({&EdtLongueur, &EdtLargeur, &CbxSens, &ChbNbPanneaux, &EdtNb, &EdtEpaisseur,
                     &CbxEssence, &BtnPred, &BtnSuivant, &BtnAnnul, &BtnNouveau, &BtnSupprimer,
                     &BtnTerminer});

    ConnecterCommuns(*this);
    connect(&EdtLongueur, &QLineEdit::textChanged, this, &TSelPanneaux::EdtLongueurChange);
    connect(&EdtLargeur, &QLineEdit::textChanged, this, &TSelPanneaux::EdtLargeurChange);
    connect(&ChbNbPanneaux, &QCheckBox::clicked, this, &TSelPanneaux::ChbNbPanneauxClick);
}

void TSelPanneaux::Commencer() {
    editeur.Commencer(Cadre, Entrees);
}

void TSelPanneaux::Initialiser() {
    RemplirEssences();
    Activer(CbxSens, Cadre.Options.SensFil != 0);
    lblSens.setEnabled(Cadre.Options.SensFil != 0);
    if (!Cadre.Options.SensFil)
        AfficherSens(Indifferent);
    const bool vide = editeur.Panneaux().empty();
    BtnSupprimer.setEnabled(!vide);
    editeur.Initialiser();
    AfficherEntree(vide);
    MettreAJourBoutons();
    BtnNouveau.setEnabled(true);
    BtnAnnul.setEnabled(true);
    GpbDebitComplexe.setEnabled(Complexe());
    Activer(EdtEpaisseur, Complexe());
    Activer(CbxEssence, Complexe());
    ChbNbPanneaux.setChecked(false);
    Activer(EdtNb, false);
}

void TSelPanneaux::AfficherEntree(bool nouvelle) {
    const Panneau_p& e = editeur.Entree();
    const char separateur = plateforme.Separateur;
    const OptionsProgramme& options = Cadre.Options;
    EdtLongueur.setText(
        TexteEnUnite(nouvelle ? options.LongueurDefaut : e.Longueur, UniteJob, separateur));
    EdtLargeur.setText(
        TexteEnUnite(nouvelle ? options.LargeurDefaut : e.Largeur, UniteJob, separateur));
    EdtNb.setText(QString::number(e.Nb));
    AfficherSens(e.Sens);
    if (Complexe()) {
        EdtEpaisseur.setText(TexteEnUnite(e.Epaisseur, UniteJob, separateur));
        CbxEssence.setCurrentIndex(e.Essence < CbxEssence.count() ? e.Essence : -1);
    } else if (nouvelle) {
        EdtEpaisseur.setText({});
    }
}

void TSelPanneaux::ControlerCote(QLineEdit& edit, bool longueur) {
    if (!edit.isModified())
        return;
    edit.setModified(false);
    const auto mm = MillimetresLus(edit);
    const Verdict verdict = longueur ? editeur.ChoisirLongueur(mm) : editeur.ChoisirLargeur(mm);
    if (!verdict) {
        Refuser(verdict);
        const ValeursSaisies& stockees = editeur.Courantes();
        edit.setText(TexteEnUnite(longueur ? stockees.Longueur : stockees.Largeur, UniteJob,
                                  plateforme.Separateur));
        return;
    }
    ChampAccepte();
}

void TSelPanneaux::EdtLongueurExit() {
    ControlerCote(EdtLongueur, true);
}

void TSelPanneaux::EdtLargeurExit() {
    ControlerCote(EdtLargeur, false);
}

void TSelPanneaux::EdtNbExit() {
    if (!EdtNb.isModified())
        return;
    EdtNb.setModified(false);
    if (NombreAccepte())
        ChampAccepte();
}

void TSelPanneaux::EdtEpaisseurExit() {
    if (!EdtEpaisseur.isModified())
        return;
    EdtEpaisseur.setModified(false);
    const Verdict verdict = editeur.ChoisirEpaisseur(MillimetresLus(EdtEpaisseur));
    if (!verdict) {
        Refuser(verdict);
        EdtEpaisseur.setText({});
        return;
    }
    ChampAccepte();
}

void TSelPanneaux::EdtLongueurChange() {
    if (!EdtLargeur.text().isEmpty())
        BtnTerminer.setEnabled(true);
}

void TSelPanneaux::EdtLargeurChange() {
    if (!EdtLongueur.text().isEmpty())
        BtnTerminer.setEnabled(true);
}

void TSelPanneaux::CbxSensClick() {
    Image.setPixmap(ImageSens(CbxSens.currentIndex()));
    editeur.ChoisirSens(CbxSens.currentIndex());
    ChampAccepte();
}

void TSelPanneaux::CbxEssenceExit() {
    if (Essences && ProposerEssence(plateforme.Messages, textes, CbxEssence, *Essences))
        EssenceAjoutee = true;
    editeur.ChoisirEssence(EssenceAffichee());
    ChampAccepte();
}

void TSelPanneaux::ChbNbPanneauxClick() {
    Activer(EdtNb, ChbNbPanneaux.isChecked());
}

void TSelPanneaux::EdtDimensionsClicDroit() {
    EdtLongueurExit();
    EdtLargeurExit();
    EdtEpaisseurExit();
    if (!DimPanneaux)
        return;
    const auto choix = ProposerDimensions(
        *DimPanneaux, nullptr, CoteProposee(EdtEpaisseur, editeur.Courantes().Epaisseur));
    if (!choix)
        return;
    if (Complexe())
        EdtEpaisseur.setText(TexteEnUnite(choix->Epaisseur, UniteJob, plateforme.Separateur));
    ChampAccepte();
}

void TSelPanneaux::BtnSuivantClick() {
    const Verdict verdict = editeur.Suivant();
    if (!verdict)
        return Refuser(verdict);
    MettreAJourBoutons();
    AfficherEntree(false);
}

// Yes keeps the untouched new sheet, No removes it; the previous one is shown.
void TSelPanneaux::BtnPredClick() {
    bool garder = true;
    if (editeur.QuestionAvantPrecedent()) {
        const Message question{textes.Text(IdTexte::SelectionDesPanneaux),
                               editeur.QuestionConserver(), IconeMessage::Aucune,
                               BoutonsMessage::OuiNon};
        garder = plateforme.Messages.Afficher(question) != ReponseMessage::Non;
    }
    const Verdict verdict = editeur.Precedent(garder);
    if (!verdict)
        return Refuser(verdict);
    if (!garder && editeur.Panneaux().size() < 2)
        BtnSupprimer.setEnabled(false);
    BtnNouveau.setEnabled(true);
    MettreAJourBoutons();
    if (editeur.Index() == 0)
        BtnAnnul.setEnabled(true);
    AfficherEntree(false);
}

void TSelPanneaux::BtnNouveauClick() {
    const Verdict verdict = editeur.Nouveau();
    if (!verdict)
        return Refuser(verdict);
    AfficherEntree(true);
    MontrerNouvelleEntree();
}

} // namespace tavelune
