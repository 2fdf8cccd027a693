// The cut job reader on any bytes, then the optimisation. A job that was read
// writes back and reads again the same; its plan passes the plan checker. Built
// with SEARCH, the optimisation is the search for fewer sheets, on a short budget,
// and its plan may not have more sheets than the standard one.
#include "Commun.h"
#include "VerificationPlan.h"
#include "documents/FichierDebit.h"
#include "engine/Optimisation.h"
#include "engine/Qualite.h"

using namespace tavelune;

namespace {

bool MemeSaisie(const Debit& a, const Debit& b) {
    return a.TypeDebit == b.TypeDebit && a.TraitScie == b.TraitScie && a.MargesJob == b.MargesJob &&
           a.PanneauxSaisis == b.PanneauxSaisis && a.PiecesSaisies == b.PiecesSaisies &&
           a.Designations == b.Designations && a.References == b.References;
}

// The glass-type name of every sheet and piece, "" for none.
std::vector<std::string> NomsDesEssences(const Debit& d, const std::vector<std::string>& noms) {
    std::vector<std::string> resultat;
    const auto nom = [&](int32_t e) {
        resultat.push_back(e >= 0 && static_cast<std::size_t>(e) < noms.size() ? noms[e] : "");
    };
    for (const Panneau_p& p : d.PanneauxSaisis)
        nom(p.Essence);
    for (const TPiece& p : d.PiecesSaisies)
        nom(p.Essence);
    return resultat;
}

// The names a job read gives its glass types stay theirs when it is written
// again and, for a complex job, when it is attached to another list; a simple job
// shows no glass type and leaves the list as it is.
void VerifierEssences(const Debit& debit, const std::vector<std::string>& noms) {
    const ResultatDebit relu = LireDebit(EcrireDebit(debit, noms));
    if (!relu.debit || !relu.essences)
        fuzz::Echec("le débit réécrit avec ses noms est refusé : " + relu.raison);
    const std::vector<std::string> attendus = NomsDesEssences(debit, noms);
    if (NomsDesEssences(*relu.debit, *relu.essences) != attendus)
        fuzz::Echec("les types de verre réécrits changent de nom");
    Debit rattache = debit;
    std::vector<std::string> liste = {"Trempé", "Float"};
    RattacherEssences(rattache, noms, liste);
    if (debit.TypeDebit != DebitComplexe) {
        if (liste != std::vector<std::string>{"Trempé", "Float"})
            fuzz::Echec("un débit simple change la liste des types de verre");
    } else if (NomsDesEssences(rattache, liste) != attendus)
        fuzz::Echec("les types de verre rattachés changent de nom");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ResultatDebit lu = LireDebit({reinterpret_cast<const char*>(data), size});
    if (!lu.debit) {
        if (lu.raison.empty())
            fuzz::Echec("refus sans raison");
        return 0;
    }
    Debit& debit = *lu.debit;
    const ResultatDebit relu = LireDebit(EcrireDebit(debit));
    if (!relu.debit)
        fuzz::Echec("le débit réécrit est refusé : " + relu.raison);
    if (!MemeSaisie(debit, *relu.debit))
        fuzz::Echec("le débit réécrit se relit autrement");
    if (lu.essences)
        VerifierEssences(debit, *lu.essences);
    if (!fuzz::AOptimiser(debit))
        return 0;
#ifdef SEARCH
    Debit standard = debit;
    Optimisation(standard);
    OptimisationQualite(debit, std::chrono::milliseconds(2));
    if (debit.Panneaux.size() > standard.Panneaux.size())
        fuzz::Echec("la recherche prend plus de plaques que l'optimisation standard");
#else
    Optimisation(debit);
#endif
    if (const auto fautes = test::VerifierPlan(debit); !fautes.empty())
        fuzz::Echec(fautes.front());
    return 0;
}
