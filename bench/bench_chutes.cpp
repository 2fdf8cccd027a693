// A workshop's month: a seeded series of 30 simple jobs of mixed piece sizes,
// one glass and thickness, the 3210 x 2250 sheet, cut one after the other. Once
// from new sheets only; once with the offcut stock, each job taking the offcuts
// that suit it and recorded as cut, so that its own offcuts serve the next jobs.
// Reports the new glass each way (m2_neuf, the area of the new sheets that hold
// pieces), the saving in percent (economie_pct), the time per job (par_debit)
// and the faults the plan checker finds in the stock series (defauts, 0).
#include "VerificationPlan.h"
#include "documents/StockChutes.h"
#include "engine/Optimisation.h"
#include "session/ChutesDuDebit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tavelune;

namespace {

constexpr int NombreDebits = 30;

std::vector<Debit> SerieDeDebits() {
    std::mt19937 hasard(20261213);
    const auto entre = [&](int32_t min, int32_t max) {
        return std::uniform_int_distribution<int32_t>(min, max)(hasard);
    };
    Panneau_p plaque;
    plaque.Longueur = 3210;
    plaque.Largeur = 2250;
    plaque.Sens = Indifferent;
    Reinitialiser(plaque);
    std::vector<Debit> debits(NombreDebits);
    for (Debit& d : debits) {
        d.PanneauxSaisis = {plaque};
        const int32_t sortes = entre(3, 10);
        for (int32_t n = 0; n < sortes; ++n) {
            TPiece p;
            // Small panes, door and window lights, and the odd large one.
            const int32_t taille = entre(0, 9);
            p.Longueur = taille < 5   ? entre(200, 700)
                         : taille < 9 ? entre(500, 1400)
                                      : entre(1200, 2400);
            p.Largeur = std::min(p.Longueur, entre(150, taille < 9 ? 900 : 1600));
            p.Sens = Indifferent;
            p.Epaisseur = plaque.Epaisseur;
            p.Nb = entre(1, 4);
            p.Numero = n;
            p.IndexDesignation = n;
            ReinitialiserPiece(p);
            d.PiecesSaisies.push_back(p);
            d.Designations.push_back("V" + std::to_string(n + 1));
            d.References.push_back(std::string(1, static_cast<char>('a' + n)));
        }
    }
    return debits;
}

// The new glass a plan takes: the area of the new sheets that hold pieces, in m².
double VerreNeuf(const Debit& d) {
    double m2 = 0;
    for (const Panneau_p& p : d.Panneaux)
        if (p.IdChute == 0 && !p.Pieces.empty())
            m2 += static_cast<double>(p.Longueur) * p.Largeur / 1e6;
    return m2;
}

double SerieSansStock(const std::vector<Debit>& debits) {
    double m2 = 0;
    for (Debit d : debits) {
        Optimisation(d);
        m2 += VerreNeuf(d);
    }
    return m2;
}

struct BilanSerie {
    double m2 = 0;
    std::size_t nonPlacees = 0;
    int64_t chutesUtilisees = 0;
    std::size_t defauts = 0; // counted only when asked: the plan checker takes its time
};

// The plan checker's faults, and an offcut model copied beyond its count.
std::size_t Defauts(const Debit& d) {
    std::size_t defauts = test::VerifierPlan(d).size();
    for (const Panneau_p& modele : d.PanneauxSaisis) {
        const auto copies = std::count_if(d.Panneaux.begin(), d.Panneaux.end(), [&](const auto& p) {
            return modele.IdChute != 0 && p.IdChute == modele.IdChute;
        });
        defauts += copies > modele.Nb ? 1 : 0;
    }
    return defauts;
}

BilanSerie SerieAvecStock(const std::vector<Debit>& debits, const std::filesystem::path& stock,
                          bool verifier = false) {
    BilanSerie bilan;
    for (std::size_t i = 0; i < debits.size(); ++i) {
        Debit d = debits[i];
        std::vector<std::string> essences; // a simple job names no glass type
        const std::string empreinte = EmpreinteDebit(d, essences);
        const LectureStock lecture = LireStock(stock);
        if (!lecture.resultat.Reussi())
            throw std::runtime_error(lecture.resultat.raison);
        AjouterChutesConvenables(d, lecture.chutes, essences);
        Optimisation(d);
        const Decoupe decoupe = BilanDecoupe(d, essences, "debit-" + std::to_string(i + 1) + ".deb",
                                             empreinte, MaintenantPourStock(), TailleChute{});
        if (const ResultatStock r = EnregistrerDecoupe(stock, decoupe); !r.Reussi())
            throw std::runtime_error(r.raison);
        bilan.m2 += VerreNeuf(d);
        bilan.nonPlacees += d.NonPlacees.size();
        bilan.defauts += verifier ? Defauts(d) : 0;
        for (const auto& sortie : decoupe.Sorties)
            bilan.chutesUtilisees += sortie.second;
    }
    return bilan;
}

void ParDebit(benchmark::State& state) {
    state.counters["par_debit"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * NombreDebits,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void NeufSeulement(benchmark::State& state) {
    const std::vector<Debit> debits = SerieDeDebits();
    double m2 = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(m2 = SerieSansStock(debits));
    state.counters["m2_neuf"] = m2;
    ParDebit(state);
}

void AvecStock(benchmark::State& state) {
    const std::vector<Debit> debits = SerieDeDebits();
    const std::filesystem::path stock = std::filesystem::temp_directory_path() /
                                        ("bench-chutes-" + std::to_string(getpid()) + ".sqlite");
    BilanSerie bilan;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(stock);
        state.ResumeTiming();
        bilan = SerieAvecStock(debits, stock);
    }
    std::filesystem::remove(stock);
    const std::size_t defauts = SerieAvecStock(debits, stock, true).defauts;
    std::filesystem::remove(stock);
    const double neuf = SerieSansStock(debits);
    state.counters["m2_neuf"] = bilan.m2;
    state.counters["m2_neuf_sans_stock"] = neuf;
    state.counters["economie_pct"] = neuf > 0 ? 100.0 * (neuf - bilan.m2) / neuf : 0.0;
    state.counters["chutes_utilisees"] = static_cast<double>(bilan.chutesUtilisees);
    state.counters["non_placees"] = static_cast<double>(bilan.nonPlacees);
    state.counters["defauts"] = static_cast<double>(defauts);
    ParDebit(state);
}

} // namespace

BENCHMARK(NeufSeulement)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AvecStock)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
