/*
 * Checks the byte codec of the job files: EcritureOctets writes fields into bytes returned by
 * Octets, and LectureOctets reads the same fields back. Both are driven by one field list, Champs,
 * so writing and reading follow the same layout. Numbers are little-endian, texts sit in
 * fixed-width Windows-1252 slots padded with NULs, and Vide covers padding. A read never moves
 * past the end: once a field fails, Complete is false, Restants is 0 and later fields keep their
 * values. TexteDuChamp extracts a text from a raw field the same way Texte does.
 */
#include "documents/Codec.h"

#include <bit>
#include <gtest/gtest.h>
#include <limits>

using namespace tavelune;

namespace {

// One field of each kind, listed once for both codecs as the files' records are.
struct Echantillon {
    int32_t entier = 0;
    float reel = 0;
    uint8_t octet = 0;
    std::string texte;
    // apres comes after the padding, so a cut inside the text or padding leaves it unread.
    int32_t apres = 0;

    friend bool operator==(const Echantillon&, const Echantillon&) = default;
};

constexpr std::size_t LargeurTexte = 6;

// Ecrire passes a const sample and the reading tests a mutable one, so Est<Echantillon> lets both
// through and one list describes the record in both directions.
void Champs(auto& c, Est<Echantillon> auto& e) {
    c.Entier(e.entier);
    c.Reel(e.reel);
    c.Octet(e.octet);
    // The text always takes LargeurTexte bytes whatever its length, with room kept for a NUL.
    c.Texte(e.texte, LargeurTexte);
    // Two padding bytes, written as zeros and skipped on reading; Echantillon has no field for
    // them.
    c.Vide(2);
    c.Entier(e.apres);
}

// Where each field ends in the bytes, in the order of Champs (the padding is not a field).
constexpr std::size_t FinEntier = 4, FinReel = 8, FinOctet = 9, FinTexte = 15, FinApres = 21;

std::string Ecrire(const Echantillon& e) {
    EcritureOctets ecriture;
    Champs(ecriture, e);
    return std::move(ecriture).Octets();
}

const Echantillon Ecrit{-2, 25.4f, 0xE9, "abc", 0x01020304};
// Sentinelle differs from Ecrit in every field, so a field a read left alone can be told apart
// from one it set.
const Echantillon Sentinelle{7, 7.0f, 7, "sept", 7};

} // namespace

TEST(Codec, LesChampsSEcriventEnPetitBoutisteEtSeRelisentTels) {
    // Expected bytes in Champs' order: entier, reel, octet, the text padded to six with NULs, two
    // zero bytes, then apres with the literal's bytes in reverse order.
    const std::string attendu = std::string("\xFE\xFF\xFF\xFF", 4) + "\x33\x33\xCB\x41" + "\xE9" +
                                std::string("abc\0\0\0", 6) + std::string(2, '\0') +
                                "\x04\x03\x02\x01";
    const std::string octets = Ecrire(Ecrit);
    EXPECT_EQ(octets, attendu);

    LectureOctets lecture(octets);
    Echantillon lu = Sentinelle;
    Champs(lecture, lu);
    EXPECT_TRUE(lecture.Complete());
    EXPECT_EQ(lecture.Restants(), 0u);
    EXPECT_EQ(lu, Ecrit);
}

TEST(Codec, LesValeursExtremesFontLAllerRetour) {
    // The int32 bounds, negative zero, infinity, an empty text, and a five-character text that
    // fills the six-byte slot with its NUL.
    for (const Echantillon& e :
         {Echantillon{std::numeric_limits<int32_t>::min(), -0.0f, 0, "", -1},
          Echantillon{std::numeric_limits<int32_t>::max(), std::numeric_limits<float>::infinity(),
                      0xFF, "abcde", 0}}) {
        const std::string octets = Ecrire(e);
        // Every sample takes 21 bytes whatever its text: 15 up to the end of the text, 2 of
        // padding, then 4 for apres.
        ASSERT_EQ(octets.size(), FinApres);
        LectureOctets lecture(octets);
        Echantillon lu = Sentinelle;
        Champs(lecture, lu);
        EXPECT_TRUE(lecture.Complete());
        EXPECT_EQ(lu, e);
        // -0.0f equals 0.0f, so the bit patterns are compared as well to show the sign of zero
        // survives.
        EXPECT_EQ(std::bit_cast<uint32_t>(lu.reel), std::bit_cast<uint32_t>(e.reel));
    }
}

// A cut anywhere leaves the fields before it read, and every field it reaches untouched.
TEST(Codec, UneLectureTronqueeEchoueEtLaisseLaSuiteIntacte) {
    const std::string octets = Ecrire(Ecrit);
    // Every prefix from 0 to 20 bytes is tried. From 15 on, the text is read and the failure falls
    // in the padding or in apres, which keeps its sentinel.
    for (std::size_t coupe = 0; coupe < octets.size(); ++coupe) {
        SCOPED_TRACE(coupe);
        LectureOctets lecture(std::string_view(octets).substr(0, coupe));
        Echantillon lu = Sentinelle;
        Champs(lecture, lu);
        EXPECT_FALSE(lecture.Complete());
        // Restants is 0 even when bytes were left, for example the two bytes of a partial entier
        // at coupe 2.
        EXPECT_EQ(lecture.Restants(), 0u);
        EXPECT_EQ(lu.entier, coupe >= FinEntier ? Ecrit.entier : Sentinelle.entier);
        EXPECT_EQ(lu.reel, coupe >= FinReel ? Ecrit.reel : Sentinelle.reel);
        EXPECT_EQ(lu.octet, coupe >= FinOctet ? Ecrit.octet : Sentinelle.octet);
        EXPECT_EQ(lu.texte, coupe >= FinTexte ? Ecrit.texte : Sentinelle.texte);
        EXPECT_EQ(lu.apres, Sentinelle.apres);
    }
}

// Sizes taken from a damaged file may be anything: they are checked against the bytes
// left, never used to allocate or to move past the end.
TEST(Codec, UneTailleHorsDesOctetsEstRefusee) {
    const std::string octets = Ecrire(Ecrit);
    const std::size_t enorme = std::numeric_limits<std::size_t>::max();
    struct Cas {
        const char* nom;
        std::size_t position;
        std::size_t taille;
    };
    // 18 bytes wanted after position 4 where 17 remain, a size of SIZE_MAX, and start positions
    // past the end or at SIZE_MAX.
    for (const Cas& c : {Cas{"texte plus large que le reste", 4, FinApres - 4 + 1},
                         Cas{"texte de taille maximale", 0, enorme},
                         Cas{"position au-delà de la fin", FinApres + 1, 1},
                         Cas{"position maximale", enorme, 1}}) {
        SCOPED_TRACE(c.nom);
        LectureOctets lecture(octets, c.position);
        std::string texte = "intact";
        EXPECT_FALSE(lecture.Texte(texte, c.taille));
        EXPECT_EQ(texte, "intact");
        // After the failed text read the reader is spent, so even a one-byte Vide fails.
        EXPECT_FALSE(lecture.Vide(1));
        EXPECT_EQ(lecture.Restants(), 0u);
        EXPECT_FALSE(lecture.Complete());
    }
    // From position 3, 18 bytes remain, so the Entier would fit; it fails only because the huge
    // Vide failed first, leaving v at 5.
    LectureOctets lecture(octets, 3);
    EXPECT_FALSE(lecture.Vide(enorme));
    int32_t v = 5;
    EXPECT_FALSE(lecture.Entier(v)) << "a failed read ends the reading";
    EXPECT_EQ(v, 5);
}

TEST(Codec, LesTextesSontEnWindows1252DansLeurChamp) {
    struct Cas {
        std::string utf8;
        std::size_t largeur;
        std::string octets; // as written
        std::string relu;
    };
    // The width counts the NUL, so width 1 holds only the NUL and width 4 at most three
    // characters. Reading converts back to UTF-8, so relu differs from utf8 only where writing cut
    // or replaced characters.
    const Cas cas[] = {
        {"", 1, std::string(1, '\0'), ""},
        {"abc", 4, std::string("abc\0", 4), "abc"},
        {"abcd", 4, std::string("abc\0", 4), "abc"},     // cut to leave room for the NUL
        {"é€", 4, std::string("\xE9\x80\0\0", 4), "é€"}, // one byte each
        {"a中b", 5, std::string("a?b\0\0", 5), "a?b"},   // no Windows-1252 byte
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.utf8);
        EcritureOctets ecriture;
        ecriture.Texte(c.utf8, c.largeur);
        const std::string octets = std::move(ecriture).Octets();
        EXPECT_EQ(octets, c.octets);
        std::string relu;
        // Each written field must read back at the same width.
        EXPECT_TRUE(LectureOctets(octets).Texte(relu, c.largeur));
        EXPECT_EQ(relu, c.relu);
    }
}

// A field written by another program may lack its NUL or hold bytes after it.
TEST(Codec, UnChampLuSArreteASonNulOuAvantSonDernierOctet) {
    struct Cas {
        std::string champ;
        std::string texte;
    };
    // No NUL, where reading drops the last byte; a NUL in the middle or at the start, where
    // reading stops at it; and Windows-1252 bytes turned into UTF-8, again without the last byte.
    for (const Cas& c : {Cas{"abcd", "abc"}, Cas{std::string("a\0cd", 4), "a"},
                         Cas{std::string("\0bcd", 4), ""}, Cas{"\xE9t\xE9", "ét"}}) {
        // TexteDuChamp and LectureOctets::Texte must give the same text for the same field.
        EXPECT_EQ(TexteDuChamp(c.champ, c.champ.size()), c.texte);
        std::string lu;
        EXPECT_TRUE(LectureOctets(c.champ).Texte(lu, c.champ.size()));
        EXPECT_EQ(lu, c.texte);
    }
}
