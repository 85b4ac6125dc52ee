// A device for tests: input from a string, every screen it is shown kept for inspection.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/kepernyo/Kepernyo.h"
#include "text/konzol/Eszkoz.h"

namespace zorvanto::text::teszt {

class SzkriptEszkoz final : public Eszkoz {
public:
    struct Megjelenes {
        Varakozas mire;
        Kepernyo kep;
    };

    explicit SzkriptEszkoz(std::string bemenet) : bemenet_(std::move(bemenet)) {}

    void Mutat(const Kepernyo& k, Varakozas mire) override { mutatott.push_back({mire, k}); }
    std::uint8_t Olvas() override {
        if (hol_ >= bemenet_.size()) throw BemenetVege();
        return static_cast<std::uint8_t>(bemenet_[hol_++]);
    }
    // Answers "no key" the first nincsKod times, as while a user has not typed yet.
    bool VanKod() override {
        if (nincsKod > 0) {
            --nincsKod;
            return false;
        }
        return true;
    }
    void Szunet(const Kepernyo& /*k*/, int ms) override { szunetek.push_back(ms); }
    void Befejez(const Kepernyo& k) override { vegso.push_back(k); }

    // The screens shown when a new line or a key wait started: what the transcript records.
    std::vector<Kepernyo> Varakozasok(Varakozas mire) const {
        std::vector<Kepernyo> v;
        for (const auto& m : mutatott)
            if (m.mire == mire) v.push_back(m.kep);
        return v;
    }
    std::size_t Maradek() const { return bemenet_.size() - hol_; }

    std::vector<Megjelenes> mutatott;
    std::vector<Kepernyo> vegso;
    std::vector<int> szunetek;
    int nincsKod = 0;

private:
    std::string bemenet_;
    std::size_t hol_ = 0;
};

// Row y as its bytes without trailing blanks.
inline std::string Sor(const Kepernyo& k, int y) {
    std::string s(k.Sor(y));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace zorvanto::text::teszt
