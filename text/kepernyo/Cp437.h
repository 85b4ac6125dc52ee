// Code page 437, the screen's byte encoding, and its Unicode characters for display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvanto::text {

// The character a code page 437 byte shows as (bytes below 32 show their graphic
// symbols, as on a PC screen), in UTF-8.
std::string_view Cp437Utf8(std::uint8_t b) noexcept;

// The code page 437 byte for a Unicode code point: ASCII as itself, the rest by the table,
// and '?' where code page 437 has no such character.
std::uint8_t UnicodeCp437(char32_t cp) noexcept;

// The length of the UTF-8 sequence that starts with this byte: 1 for ASCII, 2 to 4 for a lead
// byte that a character can begin with, 0 for a continuation byte or one no character uses.
int Utf8Hossz(std::uint8_t elso) noexcept;

// The code point of one complete UTF-8 sequence whose lead byte gave its length, or nothing
// when the continuation bytes are wrong or it is no character (an overlong form, a surrogate,
// a value past Unicode).
std::optional<char32_t> Utf8Kodpont(std::string_view sorozat) noexcept;

// A row of screen bytes as UTF-8.
std::string Cp437SorUtf8(std::string_view bajtok);

}  // namespace zorvanto::text
