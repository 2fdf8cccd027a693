#include "strings/TableTextes.h"
#include "strings/Legendes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace tavelune;

// The texts themselves are checked where the windows, messages and drawings
// show them; here, how the table answers.
TEST(TableTextes, ChaqueIdentifiantDonneSonTexteEtLesTrousRien) {
    EXPECT_EQ(TexteDeLaTable(PremierIdentifiantTexte), "Tavelune");
    EXPECT_EQ(TexteDeLaTable(IdTexte::Vitrages), "Vitrages");
    EXPECT_EQ(TexteDeLaTable(IdTexte::UniteDuFichier),
              "Unité de mesure utilisée dans le fichier pour les dimensions des pièces");
    EXPECT_FALSE(TexteDeLaTable(DernierIdentifiantTexte).empty());
    for (const int32_t trou : {15, 27, 48, 211})
        EXPECT_TRUE(TexteDeLaTable(IdTexte{trou}).empty()) << trou;
}

TEST(TableTextes, IdentifiantsHorsTableVides) {
    constexpr auto min = std::numeric_limits<int32_t>::min();
    constexpr auto max = std::numeric_limits<int32_t>::max();
    for (const int32_t id : {-1, 213, 1000, min, max}) {
        EXPECT_TRUE(TexteDeLaTable(IdTexte{id}).empty()) << id;
        EXPECT_TRUE(Textes().Text(IdTexte{id}).empty()) << id;
    }
}

TEST(TableTextes, LaBaseDeLangueSAjouteALIdentifiant) {
    constexpr auto min = std::numeric_limits<int32_t>::min();
    constexpr auto max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(Textes().Text(IdTexte::PlaquesDeVerre), "Plaques de verre");
    EXPECT_EQ(Textes(0).Text(IdTexte::PlaqueDeVerre), "Plaque de verre");
    EXPECT_EQ(Textes(61).Text(IdTexte::PlaquesDeVerre), "Plaque de verre");
    EXPECT_EQ(Textes(-5).Text(IdTexte::MenuEnregistrerSous), "Tavelune");
    EXPECT_EQ(Textes(max).Text(IdTexte{-max}), "Tavelune");
    EXPECT_EQ(Textes(200).Text(IdTexte::PlaquesDeVerre), ""); // 213: past the table
    EXPECT_EQ(Textes(max).Text(IdTexte::MenuFichier), "");    // the sum leaves the 32-bit range
    EXPECT_EQ(Textes(min).Text(IdTexte{-1}), "");
    EXPECT_EQ(Textes(min).Text(IdTexte{max}), ""); // -1
}

TEST(Legendes, FitGardeOuCoupeAuxCaracteres) {
    struct Cas {
        std::string_view texte;
        int32_t largeur;
        int32_t largeurCaractere;
        std::string_view attendu;
    };
    const Cas cas[] = {
        {"Plaque de verre", 200, 10, "Plaque de verre"}, // 150 < 200
        {"Plaque de verre", 151, 10, "Plaque de verre"},
        {"Plaque de verre", 150, 10, "Plaque de ve..."}, // 150 is not below 150: 15 - 3 kept
        {"Plaque de verre", 109, 10, "Plaque ..."},      // 10 - 3 characters
        {"Pièce à découper", 100, 10, "Pièce à..."},     // characters, not bytes
        {"Vitrage", 70, 10, "Vitr..."},
        {"Vitrage", 30, 10, "..."},
        {"Vitrage", 25, 10, "..."}, // 2 - 3 would be negative
        {"Vitrage", 0, 10, "..."},
        {"Vitrage", -40, 10, "..."},
        {"Vitrage", 50, 0, "Vitrage"}, // no usable character width
        {"Vitrage", 50, -3, "Vitrage"},
        {"", 10, 10, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Fit(c.texte, c.largeur, c.largeurCaractere), c.attendu)
            << c.texte << " " << c.largeur << " " << c.largeurCaractere;
}

TEST(Legendes, FitSelonLaLargeurMesuree) {
    // W is 3 wide, every other character 1 (bytes here: the texts are ASCII).
    const MesureTexte mesure = [](std::string_view t) {
        return static_cast<int64_t>(t.size() + 2 * std::count(t.begin(), t.end(), 'W'));
    };
    struct Cas {
        std::string_view texte;
        int32_t largeur;
        std::string_view attendu;
    };
    const Cas cas[] = {
        {"abcdef", 7, "abcdef"},  // 6 < 7
        {"abcdef", 6, "abc..."},  // not below 6: the longest start that fits with "..."
        {"WWabc", 10, "WWabc"},   // 9 wide
        {"WWabc", 9, "WW..."},    // the average (5 characters) would keep it whole
        {"abWWWW", 10, "abW..."}, // 8 for "abW...", 11 for "abWW..."
        {"WWWW", 5, "..."},       // not one character fits
        {"WWWW", 2, "..."},       // "..." alone even when it does not fit: the caller decides
        {"", 1, ""},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Fit(c.texte, c.largeur, mesure), c.attendu) << c.texte << " " << c.largeur;
}
