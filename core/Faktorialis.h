// n! in 32-bit signed arithmetic; the trial count of a run is 2·N!.
#pragma once

#include <cstdint>

namespace zorvanto {

// 1 for n = 0 and n = 1. Only n <= 12 fits; runs use at most 10! = 3,628,800.
constexpr std::int32_t Faktorialis(std::uint8_t n) noexcept {
    std::int32_t eredmeny = 1;
    for (int i = 2; i <= n; ++i) eredmeny *= i;
    return eredmeny;
}

// The number of trials in a run for N: 2·N!, from the low 8 bits of N.
constexpr std::int32_t KiserletSzam(int N) noexcept {
    return 2 * Faktorialis(static_cast<std::uint8_t>(N));
}

}  // namespace zorvanto
