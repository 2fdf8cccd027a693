// Rendering the sheets view and the workshop sheet of a large job to PDF, as a
// print run or the batch output does it.
#include "GrandDebit.h"
#include "engine/Optimisation.h"
#include "platform/ImprimanteQt.h"
#include "view/Atelier.h"
#include "view/Impression.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace tavelune;

namespace {

// The cut rectangle is the outer one moved in by marge on every side, with Top above Bottom. For
// example {0, 1270, 1820, 0} with marge 10 gives {10, 1260, 1810, 10}, so Longueur 1800, Largeur
// 1250 and Surface 2,250,000.
TPiece Piece(int32_t numero, MONRect horsTout, int32_t marge) {
    TPiece t;
    t.Numero = numero;
    t.RectHorsTout = horsTout;
    t.RectCoupe = {horsTout.Left + marge, horsTout.Top - marge, horsTout.Right - marge,
                   horsTout.Bottom + marge};
    t.Longueur = t.RectCoupe.Right - t.RectCoupe.Left;
    t.Largeur = t.RectCoupe.Top - t.RectCoupe.Bottom;
    t.Surface = t.Longueur * t.Largeur;
    return t;
}

// A 3210 x 2250 sheet with large, medium and small pieces and the free rectangles left.
Panneau_p PanneauDeDemonstration(int32_t i) {
    Panneau_p p = NouveauPanneau(3210, 2250);
    p.Longueur = 3210;
    p.Largeur = 2250;
    p.Surface = 3210 * 2250;
    // Makes the right edge of piece 0 depend on the sheet index, from 0 to 60 mm less in steps of
    // 10, so the sheets are not all alike. For example i = 9 gives 9 % 7 = 2, d = 20, an edge at
    // 1800.
    const int32_t d = i % 7 * 10;
    p.Pieces = {Piece(0, {0, 1270, 1820 - d, 0}, 10),   Piece(1, {0, 2250, 900, 1270}, 10),
                Piece(2, {900, 2250, 1800, 1270}, 10),  Piece(3, {1820, 300, 2100, 0}, 10),
                Piece(4, {2100, 300, 2400, 0}, 10),     Piece(5, {2400, 120, 2480, 0}, 5),
                Piece(6, {2400, 300, 2480, 120}, 5),    Piece(7, {1820, 1270, 2600, 300}, 10),
                Piece(8, {1800, 2250, 2700, 1270}, 10), Piece(9, {2480, 60, 2520, 0}, 2)};
    // The free rectangles left on the sheet, in the same Left, Top, Right, Bottom order as the
    // pieces.
    p.Chutes = {{2520, 300, 3210, 0},
                {2600, 1270, 3210, 300},
                {2700, 2250, 3210, 1270},
                {2480, 300, 2520, 60}};
    p.LineaireDecoupe = 25000;
    return p;
}

// Builds the laid-out sheets directly, with no optimisation, so this benchmark measures only the
// drawing.
Debit GrandDebit(int32_t panneaux) {
    Debit d;
    d.References = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int32_t i = 0; i < panneaux; ++i)
        d.Panneaux.push_back(PanneauDeDemonstration(i));
    return d;
}

void BM_PanneauxEnPdf(benchmark::State& etat) {
    const Debit debit = GrandDebit(static_cast<int32_t>(etat.range(0)));
    const std::vector<std::string> essences;
    ReglagesDessin reglages;
    reglages.ModeAffichage = ModeCotes::DeuxOuNettes;
    // The temporary folder and the PDF in it are removed when the benchmark ends.
    QTemporaryDir dossier;
    const std::string chemin = (dossier.path() + "/plan.pdf").toStdString();
    for (auto _ : etat) {
        // A new printer on each run, so every run writes a whole PDF to the same path.
        ImprimantePdf pdf(chemin);
        if (!ImprimerPanneaux(pdf, debit, essences, reglages))
            etat.SkipWithError("PDF not written");
    }
    // One item per sheet drawn. For example, 5 runs at 1000 sheets count 5000 items.
    etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
BENCHMARK(BM_PanneauxEnPdf)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The 10,000-copy job, optimised once for the workshop sheet's benchmarks.
const Debit& DixMilleExemplaires() {
    // A static local: the job is built and optimised on the first call only, before the timed
    // loop, and the workshop benchmarks then share it.
    static const Debit d = [] {
        Debit job = banc::GrandDebit(10000);
        Optimisation(job);
        return job;
    }();
    return d;
}

// What the workshop sheet derives before drawing: the layouts and their cuts.
void BM_DispositionsEtCoupes(benchmark::State& etat) {
    const Debit& d = DixMilleExemplaires();
    std::size_t coupes = 0;
    for (auto _ : etat) {
        coupes = 0;
        for (const Disposition& disposition : Dispositions(d.Panneaux))
            coupes += OrdreDesCoupes(*disposition.Feuille, d.TraitScie).size();
        benchmark::DoNotOptimize(coupes);
    }
    etat.counters["plaques"] = static_cast<double>(d.Panneaux.size());
    // Dispositions is called again outside the timed loop, only to report how many layouts there
    // are.
    etat.counters["dispositions"] = static_cast<double>(Dispositions(d.Panneaux).size());
}
BENCHMARK(BM_DispositionsEtCoupes)->Unit(benchmark::kMillisecond);

void BM_FicheAtelierEnPdf(benchmark::State& etat) {
    const Debit& d = DixMilleExemplaires();
    const std::vector<std::string> essences;
    const ReglagesDessin reglages;
    QTemporaryDir dossier;
    const std::string chemin = (dossier.path() + "/atelier.pdf").toStdString();
    for (auto _ : etat) {
        ImprimantePdf pdf(chemin);
        if (!ImprimerAtelier(pdf, d, essences, reglages, {"grand.deb", "13/12/2026"}))
            etat.SkipWithError("PDF not written");
    }
}
BENCHMARK(BM_FicheAtelierEnPdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    // A Qt platform the caller has set is kept. Otherwise the offscreen one lets the PDF output
    // run without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The Qt application must exist before any PDF is painted.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Any flag left over after benchmark::Initialize is unknown, so the program exits with 1
    // before running anything.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
