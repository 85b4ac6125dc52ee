// The LCG's block of outputs. Seeds sixteen apart are one affine map apart (x -> A·x + C, the
// step composed sixteen times), so after sixteen single steps every vector of eight seeds is
// one multiply and one add of the vector sixteen places before it: two independent chains,
// which the AVX2 and AVX-512 clones run as 8-lane multiplies.
#include <cstring>

#include "core/Klonok.h"
#include "core/LcgVeletlen.h"

namespace zorvanto::reszlet {

namespace {

constexpr std::size_t kTav = 16;
constexpr std::size_t kSzel = 8;

constexpr std::uint32_t kTavSzorzo = [] {
    std::uint32_t a = 1;
    for (std::size_t i = 0; i < kTav; ++i) a *= kLcgSzorzo;
    return a;
}();
constexpr std::uint32_t kTavNovekmeny = [] {
    std::uint32_t c = 0;
    for (std::size_t i = 0; i < kTav; ++i) c = c * kLcgSzorzo + kLcgNovekmeny;
    return c;
}();

using TNyolc = std::uint32_t __attribute__((vector_size(4 * kSzel)));

}  // namespace

ZORVANTO_KLONOK void LcgKitolt(std::uint32_t* ide, std::size_t db, std::uint32_t mag) noexcept {
    std::size_t i = 0;
    for (; i < db && i < kTav; ++i) ide[i] = mag = mag * kLcgSzorzo + kLcgNovekmeny;
    if (i + kTav <= db) {
        // The two chains stay in registers: read back from memory, every step would wait for
        // the store before it as well.
        TNyolc a;
        TNyolc b;
        std::memcpy(&a, ide, sizeof a);
        std::memcpy(&b, ide + kSzel, sizeof b);
        for (; i + kTav <= db; i += kTav) {
            a = a * kTavSzorzo + kTavNovekmeny;
            b = b * kTavSzorzo + kTavNovekmeny;
            std::memcpy(ide + i, &a, sizeof a);
            std::memcpy(ide + i + kSzel, &b, sizeof b);
        }
    }
    for (; i < db; ++i) ide[i] = ide[i - kTav] * kTavSzorzo + kTavNovekmeny;
}

}  // namespace zorvanto::reszlet
