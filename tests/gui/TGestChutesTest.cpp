// The offcut manager, driven through its widgets on a stock in a fresh folder:
// what it writes to the stock, what it refuses, and a stock it cannot read.
#include "../core/DossierTemporaire.h"
#include "FixturePlateforme.h"
#include "PiloteSaisie.h"

#include "dialogs/TGestChutes.h"
#include "session/ChutesDuDebit.h"

#include <QHeaderView>
#include <QTableWidget>

namespace tavelune {
namespace {

using namespace pilote;
using R = ReponseMessage;

class TGestChutesTest : public TestPlateforme {
protected:
    // The list is filled after gest is built; the tests expect the manager to show these two names
    // when it opens.
    TGestChutesTest() { reglages.Essences = {"Clair", "Feuilleté 44.2"}; }

    // Shows the manager on the folder's stock, runs the script, then presses OK.
    void Gerer(std::function<void(TGestChutes&)> script) {
        // OK is clicked after the script, so the manager closes normally and Gerer returns.
        Scripter<TGestChutes>([script = std::move(script)](TGestChutes& d) {
            script(d);
            Cliquer(d.BtnOK);
        });
        gest.Gerer(principale);
    }

    // The four boxes are filled in order, and the count defaults to "1" when not given.
    static void Taper(TGestChutes& d, const char* longueur, const char* largeur,
                      const char* epaisseur, const char* nombre = "1") {
        Saisir(d.EdtLongueur, longueur);
        Saisir(d.EdtLargeur, largeur);
        Saisir(d.EdtEpaisseur, epaisseur);
        Saisir(d.EdtNb, nombre);
    }

    // The texts of a column, top to bottom.
    static std::vector<QString> Colonne(const TGestChutes& d, int colonne) {
        std::vector<QString> textes;
        for (int ligne = 0; ligne < d.TabChutes.rowCount(); ++ligne)
            textes.push_back(d.TabChutes.item(ligne, colonne)->text());
        return textes;
    }

    // Clicking the centre of the row's length cell selects the row as a user would.
    static void ChoisirLigne(TGestChutes& d, int ligne) {
        QTableWidgetItem* cellule = d.TabChutes.item(ligne, TGestChutes::ColLongueur);
        QTest::mouseClick(d.TabChutes.viewport(), Qt::LeftButton, {},
                          d.TabChutes.visualItemRect(cellule).center());
    }

    // Writes straight to the stock file, bypassing the dialog, with thickness 4 and glass "Clair",
    // and returns the id the stock gave.
    int64_t Stocker(int32_t longueur, int32_t largeur, int32_t nb, std::string entree) {
        Chute c;
        c.Longueur = longueur;
        c.Largeur = largeur;
        c.Epaisseur = 4;
        c.Vitrage = "Clair";
        c.Nb = nb;
        c.Entree = std::move(entree);
        const ResultatStock r = AjouterChute(fichier, c);
        EXPECT_TRUE(r.Reussi()) << r.raison;
        return r.id;
    }

    std::vector<Chute> Stock() const {
        const LectureStock lecture = LireStock(fichier);
        EXPECT_TRUE(lecture.resultat.Reussi()) << lecture.resultat.raison;
        return lecture.chutes;
    }

    // Declaration order matters: fichier is derived from the folder's path, and gest is built on
    // fichier.
    test::DossierTemporaire dossier;
    std::filesystem::path fichier = FichierStock(dossier.chemin());
    Reglages reglages = ReglagesDeDepart();
    TGestChutes gest{plateforme, reglages, fichier};
    QWidget principale;
};

// Sizes typed in the job's unit; the glass type picked from the list, or typed,
// is kept by its name.
TEST_F(TGestChutesTest, UneChuteSaisieEntreDansLeStockAvecSonVitrageParSonNom) {
    // With cm, "80" x "60,5" x "0,4" becomes 800 x 605 x 4 mm, as checked on the stock below.
    reglages.UniteJob = {10.0f, "cm"};
    std::vector<QString> longueurs, vitrages;
    Gerer([&](TGestChutes& d) {
        // F1 asks for help; the call, topic 130, is checked after the run.
        QTest::keyClick(&d, Qt::Key_F1);
        EXPECT_EQ(d.TabChutes.rowCount(), 0);
        Taper(d, "80", "60,5", "0,4", "2");
        // Index 1 of the list is "Feuilleté 44.2".
        Choisir(d.CbxVitrage, 1);
        Choisir(d.CbxSens, Vertical);
        Cliquer(d.BtnAjouter);
        Taper(d, "120", "45", "0,6");
        // The second glass is typed, a name that is not in the list.
        SaisirListe(d.CbxVitrage, "Armé");
        Choisir(d.CbxSens, Indifferent);
        Cliquer(d.BtnAjouter);
        longueurs = Colonne(d, TGestChutes::ColLongueur);
        vitrages = Colonne(d, TGestChutes::ColVitrage);
        EXPECT_EQ(d.EdtLongueur.text(), "120") << "the typed values stay for the next one";
    });
    EXPECT_TRUE(faux.Messages.Affichees().empty());
    EXPECT_EQ(faux.AideEnLigne.Appels(),
              (std::vector<AppelAide>{{AppelAide::Genre::Rubrique, 130}}));
    // Largest first.
    EXPECT_EQ(longueurs, (std::vector<QString>{"120", "80"}));
    EXPECT_EQ(vitrages, (std::vector<QString>{"Armé", "Feuilleté 44.2"}));

    const std::vector<Chute> stock = Stock();
    ASSERT_EQ(stock.size(), 2u);
    // The stock reads back in the order the offcuts were added, unlike the table, which puts the
    // 120 cm one first.
    const Chute& c = stock[0];
    EXPECT_EQ(c.Longueur, 800);
    EXPECT_EQ(c.Largeur, 605);
    EXPECT_EQ(c.Epaisseur, 4);
    EXPECT_EQ(c.Vitrage, "Feuilleté 44.2");
    EXPECT_EQ(c.Sens, Vertical);
    EXPECT_EQ(c.Nb, 2);
    // An offcut typed by hand has no file name and sheet 0, but it does get an entry time.
    EXPECT_TRUE(c.Fichier.empty());
    EXPECT_EQ(c.Plaque, 0);
    EXPECT_FALSE(c.Entree.empty());
    EXPECT_EQ(stock[1].Vitrage, "Armé");
    EXPECT_EQ(stock[1].Sens, Indifferent);
    // The glass-type list itself is left as it was.
    EXPECT_EQ(reglages.Essences, (std::vector<std::string>{"Clair", "Feuilleté 44.2"}));
}

// Each refused size or thickness clears its box, while a refused count goes back to "1". With
// nothing accepted, Ajouter stays disabled, and the stock file is never made.
TEST_F(TGestChutesTest, LesValeursRefuseesLeSontAvecLeMessageEtRienNEstEcrit) {
    const std::string longueur = "Valeur non valide pour une longueur !";
    const std::string nombre = "Valeur non valide pour un nombre !";
    const struct {
        QLineEdit TGestChutes::*edit;
        const char* texte;
        std::string message;
        const char* reste; // the box's text afterwards
    } cas[] = {
        {&TGestChutes::EdtLongueur, "0", longueur + Rappel, ""},
        {&TGestChutes::EdtLongueur, "6000,5", longueur + Rappel, ""},
        {&TGestChutes::EdtLargeur, "abc", "Valeur non valide pour une largeur !" + Rappel, ""},
        {&TGestChutes::EdtEpaisseur, "151", "Valeur non valide pour une épaisseur !" + Rappel, ""},
        {&TGestChutes::EdtNb, "0", nombre, "1"},
        {&TGestChutes::EdtNb, "-2", nombre, "1"},
        {&TGestChutes::EdtNb, "100001", nombre, "1"},
    };
    Gerer([&](TGestChutes& d) {
        for (const auto& c : cas) {
            SCOPED_TRACE(c.texte);
            // One Ok is queued before each value, as each one is refused once.
            faux.Messages.Repondre(R::Ok);
            Saisir(d.*c.edit, c.texte);
            EXPECT_EQ(faux.Messages.Affichees().back(), Refus(c.message));
            EXPECT_EQ((d.*c.edit).text(), c.reste);
        }
        EXPECT_FALSE(d.BtnAjouter.isEnabled());
        // The width may not exceed the length: the length is refused, as on a sheet.
        faux.Messages.Repondre(R::Ok);
        // 500 x 600: the width exceeds the length, so the length is refused with the plain
        // message, without the reminder, and cleared, while the width stays.
        Taper(d, "500", "600", "4");
        Cliquer(d.BtnAjouter);
        EXPECT_EQ(faux.Messages.Affichees().back(), Refus(longueur));
        EXPECT_TRUE(d.EdtLongueur.text().isEmpty());
        EXPECT_EQ(d.EdtLargeur.text(), "600");
        EXPECT_EQ(d.TabChutes.rowCount(), 0);
    });
    // One message per refused value, plus the one for the width over the length.
    EXPECT_EQ(faux.Messages.Affichees().size(), std::size(cas) + 1);
    EXPECT_FALSE(std::filesystem::exists(fichier));
}

TEST_F(TGestChutesTest, LeNombreChangeEtLaChuteSupprimeeApresConfirmation) {
    // Answers are used in order: the first delete click gets No, the second Yes.
    Stocker(900, 400, 1, "2026-01-02 08:00:00");
    const int64_t grande = Stocker(1500, 700, 3, "2026-01-03 08:00:00");
    faux.Messages.Repondre(R::Non);
    faux.Messages.Repondre(R::Oui);
    Gerer([&](TGestChutes& d) {
        EXPECT_FALSE(d.BtnChangerNombre.isEnabled());
        EXPECT_FALSE(d.BtnSupprimer.isEnabled());
        // Row 0 is the 1500 one, as the table puts the longest first; selecting it fills the boxes
        // from the offcut.
        ChoisirLigne(d, 0);
        ASSERT_EQ(d.Selection()->Id, grande);
        EXPECT_EQ(d.EdtNb.text(), "3");
        EXPECT_EQ(d.EdtLongueur.text(), "1500");
        Saisir(d.EdtNb, "5");
        Cliquer(d.BtnChangerNombre);
        // The count column shows the new count, 5, for the row still on top.
        EXPECT_EQ(Colonne(d, TGestChutes::ColNombre), (std::vector<QString>{"5", "1"}));
        ASSERT_TRUE(d.Selection());
        EXPECT_EQ(d.Selection()->Id, grande) << "the changed offcut stays selected";

        Cliquer(d.BtnSupprimer); // No
        EXPECT_EQ(d.TabChutes.rowCount(), 2);
        Cliquer(d.BtnSupprimer); // Yes
        EXPECT_EQ(Colonne(d, TGestChutes::ColLongueur), std::vector<QString>{"900"});
        // Once the selected offcut is gone nothing is selected, so deleting is disabled again.
        EXPECT_FALSE(d.BtnSupprimer.isEnabled());
    });
    const Message question{"Gestionnaire des chutes", "Retirer du stock la chute 1500 x 700 x 4 ?",
                           IconeMessage::Question, BoutonsMessage::OuiNon};
    // The question gives the offcut's sizes in mm, and the same one is asked twice.
    EXPECT_EQ(faux.Messages.Affichees(), (std::vector<Message>{question, question}));
    const std::vector<Chute> stock = Stock();
    ASSERT_EQ(stock.size(), 1u);
    EXPECT_EQ(stock[0].Longueur, 900);
}

// Sizes and counts sort as numbers (as text, 1200 would come before 250), dates
// by the time they stand for.
TEST_F(TGestChutesTest, UnClicSurUnTitreTrieLaColonneSelonSesValeurs) {
    // The table first lists these by length, longest first; the first click on a header sorts that
    // column ascending.
    Stocker(900, 400, 12, "2026-03-01 08:00:00");
    Stocker(1200, 300, 2, "2025-12-31 23:00:00");
    Stocker(250, 250, 1, "2026-02-01 08:00:00");
    Gerer([&](TGestChutes& d) {
        QHeaderView& titres = *d.TabChutes.horizontalHeader();
        const auto trier = [&](int colonne) {
            QTest::mouseClick(
                titres.viewport(), Qt::LeftButton, {},
                QPoint(titres.sectionViewportPosition(colonne) + titres.sectionSize(colonne) / 2,
                       titres.height() / 2));
        };
        EXPECT_EQ(Colonne(d, TGestChutes::ColLongueur),
                  (std::vector<QString>{"1200", "900", "250"}));
        trier(TGestChutes::ColLongueur);
        EXPECT_EQ(Colonne(d, TGestChutes::ColLongueur),
                  (std::vector<QString>{"250", "900", "1200"}));
        trier(TGestChutes::ColNombre);
        EXPECT_EQ(Colonne(d, TGestChutes::ColNombre), (std::vector<QString>{"1", "2", "12"}));
        // Shown as day/month/year, "31/12/2025" would come after "01/03/2026" as text, yet it
        // sorts first by its time.
        trier(TGestChutes::ColEntree);
        EXPECT_EQ(
            Colonne(d, TGestChutes::ColEntree),
            (std::vector<QString>{"31/12/2025 23:00", "01/02/2026 08:00", "01/03/2026 08:00"}));
    });
}

// A damaged stock is reported and never written over; what was typed stays.
TEST_F(TGestChutesTest, UnStockIlisibleEstSignaleEtLaisseIntact) {
    // The expected notice is built with the same reading and wording functions, so its text
    // matches exactly.
    const std::string abime = "ceci n'est pas un stock de chutes";
    dossier.Ecrire(fichier.filename().string(), abime);
    const Message avis{"Tavelune", MessageStock(LireStock(fichier).resultat, Textes()),
                       IconeMessage::Exclamation, BoutonsMessage::Ok};
    // Two answers: one for the notice on opening, one for the failed add.
    faux.Messages.Repondre(R::Ok);
    faux.Messages.Repondre(R::Ok);
    Gerer([&](TGestChutes& d) {
        EXPECT_EQ(d.TabChutes.rowCount(), 0);
        Taper(d, "800", "600", "4");
        Cliquer(d.BtnAjouter);
        // The failed add keeps the typed values and leaves Ajouter enabled, so the user can try
        // again.
        EXPECT_EQ(d.EdtLongueur.text(), "800");
        EXPECT_EQ(d.EdtLargeur.text(), "600");
        EXPECT_TRUE(d.BtnAjouter.isEnabled());
    });
    ASSERT_EQ(faux.Messages.Affichees().size(), 2u);
    EXPECT_EQ(faux.Messages.Affichees()[0], avis);
    EXPECT_EQ(faux.Messages.Affichees()[1].Titre, "Tavelune");
    EXPECT_FALSE(faux.Messages.Affichees()[1].Texte.empty());
    // The damaged content is read back as it was written: nothing was written over it.
    EXPECT_EQ(dossier.Lire(fichier.filename().string()), abime);
}

} // namespace
} // namespace tavelune
