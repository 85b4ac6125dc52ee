/*
 * Converts between code page 437 bytes and Unicode in both directions. Towards UTF-8, a table
 * built at compile time holds the encoding of every byte, and a row is the joined entries of its
 * bytes. From UTF-8, the lead byte gives the length, the complete sequence is decoded to a code
 * point, and that is mapped to a byte.
 */
#include "text/kepernyo/Cp437.h"

#include <array>

#include "text/kepernyo/Cp437Tabla.h"

namespace zorvanto::text {
namespace {

constexpr int KodoltHossz(char32_t c) {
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
        switch (KodoltHossz(c)) {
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

// The view points into the static table, so it never dangles, but a terminating NUL is not
// guaranteed.
std::string_view Cp437Utf8(std::uint8_t b) noexcept {
    return {kUtf8.bajtok[b].data(), kUtf8.hossz[b]};
}

std::uint8_t UnicodeCp437(char32_t cp) noexcept {
    const int b = Cp437Kod(cp);
    return b < 0 ? '?' : static_cast<std::uint8_t>(b);
}

int Utf8Hossz(std::uint8_t elso) noexcept {
    if (elso < 0x80) return 1;
    // 0xC0 and 0xC1 could start only overlong two-byte forms, and leads above 0xF4 only values
    // past U+10FFFF.
    if (elso < 0xC2 || elso > 0xF4) return 0;
    return elso < 0xE0 ? 2 : elso < 0xF0 ? 3 : 4;
}

std::optional<char32_t> Utf8Kodpont(std::string_view sorozat) noexcept {
    const std::size_t n = sorozat.size();
    if (n == 0 || static_cast<std::size_t>(Utf8Hossz(static_cast<std::uint8_t>(sorozat[0]))) != n)
        return std::nullopt;
    const auto* u = reinterpret_cast<const unsigned char*>(sorozat.data());
    if (n == 1) return u[0];
    // The mask keeps the lead's payload bits: for E2 96 92 it is 0x0F, leaving 2, and the loop
    // makes 0x96, then 0x2592.
    char32_t cp = u[0] & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((u[i] & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (u[i] & 0x3F);
    }
    // Two-byte overlong forms need no test here, because Utf8Hossz already gives 0 for their
    // leads.
    const bool tulhosszu = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (tulhosszu || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
    return cp;
}

std::string Cp437SorUtf8(std::string_view bajtok) {
    std::string s;
    s.reserve(bajtok.size() * 3);
    for (char c : bajtok) s += Cp437Utf8(static_cast<std::uint8_t>(c));
    return s;
}

}  // namespace zorvanto::text
