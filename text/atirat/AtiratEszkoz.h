// The device for piped use: input bytes from a file descriptor, and a transcript of the
// screen as plain UTF-8 text instead of a live display. It writes no control sequences.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <iosfwd>

#include "text/konzol/Eszkoz.h"

namespace zorvanto::text {

// A snapshot of the screen is written each time the program starts to wait for input (a new
// line of the dialogue, a report's key) and once at the normal end: 25 lines, each a row in
// UTF-8 without its trailing blanks, then a line holding only a form feed.
// Input in UTF-8 arrives as code page 437 bytes ('?' for a character it lacks); bytes that
// are not UTF-8 arrive as they are, read as code page 437 already. A CR followed by LF or
// NUL (DOS line ends, old terminals' padding) is one Enter.
class AtiratEszkoz final : public Eszkoz {
public:
    // be: the input's file descriptor, read (not owned) until its end. A read error throws
    // std::system_error naming the cause.
    AtiratEszkoz(int be, std::ostream& ki) : be_(be), ki_(ki) {}

    void Mutat(const Kepernyo& k, Varakozas mire) override;
    std::uint8_t Olvas() override;
    // Waits for the next byte or the end of the input, so that a transcript never depends on
    // how fast the input arrives.
    bool VanKod() override;
    void Szunet(const Kepernyo& k, int ms) override;
    void Befejez(const Kepernyo& k) override;

private:
    // The next input byte without taking it, or -1 at the end; the rest of a CR LF or CR NUL
    // is skipped here.
    int Kovetkezo();
    int Beolvasott();
    std::uint8_t Bajt();

    int be_;
    std::ostream& ki_;
    std::array<std::uint8_t, 65536> puffer_{};
    std::size_t eleje_ = 0, vege_ = 0;
    bool elfogyott_ = false;
    std::deque<std::uint8_t> visszatett_;  // bytes of a sequence that was no UTF-8 after all
    bool crUtan_ = false;                  // the last byte taken was a CR
};

}  // namespace zorvanto::text
