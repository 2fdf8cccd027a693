// Optimisation of large simple jobs (see GrandDebit.h).
#include "GrandDebit.h"
#include "engine/Optimisation.h"

#include <benchmark/benchmark.h>

using namespace tavelune;

namespace {

void Optimiser(benchmark::State& state) {
    const Debit modele = banc::GrandDebit(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // The copy is made with timing paused, so only Optimisation is measured, and each run
        // starts from the same unoptimised job, because Optimisation changes the job it is given.
        Debit d = modele;
        state.ResumeTiming();
        Optimisation(d);
        benchmark::DoNotOptimize(d.Panneaux.data());
        // Reports the sheet count of the latest run.
        state.counters["plaques"] = static_cast<double>(d.Panneaux.size());
    }
}

} // namespace

BENCHMARK(Optimiser)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
