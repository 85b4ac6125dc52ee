// The working permutation of a run and the two moves the shuffles are built from.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace zorvanto {

inline constexpr int kMaxN = 10;

// Values at positions 1..N (index 0 is unused, so positions read as users see them).
struct TPermutacio {
    std::array<std::uint8_t, kMaxN + 1> elem{};

    constexpr std::uint8_t& operator[](int i) noexcept { return elem[static_cast<std::size_t>(i)]; }
    constexpr std::uint8_t operator[](int i) const noexcept { return elem[static_cast<std::size_t>(i)]; }
};

// P[i] := i for i = 1..N.
constexpr void KezdoPerm(TPermutacio& P, int N) noexcept {
    for (int i = 1; i <= N; ++i) P[i] = static_cast<std::uint8_t>(i);
}

constexpr void Csere(std::uint8_t& a, std::uint8_t& b) noexcept {
    std::swap(a, b);
}

// Moves P[k..m] up by one place to P[k+1..m+1]; nothing moves when k > m. The insertion pass
// works on a packed word instead; this plain form is the definition its test checks it by.
constexpr void Eltol(TPermutacio& P, int k, int m) noexcept {
    for (int i = m; i >= k; --i) P[i + 1] = P[i];
}

}  // namespace zorvanto
