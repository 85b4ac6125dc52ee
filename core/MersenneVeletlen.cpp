// MT19937's twist as three loops whose reads never meet the words a vector step writes:
// word i takes words i + 1 and i + 397 of the state, which for i < 227 are still the old
// ones, and from 227 on word i - 227, already new, at a distance far beyond a vector.
#include "core/MersenneVeletlen.h"

#include <algorithm>
#include <cstring>

#include "core/Klonok.h"

namespace zorvanto {

namespace reszlet {
namespace {

constexpr std::size_t kN = kMtSzavak;
constexpr std::size_t kM = 397;
constexpr std::uint32_t kFelso = 0x80000000u;
constexpr std::uint32_t kAlso = 0x7FFFFFFFu;
constexpr std::uint32_t kMatrix = 0x9908B0DFu;

constexpr std::uint32_t Uj(std::uint32_t tavoli, std::uint32_t ez, std::uint32_t kovetkezo) noexcept {
    const std::uint32_t y = (ez & kFelso) | (kovetkezo & kAlso);
    return tavoli ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrix);
}

// Sixteen words at a time in the compilers' generic vectors: the AVX-512 clone makes each one
// register, the AVX2 clone two, the plain x86-64 clone four SSE2 registers (and other
// processors what they have). The vectors live inside these helpers only, never passed by
// value, as that would need the wider registers in the plain clone. Loads and stores go
// through memcpy, since the reads at i + 1 and i + 397 are not aligned.
using Szavak = std::uint32_t __attribute__((vector_size(64)));
constexpr std::size_t kSzel = sizeof(Szavak) / sizeof(std::uint32_t);

// Words i..i+15 of the twist from their distant words at `tavoli`.
[[gnu::always_inline]] inline void Uj16(std::uint32_t* a, std::size_t i,
                                        const std::uint32_t* tavoli) noexcept {
    Szavak ez, kovetkezo, messze;
    std::memcpy(&ez, a + i, sizeof ez);
    std::memcpy(&kovetkezo, a + i + 1, sizeof kovetkezo);
    std::memcpy(&messze, tavoli, sizeof messze);
    const Szavak y = (ez & kFelso) | (kovetkezo & kAlso);
    const Szavak uj = messze ^ (y >> 1) ^ ((Szavak{} - (y & 1u)) & kMatrix);
    std::memcpy(a + i, &uj, sizeof uj);
}

[[gnu::always_inline]] inline void Temperal16(const std::uint32_t* be, std::uint32_t* ki) noexcept {
    Szavak y;
    std::memcpy(&y, be, sizeof y);
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    std::memcpy(ki, &y, sizeof y);
}

// Words [eleje, vege) of the twist, taking word i + tav as the distant one; whole vectors
// first, then the rest one word at a time.
[[gnu::always_inline]] inline void Szakasz(std::uint32_t* a, std::size_t eleje, std::size_t vege,
                                           std::ptrdiff_t tav) noexcept {
    std::size_t i = eleje;
    for (; i + kSzel <= vege; i += kSzel) Uj16(a, i, a + i + tav);
    for (; i < vege; ++i) a[i] = Uj(a[i + tav], a[i], a[i + 1]);
}

[[gnu::always_inline]] inline void Csavar(std::uint32_t* a) noexcept {
    Szakasz(a, 0, kN - kM, kM);
    Szakasz(a, kN - kM, kN - 1, static_cast<std::ptrdiff_t>(kM) - static_cast<std::ptrdiff_t>(kN));
    a[kN - 1] = Uj(a[kM - 1], a[kN - 1], a[0]);
}

}  // namespace

ZORVANTO_KLONOK void MtCsavarTemperal(std::uint32_t* allapot, std::uint32_t* kimenet) noexcept {
    Csavar(allapot);
    for (std::size_t i = 0; i < kN; i += kSzel) Temperal16(allapot + i, kimenet + i);
}

ZORVANTO_KLONOK void MtCsavar(std::uint32_t* allapot) noexcept {
    Csavar(allapot);
}

}  // namespace reszlet

MersenneVeletlen::MersenneVeletlen(std::uint32_t mag) noexcept {
    allapot_[0] = mag;
    for (std::size_t i = 1; i < reszlet::kN; ++i)
        allapot_[i] =
            1812433253u * (allapot_[i - 1] ^ (allapot_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
}

void MersenneVeletlen::Feltolt() noexcept {
    reszlet::MtCsavarTemperal(allapot_.data(), kimenet_.data());
    kovetkezo_ = 0;
}

void MersenneVeletlen::Kitolt(std::uint32_t* ide, std::size_t db) noexcept {
    while (db > 0) {
        if (kovetkezo_ == reszlet::kN) Feltolt();
        const std::size_t k = std::min(db, reszlet::kN - kovetkezo_);
        std::memcpy(ide, kimenet_.data() + kovetkezo_, k * sizeof(std::uint32_t));
        kovetkezo_ += k;
        ide += k;
        db -= k;
    }
}

void MersenneVeletlen::Elorelep(std::uint64_t n) noexcept {
    const std::uint64_t cel = kovetkezo_ + n;  // counted from the start of the block on hand
    if (cel < reszlet::kN) {
        kovetkezo_ = static_cast<std::size_t>(cel);
        return;
    }
    // Every block but the one the next draw comes from is twisted without tempering.
    for (std::uint64_t b = cel / reszlet::kN; b > 1; --b) reszlet::MtCsavar(allapot_.data());
    Feltolt();
    kovetkezo_ = static_cast<std::size_t>(cel % reszlet::kN);
}

}  // namespace zorvanto
