// The device for a terminal that cannot move its cursor (TERM=dumb, editors' shells,
// printing terminals). The terminal keeps its own modes, line editing and echo; each time
// the program waits for a line or a key, the screen's new rows are written below what is
// already there, ending on the row being answered, so the prompt is the last line. A typed
// line answers one key wait, whatever it holds. Signals end it as they end the live device.
#pragma once

#include <memory>

#include "text/konzol/Eszkoz.h"

namespace zorvanto::text {

// Lines are read from be and the screen written to ki, both the same terminal.
std::unique_ptr<Eszkoz> ButaTerminalNyit(int be, int ki);

}  // namespace zorvanto::text
