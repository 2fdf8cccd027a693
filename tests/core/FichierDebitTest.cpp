/*
 * Checks the binary job file that LireDebit reads and EcrireDebit writes against a fixture built
 * byte by byte: a 32-byte header, 200-byte sheet records, 68-byte piece records, 50-byte
 * designation fields, 4-byte reference fields and an optional trailer of glass type names. Tests
 * patch single fields at computed offsets to show which bytes are ignored and which values are
 * refused, and that a refused file leaves the caller's job untouched. Other tests go through disk
 * with EnregistrerDebit and OuvrirDebit, remap glass type indices onto the program's list, and run
 * Optimisation and RegrouperPieces again on reopened jobs.
 */
#include "FabriqueDebit.h"

#include "documents/FichierDebit.h"
#include "documents/Fichiers.h"
#include "engine/Optimisation.h"

#include <algorithm>

#include <filesystem>
#include <gtest/gtest.h>

using namespace tavelune;
using namespace std::string_literals;

namespace {

// The fixture is assembled field by field from the layout, independently of the writer.
std::string I(int32_t v) {
    // Little-endian 32-bit field; the cast to uint32_t keeps a negative value's bits, so I(-1) is
    // four 0xFF bytes.
    const auto u = static_cast<uint32_t>(v);
    return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
            static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
}

// Rectangle as four fields in the order left, top, right, bottom; the records put the width as top
// and the length as right.
std::string R(int32_t l, int32_t t, int32_t r, int32_t b) {
    return I(l) + I(t) + I(r) + I(b);
}

// Fixed-width text field padded with NULs up to largeur, so Champ("a", 4) is 'a' followed by three
// NULs.
std::string Champ(std::string octets, std::size_t largeur) {
    octets.resize(largeur, '\0');
    return octets;
}

// Sheet record of 200 bytes: surface lo * la at offset 0, rectangle at 4, then length, width,
// thickness, glass type, direction and Nb from 20 to 40, a zero at 44, 144 zero bytes at 48, and
// zeros at 192 and 196; the tests patch these offsets.
std::string RecordPanneau(int32_t lo, int32_t la, int32_t ep, int32_t es, int32_t sens,
                          int32_t nb) {
    return I(lo * la) + R(0, la, lo, 0) + I(lo) + I(la) + I(ep) + I(es) + I(sens) + I(nb) + I(0) +
           std::string(144, '\0') + I(0) + I(0);
}

// Piece record of 68 bytes: the same first 44 bytes as a sheet, then numero at 44, a zero
// rectangle at 48 and numero again at 64.
std::string RecordPiece(int32_t lo, int32_t la, int32_t ep, int32_t es, int32_t sens, int32_t nb,
                        int32_t numero) {
    return I(lo * la) + R(0, la, lo, 0) + I(lo) + I(la) + I(ep) + I(es) + I(sens) + I(nb) +
           I(numero) + R(0, 0, 0, 0) + I(numero);
}

// A complex job of 3 sheet models and 5 pieces, kerf 3, margins 10 and 5 (separate).
std::string Fixture() {
    // Header: a type field that reads as DebitComplexe, kerf 3, margins 10, 5 and 0, a one-byte
    // field set to 1 with three padding bytes at offset 20, then 3 sheets at offset 24 and 5
    // pieces at 28. The total is 32 + 3 * 200 + 5 * 68 + 5 * 50 + 5 * 4 = 1242 bytes. The text
    // fields hold single-byte code-page bytes that the reader turns into the UTF-8 strings of
    // JobDeLaFixture.
    return I(2) + I(3) + I(10) + I(5) + I(0) + "\x01\x00\x00\x00"s + I(3) + I(5) +
           RecordPanneau(3210, 2250, 4, 0, 0, 2) + RecordPanneau(2550, 1605, 6, 1, 2, 1) +
           RecordPanneau(6000, 3210, 4, -1, 1, 0) + RecordPiece(800, 600, 4, 0, 0, 2, 0) +
           RecordPiece(1200, 400, 6, 1, 2, 1, 1) + RecordPiece(500, 500, 4, 0, 1, 4, 2) +
           RecordPiece(1000, 250, 4, -1, 0, 1, 3) + RecordPiece(300, 200, 6, 1, 2, 3, 4) +
           Champ("Porte vitr\xe9"
                 "e",
                 50) +
           Champ("Cr\xe9"
                 "dence",
                 50) +
           Champ("Miroir \x80 l'unit\xe9", 50) + Champ("", 50) + Champ("\"Imposte\" \\ \x01", 50) +
           Champ("a", 4) + Champ("b", 4) + Champ("c", 4) + Champ("", 4) + Champ("DEF", 4);
}

// In the order of the records' fields, so that a job reads as its records.
Panneau_p Modele(int32_t lo, int32_t la, int32_t ep, int32_t es, int32_t sens, int32_t nb) {
    // test::Plaque takes direction and Nb before thickness and glass type, so the arguments are
    // reordered here.
    return test::Plaque(lo, la, sens, nb, ep, es);
}

// Same reordering for test::Piece, with numero placed between Nb and the thickness.
TPiece Piece(int32_t lo, int32_t la, int32_t ep, int32_t es, int32_t sens, int32_t nb,
             int32_t numero) {
    return test::Piece(lo, la, sens, nb, numero, ep, es);
}

// The job the fixture must read as, field for field; MargesJob lists the header's margin fields,
// and its 1 is the one-byte field at offset 20.
Debit JobDeLaFixture() {
    Debit d;
    d.TypeDebit = DebitComplexe;
    d.TraitScie = 3;
    d.MargesJob = {10, 5, 0, 1, 0};
    d.PanneauxSaisis = {Modele(3210, 2250, 4, 0, 0, 2), Modele(2550, 1605, 6, 1, 2, 1),
                        Modele(6000, 3210, 4, -1, 1, 0)};
    d.PiecesSaisies = {Piece(800, 600, 4, 0, 0, 2, 0), Piece(1200, 400, 6, 1, 2, 1, 1),
                       Piece(500, 500, 4, 0, 1, 4, 2), Piece(1000, 250, 4, -1, 0, 1, 3),
                       Piece(300, 200, 6, 1, 2, 3, 4)};
    d.Designations = {"Porte vitrée", "Crédence", "Miroir € l'unité", "", "\"Imposte\" \\ \x01"};
    d.References = {"a", "b", "c", "", "DEF"};
    return d;
}

// Compares only the entered data; the laid-out Panneaux and NonPlacees are not compared here.
void ExpectSaisieEgale(const Debit& lu, const Debit& attendu) {
    EXPECT_EQ(lu.TypeDebit, attendu.TypeDebit);
    EXPECT_EQ(lu.TraitScie, attendu.TraitScie);
    EXPECT_EQ(lu.MargesJob, attendu.MargesJob);
    EXPECT_EQ(lu.PanneauxSaisis, attendu.PanneauxSaisis);
    EXPECT_EQ(lu.PiecesSaisies, attendu.PiecesSaisies);
    EXPECT_EQ(lu.Designations, attendu.Designations);
    EXPECT_EQ(lu.References, attendu.References);
}

// Overwrites the four bytes at position with v, so a test can change one field of the fixture
// without rebuilding it.
void Poser(std::string& octets, std::size_t position, int32_t v) {
    octets.replace(position, 4, I(v));
}

} // namespace

// A job read from the fixture and the job built by hand must both write back exactly the fixture's
// bytes; no layout is read, so Panneaux comes back empty.
TEST(FichierDebit, LaFixtureSeLitEtSeReecritOctetPourOctet) {
    const std::string octets = Fixture();
    ASSERT_EQ(octets.size(), 1242u);
    const ResultatDebit lu = LireDebit(octets);
    ASSERT_TRUE(lu.debit) << lu.raison;
    ExpectSaisieEgale(*lu.debit, JobDeLaFixture());
    EXPECT_TRUE(lu.debit->Panneaux.empty());
    EXPECT_EQ(EcrireDebit(*lu.debit), octets);
    EXPECT_EQ(EcrireDebit(JobDeLaFixture()), octets);
}

// Each patched byte lies in a field the reader skips: header padding, a sheet's unused words and
// list area, bytes after a text's NUL, and bytes after the last reference; LineaireDecoupe at
// sheet offset 192 is the one value kept as read.
TEST(FichierDebit, LesOctetsSansInformationSontIgnores) {
    std::string octets = Fixture();
    octets[22] = '\x7f';                        // Marges padding
    octets[32 + 44] = '\x05';                   // IndexDesignation of a sheet
    octets.replace(32 + 48, 144, 144, '\xaa');  // in-memory lists of a sheet
    octets[32 + 196] = '\x01';                  // last bytes of a sheet
    // 32 + 600 + 340 is the start of the designations; 3 * 50 + 10 lands inside the fourth, empty
    // one, past its NUL.
    octets[32 + 600 + 340 + 3 * 50 + 10] = 'x'; // after the NUL of an empty designation
    // Same for the fourth, empty reference: 250 designation bytes further on, then 3 * 4 + 2.
    octets[32 + 600 + 340 + 250 + 3 * 4 + 2] = 'y';
    octets += "des octets en trop";
    Poser(octets, 32 + 192, 1234); // LineaireDecoupe, kept as read
    const ResultatDebit lu = LireDebit(octets);
    ASSERT_TRUE(lu.debit) << lu.raison;
    Debit attendu = JobDeLaFixture();
    attendu.PanneauxSaisis[0].LineaireDecoupe = 1234;
    ExpectSaisieEgale(*lu.debit, attendu);
}

// Offcuts, the sheet's placed pieces and IndexDesignation do not go through the file, so the sheet
// read back must equal CopierNeuf of the edited one.
TEST(FichierDebit, LesFeuillesLuesSontNeuvesCommeCopierNeuf) {
    Debit d = JobDeLaFixture();
    Panneau_p& p = d.PanneauxSaisis[0];
    p.Chutes.push_back({0, 10, 10, 0});
    p.Pieces.push_back(d.PiecesSaisies[0]);
    p.IndexDesignation = 7;
    const ResultatDebit lu = LireDebit(EcrireDebit(d));
    ASSERT_TRUE(lu.debit) << lu.raison;
    EXPECT_EQ(lu.debit->PanneauxSaisis[0], CopierNeuf(p));
}

// A designation field holds at most 49 bytes of text plus its NUL and a reference at most 3; the
// file stays 1242 bytes whatever the input.
TEST(FichierDebit, TextesCoupesASonChampEtCaracteresHorsCodePage) {
    struct Cas {
        std::string designation, reference, designationLue, referenceLue;
    };
    const std::string quaranteNeuf = "Vitrage feuilleté 44.2, garde-corps de l'escalier";
    ASSERT_EQ(quaranteNeuf.size(), 50u); // 49 characters, "é" is two bytes
    // In the second case the 49 characters plus "er" are cut back to the 49 and "abcd" to "abc";
    // in the last, each character the code page lacks becomes one "?", however many UTF-8 bytes it
    // took.
    const Cas cas[] = {
        {quaranteNeuf, "abc", quaranteNeuf, "abc"},
        {quaranteNeuf + "er", "abcd", quaranteNeuf, "abc"},
        {"Œil-de-bœuf €", "é€", "Œil-de-bœuf €", "é€"},
        {"Verre ✓ 日本", "ž✓", "Verre ? ??", "ž?"},
    };
    for (const auto& c : cas) {
        Debit d = JobDeLaFixture();
        d.Designations[1] = c.designation;
        d.References[1] = c.reference;
        const std::string octets = EcrireDebit(d);
        EXPECT_EQ(octets.size(), 1242u);
        const ResultatDebit lu = LireDebit(octets);
        ASSERT_TRUE(lu.debit) << lu.raison;
        EXPECT_EQ(lu.debit->Designations[1], c.designationLue);
        EXPECT_EQ(lu.debit->References[1], c.referenceLue);
        // The neighbouring designation must be unchanged, so a long text cannot spill into the
        // next field.
        EXPECT_EQ(lu.debit->Designations[2], d.Designations[2]);
    }
}

// Text fields follow the piece count: two designations for five pieces are padded with empty ones,
// and a sixth reference is not written.
TEST(FichierDebit, UnChampDeTexteParPieceQuelleQueSoitLaListe) {
    Debit d = JobDeLaFixture();
    d.Designations.resize(2);
    d.References.push_back("zz");
    const std::string octets = EcrireDebit(d);
    EXPECT_EQ(octets.size(), 1242u);
    const ResultatDebit lu = LireDebit(octets);
    ASSERT_TRUE(lu.debit) << lu.raison;
    EXPECT_EQ(lu.debit->Designations,
              (std::vector<std::string>{"Porte vitrée", "Crédence", "", "", ""}));
    EXPECT_EQ(lu.debit->References, JobDeLaFixture().References);
}

// Goes through a real file; the glass type list already holds the job's names, so reopening leaves
// it as it was.
TEST(FichierDebit, EnregistrerPuisRouvrir) {
    const auto chemin = std::filesystem::path(testing::TempDir()) / "aller-retour.deb";
    std::vector<std::string> essences = {"Float", "Trempé"};
    ASSERT_EQ(EnregistrerDebit(chemin, JobDeLaFixture(), essences), "");
    Debit d;
    ASSERT_EQ(OuvrirDebit(chemin, d, essences), "");
    ExpectSaisieEgale(d, JobDeLaFixture());
    EXPECT_EQ(essences, (std::vector<std::string>{"Float", "Trempé"}));
    std::filesystem::remove(chemin);
}

// The name each sheet and piece shows, "" for no glass type.
std::vector<std::string> NomsDesEssences(const Debit& d, const std::vector<std::string>& liste) {
    // Sheets first, then pieces; a negative or out-of-range index gives "", so a job's names can
    // be compared before and after its list changes.
    std::vector<std::string> noms;
    const auto nom = [&](int32_t e) {
        noms.push_back(e >= 0 && e < static_cast<int32_t>(liste.size()) ? liste[e] : "");
    };
    for (const auto& p : d.PanneauxSaisis)
        nom(p.Essence);
    for (const auto& p : d.PiecesSaisies)
        nom(p.Essence);
    return noms;
}

// The job is saved once against the four-name list, then reopened against lists that changed
// since; every sheet and piece must keep its glass type name.
TEST(FichierDebit, UnJobRouvertGardeSesTypesDeVerreQuoiQueDevienneLaListe) {
    const std::vector<std::string> liste = {"Clair", "Dépoli", "Float", "Trempé"};
    Debit job = JobDeLaFixture();
    job.PanneauxSaisis[1].Essence = 3; // Trempé
    job.PiecesSaisies[1].Essence = 3;
    job.PiecesSaisies[4].Essence = 2; // Float
    const std::vector<std::string> attendus = NomsDesEssences(job, liste);
    ASSERT_EQ(attendus[1], "Trempé");
    // Prepending a name shifts the indices; a removed name is appended back; an emptied list is
    // refilled with used names only, in order of first use over sheets then pieces: sheets 0 and 1
    // give Clair and Trempé, piece 4 gives Float, and the unused Dépoli is not added.
    const struct {
        const char* quoi;
        std::vector<std::string> liste, listeRouverte;
    } cas[] = {
        {"inchangée", liste, liste},
        {"Armé ajouté avant les autres",
         {"Armé", "Clair", "Dépoli", "Float", "Trempé"},
         {"Armé", "Clair", "Dépoli", "Float", "Trempé"}},
        {"Trempé supprimé", {"Clair", "Dépoli", "Float"}, {"Clair", "Dépoli", "Float", "Trempé"}},
        {"vidée", {}, {"Clair", "Trempé", "Float"}},
    };
    const auto chemin = std::filesystem::path(testing::TempDir()) / "essences.deb";
    ASSERT_EQ(EnregistrerDebit(chemin, job, liste), "");
    for (const auto& c : cas) {
        Debit d;
        std::vector<std::string> essences = c.liste;
        ASSERT_EQ(OuvrirDebit(chemin, d, essences), "") << c.quoi;
        EXPECT_EQ(NomsDesEssences(d, essences), attendus) << c.quoi;
        EXPECT_EQ(essences, c.listeRouverte) << c.quoi;
    }
    std::filesystem::remove(chemin);
}

// The names are written after all the bytes earlier versions read, as the tag "ESS" with a NUL, a
// name count and one 50-byte field per name.
TEST(FichierDebit, LesNomsSuiventLaDispositionDesVersionsPrecedentes) {
    Debit job = JobDeLaFixture();
    job.PiecesSaisies[2].Essence = 5; // past the list: no type
    const std::string octets = EcrireDebit(job, {"Float", "Armé"});
    const std::string anciens = EcrireDebit(job);
    // What earlier versions read is untouched; the names follow.
    ASSERT_EQ(octets.substr(0, anciens.size()), anciens);
    EXPECT_EQ(octets.substr(anciens.size()),
              "ESS\0"s + I(2) + Champ("Float", 50) + Champ("Arm\xe9", 50));
    // Reading returns the indices as stored, index 5 included, with the names in lu.essences.
    const ResultatDebit lu = LireDebit(octets);
    ASSERT_TRUE(lu.debit) << lu.raison;
    ExpectSaisieEgale(*lu.debit, job);
    EXPECT_EQ(lu.essences, (std::vector<std::string>{"Float", "Armé"}));

    Debit d = *lu.debit;
    std::vector<std::string> essences = {"Armé", "Float", "Imprimé"};
    // RattacherEssences maps each stored index to the same name in the program's list; piece 2's
    // index 5 has no name and piece 3 had none, so both become -1.
    RattacherEssences(d, *lu.essences, essences);
    EXPECT_EQ(NomsDesEssences(d, essences), NomsDesEssences(job, {"Float", "Armé"}));
    EXPECT_EQ(d.PiecesSaisies[2].Essence, -1);
    EXPECT_EQ(d.PiecesSaisies[3].Essence, -1);

    // Without any glass type in the job, nothing follows; with an empty list, every
    // value reads back as no type.
    Debit sansType = JobDeLaFixture();
    for (auto& p : sansType.PanneauxSaisis)
        p.Essence = -1;
    for (auto& p : sansType.PiecesSaisies)
        p.Essence = -1;
    EXPECT_EQ(EcrireDebit(sansType, {"Float"}), EcrireDebit(sansType));
    // A job that uses glass types but is written with an empty list still gets the tag, with a
    // count of 0.
    EXPECT_EQ(EcrireDebit(job, {}), anciens + "ESS\0"s + I(0));
}

// A file without the trailer reopens with its raw indices and does not touch the program's list.
TEST(FichierDebit, UnFichierSansNomsGardeSesIndices) {
    const auto chemin = std::filesystem::path(testing::TempDir()) / "ancien.deb";
    ASSERT_EQ(EcrireFichier(chemin, Fixture()), "");
    Debit d;
    std::vector<std::string> essences = {"Armé", "Float"};
    ASSERT_EQ(OuvrirDebit(chemin, d, essences), "");
    ExpectSaisieEgale(d, JobDeLaFixture());
    EXPECT_EQ(essences, (std::vector<std::string>{"Armé", "Float"}));
    std::filesystem::remove(chemin);
}

TEST(FichierDebit, LesFichiersMalFormesSontRefusesSansToucherAuJob) {
    // Offsets of the sheet count, the piece count, the first sheet record and the first piece
    // record.
    const std::size_t S = 24, P = 28, sheet0 = 32, piece0 = 32 + 600;
    struct Cas {
        const char* nom;
        std::string octets;
    };
    const std::string bon = Fixture();
    auto avec = [&](std::size_t position, int32_t v) {
        std::string o = bon;
        Poser(o, position, v);
        return o;
    };
    auto avecDeux = [&](std::size_t p1, int32_t v1, std::size_t p2, int32_t v2) {
        std::string o = avec(p1, v1);
        Poser(o, p2, v2);
        return o;
    };
    // In order: empty file and short header, counts that are zero, negative or too large for the
    // bytes, a sixth piece the file does not hold, truncated records or text areas, totals over
    // the limits (60000 + 40001 sheets, 999999 + 2 copies), a direction of 3 for a sheet or -1 for
    // a piece, and a broken trailer.
    const Cas cas[] = {
        {"vide", ""},
        {"en-tête coupé", bon.substr(0, 31)},
        {"aucune plaque", avec(S, 0)},
        {"aucun vitrage", avec(P, 0)},
        {"plaques négatives", avec(S, -1)},
        {"vitrages négatifs", avec(P, -3)},
        {"plaques innombrables", avec(S, 0x7fffffff)},
        {"vitrages innombrables", avec(P, 0x7fffffff)},
        {"un vitrage de trop", avec(P, 6)},
        {"dernier octet manquant", bon.substr(0, bon.size() - 1)},
        {"sans désignations ni références", bon.substr(0, 32 + 600 + 340)},
        {"sans références", bon.substr(0, 32 + 600 + 340 + 250)},
        {"trop de plaques", avecDeux(sheet0 + 40, 60000, sheet0 + 200 + 40, 40001)},
        {"trop d'exemplaires", avecDeux(piece0 + 40, 999999, piece0 + 68 + 40, 2)},
        {"sens de plaque inconnu", avec(sheet0 + 36, 3)},
        {"sens de vitrage inconnu", avec(piece0 + 4 * 68 + 36, -1)},
        {"noms sans leur nombre", bon + "ESS\0"s + "\x01"s},
        {"un nom de trop", bon + "ESS\0"s + I(2) + Champ("Float", 50)},
        {"noms innombrables", bon + "ESS\0"s + I(-1)},
    };
    const auto chemin = std::filesystem::path(testing::TempDir()) / "mal-forme.deb";
    std::vector<std::string> essences = {"Float"};
    // The job holds a laid-out sheet and an unplaced piece, so the test also sees that a failed
    // open clears neither.
    Debit job = JobDeLaFixture();
    job.Panneaux = {CopierNeuf(job.PanneauxSaisis[0])};
    job.NonPlacees = {4};
    const std::string avant = EcrireDebit(job);
    for (const auto& c : cas) {
        EXPECT_FALSE(LireDebit(c.octets).debit) << c.nom;
        // Each case also goes through disk: OuvrirDebit must refuse the same bytes and leave job
        // and list as they were.
        ASSERT_EQ(EcrireFichier(chemin, c.octets), "");
        EXPECT_NE(OuvrirDebit(chemin, job, essences), "") << c.nom;
        EXPECT_EQ(EcrireDebit(job), avant) << c.nom;
        EXPECT_EQ(job.Panneaux.size(), 1u) << c.nom;
        EXPECT_EQ(job.NonPlacees, std::vector<int32_t>{4}) << c.nom;
    }
    // A file that does not exist is refused the same way.
    EXPECT_NE(OuvrirDebit(chemin.parent_path() / "absent.deb", job, essences), "");
    EXPECT_EQ(EcrireDebit(job), avant);
    EXPECT_EQ(essences, std::vector<std::string>{"Float"});
    std::filesystem::remove(chemin);
}

// Patches the Nb fields: the first sheet and the first piece reach the limits exactly, the others
// are 0 or negative, and the file must still be read.
TEST(FichierDebit, LesLimitesSontDesSommesDesNbPositifs) {
    std::string octets = Fixture();
    const std::size_t sheet0 = 32, piece0 = 32 + 600;
    Poser(octets, sheet0 + 40, NombreMaxPlaques);
    Poser(octets, sheet0 + 200 + 40, 0);
    Poser(octets, sheet0 + 400 + 40, -5);
    Poser(octets, piece0 + 40, NombreMaxExemplaires);
    for (int i = 1; i < 5; ++i)
        Poser(octets, piece0 + i * 68 + 40, i % 2 ? 0 : -1000);
    EXPECT_TRUE(LireDebit(octets).debit);
}

// The file keeps only the entered data, so a job optimised, written and read back must give the
// same layout when optimised again.
TEST(FichierDebit, UnJobRouvertEstOptimiseDeNouveau) {
    Debit original = JobDeLaFixture();
    Optimisation(original);
    ResultatDebit lu = LireDebit(EcrireDebit(original));
    ASSERT_TRUE(lu.debit) << lu.raison;
    Debit& rouvert = *lu.debit;
    Optimisation(rouvert);
    EXPECT_EQ(rouvert.Panneaux, original.Panneaux);
    EXPECT_EQ(rouvert.NonPlacees, original.NonPlacees);
    // The 6000 x 3210 model has Nb 0: kept as entered, never laid out, so its only piece
    // (glass type -1) stays unplaced; the Nb 2 model gives two sheets.
    EXPECT_EQ(rouvert.PanneauxSaisis.size(), 3u);
    const auto deLongueur = [&](int32_t l) {
        return std::count_if(rouvert.Panneaux.begin(), rouvert.Panneaux.end(),
                             [l](const Panneau_p& p) { return p.Longueur == l; });
    };
    EXPECT_EQ(deLongueur(6000), 0);
    EXPECT_GE(deLongueur(3210), 2);
    EXPECT_EQ(rouvert.NonPlacees, std::vector<int32_t>{3});
}

TEST(FichierDebit, GroupesDUnJobRouvertSelonSonType) {
    // Three pieces of glass type 0: pieces 0 and 2 are 4 mm thick, piece 1 is 6 mm. A complex job
    // puts piece 1 in a group apart; a simple job keeps all three together.
    Debit d = JobDeLaFixture();
    d.PiecesSaisies = {Piece(800, 600, 4, 0, 0, 1, 0), Piece(1200, 400, 6, 0, 2, 1, 1),
                       Piece(500, 500, 4, 0, 1, 1, 2)};
    d.Designations.resize(3);
    d.References.resize(3);
    const std::pair<int32_t, std::vector<std::vector<int32_t>>> cas[] = {
        {DebitComplexe, {{0, 2}, {1}}},
        {DebitSimple, {{0, 1, 2}}},
    };
    for (const auto& [type, attendu] : cas) {
        d.TypeDebit = type;
        ResultatDebit lu = LireDebit(EcrireDebit(d));
        ASSERT_TRUE(lu.debit) << lu.raison;
        RegrouperPieces(*lu.debit);
        std::vector<std::vector<int32_t>> numeros;
        for (const auto& groupe : lu.debit->Groupes) {
            numeros.emplace_back();
            for (const auto& piece : groupe)
                numeros.back().push_back(piece.Numero);
        }
        EXPECT_EQ(numeros, attendu) << type;
    }
}
