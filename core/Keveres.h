// The two shuffle passes: selection (MinKiv) and insertion (Beszúr).
#pragma once

#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

// Selection: position i in turn takes an element chosen uniformly from positions i..N
// (a Fisher–Yates pass); the last draw is Veletlen(2), so N = 1 draws nothing.
template <Veletlenforras G>
void MinKivKeveres(TPermutacio& P, int N, G& gen) {
    for (int i = 1; i <= N - 1; ++i) {
        const int j = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(N - i + 1))) + i;
        Csere(P[i], P[j]);
    }
}

// Insertion: element i in turn is inserted at a uniform place k in 1..i among those before
// it, the ones at k..i-1 moving up by one. Each of the i! orders of the first i elements is
// then equally likely, so the whole pass is uniform.
template <Veletlenforras G>
void BeszurKeveres(TPermutacio& P, int N, G& gen) {
    for (int i = 2; i <= N; ++i) {
        const int k = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(i))) + 1;
        const std::uint8_t t = P[i];
        Eltol(P, k, i - 1);
        P[k] = t;
    }
}

}  // namespace zorvanto
