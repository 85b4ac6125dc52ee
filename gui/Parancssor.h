// The command line of zorvanto-gui, read before the window system is touched: without
// arguments of its own the program runs; --help and --version answer on standard output
// and end it, even where there is no display; --elemzes opens the Elemzés window beside the
// main window at start, --osszevetes opens it on its Összevetés page, --lepesenkent on its Lépésenként page;
// Qt's own options and their values are left to Qt; anything else is an error.
#pragma once

#include <optional>
#include <ostream>
#include <span>

namespace zorvanto {

// Handles the command line as main gets it, the program's name first. Returns the exit status when the
// program must end here (0 after an answer on ki, 2 after a one-line error on hiba), and no value when it
// should go on to start the window.
std::optional<int> ParancssorKezel(std::span<char* const> argv, std::ostream& ki, std::ostream& hiba);

// What the options ask of a program that goes on to start, from the arguments after its name.
struct TInditas {
    bool elemzes = false;      // open the Elemzés window too
    bool osszevetes = false;   // open it on its Összevetés page
    bool lepesenkent = false;  // open it on its Lépésenként page
};
TInditas Inditas(std::span<char* const> argumentumok);

}  // namespace zorvanto
