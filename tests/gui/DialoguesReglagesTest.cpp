// The unit, display and About dialogs, driven as the user does.
#include "FixturePlateforme.h"

#include "dialogs/TFAffichage.h"
#include "dialogs/TFApropos.h"
#include "dialogs/TSelUnite.h"

#include <QTest>
#include <bit>

namespace tavelune {
namespace {

// Gives every dialog test its own table of texts.
class DialoguesReglagesTest : public TestPlateforme {
protected:
    Textes textes;
};

// One dialog object serves a whole test, so each Executer starts from the unit and the mark the
// previous run left.
class TSelUniteTest : public DialoguesReglagesTest {
protected:
    TSelUnite dialogue{textes, plateforme.AideEnLigne};

    // Shows the dialog holding 'depart', clicks 'bouton', presses OK.
    void Choisir(const UNITE_MESURE& depart, QRadioButton TSelUnite::*bouton) {
        // The script is registered before Executer runs the dialog. The member pointer picks the
        // button on the instance the script receives.
        dialogue.Unite = depart;
        Scripter<TSelUnite>([bouton](TSelUnite& d) {
            QTest::mouseClick(&(d.*bouton), Qt::LeftButton);
            QTest::mouseClick(&d.BtnOk, Qt::LeftButton);
        });
        plateforme.Modal.Executer(dialogue);
    }
};

TEST_F(TSelUniteTest, PouceDonnePoucesEt254EtResteCocheALaReouverture) {
    Choisir(UNITE_MESURE{}, &TSelUnite::RbtnPouce);
    EXPECT_EQ(dialogue.Unite.Nom, "pouces");
    // Compares the bit pattern of the stored factor, so the test needs the exact float, not a
    // close one.
    EXPECT_EQ(std::bit_cast<uint32_t>(dialogue.Unite.Facteur), 0x41CB3333u);
    EXPECT_TRUE(dialogue.Change);

    // Reopening the same dialog: inches, kept from the first run, must come back checked. Pressing
    // OK with no change then clears Change.
    Scripter<TSelUnite>([](TSelUnite& d) {
        EXPECT_TRUE(d.RbtnPouce.isChecked());
        EXPECT_FALSE(d.RbtnMillimetre.isChecked());
        QTest::mouseClick(&d.BtnOk, Qt::LeftButton);
    });
    plateforme.Modal.Executer(dialogue);
    EXPECT_FALSE(dialogue.Change) << "an unchanged dialog clears the mark";
    EXPECT_EQ(dialogue.Unite.Nom, "pouces");
}

// Tries every starting unit against every button, sixteen runs in all. Change is expected only
// when the unit names differ.
TEST_F(TSelUniteTest, ChaqueBoutonDonneSaLigneEtNeChangeQuUneAutreUnite) {
    const struct {
        QRadioButton TSelUnite::*Bouton;
        UNITE_MESURE Unite;
    } table[] = {
        {&TSelUnite::RbtnMillimetre, {1.0f, "mm"}},
        {&TSelUnite::RbtnCentimetre, {10.0f, "cm"}},
        {&TSelUnite::RbtnPouce, {FacteurPouce(), "pouces"}},
        {&TSelUnite::RbtnMetre, {1000.0f, "m"}},
    };
    for (const auto& depart : table) {
        for (const auto& choix : table) {
            Choisir(depart.Unite, choix.Bouton);
            // Compares the whole unit value, not only its name.
            EXPECT_EQ(dialogue.Unite, choix.Unite) << depart.Unite.Nom << " -> " << choix.Unite.Nom;
            EXPECT_EQ(dialogue.Change, depart.Unite.Nom != choix.Unite.Nom)
                << depart.Unite.Nom << " -> " << choix.Unite.Nom;
        }
    }
}

// An unknown unit checks none of the four buttons. OK keeps the unit untouched and leaves Change
// false.
TEST_F(TSelUniteTest, UneUniteInconnueNeCocheRienEtResteTelleQuelle) {
    dialogue.Unite = {304.8f, "pieds"};
    Scripter<TSelUnite>([](TSelUnite& d) {
        for (QRadioButton* bouton :
             {&d.RbtnMillimetre, &d.RbtnCentimetre, &d.RbtnPouce, &d.RbtnMetre})
            EXPECT_FALSE(bouton->isChecked()) << bouton->text().toStdString();
        // F1 must make exactly one help call, of genre Rubrique with number 100.
        QTest::keyClick(&d, Qt::Key_F1);
        QTest::mouseClick(&d.BtnOk, Qt::LeftButton);
    });
    plateforme.Modal.Executer(dialogue);
    EXPECT_EQ(dialogue.Unite, (UNITE_MESURE{304.8f, "pieds"}));
    EXPECT_FALSE(dialogue.Change);
    EXPECT_EQ(faux.AideEnLigne.Appels(),
              (std::vector<AppelAide>{{AppelAide::Genre::Rubrique, 100}}));
}

class TFAffichageTest : public DialoguesReglagesTest {
protected:
    TFAffichage dialogue{textes, plateforme.AideEnLigne};
};

// Preparer takes the dimension mode and the recap unit. Each known mode checks only its own
// button. ModeCotes{7}, outside the listed values, checks none.
TEST_F(TFAffichageTest, LaSelectionInitialeSuitLesDeuxReglages) {
    const struct {
        ModeCotes Mode;
        QRadioButton TFAffichage::*Coche; // null: none
    } modes[] = {
        {ModeCotes::HorsToutSeules, &TFAffichage::RbtnFiniesSeul},
        {ModeCotes::NettesSeules, &TFAffichage::RbtnNettesSeul},
        {ModeCotes::DeuxOuNettes, &TFAffichage::RbtnNettes},
        {ModeCotes::DeuxOuHorsTout, &TFAffichage::RbtnFinies},
        {ModeCotes{7}, nullptr}, // read from an options file: no button
    };
    for (const auto& m : modes) {
        dialogue.Preparer(m.Mode, 0);
        for (QRadioButton TFAffichage::*bouton :
             {&TFAffichage::RbtnFiniesSeul, &TFAffichage::RbtnNettesSeul, &TFAffichage::RbtnNettes,
              &TFAffichage::RbtnFinies})
            EXPECT_EQ((dialogue.*bouton).isChecked(), bouton == m.Coche)
                << "mode " << static_cast<int32_t>(m.Mode);
    }

    dialogue.Preparer(ModeCotes::HorsToutSeules, 0);
    EXPECT_TRUE(dialogue.RbtnRecapUnite.isChecked());
    dialogue.Preparer(ModeCotes::HorsToutSeules, 1);
    EXPECT_TRUE(dialogue.RbtnRecapMetres.isChecked());
    // Depends on the call before: 5 leaves the metres button checked from the value 1, yet
    // UniteRecap still stores 5.
    dialogue.Preparer(ModeCotes::HorsToutSeules, 5);
    EXPECT_TRUE(dialogue.RbtnRecapMetres.isChecked()) << "an unknown value keeps the selection";
    EXPECT_EQ(dialogue.UniteRecap, 5);
}

// Each run prepares a different mode than the one clicked, so the click has to change it. Recap
// starts at 1 and the click sets it to 0.
TEST_F(TFAffichageTest, ChaqueBoutonRangeSaValeurEtLaCaseDeFermetureGardeLesChoix) {
    const struct {
        QRadioButton TFAffichage::*Bouton;
        ModeCotes Mode;
    } table[] = {
        {&TFAffichage::RbtnNettesSeul, ModeCotes::NettesSeules},
        {&TFAffichage::RbtnNettes, ModeCotes::DeuxOuNettes},
        {&TFAffichage::RbtnFinies, ModeCotes::DeuxOuHorsTout},
        {&TFAffichage::RbtnFiniesSeul, ModeCotes::HorsToutSeules},
    };
    for (const auto& ligne : table) {
        dialogue.Preparer(ligne.Mode == ModeCotes::HorsToutSeules ? ModeCotes::NettesSeules
                                                                  : ModeCotes::HorsToutSeules,
                          1);
        Scripter<TFAffichage>([&ligne](TFAffichage& d) {
            QTest::mouseClick(&d.LblNettes, Qt::LeftButton);
            EXPECT_FALSE(d.RbtnNettes.isChecked()) << "a label does not check its button";
            QTest::mouseClick(&(d.*ligne.Bouton), Qt::LeftButton);
            QTest::mouseClick(&d.RbtnRecapUnite, Qt::LeftButton);
            // The dialog is closed by its window, not by OK, and the choices must still be kept.
            d.close();
        });
        plateforme.Modal.Executer(dialogue);
        EXPECT_EQ(dialogue.ModeAffichage, ligne.Mode);
        EXPECT_EQ(dialogue.UniteRecap, 0);
    }
}

// The title, the product and version labels come from the text table. OK makes Executer return
// Accepted.
TEST_F(DialoguesReglagesTest, AproposNommeLeProduitEtSaVersion) {
    TFApropos apropos(textes, plateforme.AideEnLigne);
    EXPECT_EQ(apropos.windowTitle().toStdString(), "Apropos de Tavelune");
    EXPECT_EQ(apropos.LblProduit.text().toStdString(), "Tavelune");
    EXPECT_EQ(apropos.LblVersion.text().toStdString(), "Version 1.0");
    Scripter<TFApropos>([](TFApropos& d) { QTest::mouseClick(&d.BtnOk, Qt::LeftButton); });
    EXPECT_EQ(plateforme.Modal.Executer(apropos), QDialog::Accepted);
}

} // namespace
} // namespace tavelune
