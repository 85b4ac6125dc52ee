// Keeps what the terminal shows of the screen model and makes the bytes that bring it up
// to date, in the terminal's character set: a full clear and draw the first time, then only
// the changed stretch of each changed row, then the cursor. A terminal shorter than the rows
// in use may show a window of them from a later first row on. Pure: it writes nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/kepernyo/Kepernyo.h"
#include "text/terminal/Karakterkeszlet.h"
#include "text/terminal/Terminfo.h"

namespace zorvanto::text::terminal {

class Rajzolo {
public:
    Rajzolo(const Terminfo& ti, const Karakterkeszlet& kk) : ti_(ti), kk_(kk) {}

    // What the terminal shows is no longer known (resized, resumed, overwritten by a notice):
    // the next update clears it and draws everything.
    void Ervenytelenit() noexcept { ervenyes_ = false; }

    // The bytes that make a terminal of w columns and h rows show k from its row elso on at
    // the terminal's top, with its cursor; rows of k above elso and below elso + h - 1 are
    // left out, so the caller must make sure that the cursor is between.
    std::string Frissit(const Kepernyo& k, int w, int h, int elso = 1);

    // The bytes that leave the screen for the shell: column 1 of the row after the last row
    // in use, the line ended there.
    std::string Kilepes(const Kepernyo& k, int elso = 1) const;

    // The rows in use as plain lines, trailing blanks dropped, for a terminal too small for
    // them.
    std::string SimaSorok(const Kepernyo& k) const;

    // The last row that holds anything or the cursor: how many rows a terminal needs.
    static int UtolsoSor(const Kepernyo& k) noexcept;

private:
    const Terminfo& ti_;
    const Karakterkeszlet& kk_;
    int elso_ = 1;
    bool ervenyes_ = false;
    std::uint64_t valtozat_ = 0;
    std::array<std::array<std::uint8_t, Kepernyo::Szelesseg>, Kepernyo::Magassag> lathato_{};
    int kurzorX_ = 0, kurzorY_ = 0;
};

}  // namespace zorvanto::text::terminal
