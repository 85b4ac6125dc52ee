// zorvanto-bench-core: every pass, generator and N as a full run with counting and as its
// draws alone, run in pairs so each ratio compares neighbours in time; a quiet stretch of
// N = 10 on one thread on each vector level, on real and on nearly free draws, and the draws
// alone; the quiet replay of N = 10 on ZORVANTO_WORKERS workers, without and with counting
// orders; MT19937 alone, the standard engine against ours; then the tables. The table-read
// source adds the cost of the pass and the counting with the draws nearly free.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "AranyRiport.h"
#include "Hurkok.h"
#include "TablaHuzasok.h"
#include "bench/Munkasszam.h"
#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"
#include "core/Munkasok.h"
#include "core/vektor/Vektor.h"

namespace {

using zorvanto::bench::CsakHuzasok;
using zorvanto::bench::CsendesFutas;
using zorvanto::bench::SzintFutas;
using zorvanto::bench::TeljesFutas;

// On a shared machine other work only ever adds time, so the fastest repetition is the best
// estimate of what the code itself costs.
double Leggyorsabb(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

template <class G>
void Regisztral(const std::string& generatorNev) {
    for (int N : {4, 8, 10}) {
        for (bool minKiv : {true, false}) {
            const std::string kulcs =
                generatorNev + (minKiv ? "/MinKiv" : "/Beszur") + "/N:" + std::to_string(N);
            // A run of N = 10 takes a fifth of a second or more; milliseconds read better there.
            const auto egyseg = N == 10  ? benchmark::kMillisecond
                                : N == 8 ? benchmark::kMicrosecond
                                         : benchmark::kNanosecond;
            benchmark::RegisterBenchmark((std::string(zorvanto::bench::kTeljesFutas) + '/' + kulcs).c_str(),
                                         [N, minKiv](benchmark::State& s) { TeljesFutas<G>(s, N, minKiv); })
                ->Unit(egyseg)
                ->ComputeStatistics("min", Leggyorsabb);
            benchmark::RegisterBenchmark((std::string(zorvanto::bench::kCsakHuzasok) + '/' + kulcs).c_str(),
                                         [N, minKiv](benchmark::State& s) { CsakHuzasok<G>(s, N, minKiv); })
                ->Unit(egyseg)
                ->ComputeStatistics("min", Leggyorsabb);
        }
    }
}

// Wall time: the replay's point is the time a user waits, and its CPU time is spread over
// threads the library's CPU clock would not all see. One worker count a run, ZORVANTO_WORKERS
// (all the CPUs this process may use when unset); scripts/bench runs it for each count.
void CsendesRegisztral() {
    const int w = zorvanto::bench::Munkasszam();
    for (const bool sorrendekkel : {false, true})
        for (const bool minKiv : {true, false}) {
            const std::string nev =
                std::string(sorrendekkel ? zorvanto::bench::kCsendesSorrend : zorvanto::bench::kCsendes) +
                (minKiv ? "/MinKiv" : "/Beszur") + "/N:10/munkasok:" + std::to_string(w);
            benchmark::RegisterBenchmark(nev.c_str(),
                                         [minKiv, w, sorrendekkel](benchmark::State& s) {
                                             CsendesFutas(s, 10, minKiv, w, sorrendekkel);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->ComputeStatistics("min", Leggyorsabb);
        }
}

// Every vector level this processor has, on real draws and on nearly free ones, and the
// draws alone as the pieces take them.
void SzintRegisztral() {
    using zorvanto::reszlet::TSzint;
    const std::pair<TSzint, const char*> szintek[] = {{TSzint::Skalar, "Skalar"},
                                                      {TSzint::Ssse3, "SSSE3"},
                                                      {TSzint::Avx2, "AVX2"},
                                                      {TSzint::Avx512, "AVX-512"}};
    for (const auto& [szintK, szintNev] : szintek) {
        const TSzint szint = szintK;  // a copy the lambdas can capture
        if (static_cast<int>(szint) > static_cast<int>(zorvanto::reszlet::LegjobbSzint())) continue;
        for (const bool minKiv : {true, false}) {
            const std::string vege = std::string("/") + szintNev + (minKiv ? "/MinKiv" : "/Beszur") + "/N:10";
            const std::string elotag = std::string(zorvanto::bench::kSzint) + '/';
            benchmark::RegisterBenchmark(
                (elotag + "MersenneVeletlen").append(vege).c_str(),
                [=](benchmark::State& s) { SzintFutas<zorvanto::MersenneVeletlen>(s, 10, minKiv, szint); })
                ->Unit(benchmark::kMillisecond)
                ->ComputeStatistics("min", Leggyorsabb);
            benchmark::RegisterBenchmark(
                (elotag + "TablaHuzasok").append(vege).c_str(),
                [=](benchmark::State& s) { SzintFutas<zorvanto::bench::TablaHuzasok>(s, 10, minKiv, szint); })
                ->Unit(benchmark::kMillisecond)
                ->ComputeStatistics("min", Leggyorsabb);
        }
    }
    benchmark::RegisterBenchmark(
        (std::string(zorvanto::bench::kBlokkHuzasok) + "/MersenneVeletlen/N:10").c_str(),
        [](benchmark::State& s) { zorvanto::bench::BlokkHuzasok(s, 10); })
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", Leggyorsabb);
}

void GeneratorRegisztral() {
    const std::string elotag = std::string(zorvanto::bench::kGenerator) + '/';
    benchmark::RegisterBenchmark((elotag + "std::mt19937").c_str(),
                                 zorvanto::bench::GeneratorMagaban<std::mt19937>)
        ->ComputeStatistics("min", Leggyorsabb);
    benchmark::RegisterBenchmark((elotag + "MersenneVeletlen").c_str(),
                                 zorvanto::bench::GeneratorMagaban<zorvanto::MersenneVeletlen>)
        ->ComputeStatistics("min", Leggyorsabb);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Regisztral<zorvanto::MersenneVeletlen>("MersenneVeletlen");
    Regisztral<zorvanto::LcgVeletlen>("LcgVeletlen");
    Regisztral<zorvanto::bench::TablaHuzasok>("TablaHuzasok");
    SzintRegisztral();
    CsendesRegisztral();
    GeneratorRegisztral();

    // The library's own reporter only colours for a terminal when it picks the options itself.
    zorvanto::bench::AranyRiport riport(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                              : benchmark::ConsoleReporter::OO_None);
    const std::size_t futott = benchmark::RunSpecifiedBenchmarks(&riport);
    benchmark::Shutdown();
    if (futott == 0) return 1;
    if (!riport.VanMeres()) return 0;  // listing only
    if (riport.AranyKiir(std::cout) == 0) {
        std::cerr << "zorvanto-bench-core: no table row had all its figures measured\n";
        return 1;
    }
    return 0;
}
