#include "session/DebitOuvert.h"
#include "DossierTemporaire.h"
#include "FabriqueDebit.h"
#include "documents/FichierDebit.h"
#include "engine/Optimisation.h"
#include "strings/TextesFixes.h"
#include "view/Fiche.h"
#include "view/Recapitulatif.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tavelune;
using tavelune::test::DossierTemporaire;
namespace fs = std::filesystem;

namespace {

// Five pieces that one sheet holds, which the standard plan spreads over two.
Debit CinqPieces() {
    Debit job;
    job.PanneauxSaisis = {test::Plaque(100, 100, Indifferent)};
    const std::pair<int32_t, int32_t> cotes[] = {{25, 45}, {65, 25}, {65, 15}, {60, 60}, {35, 50}};
    for (const auto& [longueur, largeur] : cotes)
        test::AjouterPiece(job, longueur, largeur, "V");
    for (TPiece& p : job.PiecesSaisies)
        p.Sens = Indifferent;
    return job;
}

const fs::path Exemple = fs::path(TAVELUNE_SOURCE_DIR) / "examples" / "cuisine.deb";

// A job opened from its file, as after the open command.
struct Ouvert : testing::Test {
    DossierTemporaire dossier;
    DebitOuvert ouvert;
    std::string chemin = (dossier.chemin() / "job.deb").string();

    void SetUp() override {
        dossier.Ecrire("job.deb", EcrireDebit(CinqPieces()));
        ASSERT_EQ(ouvert.Ouvrir(chemin), "");
    }
};

TEST_F(Ouvert, OuvrirDonneLePlanEtUnEtatPropre) {
    const EtatDebit& e = ouvert.Etat();
    EXPECT_EQ(e.CheminCourant, chemin);
    EXPECT_EQ(e.NomAffiche, "job.deb");
    EXPECT_TRUE(e.DebitCharge);
    EXPECT_FALSE(e.Modifie || e.JamaisEnregistre || e.ImportationEnCours);
    EXPECT_EQ(ouvert.Job().PiecesSaisies.size(), 5u);
    EXPECT_EQ(ouvert.Job().Panneaux.size(), 2u);
    EXPECT_FALSE(ouvert.Job().Metrages.empty());
}

// An unreadable or malformed file changes nothing: not the job, nor its file, nor its flags.
TEST_F(Ouvert, UnFichierIlliscibleLaisseLeDebitIntact) {
    ouvert.AppliquerMarges(Marges{5, 5, 0, 0, 0}, 0);
    const std::string octets = EcrireDebit(ouvert.Job());
    const std::vector<Panneau_p> plan = ouvert.Job().Panneaux;
    dossier.Ecrire("tronque.deb", octets.substr(0, octets.size() / 2));
    for (const fs::path& mauvais :
         {dossier.chemin() / "absent.deb", dossier.chemin() / "tronque.deb", dossier.chemin()}) {
        EXPECT_NE(ouvert.Ouvrir(mauvais.string()), "") << mauvais;
        EXPECT_EQ(EcrireDebit(ouvert.Job()), octets);
        EXPECT_EQ(ouvert.Job().Panneaux, plan);
        EXPECT_EQ(ouvert.Etat().CheminCourant, chemin);
        EXPECT_TRUE(ouvert.Etat().Modifie);
    }
}

// Every way the question before replacing a modified job may end.
TEST_F(Ouvert, EnregistrerSiModifie) {
    bool demande = false;
    EXPECT_EQ(ouvert.EnregistrerSiModifie(
                  [&] {
                      demande = true;
                      return Reponse::Oui;
                  },
                  [&] {
                      demande = true;
                      return std::optional<std::string>();
                  }),
              IssueEnregistrement::NonModifie);
    EXPECT_FALSE(demande) << "nothing is asked about an unmodified job";

    struct Cas {
        const char* nom;
        bool jamaisEnregistre;
        Reponse reponse;
        std::optional<std::string> cheminDonne; // what the file dialog answers
        IssueEnregistrement issue;
        bool cheminDemande;
        bool resteModifie;
        std::string fichierEcrit; // in the folder, empty when none
    };
    const std::string autre = (dossier.chemin() / "autre.deb").string();
    const std::string impossible = (dossier.chemin() / "absent" / "x.deb").string();
    const Cas cas[] = {
        {"oui", false, Reponse::Oui, {}, IssueEnregistrement::Enregistre, false, false, "job.deb"},
        {"oui, jamais enregistré", true, Reponse::Oui, autre, IssueEnregistrement::Enregistre, true,
         false, "autre.deb"},
        {"oui, sans fichier", true, Reponse::Oui, {}, IssueEnregistrement::Annule, true, true, ""},
        {"oui, écriture impossible", true, Reponse::Oui, impossible, IssueEnregistrement::Echec,
         true, true, ""},
        {"non", false, Reponse::Non, {}, IssueEnregistrement::Abandonne, false, false, ""},
        {"annuler", true, Reponse::Annuler, autre, IssueEnregistrement::Annule, false, true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove(chemin);
        fs::remove(autre);
        ASSERT_EQ(ouvert.Ouvrir(Exemple.string()), "");
        ouvert.AppliquerPanneaux(ouvert.Job().PanneauxSaisis);
        ouvert.Etat().CheminCourant = chemin;
        ouvert.Etat().JamaisEnregistre = c.jamaisEnregistre;
        int questions = 0;
        bool cheminDemande = false;
        const IssueEnregistrement issue = ouvert.EnregistrerSiModifie(
            [&] {
                ++questions;
                return c.reponse;
            },
            [&] {
                cheminDemande = true;
                return c.cheminDonne;
            });
        EXPECT_EQ(issue, c.issue);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(cheminDemande, c.cheminDemande);
        EXPECT_EQ(ouvert.Etat().Modifie, c.resteModifie);
        EXPECT_EQ(PeutEtreRemplace(issue), !c.resteModifie);
        EXPECT_EQ(fs::exists(chemin), c.fichierEcrit == "job.deb");
        EXPECT_EQ(fs::exists(autre), c.fichierEcrit == "autre.deb");
        if (!c.fichierEcrit.empty()) {
            EXPECT_EQ(dossier.Lire(c.fichierEcrit),
                      EcrireDebit(ouvert.Job(), ouvert.Parametres().Essences));
            EXPECT_EQ(ouvert.Etat().NomAffiche, c.fichierEcrit);
            EXPECT_FALSE(ouvert.Etat().JamaisEnregistre);
        } else {
            EXPECT_EQ(ouvert.Etat().CheminCourant, chemin);
        }
    }
}

// Save asks for a file only while the job never was saved; save as always does.
TEST_F(Ouvert, EnregistrerEtEnregistrerSous) {
    int demandes = 0;
    const std::string autre = (dossier.chemin() / "autre.deb").string();
    const auto demander = [&] {
        ++demandes;
        return std::optional<std::string>(autre);
    };
    EXPECT_EQ(ouvert.Enregistrer(demander), IssueEnregistrement::Enregistre);
    EXPECT_EQ(demandes, 0);
    ouvert.Etat().JamaisEnregistre = true;
    EXPECT_EQ(ouvert.Enregistrer(demander), IssueEnregistrement::Enregistre);
    EXPECT_EQ(demandes, 1);
    EXPECT_EQ(ouvert.Etat().CheminCourant, autre);
    EXPECT_EQ(ouvert.EnregistrerSous([] { return std::optional<std::string>(); }),
              IssueEnregistrement::Annule);
    EXPECT_EQ(ouvert.EnregistrerSous(demander), IssueEnregistrement::Enregistre);
    EXPECT_EQ(demandes, 2);
}

// The five pieces entered as a complex job whose sheet and pieces are all of the
// list's second glass type.
static void EntrerComplexeEnSecondType(DebitOuvert& ouvert) {
    Debit job = CinqPieces();
    for (TPiece& p : job.PiecesSaisies)
        p.Essence = 1;
    job.PanneauxSaisis[0].Essence = 1;
    ouvert.AppliquerTypeDebit(DebitComplexe, job.MargesJob);
    ouvert.AppliquerPanneaux(job.PanneauxSaisis);
    ouvert.AppliquerPieces(job.PiecesSaisies, job.Designations, job.References);
}

// A job saved, then reopened after its glass type left the list: the type comes
// back into the list, to be written at close; a reopening that adds nothing marks nothing.
TEST(DebitOuvert, RouvrirRendALaListeLesTypesDuJob) {
    DossierTemporaire dossier;
    const std::string chemin = (dossier.chemin() / "job.deb").string();
    Reglages reglages;
    reglages.Essences = {"Clair", "Trempé"};
    DebitOuvert avant(reglages);
    EntrerComplexeEnSecondType(avant);
    ASSERT_EQ(avant.EnregistrerDans(chemin), "");

    for (const auto& [liste, marque] : {std::pair{std::vector<std::string>{"Clair"}, true},
                                        std::pair{std::vector<std::string>{"Trempé"}, false}}) {
        reglages.Essences = liste;
        DebitOuvert ouvert(reglages);
        ASSERT_EQ(ouvert.Ouvrir(chemin), "");
        const std::vector<std::string>& essences = ouvert.Parametres().Essences;
        EXPECT_EQ(essences.at(ouvert.Job().PanneauxSaisis[0].Essence), "Trempé");
        EXPECT_EQ(essences.at(ouvert.Job().PiecesSaisies[4].Essence), "Trempé");
        EXPECT_EQ(ouvert.Parametres().Marques.Essences, marque);
        EXPECT_EQ(ouvert.Job().Panneaux.size(), 2u); // the plan is that of the job as saved
    }
}

// The glass-type list changed while a complex job is open: the job, its plan
// and its summary keep their types by name, and a type the job uses stays in the
// list. A simple job has no glass types and leaves the list as the user made it.
TEST(DebitOuvert, LesTypesDuJobOuvertSuiventLaListeParLeurNom) {
    const struct {
        std::vector<std::string> liste;
        std::vector<std::string> attendue;
    } cas[] = {
        {{"Armé", "Clair", "Trempé"}, {"Armé", "Clair", "Trempé"}},
        {{"Clair"}, {"Clair", "Trempé"}},
        {{}, {"Trempé"}},
    };
    for (const auto& c : cas) {
        Reglages reglages;
        reglages.Essences = {"Clair", "Trempé"};
        DebitOuvert ouvert(reglages);
        EntrerComplexeEnSecondType(ouvert);
        ouvert.Recalculer();

        ouvert.AdopterEssences(c.liste);
        const std::vector<std::string>& essences = ouvert.Parametres().Essences;
        EXPECT_EQ(essences, c.attendue);
        EXPECT_TRUE(ouvert.Parametres().Marques.Essences);
        EXPECT_EQ(essences.at(ouvert.Job().PiecesSaisies[0].Essence), "Trempé");
        EXPECT_EQ(essences.at(ouvert.Job().Panneaux.at(0).Essence), "Trempé");
        EXPECT_EQ(essences.at(ouvert.Job().Panneaux.at(0).Pieces.at(0).Essence), "Trempé");
        EXPECT_NE(ouvert.Job().Metrages.at(0).Libelle.find("trempé"), std::string::npos);
    }

    Reglages reglages;
    reglages.Essences = {"Clair", "Trempé"};
    DebitOuvert simple(reglages);
    simple.AppliquerPanneaux(CinqPieces().PanneauxSaisis);
    simple.AdopterEssences({"Trempé"});
    EXPECT_EQ(simple.Parametres().Essences, std::vector<std::string>{"Trempé"});
}

TEST_F(Ouvert, ViderGardeLeTypeLesMargesEtLeTraitDeScie) {
    ouvert.AppliquerTypeDebit(DebitComplexe, Marges{3, 4, 1, 1, 1});
    ouvert.AppliquerMarges(Marges{3, 4, 1, 1, 1}, 2);
    ouvert.Vider();
    const Debit& d = ouvert.Job();
    EXPECT_TRUE(d.PanneauxSaisis.empty() && d.PiecesSaisies.empty() && d.Designations.empty() &&
                d.References.empty());
    EXPECT_TRUE(d.Panneaux.empty() && d.Groupes.empty() && d.Metrages.empty() && d.Pages.empty() &&
                d.NonPlacees.empty());
    EXPECT_EQ(d.TypeDebit, DebitComplexe);
    EXPECT_EQ(d.MargesJob, (Marges{3, 4, 1, 1, 1}));
    EXPECT_EQ(d.TraitScie, 2);
    EXPECT_FALSE(ouvert.Etat().DebitCharge || ouvert.Etat().Modifie);
    EXPECT_EQ(ouvert.Etat().NomAffiche, fixes::NomNouveauDebit);
}

// The views go through the cut sheets, the pieces and the pages of a loaded job;
// once it is emptied, through nothing, though a new page layout makes one empty page.
TEST_F(Ouvert, SansDebitLesVuesNeParcourentRien) {
    ouvert.Paginer(3);
    const Vue vues[] = {VuePanneaux, VuePieces, VueFiche, AucuneVue};
    const int32_t charge[] = {2, 5, 2, 0};
    for (std::size_t i = 0; i < std::size(vues); ++i)
        EXPECT_EQ(ouvert.NombreElements(vues[i]), charge[i]) << vues[i];
    ouvert.Vider();
    ouvert.Paginer(3);
    ASSERT_EQ(ouvert.Job().Pages.size(), 1u);
    for (const Vue vue : vues)
        EXPECT_EQ(ouvert.NombreElements(vue), 0) << vue;
}

// Each accepted entry replaces its part of the job and marks it modified; the
// plan waits for Recalculer.
TEST_F(Ouvert, UneSaisieAppliqueeModifieLeDebit) {
    const std::vector<Panneau_p> plan = ouvert.Job().Panneaux;
    const auto modifie = [&](const char* nom, const auto& appliquer) {
        SCOPED_TRACE(nom);
        ouvert.Etat().Modifie = false;
        appliquer();
        EXPECT_TRUE(ouvert.Etat().Modifie);
        EXPECT_EQ(ouvert.Job().Panneaux, plan);
    };
    modifie("plaques", [&] { ouvert.AppliquerPanneaux({test::Plaque(300, 200)}); });
    EXPECT_EQ(ouvert.Job().PanneauxSaisis, std::vector{test::Plaque(300, 200)});
    modifie("vitrages", [&] { ouvert.AppliquerPieces({test::Piece(50, 40)}, {"A"}, {"a"}); });
    EXPECT_EQ(ouvert.Job().PiecesSaisies, std::vector{test::Piece(50, 40)});
    EXPECT_EQ(ouvert.Job().Designations, std::vector<std::string>{"A"});
    modifie("marges", [&] { ouvert.AppliquerMarges(Marges{7, 8, 2, 1, 1}, 0); });
    modifie("sans marges", [&] { ouvert.AnnulerMarges(); });
    EXPECT_EQ(ouvert.Job().MargesJob, (Marges{0, 0, 0, 1, 0}));
    modifie("type", [&] { ouvert.AppliquerTypeDebit(DebitComplexe, Marges{}); });
}

// A list that cannot be imported leaves the job as it was; one that can replaces it.
TEST_F(Ouvert, ImporterUneListe) {
    const std::string avant = EcrireDebit(ouvert.Job());
    dossier.Ecrire("vide.txt", "");
    dossier.Ecrire("refusee.txt", "a;b\n");
    const struct {
        fs::path chemin;
        IssueImport issue;
    } refusees[] = {{dossier.chemin() / "absente.txt", IssueImport::Erreur},
                    {dossier.chemin() / "vide.txt", IssueImport::FichierVide},
                    {dossier.chemin() / "refusee.txt", IssueImport::Refusee}};
    for (const auto& r : refusees) {
        const ResultatImport import = ouvert.ImporterListe(r.chemin.string(), false, 1.0f);
        EXPECT_EQ(import.issue, r.issue) << r.chemin;
        EXPECT_EQ(import.raison.empty(), r.issue == IssueImport::FichierVide) << r.chemin;
        EXPECT_EQ(EcrireDebit(ouvert.Job()), avant) << r.chemin;
    }
    const fs::path liste = fs::path(TAVELUNE_SOURCE_DIR) / "examples" / "liste-pieces.csv";
    EXPECT_EQ(ouvert.ImporterListe(liste.string(), true, 1.0f).issue, IssueImport::Importee);
    EXPECT_EQ(ouvert.Job().Designations.front(), "Fenêtre cuisine");
    EXPECT_EQ(ouvert.Job().TraitScie, 3);
}

// Glass types missing from the list are added when the question says so, and
// the pieces then take them; otherwise the pieces have no type.
TEST_F(Ouvert, LesVitragesInconnusSontAjoutesSurDemande) {
    dossier.Ecrire("liste.txt", "a;v;1;100;50;4;Trempé\nb;v;1;100;50;4;Opale\n");
    const std::string chemin = (dossier.chemin() / "liste.txt").string();
    for (const bool ajouter : {false, true}) {
        SCOPED_TRACE(ajouter);
        DebitOuvert o;
        o.Parametres().Essences = {"Float"};
        std::vector<std::string> demandes;
        const ResultatImport r =
            o.ImporterListe(chemin, false, 1.0f, [&](const std::vector<std::string>& v) {
                demandes = v;
                return ajouter;
            });
        ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
        EXPECT_EQ(demandes, (std::vector<std::string>{"Trempé", "Opale"}));
        EXPECT_EQ(o.Parametres().Marques.Essences, ajouter);
        EXPECT_EQ(o.Parametres().Essences.size(), ajouter ? 3u : 1u);
        EXPECT_EQ(o.Job().PiecesSaisies.at(1).Essence, ajouter ? 2 : -1);
    }
}

// The plan, summary and pages are those the engine and the views give the entered job.
TEST(DebitOuvert, RecalculerDonneLePlanDuMoteur) {
    DebitOuvert ouvert;
    ASSERT_EQ(ouvert.Ouvrir(Exemple.string()), "");
    ouvert.Paginer(7);
    // An entry that changes the plan and the list's pages.
    Debit moins = ouvert.Job();
    ASSERT_EQ(moins.Pages.size(), 2u);
    moins.PiecesSaisies.resize(5);
    ouvert.AppliquerPieces(moins.PiecesSaisies, moins.Designations, moins.References);
    ouvert.AnnulerMarges();
    ouvert.Recalculer();

    Debit attendu = SaisieSeule(ouvert.Job());
    Optimisation(attendu);
    CalculerRecapitulatif(attendu.Metrages, attendu.Panneaux, {}, attendu.TypeDebit,
                          ReglagesPourDessin({}, Textes(), ','));
    PaginerFiche(attendu.PiecesSaisies, attendu.Pages, 7);
    const Debit& d = ouvert.Job();
    EXPECT_EQ(d.Pages.size(), 1u);
    EXPECT_EQ(d.Panneaux, attendu.Panneaux);
    EXPECT_EQ(d.Groupes, attendu.Groupes);
    EXPECT_EQ(d.NonPlacees, attendu.NonPlacees);
    EXPECT_EQ(d.Pages, attendu.Pages);
    ASSERT_EQ(d.Metrages.size(), attendu.Metrages.size());
    for (std::size_t i = 0; i < d.Metrages.size(); ++i) {
        EXPECT_EQ(d.Metrages[i].Libelle, attendu.Metrages[i].Libelle);
        EXPECT_EQ(d.Metrages[i].TauxChutes, attendu.Metrages[i].TauxChutes);
    }
    EXPECT_TRUE(ouvert.Etat().DebitCharge);
}

// In quality mode the search goes through the caller's runner, on a copy of the
// entry: the job keeps its plan until the search ends. Without a runner it runs in place.
TEST(DebitOuvert, LaRechercheQualitePasseParLeLanceur) {
    Reglages reglages;
    reglages.Optimisation = {ModeOptimisation::Qualite, 30.0};
    DossierTemporaire dossier;
    dossier.Ecrire("cinq.deb", EcrireDebit(CinqPieces()));
    const std::string chemin = (dossier.chemin() / "cinq.deb").string();

    DebitOuvert ouvert(reglages);
    ASSERT_EQ(ouvert.Ouvrir(chemin), "");
    EXPECT_EQ(ouvert.Job().Panneaux.size(), 1u);

    reglages.Optimisation.Mode = ModeOptimisation::Standard;
    ouvert.Parametres() = reglages;
    ouvert.Recalculer();
    ASSERT_EQ(ouvert.Job().Panneaux.size(), 2u);

    ouvert.Parametres().Optimisation.Mode = ModeOptimisation::Qualite;
    int lancements = 0;
    ouvert.Recalculer([&](const DebitOuvert::Recherche& recherche) {
        ++lancements;
        const std::atomic<bool> arret{false};
        recherche(arret);
        EXPECT_EQ(ouvert.Job().Panneaux.size(), 2u);
    });
    EXPECT_EQ(lancements, 1);
    EXPECT_EQ(ouvert.Job().Panneaux.size(), 1u);
    EXPECT_EQ(ouvert.Job().Metrages.front().NbPanneaux, 1);
}

TEST(DebitOuvert, LesReglagesDonnentLesMotsDuDessin) {
    Reglages reglages;
    reglages.BaseLangue = 1000;
    reglages.Options.DesignationPanneau = "Feuille";
    DebitOuvert ouvert(Reglages{}, '.');
    ouvert.AdopterReglages(reglages);
    EXPECT_EQ(ouvert.Libelles().Base(), 1000);
    const ReglagesDessin d = ouvert.Dessin();
    EXPECT_EQ(d.Mots.NomPanneau, "Feuille");
    EXPECT_EQ(d.Mots.Vitrage, Textes(1000).Text(IdTexte::Vitrage));
    EXPECT_EQ(d.Separateur, '.');
}

} // namespace
