// How often each of the n! orders of 1..n was drawn during a run. A table of values by
// positions can look fair while most orders never come up; these counts show it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Faktorialis.h"
#include "core/Permutacio.h"

namespace zorvanto {

namespace reszlet {
// (n − i)! from a table: a quiet run ranks every trial, and the loop of Faktorialis at each
// position cost more than the rest of the rank.
inline constexpr auto kFaktorialisok = [] {
    std::array<std::uint32_t, kMaxN + 1> f{};
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = static_cast<std::uint32_t>(Faktorialis(static_cast<std::uint8_t>(i)));
    return f;
}();
// Set bits of an 11-bit mask (bits 0..kMaxN) from a table: std::popcount is a library call on
// the plain x86-64 target, slower than the rest of a rank.
inline constexpr auto kBitszam = [] {
    std::array<std::uint8_t, 1u << (kMaxN + 1)> b{};
    for (std::size_t x = 0; x < b.size(); ++x) b[x] = static_cast<std::uint8_t>(std::popcount(x));
    return b;
}();
}  // namespace reszlet

// The rank of P[1..n] among the n! orders of 1..n in lexicographic order: 0 for the
// identity, n! − 1 for n, n−1, …, 1. Lehmer's code read from the back: position i
// contributes, times (n − i)!, how many values behind it are smaller. The mask of the values
// behind each position is known before its count, so the counts do not wait for each other.
inline std::uint32_t SorrendRang(const TPermutacio& P, int n) noexcept {
    std::uint32_t mogotte = 0;  // the values at positions i + 1..n
    std::uint32_t rang = 0;
    for (int i = n; i >= 1; --i) {
        const std::uint32_t v = P[i];
        rang += reszlet::kBitszam[mogotte & ((1u << v) - 1u)] *
                reszlet::kFaktorialisok[static_cast<std::size_t>(n - i)];
        mogotte |= 1u << v;
    }
    return rang;
}

// The counts by rank, for one n (1..kMaxN; 10! counts of 32 bits are 14.5 MB).
class TSorrendek {
public:
    explicit TSorrendek(int n = 1);

    int N() const noexcept { return n_; }
    // Makes the counts those of n, all 0.
    void Atallit(int n);
    void Torol() noexcept;
    // One drawn order.
    void Szamol(const TPermutacio& P) noexcept { ++darab_[SorrendRang(P, n_)]; }

    std::span<const std::uint32_t> Darabok() const noexcept { return darab_; }
    std::span<std::uint32_t> Darabok() noexcept { return darab_; }
    // [k]: how many orders were drawn exactly k times, up to the largest count.
    std::vector<std::uint64_t> Gyakorisagok() const;
    // How many orders were drawn at least once.
    std::uint64_t Latott() const noexcept;

private:
    int n_ = 1;
    std::vector<std::uint32_t> darab_;
};

namespace reszlet {
// Where a stretch of trials puts their orders: raised in the counts darab, or set in the bit
// set bitek (only whether each order came up), or each rank written in turn from rangok on,
// for the parallel replay to count later; nowhere when all are null. meret: how many orders
// (n!) the counts or bits hold. With bajt beside darab a count is raised in a byte, and only
// a byte that wraps adds its 256 to darab (a quarter of the memory, so more of it stays in
// the cache): Atvezet adds the bytes to darab at the end.
struct TSorrendCel {
    std::uint32_t* darab = nullptr;
    std::uint64_t* bitek = nullptr;
    std::uint32_t* rangok = nullptr;
    std::size_t meret = 0;
    std::uint8_t* bajt = nullptr;

    static TSorrendCel Szamlalo(TSorrendek* s) noexcept {
        return s == nullptr ? TSorrendCel{}
                            : TSorrendCel{s->Darabok().data(), nullptr, nullptr, s->Darabok().size()};
    }
    static TSorrendCel Iras(std::uint32_t* ide) noexcept { return TSorrendCel{nullptr, nullptr, ide, 0}; }

    bool Van() const noexcept { return darab != nullptr || bitek != nullptr || rangok != nullptr; }
    void Hozzaad(std::uint32_t rang) noexcept {
        if (rangok != nullptr) {
            *rangok++ = rang;
        } else if (bajt != nullptr) {
            if (++bajt[rang] == 0) [[unlikely]]
                darab[rang] += 256u;
        } else if (darab != nullptr) {
            ++darab[rang];
        } else {
            bitek[rang >> 6] |= std::uint64_t{1} << (rang & 63u);
        }
    }
    // Adds the bytes of ranks [eleje, vege) to darab.
    void Atvezet(std::size_t eleje, std::size_t vege) const noexcept {
        for (std::size_t i = eleje; i < vege; ++i) darab[i] += bajt[i];
    }
};
}  // namespace reszlet

}  // namespace zorvanto
