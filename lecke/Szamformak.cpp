#include "lecke/Szamformak.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

// A double's exact value has at most 1074 digits after the point, so to_chars with that many
// more than asked for writes it whole; rounding on its next digit then rounds a half away
// from zero (as Qt does), not to the even neighbour as to_chars itself would.
std::string Tizedes(double x, int jegy) {
    if (!std::isfinite(x)) return std::isnan(x) ? "NaN" : (x > 0 ? "inf" : "-inf");
    jegy = std::clamp(jegy, 0, 20);
    constexpr int kPontos = 1100;
    std::array<char, 1500> tar{};
    const auto [vege, hiba] =
        std::to_chars(tar.data(), tar.data() + tar.size(), std::fabs(x), std::chars_format::fixed, kPontos);
    if (hiba != std::errc{}) return "?";
    const std::string_view kiirt(tar.data(), static_cast<std::size_t>(vege - tar.data()));
    const std::size_t pont = kiirt.find('.');
    std::string egesz(kiirt.substr(0, pont));
    std::string tort(kiirt.substr(pont + 1, static_cast<std::size_t>(jegy)));
    std::string szamjegyek = egesz + tort;
    if (kiirt[pont + 1 + static_cast<std::size_t>(jegy)] >= '5') {
        Felkerekit(szamjegyek);
    }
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
