// The command line of zorvanto-text: without arguments the program runs; --help and
// --version answer on standard output and end it; anything else is an error.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace zorvanto::text {

// Handles the command line as main gets it, the program's name first. Returns the exit status when the
// program must end here (0 after an answer on ki, 2 after a one-line error on hiba), and no value when it
// should run as usual.
std::optional<int> ParancssorKezel(std::span<char* const> argv, std::ostream& ki, std::ostream& hiba);

// Every message fits a line of 80 columns and quotes the user's text „so”: a text too long
// for the room left is cut, its end shown as "…".
inline constexpr std::size_t kUzenetSzelesseg = 80;
// The user's text (UTF-8) quoted, at most `oszlop` characters wide in all.
std::string Idezet(std::string_view szoveg, std::size_t oszlop);
// The message, without its line end, for a ZORVANTO_WORKERS that is not a worker count.
std::string MunkasszamUzenet(std::string_view ertek);

}  // namespace zorvanto::text
