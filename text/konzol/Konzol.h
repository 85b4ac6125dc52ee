// The console the program talks to: the operations of an 80 x 25 text console over the
// screen model, with input from a device. The program only writes to the model; before
// every wait (a line to read, a key to wait for, a pause) the device is told to show it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/kepernyo/Kepernyo.h"
#include "text/konzol/Eszkoz.h"
#include "text/konzol/GepeltSor.h"
#include "text/konzol/Sorszerkeszto.h"

namespace zorvanto::text {

class Konzol {
public:
    explicit Konzol(Eszkoz& eszkoz) : eszkoz_(eszkoz) {}
    Konzol(const Konzol&) = delete;
    Konzol& operator=(const Konzol&) = delete;

    const Kepernyo& Kep() const noexcept { return kep_; }

    void Torol() noexcept { kep_.Torol(); }
    // Right-aligned in a field of w, filled with blanks on the left, never cut.
    void Ir(std::string_view bajtok, int w = 0) noexcept { kep_.Ir(bajtok, w); }
    void IrSzam(std::int64_t ertek, int w = 0) noexcept { kep_.IrSzam(ertek, w); }
    void IrKar(std::uint8_t b) noexcept { kep_.IrBajt(b); }
    void Sorvege() noexcept { kep_.Sorvege(); }
    int WhereX() const noexcept { return kep_.WhereX(); }
    int WhereY() const noexcept { return kep_.WhereY(); }
    void GotoXY(int x, int y) noexcept { kep_.GotoXY(x, y); }

    // Reads the next word of the typed input as a whole number. Blanks and line ends are
    // skipped, typing further lines as needed. After a number the rest of its line is
    // dropped; after a word that is not one (nothing is returned) the next read goes on
    // behind it in the same line.
    std::optional<std::int32_t> EgeszOlvas();

    // Never blocks (as far as the device can tell): is a key, or a key's second part, waiting?
    bool KeyPressed();
    // The next key without echo; a key without a character of its own gives 0, then its
    // scan code at the next read.
    std::uint8_t ReadKey();
    void Delay(int ms);

    // Shows what has been written before a long computation (the user reads "Gondolkodom..."
    // while the trials run); nothing is read.
    void Kijelez() { MutatHaValtozott(Varakozas::Szamolas); }

    // The program ends normally: the device shows the final screen.
    void Befejez() { eszkoz_.Befejez(kep_); }

private:
    // Shows the model before a wait. A new line or the start of a key wait is always shown
    // (the transcript takes its snapshots there); the other waits only show a changed screen.
    void Mutat(Varakozas mire);
    void MutatHaValtozott(Varakozas mire);

    Eszkoz& eszkoz_;
    Kepernyo kep_;
    Sorszerkeszto szerkeszto_;
    GepeltSor sor_;        // the typed line being read
    std::size_t hol_ = 0;  // where in it the next read starts
    std::string szo_;
    std::uint64_t mutatott_ = 0;
    bool mutatottMar_ = false;
    bool billentyuraVar_ = false;  // inside a report's wait, between its tests and pauses
};

}  // namespace zorvanto::text
