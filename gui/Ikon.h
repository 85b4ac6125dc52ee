// The program's icon for its windows, which Qt also hands to the window system
// (_NET_WM_ICON on X11), so taskbars show it beside the launcher's.
#pragma once

#include <QIcon>

namespace zorvanto {

// The icon theme's hu.zorvanto.Zorvanto; without it (the package unpacked, not installed, or
// a theme that lacks it) the PNG files installed beside the program.
QIcon AlkalmazasIkon();

}  // namespace zorvanto
