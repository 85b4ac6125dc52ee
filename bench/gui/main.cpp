// zorvanto-bench-gui, on whatever Qt platform is set (offscreen when none is):
//  - a quiet run for N = 10 through the real window against the core's trial loop with a
//    record step that only counts, time per trial and their ratio;
//  - live mode: the time per recorded position (each one processes the window's events);
//  - a live run for N = 8: how often the grid's viewport repaints per second and the
//    longest stretch without event processing, i.e. how long input may have to wait.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>

#include "bench/Futasido.h"
#include "bench/MeresRiport.h"
#include "bench/Munkasszam.h"
#include "core/Faktorialis.h"
#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "gui/foablak/FoAblak.h"
#include "gui/foablak/Racs.h"
#include "gui/foablak/SzerkesztoMezo.h"

namespace {

using namespace zorvanto;

constexpr int kCsendesN = 10;
constexpr int kEloN = 5;
constexpr int kFpsN = 8;

struct Ablak {
    TfmZorvanto ablak{bench::Munkasszam()};
    Ablak() {
        ablak.show();
        QApplication::processEvents();
    }
    // Confirms n in the box, as Enter would, and runs the event loop until the run it starts
    // (stepped from the loop, a position at a time while live) has ended.
    void Megerosit(int n) {
        ablak.findChild<QLineEdit*>(QStringLiteral("edN"))->setText(QString::number(n));
        ablak.edNEditingDone();
        do QCoreApplication::processEvents(QEventLoop::AllEvents);
        while (ablak.Fut());
    }
    // A tiny run between the measured ones, so the next one rebuilds.
    void Elokeszit(bool csendes) {
        Megerosit(1);
        if (csendes) ablak.btLassanClick();
    }
};

void AblakCsendes(benchmark::State& s) {
    Ablak a;
    while (s.KeepRunning()) {
        s.PauseTiming();
        a.Elokeszit(true);
        s.ResumeTiming();
        a.Megerosit(kCsendesN);
        benchmark::DoNotOptimize(a.ablak.Gyak());
    }
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kCsendesN));
}

void AlapCsendes(benchmark::State& s) {
    const int N = bench::Futasido(kCsendesN);
    MersenneVeletlen gen;
    TGyak gyak;
    while (s.KeepRunning()) {
        gyak.Torol();
        Szimulacio(
            N, gen, gyak, [] { return true; }, [N](TGyak& t, const TPermutacio& P) { Szamlal(t, P, N); });
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kCsendesN));
}

// Items are recorded positions, each one followed by the processing of pending events.
void AblakEloPozicio(benchmark::State& s) {
    Ablak a;
    while (s.KeepRunning()) {
        s.PauseTiming();
        a.Elokeszit(false);
        s.ResumeTiming();
        a.Megerosit(kEloN);
        benchmark::DoNotOptimize(a.ablak.Gyak());
    }
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kEloN) * kEloN);
}

// Counts the paints of the grid's viewport.
class FestesSzamlalo final : public QObject {
public:
    int festesek = 0;
    bool eventFilter(QObject* cel, QEvent* esemeny) override {
        if (esemeny->type() == QEvent::Paint) ++festesek;
        return QObject::eventFilter(cel, esemeny);
    }
};

// One live run for N = 8 for a few seconds, then "Csendben" ends it quietly; the figures
// are taken over the live part only.
void AblakEloFps(benchmark::State& s) {
    Ablak a;
    a.Elokeszit(false);
    while (s.KeepRunning()) {
        FestesSzamlalo szamlalo;
        QWidget* racs = a.ablak.findChild<QTableView*>(QStringLiteral("sgGyak"))->viewport();
        racs->installEventFilter(&szamlalo);
        QElapsedTimer ora;
        qint64 elozo = 0, leghosszabb = 0;
        int menetek = 0;
        // A zero timer fires in every event processing: the gaps between its shots are how
        // long input waits at most.
        QTimer figyelo;
        QObject::connect(&figyelo, &QTimer::timeout, [&] {
            const qint64 most = ora.nsecsElapsed();
            leghosszabb = std::max(leghosszabb, most - elozo);
            elozo = most;
            ++menetek;
        });
        double eloMp = 0;
        QTimer::singleShot(3000, [&] {
            eloMp = static_cast<double>(ora.nsecsElapsed()) * 1e-9;
            figyelo.stop();
            racs->removeEventFilter(&szamlalo);
            a.ablak.findChild<QPushButton*>(QStringLiteral("btLassan"))->click();
        });
        ora.start();
        figyelo.start(0);
        a.Megerosit(kFpsN);
        figyelo.stop();
        if (eloMp == 0) eloMp = static_cast<double>(ora.nsecsElapsed()) * 1e-9;
        racs->removeEventFilter(&szamlalo);
        s.counters["frames_per_s"] = szamlalo.festesek / eloMp;
        s.counters["event_passes_per_s"] = menetek / eloMp;
        s.counters["longest_wait_ms"] = static_cast<double>(leghosszabb) * 1e-6;
        a.Elokeszit(false);
    }
}

// The quiet pair's ratio; false when the pair was not measured.
bool AranyKiir(const bench::MeresRiport& riport, std::ostream& ki) {
    const auto ablak = riport.Ns("Ablak/Csendes/N:10");
    const auto alap = riport.Ns("Alap/Csendes/N:10");
    if (!ablak || !alap) return false;
    const double arany = *ablak / *alap;
    ki << "\nzorvanto-gui, time per trial:\n"
       << std::left << std::setw(20) << "" << std::right << std::setw(14) << "window ns" << std::setw(14)
       << "core ns" << std::setw(18) << "window / core" << '\n'
       << std::left << std::setw(20) << "quiet run, N = 10" << std::right << std::fixed
       << std::setprecision(2) << std::setw(14) << *ablak << std::setw(14) << *alap << std::setw(18) << arany
       << '\n'
       << "Goal window / core <= 1.50: " << (arany <= 1.5 ? "met" : "MISSED") << '\n';
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication alkalmazas(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // In a pair, so that the ratio compares neighbours in time on a shared machine.
    benchmark::RegisterBenchmark("Ablak/Csendes/N:10", AblakCsendes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Alap/Csendes/N:10", AlapCsendes)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Ablak/Elo/Pozicio/N:5", AblakEloPozicio)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Ablak/Elo/Fps/N:8", AblakEloFps)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);

    bench::MeresRiport riport(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                    : benchmark::ConsoleReporter::OO_None);
    const std::size_t futott = benchmark::RunSpecifiedBenchmarks(&riport);
    benchmark::Shutdown();
    if (futott == 0) return 1;
    if (!riport.VanMeres()) return 0;  // listing only
    if (!AranyKiir(riport, std::cout)) {
        std::cout << "\n(no quiet pair measured: no ratio)\n";
    }
    return 0;
}
