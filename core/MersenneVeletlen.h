// The window program's random source: MT19937 from seed 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zorvanto {

namespace reszlet {
inline constexpr std::size_t kMtSzavak = 624;
// One twist of the 624-word state in place; the tempered outputs of the new state go to
// kimenet. Chosen at load time for the processor (AVX-512, AVX2 or plain x86-64).
void MtCsavarTemperal(std::uint32_t* allapot, std::uint32_t* kimenet) noexcept;
// The twist alone, for stepping over outputs nobody reads.
void MtCsavar(std::uint32_t* allapot) noexcept;
}  // namespace reszlet

// MT19937 with its standard parameters, written out so that the twist and the tempering of
// a whole block of 624 outputs run as vector loops: the same stream as std::mt19937, which
// stays the oracle in the tests.
class MersenneVeletlen {
public:
    // Seed 0 through the standard init_genrand: the window's source always starts there.
    MersenneVeletlen() noexcept : MersenneVeletlen(0u) {}
    explicit MersenneVeletlen(std::uint32_t mag) noexcept;

    // Lemire's multiply-shift: the 32-bit output x scaled to [0, n) as ⌊x·n / 2^32⌋.
    // No rejection step, so every draw consumes exactly one output and the stream is
    // reproducible; the bias is below n / 2^32, far under what a table can show.
    std::uint32_t Veletlen(std::uint32_t n) noexcept {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(Kovetkezo()) * n) >> 32);
    }

    // The next 32-bit output itself.
    std::uint32_t Kovetkezo() noexcept {
        if (kovetkezo_ == reszlet::kMtSzavak) [[unlikely]]
            Feltolt();
        return kimenet_[kovetkezo_++];
    }

    // The next db outputs into ide[0..db), in order, as db calls of Kovetkezo would give them:
    // the hot loops take their draws a block at a time.
    void Kitolt(std::uint32_t* ide, std::size_t db) noexcept;

    // Steps over n outputs as if they had been drawn. Costs one twist of the state per 624
    // outputs, without tempering them.
    void Elorelep(std::uint64_t n) noexcept;

private:
    // Out of line, so that a draw inside a shuffle is a load and the engine's own work does
    // not sit between the moves of a pass.
    [[gnu::noinline]] void Feltolt() noexcept;

    alignas(32) std::array<std::uint32_t, reszlet::kMtSzavak> allapot_{};
    alignas(32) std::array<std::uint32_t, reszlet::kMtSzavak> kimenet_{};
    std::size_t kovetkezo_ = reszlet::kMtSzavak;  // kimenet_ is used up: the next draw twists
};

}  // namespace zorvanto
