// A constant handed to a benchmark's baseline as if it came at run time, as N and K reach the
// programs from their users, so that the compiler cannot unroll the baseline for a constant
// the program itself never sees.
#pragma once

#include <benchmark/benchmark.h>

namespace zorvanto::bench {

inline int Futasido(int v) {
    benchmark::DoNotOptimize(v);
    return v;
}

}  // namespace zorvanto::bench
