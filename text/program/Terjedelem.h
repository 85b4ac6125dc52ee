// The relative spread (Max - Min) / Max of a report, as its text with 5 decimals.
#pragma once

#include <cstdint>
#include <string>

namespace zorvanto::text {

// D / Max in fixed notation with exactly 5 decimals, to the nearest 0.00001 and an exact
// tie going up: 256 / 81920 = 0.003125 gives "0.00313". Needs 0 <= D and Max >= 1.
std::string TerjedelemSzoveg(std::int32_t D, std::int32_t Max);

}  // namespace zorvanto::text
