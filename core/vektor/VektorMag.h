// The piece loop of every vector level, included by each level's own source with
// ZORVANTO_SZINT set to 1 (SSSE3), 2 (AVX2) or 3 (AVX-512 BW/VL) and compiled for those
// instructions. Everything here has internal linkage, so no function built for one level
// can stand in for another's at link time; for the same reason it uses no templates of the
// standard library.
//
// A trial: its draws give three table indices, the three rearrangements are composed off
// the chain (two byte shuffles), and the chain from trial to trial is one shuffle of the
// permutation. Counting compares the permutation with every value and subtracts the masks
// from byte counters (value v's counter has a byte per place), added to the 32-bit table
// at the end of the piece. AVX2 holds two values' counters in one register, AVX-512 four.
#include <immintrin.h>

#include <cstdint>

#include "core/Csoportok.h"
#include "core/vektor/Vektor.h"

namespace {

using zorvanto::reszlet::TDarabFv;
using zorvanto::reszlet::TVektorDarab;

constexpr int kSor = 11;  // a TGyak row: kMaxN + 1 cells

// The table index of group g of a trial whose outputs start at x.
template <int N, bool M, int G>
[[gnu::always_inline]] inline unsigned Index(const std::uint32_t* x) {
    constexpr zorvanto::reszlet::TCsoportok cs = zorvanto::reszlet::Csoportok(N, M);
    constexpr int eleje = cs.eleje[G];
    constexpr int vege = cs.vege[G];
    unsigned index = 0;
#pragma GCC unroll 16
    for (int i = eleje; i < vege; ++i) {
        const std::uint64_t n = static_cast<std::uint64_t>(M ? N - i : i + 2);
        index = index * static_cast<unsigned>(n) + static_cast<unsigned>((x[i] * n) >> 32);
    }
    return index;
}

template <int N, bool M, int G>
constexpr bool kUres =
    zorvanto::reszlet::Csoportok(N, M).eleje[G] == zorvanto::reszlet::Csoportok(N, M).vege[G];

[[gnu::always_inline]] inline __m128i Betolt(const std::uint8_t* tabla, unsigned index) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(tabla + std::size_t{16} * index));
}

#if ZORVANTO_SZINT == 1
using Szamlalo = __m128i;
constexpr int kSavok = 1;  // values per counter register
#elif ZORVANTO_SZINT == 2
using Szamlalo = __m256i;
constexpr int kSavok = 2;
#else
using Szamlalo = __m512i;
constexpr int kSavok = 4;
#endif

// Value v's counter is lane (v - 1) % kSavok of register (v - 1) / kSavok.
template <int N>
struct Szamlalok {
    static constexpr int Db = (N + kSavok - 1) / kSavok;
    Szamlalo c[Db];
    Szamlalo ertek[Db];  // the values of each lane, broadcast over its bytes

    [[gnu::always_inline]] inline Szamlalok() {
        for (int k = 0; k < Db; ++k) {
#if ZORVANTO_SZINT == 1
            c[k] = _mm_setzero_si128();
            ertek[k] = _mm_set1_epi8(static_cast<char>(k + 1));
#elif ZORVANTO_SZINT == 2
            c[k] = _mm256_setzero_si256();
            ertek[k] = _mm256_setr_m128i(_mm_set1_epi8(static_cast<char>(2 * k + 1)),
                                         _mm_set1_epi8(static_cast<char>(2 * k + 2)));
#else
            c[k] = _mm512_setzero_si512();
            alignas(64) std::uint8_t b[64];
            for (int i = 0; i < 64; ++i) b[i] = static_cast<std::uint8_t>(4 * k + i / 16 + 1);
            ertek[k] = _mm512_load_si512(b);
#endif
        }
    }

    [[gnu::always_inline]] inline void Szamol(__m128i q) {
#if ZORVANTO_SZINT == 1
#pragma GCC unroll 16
        for (int k = 0; k < Db; ++k) c[k] = _mm_sub_epi8(c[k], _mm_cmpeq_epi8(q, ertek[k]));
#elif ZORVANTO_SZINT == 2
        const __m256i q2 = _mm256_broadcastsi128_si256(q);
#pragma GCC unroll 16
        for (int k = 0; k < Db; ++k) c[k] = _mm256_sub_epi8(c[k], _mm256_cmpeq_epi8(q2, ertek[k]));
#else
        // The masked forms here and below: GCC 12 takes the plain ones' undefined source for an
        // uninitialised read.
        const __m512i q4 = _mm512_maskz_broadcast_i32x4(0xFFFF, q);
        const __m512i egy = _mm512_set1_epi8(1);
#pragma GCC unroll 16
        for (int k = 0; k < Db; ++k)
            c[k] = _mm512_mask_add_epi8(c[k], _mm512_cmpeq_epi8_mask(q4, ertek[k]), c[k], egy);
#endif
    }

    // Adds the counts of places 1..helyek to the table, value v's row.
    [[gnu::always_inline]] inline void Kiurit(std::int32_t* gyak, int helyek = N) const {
        alignas(64) std::uint8_t b[Db * kSavok * 16];
        for (int k = 0; k < Db; ++k) {
#if ZORVANTO_SZINT == 1
            _mm_store_si128(reinterpret_cast<__m128i*>(b + 16 * k), c[k]);
#elif ZORVANTO_SZINT == 2
            _mm256_store_si256(reinterpret_cast<__m256i*>(b + 32 * k), c[k]);
#else
            _mm512_store_si512(reinterpret_cast<__m512i*>(b + 64 * k), c[k]);
#endif
        }
        for (int v = 1; v <= N; ++v)
            for (int p = 0; p < helyek; ++p) gyak[v * kSor + p + 1] += b[16 * (v - 1) + p];
    }
};

// The rank of an order (Lehmer's code, as SorrendRang): the sum over positions i of
// (N - 1 - i)! times how many later positions hold a smaller value. Row i is position i's
// value broadcast over a copy of the permutation; comparing, masking to the later positions
// and summing the bytes (psadbw) gives each count, multiplied by its factorial in 64-bit
// lanes. kSavok rows to a register, as the counters.
template <int N>
struct Rangolo {
    static constexpr int Db = (N - 1 + kSavok - 1) / kSavok;
    Szamlalo sor[Db];     // shuffle: every byte of row i's lane takes place i
    Szamlalo maszk[Db];   // 1 at places i < j < N of row i's lane
    Szamlalo szorzo[Db];  // (N - 1 - i)! in both 64-bit halves of row i's lane

    [[gnu::always_inline]] inline Rangolo() {
        alignas(64) std::uint8_t s[kSavok * 16];
        alignas(64) std::uint8_t m[kSavok * 16];
        alignas(64) std::uint64_t f[kSavok * 2];
        for (int k = 0; k < Db; ++k) {
            for (int l = 0; l < kSavok; ++l) {
                const int i = kSavok * k + l;
                std::uint64_t fakt = 1;
                for (int a = 2; a <= N - 1 - i; ++a) fakt *= static_cast<std::uint64_t>(a);
                const std::ptrdiff_t sav = l;
                f[2 * sav] = f[2 * sav + 1] = i < N - 1 ? fakt : 0;
                for (int j = 0; j < 16; ++j) {
                    s[16 * sav + j] = static_cast<std::uint8_t>(i < 16 ? i : 0);
                    m[16 * sav + j] = static_cast<std::uint8_t>(i < N - 1 && j > i && j < N ? 1 : 0);
                }
            }
#if ZORVANTO_SZINT == 1
            sor[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(s));
            maszk[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(m));
            szorzo[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(f));
#elif ZORVANTO_SZINT == 2
            sor[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(s));
            maszk[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(m));
            szorzo[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(f));
#else
            sor[k] = _mm512_load_si512(s);
            maszk[k] = _mm512_load_si512(m);
            szorzo[k] = _mm512_load_si512(f);
#endif
        }
    }

    // Values are 1..10 and 0 above N, so the signed byte compare serves.
    [[gnu::always_inline]] inline std::uint32_t Rang(__m128i q) const {
#if ZORVANTO_SZINT == 1
        __m128i osszeg = _mm_setzero_si128();
#pragma GCC unroll 16
        for (int k = 0; k < Db; ++k) {
            const __m128i kisebb = _mm_and_si128(_mm_cmpgt_epi8(_mm_shuffle_epi8(q, sor[k]), q), maszk[k]);
            osszeg =
                _mm_add_epi64(osszeg, _mm_mul_epu32(_mm_sad_epu8(kisebb, _mm_setzero_si128()), szorzo[k]));
        }
#elif ZORVANTO_SZINT == 2
        const __m256i q2 = _mm256_broadcastsi128_si256(q);
        __m256i o = _mm256_setzero_si256();
#pragma GCC unroll 16
        for (int k = 0; k < Db; ++k) {
            const __m256i kisebb =
                _mm256_and_si256(_mm256_cmpgt_epi8(_mm256_shuffle_epi8(q2, sor[k]), q2), maszk[k]);
            o = _mm256_add_epi64(
                o, _mm256_mul_epu32(_mm256_sad_epu8(kisebb, _mm256_setzero_si256()), szorzo[k]));
        }
        __m128i osszeg = _mm_add_epi64(_mm256_castsi256_si128(o), _mm256_extracti128_si256(o, 1));
#else
        const __m512i q4 = _mm512_maskz_broadcast_i32x4(0xFFFF, q);
        __m512i o = _mm512_setzero_si512();
#pragma GCC unroll 16
        for (int k = 0; k < Db; ++k) {
            const __m512i kisebb = _mm512_and_si512(
                _mm512_movm_epi8(_mm512_cmpgt_epi8_mask(_mm512_shuffle_epi8(q4, sor[k]), q4)), maszk[k]);
            o = _mm512_add_epi64(
                o, _mm512_maskz_mul_epu32(0xFF, _mm512_sad_epu8(kisebb, _mm512_setzero_si512()), szorzo[k]));
        }
        const __m256i o2 = _mm256_add_epi64(_mm512_maskz_extracti64x4_epi64(0xF, o, 0),
                                            _mm512_maskz_extracti64x4_epi64(0xF, o, 1));
        __m128i osszeg = _mm_add_epi64(_mm256_castsi256_si128(o2), _mm256_extracti128_si256(o2, 1));
#endif
        osszeg = _mm_add_epi64(osszeg, _mm_unpackhi_epi64(osszeg, osszeg));
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(osszeg));
    }
};

template <int N, bool M, int Mod>
void Darab(const TVektorDarab& d) {
    constexpr int h = N - 1;
    const std::uint8_t* const t0 = d.tablak[0];
    const std::uint8_t* const t1 = d.tablak[1];
    const std::uint8_t* const t2 = d.tablak[2];
    __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d.q));
    Szamlalok<N> sz;
    Rangolo<N> rg;
    const std::uint32_t* x = d.x;
    for (int t = 0; t < d.db; ++t, x += h) {
        __m128i s = Betolt(t0, Index<N, M, 0>(x));
        if constexpr (!kUres<N, M, 1>) s = _mm_shuffle_epi8(s, Betolt(t1, Index<N, M, 1>(x)));
        if constexpr (!kUres<N, M, 2>) s = _mm_shuffle_epi8(s, Betolt(t2, Index<N, M, 2>(x)));
        q = _mm_shuffle_epi8(q, s);
        if constexpr (Mod >= 1) sz.Szamol(q);
        if constexpr (Mod == 2) d.rangok[t] = rg.Rang(q);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d.q), q);
    if constexpr (Mod >= 1) sz.Kiurit(d.gyak);
}

template <int N, bool M>
TDarabFv Mod(int mod) {
    return mod == 0 ? &Darab<N, M, 0> : mod == 1 ? &Darab<N, M, 1> : &Darab<N, M, 2>;
}

template <int N>
TDarabFv Pass(bool minKiv, int mod) {
    return minKiv ? Mod<N, true>(mod) : Mod<N, false>(mod);
}

TDarabFv Valaszt(int N, bool minKiv, int mod) {
    switch (N) {
        case 2:
            return Pass<2>(minKiv, mod);
        case 3:
            return Pass<3>(minKiv, mod);
        case 4:
            return Pass<4>(minKiv, mod);
        case 5:
            return Pass<5>(minKiv, mod);
        case 6:
            return Pass<6>(minKiv, mod);
        case 7:
            return Pass<7>(minKiv, mod);
        case 8:
            return Pass<8>(minKiv, mod);
        case 9:
            return Pass<9>(minKiv, mod);
        case 10:
            return Pass<10>(minKiv, mod);
        default:
            return nullptr;  // N = 1 draws nothing and needs no vectors
    }
}

}  // namespace
