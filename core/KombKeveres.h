// One trial of the combination experiment: selection sampling of k of the places 1..n, the
// chosen values moved to the front in their order.
#pragma once

#include <cstdint>
#include <utility>

#include "core/Permutacio.h"

namespace zorvanto {

// The selection test x < valaszt / hely, with x = (s + 2^31)·2^-32 the real draw made from the
// raw 32 bits (s read as signed), decided on integers: x < valaszt / hely exactly when
// u·hely < valaszt·2^32, where u = s + 2^31 is the raw word with its top bit flipped. Both
// sides stay below 2^36, so 64 bits hold them; no divide is needed.
constexpr bool KombValaszt(std::uint32_t nyers, int valaszt, int hely) noexcept {
    const std::uint64_t u = nyers ^ 0x80000000u;
    return u * static_cast<std::uint64_t>(hely) < static_cast<std::uint64_t>(valaszt) << 32;
}

// Place j is taken with probability (choices left) / (places left), which makes every
// k-subset equally likely; the chosen values end in places 1..k in their old order. Every
// place makes one draw, also once all k are chosen.
template <class G>
void KombKeveres(TPermutacio& elem, int n, int k, G& gen) {
    int valasztott = 0;
    for (int j = 1; j <= n; ++j) {
        if (KombValaszt(gen.Nyers(), k - valasztott, n - j + 1)) {
            ++valasztott;
            std::swap(elem[j], elem[valasztott]);
        }
    }
}

}  // namespace zorvanto
