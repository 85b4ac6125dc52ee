// A trial's draws as one rearrangement of places. A pass moves places by its draws alone,
// never by the values standing there, so a trial is P := P∘σ (P'[p] = P[σ[p]]) with σ made of
// its draws. The draws of a trial are split into at most four groups of consecutive draws;
// each group's rearrangement is read from a table indexed by its draws in mixed radix (first
// draw most significant), and σ is the groups' composed. The naive swap and the rotation
// move places by their draws alone too. Only constants here, so the code
// built for each instruction set can use them without sharing any function.
#pragma once

#include "core/Modszer.h"

namespace zorvanto::reszlet {

inline constexpr int kCsoportok = 4;

// How many draws a trial of method m makes for N, whatever it draws.
constexpr int Huzasok(int N, TModszer m) noexcept {
    switch (m) {
        case TModszer::MinKiv:
        case TModszer::Beszur:
            return N > 1 ? N - 1 : 0;
        case TModszer::Naiv:
            return N;
        case TModszer::Forgatas:
            return 1;
    }
    return 0;
}

// The draws of a trial, counted from 0: draw i is Veletlen(Tartomany(N, m, i)), for
// i = 0..Huzasok(N, m) - 1.
constexpr int Tartomany(int N, TModszer m, int i) noexcept {
    switch (m) {
        case TModszer::MinKiv:
            return N - i;
        case TModszer::Beszur:
            return i + 2;
        case TModszer::Naiv:
        case TModszer::Forgatas:
            break;
    }
    return N;
}

// The most rearrangements a group's table holds: 720 · 16 bytes for the passes, so that their
// three tables of N = 10 stay together in the L1 cache; the naive swap's ten draws of ten
// need groups of three (1000), or five groups of two.
constexpr int CsoportMeret(TModszer m) noexcept {
    return m == TModszer::Naiv ? 1000 : 720;
}

// Group g takes draws [eleje[g], vege[g]); a group past the last draw is empty.
struct TCsoportok {
    int eleje[kCsoportok] = {};
    int vege[kCsoportok] = {};
};

// Consecutive draws, as many to a group as fit CsoportMeret; four groups hold N <= 10.
constexpr TCsoportok Csoportok(int N, TModszer m) noexcept {
    TCsoportok cs;
    int i = 0;
    for (int g = 0; g < kCsoportok; ++g) {
        cs.eleje[g] = i;
        int szorzat = 1;
        while (i < Huzasok(N, m) && szorzat * Tartomany(N, m, i) <= CsoportMeret(m))
            szorzat *= Tartomany(N, m, i++);
        cs.vege[g] = i;
    }
    return cs;
}

}  // namespace zorvanto::reszlet
