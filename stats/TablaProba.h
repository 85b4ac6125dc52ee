// Is a value × position table what a uniform draw would give? The chi-squared test made right
// for tables of permutations, the deviation of each cell in units of its spread, and a verdict
// in three bands. No Qt, so both windows and the tests share it.
#pragma once

#include <cstdint>

#include "core/Gyak.h"

namespace zorvanto {

struct TTablaProba {
    int n = 0;               // the table's size, 1..kMaxN
    std::int64_t t = 0;      // trials counted into it
    double statisztika = 0;  // Pearson's X²·(n−1)/n
    int szabadsagfok = 0;    // (n−1)²
    double p = 1;            // chance of a statistic this large or larger from a uniform draw
    double zMax = 0;         // the largest |z| of a cell
    int zMaxErtek = 0;       // its row (value), 1-based; 0 while every z is 0
    int zMaxHely = 0;        // its column (position), 1-based; 0 while every z is 0
    bool kevesAdat = true;   // expected count t/n below 5: too few draws to judge
};

// The test of the n × n block of gyak after t trials (1 <= n <= kMaxN, t >= 0).
TTablaProba TablaProba(const TGyak& gyak, int n, std::int64_t t);

// The deviation of one cell, value ertek at position hely, in units of its spread:
// z = (O − E) / √(E·(1 − 1/n)), E = t/n. 0 where there is no spread (n = 1 or t = 0).
double ZErtek(const TGyak& gyak, int n, std::int64_t t, int ertek, int hely);

enum class TItelet { KevesAdat, Egyenletes, Gyanus, NemEgyenletes };

// p >= 0.01: looks uniform; 0.001 <= p < 0.01: suspicious; p < 0.001: not uniform.
TItelet Itelet(const TTablaProba& proba);

}  // namespace zorvanto
