#include "lecke/JelentesSzam.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <string_view>

namespace zorvanto {

// printf writes the locale's decimal point (a comma in Hungarian), which becomes a point
// again here. (std::to_chars would need no locale, but the browser edition's libc++ has no
// floating-point to_chars.) For one thread at a time, the one that writes the report:
// localeconv's answer may be overwritten by a call on another.
std::string JelentesSzam(double x) {
    std::array<char, 64> tar{};
    const int hossz = std::snprintf(tar.data(), tar.size(), "%.9g", x);
    if (hossz <= 0 || static_cast<std::size_t>(hossz) >= tar.size()) return "nan";
    const std::string_view kiirt(tar.data(), static_cast<std::size_t>(hossz));
    const char* pont = std::localeconv()->decimal_point;
    const std::string_view tizedesjel = pont && *pont ? pont : ".";
    const std::size_t hely = kiirt.find(tizedesjel);
    if (hely == std::string_view::npos) return std::string(kiirt);
    std::string s(kiirt.substr(0, hely));
    s += '.';
    s += kiirt.substr(hely + tizedesjel.size());
    return s;
}

}  // namespace zorvanto
