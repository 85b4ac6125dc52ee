// The vector forms of a stretch of trials, one set per instruction-set level, and the choice
// among them. A level's code is built for its instructions only and called only where the
// processor has them.
#pragma once

#include <cstdint>

#include "core/Modszer.h"

namespace zorvanto::reszlet {

// Scalar: the passes themselves, one position at a time; builds and runs everywhere.
enum class TSzint : int { Skalar = 0, Ssse3 = 1, Avx2 = 2, Avx512 = 3 };

// One piece of at most kDarabProba trials for a level's code. The permutation q is 16 bytes,
// place p + 1 in byte p, 0 above N; x holds each trial's raw outputs (Huzasok) in order.
struct TVektorDarab {
    const std::uint32_t* x;
    int db;
    std::uint8_t* q;
    const std::uint8_t* const* tablak;  // the groups' tables (TAtrendezesTablak)
    std::int32_t* gyak;                 // TGyak's cells, rows of kMaxN + 1; null: no counting
    std::uint32_t* rangok;              // null, or each trial's order as SorrendRang gives it
};

// Byte counters wrap at 256, so a piece is never longer than this.
inline constexpr int kDarabProba = 255;

// What a piece does: 0 moves only, 1 also counts into gyak, 2 also writes rangok. A piece
// chains each trial on the one before, or, made for runs whose trials are independent
// (fuggetlen), starts each from the identity and leaves the last trial's permutation in q.
using TDarabFv = void (*)(const TVektorDarab&);

// One piece of at most kDarabProba combination trials (KombKeveres.h) on places 1..n: x holds
// each trial's n raw outputs in order, q and gyak are as in TVektorDarab, and positions
// 1..k are counted.
struct TKombDarab {
    const std::uint32_t* x;
    int db;
    int k;
    std::uint8_t* q;
    const std::uint8_t* tabla;  // KombAtrendezesek(n)
    std::int32_t* gyak;
};

// 0 moves only, 1 also counts into gyak.
using TKombDarabFv = void (*)(const TKombDarab&);

namespace ssse3 {
TDarabFv DarabFv(int N, TModszer m, int mod, bool fuggetlen) noexcept;
TKombDarabFv KombDarabFv(int n, int mod) noexcept;
}  // namespace ssse3
namespace avx2 {
TDarabFv DarabFv(int N, TModszer m, int mod, bool fuggetlen) noexcept;
TKombDarabFv KombDarabFv(int n, int mod) noexcept;
}  // namespace avx2
namespace avx512 {
TDarabFv DarabFv(int N, TModszer m, int mod, bool fuggetlen) noexcept;
TKombDarabFv KombDarabFv(int n, int mod) noexcept;
}  // namespace avx512

// The best level this processor has.
TSzint LegjobbSzint() noexcept;
// The level quiet runs use: the best one, unless a test chose another.
TSzint AktivSzint() noexcept;
// For tests and benchmarks: quiet runs use `szint` from now on. False, and nothing changes,
// when this processor lacks it.
bool SzintKenyszerit(TSzint szint) noexcept;
// Back to the best level.
void SzintVisszaallit() noexcept;

// A level's piece function, or null for the scalar level.
TDarabFv DarabFv(TSzint szint, int N, TModszer m, int mod, bool fuggetlen = false) noexcept;
// A level's combination piece for n in 1..10, or null for the scalar level.
TKombDarabFv KombDarabFv(TSzint szint, int n, int mod) noexcept;

}  // namespace zorvanto::reszlet
