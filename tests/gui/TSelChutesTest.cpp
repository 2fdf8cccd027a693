// The offcuts of the stock taken into the sheet entry: the chooser, the sheet
// models it makes, and what such a model lets the user change.
#include "../core/FabriqueDebit.h"
#include "FixtureSaisie.h"
#include "PiloteSaisie.h"

#include "dialogs/TSelChutes.h"
#include "dialogs/TSelPanneaux.h"
#include "documents/StockChutes.h"
#include "session/ChutesDuDebit.h"

#include <QSpinBox>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>

namespace tavelune {
namespace {

using namespace pilote;
using test::Plaque;
using R = ReponseMessage;

class TSelChutesTest : public TestSaisie<TSelPanneaux> {
protected:
    // Entries and the stock path must be set before PreparerSaisie, which shows the entry of the
    // given kind.
    TSelPanneaux& Preparer(int32_t type) {
        d.Entrees = {debit.PanneauxSaisis, debit.PiecesSaisies};
        d.FichierChutes = stock;
        PreparerSaisie(type, false);
        return d;
    }
    // Copies the sheets from the editor back into the job, so the test can read
    // debit.PanneauxSaisis after the dialog closes.
    void Reprendre() override { debit.PanneauxSaisis = d.Editeur().Panneaux(); }

    // Stores an offcut with the given sizes, laid horizontally, and returns its id in the stock.
    int64_t Stocker(int32_t longueur, int32_t largeur, int32_t epaisseur, int32_t nb,
                    const std::string& vitrage = {}) {
        Chute c;
        c.Longueur = longueur;
        c.Largeur = largeur;
        c.Epaisseur = epaisseur;
        c.Vitrage = vitrage;
        c.Sens = Horizontal;
        c.Nb = nb;
        const ResultatStock r = AjouterChute(stock, c);
        EXPECT_TRUE(r.Reussi()) << r.raison;
        return r.id;
    }

    // Each line of the chooser: its mark, then its length.
    static std::vector<std::string> Lignes(const TSelChutes& c) {
        std::vector<std::string> lignes;
        for (int i = 0; i < c.TabChutes.rowCount(); ++i)
            lignes.push_back(c.TabChutes.item(i, 0)->text().toStdString() + " " +
                             c.TabChutes.item(i, 1)->text().toStdString());
        return lignes;
    }
    // Clicks the line, as the user takes an offcut, and lowers its count when asked.
    static void Prendre(TSelChutes& c, int ligne, int nombre = 0) {
        const QModelIndex index = c.TabChutes.model()->index(ligne, 0);
        QTest::mouseClick(c.TabChutes.viewport(), Qt::LeftButton, {},
                          c.TabChutes.visualRect(index).center());
        if (nombre)
            c.findChild<QSpinBox*>(QStringLiteral("Nombre%1").arg(ligne))->setValue(nombre);
    }
    static QString Marque(int64_t id) { return QStringLiteral("Chute n° %1 du stock").arg(id); }

    QTemporaryDir dossier;
    std::filesystem::path stock = FichierStock(dossier.path().toStdString());
};

// The 6 mm offcut does not suit the job, so its mark is empty and it is listed after the two that
// do. A count spin box goes up to the stock count, 3 here. Two of the first and the unsuited one
// are taken, and the second opening lists both as already taken; picking every line then adds only
// the 1000 one. The job ends with four sheets: the one it had, then the three models.
TEST_F(TSelChutesTest, LesChutesChoisiesDeviennentDesModelesAvecLeurNumeroEtLeurNombre) {
    const int64_t grande = Stocker(1200, 800, 10, 3);
    const int64_t mince = Stocker(900, 600, 6, 1); // another thickness: does not suit the job
    Stocker(1000, 500, 10, 1);
    Preparer(DebitSimple);
    Montrer([&](TSelPanneaux& d) {
        Scripter<TSelChutes>([](TSelChutes& c) {
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"oui 1200", "oui 1000", " 900"}));
            EXPECT_EQ(c.findChild<QSpinBox*>(QStringLiteral("Nombre0"))->maximum(), 3);
            Prendre(c, 0, 2);
            Prendre(c, 2);
            Cliquer(c.BtnOK);
        });
        Cliquer(d.BtnChutes);
        // The first offcut taken is shown, as the stock has it.
        EXPECT_EQ(d.EdtCompteur.text(), "2");
        EXPECT_EQ(d.LblChute.text(), Marque(grande));
        EXPECT_EQ(d.EdtLongueur.text(), "1200");
        EXPECT_EQ(d.EdtNb.text(), "2");
        for (QWidget* champ : std::initializer_list<QWidget*>{&d.EdtLongueur, &d.EdtLargeur,
                                                              &d.CbxSens, &d.EdtEpaisseur})
            EXPECT_FALSE(champ->isEnabled()) << champ->objectName().toStdString();
        // An offcut taken already cannot be taken again.
        Scripter<TSelChutes>([](TSelChutes& c) {
            std::map<std::string, int> lignes;
            for (const std::string& ligne : Lignes(c))
                ++lignes[ligne];
            // Counted in a map, so the order of the lines is not part of the check.
            EXPECT_EQ(lignes, (std::map<std::string, int>{
                                  {"déjà prise 1200", 1}, {"déjà prise 900", 1}, {"oui 1000", 1}}));
            for (int i = 0; i < c.TabChutes.rowCount(); ++i)
                Prendre(c, i);
            Cliquer(c.BtnOK);
        });
        Cliquer(d.BtnChutes);
        Cliquer(d.BtnTerminer);
    });
    ASSERT_EQ(debit.PanneauxSaisis.size(), 4u);
    EXPECT_EQ(debit.PanneauxSaisis[0].IdChute, 0);
    const Panneau_p& p = debit.PanneauxSaisis[1];
    EXPECT_EQ(p.IdChute, grande);
    EXPECT_EQ(p.Nb, 2);
    EXPECT_EQ(p.Rect, (MONRect{0, 800, 1200, 0}));
    EXPECT_EQ(debit.PanneauxSaisis[2].IdChute, mince);
    EXPECT_EQ(debit.PanneauxSaisis[2].Epaisseur, 6);
    EXPECT_EQ(debit.PanneauxSaisis[3].Longueur, 1000);
}

// A model from the stock keeps its sides. The length box is disabled, so its exit handler is
// called directly after setting the text, and 1200 stays. A count of 4 exceeds the 3 in stock and
// is refused, going back to 2, while 3 is taken.
TEST_F(TSelChutesTest, UnModeleTailleDansUneChuteNeChangeQueSonNombreDansLaLimiteDuStock) {
    const int64_t id = Stocker(1200, 800, 10, 3);
    Panneau_p modele = Plaque(1200, 800, Horizontal, 2);
    modele.IdChute = id;
    debit.PanneauxSaisis = {Plaque(2500, 1250), modele};
    Preparer(DebitSimple);
    faux.Messages.Repondre(R::Ok);
    Montrer([&](TSelPanneaux& d) {
        EXPECT_TRUE(d.EdtLongueur.isEnabled());
        EXPECT_TRUE(d.LblChute.text().isEmpty());
        Cliquer(d.BtnSuivant);
        EXPECT_EQ(d.LblChute.text(), Marque(id));
        EXPECT_FALSE(d.EdtLongueur.isEnabled());
        // Whatever reaches a side is not written: the offcut stays as the stock has it.
        d.EdtLongueur.setText("500");
        d.EdtLongueur.setModified(true);
        d.EdtLongueurExit();
        Cliquer(d.ChbNbPanneaux);
        Saisir(d.EdtNb, "4");
        EXPECT_EQ(d.EdtNb.text(), "2");
        Saisir(d.EdtNb, "3");
        Cliquer(d.BtnTerminer);
    });
    EXPECT_EQ(faux.Messages.Affichees(),
              std::vector<Message>{
                  Refus("Cette chute du stock ne peut être prise qu'en 3 exemplaire(s) au plus.")});
    ASSERT_EQ(debit.PanneauxSaisis.size(), 2u);
    EXPECT_EQ(debit.PanneauxSaisis[1].Longueur, 1200);
    EXPECT_EQ(debit.PanneauxSaisis[1].Nb, 3);
    EXPECT_EQ(debit.PanneauxSaisis[1].IdChute, id);
}

// A glass type the job's list lacks comes with the offcut and joins the list.
TEST_F(TSelChutesTest, LeVitrageDUneChuteRejointLaListe) {
    Stocker(1000, 600, 8, 1, "Feuilleté");
    Stocker(800, 700, 10, 1, "Float");
    debit.PanneauxSaisis = {Plaque(2500, 1250, Horizontal, 1, 10, 1)};
    Preparer(DebitComplexe);
    Montrer([this](TSelPanneaux& d) {
        Scripter<TSelChutes>([](TSelChutes& c) {
            EXPECT_EQ(Lignes(c), (std::vector<std::string>{"oui 800", " 1000"}));
            Prendre(c, 1);
            Cliquer(c.BtnOK);
        });
        Cliquer(d.BtnChutes);
        EXPECT_EQ(d.CbxEssence.currentText(), "Feuilleté");
        EXPECT_FALSE(d.CbxEssence.isEnabled());
        Cliquer(d.BtnTerminer);
    });
    EXPECT_TRUE(d.EssenceAjoutee);
    EXPECT_EQ(essences, (std::vector<std::string>{"Clair", "Float", "Feuilleté"}));
    EXPECT_EQ(debit.PanneauxSaisis.at(1).Essence, 2);
}

// A stock that cannot be read, or holds nothing, is said so; the chooser is not shown.
TEST_F(TSelChutesTest, UnStockIllisibleOuVideEstSignaleEtRienNeChange) {
    // The damaged file sits next to the stock path, which itself is never created: the first case
    // reads a missing stock as an empty one.
    const std::filesystem::path abime =
        std::filesystem::path(stock).replace_filename("abime.sqlite");
    std::ofstream(abime) << "ceci n'est pas une base de données, mais un texte assez long";
    const struct {
        std::filesystem::path fichier;
        Message attendu;
    } cas[] = {
        {stock,
         {"Tavelune", "Aucune chute en stock.", IconeMessage::Information, BoutonsMessage::Ok}},
        {abime,
         {"Tavelune", MessageStock(LireStock(abime).resultat, Textes()), IconeMessage::Exclamation,
          BoutonsMessage::Ok}},
    };
    // In both cases the chooser is not shown, the counter stays at 1, and the job keeps a single
    // sheet.
    for (const auto& c : cas) {
        debit.PanneauxSaisis = {};
        Preparer(DebitSimple);
        d.FichierChutes = c.fichier;
        faux.Messages.Repondre(R::Ok);
        Montrer([](TSelPanneaux& d) {
            Cliquer(d.BtnChutes);
            EXPECT_EQ(d.EdtCompteur.text(), "1");
            Cliquer(d.BtnTerminer);
        });
        EXPECT_EQ(faux.Messages.Affichees().back(), c.attendu);
        EXPECT_EQ(debit.PanneauxSaisis.size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(stock)); // reading made no stock
}

} // namespace
} // namespace tavelune
