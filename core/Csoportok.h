// A trial's draws as one rearrangement of places. A pass moves places by its draws alone,
// never by the values standing there, so a trial is P := P∘σ (P'[p] = P[σ[p]]) with σ made of
// its draws. The draws of a trial are split into at most three groups of consecutive draws;
// each group's rearrangement is read from a table indexed by its draws in mixed radix (first
// draw most significant), and σ is the three composed. Only constants here, so the code
// built for each instruction set can use them without sharing any function.
#pragma once

namespace zorvanto::reszlet {

inline constexpr int kCsoportok = 3;
// The most rearrangements a group's table holds: 720 · 16 bytes, so that the three tables of
// N = 10 stay together in the L1 cache.
inline constexpr int kCsoportMeret = 720;

// The draws of a trial, counted from 0: draw i is Veletlen(Tartomany(N, minKiv, i)), for
// i = 0..N-2.
constexpr int Tartomany(int N, bool minKiv, int i) noexcept {
    return minKiv ? N - i : i + 2;
}

// Group g takes draws [eleje[g], vege[g]); a group past the last draw is empty.
struct TCsoportok {
    int eleje[kCsoportok] = {};
    int vege[kCsoportok] = {};
};

// Consecutive draws, as many to a group as fit kCsoportMeret; three groups hold N <= 10.
constexpr TCsoportok Csoportok(int N, bool minKiv) noexcept {
    TCsoportok cs;
    int i = 0;
    for (int g = 0; g < kCsoportok; ++g) {
        cs.eleje[g] = i;
        int szorzat = 1;
        while (i < N - 1 && szorzat * Tartomany(N, minKiv, i) <= kCsoportMeret)
            szorzat *= Tartomany(N, minKiv, i++);
        cs.vege[g] = i;
    }
    return cs;
}

}  // namespace zorvanto::reszlet
