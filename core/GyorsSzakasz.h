// The stretch of trials of the quiet replay for the four methods and the programs' two
// generators (and the benchmarks' pre-made draws): whole pieces of trials on the vector level
// this processor has (see core/vektor/Vektor.h), with the draws taken a block at a time; the
// methods themselves where there is no such level.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/Atrendezes.h"
#include "core/Gyak.h"
#include "core/Keveres.h"
#include "core/OsszevetesModszerek.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"
#include "core/vektor/Vektor.h"

namespace zorvanto::reszlet {

// Called as TProbaSzakasz is (see CsendesFolytatas.h): db trials of `modszer` on P with gen,
// counted into *gyak unless null, orders to `sorrendek`; with fuggetlen each trial starts
// from 1..N. G is a source with Kitolt(ide, db), the next db raw outputs; a draw is
// Veletlen's multiply-shift of one.
template <class G>
struct TGyorsSzakasz {
    int N;
    TModszer modszer;
    bool fuggetlen = false;

    void operator()(G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db, TSorrendCel sorrendek) const;
};

namespace gyors {

// The orders of a piece's k trials, from their ranks. The counts of N = 10 fill 14.5 MB, so
// nearly every count is a cache miss: each is fetched a few trials before it is raised, so
// that the misses overlap instead of waiting one after the other.
inline void RangokatSzamol(TSorrendCel& cel, const std::uint32_t* rangok, int k) noexcept {
    if (cel.bajt != nullptr) {
        constexpr int kElore = 16;
        std::uint8_t* const b = cel.bajt;
        for (int i = 0; i < k && i < kElore; ++i) __builtin_prefetch(b + rangok[i], 1);
        for (int i = 0; i < k; ++i) {
            if (i + kElore < k) __builtin_prefetch(b + rangok[i + kElore], 1);
            if (++b[rangok[i]] == 0) [[unlikely]]
                cel.darab[rangok[i]] += 256u;
        }
        return;
    }
    if (cel.darab == nullptr) {
        for (int i = 0; i < k; ++i) cel.Hozzaad(rangok[i]);
        return;
    }
    constexpr int kElore = 12;
    std::uint32_t* const d = cel.darab;
    for (int i = 0; i < k && i < kElore; ++i) __builtin_prefetch(d + rangok[i], 1);
    for (int i = 0; i < k; ++i) {
        if (i + kElore < k) __builtin_prefetch(d + rangok[i + kElore], 1);
        ++d[rangok[i]];
    }
}

// The methods one trial at a time: the portable path, and N = 1.
template <class G>
void Skalar(int N, TModszer m, bool fuggetlen, G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db,
            TSorrendCel sorrendek) {
    G g = gen;
    TPermutacio Q = P;
    for (std::int64_t t = 0; t < db; ++t) {
        if (fuggetlen) KezdoPerm(Q, N);
        Kever(m, Q, N, g);
        if (gyak != nullptr) Szamlal(*gyak, Q, N);
        if (sorrendek.Van()) sorrendek.Hozzaad(SorrendRang(Q, N));
    }
    gen = g;
    P = Q;
}

}  // namespace gyors

template <class G>
void TGyorsSzakasz<G>::operator()(G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db,
                                  TSorrendCel sorrendek) const {
    const int mod = sorrendek.Van() ? 2 : gyak != nullptr ? 1 : 0;
    const TDarabFv fv = N >= 2 ? DarabFv(AktivSzint(), N, modszer, mod, fuggetlen) : nullptr;
    if (fv == nullptr) {
        gyors::Skalar(N, modszer, fuggetlen, gen, gyak, P, db, sorrendek);
        return;
    }
    const TAtrendezesTablak& t = AtrendezesTablak(N, modszer);
    const std::uint8_t* tablak[kCsoportok];
    for (std::size_t g = 0; g < kCsoportok; ++g) tablak[g] = t.tabla[g].front().data();
    TGyak nemSzamolt;  // orders without a table still pass through the counting piece
    std::int32_t* const cellak = mod == 0 ? nullptr : &(gyak != nullptr ? *gyak : nemSzamolt).cella[0][0];
    const int h = Huzasok(N, modszer);
    alignas(64) std::uint32_t x[kDarabProba * kMaxN];
    std::uint32_t rangok[kDarabProba];
    alignas(16) std::uint8_t q[16] = {};
    for (int p = 1; p <= N; ++p) q[p - 1] = P[p];
    while (db > 0) {
        const int k = static_cast<int>(std::min<std::int64_t>(db, kDarabProba));
        gen.Kitolt(x, static_cast<std::size_t>(k) * static_cast<std::size_t>(h));
        // Ranks the replay counts later go straight to its buffer.
        std::uint32_t* const ide = sorrendek.rangok != nullptr ? sorrendek.rangok : rangok;
        fv(TVektorDarab{x, k, q, tablak, cellak, ide});
        if (sorrendek.rangok != nullptr)
            sorrendek.rangok += k;
        else if (mod == 2)
            gyors::RangokatSzamol(sorrendek, rangok, k);
        db -= k;
    }
    for (int p = 1; p <= N; ++p) P[p] = q[p - 1];
}

}  // namespace zorvanto::reszlet
