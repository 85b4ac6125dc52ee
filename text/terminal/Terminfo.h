// What the terminal can do and which bytes its keys send, read once from its terminfo entry
// (ANSI forms where there is no entry), as plain strings, so that no other unit needs the
// curses headers and their macros.
#pragma once

#include <string>
#include <vector>

#include "text/terminal/Karakterkeszlet.h"
#include "text/terminal/KulcsDekoder.h"

namespace zorvanto::text::terminal {

class Terminfo {
public:
    // The entry of $TERM for the terminal on fd. An unknown TERM falls back to the ANSI
    // forms; a terminal that cannot place its cursor throws KurzorNelkul.
    static Terminfo Betolt(int fd);
    // The ANSI (VT100) forms, as xterm and its kin understand them.
    static Terminfo Ansi();

    // Moves the cursor to column x, row y, both counted from 1.
    std::string Kurzor(int x, int y) const;
    // Clears the whole screen and homes the cursor.
    const std::string& Torles() const noexcept { return torles_; }
    // What taking the terminal writes: the alternate character set made ready (enacs, which
    // SO-style entries need) and keypad transmit mode on; empty where the terminal has neither.
    std::string Kezdes() const { return enacs_ + smkx_; }
    // Keypad transmit mode on and off; empty where the terminal has none.
    const std::string& BillentyuzetBe() const noexcept { return smkx_; }
    const std::string& BillentyuzetKi() const noexcept { return rmkx_; }
    // Writing the bottom-right cell scrolls the screen (automatic margins without the
    // xterm-style delay).
    bool SarokGorget() const noexcept { return sarokGorget_; }
    // The alternate character set and its shade, for a character set that lacks ▒.
    const AltKeszlet& Alt() const noexcept { return alt_; }
    // Each key's string, with its PC scan code.
    const std::vector<Kulcs>& Kulcsok() const noexcept { return kulcsok_; }

private:
    std::string cup_, torles_, smkx_, rmkx_, enacs_;
    bool sarokGorget_ = false;
    AltKeszlet alt_;
    std::vector<Kulcs> kulcsok_;
};

}  // namespace zorvanto::text::terminal
