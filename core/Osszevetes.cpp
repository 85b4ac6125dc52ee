// Each run is one quiet replay (CsendesFolytatas.h) on all the workers, the runs one after
// the other. A chained run is one chain, replayed in blocks from the identity for their end
// arrangements and then from their true starts, counted; a run from 1..N is a row of
// independent trials, counted in one pass. All four methods run as the quiet runs' vector
// pieces, where the processor has them. Every block's generator
// starts at its first draw, as every trial of a method makes a fixed number of draws. The
// orders drawn are marked in a bit set, and its bits are the run's distinct orders.
#include "core/Osszevetes.h"

#include <algorithm>
#include <bit>

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/GyorsSzakasz.h"
#include "core/MersenneVeletlen.h"
#include "core/Sorrendek.h"

namespace zorvanto {
namespace {

// t trials of run f from the identity on its own generator; false when cancelled.
bool FutasFuttat(const TOsszevetesFutas& f, int N, std::int64_t t, int munkasok,
                 std::vector<std::uint64_t>& bitek, TFigyelo figyelo, std::int64_t blokkMeret,
                 TOsszevetesEredmeny& e) {
    MersenneVeletlen gen(f.mag);
    e.futas = f;
    e.n = N;
    e.t = t;
    KezdoPerm(e.utolso, N);
    std::fill(bitek.begin(), bitek.end(), 0);
    const reszlet::TSorrendCel sorrendek{nullptr, bitek.data(), nullptr,
                                         static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(N)))};
    const TProbaAlak alak{N, N, HuzasPerProba(f.modszer, N), f.mod == TMod::Identitasbol};
    const auto visszajatszas = [&](const auto& szakasz) {
        return reszlet::SzakaszVisszajatszas(alak, gen, e.gyak, e.utolso, t, munkasok, szakasz, sorrendek,
                                             blokkMeret, figyelo);
    };
    const bool kesz = visszajatszas(reszlet::TGyorsSzakasz<MersenneVeletlen>{N, f.modszer, alak.fuggetlen});
    if (kesz)
        for (const std::uint64_t szo : bitek) e.latott += static_cast<std::uint64_t>(std::popcount(szo));
    return kesz;
}

}  // namespace

std::optional<std::vector<TOsszevetesEredmeny>> OsszevetesFuttat(std::span<const TOsszevetesFutas> futasok,
                                                                 int N, int munkasok,
                                                                 TOsszevetesHaladas* haladas,
                                                                 std::int64_t blokkMeret) {
    const std::int64_t t = KiserletSzam(N);
    TFigyelo figyelo;
    if (haladas != nullptr) {
        haladas->kesz.store(0, std::memory_order_relaxed);
        haladas->osszes.store(t * static_cast<std::int64_t>(futasok.size()), std::memory_order_relaxed);
        figyelo = TFigyelo{&haladas->megszakit, &haladas->kesz};
    }
    std::vector<TOsszevetesEredmeny> eredmenyek(futasok.size());
    // Only whether each order came up: N!/8 bytes, which stay in a core's cache.
    std::vector<std::uint64_t> bitek(
        (static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(N))) + 63) / 64);
    for (std::size_t r = 0; r < futasok.size(); ++r)
        if (!FutasFuttat(futasok[r], N, t, std::max(munkasok, 1), bitek, figyelo, blokkMeret, eredmenyek[r]))
            return std::nullopt;
    return eredmenyek;
}

std::optional<std::vector<TOsszevetesEredmeny>> Osszevetes(int N, int munkasok, TOsszevetesHaladas* haladas) {
    return OsszevetesFuttat(kOsszevetesFutasok, N, munkasok, haladas);
}

}  // namespace zorvanto
