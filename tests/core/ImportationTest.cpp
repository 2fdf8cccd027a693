/*
 * Checks LireListePieces, which turns a semicolon-separated list of pieces (reference,
 * designation, count, length, width, thickness, glass type) into pieces, and PreparerDebitImporte,
 * which builds a job from that list. Each read returns an issue: Importee with the list, the
 * unknown glass type names and the changes made; Refusee with every bad line numbered; Erreur for
 * a list that fails as a whole; or FichierVide. Dimensions are multiplied by a unit factor into
 * millimetres. The tests cover encodings, line ends, decimal numbers, reference renaming, proposed
 * sheets and a round trip through Exporter.
 */
#include "documents/Importation.h"
#include "documents/Exportation.h"

#include "FabriqueDebit.h"
#include "strings/Texte.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>

using namespace tavelune;

namespace {

// Index 0 is Float and 1 is Armé, which the expected Essence values refer to.
const std::vector<std::string> Essences = {"Float", "Armé"};

// Defaults to millimetres with no header line.
ResultatImport Importer(std::string_view octets, float facteur = 1.0f, bool entetes = false) {
    return LireListePieces(octets, entetes, facteur, Essences);
}

} // namespace

TEST(Importation, LignesLues) {
    struct Cas {
        const char* nom;
        std::string octets;
        float facteur;
        bool entetes;
        std::function<void(const ListeImportee&)> verifier;
    };
    const Cas cas[] = {
        {"millimètres, longueur et largeur échangées", "a;b;2;300;500;4;Float\n", 1.0f, false,
         [](const ListeImportee& l) {
             // 300 by 500: the length is the larger side, so the two are swapped and the piece
             // marked Vertical; Surface is 500 * 300 = 150000.
             ASSERT_EQ(l.Pieces.size(), 1u);
             const TPiece& p = l.Pieces[0];
             EXPECT_EQ(p.Longueur, 500);
             EXPECT_EQ(p.Largeur, 300);
             EXPECT_EQ(p.Sens, Vertical);
             EXPECT_EQ(p.Nb, 2);
             EXPECT_EQ(p.Epaisseur, 4);
             EXPECT_EQ(p.Essence, 0);
             EXPECT_EQ(p.Surface, 150000);
             EXPECT_EQ(p.RectCoupe, (MONRect{0, 300, 500, 0}));
             EXPECT_EQ(l.References, (std::vector<std::string>{"a"}));
             EXPECT_EQ(l.Designations, (std::vector<std::string>{"b"}));
         }},
        {"centimètres, épaisseur 0, type inconnu", "a;b;1;25;20;0; Feuilleté \n", 10.0f, false,
         [](const ListeImportee& l) {
             // 25 and 20 cm times 10 give 250 by 200, not swapped; a thickness of 0 becomes 10 mm,
             // and a name not in the list, even once trimmed, gives -1.
             ASSERT_EQ(l.Pieces.size(), 1u);
             EXPECT_EQ(l.Pieces[0].Longueur, 250);
             EXPECT_EQ(l.Pieces[0].Largeur, 200);
             EXPECT_EQ(l.Pieces[0].Sens, Horizontal);
             EXPECT_EQ(l.Pieces[0].Epaisseur, 10);
             EXPECT_EQ(l.Pieces[0].Essence, -1);
         }},
        {"pouces tronqués", "a;b;1;10;10;1;Float\n", FacteurPouce(), false,
         [](const ListeImportee& l) {
             // 10 and 1 in inches truncate to 253 and 25 mm.
             ASSERT_EQ(l.Pieces.size(), 1u);
             EXPECT_EQ(l.Pieces[0].Longueur, 253);
             EXPECT_EQ(l.Pieces[0].Epaisseur, 25);
         }},
        {"ligne d'entêtes sautée, numéros",
         "Réf;Desc;Nb\na;b;1;100;50;4;Float\nc;d;3;80;60;4;Armé\n", 1.0f, true,
         [](const ListeImportee& l) {
             // With the header skipped, Numero and IndexDesignation count pieces from 0, so the
             // second line gets 1.
             ASSERT_EQ(l.Pieces.size(), 2u);
             EXPECT_EQ(l.Pieces[1].Numero, 1);
             EXPECT_EQ(l.Pieces[1].IndexDesignation, 1);
             EXPECT_EQ(l.Pieces[1].Essence, 1);
         }},
        {"lignes blanches sautées partout, CR LF, dernière ligne sans fin",
         "\r\n \t\na;b;1;100;50;4;Float\r\n\r\n\nc;d;1;100;50;4;Float\r\n  \ne;f;1;100;50;4;Float",
         1.0f, false,
         [](const ListeImportee& l) {
             // Blank and whitespace-only lines are skipped wherever they are, and the last line is
             // read without a line end.
             EXPECT_EQ(l.References, (std::vector<std::string>{"a", "c", "e"}));
             EXPECT_EQ(l.Pieces.at(2).Essence, 0);
         }},
        {"champs vides : aucune ligne jointe", ";;1;100;50;;\nb;;2;100;50; ;Float\n", 1.0f, false,
         [](const ListeImportee& l) {
             // The empty reference becomes "a", the first free name; the empty thickness becomes
             // 10 mm and the empty glass type -1.
             ASSERT_EQ(l.Pieces.size(), 2u);
             EXPECT_EQ(l.References, (std::vector<std::string>{"a", "b"}));
             EXPECT_EQ(l.Designations, (std::vector<std::string>{"", ""}));
             EXPECT_EQ(l.Pieces[0].Epaisseur, 10);
             EXPECT_EQ(l.Pieces[0].Essence, -1);
             EXPECT_EQ(l.Pieces[1].Nb, 2);
             EXPECT_EQ(l.Pieces[1].Essence, 0);
         }},
        {"UTF-8 avec BOM",
         "\xEF\xBB\xBF"
         "a;Fenêtre;1;100;50;4;Armé\n",
         1.0f, false,
         [](const ListeImportee& l) {
             // The BOM is dropped before the first field.
             EXPECT_EQ(l.References, (std::vector<std::string>{"a"}));
             EXPECT_EQ(l.Designations, (std::vector<std::string>{"Fenêtre"}));
             EXPECT_EQ(l.Pieces.at(0).Essence, 1);
         }},
        {"UTF-8 sans BOM", "a;Fenêtre;1;100;50;4;Armé\n", 1.0f, false,
         [](const ListeImportee& l) {
             EXPECT_EQ(l.Designations, (std::vector<std::string>{"Fenêtre"}));
             EXPECT_EQ(l.Pieces.at(0).Essence, 1);
         }},
        {"Windows-1252", "a;Fen\xeatre;1;100;50;4;Arm\xe9\n", 1.0f, false,
         [](const ListeImportee& l) {
             // Single-byte Windows-1252 text reads as the same UTF-8 designation and still matches
             // Armé.
             EXPECT_EQ(l.Designations, (std::vector<std::string>{"Fenêtre"}));
             EXPECT_EQ(l.Pieces.at(0).Essence, 1);
         }},
        {"champ très long coupé", "a;" + std::string(100000, 'x') + ";1;100;50;4;Float\n", 1.0f,
         false, [](const ListeImportee& l) { EXPECT_EQ(l.Designations.at(0).size(), 49u); }},
    };
    // SCOPED_TRACE names the failing case; the last case shows a 100000-byte designation cut to 49
    // bytes.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const ResultatImport r = Importer(c.octets, c.facteur, c.entetes);
        ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
        c.verifier(r.liste);
    }
}

// Dimensions with a decimal comma or point: the exact value times the unit's
// factor, truncated toward zero.
TEST(Importation, NombresDecimaux) {
    struct Cas {
        const char* longueur;
        float facteur;
        int32_t mm;
    };
    // Worked values: 1,005 m must give exactly 1005 mm; 0,0019 m is 1,9 mm, truncated to 1; "25,"
    // and ",5" are read with one side of the separator empty; 2147483,647 m is the largest int32_t
    // in millimetres.
    const Cas cas[] = {
        {"39,6", 10.0f, 396},
        {"1,005", 1000.0f, 1005},
        {"1.605", 1000.0f, 1605},
        {" 2500 ", 1.0f, 2500},
        {"\t12,5 ", 1.0f, 12},
        {"0,0019", 1000.0f, 1},
        {"10", FacteurPouce(), 253},
        {"10,5", FacteurPouce(), 266},
        {"25,", 10.0f, 250},
        {",5", 10.0f, 5},
        {"+7", 1.0f, 7},
        {"2147483,647", 1000.0f, 2147483647},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.longueur);
        // The width is 1 times the factor, so when the given length is shorter the piece is
        // swapped and the value lands in Largeur: 0,0019 m gives 1 mm against a 1000 mm width.
        const ResultatImport r =
            Importer(std::string("a;b;1;") + c.longueur + ";1;0,5;Float\n", c.facteur);
        ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
        const TPiece& p = r.liste.Pieces.at(0);
        EXPECT_EQ(p.Sens == Vertical ? p.Largeur : p.Longueur, c.mm);
    }
    // A thickness below a millimetre truncates to 0, taken as 10 mm.
    EXPECT_EQ(Importer("a;b;1;100;50;0,5;Float\n").liste.Pieces.at(0).Epaisseur, 10);
}

// Every refused line is named with its number in the file and its reason;
// nothing is imported.
TEST(Importation, LignesRefusees) {
    struct Cas {
        std::string ligne;
        std::string raison;
    };
    // Each reason quotes the field as written: the count must be a whole number of at least 1,
    // dimensions must be numbers of at least 1 mm that fit in int32_t, and the thickness may not
    // be negative; a NUL byte, kept by giving the string its length of 23, means the file is not
    // text.
    const Cas cas[] = {
        {"a;b;deux;100;50;4;Float", "le nombre « deux » n'est pas un entier"},
        {"a;b;2,5;100;50;4;Float", "le nombre « 2,5 » n'est pas un entier"},
        {"a;b;0;100;50;4;Float", "le nombre « 0 » est inférieur à 1"},
        {"a;b;;100;50;4;Float", "le nombre «  » n'est pas un entier"},
        {"a;b;1;100;50;4;Float;", "8 champs au lieu de 7"},
        {"a;b;1;100;50;4", "6 champs au lieu de 7"},
        {"a;b;1;1 000;50;4;Float", "la longueur « 1 000 » n'est pas un nombre"},
        {"a;b;1;100;;4;Float", "la largeur «  » n'est pas un nombre"},
        {"a;b;1;0,9;50;4;Float", "la longueur « 0,9 » fait moins de 1 mm"},
        {"a;b;1;100;-50;4;Float", "la largeur « -50 » fait moins de 1 mm"},
        {"a;b;1;3000000000;50;4;Float", "la longueur « 3000000000 » est trop grande"},
        {"a;b;1;" + std::string(30, '1') + ";50;4;Float",
         "la longueur « " + std::string(30, '1') + " » est trop grande"},
        {"a;b;1;100;50;4 mm;Float", "l'épaisseur « 4 mm » n'est pas un nombre"},
        {"a;b;1;100;50;-4;Float", "l'épaisseur « -4 » est négative"},
        {std::string("a;b\0c;1;100;50;4;Float", 23), "octet nul : ce n'est pas un fichier texte"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        const ResultatImport r = Importer("x;y;1;100;50;4;Float\n" + c.ligne + "\n");
        EXPECT_EQ(r.issue, IssueImport::Refusee);
        EXPECT_EQ(r.raison,
                  std::string("Lignes refusées, rien n'a été importé :\nligne 2 : ") + c.raison);
        EXPECT_TRUE(r.liste.Pieces.empty());
    }
}

TEST(Importation, UnMessageNommeToutesLesLignesRefusees) {
    // Line numbers count the header and blank lines, so the bad lines are 4 and 6.
    const ResultatImport r = Importer("Référence;Description;Nombre\n"
                                      "a;b;1;100;50;4;Float\n"
                                      "\n"
                                      "c;d;deux;100;50;4;Float\r\n"
                                      "e;f;1;100;50;4;Float\n"
                                      "g;h;1;x;50;4;Float",
                                      1.0f, true);
    EXPECT_EQ(r.issue, IssueImport::Refusee);
    EXPECT_EQ(r.raison, "Lignes refusées, rien n'a été importé :\n"
                        "ligne 4 : le nombre « deux » n'est pas un entier\n"
                        "ligne 6 : la longueur « x » n'est pas un nombre");
    // Without the header flag, the header is refused as line 1.
    EXPECT_EQ(Importer("Référence;Description;Nombre;Longueur;Largueur;Epaisseur;Type\n"
                       "a;b;1;100;50;4;Float\n")
                  .raison,
              "Lignes refusées, rien n'a été importé :\n"
              "ligne 1 : le nombre « Nombre » n'est pas un entier");
    // A file that is no list is not listed line by line.
    std::string binaire;
    // 150 refused lines: the message lists 100 and sums up the rest, so its newlines are one after
    // the title, 99 between listed lines and one before the summary, 101 in all.
    for (int i = 0; i < 150; ++i)
        binaire += "\x01\x02\n";
    const std::string m = Importer(binaire).raison;
    EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 101);
    EXPECT_TRUE(m.ends_with("\net 50 autres lignes refusées")) << m;
}

TEST(Importation, FichiersRefuses) {
    // 600000 + 400001 copies are over the copy limit for the whole list, an error of the list
    // rather than a refused line; a whitespace-only file has no piece; an empty file has its own
    // issue.
    const std::pair<const char*, std::string> cas[] = {
        {"trop d'exemplaires", "a;b;600000;100;50;4;Float\nc;d;400001;100;50;4;Float\n"},
        {"aucune pièce", " \r\n\t\n"},
    };
    for (const auto& [nom, octets] : cas) {
        const ResultatImport r = Importer(octets);
        EXPECT_EQ(r.issue, IssueImport::Erreur) << nom;
        EXPECT_FALSE(r.raison.empty()) << nom;
        EXPECT_TRUE(r.liste.Pieces.empty()) << nom;
    }
    EXPECT_EQ(Importer("").issue, IssueImport::FichierVide);
}

// References that cannot stay get the first free name of a … zzz, in line
// order; every change is reported with its line.
TEST(Importation, ReferencesUniquesEtCourtes) {
    struct Cas {
        const char* nom;
        std::vector<std::string> references;
        std::vector<std::string> attendues;
        std::vector<std::string> modifications;
    };
    // In the second case "a" and "b" are kept, so the empty reference gets "c", "abcd" gets "d"
    // and the second "b" gets "e": a name kept on any line, even a later one, is skipped.
    const Cas cas[] = {
        {"gardées", {"a", "Ré1", "xyz"}, {"a", "Ré1", "xyz"}, {}},
        {"vide, longue, répétée",
         {"", "b", "abcd", "b", "a"},
         {"c", "b", "d", "e", "a"},
         {"ligne 1 : pièce sans référence, elle reçoit « c »",
          "ligne 3 : la référence « abcd » a plus de 3 caractères, elle devient « d »",
          "ligne 4 : la référence « b » est déjà prise, elle devient « e »"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string octets;
        for (const auto& ref : c.references)
            octets += ref + ";v;1;100;50;4;Float\n";
        const ResultatImport r = Importer(octets);
        ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
        EXPECT_EQ(r.liste.References, c.attendues);
        EXPECT_EQ(r.modifications, c.modifications);
    }

    // p1 … p120: p100 … p120 have 4 characters and must not become ten "p10".
    std::string octets = "Référence;Désignation\n";
    // References up to p99 fit in 3 characters, and p100 to p120 get a to u; each 60-byte
    // designation is cut to 49, so there are 120 cut messages plus 21 renames.
    for (int i = 1; i <= 120; ++i)
        octets += "p" + std::to_string(i) + ";" + std::string(60, 'd') + ";1;100;50;4;Float\n";
    const ResultatImport r = Importer(octets, 1.0f, true);
    ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
    const auto& refs = r.liste.References;
    EXPECT_EQ(std::set<std::string>(refs.begin(), refs.end()).size(), 120u);
    EXPECT_EQ(refs[98], "p99");
    EXPECT_EQ(refs[99], "a"); // p100
    EXPECT_EQ(refs[119], "u");
    ASSERT_EQ(r.modifications.size(), 21u + 120u);
    EXPECT_EQ(r.modifications[0], "ligne 2 : la désignation est coupée à 49 caractères : « " +
                                      std::string(49, 'd') + " »");
    EXPECT_EQ(r.modifications[99],
              "ligne 101 : la référence « p100 » a plus de 3 caractères, elle devient « a »");

    // Past zzz there is no name left: the list is refused, not given duplicates.
    std::string sansReference;
    // 26 + 26 * 26 + 26 * 26 * 26 names run from a to zzz; one more line without a reference has
    // none left.
    for (int i = 0; i < 26 + 26 * 26 + 26 * 26 * 26 + 1; ++i)
        sansReference += ";v;1;100;50;4;Float\n";
    EXPECT_EQ(Importer(sansReference).issue, IssueImport::Erreur);
}

TEST(Importation, VitragesInconnusSignalesUneFois) {
    // Unknown names are listed once each in the order first seen; surrounding spaces are trimmed,
    // and an empty field or Non spécifié gives -1 without being listed.
    const ResultatImport r = Importer("a;v;1;100;50;4;Trempé\nb;v;1;100;50;4; Float \n"
                                      "c;v;1;100;50;4;Trempé\nd;v;1;100;50;4;Non spécifié\n"
                                      "e;v;1;100;50;4;\nf;v;1;100;50;4;Opale\n");
    ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
    EXPECT_EQ(r.vitragesInconnus, (std::vector<std::string>{"Trempé", "Opale"}));
    std::vector<int32_t> essences;
    for (const auto& p : r.liste.Pieces)
        essences.push_back(p.Essence);
    EXPECT_EQ(essences, (std::vector<int32_t>{-1, 0, -1, -1, -1, -1}));
}

TEST(Importation, PropositionDesPlaques) {
    OptionsProgramme options; // 2500 x 1250 by default
    struct Cas {
        const char* nom;
        const char* octets;
        std::vector<std::pair<int32_t, int32_t>> plaques;
        int32_t typeDebit;
    };
    // Pieces too large for the default sheet give one sheet of 3020 by 2020, and one thickness
    // with no known glass type gives a simple job. Two thicknesses, or two glass types at one
    // thickness, give a complex job with the default sheet first and a sheet of 1020 by 520, the
    // piece plus 20 mm each way, second.
    const Cas cas[] = {
        {"une plaque agrandie",
         "a;p;1;3000;1000;4;X\nb;q;1;2000;1400;4;Y\nc;r;1;500;400;4;X\n",
         {{3020, 2020}},
         DebitSimple},
        {"deux épaisseurs",
         "a;p;1;1000;500;4;Float\nb;q;1;1000;500;6;Float\n",
         {{2500, 1250}, {1020, 520}},
         DebitComplexe},
        {"type par plaque",
         "a;p;1;1000;500;4;Float\nb;q;1;1000;500;4;Armé\n",
         {{2500, 1250}, {1020, 520}},
         DebitComplexe},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ResultatImport r = Importer(c.octets);
        ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison;
        Debit debit;
        // Three leftover sheets show that the proposal replaces PanneauxSaisis rather than adding
        // to it.
        debit.PanneauxSaisis.resize(3);
        EXPECT_EQ(PreparerDebitImporte(debit, std::move(r.liste), options), "");

        // Whatever the list, the job gets margins of 10, a kerf of 3 and one designation per
        // piece.
        EXPECT_EQ(debit.MargesJob, (Marges{10, 10, 0, 0, 0}));
        EXPECT_EQ(debit.TraitScie, 3);
        EXPECT_EQ(debit.TypeDebit, c.typeDebit);
        EXPECT_EQ(debit.Designations.size(), debit.PiecesSaisies.size());
        ASSERT_EQ(debit.PanneauxSaisis.size(), c.plaques.size());
        // Each proposed sheet is new: its rectangle covers the whole sheet and is its only offcut,
        // Nb is 1, and sheet i has the thickness of piece i.
        for (std::size_t i = 0; i < c.plaques.size(); ++i) {
            const Panneau_p& p = debit.PanneauxSaisis[i];
            const auto [longueur, largeur] = c.plaques[i];
            EXPECT_EQ(p.Longueur, longueur);
            EXPECT_EQ(p.Largeur, largeur);
            EXPECT_EQ(p.Rect, (MONRect{0, largeur, longueur, 0}));
            EXPECT_EQ(p.Surface, longueur * largeur);
            EXPECT_EQ(p.Chutes, (std::vector<MONRect>{p.Rect}));
            EXPECT_EQ(p.Nb, 1);
            EXPECT_EQ(p.Epaisseur, debit.PiecesSaisies[i].Epaisseur);
        }
    }
}

// An exported list read back in the same unit gives the same pieces: exactly
// in mm and cm, to the export's precision in m and pouces.
TEST(Importation, RelitLExportTexteEtLExemple) {
    Debit job;
    job.TypeDebit = DebitComplexe;
    // Glass types i % 3 - 1 give -1, 0, 1 and -1, covering no type and both names of the list.
    const int32_t cotes[][3] = {{1605, 1202, 4}, {2505, 999, 6}, {333, 333, 8}, {4999, 17, 10}};
    for (int32_t i = 0; i < 4; ++i) {
        job.PiecesSaisies.push_back(
            test::Piece(cotes[i][0], cotes[i][1], Horizontal, i + 1, i, cotes[i][2], i % 3 - 1));
        job.Designations.push_back("Vitrage n°" + std::to_string(i + 1));
        job.References.push_back(LettresPiece(i));
    }
    // The labels include the text written for no glass type, which the import must read back as
    // -1.
    const EntetesExport entetes = {"Référence", "Désignation",  "Nombre",
                                   "Longueur",  "Largeur",      "Epaisseur",
                                   "Vitrage",   "Non spécifié", "Débit"};
    const std::pair<float, int32_t> unites[] = {
        {1.0f, 0}, {10.0f, 0}, {1000.0f, 10}, {FacteurPouce(), 1}}; // factor, mm of tolerance
    // Millimetres and centimetres must give equal pieces; metres allow 10 mm and inches 1 mm of
    // difference on each dimension.
    for (const auto& [facteur, tolerance] : unites) {
        SCOPED_TRACE(facteur);
        // Exported with a comma as the decimal separator and read back with the header flag set.
        const std::string texte =
            Exporter(FormatExport::Texte, job, Essences, facteur, entetes, ',');
        const ResultatImport r = LireListePieces(texte, true, facteur, Essences);
        ASSERT_EQ(r.issue, IssueImport::Importee) << r.raison << "\n" << texte;
        EXPECT_EQ(r.liste.Designations, job.Designations);
        EXPECT_EQ(r.liste.References, job.References);
        EXPECT_TRUE(r.modifications.empty());
        EXPECT_TRUE(r.vitragesInconnus.empty());
        ASSERT_EQ(r.liste.Pieces.size(), job.PiecesSaisies.size());
        for (std::size_t i = 0; i < job.PiecesSaisies.size(); ++i) {
            const TPiece& lu = r.liste.Pieces[i];
            const TPiece& ecrit = job.PiecesSaisies[i];
            if (tolerance == 0) {
                EXPECT_EQ(lu, ecrit);
                continue;
            }
            EXPECT_EQ(lu.Nb, ecrit.Nb);
            EXPECT_EQ(lu.Essence, ecrit.Essence);
            EXPECT_NEAR(lu.Longueur, ecrit.Longueur, tolerance);
            EXPECT_NEAR(lu.Largeur, ecrit.Largeur, tolerance);
            EXPECT_NEAR(lu.Epaisseur, ecrit.Epaisseur, tolerance);
        }
    }

    // The example list kept in the sources must import against its own glass type names.
    std::ifstream flux(std::string(TAVELUNE_SOURCE_DIR) + "/examples/liste-pieces.csv",
                       std::ios::binary);
    const std::string exemple{std::istreambuf_iterator<char>(flux),
                              std::istreambuf_iterator<char>()};
    const ResultatImport e = LireListePieces(exemple, true, 1.0f, {"Float", "Imprimé"});
    ASSERT_EQ(e.issue, IssueImport::Importee) << e.raison;
    EXPECT_EQ(e.liste.Pieces.size(), 8u);
    EXPECT_EQ(e.liste.Designations[5], "Étagère vitrée");
    EXPECT_EQ(e.liste.Pieces[6].Essence, 1);
}

// A list is imported only when the job it makes can be saved and reopened.
TEST(Importation, UneListeTropLonguePourUnFichierDeDebitEstRefusee) {
    // Builds pieces of 500 by 400 whose thickness cycles over epaisseurs values starting at 4 mm.
    const auto job = [](int32_t pieces, int32_t epaisseurs) {
        ListeImportee liste;
        for (int32_t i = 0; i < pieces; ++i) {
            TPiece p;
            p.Longueur = 500;
            p.Largeur = 400;
            p.Epaisseur = 4 + i % epaisseurs;
            p.Nb = 1;
            p.Numero = i;
            ReinitialiserPiece(p);
            liste.Pieces.push_back(p);
            liste.Designations.push_back("v");
            liste.References.push_back("a");
        }
        return liste;
    };
    struct Cas {
        int32_t pieces, epaisseurs;
        const char* raison;
    };
    // 500000 pieces fit in a job file and 560000 do not; 100001 distinct thicknesses need 100001
    // sheets.
    const Cas cas[] = {{500'000, 1, ""},
                       {560'000, 1, "débit trop grand pour son fichier"},
                       {100'001, 100'001, "trop de plaques"}};
    for (const auto& c : cas) {
        Debit debit;
        debit.TraitScie = 7;
        EXPECT_EQ(PreparerDebitImporte(debit, job(c.pieces, c.epaisseurs), OptionsProgramme{}),
                  c.raison);
        // A refused list leaves the kerf at 7; an accepted one sets it to 3.
        EXPECT_EQ(debit.TraitScie, *c.raison ? 7 : 3) << c.pieces;
    }
}
