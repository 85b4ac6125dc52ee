// The eight comparison runs: four ways of shuffling, each chained (every trial shuffles the
// previous trial's result, as the window's runs do) and from 1..N (every trial starts from
// the identity), each run on its own MT19937 with a fixed seed, so anyone can recompute it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/Csoportok.h"
#include "core/Keveres.h"
#include "core/Modszer.h"
#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

enum class TMod { Lancolt, Identitasbol };

// The naive swap: every position i = 1..N swaps with a position drawn from all N, j :=
// Veletlen(N) + 1. Its N^N equally likely draw sequences cannot fall evenly on N! orders
// (N! does not divide N^N for N >= 3), so from a fixed start it is biased.
template <Veletlenforras G>
inline void NaivCsere(TPermutacio& P, int N, G& gen) {
    for (int i = 1; i <= N; ++i) {
        const int j = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(N))) + 1;
        Csere(P[i], P[j]);
    }
}

// The rotation by k := Veletlen(N): P'[i] = P[((i − 1 + k) mod N) + 1]. Each value lands at
// each position with probability exactly 1/N, yet from one start only N orders can come up.
template <Veletlenforras G>
inline void Forgatas(TPermutacio& P, int N, G& gen) {
    const int k = static_cast<int>(gen.Veletlen(static_cast<std::uint32_t>(N)));
    const TPermutacio regi = P;
    // ((i − 1 + k) mod N) + 1 without a division per place: i + k wraps at most once.
    for (int i = 1; i <= N; ++i) P[i] = regi[i + k <= N ? i + k : i + k - N];
}

// How many outputs one trial of the method takes: it never depends on the draws, so where
// any trial's draws begin in the stream is known beforehand.
constexpr std::uint64_t HuzasPerProba(TModszer m, int N) noexcept {
    return static_cast<std::uint64_t>(reszlet::Huzasok(N, m));
}

template <Veletlenforras G>
inline void Kever(TModszer m, TPermutacio& P, int N, G& gen) {
    switch (m) {
        case TModszer::MinKiv:
            MinKivKeveres(P, N, gen);
            break;
        case TModszer::Beszur:
            BeszurKeveres(P, N, gen);
            break;
        case TModszer::Naiv:
            NaivCsere(P, N, gen);
            break;
        case TModszer::Forgatas:
            Forgatas(P, N, gen);
            break;
    }
}

// One run of the comparison: method, mode and the seed of its own generator.
struct TOsszevetesFutas {
    TModszer modszer = TModszer::MinKiv;
    TMod mod = TMod::Lancolt;
    std::uint32_t mag = 1;
};

// The eight runs in the order they are shown and reported, seeds 1..8: for each method in
// turn, chained first, then from 1..N.
inline constexpr std::array<TOsszevetesFutas, 8> kOsszevetesFutasok{{
    {TModszer::MinKiv, TMod::Lancolt, 1},
    {TModszer::MinKiv, TMod::Identitasbol, 2},
    {TModszer::Beszur, TMod::Lancolt, 3},
    {TModszer::Beszur, TMod::Identitasbol, 4},
    {TModszer::Naiv, TMod::Lancolt, 5},
    {TModszer::Naiv, TMod::Identitasbol, 6},
    {TModszer::Forgatas, TMod::Lancolt, 7},
    {TModszer::Forgatas, TMod::Identitasbol, 8},
}};

// The names in the state report: ASCII, one word each.
constexpr std::string_view ModszerKod(TModszer m) noexcept {
    switch (m) {
        case TModszer::MinKiv:
            return "MinKiv";
        case TModszer::Beszur:
            return "Beszur";
        case TModszer::Naiv:
            return "Naiv";
        case TModszer::Forgatas:
            return "Forgatas";
    }
    return "";
}

constexpr std::string_view ModKod(TMod m) noexcept {
    return m == TMod::Lancolt ? "lancolt" : "identitasbol";
}

}  // namespace zorvanto
