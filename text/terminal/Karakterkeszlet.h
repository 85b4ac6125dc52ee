// The terminal's character set, as the locale (LC_CTYPE) names it: how each code page 437
// character is written there, and how a typed byte reads. UTF-8 stays as it is, and so do
// the C and POSIX locales (such terminals are mostly UTF-8 today); an 8-bit set (ISO-8859-2,
// CP852, ...) gets one byte of its own per character, by iconv. A character the set lacks
// goes through the terminal's alternate character set where it has the shade (vt100-style
// line drawing), else it shows as '#' (the shades) or '?'.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvanto::text::terminal {

// The terminal's alternate character set: the bytes that switch it on and off and the byte
// that shows the checkerboard shade in it; empty where the terminal has none.
struct AltKeszlet {
    std::string be, ki;
    char arnyek = 0;
};

class Karakterkeszlet {
public:
    // UTF-8.
    Karakterkeszlet();
    // The locale's set (setlocale must have been called).
    static Karakterkeszlet Helyi(const AltKeszlet& alt);
    // An 8-bit set by its iconv name, as Helyi makes it; throws std::runtime_error when
    // iconv does not know the name.
    static Karakterkeszlet EgyBajtos(const char* nev, const AltKeszlet& alt);

    bool Utf8() const noexcept { return utf8_; }
    // The bytes that show code page 437 byte b on the terminal.
    std::string_view Kar(std::uint8_t b) const noexcept { return kimenet_[b]; }
    // The code page 437 byte for a typed byte of 128..255 in an 8-bit set, '?' when there is
    // none; the first 128 are ASCII in every set used here.
    std::uint8_t Olvasott(std::uint8_t b) const noexcept { return bemenet_[b & 0x7F]; }
    const std::array<std::uint8_t, 128>& Bemenet() const noexcept { return bemenet_; }

private:
    bool utf8_ = true;
    std::array<std::string, 256> kimenet_;
    std::array<std::uint8_t, 128> bemenet_{};
};

// A UTF-8 text (a message, the help) in the locale's set, as the user reads it on a
// terminal, through a pipe or in a file; what the set lacks is transliterated (– as -).
// Unchanged in UTF-8 and in the C locale. (Transcripts stay UTF-8: they never come here.)
std::string HelyiSzoveg(std::string_view utf8);

// A line on standard error in the locale's set: utf8, then, after ": ", helyi when there is
// one, a text the C library gave in that set already (strerror's, under LC_MESSAGES).
void HibaUzenet(std::string_view utf8, std::string_view helyi = {});

}  // namespace zorvanto::text::terminal
