// The window program's random source: MT19937 from seed 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvanto {

// MT19937 written out rather than std::mt19937, whose libstdc++ version (64-bit
// uint_fast32_t words, tempering on every call) took about 6.5 ns a draw in the benchmarks,
// more than the rest of a trial. Here each block of 624 words is twisted and tempered in
// straight 32-bit loops the compiler vectorises, and a draw is a load: about 1.4 ns.
class MersenneVeletlen {
public:
    // Lemire's multiply-shift: the 32-bit output x scaled to [0, n) as ⌊x·n / 2^32⌋.
    // No rejection step, so every draw consumes exactly one output and the stream is
    // reproducible; the bias is below n / 2^32, far under what a table can show.
    std::uint32_t Veletlen(std::uint32_t n) {
        if (kovetkezo_ == kMeret) [[unlikely]]
            Ujratolt();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(kimenet_[kovetkezo_++]) * n) >> 32);
    }

private:
    static constexpr std::size_t kMeret = 624, kTav = 397;
    using Szavak = std::array<std::uint32_t, kMeret>;

    // init_genrand(0): word i = 1812433253·(w ^ w>>30) + i, modulo 2^32.
    static constexpr Szavak KezdoAllapot() noexcept {
        Szavak w{};
        for (std::size_t i = 1; i < kMeret; ++i)
            w[i] = 1812433253u * (w[i - 1] ^ (w[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
        return w;
    }

    static constexpr std::uint32_t Csavar(std::uint32_t felso, std::uint32_t also,
                                          std::uint32_t tavoli) noexcept {
        const std::uint32_t y = (felso & 0x80000000u) | (also & 0x7fffffffu);
        return tavoli ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908B0DFu);
    }

    static constexpr std::uint32_t Temperal(std::uint32_t y) noexcept {
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        return y ^ (y >> 18);
    }

    // The twist in three straight loops, so none needs an index modulo 624 and the
    // compiler can vectorise the first two; then the tempering of the whole block.
    // Out of line, so the draw stays small enough for the passes to inline.
    [[gnu::noinline]] void Ujratolt() noexcept {
        std::size_t k = 0;
        for (; k < kMeret - kTav; ++k) allapot_[k] = Csavar(allapot_[k], allapot_[k + 1], allapot_[k + kTav]);
        for (; k < kMeret - 1; ++k)
            allapot_[k] = Csavar(allapot_[k], allapot_[k + 1], allapot_[k + kTav - kMeret]);
        allapot_[kMeret - 1] = Csavar(allapot_[kMeret - 1], allapot_[0], allapot_[kTav - 1]);
        for (std::size_t i = 0; i < kMeret; ++i) kimenet_[i] = Temperal(allapot_[i]);
        kovetkezo_ = 0;
    }

    Szavak allapot_ = KezdoAllapot();
    Szavak kimenet_{};
    std::size_t kovetkezo_ = kMeret;
};

}  // namespace zorvanto
