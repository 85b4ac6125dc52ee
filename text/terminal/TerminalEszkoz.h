// The device for a real terminal: raw keyboard input decoded into PC key codes, the
// screen model drawn in UTF-8 at the top-left, the terminal's modes given back on every
// way out (end, end of input, exceptions, Ctrl-C and the other ending signals), Ctrl-Z and
// fg, resizing, and a notice on a terminal smaller than 80 x 25.
#pragma once

#include <memory>

#include "text/konzol/Eszkoz.h"

// For standard input and output that are both the same terminal. Throws std::runtime_error
// with a readable message when the terminal cannot be set up. Declared outside the
// namespace so that a caller anywhere finds it unqualified.
std::unique_ptr<zorvanto::text::Eszkoz> TerminalEszkozNyit();
