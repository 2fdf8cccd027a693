// The options dialog: lengths in the job's unit with their bounds, the
// designations and the labels built from them, the change marks, the
// optimisation choice, and the defaults that delete Options.dat at once.
#include "FixturePlateforme.h"
#include "PiloteSaisie.h"

#include "dialogs/TFOptions.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace tavelune {
namespace {

using namespace pilote;

using R = ReponseMessage;
using enum ModeOptimisation;

const Message LongueurRefusee = Refus("Valeur non valide pour une longueur !" + Rappel);
const Message LargeurRefusee = Refus("Valeur non valide pour une largeur !" + Rappel);
const Message DesignationRefusee = Refus("Longueur de texte non valide pour une désignation");

class TFOptionsTest : public TestPlateforme {
protected:
    // The body runs after both members are built, so the dialog starts each test from the starting
    // settings' options in the job's unit, whatever its constructor took from reglages.
    TFOptionsTest() {
        dialogue.Options = reglages.Options;
        dialogue.UniteJob = reglages.UniteJob;
    }

    // Shows the dialog, runs the script, then presses OK.
    void Executer(std::function<void(TFOptions&)> script) {
        // The script runs with the dialog shown, and OK is clicked after it; the modal run must
        // then report Accepted, so a script that leaves the dialog open fails the check below.
        Scripter<TFOptions>([script = std::move(script)](TFOptions& d) {
            script(d);
            Cliquer(*d.BtnOK);
        });
        EXPECT_EQ(plateforme.Modal.Executer(dialogue), QDialog::Accepted);
    }

    // Declared before dialogue, because members are built in declaration order and dialogue's
    // initialiser reads reglages.
    Reglages reglages = ReglagesDeDepart();
    TFOptions dialogue{plateforme, reglages};
};

// A length is typed in the job's unit and kept in millimetres: with cm (10 mm per unit), "250"
// gives 2500 and "200" gives 2000. Lowering a maximum also lowers the default on the same axis:
// "200" cm pulls the default length from 2500 to 2000, shown "200". In mm, "1,5" is taken and
// "1000000" is the largest maximum accepted, while "1", "2.5", "1000001", a default of "6001"
// above the 6000 maximum, and an empty width are refused.
TEST_F(TFOptionsTest, LongueursEnUniteDuDebitEtLeursBornes) {
    const UNITE_MESURE mm{1.0f, "mm"}, cm{10.0f, "cm"};
    using Champ = QLineEdit* TFOptions::*;
    const struct {
        UNITE_MESURE unite;
        Champ champ;
        const char* tape;
        const Message* refus;
        float maxLongueur, maxLargeur, defLongueur, defLargeur;
        const char* defautAffiche; // EdtLongueurDefaut, or EdtLargeurDefaut for a width
    } cas[] = {
        {cm, &TFOptions::EdtMaxLongueur, "250", nullptr, 2500, 6000, 2500, 1250, "250"},
        {cm, &TFOptions::EdtMaxLongueur, "200", nullptr, 2000, 6000, 2000, 1250, "200"},
        {cm, &TFOptions::EdtMaxLargeur, "100", nullptr, 6000, 1000, 2500, 1000, "100"},
        {mm, &TFOptions::EdtMaxLongueur, "1", &LongueurRefusee, 6000, 6000, 2500, 1250, "2500"},
        {mm, &TFOptions::EdtMaxLongueur, "1,5", nullptr, 1.5f, 6000, 1.5f, 1250, "1,5"},
        {mm, &TFOptions::EdtMaxLongueur, "1000000", nullptr, 1e6f, 6000, 2500, 1250, "2500"},
        {mm, &TFOptions::EdtMaxLongueur, "1000001", &LongueurRefusee, 6000, 6000, 2500, 1250,
         "2500"},
        {mm, &TFOptions::EdtMaxLargeur, "2.5", &LargeurRefusee, 6000, 6000, 2500, 1250, "1250"},
        {mm, &TFOptions::EdtLongueurDefaut, "6000", nullptr, 6000, 6000, 6000, 1250, "6000"},
        {mm, &TFOptions::EdtLongueurDefaut, "6001", &LongueurRefusee, 6000, 6000, 2500, 1250,
         "2500"},
        {mm, &TFOptions::EdtLargeurDefaut, "", &LargeurRefusee, 6000, 6000, 2500, 1250, "1250"},
    };
    // Options are reset on every pass because the dialog object is reused, so a case must not
    // inherit the maximum an earlier case stored.
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.unite.Nom << " " << c.tape);
        dialogue.Options = reglages.Options;
        dialogue.UniteJob = c.unite;
        // Only a refusal queues an answer for the fake message box; accepted cases queue none, and
        // the count check below confirms that they show nothing.
        if (c.refus != nullptr)
            faux.Messages.Repondre(R::Ok);
        // Counted before the run so that only this case's messages are compared.
        const std::size_t avant = faux.Messages.Affichees().size();
        QString tapeApres, defautApres;
        Executer([&](TFOptions& d) {
            QLineEdit& champ = *(d.*c.champ);
            Saisir(champ, c.tape);
            tapeApres = champ.text();
            // The watched default is the one on the same axis as the typed box, since a lowered
            // maximum width acts on the default width only.
            const bool largeur =
                c.champ == &TFOptions::EdtMaxLargeur || c.champ == &TFOptions::EdtLargeurDefaut;
            defautApres = (largeur ? d.EdtLargeurDefaut : d.EdtLongueurDefaut)->text();
        });

        const OptionsProgramme& o = dialogue.Options;
        EXPECT_EQ(o.LongueurMaxi, c.maxLongueur);
        EXPECT_EQ(o.LargeurMaxi, c.maxLargeur);
        EXPECT_EQ(o.LongueurDefaut, c.defLongueur);
        EXPECT_EQ(o.LargeurDefaut, c.defLargeur);
        EXPECT_EQ(defautApres, c.defautAffiche);
        // Modifie is true for every accepted value, even "1000000", which leaves both defaults as
        // they were.
        EXPECT_EQ(dialogue.Modifie, c.refus == nullptr);
        if (c.refus != nullptr) {
            // ASSERT rather than EXPECT, so back() is never read when no message was added.
            ASSERT_EQ(faux.Messages.Affichees().size(), avant + 1);
            EXPECT_EQ(faux.Messages.Affichees().back(), *c.refus);
        } else {
            // An accepted value stays as typed, "1,5" keeping its comma.
            EXPECT_EQ(tapeApres, c.tape);
            EXPECT_EQ(faux.Messages.Affichees().size(), avant);
        }
    }
}

// After the refused "0", the box goes back to the last accepted value, 3000, and not to the
// starting one; the mark and Modifie set by that acceptance survive the refusal. One Ok is queued
// for the single refusal.
TEST_F(TFOptionsTest, UnRefusNEffacePasUnChangementAccepteAvant) {
    faux.Messages.Repondre(R::Ok);
    Executer([](TFOptions& d) {
        Saisir(*d.EdtMaxLongueur, "3000");
        Saisir(*d.EdtMaxLongueur, "0");
        EXPECT_EQ(d.EdtMaxLongueur->text(), "3000");
    });
    EXPECT_TRUE(dialogue.Modifie);
    EXPECT_TRUE(dialogue.Marques.MaxLongueur);
    EXPECT_EQ(dialogue.Options.LongueurMaxi, 3000);
}

// Typing the singular "Plaque" fills the plural "Plaques", and both default labels and the pattern
// label use the lowercase form. The 21-character "Vingt et un caractère" is refused, leaving
// "Pièces", which the box took when "Pièce" was typed.
TEST_F(TFOptionsTest, LeSingulierDonneLePlurielEtLesLibelles) {
    faux.Messages.Repondre(R::Ok);
    QString longueurDefaut, largeurDefaut, sensFil, pluriel, refusee;
    Executer([&](TFOptions& d) {
        Saisir(*d.EdtDesignationPanneau, "Plaque");
        pluriel = d.EdtDesignationPanneaux->text();
        longueurDefaut = d.LblLongueurDefaut->text();
        largeurDefaut = d.LblLargeurDefaut->text();
        Saisir(*d.EdtDesignationPiece, "Pièce");
        sensFil = d.LblSensFil->text();
        Saisir(*d.EdtDesignationPieces, "Vingt et un caractère");
        refusee = d.EdtDesignationPieces->text();
    });

    EXPECT_EQ(pluriel, "Plaques");
    EXPECT_EQ(longueurDefaut, "Longueur par défaut d'une plaque en mm");
    EXPECT_EQ(largeurDefaut, "Largeur par défaut d'une plaque en mm");
    EXPECT_EQ(sensFil, "Sens des motifs (si les plaques comportent des motifs\nTavelune peux en "
                       "tenir compte pour l'insertion des pièces)");
    EXPECT_EQ(refusee, "Pièces");
    // Exactly one message: only the too-long designation is refused.
    EXPECT_EQ(faux.Messages.Affichees(), std::vector<Message>{DesignationRefusee});
    const OptionsProgramme& o = dialogue.Options;
    EXPECT_EQ(o.DesignationPanneau, "Plaque");
    EXPECT_EQ(o.DesignationPanneaux, "Plaques");
    EXPECT_EQ(o.DesignationPiece, "Pièce");
    EXPECT_EQ(o.DesignationPieces, "Pièces");
    EXPECT_TRUE(dialogue.Modifie);
}

// Which mark is set depends on the control touched. Tabbing out of the pieces plural, with nothing
// typed, sets DesignationsPieces, while tabbing out of the sheets plural sets no mark at all.
TEST_F(TFOptionsTest, MarquesSelonCeQuiAEteTouche) {
    const struct {
        const char* quoi;
        std::function<void(TFOptions&)> action;
        MarquesOptions marques;
    } cas[] = {
        {"rien", [](TFOptions&) {}, {}},
        {"tabulation sur le pluriel des vitrages",
         [](TFOptions& d) {
             d.EdtDesignationPieces->setFocus();
             QTest::keyClick(d.EdtDesignationPieces, Qt::Key_Tab);
         },
         {.DesignationsPieces = true}},
        {"tabulation sur le pluriel des plaques",
         [](TFOptions& d) {
             d.EdtDesignationPanneaux->setFocus();
             QTest::keyClick(d.EdtDesignationPanneaux, Qt::Key_Tab);
         },
         {}},
        {"marge", [](TFOptions& d) { Cliquer(*d.ChkBoxMarge); }, {.Marge = true}},
        {"sens", [](TFOptions& d) { Cliquer(*d.ChkBoxSensFil); }, {.SensFil = true}},
    };
    // The expected marks hold only if each showing of the reused dialog starts with no mark, as
    // the earlier cases' marks must not carry over.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        dialogue.Options = reglages.Options;
        Executer(c.action);
        EXPECT_EQ(dialogue.Marques, c.marques);
        // Modifie follows Une(), so it is true exactly when at least one mark is set.
        EXPECT_EQ(dialogue.Modifie, c.marques.Une());
        EXPECT_FALSE(dialogue.ParametresParDefaut);
    }
    // Only the last case's options remain. The pattern click turned SensFil to 0, and
    // DemanderMarge, reset before that case, keeps its starting 0.
    EXPECT_EQ(dialogue.Options.DemanderMarge, 0);
    EXPECT_EQ(dialogue.Options.SensFil, 0);
}

// The current folder is moved to a temporary one, so the relative "Options.dat" the dialog deletes
// is the empty file made here, next to an Optimisation.dat that must survive.
TEST_F(TFOptionsTest, ParametresParDefautSupprimentOptionsDatAussitot) {
    QTemporaryDir dossier;
    const QString ancien = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier.path()));
    QFile fichier("Options.dat");
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    QFile optimisation("Optimisation.dat");
    ASSERT_TRUE(optimisation.open(QIODevice::WriteOnly));
    optimisation.close();

    // Each value differs from the defaults, so that their return can be seen, and the unit is cm:
    // the default maximum of 6000 mm is then shown as "600".
    dialogue.UniteJob = {10.0f, "cm"};
    dialogue.Options.LongueurMaxi = 3000;
    dialogue.Options.DesignationPanneau = "Panneau";
    dialogue.Options.DesignationPanneaux = "Panneaux";
    dialogue.Options.SensFil = 0;
    dialogue.Options.DemanderMarge = 1;
    dialogue.Options.ModeAffichage = ModeCotes::NettesSeules;
    dialogue.Optimisation = {Qualite, 2.5};
    dialogue.ChuteMini = {500, 400};
    bool supprimeAussitot = false;
    QString maxAffiche, sensFil;
    Executer([&](TFOptions& d) {
        Cliquer(*d.BtnParamDefaut);
        // Checked inside the script, before OK, to show that the file is gone at the click and not
        // when the dialog closes.
        supprimeAussitot = !QFile::exists("Options.dat");
        maxAffiche = d.EdtMaxLongueur->text();
        sensFil = d.LblSensFil->text();
        EXPECT_TRUE(d.ChkBoxSensFil->isChecked());
        EXPECT_FALSE(d.ChkBoxMarge->isChecked());
        EXPECT_EQ(d.EdtDesignationPanneau->text(), "Plaque de verre");
        EXPECT_TRUE(d.RbtnQualite->isChecked());
        EXPECT_TRUE(QFile::exists("Optimisation.dat"));
    });
    // The previous folder comes back before the checks that do not need the temporary one.
    ASSERT_TRUE(QDir::setCurrent(ancien));

    EXPECT_TRUE(supprimeAussitot);
    EXPECT_EQ(maxAffiche, "600");
    // The label is rebuilt from the restored designation "Plaque de verre", in lowercase and
    // plural.
    EXPECT_TRUE(sensFil.startsWith("Sens des motifs (si les plaques de verre comportent"));
    // The defaults are the starting options, except ModeAffichage, which keeps the value set
    // before the dialog opened.
    OptionsProgramme attendues = reglages.Options;
    attendues.ModeAffichage = ModeCotes::NettesSeules;
    EXPECT_EQ(dialogue.Options, attendues);
    // All eight marks are set, since every option may have changed.
    EXPECT_EQ(dialogue.Marques, (MarquesOptions{true, true, true, true, true, true, true, true}));
    EXPECT_TRUE(dialogue.ParametresParDefaut);
    EXPECT_TRUE(dialogue.Modifie);
    // The optimisation choice is not one of the options the defaults restore.
    EXPECT_EQ(dialogue.Optimisation, (ChoixOptimisation{Qualite, 2.5}));
    EXPECT_FALSE(dialogue.OptimisationModifiee);
    // Nor is the smallest offcut worth keeping, kept in a file of its own.
    EXPECT_EQ(dialogue.ChuteMini, (TailleChute{500, 400}));
    EXPECT_FALSE(dialogue.ChuteMiniModifiee);
}

// The budget is shown rounded to one decimal, so 2.56 appears as round(25.6) / 10 = 2.6, but it is
// returned unchanged unless the user types a new one. Going back to standard keeps the typed
// duration, and the budget box is enabled only in the quality mode.
TEST_F(TFOptionsTest, LeChoixDOptimisationMontreEtRenduSeulementChangeSIlDiffere) {
    // Selecting all first makes the typed text replace the old value, and Tab leaves the box so
    // that the value is taken.
    const auto budget = [](TFOptions& d, const char* secondes) {
        d.EdtBudget->selectAll();
        QTest::keyClicks(d.EdtBudget, secondes);
        QTest::keyClick(d.EdtBudget, Qt::Key_Tab);
    };
    const struct {
        const char* quoi;
        ChoixOptimisation depart;
        std::function<void(TFOptions&)> action;
        ChoixOptimisation rendu;
        bool budgetActif; // after the action
    } cas[] = {
        {"standard montré", {Standard, 30}, [](TFOptions&) {}, {Standard, 30}, false},
        {"qualité montrée", {Qualite, 2.5}, [](TFOptions&) {}, {Qualite, 2.5}, true},
        // Shown to one decimal, kept as it was unless the user changes it.
        {"budget plus fin que la case", {Qualite, 2.56}, [](TFOptions&) {}, {Qualite, 2.56}, true},
        {"qualité choisie", {}, [](TFOptions& d) { Cliquer(*d.RbtnQualite); }, {Qualite, 1}, true},
        {"qualité puis standard",
         {},
         [](TFOptions& d) {
             Cliquer(*d.RbtnQualite);
             Cliquer(*d.RbtnStandard);
         },
         {},
         false},
        {"durée tapée",
         {Qualite, 2.5},
         [&](TFOptions& d) { budget(d, "12,5"); },
         {Qualite, 12.5},
         true},
        {"durée maximale",
         {Qualite, 2.5},
         [&](TFOptions& d) { budget(d, "3600"); },
         {Qualite, 3600},
         true},
        {"standard choisi, durée gardée",
         {Qualite, 2.5},
         [](TFOptions& d) { Cliquer(*d.RbtnStandard); },
         {Standard, 2.5},
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        dialogue.Optimisation = c.depart;
        bool qualiteCochee = false, standardCoche = false, actif = false;
        double montre = 0;
        // The radios and the shown budget are read before the action, so they show what the dialog
        // made of the starting choice.
        Executer([&](TFOptions& d) {
            qualiteCochee = d.RbtnQualite->isChecked();
            standardCoche = d.RbtnStandard->isChecked();
            montre = d.EdtBudget->value();
            c.action(d);
            actif = d.EdtBudget->isEnabled() && d.LblBudget->isEnabled();
        });
        EXPECT_EQ(qualiteCochee, c.depart.Mode == Qualite);
        // Exactly one of the two radios is checked.
        EXPECT_NE(standardCoche, qualiteCochee);
        EXPECT_DOUBLE_EQ(montre, std::round(c.depart.Budget * 10) / 10);
        EXPECT_EQ(actif, c.budgetActif);
        EXPECT_EQ(dialogue.Optimisation, c.rendu);
        // The flag follows the returned value, not the clicks: quality then standard comes back to
        // the starting choice and counts as unchanged.
        EXPECT_EQ(dialogue.OptimisationModifiee, c.rendu != c.depart);
        // The options are not touched: nothing to write in Options.dat.
        EXPECT_FALSE(dialogue.Modifie);
        // Changing the optimisation choice sets no mark and leaves Modifie false.
        EXPECT_EQ(dialogue.Marques, MarquesOptions{});
    }
}

// The smallest offcut worth keeping: whole millimetres typed in the job's unit,
// within the maximum sheet sizes, its width within its length; reported apart
// from the options, and only when it differs from the one shown.
TEST_F(TFOptionsTest, LaChuteMinimaleResteDansSesBornes) {
    using Champ = QLineEdit* TFOptions::*;
    const struct {
        const char* quoi;
        std::vector<std::pair<Champ, const char*>> saisies;
        std::vector<Message> refus;
        TailleChute rendue;
        const char* longueurAffichee;
        const char* largeurAffichee;
    } cas[] = {
        {"rien", {}, {}, {300, 300}, "30", "30"},
        {"longueur", {{&TFOptions::EdtChuteLongueur, "50,07"}}, {}, {500, 300}, "50", "30"},
        {"largeur au-delà de la longueur",
         {{&TFOptions::EdtChuteLargeur, "31"}},
         {LargeurRefusee},
         {300, 300},
         "30",
         "30"},
        {"longueur sous la largeur",
         {{&TFOptions::EdtChuteLongueur, "20"}},
         {},
         {200, 200},
         "20",
         "20"},
        {"longueur au-delà du maximum",
         {{&TFOptions::EdtChuteLongueur, "600,1"}},
         {LongueurRefusee},
         {300, 300},
         "30",
         "30"},
        {"longueur nulle",
         {{&TFOptions::EdtChuteLongueur, "0"}},
         {LongueurRefusee},
         {300, 300},
         "30",
         "30"},
        {"largeur illisible",
         {{&TFOptions::EdtChuteLargeur, "x"}},
         {LargeurRefusee},
         {300, 300},
         "30",
         "30"},
        {"maximum abaissé", {{&TFOptions::EdtMaxLargeur, "25"}}, {}, {300, 250}, "30", "25"},
        {"même valeur retapée", {{&TFOptions::EdtChuteLongueur, "30"}}, {}, {300, 300}, "30", "30"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        dialogue.Options = reglages.Options;
        dialogue.UniteJob = {10.0f, "cm"};
        dialogue.ChuteMini = {};
        // One Ok is queued per expected refusal, no more.
        for (std::size_t i = 0; i < c.refus.size(); ++i)
            faux.Messages.Repondre(R::Ok);
        const std::size_t avant = faux.Messages.Affichees().size();
        QString longueur, largeur, titre, libelle;
        Executer([&](TFOptions& d) {
            for (const auto& [champ, texte] : c.saisies)
                Saisir(*(d.*champ), texte);
            longueur = d.EdtChuteLongueur->text();
            largeur = d.EdtChuteLargeur->text();
            titre = d.GpbChuteMini->title();
            libelle = d.LblChuteLargeur->text();
        });
        EXPECT_EQ(dialogue.ChuteMini, c.rendue);
        EXPECT_EQ(dialogue.ChuteMiniModifiee, c.rendue != TailleChute{});
        EXPECT_EQ(longueur, c.longueurAffichee);
        EXPECT_EQ(largeur, c.largeurAffichee);
        EXPECT_EQ(titre, "Chute minimale à conserver");
        EXPECT_EQ(libelle, "Largeur en cm");
        // Only the messages added during this case are compared with the expected refusals, in
        // order.
        EXPECT_EQ(std::vector<Message>(faux.Messages.Affichees().begin() + avant,
                                       faux.Messages.Affichees().end()),
                  c.refus);
    }
}

// Each control lies inside its window or group box, apart from its neighbours.
TEST_F(TFOptionsTest, LesControlesNeSeChevauchentPas) {
    // Collects the direct child widgets, leaving out top-level windows, and checks each against
    // the given rectangle and against every later sibling, so each pair is tested once. Child
    // geometry is in parent coordinates, which is why each group box is checked against its own
    // rect().
    const auto verifier = [](const QWidget& parent, const QRect& interieur) {
        std::vector<const QWidget*> enfants;
        for (const QObject* objet : parent.children())
            if (const auto* w = qobject_cast<const QWidget*>(objet); w && !w->isWindow())
                enfants.push_back(w);
        for (std::size_t i = 0; i < enfants.size(); ++i) {
            const QString nom = enfants[i]->objectName();
            EXPECT_TRUE(interieur.contains(enfants[i]->geometry())) << nom.toStdString();
            for (std::size_t j = i + 1; j < enfants.size(); ++j)
                EXPECT_FALSE(enfants[i]->geometry().intersects(enfants[j]->geometry()))
                    << nom.toStdString() << " / " << enfants[j]->objectName().toStdString();
        }
    };
    verifier(dialogue, dialogue.rect());
    for (const QGroupBox* groupe : dialogue.findChildren<QGroupBox*>())
        verifier(*groupe, groupe->rect());
}

} // namespace
} // namespace tavelune
