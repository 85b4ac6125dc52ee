// A random source for measuring only: MT19937 outputs made beforehand and read back from a
// ring, so a draw costs about a load. A full run on it shows what the pass and the counting
// cost by themselves, which is what stands between a run and its draws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/MersenneVeletlen.h"

namespace zorvanto::bench {

class TablaHuzasok {
public:
    TablaHuzasok() {
        MersenneVeletlen mt;
        for (std::uint32_t& x : kimenetek_) x = mt.Kovetkezo();
    }

    // The same multiply-shift scaling as the real sources.
    std::uint32_t Veletlen(std::uint32_t n) noexcept {
        const std::uint64_t x = kimenetek_[kovetkezo_++ % kimenetek_.size()];
        return static_cast<std::uint32_t>((x * n) >> 32);
    }

private:
    std::array<std::uint32_t, 4096> kimenetek_{};  // 16 KiB: stays in the L1 cache with the table
    std::size_t kovetkezo_ = 0;
};

}  // namespace zorvanto::bench
