// zorvanto-bench-pontos: PontosEloszlas for each method at N = 3..8 on one thread, the time
// the Lépésenként page waits for its exact view. The page shows it up to N = 6, where the
// naive swap's 46,656 sequences are meant to take under 50 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "core/PontosEloszlas.h"

namespace {

void Pontos(benchmark::State& s, zorvanto::TModszer m, int N) {
    std::int64_t sorozatok = 0;
    while (s.KeepRunning()) {
        const auto e = zorvanto::PontosEloszlas(m, N);
        benchmark::DoNotOptimize(e.sorrendek.data());
        sorozatok += e.sorozatok;
    }
    s.SetItemsProcessed(sorozatok);
}

}  // namespace

int main(int argc, char** argv) {
    using zorvanto::TModszer;
    for (const TModszer m : {TModszer::MinKiv, TModszer::Beszur, TModszer::Naiv, TModszer::Forgatas})
        for (int N = 3; N <= zorvanto::kPontosMaxN; ++N) {
            const std::string nev =
                "Pontos/" + std::string(zorvanto::ModszerKod(m)) + "/N:" + std::to_string(N);
            benchmark::RegisterBenchmark(nev.c_str(), [m, N](benchmark::State& s) {
                Pontos(s, m, N);
            })->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
