// The loops the core's benchmarks time: a whole run with the counting record step, the same
// draws with nothing else (the floor any run of the core stands on), a quiet run through the
// parallel replay, a quiet stretch on each vector level, and a generator's outputs alone.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/Gyak.h"
#include "core/GyorsSzakasz.h"
#include "core/MersenneVeletlen.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"
#include "core/Szimulacio.h"
#include "core/Veletlenforras.h"
#include "core/vektor/Vektor.h"

namespace zorvanto::bench {

// One iteration is one run of 2·N! trials from a cleared table, as the programs do it; the
// source lives across iterations, as a program's does across runs. N and the method come in
// at run time, so nothing is specialised for them that the programs could not have.
template <Veletlenforras G>
void TeljesFutas(benchmark::State& allapot, int N, bool minKiv) {
    G gen;
    TGyak gyak;
    for (auto _ : allapot) {
        gyak.Torol();
        Szimulacio(
            N, gen, gyak, [minKiv] { return minKiv; },
            [N](TGyak& g, const TPermutacio& P) { Szamlal(g, P, N); });
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    allapot.SetItemsProcessed(allapot.iterations() * KiserletSzam(N));
    allapot.counters["tetelek"] = KiserletSzam(N);  // per iteration, for the time per trial
}

// The N - 1 draws of every trial with the arguments its pass asks for, in the same order.
// Summing the results keeps the scaling step alive for one add a draw, about what the
// pass's own use of the result (an add and an index) costs anyway.
template <Veletlenforras G>
void CsakHuzasok(benchmark::State& allapot, int N, bool minKiv) {
    G gen;
    const std::int32_t osszes = KiserletSzam(N);
    for (auto _ : allapot) {
        std::uint32_t osszeg = 0;
        for (std::int32_t proba = 1; proba <= osszes; ++proba) {
            if (minKiv) {
                for (int i = 1; i <= N - 1; ++i)
                    osszeg += gen.Veletlen(static_cast<std::uint32_t>(N - i + 1));
            } else {
                for (int i = 2; i <= N; ++i) osszeg += gen.Veletlen(static_cast<std::uint32_t>(i));
            }
        }
        benchmark::DoNotOptimize(osszeg);
    }
    allapot.SetItemsProcessed(allapot.iterations() * osszes);
    allapot.counters["tetelek"] = osszes;
}

// One quiet run of 2·N! trials from the identity through the parallel replay on `munkasok`
// threads, as the window's quiet run and the text program's experiments make it; with
// `sorrendekkel` it also counts every trial's order, as the window does for its analysis.
inline void CsendesFutas(benchmark::State& allapot, int N, bool minKiv, int munkasok, bool sorrendekkel) {
    MersenneVeletlen gen;
    TGyak gyak;
    TSorrendek sorrendek(N);
    while (allapot.KeepRunning()) {
        gyak.Torol();
        if (sorrendekkel) sorrendek.Torol();
        TPermutacio P;
        KezdoPerm(P, N);
        CsendesFolytatas(N, minKiv, gen, gyak, P, KiserletSzam(N), munkasok,
                         sorrendekkel ? &sorrendek : nullptr);
        benchmark::DoNotOptimize(gyak);
        benchmark::DoNotOptimize(sorrendek.Darabok().data());
        benchmark::ClobberMemory();
    }
    allapot.counters["tetelek"] = KiserletSzam(N);
}

// A quiet stretch of 2·N! trials on this thread on one vector level (or the portable path),
// counting as a quiet run does: the one-worker figure of each level. On TablaHuzasok the draws
// are nearly free, which leaves what the pieces themselves cost.
template <class G>
void SzintFutas(benchmark::State& allapot, int N, bool minKiv, reszlet::TSzint szint) {
    if (!reszlet::SzintKenyszerit(szint)) {
        allapot.SkipWithError("this processor lacks the level");
        return;
    }
    G gen;
    TGyak gyak;
    for (auto _ : allapot) {
        gyak.Torol();
        TPermutacio P;
        KezdoPerm(P, N);
        reszlet::TGyorsSzakasz<G>{N, minKiv ? TModszer::MinKiv : TModszer::Beszur}(
            gen, &gyak, P, KiserletSzam(N), reszlet::TSorrendCel{});
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    reszlet::SzintVisszaallit();
    allapot.counters["tetelek"] = KiserletSzam(N);
}

// The raw outputs of a quiet run of N alone, taken a block at a time as the pieces take them:
// the floor of a quiet run on one thread.
inline void BlokkHuzasok(benchmark::State& allapot, int N) {
    MersenneVeletlen gen;
    const std::int64_t osszes = KiserletSzam(N);
    const auto darab = static_cast<std::size_t>(reszlet::kDarabProba) * static_cast<std::size_t>(N - 1);
    std::vector<std::uint32_t> x(darab);
    while (allapot.KeepRunning()) {
        std::uint32_t osszeg = 0;
        for (std::int64_t t = 0; t < osszes; t += reszlet::kDarabProba) {
            gen.Kitolt(x.data(), darab);
            osszeg += x[static_cast<std::size_t>(t) % darab];
        }
        benchmark::DoNotOptimize(osszeg);
    }
    allapot.counters["tetelek"] = static_cast<double>(osszes);
}

inline std::uint32_t Kimenet(std::mt19937& g) {
    return static_cast<std::uint32_t>(g());
}
inline std::uint32_t Kimenet(MersenneVeletlen& g) {
    return g.Kovetkezo();
}

// A generator's 32-bit outputs, summed so that none can be left out.
template <class G>
void GeneratorMagaban(benchmark::State& allapot) {
    constexpr int kDb = 1 << 16;
    G gen;
    for (auto _ : allapot) {
        std::uint32_t osszeg = 0;
        for (int i = 0; i < kDb; ++i) osszeg += Kimenet(gen);
        benchmark::DoNotOptimize(osszeg);
    }
    allapot.counters["tetelek"] = kDb;
}

}  // namespace zorvanto::bench
