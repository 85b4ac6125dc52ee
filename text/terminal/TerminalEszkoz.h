// The device for a real terminal: raw keyboard input decoded into PC key codes, the
// screen model drawn at the top-left in the locale's character set, the terminal's modes
// given back on every way out (end, end of input, exceptions, every ending signal) with the
// unread input dropped, Ctrl-Z, fg and bg, resizing, and on a terminal too small for a
// report a notice instead (the dialogue follows its cursor on a short terminal).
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

// Keys are read and the modes set on be; the screen is drawn on ki (the same terminal: the
// standard output, or /dev/tty when that is redirected). Throws KurzorNelkul, or
// std::runtime_error with a readable message when the terminal cannot be set up.
std::unique_ptr<Eszkoz> TerminalEszkozNyit(int be, int ki);

}  // namespace zorvanto::text
