/*
 * Manages a stock of offcuts kept in a file, shown in a fixed-size dialog as a sortable table
 * where the user can add an offcut, change a count or remove one. Each change is written through
 * the stock functions, and then Apres rereads the whole file and refills the table, keeping the
 * offcut it touched selected by its number. Each showing clears the boxes, restarts the sheet
 * editor that checks sizes, and rereads the stock. Sizes are typed in the job's unit and converted
 * to mm. The editor checks them when the user leaves each box and again before adding, and the
 * buttons follow what is typed and selected.
 */
#include "dialogs/TGestChutes.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "session/ChutesDuDebit.h"
#include "strings/Nombres.h"

#include <QDateTime>
#include <QHeaderView>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace tavelune {

namespace {

constexpr int RubriqueAide = 130;
// Remplir gives every cell a key under this role. Cellule sorts by it, and Remplir and Selection
// read an offcut's number back from the number column through it.
constexpr int RoleCle = Qt::UserRole; // what the column sorts by; the offcut's number in its column
constexpr int LongueurNomVitrage = 49; // characters, as the glass-type list keeps them

// A cell that sorts by its key, not by its text: sizes in the unit and dates
// in the French order do not sort as text.
class Cellule : public QTableWidgetItem {
public:
    Cellule(const QString& texte, const QVariant& cle) : QTableWidgetItem(texte) {
        setData(RoleCle, cle);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // QVariant::compare gives an unordered result for keys of different types, and that reads as
    // not-less. So every cell in a column must get a key of the same kind.
    bool operator<(const QTableWidgetItem& autre) const override {
        return QVariant::compare(data(RoleCle), autre.data(RoleCle)) == QPartialOrdering::Less;
    }
};

// Two sides in one key: the first, then the second.
qlonglong Cotes(int32_t premier, int32_t second) {
    // The second side is cast to unsigned so that its sign cannot spill into the first side's high
    // bits. For example, 1200 x 600 and 1200 x 400 share the high part, and 600 > 400 in the low
    // part settles the order between them.
    return (qlonglong{premier} << 32) | static_cast<uint32_t>(second);
}

// "AAAA-MM-JJ HH:MM:SS" as a French reader writes it.
QString DateAffichee(const std::string& entree) {
    const QDateTime date =
        QDateTime::fromString(VersQt(entree), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text that does not parse as that format is shown as it stands rather than left blank.
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy HH:mm")) : VersQt(entree);
}

} // namespace

// The editor is built from textes, and members are initialised in declaration order, so textes has
// to be declared before editeur in the class.
TGestChutes::TGestChutes(Plateforme& plateforme, const Reglages& reglages,
                         std::filesystem::path fichierStock, QWidget* parent)
    : QDialog(parent), plateforme(plateforme), reglages(reglages), fichier(std::move(fichierStock)),
      textes(reglages.BaseLangue), editeur(textes, reglages.Options) {
    setObjectName("TGestChutes");
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreGestionnaireChutes)));
    setFixedSize(960, 400);
    FermetureSeule(*this);
    PoliceFormulaire(*this);
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
    ConstruireControles();

    ConnecterSortie(EdtLongueur, [this] { EdtLongueurExit(); });
    ConnecterSortie(EdtLargeur, [this] { EdtLargeurExit(); });
    ConnecterSortie(EdtEpaisseur, [this] { EdtEpaisseurExit(); });
    ConnecterSortie(EdtNb, [this] { EdtNbExit(); });
    // Each keystroke re-enables the buttons at once, while the check of a value waits until the
    // user leaves its box.
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur, &EdtNb})
        connect(edit, &QLineEdit::textChanged, this, &TGestChutes::EdtChange);
    connect(&TabChutes, &QTableWidget::itemClicked, this, &TGestChutes::TabChutesClick);
    // Selecting or clearing a row switches the change-count and remove buttons, which need a
    // selected offcut.
    connect(&TabChutes, &QTableWidget::itemSelectionChanged, this, &TGestChutes::ActiverBoutons);
    connect(&BtnAjouter, &QPushButton::clicked, this, &TGestChutes::BtnAjouterClick);
    connect(&BtnChangerNombre, &QPushButton::clicked, this, &TGestChutes::BtnChangerNombreClick);
    connect(&BtnSupprimer, &QPushButton::clicked, this, &TGestChutes::BtnSupprimerClick);
    connect(&BtnOK, &QPushButton::clicked, this, &TGestChutes::BtnOKClick);
}

void TGestChutes::ConstruireControles() {
    const struct {
        QLabel& libelle;
        const char* nomLibelle;
        QWidget& champ;
        const char* nomChamp;
        int x;
        int largeur;
    } champs[] = {
        {LblLongueur, "LblLongueur", EdtLongueur, "EdtLongueur", 7, 95},
        {LblLargeur, "LblLargeur", EdtLargeur, "EdtLargeur", 110, 95},
        {LblEpaisseur, "LblEpaisseur", EdtEpaisseur, "EdtEpaisseur", 213, 95},
        {LblVitrage, "LblVitrage", CbxVitrage, "CbxVitrage", 316, 200},
        {LblSens, "LblSens", CbxSens, "CbxSens", 524, 120},
        {LblNb, "LblNb", EdtNb, "EdtNb", 652, 60},
    };
    for (const auto& c : champs) {
        // Each label sits on the top row with its field just below it, at the same x and width.
        Placer(c.libelle, *this, c.nomLibelle, c.x, 8, c.largeur, 14);
        Placer(c.champ, *this, c.nomChamp, c.x, 24, c.largeur, 21);
    }
    LblVitrage.setText(VersQt(textes.Text(IdTexte::Vitrage)));
    LblSens.setText(VersQt(textes.Text(IdTexte::SensMotifs)));
    LblNb.setText(VersQt(textes.Text(IdTexte::Nombre)));
    CbxVitrage.setEditable(true);
    // The glass type can be typed freely, but nothing typed is added to the list.
    CbxVitrage.setInsertPolicy(QComboBox::NoInsert);
    CbxVitrage.lineEdit()->setMaxLength(LongueurNomVitrage);
    RemplirSens(CbxSens, textes);

    Placer(TabChutes, *this, "TabChutes", 7, 56, 946, 300);
    TabChutes.setColumnCount(NombreColonnes);
    TabChutes.setSelectionBehavior(QAbstractItemView::SelectRows);
    TabChutes.setSelectionMode(QAbstractItemView::SingleSelection);
    TabChutes.setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabChutes.verticalHeader()->hide();
    TabChutes.verticalHeader()->setDefaultSectionSize(TabChutes.fontMetrics().height() + 6);
    // One line a row; a long origin keeps its end, which names the job and the sheet.
    TabChutes.setWordWrap(false);
    TabChutes.setTextElideMode(Qt::ElideLeft);
    // The origin column, eighth in the header order, gets no width here because the stretch mode
    // below sizes it from whatever the other columns leave.
    static constexpr int largeurs[NombreColonnes] = {40, 92, 92, 92, 110, 85, 60, 0, 110};
    for (int colonne = 0; colonne < NombreColonnes; ++colonne)
        TabChutes.setColumnWidth(colonne, largeurs[colonne]);
    TabChutes.horizontalHeader()->setSectionResizeMode(ColOrigine, QHeaderView::Stretch);
    // Sorting is turned on before sortByColumn so that the descending length order becomes the
    // table's sort state, and Remplir keeps it.
    TabChutes.setSortingEnabled(true);
    // Largest first until the user sorts otherwise.
    TabChutes.sortByColumn(ColLongueur, Qt::DescendingOrder);

    const struct {
        QPushButton& bouton;
        const char* nom;
        IdTexte texte;
        int x;
        int largeur;
    } boutons[] = {
        {BtnAjouter, "BtnAjouter", IdTexte::Ajouter, 7, 110},
        {BtnChangerNombre, "BtnChangerNombre", IdTexte::ChangerLeNombre, 127, 130},
        {BtnSupprimer, "BtnSupprimer", IdTexte::Supprimer, 267, 110},
        {BtnOK, "BtnOK", IdTexte::Ok, 843, 110},
    };
    for (const auto& b : boutons) {
        Placer(b.bouton, *this, b.nom, b.x, 366, b.largeur, 25);
        b.bouton.setText(VersQt(textes.Text(b.texte)));
        // With no auto-default, only OK reacts to Enter as the dialog's default, whichever button
        // last had focus.
        b.bouton.setAutoDefault(false);
    }
    BtnOK.setDefault(true);
    OrdreTabulation({&EdtLongueur, &EdtLargeur, &EdtEpaisseur, &CbxVitrage, &CbxSens, &EdtNb,
                     &TabChutes, &BtnAjouter, &BtnChangerNombre, &BtnSupprimer, &BtnOK});
}

void TGestChutes::Gerer(const QWidget& principale) {
    PlacerDialogue(*this, principale, Placement::SousHautFenetre);
    // Wider than the main window at its first size: kept whole on its screen.
    if (const QScreen* ecran = principale.screen()) {
        const QRect zone = ecran->availableGeometry();
        // The upper bound is kept at or above the screen's left edge, so clamp never gets a
        // maximum below its minimum. For example, with a screen from 0 to 1919 and the 960-pixel
        // width, x may go up to 960, so 1200 becomes 960.
        move(std::clamp(x(), zone.left(), std::max(zone.left(), zone.right() + 1 - width())), y());
    }
    plateforme.Modal.Executer(*this);
}

void TGestChutes::showEvent(QShowEvent* evenement) {
    // The boxes and the table are filled before the base class shows the window, so the dialog
    // never appears with old contents.
    FormActivate();
    QDialog::showEvent(evenement);
}

// Each showing starts from empty boxes and the stock as it is now.
void TGestChutes::FormActivate() {
    CadreSaisie cadre;
    // The editor is restarted with the current options, so its later checks of sides, count and
    // length against width use them.
    cadre.TypeDebit = DebitComplexe; // an offcut always has its thickness
    cadre.Options = reglages.Options;
    editeur.Commencer(cadre, {});
    editeur.Initialiser();
    Entetes();
    for (QLineEdit* edit : {&EdtLongueur, &EdtLargeur, &EdtEpaisseur})
        edit->clear();
    EdtNb.setText(QStringLiteral("1"));
    CbxVitrage.clear();
    for (const std::string& nom : reglages.Essences)
        CbxVitrage.addItem(VersQt(nom));
    // No glass type is preselected, and an empty box is saved as it is.
    CbxVitrage.setCurrentIndex(-1);
    const bool sens = reglages.Options.SensFil != 0;
    // When pattern directions are off, the direction stays Indifferent and cannot be changed.
    CbxSens.setCurrentIndex(sens ? Horizontal : Indifferent);
    Activer(CbxSens, sens);
    LblSens.setEnabled(sens);
    // A failed reading is reported at this point, and no row is selected.
    Relire(true, 0);
    EdtLongueur.setFocus();
}

void TGestChutes::Entetes() {
    const UNITE_MESURE& unite = reglages.UniteJob;
    LblLongueur.setText(LibelleEnUnite(textes, IdTexte::Longueur, unite));
    LblLargeur.setText(LibelleEnUnite(textes, IdTexte::Largeur, unite));
    LblEpaisseur.setText(LibelleEnUnite(textes, IdTexte::Epaisseur, unite));
    // The size headers reuse the label texts, so the table and the boxes show the same unit.
    TabChutes.setHorizontalHeaderLabels({
        VersQt(textes.Text(IdTexte::ColonneNumero)),
        LblLongueur.text(),
        LblLargeur.text(),
        LblEpaisseur.text(),
        VersQt(textes.Text(IdTexte::Vitrage)),
        VersQt(textes.Text(IdTexte::SensMotifs)),
        VersQt(textes.Text(IdTexte::Nombre)),
        VersQt(textes.Text(IdTexte::ColonneOrigine)),
        VersQt(textes.Text(IdTexte::ColonneEntree)),
    });
}

QString TGestChutes::EnUnite(int32_t mm) const {
    return TexteEnUnite(mm, reglages.UniteJob, plateforme.Separateur);
}

void TGestChutes::Relire(bool signaler, int64_t garder) {
    LectureStock lecture = LireStock(fichier);
    if (lecture.resultat.Reussi()) {
        stock = std::move(lecture.chutes);
    } else {
        stock.clear();
        if (signaler)
            Avertir(MessageStock(lecture.resultat, textes));
    }
    Remplir(garder);
}

void TGestChutes::Remplir(int64_t garder) {
    // Rows are placed unsorted, then the table sorts them as the user last asked.
    TabChutes.setSortingEnabled(false);
    TabChutes.clearContents();
    TabChutes.setRowCount(static_cast<int>(stock.size()));
    for (int ligne = 0; ligne < static_cast<int>(stock.size()); ++ligne) {
        const Chute& c = stock[static_cast<std::size_t>(ligne)];
        const auto nombre = [](const QString& texte, const QVariant& cle) {
            auto* cellule = new Cellule(texte, cle);
            cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return cellule;
        };
        const QString nomSens = VersQt(NomDuSens(c.Sens, textes));
        // The width key leads with the width and then the length, mirroring the length key. Glass
        // types sort without regard to case. The origin sorts by cut date and then file. The entry
        // sorts by its raw year-first text, which follows time order.
        QTableWidgetItem* cellules[NombreColonnes] = {
            nombre(QString::number(c.Id), QVariant::fromValue<qlonglong>(c.Id)),
            nombre(EnUnite(c.Longueur), Cotes(c.Longueur, c.Largeur)),
            nombre(EnUnite(c.Largeur), Cotes(c.Largeur, c.Longueur)),
            nombre(EnUnite(c.Epaisseur), c.Epaisseur),
            new Cellule(VersQt(c.Vitrage), VersQt(c.Vitrage).toCaseFolded()),
            new Cellule(nomSens, c.Sens),
            nombre(QString::number(c.Nb), c.Nb),
            new Cellule(VersQt(OrigineChute(c, textes)), VersQt(c.DateDecoupe + c.Fichier)),
            new Cellule(DateAffichee(c.Entree), VersQt(c.Entree)),
        };
        // The cell elides from the left, so the tooltip gives the whole origin.
        cellules[ColOrigine]->setToolTip(cellules[ColOrigine]->text());
        for (int colonne = 0; colonne < NombreColonnes; ++colonne)
            TabChutes.setItem(ligne, colonne, cellules[colonne]);
    }
    TabChutes.setSortingEnabled(true);
    TabChutes.clearSelection();
    // Because this search runs after sorting, the row found is the one that now holds that number.
    // A garder of 0 selects nothing.
    for (int ligne = 0; garder != 0 && ligne < TabChutes.rowCount(); ++ligne)
        if (TabChutes.item(ligne, ColNumero)->data(RoleCle).toLongLong() == garder)
            TabChutes.selectRow(ligne);
    ActiverBoutons();
}

std::optional<Chute> TGestChutes::Selection() const {
    // Single selection means that any selected cell's row is the chosen one.
    const QList<QTableWidgetItem*> choisies = TabChutes.selectedItems();
    if (choisies.isEmpty())
        return std::nullopt;
    const int64_t id =
        TabChutes.item(choisies.front()->row(), ColNumero)->data(RoleCle).toLongLong();
    // The offcut is taken from the stock as last read. A number no longer in it gives no
    // selection.
    for (const Chute& c : stock)
        if (c.Id == id)
            return c;
    return std::nullopt;
}

void TGestChutes::Avertir(const std::string& texte) {
    plateforme.Messages.Afficher(
        {textes.Text(IdTexte::NomProgramme), texte, IconeMessage::Exclamation, BoutonsMessage::Ok});
}

std::optional<double> TGestChutes::MillimetresLus(const QLineEdit& edit) const {
    const auto lu = LireReel(DepuisQt(edit.text()), plateforme.Separateur);
    if (!lu)
        return std::nullopt;
    // For example, 12.5 typed with a unit factor of 10 gives 125 mm.
    return *lu * static_cast<double>(reglages.UniteJob.Facteur);
}

void TGestChutes::ControlerCote(QLineEdit& edit,
                                Verdict (EditeurPanneaux::*choisir)(std::optional<double>)) {
    // An untouched or empty box is left alone, so leaving a box that was only tabbed through
    // raises no message.
    if (!edit.isModified() || edit.text().isEmpty())
        return;
    // The mark is cleared before checking, so a second exit, for example the focus moving to the
    // refusal message, does not check the same text again.
    edit.setModified(false);
    // One routine serves the three sides. The member pointer picks which editor check judges the
    // value in mm.
    const Verdict verdict = (editeur.*choisir)(MillimetresLus(edit));
    if (!verdict) {
        RefuserValeur(plateforme, textes, verdict.Texte);
        // Clearing the refused side also disables Add, through textChanged and ActiverBoutons.
        edit.clear();
    }
}

void TGestChutes::EdtLongueurExit() {
    ControlerCote(EdtLongueur, &EditeurPanneaux::ChoisirLongueur);
}

void TGestChutes::EdtLargeurExit() {
    ControlerCote(EdtLargeur, &EditeurPanneaux::ChoisirLargeur);
}

void TGestChutes::EdtEpaisseurExit() {
    ControlerCote(EdtEpaisseur, &EditeurPanneaux::ChoisirEpaisseur);
}

void TGestChutes::EdtNbExit() {
    if (!EdtNb.isModified())
        return;
    EdtNb.setModified(false);
    NombreLu();
}

// A sheet's count may be any number but 0; an offcut on the rack is at least
// one, and no more than a job may hold.
std::optional<int32_t> TGestChutes::NombreLu() {
    const auto nombre = LireEntier(DepuisQt(EdtNb.text()));
    Verdict verdict = editeur.ChoisirNombre(nombre);
    // This is the rack's own range on top of the editor's check. For example, -3 passes the editor
    // because it is not 0, but it is refused here.
    if (verdict && (*nombre < 1 || *nombre > NombreMaxPlaques))
        verdict = Verdict::Non(textes.Text(IdTexte::NombreNonValide));
    if (!verdict) {
        RefuserValeur(plateforme, textes, verdict.Texte);
        // A refused count goes back to 1 rather than blank, so the buttons that need a count stay
        // usable.
        EdtNb.setText(QStringLiteral("1"));
        return std::nullopt;
    }
    return nombre;
}

void TGestChutes::EdtChange() {
    ActiverBoutons();
}

void TGestChutes::ActiverBoutons() {
    const bool tape = !EdtLongueur.text().isEmpty() && !EdtLargeur.text().isEmpty() &&
                      !EdtEpaisseur.text().isEmpty();
    const bool choisie = !TabChutes.selectedItems().isEmpty();
    // Adding needs all three sides and a count. Changing needs a selected row and a count, and
    // removing needs only the selection.
    BtnAjouter.setEnabled(tape && !EdtNb.text().isEmpty());
    BtnChangerNombre.setEnabled(choisie && !EdtNb.text().isEmpty());
    BtnSupprimer.setEnabled(choisie);
}

// The row's offcut fills the boxes: a count to change, or a like one to add.
void TGestChutes::TabChutesClick() {
    const std::optional<Chute> chute = Selection();
    if (!chute)
        return;
    // The editor is given the row's sizes as its current entry, so a later Add checks them as if
    // they had been typed.
    editeur.ChoisirDimensions({chute->Longueur, chute->Largeur, chute->Epaisseur, DebitComplexe});
    EdtLongueur.setText(EnUnite(chute->Longueur));
    EdtLargeur.setText(EnUnite(chute->Largeur));
    EdtEpaisseur.setText(EnUnite(chute->Epaisseur));
    CbxVitrage.setCurrentText(VersQt(chute->Vitrage));
    // A stored direction outside 0 to 2 leaves the direction box as it was.
    if (chute->Sens >= 0 && chute->Sens <= 2)
        CbxSens.setCurrentIndex(chute->Sens);
    EdtNb.setText(QString::number(chute->Nb));
}

void TGestChutes::BtnAjouterClick() {
    // A value typed and not yet checked (Enter pressed in its box) is checked first.
    EdtLongueurExit();
    EdtLargeurExit();
    EdtEpaisseurExit();
    // Any side refused by the checks above has been cleared, which disabled this button, so its
    // state tells whether all three are still valid.
    if (!BtnAjouter.isEnabled())
        return;
    const std::optional<int32_t> nombre = NombreLu();
    if (!nombre)
        return;
    // The width may not exceed the length, as on a sheet.
    if (const Verdict verdict = editeur.Terminer(); !verdict) {
        RefuserValeur(plateforme, textes, verdict.Texte);
        // The editor names the side to blame, and only that box is emptied.
        if (verdict.AVider == Verdict::Cote::Longueur)
            EdtLongueur.clear();
        else if (verdict.AVider == Verdict::Cote::Largeur)
            EdtLargeur.clear();
        return;
    }
    const Panneau_p& entree = editeur.Entree();
    Chute chute;
    chute.Longueur = entree.Longueur;
    chute.Largeur = entree.Largeur;
    chute.Epaisseur = entree.Epaisseur;
    chute.Vitrage = DepuisQt(CbxVitrage.currentText().trimmed());
    chute.Sens = CbxSens.currentIndex();
    chute.Nb = *nombre;
    // The entry time is what the Entry column shows and sorts by.
    chute.Entree = MaintenantPourStock();
    const ResultatStock resultat = AjouterChute(fichier, chute);
    // The new offcut's number from the file keeps it selected after the table is refilled.
    Apres(resultat, resultat.id);
}

void TGestChutes::BtnChangerNombreClick() {
    const std::optional<Chute> chute = Selection();
    if (!chute)
        return;
    const std::optional<int32_t> nombre = NombreLu();
    if (!nombre)
        return;
    // The offcut stays selected under its same number after the rereading.
    Apres(ChangerNombreChutes(fichier, chute->Id, *nombre), chute->Id);
}

void TGestChutes::BtnSupprimerClick() {
    const std::optional<Chute> chute = Selection();
    if (!chute)
        return;
    // The question names the offcut by its three sizes in the job's unit.
    const std::string cotes = DepuisQt(EnUnite(chute->Longueur) + " x " + EnUnite(chute->Largeur) +
                                       " x " + EnUnite(chute->Epaisseur));
    const Message question{textes.Text(IdTexte::TitreGestionnaireChutes),
                           textes.Text(IdTexte::QuestionRetirerChute) + cotes + " ?",
                           IconeMessage::Question, BoutonsMessage::OuiNon};
    if (plateforme.Messages.Afficher(question) != ReponseMessage::Oui)
        return;
    // Nothing is kept selected, since the removed row is gone.
    Apres(SupprimerChute(fichier, chute->Id), 0);
}

// A failed change is reported once: the reading that follows does not repeat it.
void TGestChutes::Apres(const ResultatStock& resultat, int64_t garder) {
    if (!resultat.Reussi())
        Avertir(MessageStock(resultat, textes));
    // The file is reread even after a failure, so the table always shows what the file now holds.
    Relire(resultat.Reussi(), garder);
}

void TGestChutes::BtnOKClick() {
    accept();
}

} // namespace tavelune
