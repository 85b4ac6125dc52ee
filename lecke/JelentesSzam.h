// A number as the state report writes it for test drivers: the C locale's form with 9
// significant digits, whatever locale Qt took from the environment at start (to_chars
// ignores the locale).
#pragma once

#include <array>
#include <charconv>
#include <string>

namespace zorvanto {

inline std::string JelentesSzam(double x) {
    std::array<char, 64> tar{};
    const auto [vege, hiba] =
        std::to_chars(tar.data(), tar.data() + tar.size(), x, std::chars_format::general, 9);
    return hiba == std::errc{} ? std::string(tar.data(), vege) : std::string("nan");
}

}  // namespace zorvanto
