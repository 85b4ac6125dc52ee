// The device for piped use: input bytes from a stream, and a transcript of the screen as
// plain UTF-8 text instead of a live display. It writes no control sequences.
#pragma once

#include <iosfwd>

#include "text/konzol/Eszkoz.h"

namespace zorvanto::text {

// A snapshot of the screen is written each time the program starts to wait for input (a new
// line of the dialogue, a report's key) and once at the normal end: 25 lines, each a row in
// UTF-8 without its trailing blanks, then a line holding only a form feed.
class AtiratEszkoz final : public Eszkoz {
public:
    AtiratEszkoz(std::istream& be, std::ostream& ki) : be_(be), ki_(ki) {}

    void Mutat(const Kepernyo& k, Varakozas mire) override;
    std::uint8_t Olvas() override;
    // Waits for the next byte or the end of the input, so that a transcript never depends on
    // how fast the input arrives.
    bool VanKod() override;
    void Szunet(const Kepernyo& k, int ms) override;
    void Befejez(const Kepernyo& k) override;

private:
    void Pillanatkep(const Kepernyo& k);

    std::istream& be_;
    std::ostream& ki_;
};

}  // namespace zorvanto::text
