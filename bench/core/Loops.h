// The two loops the core's benchmarks time: a whole run with the counting record step, and
// the same draws with nothing else, the floor any run of the core stands on.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/Faktorialis.h"
#include "core/Gyak.h"
#include "core/Permutacio.h"
#include "core/Szimulacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto::bench {

// One iteration is one run of 2·N! trials from a cleared table, as the programs do it; the
// source lives across iterations, as a program's does across runs. N and the method come in
// at run time, so nothing is specialised for them that the programs could not have.
template <Veletlenforras G>
void FullRun(benchmark::State& state, int N, bool minKiv) {
    G gen;
    TGyak gyak;
    for (auto _ : state) {
        gyak.Torol();
        Szimulacio(
            N, gen, gyak, [minKiv] { return minKiv; },
            [N](TGyak& g, const TPermutacio& P) { Szamlal(g, P, N); });
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * KiserletSzam(N));
    state.counters["trials"] = KiserletSzam(N);  // per iteration, for the time per trial
}

// The N - 1 draws of every trial with the arguments its pass asks for, in the same order.
// Summing the results keeps the scaling step alive for one add a draw, about what the
// pass's own use of the result (an add and an index) costs anyway.
template <Veletlenforras G>
void DrawsAlone(benchmark::State& state, int N, bool minKiv) {
    G gen;
    const std::int32_t total = KiserletSzam(N);
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::int32_t trial = 1; trial <= total; ++trial) {
            if (minKiv) {
                for (int i = 1; i <= N - 1; ++i) sum += gen.Veletlen(static_cast<std::uint32_t>(N - i + 1));
            } else {
                for (int i = 2; i <= N; ++i) sum += gen.Veletlen(static_cast<std::uint32_t>(i));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * total);
    state.counters["trials"] = total;
}

}  // namespace zorvanto::bench
