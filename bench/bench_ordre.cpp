// The cut order of every sheet of the 10,000-copy job (see GrandDebit.h), as the
// workshop sheet and the labels derive it.
#include "GrandDebit.h"
#include "engine/Optimisation.h"
#include "engine/OrdreDeCoupe.h"

#include <benchmark/benchmark.h>

using namespace tavelune;

namespace {

void OrdreDeToutesLesPlaques(benchmark::State& state) {
    Debit d = banc::GrandDebit(10000);
    Optimisation(d);
    std::size_t coupes = 0;
    for (auto _ : state) {
        coupes = 0;
        for (const Panneau_p& p : d.Panneaux)
            coupes += OrdreDesCoupes(p, d.TraitScie).size();
        benchmark::DoNotOptimize(coupes);
    }
    // The cuts' length beside what the placements counted, in metres.
    double longueur = 0;
    double lineaire = 0;
    for (const Panneau_p& p : d.Panneaux) {
        for (const Coupe& c : OrdreDesCoupes(p, d.TraitScie))
            longueur += c.Longueur / 1000.0;
        lineaire += p.LineaireDecoupe / 1000.0;
    }
    state.counters["plaques"] = static_cast<double>(d.Panneaux.size());
    state.counters["coupes"] = static_cast<double>(coupes);
    state.counters["m_coupes"] = longueur;
    state.counters["m_lineaire"] = lineaire;
}

} // namespace

BENCHMARK(OrdreDeToutesLesPlaques)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
