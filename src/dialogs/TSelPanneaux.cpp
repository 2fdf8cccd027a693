/*
 * The sheet entry dialog of a job, built on DialogueSaisie around an EditeurPanneaux that holds
 * the sheet list and its rules. Leaving a field hands the typed value to the editor. A refusal
 * shows the verdict and puts back the stored value (or empties the box), and an acceptance calls
 * ChampAccepte. The navigation buttons ask the editor to move, add or remove, then refresh the
 * buttons and the shown entry. When a stock file is set, its offcuts are given to the editor at
 * the start. The Offcuts button shows them in TSelChutes and adds the chosen ones as sheet models,
 * whose sizes can then no longer be edited.
 */
#include "dialogs/TSelPanneaux.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "session/ChutesDuDebit.h"
#include "strings/Texte.h"

#include <utility>

namespace tavelune {

TSelPanneaux::TSelPanneaux(Plateforme& plateforme, const Reglages& reglages,
                           TGestDimensions& gestDimensions, QWidget* parent)
    : DialogueSaisie(plateforme, reglages, gestDimensions, parent),
      editeur(textes, reglages.Options), choixChutes(plateforme, reglages, this) {
    setObjectName("TSelPanneaux");
    setWindowTitle(VersQt(textes.Text(IdTexte::SelectionDesPanneaux) +
                          Minuscules(reglages.Options.DesignationPanneaux)));
    setFixedSize(367, 350);
    SansMenuSysteme(*this);
    // Help topic 1020 for this dialog.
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

    Placer(LblChute, *this, "LblChute", 8, 232, 168, 17);
    PlacerNavigation(279);
    Placer(BtnChutes, *this, "BtnChutes", 279, 274, 80, 25);
    BtnChutes.setText(VersQt(textes.Text(IdTexte::BoutonChutes)));
    BtnChutes.setAutoDefault(false);

    // The shared controls are prepared before the tab order and the connections are set.
    PreparerControles();
    OrdreTabulation({&EdtLongueur, &EdtLargeur, &CbxSens, &ChbNbPanneaux, &EdtNb, &EdtEpaisseur,
                     &CbxEssence, &BtnPred, &BtnSuivant, &BtnChutes, &BtnAnnul, &BtnNouveau,
                     &BtnSupprimer, &BtnTerminer});

    // The shared signals go through the base; this dialog adds only the dimension-change,
    // count-box and offcut connections.
    ConnecterCommuns(*this);
    connect(&EdtLongueur, &QLineEdit::textChanged, this, &TSelPanneaux::EdtLongueurChange);
    connect(&EdtLargeur, &QLineEdit::textChanged, this, &TSelPanneaux::EdtLargeurChange);
    connect(&ChbNbPanneaux, &QCheckBox::clicked, this, &TSelPanneaux::ChbNbPanneauxClick);
    connect(&BtnChutes, &QPushButton::clicked, this, &TSelPanneaux::BtnChutesClick);
}

// A stock that cannot be read only lets the offcut models' counts be lowered.
void TSelPanneaux::Commencer() {
    // The editor is started before the stock is read, so the offcuts go to an editor that already
    // holds the frame and the entries.
    editeur.Commencer(Cadre, Entrees);
    if (FichierChutes.empty())
        return;
    if (const LectureStock lu = LireStock(FichierChutes); lu.resultat.Reussi())
        editeur.ChutesEnStock(lu.chutes);
}

void TSelPanneaux::Initialiser() {
    RemplirEssences();
    // Without the grain option, the direction label is disabled and the direction is forced to
    // Indifferent.
    lblSens.setEnabled(Cadre.Options.SensFil != 0);
    if (!Cadre.Options.SensFil)
        AfficherSens(Indifferent);
    // Taken before editeur.Initialiser, so it reflects the list as passed in. An empty list
    // disables Delete and shows the entry with the option defaults.
    const bool vide = editeur.Panneaux().empty();
    BtnSupprimer.setEnabled(!vide);
    editeur.Initialiser();
    AfficherEntree(vide);
    MettreAJourBoutons();
    BtnNouveau.setEnabled(true);
    BtnAnnul.setEnabled(true);
    // Enabled only when a stock file is set.
    BtnChutes.setEnabled(!FichierChutes.empty());
    GpbDebitComplexe.setEnabled(Complexe());
    // The count box starts disabled; ticking ChbNbPanneaux enables it.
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
        // A glass-type index beyond the combo's items selects nothing (-1).
        CbxEssence.setCurrentIndex(e.Essence < CbxEssence.count() ? e.Essence : -1);
    } else if (nouvelle) {
        EdtEpaisseur.setText({});
    }
    ActiverChamps();
}

// A sheet taken from the stock keeps the stock's sizes, direction, thickness and glass type, so
// those fields are disabled. Direction also needs the grain option, and thickness and glass type
// also need a complex cut.
void TSelPanneaux::ActiverChamps() {
    const bool chute = editeur.ChuteAffichee();
    Activer(EdtLongueur, !chute);
    Activer(EdtLargeur, !chute);
    Activer(CbxSens, !chute && Cadre.Options.SensFil != 0);
    Activer(EdtEpaisseur, !chute && Complexe());
    Activer(CbxEssence, !chute && Complexe());
    LblChute.setText(chute ? VersQt(textes.Text(IdTexte::ChuteNumero) +
                                    std::to_string(editeur.Entree().IdChute) +
                                    textes.Text(IdTexte::DuStock))
                           : QString());
}

// Acts only when the user has typed since the last check. The flag is cleared first, so a second
// exit without typing does not check again. A refused value is replaced by the length or width the
// editor keeps.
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
    // An accepted count goes through ChampAccepte; a refused count for an ordinary sheet leaves
    // the box as typed.
    if (NombreAccepte())
        ChampAccepte();
    else if (editeur.ChuteAffichee())
        EdtNb.setText(QString::number(editeur.Entree().Nb)); // an offcut keeps its count
}

void TSelPanneaux::EdtEpaisseurExit() {
    if (!EdtEpaisseur.isModified())
        return;
    EdtEpaisseur.setModified(false);
    const Verdict verdict = editeur.ChoisirEpaisseur(MillimetresLus(EdtEpaisseur));
    // Unlike a length or width, a refused thickness empties the box instead of restoring the
    // stored value.
    if (!verdict) {
        Refuser(verdict);
        EdtEpaisseur.setText({});
        return;
    }
    ChampAccepte();
}

// Finish is enabled as soon as both dimension boxes hold text; these handlers never disable it.
void TSelPanneaux::EdtLongueurChange() {
    if (!EdtLargeur.text().isEmpty())
        BtnTerminer.setEnabled(true);
}

void TSelPanneaux::EdtLargeurChange() {
    if (!EdtLongueur.text().isEmpty())
        BtnTerminer.setEnabled(true);
}

void TSelPanneaux::CbxSensClick() {
    // The picture follows the combo index before the direction is handed to the editor.
    Image.setPixmap(ImageSens(CbxSens.currentIndex()));
    editeur.ChoisirSens(CbxSens.currentIndex());
    ChampAccepte();
}

void TSelPanneaux::CbxEssenceExit() {
    // With a glass-type list, a typed type may be added to it; EssenceAjoutee records that the
    // list changed.
    if (Essences && ProposerEssence(plateforme.Messages, textes, CbxEssence, *Essences))
        EssenceAjoutee = true;
    editeur.ChoisirEssence(EssenceAffichee());
    ChampAccepte();
}

void TSelPanneaux::ChbNbPanneauxClick() {
    Activer(EdtNb, ChbNbPanneaux.isChecked());
}

void TSelPanneaux::EdtDimensionsClicDroit() {
    // Pending length, width and thickness edits are checked first, so the proposal starts from the
    // values actually stored.
    EdtLongueurExit();
    EdtLargeurExit();
    EdtEpaisseurExit();
    // Nothing is proposed without a dimension list or for a sheet from the stock, whose sizes are
    // fixed.
    if (!DimPanneaux || editeur.ChuteAffichee())
        return;
    const auto choix = ProposerDimensions(
        *DimPanneaux, nullptr, CoteProposee(EdtEpaisseur, editeur.Courantes().Epaisseur));
    if (!choix)
        return;
    // Only a complex cut shows the thickness, so only then is the chosen thickness written to its
    // box.
    if (Complexe())
        EdtEpaisseur.setText(TexteEnUnite(choix->Epaisseur, UniteJob, plateforme.Separateur));
    ChampAccepte();
}

void TSelPanneaux::BtnSuivantClick() {
    const Verdict verdict = editeur.Suivant();
    // A refused move leaves the dialog on the current entry.
    if (!verdict)
        return Refuser(verdict);
    MettreAJourBoutons();
    AfficherEntree(false);
}

// Yes keeps the untouched new sheet, No removes it; the previous one is shown.
void TSelPanneaux::BtnPredClick() {
    // Without a question, the entry is kept.
    bool garder = true;
    if (editeur.QuestionAvantPrecedent()) {
        const Message question{textes.Text(IdTexte::SelectionDesPanneaux),
                               editeur.QuestionConserver(), IconeMessage::Aucune,
                               BoutonsMessage::OuiNon};
        // Any answer other than No keeps the entry.
        garder = plateforme.Messages.Afficher(question) != ReponseMessage::Non;
    }
    const Verdict verdict = editeur.Precedent(garder);
    if (!verdict)
        return Refuser(verdict);
    // After a removal that leaves fewer than two sheets, Delete is disabled.
    if (!garder && editeur.Panneaux().size() < 2)
        BtnSupprimer.setEnabled(false);
    BtnNouveau.setEnabled(true);
    MettreAJourBoutons();
    // Back at the first sheet, Cancel is enabled again.
    if (editeur.Index() == 0)
        BtnAnnul.setEnabled(true);
    AfficherEntree(false);
}

void TSelPanneaux::BtnNouveauClick() {
    const Verdict verdict = editeur.Nouveau();
    if (!verdict)
        return Refuser(verdict);
    // A new entry shows the option defaults, then the base shows it as new.
    AfficherEntree(true);
    MontrerNouvelleEntree();
}

void TSelPanneaux::Avertir(const std::string& texte, IconeMessage icone) {
    // An OK-only message titled with the program's name.
    plateforme.Messages.Afficher(
        {textes.Text(IdTexte::NomProgramme), texte, icone, BoutonsMessage::Ok});
}

// The stock as it is now, the offcuts that suit the job first. A stock that
// cannot be read is reported, and nothing changes.
void TSelPanneaux::BtnChutesClick() {
    // The file is read again at each click, so the list shows the stock as it is now.
    const LectureStock lu = LireStock(FichierChutes);
    if (!lu.resultat.Reussi())
        return Avertir(MessageStock(lu.resultat, textes), IconeMessage::Exclamation);
    if (lu.chutes.empty())
        return Avertir(textes.Text(IdTexte::AucuneChuteEnStock), IconeMessage::Information);
    // The shown sheet is written first, as before a move: the job it belongs to is the
    // one the offcuts must suit.
    if (const Verdict verdict = editeur.EnregistrerAffichee(); !verdict)
        return Refuser(verdict);
    editeur.ChutesEnStock(lu.chutes);

    // With no glass-type list, an empty one stands in for it in the suitability checks.
    const std::vector<std::string> sansListe;
    const std::vector<std::string>& essences = Essences ? *Essences : sansListe;
    Debit job;
    job.TypeDebit = Cadre.TypeDebit;
    job.PanneauxSaisis = editeur.Panneaux();
    job.PiecesSaisies = Entrees.Pieces;
    std::vector<TSelChutes::Proposee> proposees;
    // Each offcut is marked as suiting the job or not, and as already entered or not, so the
    // offcut dialog can show both states.
    for (Chute& chute : ChutesPourDebit(lu.chutes, job, essences)) {
        const bool convient = ChuteConvient(chute, job, essences);
        const bool prise = editeur.ChuteSaisie(chute.Id);
        proposees.push_back({std::move(chute), convient, prise});
    }
    choixChutes.Preparer(std::move(proposees), UniteJob, plateforme.Separateur);
    PlacerDialogue(choixChutes, *this, Placement::SousHautFenetre);
    // Runs modally; the choices are read from choixChutes once it closes.
    plateforme.Modal.Executer(choixChutes);

    std::vector<Panneau_p> modeles = ModelesChoisis();
    // Choosing nothing changes nothing more, although the shown sheet has already been written by
    // EnregistrerAffichee.
    if (modeles.empty())
        return;
    if (const Verdict verdict = editeur.AjouterChutes(std::move(modeles)); !verdict)
        return Refuser(verdict);
    // Delete is enabled only when more than one sheet remains.
    BtnSupprimer.setEnabled(editeur.Panneaux().size() > 1);
    BtnNouveau.setEnabled(true);
    MettreAJourBoutons();
    AfficherEntree(false);
}

std::vector<Panneau_p> TSelPanneaux::ModelesChoisis() {
    std::vector<std::string> sansListe;
    // Without a shared list, glass types found on the offcuts land in a local list and are not
    // kept.
    std::vector<std::string>& essences = Essences ? *Essences : sansListe;
    const std::size_t avant = essences.size();
    std::vector<Panneau_p> modeles;
    for (const TSelChutes::Prise& prise : choixChutes.Prises()) {
        Panneau_p modele = ModeleDeChute(prise.Offre, Cadre.TypeDebit, essences);
        // The count chosen in the offcut dialog replaces the one the model was built with.
        modele.Nb = prise.Nb;
        modeles.push_back(std::move(modele));
    }
    // A longer list means new glass types came with the offcuts, so the flag is set and the combo
    // is refilled.
    if (essences.size() != avant) {
        EssenceAjoutee = true;
        RemplirEssences();
    }
    return modeles;
}

} // namespace tavelune
