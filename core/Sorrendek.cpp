#include "core/Sorrendek.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/Faktorialis.h"

namespace zorvanto {

namespace {
// (n − i)! from a table: a quiet run ranks every trial, and the loop of Faktorialis at each
// position cost more than the rest of the rank.
constexpr auto kFaktorialis = [] {
    std::array<std::uint32_t, kMaxN + 1> f{};
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<std::uint32_t>(Faktorialis(static_cast<std::uint8_t>(i)));
    return f;
}();
// Set bits of an 11-bit mask (bits 0..kMaxN) from a table: std::popcount is a library call on
// the plain x86-64 target, slower than the rest of a rank.
constexpr auto kBitek = [] {
    std::array<std::uint8_t, 1u << (kMaxN + 1)> b{};
    for (std::size_t x = 0; x < b.size(); ++x) b[x] = static_cast<std::uint8_t>(std::popcount(x));
    return b;
}();
}  // namespace

// Lehmer's code: the value at position i contributes, times (n − i)!, how many values not yet
// placed are smaller than it. A bit mask of the values still free makes that a popcount.
std::uint32_t SorrendRang(const TPermutacio& P, int n) noexcept {
    std::uint32_t szabad = (1u << (n + 1)) - 2u;  // bits 1..n
    std::uint32_t rang = 0;
    for (int i = 1; i <= n; ++i) {
        const std::uint32_t v = P[i];
        const std::uint32_t kisebb = kBitek[szabad & ((1u << v) - 1u)];
        rang += kisebb * kFaktorialis[static_cast<std::size_t>(n - i)];
        szabad &= ~(1u << v);
    }
    return rang;
}

TSorrendek::TSorrendek(int n) {
    Atallit(n);
}

void TSorrendek::Atallit(int n) {
    n_ = n;
    darab_.assign(static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(n))), 0u);
}

void TSorrendek::Torol() noexcept {
    std::fill(darab_.begin(), darab_.end(), 0u);
}

std::vector<std::uint64_t> TSorrendek::Gyakorisagok() const {
    const std::uint32_t legtobb = darab_.empty() ? 0 : *std::max_element(darab_.begin(), darab_.end());
    std::vector<std::uint64_t> hanyszor(static_cast<std::size_t>(legtobb) + 1, 0);
    for (const std::uint32_t d : darab_) ++hanyszor[d];
    return hanyszor;
}

std::uint64_t TSorrendek::Latott() const noexcept {
    return static_cast<std::uint64_t>(
        std::count_if(darab_.begin(), darab_.end(), [](std::uint32_t d) { return d > 0; }));
}

}  // namespace zorvanto
