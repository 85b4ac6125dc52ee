// Quiet runs of the combination trial (KombKeveres.h): replayed in parallel blocks as any
// trial is (CsendesFolytatas.h), each stretch a vector piece where the processor has one.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "core/Atrendezes.h"
#include "core/CsendesFolytatas.h"
#include "core/Gyak.h"
#include "core/KombKeveres.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"
#include "core/vektor/Vektor.h"

namespace zorvanto {

// A source whose draws are its raw 32-bit outputs (Nyers), as the combination trial reads them.
template <class G>
concept NyersForras = Ugrathato<G> && requires(G& g) {
    { g.Nyers() } -> std::convertible_to<std::uint32_t>;
};

namespace reszlet {

// Called as TProbaSzakasz is: db trials on P with gen, counted into *gyak unless null. G's
// Kitolt hands out the outputs Nyers would give. Orders, and places 1..n that do not hold
// the values 1..n (no piece counts other values), go the trial's own way.
template <class G>
struct TKombSzakasz {
    int n;
    int k;

    void operator()(G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db, TSorrendCel sorrendek) const {
        const TKombDarabFv fv = !sorrendek.Van() && Ertekek1tolN(P)
                                    ? KombDarabFv(AktivSzint(), n, gyak != nullptr ? 1 : 0)
                                    : nullptr;
        if (fv == nullptr) {
            const TProbaAlak alak{n, k, static_cast<std::uint64_t>(n)};
            const auto proba = [this](TPermutacio& Q, G& g) { KombKeveres(Q, n, k, g); };
            TProbaSzakasz<G, decltype(proba)>{alak, proba}(gen, gyak, P, db, sorrendek);
            return;
        }
        const std::uint8_t* const tabla = KombAtrendezesek(n).front().data();
        std::int32_t* const cellak = gyak != nullptr ? &gyak->cella[0][0] : nullptr;
        alignas(64) std::uint32_t x[kDarabProba * kMaxN];
        alignas(16) std::uint8_t q[16] = {};
        for (int p = 1; p <= n; ++p) q[p - 1] = P[p];
        while (db > 0) {
            const int t = static_cast<int>(std::min<std::int64_t>(db, kDarabProba));
            gen.Kitolt(x, static_cast<std::size_t>(t) * static_cast<std::size_t>(n));
            fv(TKombDarab{x, t, k, q, tabla, cellak});
            db -= t;
        }
        for (int p = 1; p <= n; ++p) P[p] = q[p - 1];
    }

    bool Ertekek1tolN(const TPermutacio& P) const noexcept {
        unsigned latott = 0;
        for (int p = 1; p <= n; ++p)
            if (P[p] >= 1 && P[p] <= n) latott |= 1u << P[p];
        return latott == ((2u << n) - 2u);
    }
};

}  // namespace reszlet

// Runs hatra more combination trials of k of the places 1..n (1 <= k <= n <= 10) from P on,
// as the sequential loop would, counting positions 1..k of each into gyak; leaves P at the
// last arrangement and gen just after the last draw. Threads and blocks as Visszajatszas.
template <NyersForras G>
void KombFolytatas(int n, int k, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra, int munkasok,
                   std::int64_t blokkMeret = 0) {
    const TProbaAlak alak{n, k, static_cast<std::uint64_t>(n)};
    if constexpr (BlokkForras<G>) {
        reszlet::SzakaszVisszajatszas(alak, gen, gyak, P, hatra, munkasok, reszlet::TKombSzakasz<G>{n, k},
                                      reszlet::TSorrendCel{}, blokkMeret);
    } else {
        Visszajatszas(
            alak, gen, gyak, P, hatra, munkasok, [n, k](TPermutacio& Q, G& g) { KombKeveres(Q, n, k, g); },
            blokkMeret);
    }
}

}  // namespace zorvanto
