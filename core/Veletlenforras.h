// What the shuffles need from a random source.
#pragma once

#include <concepts>
#include <cstdint>

namespace zorvanto {

// Veletlen(n) is a draw from [0, n) for n >= 1, as near uniform as one 32-bit output scaled
// by multiply-shift gives (⌊x·n / 2^32⌋, no rejection): each value's probability is within
// 1/2^32 of 1/n (below n / 2^32 in all, as MersenneVeletlen says), far under what a table can
// show, and every draw costs exactly one output.
template <class G>
concept Veletlenforras = requires(G& g, std::uint32_t n) {
    { g.Veletlen(n) } -> std::convertible_to<std::uint32_t>;
};

}  // namespace zorvanto
