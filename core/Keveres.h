// The two shuffle passes: selection (MinKiv) and insertion (Beszúr).
#pragma once

#include <cstdint>

#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

namespace reszlet {
// kElso[n] covers the 4-bit fields of positions 1..n. A table rather than the shift it
// stands for: the load stays off the chain of moves, which measured faster.
inline constexpr std::uint64_t kElso[kMaxN + 1] = {
    0x0, 0xF, 0xFF, 0xFFF, 0xFFFF, 0xFFFFF, 0xFFFFFF, 0xFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFF, 0xFFFFFFFFFF};
}  // namespace reszlet

// Both passes are declared inline although templates need not be: the keyword is GCC's hint
// to inline them into the trial loop, where the draws and the moves of successive trials
// can overlap.

// Selection: position i in turn takes an element chosen uniformly from positions i..N
// (a Fisher–Yates pass); the last draw is Veletlen(2), so N = 1 draws nothing.
template <Veletlenforras G>
inline void MinKivKeveres(TPermutacio& P, int N, G& gen) {
    for (int i = 1; i <= N - 1; ++i) {
        const int j = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(N - i + 1))) + i;
        Csere(P[i], P[j]);
    }
}

// Insertion: element i in turn is inserted at a uniform place k in 1..i among those before
// it, the ones at k..i-1 moving up by one. Each of the i! orders of the first i elements is
// then equally likely, so the whole pass is uniform.
//
// The moves are Eltol(P, k, i - 1) then P[k] := element i, done on the permutation packed
// into one word, position p in the 4-bit field p - 1 (values up to 10 fit): the byte loop of
// random length cost more in mispredicted branches than everything else in a trial, while
// on the word an insertion is three masks. Element i is still where it started when its turn
// comes, so it is read from the word as it was before the pass.
template <Veletlenforras G>
inline void BeszurKeveres(TPermutacio& P, int N, G& gen) {
    using reszlet::kElso;
    std::uint64_t x = 0;
    for (int p = N; p >= 1; --p) x = x << 4 | P[p];
    std::uint64_t hatra = x >> 4;  // the elements still to insert, element i lowest in its turn
    for (int i = 2; i <= N; ++i, hatra >>= 4) {
        const int k = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(i))) + 1;
        const std::uint64_t marad = kElso[k - 1] | ~kElso[i];  // 1..k-1 and above i stay
        const std::uint64_t mozog = kElso[i] & ~kElso[k];      // k+1..i take k..i-1
        x = (x & marad) | (x << 4 & mozog) | (hatra & 15u) << (4 * (k - 1));
    }
    for (int p = 1; p <= N; ++p, x >>= 4) P[p] = static_cast<std::uint8_t>(x & 15u);
}

}  // namespace zorvanto
