// The window program's random source: MT19937 from seed 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace zorvanto {

class MersenneVeletlen {
public:
    // Lemire's multiply-shift: the 32-bit output x scaled to [0, n) as ⌊x·n / 2^32⌋.
    // No rejection step, so every draw consumes exactly one output and the stream is
    // reproducible; the bias is below n / 2^32, far under what a table can show.
    std::uint32_t Veletlen(std::uint32_t n) {
        if (kovetkezo_ == kimenet_.size()) [[unlikely]]
            Feltolt();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(kimenet_[kovetkezo_++]) * n) >> 32);
    }

private:
    // The standard library's MT19937 with its standard parameters, on 32-bit words: the
    // same stream as std::mt19937, whose uint_fast32_t words are 64 bits on x86-64 and made
    // a draw three times slower there. Seeding with 0 is the standard init_genrand.
    using Motor = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908B0DFu, 11, 0xFFFFFFFFu,
                                               7, 0x9D2C5680u, 15, 0xEFC60000u, 18, 1812433253u>;

    // Outputs are taken a block at a time, out of line, so that a draw inside a shuffle is
    // a load and the engine's own work does not sit between the moves of a pass.
    [[gnu::noinline]] void Feltolt() {
        for (auto& x : kimenet_) x = motor_();
        kovetkezo_ = 0;
    }

    Motor motor_{0u};
    std::array<std::uint32_t, 624> kimenet_{};
    std::size_t kovetkezo_ = kimenet_.size();
};

}  // namespace zorvanto
