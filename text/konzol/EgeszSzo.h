// The whole numbers a typed answer may hold: an optional sign, then decimal digits or "$"
// and hexadecimal digits, the value fitting 32 bits signed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvanto::text {

// The value of a whole word, or nothing when the word is not such a number (also when it
// is too large for 32 bits). Leading zeros are allowed.
std::optional<std::int32_t> EgeszSzo(std::string_view szo) noexcept;

}  // namespace zorvanto::text
