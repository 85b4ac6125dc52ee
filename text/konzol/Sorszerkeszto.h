// Typing one line: echo at the cursor, Backspace, Esc, Ctrl-U and Ctrl-W to correct, Enter
// to finish.
#pragma once

#include <cstdint>
#include <functional>

#include "text/kepernyo/Kepernyo.h"
#include "text/konzol/Eszkoz.h"
#include "text/konzol/GepeltSor.h"

namespace zorvanto::text {

class Sorszerkeszto {
public:
    // Gives the next input code; the reason says whether a new line starts (Sor) or the
    // line goes on (Gepeles), so the caller can show the screen first.
    using KodForras = std::function<std::uint8_t(Varakozas)>;

    // Reads codes until Enter (13, or 10) and returns the line as typed, without its end.
    // Printable bytes (32..126, 128..255) are echoed and kept, and Tab as a blank, since it
    // separates words; Backspace (8 or 127) removes the last one, Esc (27) and Ctrl-U (21) all
    // of them, Ctrl-W (23) the last word and the blanks after it; other
    // control codes and two-part keys (0, then a scan code) are ignored. Enter echoes a
    // carriage return and a line feed. At the end of input a line typed so far counts as
    // ended by Enter; the end itself is reported (BemenetVege) at the next line.
    GepeltSor Olvas(Kepernyo& kep, const KodForras& kovetkezo);

private:
    bool vege_ = false;  // the input ended behind the last line
    // A line ended by 13 lets an immediately following 10 pass as part of the same Enter,
    // so input with CR LF line ends reads as one line per line.
    bool crUtan_ = false;
};

}  // namespace zorvanto::text
