// A lesson recorded while it is used: another device (the terminal) runs the screen and
// the keyboard, and the transcript of the same screens goes to a stream (the redirected
// standard output), snapshot for snapshot as a piped run would write them.
#pragma once

#include <iosfwd>
#include <memory>

#include "text/konzol/Eszkoz.h"

namespace zorvanto::text {

class FelvevoEszkoz final : public Eszkoz {
public:
    FelvevoEszkoz(std::unique_ptr<Eszkoz> belso, std::ostream& ki) : belso_(std::move(belso)), ki_(ki) {}

    void Mutat(const Kepernyo& k, Varakozas mire) override;
    std::uint8_t Olvas() override { return belso_->Olvas(); }
    bool VanKod() override { return belso_->VanKod(); }
    void Szunet(const Kepernyo& k, int ms) override { belso_->Szunet(k, ms); }
    void Befejez(const Kepernyo& k) override;

private:
    std::unique_ptr<Eszkoz> belso_;
    std::ostream& ki_;
};

}  // namespace zorvanto::text
