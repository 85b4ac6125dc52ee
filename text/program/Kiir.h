// The report screen: a frequency table with its column sums, its smallest and largest count
// and the relative spread, then a spinner until a key is pressed.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Gyak.h"
#include "text/konzol/Konzol.h"

namespace zorvanto::text {

// Clears the screen and shows rows 1..N, columns 1..oszlopok of the table under the title
// (code page 437 bytes), then waits for a key and consumes exactly one code of it. Returns
// with the cursor in column 11 of the prompt row. Needs 1 <= oszlopok <= 9 and 1 <= N <= 9.
void Kiir(Konzol& konzol, std::string_view cim, std::int16_t oszlopok, std::int16_t N, const TGyak& Gyak);

}  // namespace zorvanto::text
