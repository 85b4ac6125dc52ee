// The combination trial's piece loop (KombKeveres.h), included by each level's source after
// VektorMag.h, whose counters and table load it uses; internal linkage throughout, as there.
//
// Which places a trial chooses fixes its rearrangement, so a trial is one table load indexed
// by the chosen places and one shuffle of the permutation. The choices need no branch: place
// j (of n - j + 1 left) is chosen when ⌊u·(n - j + 1) / 2^32⌋ < k - c, with c the places chosen
// before it and u the raw output with its top bit flipped, which is KombValaszt's test on
// integers. The products do not wait on c, and the trials of a piece wait on each other only
// through the one shuffle, so the processor overlaps the choices of neighbouring trials.

#include <immintrin.h>

#include <cstdint>

#include "core/vektor/Vektor.h"

namespace {

using zorvanto::reszlet::TKombDarab;
using zorvanto::reszlet::TKombDarabFv;

template <int N>
[[gnu::always_inline]] inline unsigned KombMaszk(const std::uint32_t* x, unsigned k) {
    unsigned c = 0;
    unsigned maszk = 0;
#pragma GCC unroll 16
    for (int j = 0; j < N; ++j) {
        const std::uint64_t u = x[j] ^ 0x80000000u;
        const auto m = static_cast<unsigned>((u * static_cast<std::uint64_t>(N - j)) >> 32);
        const unsigned valaszt = m + c < k ? 1u : 0u;
        c += valaszt;
        maszk |= valaszt << j;
    }
    return maszk;
}

template <int N, int Mod>
void KombDarab(const TKombDarab& d) {
    __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d.q));
    Szamlalok<N> sz;
    const std::uint32_t* x = d.x;
    const auto k = static_cast<unsigned>(d.k);
    for (int t = 0; t < d.db; ++t, x += N) {
        q = _mm_shuffle_epi8(q, Betolt(d.tabla, KombMaszk<N>(x, k)));
        if constexpr (Mod == 1) sz.Szamol(q);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d.q), q);
    if constexpr (Mod == 1) sz.Kiurit(d.gyak, d.k);
}

template <int N>
TKombDarabFv KombMod(int mod) {
    return mod == 0 ? &KombDarab<N, 0> : &KombDarab<N, 1>;
}

TKombDarabFv KombDarabValaszt(int n, int mod) {
    switch (n) {
        case 1:
            return KombMod<1>(mod);
        case 2:
            return KombMod<2>(mod);
        case 3:
            return KombMod<3>(mod);
        case 4:
            return KombMod<4>(mod);
        case 5:
            return KombMod<5>(mod);
        case 6:
            return KombMod<6>(mod);
        case 7:
            return KombMod<7>(mod);
        case 8:
            return KombMod<8>(mod);
        case 9:
            return KombMod<9>(mod);
        case 10:
            return KombMod<10>(mod);
        default:
            return nullptr;
    }
}

}  // namespace
