// Reading a 32-bit signed integer from the text of the N box, with no toolkit in sight so
// the rules can be tested and fuzzed on their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvanto {

// The whole text must be one number: blanks and tabs may come first, then an optional "+" or
// "-", an optional base prefix ("$", "0x" or "0X" hexadecimal, "&" octal, "%" binary), then
// at least one digit of that base and nothing after the last digit. Texts of 256 code units
// or more fail. Decimal values must lie in -2147483648..2147483647; in the other bases any
// 32-bit pattern is taken, read as two's complement, and a "-" negates it modulo 2^32.
// Returns no value when the text is not such a number.
std::optional<std::int32_t> EgeszKonverzio(std::u16string_view szoveg) noexcept;

}  // namespace zorvanto
