#include "lecke/Szamformak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace zorvanto {

namespace {

constexpr std::string_view kEzresElvalaszto = "\u00a0";
constexpr std::string_view kMinusz = "\u2212";

// The integer part's digits with a no-break space before every third from the right, once
// there are four or more.
std::string Csoportosit(std::string_view szamjegyek) {
    std::string ki;
    const std::size_t hossz = szamjegyek.size();
    for (std::size_t i = 0; i < hossz; ++i) {
        if (hossz >= 4 && i > 0 && (hossz - i) % 3 == 0) ki += kEzresElvalaszto;
        ki += szamjegyek[i];
    }
    return ki;
}

// Adds one to the last digit of a run of decimal digits, carrying leftwards.
void Felkerekit(std::string& szamjegyek) {
    for (std::size_t i = szamjegyek.size(); i-- > 0;) {
        if (szamjegyek[i] != '9') {
            ++szamjegyek[i];
            return;
        }
        szamjegyek[i] = '0';
    }
    szamjegyek.insert(szamjegyek.begin(), '1');
}

}  // namespace

// A double's exact value has at most 1074 digits after the point, and printf writes as many
// as it is asked for exactly (glibc's and musl's alike), so with that many more than wanted it
// writes the value whole; rounding on its next digit then rounds a half away from zero, as Qt
// does, not to the even neighbour. Whatever the locale's decimal point, the digits after it
// are the first ones past the integer part. (std::to_chars would need no locale, but the
// browser edition's libc++ has no floating-point to_chars.)
std::string Tizedes(double x, int jegy) {
    if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "inf" : "-inf");
    jegy = std::clamp(jegy, 0, 20);
    constexpr int kPontos = 1100;
    std::array<char, 1500> tar{};
    const int hossz = std::snprintf(tar.data(), tar.size(), "%.*f", kPontos, std::fabs(x));
    if (hossz <= 0 || static_cast<std::size_t>(hossz) >= tar.size()) return "?";
    const std::string_view kiirt(tar.data(), static_cast<std::size_t>(hossz));
    const std::size_t egeszVege = kiirt.find_first_not_of("0123456789");
    const std::size_t tortEleje = kiirt.find_first_of("0123456789", egeszVege);
    if (egeszVege == std::string_view::npos || tortEleje == std::string_view::npos) return "?";
    std::string szamjegyek(kiirt.substr(0, egeszVege));
    szamjegyek += kiirt.substr(tortEleje, static_cast<std::size_t>(jegy));
    if (kiirt[tortEleje + static_cast<std::size_t>(jegy)] >= '5') Felkerekit(szamjegyek);
    const std::size_t egeszHossz = szamjegyek.size() - static_cast<std::size_t>(jegy);
    std::string ki = x < 0 ? "-" : "";
    ki += Csoportosit(std::string_view(szamjegyek).substr(0, egeszHossz));
    if (jegy > 0) {
        ki += ',';
        ki += szamjegyek.substr(egeszHossz);
    }
    return ki;
}

std::string Egesz(std::int64_t x) {
    const std::uint64_t abszolut =
        x < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    return (x < 0 ? "-" : "") + Csoportosit(std::to_string(abszolut));
}

std::string PSzoveg(double p) {
    if (p < 0.0001) return "p < 0,0001";
    const int jegy = std::clamp(2 - static_cast<int>(std::floor(std::log10(p))), 2, 6);
    return "p = " + Tizedes(p, jegy);
}

std::string Elojeles(double z) {
    return std::string(z > 0 ? "+" : z < 0 ? kMinusz : "") + Tizedes(std::fabs(z), 2);
}

}  // namespace zorvanto
