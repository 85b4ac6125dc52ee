// The window program's random source: MT19937 from seed 0.
#pragma once

#include <cstdint>
#include <random>

namespace zorvanto {

class MersenneVeletlen {
public:
    // std::mt19937 is exactly MT19937, and its integer constructor is the standard
    // init_genrand seeding (word i = 1812433253·(w ^ w>>30) + i).
    MersenneVeletlen() = default;

    // Lemire's multiply-shift: the 32-bit output x scaled to [0, n) as ⌊x·n / 2^32⌋.
    // No rejection step, so every draw consumes exactly one output and the stream is
    // reproducible; the bias is below n / 2^32, far under what a table can show.
    std::uint32_t Veletlen(std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(motor_()) * n) >> 32);
    }

private:
    std::mt19937 motor_{0u};
};

}  // namespace zorvanto
