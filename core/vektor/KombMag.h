// The combination trial's piece loop (KombKeveres.h), included by each level's source after
// VektorMag.h, whose counters, table load and dispatch on n it uses; internal linkage throughout, as there.
//
// Which places a trial chooses fixes its rearrangement, so a trial is one table load indexed
// by the chosen places and one shuffle of the permutation. The choices need no branch: place
// j (of n - j + 1 left) is chosen when ⌊u·(n - j + 1) / 2^32⌋ < k - c, with c the places chosen
// before it and u the raw output with its top bit flipped, which is KombValaszt's test on
// integers. The trials of a piece wait on each other only through the one shuffle, so their
// choices can be made side by side: AVX2 makes eight trials' choices in the lanes of one
// register, AVX-512 sixteen (each lane gathers its trial's outputs), before the shuffles;
// SSSE3 makes them one trial at a time, where the processor overlaps neighbouring trials.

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

#if ZORVANTO_SZINT == 2
constexpr int kKombSavok = 8;

// The high halves of the lanes' 64-bit products u·n.
[[gnu::always_inline]] inline __m256i FelsoSzorzat(__m256i u, __m256i n) {
    const __m256i paros = _mm256_srli_epi64(_mm256_mul_epu32(u, n), 32);
    const __m256i paratlan = _mm256_mul_epu32(_mm256_srli_epi64(u, 32), n);
    return _mm256_blend_epi32(paros, paratlan, 0xAA);
}

// The chosen places of trials t0..t0 + 7 (those below db) into maszkok[t0..t0 + 7].
template <int N>
[[gnu::always_inline]] inline void KombMaszkok8(const std::uint32_t* x, int t0, int db, unsigned k,
                                                std::uint32_t* maszkok) {
    const __m256i sav = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i hol = _mm256_mullo_epi32(sav, _mm256_set1_epi32(N));
    const __m256i ervenyes = _mm256_cmpgt_epi32(_mm256_set1_epi32(db - t0), sav);
    const __m256i kv = _mm256_set1_epi32(static_cast<int>(k));
    const __m256i fordit = _mm256_set1_epi32(static_cast<int>(0x80000000u));
    const int* alap = reinterpret_cast<const int*>(x + static_cast<std::ptrdiff_t>(t0) * N);
    __m256i c = _mm256_setzero_si256();
    __m256i maszk = _mm256_setzero_si256();
#pragma GCC unroll 16
    for (int j = 0; j < N; ++j) {
        const __m256i u = _mm256_xor_si256(
            _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), alap + j, hol, ervenyes, 4), fordit);
        const __m256i m = FelsoSzorzat(u, _mm256_set1_epi32(N - j));
        const __m256i valaszt = _mm256_cmpgt_epi32(kv, _mm256_add_epi32(m, c));  // all ones: chosen
        c = _mm256_sub_epi32(c, valaszt);
        maszk = _mm256_or_si256(maszk, _mm256_and_si256(valaszt, _mm256_set1_epi32(1 << j)));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(maszkok + t0), maszk);
}
#elif ZORVANTO_SZINT == 3
constexpr int kKombSavok = 16;

template <int N>
[[gnu::always_inline]] inline void KombMaszkok16(const std::uint32_t* x, int t0, int db, unsigned k,
                                                 std::uint32_t* maszkok) {
    const __m512i sav = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const __m512i hol = _mm512_mullo_epi32(sav, _mm512_set1_epi32(N));
    const __mmask16 ervenyes = _mm512_cmpgt_epi32_mask(_mm512_set1_epi32(db - t0), sav);
    const __m512i kv = _mm512_set1_epi32(static_cast<int>(k));
    const __m512i fordit = _mm512_set1_epi32(static_cast<int>(0x80000000u));
    const int* alap = reinterpret_cast<const int*>(x + static_cast<std::ptrdiff_t>(t0) * N);
    __m512i c = _mm512_setzero_si512();
    __m512i maszk = _mm512_setzero_si512();
#pragma GCC unroll 16
    for (int j = 0; j < N; ++j) {
        const __m512i u = _mm512_xor_si512(
            _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), ervenyes, hol, alap + j, 4), fordit);
        const __m512i n = _mm512_set1_epi32(N - j);
        // The masked forms, as in VektorMag.h: GCC 12 takes the plain ones' undefined source for
        // an uninitialised read.
        const __m512i paros = _mm512_maskz_srli_epi64(0xFF, _mm512_maskz_mul_epu32(0xFF, u, n), 32);
        const __m512i paratlan = _mm512_maskz_mul_epu32(0xFF, _mm512_maskz_srli_epi64(0xFF, u, 32), n);
        const __m512i m = _mm512_mask_blend_epi32(0xAAAA, paros, paratlan);
        const __mmask16 valaszt = _mm512_cmpgt_epi32_mask(kv, _mm512_add_epi32(m, c));
        c = _mm512_mask_add_epi32(c, valaszt, c, _mm512_set1_epi32(1));
        maszk = _mm512_mask_or_epi32(maszk, valaszt, maszk, _mm512_set1_epi32(1 << j));
    }
    _mm512_storeu_si512(maszkok + t0, maszk);
}
#endif

template <int N, int Mod>
void KombDarab(const TKombDarab& d) {
    __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d.q));
    Szamlalok<N> sz;
    const auto k = static_cast<unsigned>(d.k);
#if ZORVANTO_SZINT == 1
    const std::uint32_t* x = d.x;
    for (int t = 0; t < d.db; ++t, x += N) {
        q = _mm_shuffle_epi8(q, Betolt(d.tabla, KombMaszk<N>(x, k)));
        if constexpr (Mod == 1) sz.Szamol(q);
    }
#else
    alignas(64) std::uint32_t maszkok[zorvanto::reszlet::kDarabProba + kKombSavok];
    for (int t0 = 0; t0 < d.db; t0 += kKombSavok) {
#if ZORVANTO_SZINT == 2
        KombMaszkok8<N>(d.x, t0, d.db, k, maszkok);
#else
        KombMaszkok16<N>(d.x, t0, d.db, k, maszkok);
#endif
    }
    for (int t = 0; t < d.db; ++t) {
        q = _mm_shuffle_epi8(q, Betolt(d.tabla, maszkok[t]));
        if constexpr (Mod == 1) sz.Szamol(q);
    }
#endif
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d.q), q);
    if constexpr (Mod == 1) sz.Kiurit(d.gyak, d.k);
}

template <int N>
TKombDarabFv KombMod(int mod) {
    return mod == 0 ? &KombDarab<N, 0> : &KombDarab<N, 1>;
}

TKombDarabFv KombDarabValaszt(int n, int mod) {
    return NSzerint(n, [mod](auto t) { return KombMod<decltype(t)::Ertek>(mod); });
}

}  // namespace
