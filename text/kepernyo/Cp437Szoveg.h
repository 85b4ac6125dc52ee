// Screen texts written as readable UTF-8 literals and turned into code page 437 bytes by the
// compiler: Cp437Szoveg("Szélsöségek:") holds "Sz\x82ls\x94s\x82gek:".
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "text/kepernyo/Cp437Tabla.h"

namespace zorvanto::text {

template <std::size_t M>
class Cp437Szoveg {
public:
    // consteval: broken UTF-8 or a character that code page 437 lacks (ő, ű) stops the build,
    // because a throw cannot be evaluated at compile time.
    consteval Cp437Szoveg(const char (&utf8)[M]) {  // NOLINT(google-explicit-constructor): reads as a literal
        for (std::size_t i = 0; i + 1 < M;) {       // M counts the closing NUL
            const char32_t cp = Kodpont(utf8, i);
            const int b = Cp437Kod(cp);
            if (b < 0) throw std::invalid_argument("code page 437 has no such character");
            bajtok_[hossz_++] = static_cast<char>(b);
        }
    }

    constexpr std::string_view Nezet() const noexcept { return {bajtok_.data(), hossz_}; }
    constexpr operator std::string_view() const noexcept {
        return Nezet();
    }  // NOLINT(google-explicit-constructor)

private:
    // The code point that starts at s[i]; i moves past it.
    static constexpr char32_t Kodpont(const char (&s)[M], std::size_t& i) {
        const auto elso = static_cast<unsigned char>(s[i++]);
        if (elso < 0x80) return elso;
        const std::size_t folytatas = elso >= 0xF0 ? 3 : elso >= 0xE0 ? 2 : elso >= 0xC0 ? 1 : 0;
        if (folytatas == 0 || i + folytatas >= M) throw std::invalid_argument("broken UTF-8");
        char32_t cp = elso & (0x3F >> folytatas);
        for (std::size_t k = 0; k < folytatas; ++k) {
            const auto b = static_cast<unsigned char>(s[i++]);
            if ((b & 0xC0) != 0x80) throw std::invalid_argument("broken UTF-8");
            cp = (cp << 6) | (b & 0x3F);
        }
        return cp;
    }

    std::array<char, M> bajtok_{};  // never longer than its UTF-8
    std::size_t hossz_ = 0;
};

// The letters of the program's texts, and the shade of its tables.
static_assert(Cp437Szoveg("éáóöü▒").Nezet() == "\x82\xA0\xA2\x94\x81\xB1");
static_assert(Cp437Szoveg("Mehetünk? ").Nezet() ==
              "Mehet"
              "\x81"
              "nk? ");
static_assert(Cp437Szoveg("").Nezet().empty());

}  // namespace zorvanto::text
