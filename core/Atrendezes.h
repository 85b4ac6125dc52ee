// The tables of rearrangements that the vector forms of a trial read (see Csoportok.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Csoportok.h"

namespace zorvanto::reszlet {

// One rearrangement on 16 byte places: σ[p] for p = 0..15 (place p + 1 of a permutation).
using TAtrendezes = std::array<std::uint8_t, 16>;

// The tables of one N and method: tabla[g][index] is the rearrangement of group g's draws.
struct TAtrendezesTablak {
    std::array<std::vector<TAtrendezes>, kCsoportok> tabla;
};

// Built on first use, then shared; N in 1..10.
const TAtrendezesTablak& AtrendezesTablak(int N, TModszer m);

// The rearrangements of a combination trial on places 1..n (KombKeveres.h), indexed by the
// places it chose: bit j - 1 for place j. Which places were chosen fixes every swap, whatever
// K is. Built on first use, then shared; n in 1..10, 2^n entries.
const std::vector<TAtrendezes>& KombAtrendezesek(int n);

}  // namespace zorvanto::reszlet
