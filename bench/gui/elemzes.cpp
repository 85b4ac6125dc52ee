// zorvanto-bench-elemzes: what the open Elemzés window costs a live run in the main window.
// Live runs of N = 7 and N = 9, with the Elemzés window closed and open (at full-screen size,
// where its painting costs the most), each for a fixed stretch; trials recorded per second of
// the user-interface thread's own CPU time, which is where both the run and the window's
// refreshes are paid, so other work on a shared machine does not blur the comparison. Closed
// and open alternate, five rounds, the best of each counts. The ratio open / closed must stay
// at or above 0.90. Runs on whatever Qt platform is set (offscreen when none is).
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesNyito.h"
#include "gui/foablak/FoAblak.h"

namespace {

using namespace zorvanto;

constexpr qint64 kEloMs = 1000;
constexpr int kKorok = 5;

double SzalIdo() {
    timespec ido{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ido);
    return static_cast<double>(ido.tv_sec) + static_cast<double>(ido.tv_nsec) * 1e-9;
}

// Trials a live run of n records per CPU second in kEloMs of wall time; "Csendben" ends it.
double EloProbak(int n, bool elemzes) {
    TfmZorvanto ablak;
    TElemzesNyito nyito(ablak);
    ablak.show();
    if (elemzes) {
        nyito.Ablak().resize(1920, 1050);
        nyito.Megnyit();
    }
    QApplication::processEvents();
    const double kezdet = SzalIdo();
    ablak.Futtat(n, true);
    QElapsedTimer ora;
    ora.start();
    while (ora.elapsed() < kEloMs) QApplication::processEvents();
    const double probak = static_cast<double>(ablak.FutasAllapot().rogzitett);
    const double mp = SzalIdo() - kezdet;
    ablak.findChild<QPushButton*>(QStringLiteral("btLassan"))->click();
    while (ablak.Fut()) QApplication::processEvents();
    return probak / mp;
}

std::map<int, std::pair<double, double>> legjobb;  // N → best closed, best open

void Elo(benchmark::State& s) {
    const int n = static_cast<int>(s.range(0));
    while (s.KeepRunning()) {
        auto& [zarva, nyitva] = legjobb[n];
        for (int kor = 0; kor < kKorok; ++kor) {
            zarva = std::max(zarva, EloProbak(n, false));
            nyitva = std::max(nyitva, EloProbak(n, true));
        }
        s.counters["closed_trials_per_cpu_s"] = zarva;
        s.counters["open_trials_per_cpu_s"] = nyitva;
        s.counters["open_per_closed"] = nyitva / zarva;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication alkalmazas(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (int n : {7, 9})
        benchmark::RegisterBenchmark(("Elo/Elemzes/N:" + std::to_string(n)).c_str(), Elo)
            ->Arg(n)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    if (benchmark::RunSpecifiedBenchmarks() == 0) return 1;
    benchmark::Shutdown();
    std::cout << "\nlive run with the Elemzés window open, trials per CPU second of the UI thread:\n"
              << std::left << std::setw(8) << "N" << std::right << std::setw(14) << "closed" << std::setw(14)
              << "open" << std::setw(16) << "open / closed" << '\n';
    for (const auto& [n, par] : legjobb) {
        const double arany = par.second / par.first;
        std::cout << std::left << std::setw(8) << n << std::right << std::fixed << std::setprecision(0)
                  << std::setw(14) << par.first << std::setw(14) << par.second << std::setprecision(3)
                  << std::setw(16) << arany << "  (goal >= 0.90: " << (arany >= 0.9 ? "met" : "MISSED")
                  << ")\n";
    }
    return 0;
}
