// The text program's random source: a 32-bit linear congruential generator from seed 0.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zorvanto {

namespace reszlet {
inline constexpr std::uint32_t kLcgSzorzo = 134775813u;
inline constexpr std::uint32_t kLcgNovekmeny = 1u;
// The db seeds after mag into ide[0..db). Chosen at load time for the processor.
void LcgKitolt(std::uint32_t* ide, std::size_t db, std::uint32_t mag) noexcept;
}  // namespace reszlet

class LcgVeletlen {
public:
    // Integer draw for n up to 65535: ⌊seed·n / 2^32⌋ of the advanced seed, read unsigned.
    std::uint32_t Veletlen(std::uint32_t n) noexcept {
        Lep();
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(mag_) * n) >> 32);
    }

    // Real draw in [0, 1): (s + 2^31)·2^-32 with the advanced seed s read as signed.
    // Every value is a multiple of 2^-32 and exact in a double.
    double VeletlenValos() noexcept {
        Lep();
        const auto s = static_cast<std::int32_t>(mag_);
        return (static_cast<double>(s) + 2147483648.0) * 0x1p-32;
    }

    // The advanced seed itself, the 32 bits both draws are made from.
    std::uint32_t Nyers() noexcept {
        Lep();
        return mag_;
    }

    // The next db advanced seeds into ide[0..db), as db calls of Nyers would give them: seeds
    // sixteen apart are one affine map apart, so they are made as vectors of eight, two
    // chains side by side (LcgVeletlen.cpp).
    void Kitolt(std::uint32_t* ide, std::size_t db) noexcept {
        reszlet::LcgKitolt(ide, db, mag_);
        if (db > 0) mag_ = ide[db - 1];
    }

    // Steps over n draws in O(log n): n steps of x -> a·x + c compose to one affine map,
    // built from the maps of 1, 2, 4, ... steps by squaring.
    constexpr void Elorelep(std::uint64_t n) noexcept {
        std::uint32_t a = Szorzo, c = Novekmeny;  // the map of 2^i steps
        for (; n != 0; n >>= 1) {
            if (n & 1u) mag_ = mag_ * a + c;
            c = c * a + c;
            a = a * a;
        }
    }

private:
    static constexpr std::uint32_t Szorzo = reszlet::kLcgSzorzo;
    static constexpr std::uint32_t Novekmeny = reszlet::kLcgNovekmeny;

    // seed := seed·134775813 + 1 (mod 2^32); unsigned arithmetic wraps by definition.
    constexpr void Lep() noexcept { mag_ = mag_ * Szorzo + Novekmeny; }

    std::uint32_t mag_ = 0;
};

}  // namespace zorvanto
