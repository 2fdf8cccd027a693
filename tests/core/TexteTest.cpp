/*
 * Tests the text helpers: number formatting with a chosen decimal separator and rounding, reading
 * reals and integers, conversion between UTF-8 and code page 1252, character counting and
 * lowercasing, and letter names for pieces. Most tests run a table of cases through one function
 * and stream the input, so a failure names its case.
 */
#include "strings/Texte.h"
#include "strings/Nombres.h"

#include <gtest/gtest.h>

using namespace tavelune;

// Rounds to two decimals, half away from zero, and drops trailing zeros: 0.125 gives "0,13",
// -0.125 gives "-0,13", 1.999 gives "2". A value that rounds to zero, such as -0.001, prints "0"
// with no sign.
TEST(TexteCote, ArronditAuCentiemeLoinDeZero) {
    struct Cas {
        double x;
        const char* attendu;
    };
    const Cas cas[] = {{1250, "1250"},    {12.5, "12,5"}, {3.14159, "3,14"},   {0.125, "0,13"},
                       {-0.125, "-0,13"}, {0, "0"},       {-0.001, "0"},       {250.5, "250,5"},
                       {25.05, "25,05"},  {1.999, "2"},   {10.00000015, "10"}, {0.005, "0,01"}};
    for (const auto& c : cas)
        EXPECT_EQ(TexteCote(c.x, ','), c.attendu) << c.x;
    EXPECT_EQ(TexteCote(12.5, '.'), "12.5");
}

// DecimalesLongueur picks the decimals from the unit factor. With 1000, 1605 gives "1,605", so the
// millimetre stays. With 10, 1605 gives "160,5". With 25.4, 1605 gives "63,19".
TEST(TexteCote, LesLongueursEnMetresGardentLeMillimetre) {
    struct Cas {
        int32_t mm;
        float facteur;
        const char* attendu;
    };
    const Cas cas[] = {
        {1605, 1000.0f, "1,605"}, {1610, 1000.0f, "1,61"}, {4, 1000.0f, "0,004"},
        {2000, 1000.0f, "2"},     {1, 1000.0f, "0,001"},   {-1605, 1000.0f, "-1,605"},
        {3221, 1000.0f, "3,221"}, {1605, 10.0f, "160,5"},  {1605, 1.0f, "1605"},
        {1605, 25.4f, "63,19"},   {1234, 10.0f, "123,4"}};
    for (const auto& c : cas) {
        // Widening the factor first makes the division run in double precision.
        const double facteur = c.facteur;
        EXPECT_EQ(TexteCote(c.mm / facteur, ',', DecimalesLongueur(facteur)), c.attendu)
            << c.mm << " / " << facteur;
    }
    // A value stored in single precision still reads its millimetre.
    EXPECT_EQ(TexteCote(static_cast<float>(5 / 1000.0), ',', 3), "0,005");
    // Half a millimetre at three decimals rounds away from zero in both signs.
    EXPECT_EQ(TexteCote(0.0005, ',', 3), "0,001");
    EXPECT_EQ(TexteCote(-0.0005, ',', 3), "-0,001");
}

// With ',' as the separator, a dot is refused, while spaces around the number are accepted.
TEST(Nombres, LectureAvecLeSeparateurRegional) {
    EXPECT_EQ(LireReel("12,37", ','), 12.37);
    EXPECT_EQ(LireReel(" 6000 ", ','), 6000.0);
    EXPECT_EQ(LireReel("-1,5", ','), -1.5);
    EXPECT_EQ(LireReel("2.5", '.'), 2.5);
    // Also refused: empty text, a lone separator, two separators, infinities, NaN, an incomplete
    // exponent and trailing letters.
    for (const char* refuse : {"2.5", "", ",", "abc", "1,2,3", "inf", "nan", "1e", "12a"})
        EXPECT_FALSE(LireReel(refuse, ',').has_value()) << refuse;
    EXPECT_EQ(LireEntier("42"), 42);
    EXPECT_EQ(LireEntier("-3"), -3);
    // Integers refuse a separator, empty text, letters, a value too large to read and an inner
    // space.
    for (const char* refuse : {"2,5", "", "abc", "99999999999", "1 2"})
        EXPECT_FALSE(LireEntier(refuse).has_value()) << refuse;
}

// Builds bytes 1 to 255 and checks that each survives the trip to UTF-8 and back. Byte 0 is left
// out.
TEST(Cp1252, AllerRetourDesCaracteresDuCodePage) {
    std::string tous;
    for (int o = 1; o < 256; ++o)
        tous += static_cast<char>(o);
    EXPECT_EQ(VersCp1252(DepuisCp1252(tous)), tous);
    EXPECT_EQ(DepuisCp1252("\x80\xe9"), "€é");
    EXPECT_EQ(VersCp1252("Armé €"), "Arm\xe9 \x80");
    // Each character outside the code page becomes one '?'. So does each byte that is not valid
    // UTF-8.
    EXPECT_EQ(VersCp1252("日本"), "??");
    EXPECT_EQ(VersCp1252("\xff\xfe"), "??");
}

// Counting and cutting work in characters, not bytes: "Désignation" counts 11 although its
// accented letter takes two bytes.
TEST(Texte, CaracteresEtMinuscules) {
    EXPECT_EQ(NombreCaracteres("Désignation"), 11u);
    EXPECT_EQ(PremiersCaracteres("Référence", 3), "Réf");
    EXPECT_EQ(Minuscules("Plaques de Verre ÉŒŸ"), "plaques de verre éœÿ");
    EXPECT_TRUE(EstUtf8Valide("é"));
    EXPECT_FALSE(EstUtf8Valide("\xe9"));
}

// Names run like spreadsheet columns: 0 is "a", 25 is "z", 26 is "aa", 701 is "zz". Anything past
// two letters, or negative, gives an empty string.
TEST(Texte, LettresDesPieces) {
    const std::pair<int32_t, const char*> cas[] = {{0, "a"},    {25, "z"}, {26, "aa"}, {27, "ab"},
                                                   {701, "zz"}, {702, ""}, {-1, ""}};
    for (const auto& [numero, lettres] : cas)
        EXPECT_EQ(LettresPiece(numero), lettres) << numero;
}
