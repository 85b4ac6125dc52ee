// The text program's random source: a 32-bit linear congruential generator from seed 0.
#pragma once

#include <cstdint>

namespace zorvanto {

class LcgVeletlen {
public:
    // Integer draw for n up to 65535: ⌊seed·n / 2^32⌋ of the advanced seed, read unsigned.
    std::uint32_t Veletlen(std::uint32_t n) noexcept {
        Lep();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
    }

    // Real draw in [0, 1): (s + 2^31)·2^-32 with the advanced seed s read as signed.
    // Every value is a multiple of 2^-32 and exact in a double.
    double VeletlenValos() noexcept {
        Lep();
        const auto s = static_cast<std::int32_t>(seed_);
        return (static_cast<double>(s) + 2147483648.0) * 0x1p-32;
    }

    std::uint32_t Seed() const noexcept { return seed_; }

private:
    // seed := seed·134775813 + 1 (mod 2^32); unsigned arithmetic wraps by definition.
    void Lep() noexcept { seed_ = seed_ * 134775813u + 1u; }

    std::uint32_t seed_ = 0;
};

}  // namespace zorvanto
