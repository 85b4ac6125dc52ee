// The baselines the program's experiments are measured against: the core's own trial loop
// with a plain counting record step, and the combination sampler as a bare loop.
#pragma once

#include <cstdint>
#include <utility>

#include "core/Faktorialis.h"
#include "core/Gyak.h"
#include "core/LcgVeletlen.h"
#include "core/Permutacio.h"
#include "core/Szimulacio.h"

namespace zorvanto::bench {

// Insertion, then selection, each 2·N! trials from a cleared table and the identity.
inline void AlapPermutaciok(LcgVeletlen& gen, TGyak& gyak, int N) {
    const auto szamlal = [N](TGyak& g, const TPermutacio& P) { Szamlal(g, P, N); };
    gyak.Torol();
    Szimulacio(
        N, gen, gyak, [] { return false; }, szamlal);
    gyak.Torol();
    Szimulacio(
        N, gen, gyak, [] { return true; }, szamlal);
}

// 2·N! selection-sampling trials of K out of N on a local arrangement.
inline void AlapKombinaciok(LcgVeletlen& gen, TGyak& gyak, int N, int K) {
    gyak.Torol();
    TPermutacio elem;
    KezdoPerm(elem, N);
    const std::int32_t osszes = KiserletSzam(N);
    for (std::int32_t kiserlet = 1; kiserlet <= osszes; ++kiserlet) {
        int valasztott = 0;
        for (int j = 1; j <= N; ++j) {
            if (gen.VeletlenValos() < static_cast<double>(K - valasztott) / static_cast<double>(N - j + 1)) {
                ++valasztott;
                std::swap(elem[j], elem[valasztott]);
            }
        }
        for (int p = 1; p <= K; ++p) ++gyak(elem[p], p);
    }
}

}  // namespace zorvanto::bench
