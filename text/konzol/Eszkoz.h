// What the console needs from the thing it runs on: a real terminal, or a pipe and a
// transcript. The screen model is the one source of truth; a device only shows it and
// delivers input.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "text/kepernyo/Kepernyo.h"

namespace zorvanto::text {

// Input ended (a pipe or file ran out, or the terminal went away). The program stops.
struct BemenetVege : std::runtime_error {
    BemenetVege() : std::runtime_error("a bemenet véget ért") {}
};

enum class Varakozas {
    Sor,        // the dialogue starts to read a new line
    Billentyu,  // a report starts to wait for a key
    Szunet,     // a pause in the spinner
    Gepeles,    // the next key of a line being typed, after its echo so far
    Szamolas,   // no input: a long computation starts, and what was written before it shows
};

class Eszkoz {
public:
    virtual ~Eszkoz() = default;

    // Called when the program is about to wait: the device brings what it shows up to date.
    virtual void Mutat(const Kepernyo& k, Varakozas mire) = 0;

    // The next input code, waiting for it if needed. Keys without a character of their own
    // arrive as 0 and then their PC scan code. Throws BemenetVege at the end of input.
    virtual std::uint8_t Olvas() = 0;

    // Never blocks: true while a code (or the second part of a two-part key) is ready, and
    // true at the end of input too, so that a wait ends and the next Olvas reports it.
    virtual bool VanKod() = 0;

    // Pauses for ms milliseconds.
    virtual void Szunet(const Kepernyo& k, int ms) = 0;

    // The program ends normally: last chance to show the final screen.
    virtual void Befejez(const Kepernyo& k) = 0;
};

}  // namespace zorvanto::text
