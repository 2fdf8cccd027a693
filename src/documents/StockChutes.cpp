#include "documents/StockChutes.h"

#include "model/Reglages.h"

#include <sqlite3.h>

#include <limits>
#include <memory>
#include <system_error>

namespace tavelune {

namespace fs = std::filesystem;

namespace {

// Written into the file's header: a database that carries another number is not
// one of ours, or comes from a later version of the program.
constexpr int VersionStock = 1;
// Another program writing the stock at the same moment is waited for this long.
constexpr int AttenteOccupeMs = 2000;
constexpr std::size_t TexteMaxStock = 4096;

// Numbers are never given twice (AUTOINCREMENT): a job saved with the number of
// an offcut that has since left the stock must not take out another one.
constexpr const char* SchemaStock = R"(
CREATE TABLE Chutes (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Longueur INTEGER NOT NULL CHECK (Longueur > 0),
    Largeur INTEGER NOT NULL CHECK (Largeur > 0 AND Largeur <= Longueur),
    Epaisseur INTEGER NOT NULL CHECK (Epaisseur >= 0),
    Vitrage TEXT NOT NULL,
    Sens INTEGER NOT NULL CHECK (Sens BETWEEN 0 AND 2),
    Nb INTEGER NOT NULL CHECK (Nb >= 1),
    Fichier TEXT NOT NULL,
    Plaque INTEGER NOT NULL CHECK (Plaque >= 0),
    DateDecoupe TEXT NOT NULL,
    Entree TEXT NOT NULL
) STRICT;
CREATE TABLE Decoupes (
    Fichier TEXT NOT NULL,
    Empreinte TEXT NOT NULL,
    Date TEXT NOT NULL,
    PRIMARY KEY (Fichier, Empreinte)
) STRICT;
PRAGMA user_version = 1;
)";

constexpr const char* SelectionChutes =
    "SELECT Id, Longueur, Largeur, Epaisseur, Vitrage, Sens, Nb, Fichier, Plaque, DateDecoupe, "
    "Entree FROM Chutes ORDER BY Id";
constexpr const char* SelectionDecoupes = "SELECT Fichier, Empreinte, Date FROM Decoupes LIMIT 0";

// A change refused or failed; thrown inside this file only and handed back as a result.
struct Refus {
    IssueStock issue;
    std::string raison;
};

Refus Panne(std::string raison) {
    return {IssueStock::Echec, std::move(raison)};
}

std::string RaisonSqlite(int code) {
    if (code == SQLITE_READONLY_ROLLBACK)
        return "le stock doit être rétabli après une interruption, mais le fichier est en "
               "lecture seule";
    switch (code & 0xff) {
    case SQLITE_READONLY:
        return "le fichier est en lecture seule";
    case SQLITE_FULL:
        return "le disque est plein";
    case SQLITE_IOERR:
        return "erreur de lecture ou d'écriture sur le disque";
    case SQLITE_NOTADB:
        return "le fichier n'est pas un stock de chutes";
    case SQLITE_CORRUPT:
        return "le stock de chutes est endommagé";
    case SQLITE_CANTOPEN:
        return "le fichier ou son journal ne peut être ni ouvert ni créé";
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return "accès refusé";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "le stock est occupé par un autre programme";
    case SQLITE_NOMEM:
        return "mémoire insuffisante";
    default:
        return "erreur de la base de données (code " + std::to_string(code) + ")";
    }
}

// What is wrong with an offcut, empty when nothing is.
std::string DefautChute(const Chute& c) {
    if (c.Longueur <= 0 || c.Largeur <= 0)
        return "côté nul ou négatif";
    if (c.Largeur > c.Longueur)
        return "largeur plus grande que la longueur";
    if (c.Longueur > CoteMaxChute || c.Epaisseur > CoteMaxChute)
        return "dimension hors limites";
    if (c.Epaisseur < 0)
        return "épaisseur négative";
    if (c.Sens < Horizontal || c.Sens > Indifferent)
        return "sens des motifs inconnu";
    if (c.Nb < 1 || c.Nb > NombreMaxPlaques)
        return "nombre hors limites";
    if (c.Plaque < 0)
        return "numéro de plaque négatif";
    for (const std::string* texte : {&c.Vitrage, &c.Fichier, &c.DateDecoupe, &c.Entree})
        if (texte->size() > TexteMaxStock)
            return "texte trop long";
    return {};
}

void VerifierChute(const Chute& c) {
    if (const std::string defaut = DefautChute(c); !defaut.empty())
        throw Panne("chute refusée (" + defaut + ")");
}

void VerifierDecoupe(const Decoupe& d) {
    if (d.Empreinte.empty())
        throw Panne("débit sans empreinte");
    for (const std::string* texte : {&d.Fichier, &d.Empreinte, &d.Date})
        if (texte->size() > TexteMaxStock)
            throw Panne("texte trop long");
    for (const auto& [id, nb] : d.Sorties)
        if (id < 1 || nb < 1)
            throw Panne("sortie de chute invalide (n° " + std::to_string(id) + ", " +
                        std::to_string(nb) + ")");
    for (const Chute& c : d.Entrees)
        VerifierChute(c);
}

// One connection to the stock, open for the length of one call.
class Base {
public:
    enum class Acces { Lecture, Ecriture };

    Base(const fs::path& fichier, Acces acces) : fichier_(fichier) {
        std::error_code ec;
        const auto etat = fs::status(fichier, ec);
        // A pipe would block the program, a device is nobody's stock.
        if (fs::exists(etat) && !fs::is_regular_file(etat))
            throw Panne(Lieu("ce n'est pas un fichier ordinaire"));
        const int drapeaux = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE |
                             (acces == Acces::Ecriture ? SQLITE_OPEN_CREATE : 0);
        sqlite3* db = nullptr;
        const int code = sqlite3_open_v2(fichier.c_str(), &db, drapeaux, nullptr);
        db_.reset(db); // closed even when the open failed
        if (code != SQLITE_OK)
            Refuser(code);
        // Opened for reading only when the system refuses to write it.
        if (acces == Acces::Ecriture && sqlite3_db_readonly(db, "main") == 1)
            Refuser(SQLITE_READONLY);
        sqlite3_busy_timeout(db, AttenteOccupeMs);
        // The file may come from anywhere: its schema runs no function of ours
        // and cannot be altered by statements.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    }

    sqlite3* db() const { return db_.get(); }

    void Verifier(int code) const {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
            Refuser(code);
    }
    [[noreturn]] void Refuser(int code) const { throw Panne(Lieu(RaisonSqlite(code))); }
    // The reason, and the file it is about.
    std::string Lieu(const std::string& raison) const {
        return raison + " (" + fichier_.string() + ")";
    }

    void Executer(const char* sql) const {
        Verifier(sqlite3_exec(db(), sql, nullptr, nullptr, nullptr));
    }

private:
    struct Fermeture {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    fs::path fichier_;
    std::unique_ptr<sqlite3, Fermeture> db_;
};

// A prepared statement; values are always bound, never written into the SQL.
class Requete {
public:
    Requete(const Base& base, const char* sql) : base_(base) {
        base.Verifier(sqlite3_prepare_v2(base.db(), sql, -1, &stmt_, nullptr));
    }
    ~Requete() { sqlite3_finalize(stmt_); }
    Requete(const Requete&) = delete;
    Requete& operator=(const Requete&) = delete;

    Requete& Lier(int64_t valeur) {
        base_.Verifier(sqlite3_bind_int64(stmt_, ++lies_, valeur));
        return *this;
    }
    Requete& Lier(const std::string& texte) {
        base_.Verifier(sqlite3_bind_text(stmt_, ++lies_, texte.data(),
                                         static_cast<int>(texte.size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is there to read.
    bool Pas() {
        const int code = sqlite3_step(stmt_);
        base_.Verifier(code);
        return code == SQLITE_ROW;
    }
    bool EstEntier(int colonne) const {
        return sqlite3_column_type(stmt_, colonne) == SQLITE_INTEGER;
    }
    bool EstTexte(int colonne) const { return sqlite3_column_type(stmt_, colonne) == SQLITE_TEXT; }
    int64_t Entier(int colonne) const { return sqlite3_column_int64(stmt_, colonne); }
    std::string Texte(int colonne) const {
        const auto* octets = sqlite3_column_text(stmt_, colonne);
        const int taille = sqlite3_column_bytes(stmt_, colonne);
        return octets ? std::string(reinterpret_cast<const char*>(octets), taille) : std::string();
    }

private:
    const Base& base_;
    sqlite3_stmt* stmt_ = nullptr;
    int lies_ = 0;
};

// BEGIN ... COMMIT; anything that leaves before Valider rolls the whole change back.
class Transaction {
public:
    Transaction(const Base& base, const char* debut) : base_(base) { base.Executer(debut); }
    ~Transaction() {
        if (!sqlite3_get_autocommit(base_.db()))
            sqlite3_exec(base_.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Valider() { base_.Executer("COMMIT"); }

private:
    const Base& base_;
};

enum class Contenu { Vierge, Stock };

// Whether the statement compiles: the tables hold the columns it names.
bool Compile(const Base& base, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    const int code = sqlite3_prepare_v2(base.db(), sql, -1, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return code == SQLITE_OK;
}

// Whether the file holds our stock, or nothing at all yet (a new file, or one
// whose first write was undone); anything else is refused and left alone.
Contenu Reconnaitre(const Base& base) {
    Requete version(base, "PRAGMA user_version");
    version.Pas();
    const int64_t v = version.Entier(0);
    Requete objets(base, "SELECT count(*) FROM sqlite_schema");
    objets.Pas();
    if (v == 0 && objets.Entier(0) == 0)
        return Contenu::Vierge;
    if (v > VersionStock)
        throw Panne(base.Lieu("le stock de chutes vient d'une version plus récente du programme"));
    Requete tables(base, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
                         "('Chutes', 'Decoupes')");
    tables.Pas();
    const bool nosTables =
        tables.Entier(0) == 2 && Compile(base, SelectionChutes) && Compile(base, SelectionDecoupes);
    if (v != VersionStock || !nosTables)
        throw Panne(base.Lieu("le fichier n'est pas un stock de chutes"));
    return Contenu::Stock;
}

Chute LireChute(const Base& base, const Requete& r) {
    for (int colonne : {0, 1, 2, 3, 5, 6, 8})
        if (!r.EstEntier(colonne))
            throw Panne(base.Lieu("valeur non numérique dans le stock de chutes endommagé"));
    for (int colonne : {4, 7, 9, 10})
        if (!r.EstTexte(colonne))
            throw Panne(base.Lieu("texte absent dans le stock de chutes endommagé"));
    const auto entier = [&r](int colonne) {
        const int64_t v = r.Entier(colonne);
        // Out of range of int32: made invalid so that the check refuses it.
        using Limites = std::numeric_limits<int32_t>;
        return v < Limites::min() || v > Limites::max() ? int32_t{-1} : static_cast<int32_t>(v);
    };
    Chute c;
    c.Id = r.Entier(0);
    c.Longueur = entier(1);
    c.Largeur = entier(2);
    c.Epaisseur = entier(3);
    c.Vitrage = r.Texte(4);
    c.Sens = entier(5);
    c.Nb = entier(6);
    c.Fichier = r.Texte(7);
    c.Plaque = entier(8);
    c.DateDecoupe = r.Texte(9);
    c.Entree = r.Texte(10);
    const std::string defaut = c.Id < 1 ? "numéro invalide" : DefautChute(c);
    if (!defaut.empty())
        throw Panne(base.Lieu("chute n° " + std::to_string(c.Id) + " endommagée, " + defaut));
    return c;
}

int64_t Inserer(const Base& base, const Chute& c) {
    Requete r(base, "INSERT INTO Chutes (Longueur, Largeur, Epaisseur, Vitrage, Sens, Nb, Fichier, "
                    "Plaque, DateDecoupe, Entree) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    r.Lier(c.Longueur)
        .Lier(c.Largeur)
        .Lier(c.Epaisseur)
        .Lier(c.Vitrage)
        .Lier(c.Sens)
        .Lier(c.Nb)
        .Lier(c.Fichier)
        .Lier(c.Plaque)
        .Lier(c.DateDecoupe)
        .Lier(c.Entree);
    r.Pas();
    return sqlite3_last_insert_rowid(base.db());
}

// The count of an offcut in the stock, 0 when it is not there.
int64_t NombreEnStock(const Base& base, int64_t id) {
    Requete r(base, "SELECT Nb FROM Chutes WHERE Id = ?");
    r.Lier(id);
    return r.Pas() ? r.Entier(0) : 0;
}

std::string Absente(int64_t id) {
    return "la chute n° " + std::to_string(id) + " n'est plus en stock";
}

// Takes `nb` of an offcut out; the last one takes its line with it.
void Sortir(const Base& base, int64_t id, int32_t nb) {
    const int64_t enStock = NombreEnStock(base, id);
    if (enStock == 0)
        throw Refus{IssueStock::ChuteAbsente, Absente(id)};
    if (enStock < nb)
        throw Refus{IssueStock::ChuteAbsente,
                    (enStock == 1 ? std::string("il ne reste qu'un exemplaire")
                                  : "il ne reste que " + std::to_string(enStock) + " exemplaires") +
                        " de la chute n° " + std::to_string(id)};
    Requete r(base, enStock == nb ? "DELETE FROM Chutes WHERE Id = ?"
                                  : "UPDATE Chutes SET Nb = Nb - ? WHERE Id = ?");
    if (enStock != nb)
        r.Lier(nb);
    r.Lier(id).Pas();
}

// Runs a statement on the line of offcut `id`, which must be in the stock.
int64_t ChangerLigne(const Base& base, Requete& requete, int64_t id) {
    requete.Pas();
    if (sqlite3_changes(base.db()) == 0)
        throw Refus{IssueStock::ChuteAbsente, Absente(id)};
    return 0;
}

ResultatStock Resultat(const Refus& refus) {
    return {refus.issue, refus.raison, 0};
}

// Checks the values given, then runs the change in its own transaction, creating
// the stock first when the file is missing or empty; nothing of it remains when
// it fails, and nothing is written when a value is refused.
template <class Verification, class Changement>
ResultatStock Modifier(const fs::path& fichier, const Verification& verifier,
                       const Changement& changer) {
    try {
        verifier();
        const Base base(fichier, Base::Acces::Ecriture);
        Transaction transaction(base, "BEGIN IMMEDIATE");
        if (Reconnaitre(base) == Contenu::Vierge)
            base.Executer(SchemaStock);
        ResultatStock resultat{IssueStock::Fait, {}, changer(base)};
        transaction.Valider();
        return resultat;
    } catch (const Refus& refus) {
        return Resultat(refus);
    }
}

} // namespace

LectureStock LireStock(const fs::path& fichier) {
    LectureStock lecture;
    try {
        std::error_code ec;
        if (!fs::exists(fichier, ec)) {
            if (ec)
                throw Panne("dossier inaccessible (" + fichier.parent_path().string() + ")");
            return lecture;
        }
        const Base base(fichier, Base::Acces::Lecture);
        Transaction transaction(base, "BEGIN");
        if (Reconnaitre(base) == Contenu::Stock) {
            Requete r(base, SelectionChutes);
            while (r.Pas())
                lecture.chutes.push_back(LireChute(base, r));
        }
        transaction.Valider();
    } catch (const Refus& refus) {
        lecture.chutes.clear();
        lecture.resultat = Resultat(refus);
    }
    return lecture;
}

ResultatStock AjouterChute(const fs::path& fichier, const Chute& chute) {
    return Modifier(
        fichier, [&chute] { VerifierChute(chute); },
        [&chute](const Base& base) { return Inserer(base, chute); });
}

ResultatStock ChangerNombreChutes(const fs::path& fichier, int64_t id, int32_t nb) {
    const auto verifier = [nb] {
        if (nb < 1 || nb > NombreMaxPlaques)
            throw Panne("nombre hors limites");
    };
    return Modifier(fichier, verifier, [id, nb](const Base& base) -> int64_t {
        Requete r(base, "UPDATE Chutes SET Nb = ? WHERE Id = ?");
        return ChangerLigne(base, r.Lier(nb).Lier(id), id);
    });
}

ResultatStock SupprimerChute(const fs::path& fichier, int64_t id) {
    return Modifier(
        fichier, [] {},
        [id](const Base& base) -> int64_t {
            Requete r(base, "DELETE FROM Chutes WHERE Id = ?");
            return ChangerLigne(base, r.Lier(id), id);
        });
}

ResultatStock EnregistrerDecoupe(const fs::path& fichier, const Decoupe& decoupe) {
    const auto verifier = [&decoupe] { VerifierDecoupe(decoupe); };
    return Modifier(fichier, verifier, [&decoupe](const Base& base) -> int64_t {
        Requete deja(base, "SELECT Date FROM Decoupes WHERE Fichier = ? AND Empreinte = ?");
        deja.Lier(decoupe.Fichier).Lier(decoupe.Empreinte);
        if (deja.Pas())
            throw Refus{IssueStock::DejaDecoupe, "le débit « " + decoupe.Fichier +
                                                     " » est déjà enregistré comme découpé (" +
                                                     deja.Texte(0) + ")"};
        for (const auto& [id, nb] : decoupe.Sorties)
            Sortir(base, id, nb);
        for (const Chute& c : decoupe.Entrees)
            Inserer(base, c);
        Requete r(base, "INSERT INTO Decoupes (Fichier, Empreinte, Date) VALUES (?, ?, ?)");
        r.Lier(decoupe.Fichier).Lier(decoupe.Empreinte).Lier(decoupe.Date).Pas();
        return 0;
    });
}

} // namespace tavelune
