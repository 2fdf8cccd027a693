/*
 * Shows offcuts offered by the caller in a table, from which the user takes some by selecting
 * rows. Preparer fills the rows and one spin box per row in the given order, keeping `proposees`
 * and `nombres` aligned by row. OK turns the selected, not yet taken rows into `prises` with their
 * chosen counts. Cancel and Escape leave `prises` empty.
 */
#include "dialogs/TSelChutes.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "session/ChutesDuDebit.h"

#include <QFont>
#include <QHeaderView>
#include <QSpinBox>

#include <algorithm>

namespace tavelune {

namespace {

// The sheet entry's topic: the chooser is part of it.
constexpr int RubriqueAide = 1020;

// Columns in the order of the header labels set in Preparer; both must change together.
enum Colonne : int {
    ColConvient,
    ColLongueur,
    ColLargeur,
    ColEpaisseur,
    ColVitrage,
    ColSens,
    ColNombre,
    ColOrigine,
    NombreColonnes
};

} // namespace

TSelChutes::TSelChutes(Plateforme& plateforme, const Reglages& reglages, QWidget* parent)
    : QDialog(parent), textes(reglages.BaseLangue) {
    setObjectName("TSelChutes");
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreChoixChutes)));
    setFixedSize(720, 330);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);

    Placer(LblExplication, *this, "LblExplication", 8, 8, 704, 17);
    LblExplication.setText(VersQt(textes.Text(IdTexte::ExplicationChoixChutes)));
    Placer(TabChutes, *this, "TabChutes", 8, 30, 704, 254);
    TabChutes.setColumnCount(NombreColonnes);
    TabChutes.setSelectionBehavior(QAbstractItemView::SelectRows);
    // A click takes or leaves a line: several are taken without a modifier key.
    TabChutes.setSelectionMode(QAbstractItemView::MultiSelection);
    TabChutes.setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabChutes.verticalHeader()->hide();
    TabChutes.horizontalHeader()->setStretchLastSection(true);
    Placer(BtnAnnul, *this, "BtnAnnul", 8, 296, 80, 25);
    BtnAnnul.setText(VersQt(textes.Text(IdTexte::Annuler)));
    Placer(BtnOK, *this, "BtnOK", 632, 296, 80, 25);
    BtnOK.setText(VersQt(textes.Text(IdTexte::Ok)));
    BtnOK.setDefault(true);

    connect(&BtnOK, &QPushButton::clicked, this, &TSelChutes::BtnOKClick);
    connect(&BtnAnnul, &QPushButton::clicked, this, &TSelChutes::BtnAnnulClick);
    OrdreTabulation({&TabChutes, &BtnAnnul, &BtnOK});
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
}

void TSelChutes::Preparer(std::vector<Proposee> liste, const UNITE_MESURE& unite, char separateur) {
    proposees = std::move(liste);
    // Results and spin boxes from an earlier showing are dropped, so the indexes in `nombres`
    // start again at row 0.
    prises.clear();
    nombres.clear();
    TabChutes.clearContents();
    // Dropping the rows also drops the spin boxes that sat in them.
    TabChutes.setRowCount(0);
    const auto mot = [this](IdTexte id) { return VersQt(textes.Text(id)); };
    TabChutes.setHorizontalHeaderLabels(
        {mot(IdTexte::Convient), LibelleEnUnite(textes, IdTexte::Longueur, unite),
         LibelleEnUnite(textes, IdTexte::Largeur, unite),
         LibelleEnUnite(textes, IdTexte::Epaisseur, unite), mot(IdTexte::Vitrage),
         mot(IdTexte::SensMotifs), mot(IdTexte::Nombre), mot(IdTexte::EnteteOrigineChute)});
    // All rows are created first, so RemplirLigne can set cells by row number.
    TabChutes.setRowCount(static_cast<int>(proposees.size()));
    for (std::size_t i = 0; i < proposees.size(); ++i)
        RemplirLigne(static_cast<int>(i), proposees[i], unite, separateur);
    TabChutes.resizeColumnsToContents();
    // Room for a count of two digits beside the arrows.
    TabChutes.setColumnWidth(ColNombre, std::max(TabChutes.columnWidth(ColNombre), 60));
    // Nothing is taken until the user clicks.
    TabChutes.clearSelection();
}

void TSelChutes::RemplirLigne(int ligne, const Proposee& p, const UNITE_MESURE& unite,
                              char separateur) {
    const Chute& c = p.Offre;
    const auto cellule = [&](int colonne, const QString& texte) {
        auto* item = new QTableWidgetItem(texte);
        QFont police = item->font();
        // Offcuts that suit the job are in bold across the whole row.
        police.setBold(p.Convient);
        item->setFont(police);
        // An offcut already taken stays in sight, greyed, but cannot be chosen.
        if (p.DejaPrise)
            item->setFlags(Qt::NoItemFlags);
        TabChutes.setItem(ligne, colonne, item);
        return item;
    };
    const std::string marque = p.DejaPrise  ? textes.Text(IdTexte::DejaPrise)
                               : p.Convient ? textes.Text(IdTexte::ConvientOui)
                                            : std::string();
    cellule(ColConvient, VersQt(marque));
    cellule(ColLongueur, TexteEnUnite(c.Longueur, unite, separateur));
    cellule(ColLargeur, TexteEnUnite(c.Largeur, unite, separateur));
    cellule(ColEpaisseur, TexteEnUnite(c.Epaisseur, unite, separateur));
    cellule(ColVitrage, VersQt(c.Vitrage));
    cellule(ColSens, VersQt(NomDuSens(c.Sens, textes)));
    // An empty item sits under the spin box so the column has a cell like the others.
    cellule(ColNombre, {});
    const QString origine = VersQt(OrigineChute(c, textes));
    // The origin text is repeated as a tooltip, since the last column is stretched and may cut it.
    cellule(ColOrigine, origine)->setToolTip(origine);

    // The count taken: from 1 to the stock's, all of them at first.
    auto* nombre = new QSpinBox;
    nombre->setObjectName(QStringLiteral("Nombre%1").arg(ligne));
    // The lower bound is at least 1. For an offcut with a count of 0 the range is 1 to 1, and the
    // value set next is raised to 1.
    nombre->setRange(1, std::max(1, c.Nb));
    nombre->setValue(c.Nb);
    nombre->setEnabled(!p.DejaPrise);
    TabChutes.setCellWidget(ligne, ColNombre, nombre);
    // Pushed in row order, so `nombres[i]` is row i's spin box.
    nombres.push_back(nombre);
}

void TSelChutes::BtnOKClick() {
    prises.clear();
    for (std::size_t i = 0; i < proposees.size(); ++i) {
        const int ligne = static_cast<int>(i);
        const QTableWidgetItem* item = TabChutes.item(ligne, ColConvient);
        // A row counts as taken when its first cell is selected; taken-before rows are skipped
        // even though their cells cannot be selected.
        if (proposees[i].DejaPrise || !item || !item->isSelected())
            continue;
        // The offcut is copied with the count from its spin box, leaving the count in `Offre` as
        // the stock's.
        prises.push_back({proposees[i].Offre, static_cast<int32_t>(nombres[i]->value())});
    }
    accept();
}

void TSelChutes::BtnAnnulClick() {
    prises.clear();
    // `done` is called directly, since `reject` is overridden to come here.
    done(QDialog::Rejected);
}

void TSelChutes::reject() {
    // Escape and the close box give the same empty result as Annuler.
    BtnAnnulClick();
}

} // namespace tavelune
