/*
 * Manages a list of glass type names kept in the public `Essences` vector. FormShow copies that
 * vector into the list widget at each showing. Add and delete change the vector and the widget
 * together and set `Modifie`. OK sorts the vector by byte order when it changed, then closes.
 */
#include "dialogs/TGestTypeVitrages.h"

#include "dialogs/ControlesDialogue.h"
#include "platform/Fenetres.h"
#include "strings/Texte.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace tavelune {

namespace {

constexpr int RubriqueAide = 90;

// Compares names as Windows-1252 bytes read as unsigned, so the order is by byte value. For
// example "Z" (0x5A) sorts before "a" (0x61), and letters above 0x7F sort after all ASCII.
bool AvantOrdinal(const std::string& a, const std::string& b) {
    const std::string octetsA = VersCp1252(a);
    const std::string octetsB = VersCp1252(b);
    return std::lexicographical_compare(
        octetsA.begin(), octetsA.end(), octetsB.begin(), octetsB.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
}

} // namespace

void TrierEssences(std::vector<std::string>& essences) {
    // A stable sort leaves names that compare equal in their old order.
    std::stable_sort(essences.begin(), essences.end(), AvantOrdinal);
}

TGestTypeVitrages::TGestTypeVitrages(Plateforme& plateforme, const Reglages& reglages,
                                     QWidget* parent)
    : QDialog(parent) {
    const Textes textes(reglages.BaseLangue);
    setWindowTitle(VersQt(textes.Text(IdTexte::TitreGestionnaireVitrages)));
    setFixedSize(347, 273);
    SansMenuSysteme(*this);
    PoliceFormulaire(*this);

    // Controle places each child at the given x, y, width and height.
    EdtEssence = Controle<QLineEdit>(this, "EdtEssence", {7, 7, 334, 21});
    LbEssence = Controle<QListWidget>(this, "LbEssence", {7, 35, 333, 189});
    BtnAjouter = Controle<QPushButton>(this, "BtnAjouter", {7, 236, 89, 25});
    BtnAjouter->setText(VersQt(textes.Text(IdTexte::Ajouter)));
    BtnSupprimer = Controle<QPushButton>(this, "BtnSupprimer", {129, 236, 89, 25});
    BtnSupprimer->setText(VersQt(textes.Text(IdTexte::Supprimer)));
    BtnOK = Controle<QPushButton>(this, "BtnOK", {251, 236, 89, 25});
    BtnOK->setText(VersQt(textes.Text(IdTexte::Ok)));
    BtnOK->setDefault(true);

    connect(EdtEssence, &QLineEdit::textChanged, this, &TGestTypeVitrages::EdtEssenceChange);
    connect(LbEssence, &QListWidget::itemClicked, this, &TGestTypeVitrages::LbEssenceClick);
    connect(BtnAjouter, &QPushButton::clicked, this, &TGestTypeVitrages::BtnAjouterClick);
    connect(BtnSupprimer, &QPushButton::clicked, this, &TGestTypeVitrages::BtnSupprimerClick);
    connect(BtnOK, &QPushButton::clicked, this, &TGestTypeVitrages::BtnOKClick);

    OrdreTabulation({EdtEssence, LbEssence, BtnAjouter, BtnSupprimer, BtnOK});
    ConnecterAide(*this, plateforme.AideEnLigne, RubriqueAide);
}

void TGestTypeVitrages::showEvent(QShowEvent* evenement) {
    // Here the base class runs first and the list is filled after, unlike in the dimension
    // manager.
    QDialog::showEvent(evenement);
    FormShow();
}

void TGestTypeVitrages::FormShow() {
    LbEssence->clear();
    for (const std::string& nom : Essences)
        LbEssence->addItem(VersQt(nom));
    if (Essences.empty()) {
        EdtEssence->clear();
        ActiverBoutons(false, false);
    } else {
        // The first name is selected and copied to the box, so delete works at once.
        LbEssence->setCurrentRow(0);
        EdtEssence->setText(VersQt(Essences.front()));
        ActiverBoutons(true, true);
    }
    // Filling the list does not count as a change.
    Modifie = false;
    EdtEssence->setFocus();
}

void TGestTypeVitrages::ActiverBoutons(bool ajouter, bool supprimer) {
    BtnAjouter->setEnabled(ajouter);
    BtnSupprimer->setEnabled(supprimer);
}

void TGestTypeVitrages::EdtEssenceChange() {
    // Edited text no longer matches a selected name, so delete is turned off until a name is
    // clicked again.
    ActiverBoutons(!EdtEssence->text().isEmpty(), false);
}

void TGestTypeVitrages::LbEssenceClick() {
    const QListWidgetItem* ligne = LbEssence->currentItem();
    if (ligne == nullptr)
        return;
    EdtEssence->setText(ligne->text());
    ActiverBoutons(true, true);
}

void TGestTypeVitrages::BtnAjouterClick() {
    const std::string nom = DepuisQt(EdtEssence->text());
    // Empty and exactly repeated names are ignored without a message; the comparison is
    // case-sensitive.
    if (nom.empty() || std::find(Essences.begin(), Essences.end(), nom) != Essences.end())
        return;
    // New names go at the end, unsorted, until OK.
    Essences.push_back(nom);
    LbEssence->addItem(VersQt(nom));
    Modifie = true;
}

void TGestTypeVitrages::BtnSupprimerClick() {
    const int ligne = LbEssence->currentRow();
    if (ligne < 0)
        return;
    const std::string nom = DepuisQt(LbEssence->item(ligne)->text());
    delete LbEssence->takeItem(ligne);
    // The first name equal to the row's text is removed from the vector as well.
    if (const auto entree = std::find(Essences.begin(), Essences.end(), nom);
        entree != Essences.end())
        Essences.erase(entree);
    EdtEssence->clear();
    Modifie = true;
}

void TGestTypeVitrages::BtnOKClick() {
    // Sorting happens only after a change, so an untouched list keeps its given order.
    if (Modifie)
        TrierEssences(Essences);
    accept();
}

} // namespace tavelune
