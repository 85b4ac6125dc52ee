// The frequency table: how often value v stood at position p.
#pragma once

#include <array>
#include <cstdint>

#include "core/Permutacio.h"

namespace zorvanto {

// Rows are values, columns positions, both 1..kMaxN as users see them; row and column 0 unused.
struct TGyak {
    std::array<std::array<std::int32_t, kMaxN + 1>, kMaxN + 1> cella{};

    constexpr std::int32_t& operator()(int v, int p) noexcept {
        return cella[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)];
    }
    constexpr std::int32_t operator()(int v, int p) const noexcept {
        return cella[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)];
    }
    constexpr void Torol() noexcept { cella = {}; }
};

// Records one drawn permutation: Gyak[P[p], p] += 1 for p = 1..N.
constexpr void Szamlal(TGyak& gyak, const TPermutacio& P, int N) noexcept {
    for (int p = 1; p <= N; ++p) ++gyak(P[p], p);
}

}  // namespace zorvanto
