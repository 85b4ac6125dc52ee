// The exact distribution of a comparison method's shuffle from 1..N, found by running the
// core's own pass on every equally likely sequence of draws: how many sequences give each of
// the N! orders, and how many put value v at position p. The probabilities are these counts
// over the number of sequences (N^N for the naive swap, N! for MinKiv and Beszúr, N for the
// rotation), exact, with no sampling at all.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/OsszevetesModszerek.h"
#include "core/Permutacio.h"

namespace zorvanto {

// Up to this N every sequence is run (8^8 = 16.7 million naive swaps); the page shows only
// what stays instant.
inline constexpr int kPontosMaxN = 8;

// Counts of value v at position p, rows values, columns positions, both 1-based.
using TPontosTabla = std::array<std::array<std::int64_t, kMaxN + 1>, kMaxN + 1>;

struct TPontosEloszlas {
    TModszer modszer = TModszer::MinKiv;
    int n = 0;
    std::int64_t sorozatok = 0;           // equally likely draw sequences: the denominator
    std::vector<std::int64_t> sorrendek;  // by the order's lexicographic rank (SorrendRang)
    TPontosTabla tabla{};
};

// Every draw sequence of the method at N (1..kPontosMaxN).
TPontosEloszlas PontosEloszlas(TModszer m, int N);

// The naive swap's value × position counts out of N^N (N 1..kMaxN) from one card's walk:
// at step i a card at place i goes to any place with 1/N each, a card elsewhere moves to i
// with 1/N and otherwise stays; the N steps start the card at its value's place.
TPontosTabla NaivMarkovTabla(int N);

}  // namespace zorvanto
