// One snapshot of the screen for a transcript: the 25 rows in UTF-8 without their trailing
// blanks, then a line holding only a form feed, so a printer starts each on a new page.
#pragma once

#include <iosfwd>

#include "text/kepernyo/Kepernyo.h"

namespace zorvanto::text {

// Throws std::runtime_error when the stream cannot be written.
void Pillanatkep(std::ostream& ki, const Kepernyo& k);

}  // namespace zorvanto::text
