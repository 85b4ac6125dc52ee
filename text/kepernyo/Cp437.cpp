#include "text/kepernyo/Cp437.h"

#include <array>

#include "text/kepernyo/Cp437Tabla.h"

namespace zorvanto::text {
namespace {

constexpr int Utf8Hossz(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// UTF-8 of every byte, laid out at compile time: at most three bytes each (all are in the BMP).
struct Utf8Tabla {
    std::array<std::array<char, 3>, 256> bajtok{};
    std::array<std::uint8_t, 256> hossz{};
};

constexpr Utf8Tabla KeszitUtf8() {
    Utf8Tabla t;
    for (std::size_t b = 0; b < 256; ++b) {
        const char32_t c = kCp437Unicode[b];
        auto& o = t.bajtok[b];
        switch (Utf8Hossz(c)) {
            case 1:
                o[0] = static_cast<char>(c);
                t.hossz[b] = 1;
                break;
            case 2:
                o[0] = static_cast<char>(0xC0 | (c >> 6));
                o[1] = static_cast<char>(0x80 | (c & 0x3F));
                t.hossz[b] = 2;
                break;
            default:
                o[0] = static_cast<char>(0xE0 | (c >> 12));
                o[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                o[2] = static_cast<char>(0x80 | (c & 0x3F));
                t.hossz[b] = 3;
        }
    }
    return t;
}

constexpr Utf8Tabla kUtf8 = KeszitUtf8();

}  // namespace

std::string_view Cp437Utf8(std::uint8_t b) noexcept {
    return {kUtf8.bajtok[b].data(), kUtf8.hossz[b]};
}

std::uint8_t UnicodeCp437(char32_t cp) noexcept {
    const int b = Cp437Kod(cp);
    return b < 0 ? '?' : static_cast<std::uint8_t>(b);
}

std::string Cp437SorUtf8(std::string_view bajtok) {
    std::string s;
    s.reserve(bajtok.size() * 3);
    for (char c : bajtok) s += Cp437Utf8(static_cast<std::uint8_t>(c));
    return s;
}

}  // namespace zorvanto::text
