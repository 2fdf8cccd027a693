/*
 * Checks how settings are read from and written to a folder of small files. Unit, language,
 * options, essence names and dimension lists use binary files, built here byte by byte. The
 * optimisation choice, cut numbers, minimal waste and label stock use key=value text files. A read
 * keeps the default of every value whose file is missing or damaged and takes what a damaged file
 * still holds. A write only touches the files whose flag in Marques is set, and reports each
 * failed file while still writing the others.
 */
#include "DossierTemporaire.h"
#include "documents/FichiersReglages.h"
#include "strings/Texte.h"

#include <bit>
#include <gtest/gtest.h>
#include <set>

using namespace tavelune;
using tavelune::test::DossierTemporaire;

namespace {

// Four bytes of v, low byte first; negative values go through uint32_t, so they give their
// two's-complement bytes.
std::string Entier(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

// A float stored through its raw bits, in the same layout as Entier.
std::string Reel(float f) {
    return Entier(std::bit_cast<int32_t>(f));
}

// A fixed-width text field, cut or padded with NUL bytes to `largeur`; the text is given as the
// cp1252 bytes the files hold.
std::string Champ(std::string_view cp1252, std::size_t largeur) {
    std::string s(cp1252);
    s.resize(largeur, '\0');
    return s;
}

// Names of the files in the folder, to check which ones a write created.
std::set<std::string> Fichiers(const DossierTemporaire& d) {
    std::set<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(d.chemin()))
        noms.insert(e.path().filename().string());
    return noms;
}

} // namespace

TEST(Reglages, SansAucunFichierLesDefautsEtSeulsUniteEtLangueEcrits) {
    DossierTemporaire d;
    const Reglages r = LireReglages(d.chemin());

    EXPECT_EQ(r.UniteJob, (UNITE_MESURE{1.0f, "mm"}));
    EXPECT_EQ(r.BaseLangue, 0);
    OptionsProgramme attendues;
    attendues.DesignationPanneau = "Plaque de verre";
    attendues.DesignationPanneaux = "Plaques de verre";
    attendues.DesignationPiece = "Vitrage";
    attendues.DesignationPieces = "Vitrages";
    EXPECT_EQ(r.Options, attendues);
    EXPECT_FALSE(r.DesignationsDuFichier);
    EXPECT_TRUE(r.Essences.empty());
    EXPECT_TRUE(r.DimPanneaux.empty());
    EXPECT_TRUE(r.DimPieces.empty());
    EXPECT_EQ(r.FichierEssences, "FVitrages.dat");
    EXPECT_EQ(r.Optimisation, ChoixOptimisation{});
    // After a read from nothing, only the unit and language are flagged for writing, so the next
    // write creates just those two files.
    EXPECT_EQ(r.Marques, (MarquesEcriture{true, true, false, false, false, false, false}));

    EXPECT_TRUE(EcrireReglages(d.chemin(), r).empty());
    EXPECT_EQ(Fichiers(d), (std::set<std::string>{"Unite.dat", "Langue.dat"}));
    // The unit file is the factor's 4 bytes and a 15-byte name field, 19 in all.
    EXPECT_EQ(d.Lire("Unite.dat"), Reel(1.0f) + Champ("mm", 15));
    EXPECT_EQ(d.Lire("Langue.dat"), Entier(0));
}

TEST(Reglages, UneAutreLangueDonneSesDesignationsEtSonFichierDeVitrages) {
    DossierTemporaire d;
    // Base 1000 selects the A essence file in place of the F one.
    d.Ecrire("Langue.dat", Entier(1000));
    d.Ecrire("AVitrages.dat", Champ("Float", 50));
    const Reglages r = LireReglages(d.chemin());
    // The table holds the French texts only: another base finds no designation.
    EXPECT_EQ(r.Options.DesignationPiece, "");
    EXPECT_EQ(r.FichierEssences, "AVitrages.dat");
    EXPECT_EQ(r.Essences, (std::vector<std::string>{"Float"}));
    // A language read from its file is not flagged for writing back.
    EXPECT_FALSE(r.Marques.Langue);
}

TEST(Reglages, AllerRetourDeTousLesFichiers) {
    DossierTemporaire d;
    Reglages r;
    // Every value differs from its default, so the round trip checks real data in each file.
    r.UniteJob = {FacteurPouce(), "pouces"};
    r.BaseLangue = 0;
    // The first designation has 20 characters, which fill a 21-byte field with its NUL.
    r.Options = {5000.5f, 3210.0f,  2000.0f, 1000.25f, "Châssis vitré 20 car",    "Châssis",
                 "Pièce", "Pièces", 0,       1,        ModeCotes::DeuxOuHorsTout, RecapUniteJob};
    const std::string nom49(49, 'x');
    // € and é are single cp1252 bytes. A 49-character name fills the 50-byte record with its NUL,
    // and the longer name is cut.
    r.Essences = {"Float", "Armé €", nom49, nom49 + "coupé"};
    r.DimPanneaux = {{3210, 2250, 4, DebitSimple}, {6000, 3210, 8, DebitComplexe}};
    r.DimPieces = {{500, 400, 0, DebitSimple}};
    r.Optimisation = {ModeOptimisation::Qualite, 2.5};
    r.AfficherCoupes = true;
    r.ChuteMini = {500, 250};
    // Every flag is set, so all files are written.
    r.Marques = {true, true, true, true, true, true, true, true, true, true};

    EXPECT_TRUE(EcrireReglages(d.chemin(), r).empty());
    EXPECT_EQ(d.Lire("Optimisation.dat"), "mode=qualite\nbudget=2.5\n");
    EXPECT_EQ(d.Lire("Coupes.dat"), "numeros=oui\n");
    EXPECT_EQ(d.Lire("Chutes.dat"), "longueur=500\nlargeur=250\n");
    // Four floats, four 21-byte designations and ten more bytes: 16 + 84 + 10 = 110.
    EXPECT_EQ(d.Lire("Options.dat").size(), 110u);
    // Four essences of 50 bytes each, with no count before them.
    EXPECT_EQ(d.Lire("FVitrages.dat").size(), 4u * 50);
    // A 4-byte count, then 16 bytes per record: 4 + 2 × 16.
    EXPECT_EQ(d.Lire("FDimPanneaux.dat").size(), 4u + 2 * 16);

    const Reglages lus = LireReglages(d.chemin());
    Reglages attendus = r;
    attendus.Essences.back() = nom49; // cut to its field
    // An Options.dat on disk makes the designations come from the file, and a read sets no flag.
    attendus.DesignationsDuFichier = true;
    attendus.Marques = {};
    EXPECT_EQ(lus, attendus);

    // Emptied lists are written and read back empty.
    r.Essences.clear();
    r.DimPieces.clear();
    EXPECT_TRUE(EcrireReglages(d.chemin(), r).empty());
    const Reglages relus = LireReglages(d.chemin());
    EXPECT_TRUE(relus.Essences.empty());
    // An empty essence list writes an empty file, while an empty dimension list writes its count
    // of 0.
    EXPECT_EQ(d.Lire("FVitrages.dat"), "");
    EXPECT_TRUE(relus.DimPieces.empty());
    EXPECT_EQ(d.Lire("FDimPieces.dat"), Entier(0));
}

TEST(Reglages, LesFichiersAbimesDonnentCeQuIlsContiennent) {
    // The four leading floats of Options.dat; the first lands in LongueurMaxi and the fourth in
    // LargeurDefaut.
    const std::string optionsDebut = Reel(4000) + Reel(3000) + Reel(2000) + Reel(1000);
    struct Cas {
        const char* nom;
        std::string fichier;
        std::string octets;
        std::function<void(const Reglages&)> verifier;
    };
    // One dimension record of four integers: length, width, then two more.
    const std::string unRecord = Entier(3000) + Entier(2000) + Entier(6) + Entier(2);
    // Each case writes one damaged file into a fresh folder and checks what LireReglages keeps of
    // it.
    const Cas cas[] = {
        {"unité tronquée", "Unite.dat", Reel(10).substr(0, 3),
         [](const Reglages& r) {
             // Three bytes cannot hold the factor, so the unit stays at its default and is not
             // flagged.
             EXPECT_EQ(r.UniteJob, (UNITE_MESURE{1.0f, "mm"}));
             EXPECT_FALSE(r.Marques.Unite);
         }},
        {"unité sans son nom", "Unite.dat", Reel(10) + "cm",
         [](const Reglages& r) {
             // A factor without its full 15-byte name field is not taken either: factor and name
             // are kept together or not at all.
             EXPECT_EQ(r.UniteJob, (UNITE_MESURE{1.0f, "mm"}));
         }},
        {"facteur nul", "Unite.dat", Reel(0) + Champ("cm", 15),
         [](const Reglages& r) { EXPECT_EQ(r.UniteJob.Facteur, 1.0f); }},
        // What the writer keeps of it, so that it is written back as read.
        {"nom d'unité sans NUL", "Unite.dat", Reel(10) + std::string(15, 'c') + "reste",
         [](const Reglages& r) { EXPECT_EQ(r.UniteJob.Nom, std::string(14, 'c')); }},
        {"langue tronquée", "Langue.dat", "\x01\x02",
         [](const Reglages& r) {
             // Two bytes of the four give base 0, and the language is not flagged.
             EXPECT_EQ(r.BaseLangue, 0);
             EXPECT_FALSE(r.Marques.Langue);
         }},
        {"options vides", "Options.dat", "",
         [](const Reglages& r) {
             // An empty file still counts as an options file, yet every value keeps its default,
             // such as 6000 for LongueurMaxi and the table's piece name.
             EXPECT_TRUE(r.DesignationsDuFichier);
             EXPECT_EQ(r.Options.LongueurMaxi, 6000.0f);
             EXPECT_EQ(r.Options.DesignationPiece, "Vitrage");
         }},
        {"options coupées dans la deuxième désignation", "Options.dat",
         optionsDebut + Champ("Volume", 21) + "Vol",
         [](const Reglages& r) {
             // Values read whole are kept, the first designation too. The cut second designation
             // and every field after it keep their defaults.
             EXPECT_EQ(r.Options.LongueurMaxi, 4000.0f);
             EXPECT_EQ(r.Options.LargeurDefaut, 1000.0f);
             EXPECT_EQ(r.Options.DesignationPanneau, "Volume");
             EXPECT_EQ(r.Options.DesignationPanneaux, "Plaques de verre");
             EXPECT_EQ(r.Options.SensFil, 1);
             EXPECT_EQ(r.Options.ModeAffichage, ModeCotes::HorsToutSeules);
         }},
        {"options trop longues", "Options.dat",
         optionsDebut + Champ("a", 21) + Champ("b", 21) + Champ("c", 21) + Champ("d", 21) +
             std::string("\x00\x01", 2) + Entier(10) + Entier(0) + std::string(90, '\xff'),
         [](const Reglages& r) {
             // Bytes past the 110 of the format are ignored. The two single bytes after the
             // designations set SensFil and DemanderMarge, and the second integer after them sets
             // UniteRecap.
             EXPECT_EQ(r.Options.DesignationPieces, "d");
             EXPECT_EQ(r.Options.SensFil, 0);
             EXPECT_EQ(r.Options.DemanderMarge, 1);
             EXPECT_EQ(r.Options.ModeAffichage, ModeCotes::NettesSeules);
             EXPECT_EQ(r.Options.UniteRecap, 0);
         }},
        {"vitrages, dernier enregistrement court", "FVitrages.dat",
         Champ("Float", 50) + Champ("Arm\xe9", 50) + "Imprim\xe9 sans fin",
         [](const Reglages& r) {
             // Records are 50 bytes. A short last record is still read to its end, and the cp1252
             // é comes back as UTF-8.
             EXPECT_EQ(r.Essences, (std::vector<std::string>{"Float", "Armé", "Imprimé sans fin"}));
         }},
        {"N au-delà du fichier", "FDimPanneaux.dat", Entier(5) + unRecord + unRecord + "\x01\x02",
         [](const Reglages& r) { EXPECT_EQ(r.DimPanneaux.size(), 2u); }},
        {"N immense", "FDimPanneaux.dat", Entier(INT32_MAX) + unRecord,
         [](const Reglages& r) {
             // Whatever the count says, only whole records present are read: two of five announced
             // with the stray 2 bytes dropped, one of INT32_MAX. A negative or truncated count
             // gives an empty list.
             EXPECT_EQ(r.DimPanneaux, (std::vector<DIMENSIONS>{{3000, 2000, 6, 2}}));
         }},
        {"N négatif", "FDimPieces.dat", Entier(-3) + unRecord,
         [](const Reglages& r) { EXPECT_TRUE(r.DimPieces.empty()); }},
        {"N tronqué", "FDimPieces.dat", "\x02",
         [](const Reglages& r) { EXPECT_TRUE(r.DimPieces.empty()); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        DossierTemporaire d;
        d.Ecrire(c.fichier, c.octets);
        c.verifier(LireReglages(d.chemin()));
    }
}

TEST(Reglages, LeChoixDOptimisationAbimeGardeLeDefautDeChaqueValeurFausse) {
    using enum ModeOptimisation;
    // Keys and values are trimmed of spaces, tabs and CR. Mode takes only the exact words qualite
    // or standard. Budget takes a plain decimal with a point and an allowed exponent; accepted
    // values here run from 0.1 to 3600, with no sign, nan or inf. A bad value keeps the one before
    // it, a later good one replaces it, and unknown keys are ignored. Defaults are Standard and a
    // budget of 1.
    const struct {
        const char* contenu;
        ChoixOptimisation attendu;
    } cas[] = {
        {"", {}},
        {"mode=qualite\r\nbudget=0.1\r\n", {Qualite, 0.1}},
        {" mode = qualite \n\tbudget= 3600", {Qualite, 3600}},
        {"mode=standard\nbudget=1e2\n", {Standard, 100}},
        {"mode=qualite\nbudget=abc\ncouleur=bleu\n", {Qualite, 1}},
        {"mode=Qualite\nbudget=2,5\n", {}},
        {"mode=qualité\nbudget=2.5s\n", {}},
        {"mode=qualite=oui\nbudget=\n", {}},
        {"budget=0.05", {}},
        {"budget=3600.5", {}},
        {"budget=-1", {}},
        {"budget=+2", {}},
        {"budget=nan\nbudget=inf\n", {}},
        {"budget=2\nbudget=3\nbudget=0", {Standard, 3}},
        {"qualite\n=\n\n\x01\xff", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        DossierTemporaire d;
        d.Ecrire("Optimisation.dat", c.contenu);
        const Reglages r = LireReglages(d.chemin());
        EXPECT_EQ(r.Optimisation, c.attendu);
        // Reading never flags the choice for writing, whatever the file held.
        EXPECT_FALSE(r.Marques.Optimisation);
    }
}

TEST(Reglages, LesNumerosDeCoupesSeulementSurUnOuiOuUnNonLisibles) {
    // The last readable line wins. Only the exact lowercase oui or non is read, and the default is
    // false.
    const struct {
        const char* contenu;
        bool attendu;
    } cas[] = {
        {"numeros=oui\n", true},
        {" numeros = oui \r\n", true},
        {"numeros=non\nnumeros=oui", true},
        {"numeros=oui\nnumeros=non", false},
        {"numeros=OUI", false},
        {"numeros=1", false},
        {"numeros=oui=non", false},
        {"\x01\xff", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        DossierTemporaire d;
        d.Ecrire("Coupes.dat", c.contenu);
        const Reglages r = LireReglages(d.chemin());
        EXPECT_EQ(r.AfficherCoupes, c.attendu);
        EXPECT_FALSE(r.Marques.Coupes);
    }
}

TEST(Reglages, LaChuteMinimaleSeulementSurDesCotesLisibles) {
    // Each side is accepted from 1 to 100000 in plain digits, with a default of 300. A width given
    // alone is kept, but a pair whose length ends below its width reverts to both defaults.
    const struct {
        const char* contenu;
        TailleChute attendue;
    } cas[] = {
        {"longueur=600\nlargeur=400\n", {600, 400}},
        {" largeur = 200 \r\n", {300, 200}},
        {"longueur=250", {300, 300}}, // narrower than the default width: both defaults
        {"longueur=0\nlargeur=-5", {300, 300}},
        {"longueur=6OO\nlargeur=4.5", {300, 300}},
        {"longueur=100001", {300, 300}},
        {"longueur=100000\nlargeur=100000", {100000, 100000}},
        {"\x01\xff", {300, 300}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        DossierTemporaire d;
        d.Ecrire("Chutes.dat", c.contenu);
        const Reglages r = LireReglages(d.chemin());
        EXPECT_EQ(r.ChuteMini, c.attendue);
        EXPECT_FALSE(r.Marques.Chutes);
    }
}

// The choice lives in its own file: the six others are read and written as
// they would be without it.
TEST(Reglages, LeChoixDOptimisationNeTouchePasAuxAutresFichiers) {
    DossierTemporaire sans, avec;
    Reglages r;
    r.UniteJob = {10.0f, "cm"};
    r.Essences = {"Float"};
    r.DimPanneaux = {{3210, 2250, 4, DebitSimple}};
    // The seventh flag is the optimisation's, set only for the second write.
    r.Marques = {true, true, true, true, true, true, false};
    EXPECT_TRUE(EcrireReglages(sans.chemin(), r).empty());
    r.Optimisation = {ModeOptimisation::Qualite, 30};
    r.Marques.Optimisation = true;
    EXPECT_TRUE(EcrireReglages(avec.chemin(), r).empty());

    EXPECT_FALSE(std::filesystem::exists(sans.chemin() / "Optimisation.dat"));
    std::set<std::string> autres = Fichiers(avec);
    EXPECT_EQ(autres.erase("Optimisation.dat"), 1u);
    EXPECT_EQ(autres, Fichiers(sans));
    // Every other file must match byte for byte.
    for (const auto& nom : autres)
        EXPECT_EQ(avec.Lire(nom), sans.Lire(nom)) << nom;

    Reglages lu = LireReglages(avec.chemin());
    EXPECT_EQ(lu.Optimisation, r.Optimisation);
    // Once the choice is reset, the two reads must agree.
    lu.Optimisation = {};
    EXPECT_EQ(lu, LireReglages(sans.chemin()));

    // Only the choice marked: only its file is written.
    DossierTemporaire seul;
    // Designated initialisation leaves every other flag false.
    r.Marques = {.Optimisation = true};
    EXPECT_TRUE(EcrireReglages(seul.chemin(), r).empty());
    EXPECT_EQ(Fichiers(seul), (std::set<std::string>{"Optimisation.dat"}));
}

TEST(Reglages, EcrituresEchoueesSignaleesLesAutresFaites) {
    DossierTemporaire d;
    // A folder named Options.dat makes that one write fail.
    std::filesystem::create_directory(d.chemin() / "Options.dat");
    Reglages r;
    // Flags for the unit, language and options only.
    r.Marques = {true, true, true, false, false, false};
    const auto echecs = EcrireReglages(d.chemin(), r);
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_EQ(echecs[0].fichier, "Options.dat");
    EXPECT_FALSE(echecs[0].raison.empty());
    // The unit file is written in full although the options write failed.
    EXPECT_EQ(d.Lire("Unite.dat").size(), 19u);
}

TEST(Reglages, SuppressionDesOptions) {
    DossierTemporaire d;
    d.Ecrire("Options.dat", "x");
    // An empty string means success, also when the file is already gone.
    EXPECT_EQ(SupprimerOptions(d.chemin()), "");
    EXPECT_FALSE(std::filesystem::exists(d.chemin() / "Options.dat"));
    EXPECT_EQ(SupprimerOptions(d.chemin()), "");
    // Without the file, the designations no longer come from it.
    EXPECT_FALSE(LireReglages(d.chemin()).DesignationsDuFichier);
}

// The label stock is kept alone in its file, and a damaged value leaves the default.
TEST(Reglages, LeFormatDEtiquettesSeGardeDansSonFichier) {
    using enum FormatEtiquettes;
    // Each stock written alone gives one file of a single format= line and reads back the same.
    for (const auto format : {A4_3x8, A4_2x8, A4_3x7, Rouleau}) {
        DossierTemporaire d;
        Reglages r;
        r.Etiquettes = format;
        r.Marques = {.Etiquettes = true};
        EXPECT_TRUE(EcrireReglages(d.chemin(), r).empty());
        EXPECT_EQ(Fichiers(d), (std::set<std::string>{"Etiquettes.dat"}));
        EXPECT_EQ(d.Lire("Etiquettes.dat"),
                  "format=" + std::string(NomFormatEtiquettes(format)) + "\n");
        EXPECT_EQ(LireReglages(d.chemin()).Etiquettes, format);
    }
    // Keys and values are trimmed and names match with their case, so 3X7 is ignored and the
    // earlier 2x8 stays. An unknown name or a line without = keeps the A4_3x8 default.
    const struct {
        const char* contenu;
        FormatEtiquettes attendu;
    } cas[] = {
        {" format = rouleau \r\n", Rouleau},
        {"format=2x8\nformat=3X7\n", A4_2x8},
        {"format=4x10\n", A4_3x8},
        {"rouleau\n", A4_3x8},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.contenu);
        DossierTemporaire d;
        d.Ecrire("Etiquettes.dat", c.contenu);
        EXPECT_EQ(LireReglages(d.chemin()).Etiquettes, c.attendu);
    }
}
