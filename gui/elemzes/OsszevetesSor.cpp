/*
 * Puts one run's settings, its test figures and its latott count on a single line of
 * space-separated fields, with numbers written the same way under every locale.
 */
#include "gui/elemzes/OsszevetesSor.h"

#include <array>
#include <charconv>

namespace zorvanto {

namespace {

// to_chars ignores the locale, which Qt sets from the environment at start.
std::string Szam(double x) {
    // Nine significant digits with sign and exponent need far fewer than 64 characters;
    // 0.123456789012 comes out as 0.123456789.
    std::array<char, 64> tar{};
    const auto [vege, hiba] =
        std::to_chars(tar.data(), tar.data() + tar.size(), x, std::chars_format::general, 9);
    return hiba == std::errc{} ? std::string(tar.data(), vege) : std::string("nan");
}

}  // namespace

std::string OsszevetesSor(const TOsszevetesEredmeny& futas, const TTablaProba& proba) {
    return "osszevetes: " + std::string(ModszerKod(futas.futas.modszer)) + ' ' +
           std::string(ModKod(futas.futas.mod)) + ' ' + std::to_string(futas.futas.mag) + ' ' +
           std::to_string(futas.n) + ' ' + std::to_string(futas.t) + ' ' + Szam(proba.statisztika) + ' ' +
           std::to_string(proba.szabadsagfok) + ' ' + Szam(proba.p) + ' ' + std::to_string(futas.latott);
}

}  // namespace zorvanto
