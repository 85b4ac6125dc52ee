// The worker count a benchmark runs with: ZORVANTO_WORKERS as the programs read it, so that
// scripts/bench can time the same binary for 1, 2, 4, 8 and all workers.
#pragma once

#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/Munkasok.h"

namespace zorvanto::bench {

// A bad setting ends the benchmark with status 2, as it ends the programs.
inline int Munkasszam() {
    try {
        return MunkasszamBeallitasbol("ZORVANTO_WORKERS", std::getenv("ZORVANTO_WORKERS"));
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << '\n';
        std::exit(2);
    }
}

}  // namespace zorvanto::bench
