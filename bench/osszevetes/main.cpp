// zorvanto-bench-osszevetes: the eight comparison runs of one N together, orders counted, as
// the Összevetés page starts them, on 1, 2, 4, 8 and all the workers; wall time, the time a
// learner waits for the page.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Faktorialis.h"
#include "core/Munkasok.h"
#include "core/Osszevetes.h"

namespace {

double Leggyorsabb(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void NyolcFutas(benchmark::State& s, int N, int munkasok) {
    while (s.KeepRunning()) {
        auto eredmeny = zorvanto::Osszevetes(N, munkasok);
        benchmark::DoNotOptimize(eredmeny);
        if (!eredmeny) s.SkipWithError("the comparison ended without results");
    }
    s.SetItemsProcessed(s.iterations() * 8 * zorvanto::KiserletSzam(N));
}

std::vector<int> Munkasszamok() {
    std::vector<int> v{1, 2, 4, 8};
    const int mind = zorvanto::AlapMunkasszam();
    v.erase(std::remove_if(v.begin(), v.end(), [mind](int w) { return w > mind; }), v.end());
    if (v.back() != mind) v.push_back(mind);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    for (const int N : {8, 9, 10})
        for (const int w : Munkasszamok()) {
            const std::string nev = "Osszevetes/N:" + std::to_string(N) + "/munkasok:" + std::to_string(w);
            benchmark::RegisterBenchmark(nev.c_str(), [N, w](benchmark::State& s) { NyolcFutas(s, N, w); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->ComputeStatistics("min", Leggyorsabb);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
