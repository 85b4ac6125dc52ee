/*
 * Condenses a run into one space-separated line for a program to read: N, the fixed value,
 * statistic, degrees of freedom, p, zMax, then the orders seen and not yet seen.
 */
#include "gui/elemzes/ElemzesSor.h"

#include <array>
#include <charconv>

#include "core/Faktorialis.h"
#include "stats/TablaProba.h"

namespace zorvanto {

namespace {

// to_chars ignores the locale, which Qt sets from the environment at start.
std::string Szam(double x) {
    // Nine significant digits at most, so 64 characters are ample.
    std::array<char, 64> tar{};
    const auto [vege, hiba] =
        std::to_chars(tar.data(), tar.data() + tar.size(), x, std::chars_format::general, 9);
    return hiba == std::errc{} ? std::string(tar.data(), vege) : std::string("nan");
}

}  // namespace

std::string ElemzesSor(const TFutasAllapot& allapot) {
    // Leaves before the factorial, whose argument is cast to an unsigned byte.
    if (allapot.n <= 0) return {};
    const TTablaProba proba = TablaProba(allapot.gyak, allapot.n, allapot.rogzitett);
    const std::uint64_t latott = allapot.sorrendek ? allapot.sorrendek->Latott() : 0;
    const auto osszes = static_cast<std::uint64_t>(Faktorialis(static_cast<std::uint8_t>(allapot.n)));
    // With N = 3 and 4 orders seen, the line ends in 4 2.
    return "elemzes: " + std::to_string(allapot.n) + ' ' + std::to_string(allapot.rogzitett) + ' ' +
           Szam(proba.statisztika) + ' ' + std::to_string(proba.szabadsagfok) + ' ' + Szam(proba.p) + ' ' +
           Szam(proba.zMax) + ' ' + std::to_string(latott) + ' ' + std::to_string(osszes - latott);
}

}  // namespace zorvanto
