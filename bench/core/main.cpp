// zorvanto-bench-core: every pass, generator and N as a full run with counting and as its
// draws alone, run in pairs so each ratio compares neighbours in time; then the ratio table.
// The table-read source adds the cost of the pass and the counting with the draws nearly free.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "Loops.h"
#include "RatioReporter.h"
#include "TableDraws.h"
#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"

namespace {

using zorvanto::bench::DrawsAlone;
using zorvanto::bench::FullRun;

// On a shared machine other work only ever adds time, so the fastest repetition is the best
// estimate of what the code itself costs.
double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

template <class G>
void RegisterFor(const std::string& generator) {
    for (int N : {4, 8, 10}) {
        for (bool minKiv : {true, false}) {
            const std::string key = generator + (minKiv ? "/MinKiv" : "/Beszur") + "/N:" + std::to_string(N);
            // A run of N = 10 takes a fifth of a second or more; milliseconds read better there.
            const auto unit = N == 10  ? benchmark::kMillisecond
                              : N == 8 ? benchmark::kMicrosecond
                                       : benchmark::kNanosecond;
            benchmark::RegisterBenchmark((std::string(zorvanto::bench::kFullRun) + '/' + key).c_str(),
                                         [N, minKiv](benchmark::State& s) { FullRun<G>(s, N, minKiv); })
                ->Unit(unit)
                ->ComputeStatistics("min", Fastest);
            benchmark::RegisterBenchmark((std::string(zorvanto::bench::kDrawsAlone) + '/' + key).c_str(),
                                         [N, minKiv](benchmark::State& s) { DrawsAlone<G>(s, N, minKiv); })
                ->Unit(unit)
                ->ComputeStatistics("min", Fastest);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterFor<zorvanto::MersenneVeletlen>("MersenneVeletlen");
    RegisterFor<zorvanto::LcgVeletlen>("LcgVeletlen");
    RegisterFor<zorvanto::bench::TableDraws>("TableDraws");

    // The library's own reporter only colours for a terminal when it picks the options itself.
    zorvanto::bench::RatioReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                                  : benchmark::ConsoleReporter::OO_None);
    const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (matched == 0) return 1;
    if (!reporter.AnythingReported()) return 0;  // listing only
    if (reporter.PrintRatios(std::cout) == 0) {
        std::cerr << "zorvanto-bench-core: no ratio, since no full run was measured with its draws alone\n";
        return 1;
    }
    return 0;
}
