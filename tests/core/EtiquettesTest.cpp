#include "view/Etiquettes.h"
#include "CanevasEnregistreur.h"
#include "FabriqueDebit.h"
#include "view/Impression.h"

#include <gtest/gtest.h>

using namespace tavelune;
using test::CanevasEnregistreur;
using test::ImprimanteEnregistreuse;

namespace {

const std::vector<std::string> essences{"Float", "Feuilleté"};

// `copies` placed copies of a 100 x 50 piece on one sheet, after a sheet that
// received nothing (which has no number on the sheet view, nor here: the
// pieces are on "Plaque 1").
Debit DebitPlace(int32_t copies, int32_t typeDebit = DebitSimple, int32_t sens = Indifferent) {
    Debit d;
    d.TypeDebit = typeDebit;
    d.References = {"A1"};
    d.Designations = {"Porte"};
    const TPiece piece = test::Piece(100, 50, sens, copies, 0, 4, 1);
    d.PiecesSaisies = {piece};
    d.Panneaux = {test::Plaque(3210, 2250), test::Plaque(3210, 2250)};
    // In rows of 32 from the top-left corner, as the filling would place them.
    for (int32_t i = 0; i < copies; ++i) {
        TPiece copie = piece;
        const int32_t x = i % 32 * 100;
        const int32_t y = 2250 - i / 32 * 50;
        copie.RectCoupe = copie.RectHorsTout = {x, y, x + 100, y - 50};
        d.Panneaux[1].Pieces.push_back(copie);
    }
    return d;
}

ReglagesDessin AvecFormat(FormatEtiquettes format = FormatEtiquettes::A4_3x8) {
    ReglagesDessin r;
    r.Etiquettes = format;
    r.NomDebit = "cuisine.deb";
    return r;
}

// The top-left corners of the references drawn, page after page.
std::vector<std::vector<std::string>> CoinsParPage(const CanevasEnregistreur& c) {
    std::vector<std::vector<std::string>> pages;
    for (const std::string& appel : c.Appels) {
        if (appel == "debut" || appel == "page")
            pages.emplace_back();
        else if (appel.ends_with(" A1"))
            pages.back().push_back(appel.substr(6, appel.size() - 9));
    }
    return pages;
}

} // namespace

namespace tavelune {
void PrintTo(const Etiquette& e, std::ostream* os) {
    *os << e.Reference << " | " << e.Designation << " | " << e.Dimensions << " | " << e.Verre
        << " | " << e.Sens << " | " << e.Provenance << " | " << e.Fichier;
}
} // namespace tavelune

// 50 copies on each stock: its paper, the labels a page holds, and where the
// last label of a full page and of the last page lie.
TEST(Etiquettes, UneEtiquetteParExemplairePlaceeSurLePapierDuFormat) {
    using enum FormatEtiquettes;
    const struct {
        FormatEtiquettes format;
        const char* papier;
        std::vector<std::size_t> parPage;
        const char* premiere;       // the first label's reference, 20 inside the label
        const char* dernierePleine; // the last of page 1
        const char* derniere;
    } cas[] = {
        {A4_3x8, "papier 2100,2970", {24, 24, 2}, "20,-25", "1420,-2615", "720,-25"},
        {A4_2x8, "papier 2100,2970", {16, 16, 16, 2}, "20,-25", "1070,-2615", "1070,-25"},
        {A4_3x7, "papier 2100,2970", {21, 21, 8}, "20,-24", "1420,-2562", "720,-870"},
        {Rouleau, "papier 620,290", std::vector<std::size_t>(50, 1), "20,-20", "20,-20", "20,-20"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.format));
        ImprimanteEnregistreuse imprimante;
        ASSERT_TRUE(ImprimerVue(imprimante, VueEtiquettes, DebitPlace(50), essences,
                                AvecFormat(c.format), Commande::Menu));
        EXPECT_EQ(imprimante.Canevas_.Appels.front(), c.papier);
        const auto pages = CoinsParPage(imprimante.Canevas_);
        ASSERT_EQ(pages.size(), c.parPage.size());
        for (std::size_t p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].size(), c.parPage[p]) << "page " << p + 1;
        EXPECT_EQ(pages.front().front(), c.premiere);
        EXPECT_EQ(pages.front().back(), c.dernierePleine);
        EXPECT_EQ(pages.back().back(), c.derniere);
    }
}

TEST(Etiquettes, RienDePlaceRienAImprimer) {
    Debit d = DebitPlace(3);
    d.Panneaux[1].Pieces.clear();
    ImprimanteEnregistreuse imprimante;
    EXPECT_TRUE(ImprimerEtiquettes(imprimante, d, essences, AvecFormat()));
    EXPECT_EQ(imprimante.Pages(), 0);
}

// What a label says, in a simple and in a complex job, in the job's unit.
TEST(Etiquettes, LesChampsDuDebitSimpleEtDuDebitComplexe) {
    ReglagesDessin r = AvecFormat();
    r.UniteJob = {10.0f, "cm"};
    const Etiquette simple = EtiquettesDuDebit(DebitPlace(1), essences, r).at(0);
    EXPECT_EQ(simple, (Etiquette{"A1", "Porte", "10 × 5 cm", "", Indifferent, "Plaque 1, coupe 2",
                                 "cuisine.deb"}));
    const auto complexe = EtiquettesDuDebit(DebitPlace(2, DebitComplexe, Vertical), essences, r);
    ASSERT_EQ(complexe.size(), 2u);
    EXPECT_EQ(complexe[1].Verre, "Ép. 0,4 cm, Feuilleté");
    EXPECT_EQ(complexe[1].Sens, Vertical);

    // A glass type the list lacks leaves the thickness alone.
    const auto sansType = EtiquettesDuDebit(DebitPlace(1, DebitComplexe), {"Float"}, AvecFormat());
    EXPECT_EQ(sansType.at(0).Verre, "Ép. 4 mm");
}

// Each label names the cut after which its piece is free: a strip across the
// sheet by the first cut, the two halves of the other strip by the second; a
// piece that is a whole sheet needs no cut.
TEST(Etiquettes, LaCoupeQuiLibereLaPiece) {
    Debit d;
    d.References = {"A", "B", "C", "D"};
    d.Designations = {"", "", "", ""};
    const auto placee = [](int32_t numero, MONRect r) {
        TPiece p = test::Piece(static_cast<int32_t>(Largeur(r)), static_cast<int32_t>(Hauteur(r)),
                               Indifferent, 1, numero);
        p.RectCoupe = p.RectHorsTout = r;
        return p;
    };
    d.Panneaux = {test::Plaque(1000, 500), test::Plaque(1000, 500)};
    d.Panneaux[0].Pieces = {placee(0, {0, 500, 1000, 300}), placee(1, {0, 300, 500, 0}),
                            placee(2, {500, 300, 1000, 0})};
    d.Panneaux[1].Pieces = {placee(3, {0, 500, 1000, 0})};
    std::vector<std::string> provenances;
    for (const Etiquette& e : EtiquettesDuDebit(d, essences, AvecFormat()))
        provenances.push_back(e.Reference + ": " + e.Provenance);
    EXPECT_EQ(provenances, (std::vector<std::string>{"A: Plaque 1, coupe 1", "B: Plaque 1, coupe 2",
                                                     "C: Plaque 1, coupe 2", "D: Plaque 2"}));
}

// The arrow is drawn only for a pattern direction, across the reference's height
// at the label's top-right corner, and takes that room from the reference.
TEST(Etiquettes, LaFlecheDuSensSeulementQuandIlCompte) {
    const GabaritEtiquettes& g = Gabarit(FormatEtiquettes::A4_3x8);
    Etiquette e{"A1", "Porte", "1 × 1 mm", "", Indifferent, "Plaque 1", "x.deb"};
    const struct {
        int32_t sens;
        std::vector<std::string> lignes;
    } cas[] = {
        {Indifferent, {}},
        {Horizontal, {"ligne 600,-60 680,-60"}},
        {Vertical, {"ligne 640,-20 640,-100"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sens);
        CanevasEnregistreur canevas;
        e.Sens = c.sens;
        DessinerEtiquette(canevas, {0, 0}, g, e);
        EXPECT_EQ(canevas.Filtrer("ligne"), c.lignes);
        EXPECT_EQ(canevas.Compter("poly"), c.lignes.empty() ? 0 : 2);
    }
}

// A text wider than its label is shortened with "..." to what the label holds;
// lines that would run below the label are left out rather than overprinted.
TEST(Etiquettes, UnTexteTropLongEstRaccourciJamaisDebordant) {
    const GabaritEtiquettes& g = Gabarit(FormatEtiquettes::Rouleau);
    const std::string longue(49, 'x');
    const Etiquette e{"WWW",      longue,     "1 × 1 mm", "Ép. 4 mm, " + longue,
                      Horizontal, "Plaque 1", longue};
    CanevasEnregistreur canevas;
    DessinerEtiquette(canevas, {0, 0}, g, e);
    const auto textes = canevas.Filtrer("texte");
    ASSERT_FALSE(textes.empty());
    int32_t taille = 0;
    for (const std::string& appel : canevas.Appels) {
        if (appel.starts_with("police "))
            taille = std::stoi(appel.substr(7));
        if (!appel.starts_with("texte "))
            continue;
        const auto espace = appel.find(' ', 6);
        const int32_t y = std::stoi(appel.substr(appel.find(',') + 1));
        const std::string texte = appel.substr(espace + 1);
        canevas.Taille = taille;
        EXPECT_LE(canevas.LargeurTexte(texte), g.LargeurEtiquette - 40) << appel;
        EXPECT_GE(y - canevas.HauteurTexte(), -g.HauteurEtiquette + 20) << appel;
        if (texte.starts_with("xx") || texte.starts_with("Ép.")) {
            EXPECT_TRUE(texte.ends_with("...")) << appel;
        }
    }
    EXPECT_EQ(textes.front(), "texte 20,-20 WWW");
}
