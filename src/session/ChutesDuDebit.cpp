/*
 * Links the offcut stock and the open job in both directions. ChuteConvient judges an offcut
 * against the job's entered sheet models, ChutesPourDebit orders the stock for the sheet dialog,
 * and ModeleDeChute turns an offcut into a sheet model, possibly lengthening the glass-type list
 * it is given; AjouterChutesConvenables chains the three. BilanDecoupe walks the planned sheets to
 * count the offcuts they use and to collect the waste worth keeping, merged per sheet into counted
 * entries. Its fingerprint and time come from the caller, which DecoupeDuDebit takes from
 * EmpreinteDebit and MaintenantPourStock. The remaining functions turn stock records and results
 * into text for the user.
 */
#include "session/ChutesDuDebit.h"

#include "documents/FichierDebit.h"
#include "engine/OrdreDeCoupe.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <tuple>

namespace tavelune {

namespace {

// A simple job has no glass types: its sheets and offcuts carry none.
std::string VitrageDe(const Panneau_p& panneau, int32_t typeDebit,
                      const std::vector<std::string>& essences) {
    // The glass type is the list's text for the sheet's index, so offcuts are matched by name; a
    // simple job always yields the empty string.
    return typeDebit == DebitComplexe ? TexteEntree(essences, panneau.Essence) : std::string();
}

// Widened to 64 bits before multiplying: two sides of 60000 would overflow a 32-bit product.
int64_t AireChute(const Chute& c) {
    return int64_t{c.Longueur} * c.Largeur;
}

// The direction of the pattern once the piece of glass is turned a quarter.
int32_t SensTourne(int32_t sens) {
    // Any other value, such as an undirected pattern, is returned unchanged.
    return sens == Horizontal ? Vertical : sens == Vertical ? Horizontal : sens;
}

// A piece of waste as an offcut: its longer side is its length, its pattern
// turned with it.
Chute ChuteDeRect(const MONRect& r, const Panneau_p& feuille, const std::string& vitrage) {
    // Example: a piece 300 wide and 800 across the sheet becomes an offcut 800 by 300 with the
    // sheet's direction turned a quarter; a piece 800 by 300, or a square, keeps the sheet's
    // direction.
    const auto le = static_cast<int32_t>(LargeurAbsolue(r));
    const auto travers = static_cast<int32_t>(HauteurAbsolue(r));
    Chute c;
    c.Longueur = std::max(le, travers);
    c.Largeur = std::min(le, travers);
    c.Sens = le >= travers ? feuille.Sens : SensTourne(feuille.Sens);
    c.Epaisseur = feuille.Epaisseur;
    c.Vitrage = vitrage;
    return c;
}

// The same offcut twice on one sheet enters as one line with its count.
void Ajouter(std::vector<Chute>& entrees, Chute chute) {
    const auto memes = [&](const Chute& c) {
        // All six fields must match, the sheet number included, so the same size from two sheets
        // stays as two lines; a match adds one to the existing count.
        return std::tie(c.Longueur, c.Largeur, c.Sens, c.Epaisseur, c.Vitrage, c.Plaque) ==
               std::tie(chute.Longueur, chute.Largeur, chute.Sens, chute.Epaisseur, chute.Vitrage,
                        chute.Plaque);
    };
    if (const auto meme = std::find_if(entrees.begin(), entrees.end(), memes);
        meme != entrees.end())
        ++meme->Nb;
    else
        entrees.push_back(std::move(chute));
}

std::string NomDuFichier(const std::string& fichier) {
    // When the path ends in a separator its file name is empty, and the whole text is kept.
    const std::string nom = std::filesystem::path(fichier).filename().string();
    return nom.empty() ? fichier : nom;
}

// "AAAA-MM-JJ..." as a French reader writes it: "JJ/MM/AAAA".
std::string DateLisible(const std::string& date) {
    if (date.size() < 10)
        return date;
    // Takes characters 8–9, 5–6 and 0–3; text shorter than ten characters is shown unchanged.
    return date.substr(8, 2) + "/" + date.substr(5, 2) + "/" + date.substr(0, 4);
}

} // namespace

std::filesystem::path FichierStock(const std::filesystem::path& dossier) {
    return dossier / NomFichierStock;
}

bool ChuteConvient(const Chute& chute, const Debit& debit,
                   const std::vector<std::string>& essences) {
    // True as soon as one entered model has the same thickness and glass-type name; a job with no
    // entered models suits no offcut.
    return std::any_of(debit.PanneauxSaisis.begin(), debit.PanneauxSaisis.end(),
                       [&](const Panneau_p& p) {
                           return p.Epaisseur == chute.Epaisseur &&
                                  VitrageDe(p, debit.TypeDebit, essences) == chute.Vitrage;
                       });
}

std::vector<Chute> ChutesPourDebit(std::vector<Chute> stock, const Debit& debit,
                                   const std::vector<std::string>& essences) {
    // The stable sort keeps the stock's order among equal areas, and the stable partition that
    // follows keeps the area order inside each part.
    std::stable_sort(stock.begin(), stock.end(),
                     [](const Chute& a, const Chute& b) { return AireChute(a) > AireChute(b); });
    std::stable_partition(stock.begin(), stock.end(),
                          [&](const Chute& c) { return ChuteConvient(c, debit, essences); });
    return stock;
}

Panneau_p ModeleDeChute(const Chute& chute, int32_t typeDebit, std::vector<std::string>& essences) {
    Panneau_p modele;
    modele.Longueur = chute.Longueur;
    modele.Largeur = chute.Largeur;
    Reinitialiser(modele);
    modele.Epaisseur = chute.Epaisseur;
    modele.Sens = chute.Sens;
    modele.Nb = chute.Nb;
    modele.IdChute = chute.Id;
    modele.Essence = 0;
    // The index is the name's position in the list, which this call may lengthen; a complex job's
    // offcut with no glass type gets -1, and a simple job's model always gets 0.
    if (typeDebit == DebitComplexe && !chute.Vitrage.empty()) {
        auto entree = std::find(essences.begin(), essences.end(), chute.Vitrage);
        if (entree == essences.end())
            entree = essences.insert(essences.end(), chute.Vitrage);
        modele.Essence = static_cast<int32_t>(entree - essences.begin());
    } else if (typeDebit == DebitComplexe)
        modele.Essence = -1;
    return modele;
}

void AjouterChutesConvenables(Debit& debit, const std::vector<Chute>& stock,
                              std::vector<std::string>& essences) {
    // The offcuts added suit the job as its models do: they change nothing of what suits it.
    for (const Chute& chute : ChutesPourDebit(stock, debit, essences)) {
        // Suiting offcuts come first in the order ChutesPourDebit gives, so the first one that
        // does not suit ends the loop.
        if (!ChuteConvient(chute, debit, essences))
            break;
        // Matched by stock id, so an offcut already among the models is not added twice, whatever
        // its count.
        const bool dejaLa = std::any_of(debit.PanneauxSaisis.begin(), debit.PanneauxSaisis.end(),
                                        [&](const Panneau_p& p) { return p.IdChute == chute.Id; });
        if (!dejaLa)
            debit.PanneauxSaisis.push_back(ModeleDeChute(chute, debit.TypeDebit, essences));
    }
}

// Either side may be the longer. Example: a minimum of 500 by 200 with sides 150 and 600: 600
// reaches 500, but 150 is under 200, so the piece is not kept.
bool ChuteAGarder(int64_t cote1, int64_t cote2, TailleChute mini) {
    return std::max(cote1, cote2) >= mini.Longueur && std::min(cote1, cote2) >= mini.Largeur;
}

std::string EmpreinteDebit(const Debit& debit, const std::vector<std::string>& essences) {
    // FNV-1a: a fingerprint against recording a job twice, not against forgery.
    uint64_t h = 14695981039346656037ull;
    // Only the entered part of the job, as its file writes it, is hashed, so recomputing the plan
    // alone leaves the fingerprint the same.
    for (const char c : EcrireDebit(SaisieSeule(debit), essences)) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    // Sixteen zero-padded hexadecimal digits plus the terminator.
    char texte[17];
    std::snprintf(texte, sizeof texte, "%016llx", static_cast<unsigned long long>(h));
    return texte;
}

Decoupe BilanDecoupe(const Debit& debit, const std::vector<std::string>& essences,
                     const std::string& fichier, const std::string& empreinte,
                     const std::string& date, TailleChute mini) {
    Decoupe decoupe{fichier, empreinte, date, {}, {}};
    std::map<int64_t, int32_t> sorties;
    // Sheets are numbered from 1 in the order PanneauxDecoupes yields them, and each offcut stores
    // the number of its sheet.
    int32_t numero = 0;
    for (const Panneau_p* feuille : PanneauxDecoupes(debit.Panneaux)) {
        ++numero;
        // A nonzero IdChute marks a sheet cut from an offcut; each such sheet takes one copy out
        // of the stock, counted per id.
        if (feuille->IdChute != 0)
            ++sorties[feuille->IdChute];
        const std::string vitrage = VitrageDe(*feuille, debit.TypeDebit, essences);
        for (const MONRect& r :
             ChutesRestantes(*feuille, OrdreDesCoupes(*feuille, debit.TraitScie))) {
            // Pieces of waste under the minimum size do not enter the stock.
            if (!ChuteAGarder(LargeurAbsolue(r), HauteurAbsolue(r), mini))
                continue;
            Chute chute = ChuteDeRect(r, *feuille, vitrage);
            chute.Fichier = NomDuFichier(fichier);
            chute.Plaque = numero;
            // The cut date is the date part of the time; the entry keeps the full time.
            chute.DateDecoupe = date.substr(0, 10);
            chute.Entree = date;
            Ajouter(decoupe.Entrees, std::move(chute));
        }
    }
    // The map yields its ids in ascending order, one pair per offcut used.
    decoupe.Sorties.assign(sorties.begin(), sorties.end());
    return decoupe;
}

std::string OrigineChute(const Chute& chute, const Textes& textes) {
    // An empty file name marks an offcut entered by hand, which is dated by its entry time.
    if (chute.Fichier.empty())
        return textes.Text(IdTexte::ChuteSaisieALaMain) + DateLisible(chute.Entree);
    return chute.Fichier + textes.Text(IdTexte::ChuteDeLaPlaque) + std::to_string(chute.Plaque) +
           textes.Text(IdTexte::ChuteDecoupeeLe) + DateLisible(chute.DateDecoupe);
}

std::string MessageStock(const ResultatStock& resultat, const Textes& textes) {
    // Fait gives no message; Echec and any value not listed fall through to the inaccessible-stock
    // message.
    switch (resultat.issue) {
    case IssueStock::Fait:
        return {};
    case IssueStock::DejaDecoupe:
        return textes.Text(IdTexte::StockInchange) + resultat.raison + ". " +
               textes.Text(IdTexte::DebitDejaDecoupe);
    case IssueStock::ChuteAbsente:
        return textes.Text(IdTexte::StockInchange) + resultat.raison + ".";
    case IssueStock::Echec:
        break;
    }
    return textes.Text(IdTexte::StockInaccessible) + resultat.raison + ".";
}

std::string MaintenantPourStock() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX reentrant form; the 19 characters of the format fit the buffer.
    localtime_r(&t, &local);
    char texte[32];
    std::strftime(texte, sizeof texte, "%Y-%m-%d %H:%M:%S", &local);
    return texte;
}

} // namespace tavelune
