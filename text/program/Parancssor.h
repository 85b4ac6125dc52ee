// The command line of zorvanto-text: without arguments the program runs; --help and
// --version answer on standard output and end it; anything else is an error.
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace zorvanto::text {

// Handles the command line as main gets it, the program's name first. Returns the exit status when the
// program must end here (0 after an answer on ki, 2 after a one-line error on hiba), and no value when it
// should run as usual.
std::optional<int> ParancssorKezel(std::span<char* const> argv, std::ostream& ki, std::ostream& hiba);

}  // namespace zorvanto::text
