// A random source for measuring only: MT19937 outputs made beforehand and read back from a
// ring, so a draw costs about a load (a block of them about a copy). A full run on it shows what the pass and
// the counting cost by themselves, which is what stands between a run and its draws.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

    // An output itself, as the combination trial reads it.
    std::uint32_t Nyers() noexcept { return kimenetek_[kovetkezo_++ % kimenetek_.size()]; }

    // The same outputs a block at a time, for the vector pieces of quiet runs.
    void Kitolt(std::uint32_t* ide, std::size_t db) noexcept {
        while (db > 0) {
            const std::size_t hol = kovetkezo_ % kimenetek_.size();
            const std::size_t k = std::min(db, kimenetek_.size() - hol);
            std::memcpy(ide, kimenetek_.data() + hol, k * sizeof(std::uint32_t));
            kovetkezo_ += k;
            ide += k;
            db -= k;
        }
    }

private:
    std::array<std::uint32_t, 4096> kimenetek_{};  // 16 KiB: stays in the L1 cache with the table
    std::size_t kovetkezo_ = 0;
};

}  // namespace zorvanto::bench
