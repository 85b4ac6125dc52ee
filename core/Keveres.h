// The two shuffle passes: selection (MinKiv) and insertion (Beszúr).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

namespace reszlet {

// Positions 1..MaxN as 4-bit fields of one word, position p in bits 4(p-1)..4p-1: a
// permutation of at most ten values up to 10 fits, and an insertion becomes a few shifts and
// masks instead of a byte loop whose length the branch predictor cannot guess.
struct Tomoritett {
    std::uint64_t mezok;         // the fields
    std::uint64_t eredeti;       // bytes of positions 1..8 as they were, to leave those above N alone
    std::uint16_t eredetiFelso;  // and of positions 9..10
};

// kElso[n] covers the fields of positions 1..n.
inline constexpr std::uint64_t kElso[MaxN + 1] = {
    0x0, 0xF, 0xFF, 0xFFF, 0xFFFF, 0xFFFFF, 0xFFFFFF, 0xFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFF, 0xFFFFFFFFFF};

inline Tomoritett Tomorit(const TPermutacio& P) noexcept {
    Tomoritett t{};
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&t.eredeti, &P.elem[1], 8);
        std::memcpy(&t.eredetiFelso, &P.elem[9], 2);
        // Byte b (low nibble) to field b: halve the spacing three times.
        std::uint64_t w = t.eredeti & 0x0F0F0F0F0F0F0F0Full;
        w = (w | w >> 4) & 0x00FF00FF00FF00FFull;
        w = (w | w >> 8) & 0x0000FFFF0000FFFFull;
        w = (w | w >> 16) & 0x00000000FFFFFFFFull;
        const std::uint64_t h = t.eredetiFelso & 0x0F0Fu;
        t.mezok = w | ((h | h >> 4) & 0xFFu) << 32;
    } else {
        for (int p = MaxN; p >= 1; --p) t.mezok = t.mezok << 4 | (P[p] & 15u);
    }
    return t;
}

// Writes positions 1..N back from the fields; positions above N keep their bytes.
inline void Kibont(TPermutacio& P, int N, const Tomoritett& t) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t w = t.mezok & 0xFFFFFFFFull;
        w = (w | w << 16) & 0x0000FFFF0000FFFFull;
        w = (w | w << 8) & 0x00FF00FF00FF00FFull;
        w = (w | w << 4) & 0x0F0F0F0F0F0F0F0Full;
        const std::uint64_t also = N >= 8 ? ~0ull : (1ull << (8 * N)) - 1;
        w = (w & also) | (t.eredeti & ~also);
        std::uint16_t h = static_cast<std::uint16_t>(t.mezok >> 32 & 0xFFu);
        h = static_cast<std::uint16_t>((h | h << 4) & 0x0F0Fu);
        const std::uint16_t felso = N >= 10 ? 0xFFFFu : N == 9 ? 0x00FFu : 0u;
        h = static_cast<std::uint16_t>((h & felso) | (t.eredetiFelso & ~felso));
        std::memcpy(&P.elem[1], &w, 8);
        std::memcpy(&P.elem[9], &h, 2);
    } else {
        std::uint64_t x = t.mezok;
        for (int p = 1; p <= N; ++p, x >>= 4) P[p] = static_cast<std::uint8_t>(x & 15u);
    }
}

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
// then equally likely, so the whole pass is uniform. This is Eltol(P, k, i - 1) and
// P[k] := t done on the packed fields; element i is still where it started when its turn
// comes, so it is read from the fields as they were at the start. Positions 1..N must hold
// values below 16, as any permutation of 1..N does.
template <Veletlenforras G>
inline void BeszurKeveres(TPermutacio& P, int N, G& gen) {
    if (N < 2) return;
    reszlet::Tomoritett t = reszlet::Tomorit(P);
    std::uint64_t x = t.mezok;
    std::uint64_t hatra = t.mezok >> 4;  // field i - 1 is element i
    for (int i = 2; i <= N; ++i, hatra >>= 4) {
        const int k = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(i))) + 1;
        const std::uint64_t marad = reszlet::kElso[k - 1] | ~reszlet::kElso[i];  // 1..k-1 and above i
        const std::uint64_t mozog = reszlet::kElso[i] & ~reszlet::kElso[k];      // k+1..i
        x = (x & marad) | (x << 4 & mozog) | (hatra & 15u) << (4 * (k - 1));
    }
    t.mezok = x;
    reszlet::Kibont(P, N, t);
}

}  // namespace zorvanto
