// What the shuffles need from a random source.
#pragma once

#include <concepts>
#include <cstdint>

namespace zorvanto {

// Veletlen(n) is uniform in [0, n) for n >= 1.
template <class G>
concept Veletlenforras = requires(G& g, std::uint32_t n) {
    { g.Veletlen(n) } -> std::convertible_to<std::uint32_t>;
};

}  // namespace zorvanto
