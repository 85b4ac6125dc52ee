// The piece loop of every vector level, included by each level's own source with
// ZORVANTO_SZINT set to 1 (SSSE3), 2 (AVX2) or 3 (AVX-512 BW/VL) and compiled for those
// instructions. Everything here has internal linkage, so no function built for one level
// can stand in for another's at link time; for the same reason it uses no templates of the
// standard library.
//
// A trial: its draws give up to four table indices, the rearrangements are composed off
// the chain (byte shuffles), and the chain from trial to trial is one shuffle of the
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
template <int N, zorvanto::TModszer M, int G>
[[gnu::always_inline]] inline unsigned Index(const std::uint32_t* x) {
    constexpr zorvanto::reszlet::TCsoportok cs = zorvanto::reszlet::Csoportok(N, M);
    constexpr int eleje = cs.eleje[G];
    constexpr int vege = cs.vege[G];
    unsigned index = 0;
#pragma GCC unroll 16
    for (int i = eleje; i < vege; ++i) {
        const auto n = static_cast<std::uint64_t>(zorvanto::reszlet::Tartomany(N, M, i));
        index = index * static_cast<unsigned>(n) + static_cast<unsigned>((x[i] * n) >> 32);
    }
    return index;
}

template <int N, zorvanto::TModszer M, int G>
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
        return static_cast<std::uint32_t>(_mm_cvtsi128_si32(osszeg));  // a rank is below 2^32
    }
};

// A trial chains on the previous one (q := q∘σ), or with F each starts from the identity
// (q := σ applied to 1..N), as the comparison's runs from 1..N do.
#if ZORVANTO_SZINT == 3
// The draws of sixteen trials are h registers of their outputs in a row, draw i of trial t in
// word t·h + i; the range of each word's draw, and its weight in its group's index (the
// product of the ranges after it in the group), repeat with every sixteen trials.
template <int N, zorvanto::TModszer M>
struct TSulyMinta {
    static constexpr int H = zorvanto::reszlet::Huzasok(N, M);
    std::uint32_t tartomany[16 * H] = {};
    std::uint32_t suly[16 * H] = {};
    constexpr TSulyMinta() {
        constexpr zorvanto::reszlet::TCsoportok cs = zorvanto::reszlet::Csoportok(N, M);
        for (int j = 0; j < 16 * H; ++j) {
            const int i = j % H;
            tartomany[j] = static_cast<std::uint32_t>(zorvanto::reszlet::Tartomany(N, M, i));
            int g = 0;
            while (i >= cs.vege[g]) ++g;
            std::uint32_t w = 1;
            for (int k = i + 1; k < cs.vege[g]; ++k)
                w *= static_cast<std::uint32_t>(zorvanto::reszlet::Tartomany(N, M, k));
            suly[j] = w;
        }
    }
};

// Each output of the piece's db trials turned into its draw times its weight, sixteen words at
// a time: a trial's table index is then the sum of its group's words, where the scalar form
// spends a multiply-shift and a multiply-add on every draw.
template <int N, zorvanto::TModszer M>
[[gnu::always_inline]] inline void Sulyozott(const std::uint32_t* x, int db, std::uint32_t* ide) {
    constexpr TSulyMinta<N, M> minta;
    constexpr int h = TSulyMinta<N, M>::H;
    const int szavak = db * h;
    for (int k = 0; k < szavak; k += 16 * h) {
#pragma GCC unroll 16
        for (int v = 0; v < h; ++v) {
            const int hol = k + 16 * v;
            const int maradt = szavak - hol;
            const __mmask16 m =
                maradt >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << (maradt > 0 ? maradt : 0)) - 1u);
            const __m512i u = _mm512_maskz_loadu_epi32(m, x + hol);
            const __m512i n = _mm512_loadu_si512(minta.tartomany + 16 * v);
            const __m512i paros = _mm512_maskz_srli_epi64(0xFF, _mm512_maskz_mul_epu32(0xFF, u, n), 32);
            // The odd lanes' ranges differ from the even ones', so both factors move down.
            const __m512i paratlan = _mm512_maskz_mul_epu32(0xFF, _mm512_maskz_srli_epi64(0xFF, u, 32),
                                                            _mm512_maskz_srli_epi64(0xFF, n, 32));
            const __m512i huzas = _mm512_mask_blend_epi32(0xAAAA, paros, paratlan);
            _mm512_storeu_si512(ide + hol,
                                _mm512_mullo_epi32(huzas, _mm512_loadu_si512(minta.suly + 16 * v)));
        }
    }
}

// Group G's index of the trial whose weighted draws start at w.
template <int N, zorvanto::TModszer M, int G>
[[gnu::always_inline]] inline unsigned SulyIndex(const std::uint32_t* w) {
    constexpr zorvanto::reszlet::TCsoportok cs = zorvanto::reszlet::Csoportok(N, M);
    unsigned index = 0;
#pragma GCC unroll 16
    for (int i = cs.eleje[G]; i < cs.vege[G]; ++i) index += w[i];
    return index;
}
#endif

// Group G's index of the trial at x: its weighed draws on AVX-512, its raw outputs below it.
template <int N, zorvanto::TModszer M, int G>
[[gnu::always_inline]] inline unsigned ProbaIndex(const std::uint32_t* x) {
#if ZORVANTO_SZINT == 3
    return SulyIndex<N, M, G>(x);
#else
    return Index<N, M, G>(x);
#endif
}

template <int N, zorvanto::TModszer M, int Mod, bool F>
void Darab(const TVektorDarab& d) {
    constexpr int h = zorvanto::reszlet::Huzasok(N, M);
    const std::uint8_t* const t0 = d.tablak[0];
    const std::uint8_t* const t1 = d.tablak[1];
    const std::uint8_t* const t2 = d.tablak[2];
    const std::uint8_t* const t3 = d.tablak[3];
    const __m128i identitas = _mm_setr_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    const __m128i alul = _mm_cmpgt_epi8(_mm_set1_epi8(N + 1), identitas);
    const __m128i kezdo = _mm_and_si128(identitas, alul);  // 1..N, 0 above
    __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d.q));
    Szamlalok<N> sz;
    Rangolo<N> rg;
#if ZORVANTO_SZINT == 3
    alignas(64) std::uint32_t sulyozott[(zorvanto::reszlet::kDarabProba + 15) / 16 * 16 * h];
    Sulyozott<N, M>(d.x, d.db, sulyozott);
    const std::uint32_t* x = sulyozott;
#else
    const std::uint32_t* x = d.x;
#endif
    for (int t = 0; t < d.db; ++t, x += h) {
        __m128i s = Betolt(t0, ProbaIndex<N, M, 0>(x));
        if constexpr (!kUres<N, M, 1>) s = _mm_shuffle_epi8(s, Betolt(t1, ProbaIndex<N, M, 1>(x)));
        if constexpr (!kUres<N, M, 2>) s = _mm_shuffle_epi8(s, Betolt(t2, ProbaIndex<N, M, 2>(x)));
        if constexpr (!kUres<N, M, 3>) s = _mm_shuffle_epi8(s, Betolt(t3, ProbaIndex<N, M, 3>(x)));
        q = _mm_shuffle_epi8(F ? kezdo : q, s);
        if constexpr (Mod >= 1) sz.Szamol(q);
        if constexpr (Mod == 2) d.rangok[t] = rg.Rang(q);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d.q), q);
    if constexpr (Mod >= 1) sz.Kiurit(d.gyak);
}

template <int N, zorvanto::TModszer M, bool F>
TDarabFv Mod(int mod) {
    return mod == 0 ? &Darab<N, M, 0, F> : mod == 1 ? &Darab<N, M, 1, F> : &Darab<N, M, 2, F>;
}

template <int N, zorvanto::TModszer M>
TDarabFv Kezdes(int mod, bool fuggetlen) {
    return fuggetlen ? Mod<N, M, true>(mod) : Mod<N, M, false>(mod);
}

template <int N>
TDarabFv Modszer(zorvanto::TModszer m, int mod, bool fuggetlen) {
    using zorvanto::TModszer;
    switch (m) {
        case TModszer::MinKiv:
            return Kezdes<N, TModszer::MinKiv>(mod, fuggetlen);
        case TModszer::Beszur:
            return Kezdes<N, TModszer::Beszur>(mod, fuggetlen);
        case TModszer::Naiv:
            return Kezdes<N, TModszer::Naiv>(mod, fuggetlen);
        case TModszer::Forgatas:
            return Kezdes<N, TModszer::Forgatas>(mod, fuggetlen);
    }
    return nullptr;
}

// n as a type, for NSzerint.
template <int N>
struct TN {
    static constexpr int Ertek = N;
};

// f(TN<n>{}) for n in 1..kMaxN, null for any other n: the one place where a run-time n picks
// the piece compiled for it.
template <class F>
[[gnu::always_inline]] inline auto NSzerint(int n, F f) -> decltype(f(TN<1>{})) {
    switch (n) {
        case 1:
            return f(TN<1>{});
        case 2:
            return f(TN<2>{});
        case 3:
            return f(TN<3>{});
        case 4:
            return f(TN<4>{});
        case 5:
            return f(TN<5>{});
        case 6:
            return f(TN<6>{});
        case 7:
            return f(TN<7>{});
        case 8:
            return f(TN<8>{});
        case 9:
            return f(TN<9>{});
        case 10:
            return f(TN<10>{});
        default:
            return nullptr;
    }
}

TDarabFv Valaszt(int N, zorvanto::TModszer m, int mod, bool fuggetlen) {
    return NSzerint(N, [&](auto n) -> TDarabFv {
        // N = 1 draws nothing and needs no vectors.
        if constexpr (decltype(n)::Ertek < 2)
            return nullptr;
        else
            return Modszer<decltype(n)::Ertek>(m, mod, fuggetlen);
    });
}

}  // namespace
