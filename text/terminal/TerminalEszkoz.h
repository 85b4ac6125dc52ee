// The device for a real terminal: raw keyboard input decoded into PC key codes, the
// screen model drawn in UTF-8 at the top-left, the terminal's modes given back on every
// way out (end, end of input, exceptions, Ctrl-C and the other ending signals), Ctrl-Z and
// fg, resizing, and a notice on a terminal too small for the rows in use.
#pragma once

#include <memory>
#include <stdexcept>

#include "text/konzol/Eszkoz.h"

namespace zorvanto::text {

// The terminal cannot place its cursor (TERM=dumb, a printing terminal): no live screen is
// possible there, though a transcript is.
struct KurzorNelkul : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// For standard input and output that are both the same terminal. Throws KurzorNelkul, or
// std::runtime_error with a readable message when the terminal cannot be set up.
std::unique_ptr<Eszkoz> TerminalEszkozNyit();

}  // namespace zorvanto::text
