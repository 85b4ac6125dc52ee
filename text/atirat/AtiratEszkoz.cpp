#include "text/atirat/AtiratEszkoz.h"

#include <chrono>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "text/kepernyo/Cp437.h"

namespace zorvanto::text {

void AtiratEszkoz::Pillanatkep(const Kepernyo& k) {
    for (int y = 1; y <= Kepernyo::Magassag; ++y) {
        std::string sor = Cp437SorUtf8(k.Sor(y));
        sor.erase(sor.find_last_not_of(' ') + 1);
        ki_ << sor << '\n';
    }
    ki_ << "\f\n" << std::flush;
    if (!ki_) throw std::runtime_error("a szabványos kimenetre nem lehet írni");
}

void AtiratEszkoz::Mutat(const Kepernyo& k, Varakozas mire) {
    if (mire == Varakozas::Sor || mire == Varakozas::Billentyu) Pillanatkep(k);
}

std::uint8_t AtiratEszkoz::Olvas() {
    const auto c = be_.get();
    if (c == std::char_traits<char>::eof()) {
        if (be_.bad()) throw std::runtime_error("a szabványos bemenetről nem lehet olvasni");
        throw BemenetVege();
    }
    return static_cast<std::uint8_t>(c);
}

bool AtiratEszkoz::VanKod() {
    be_.peek();
    return true;
}

void AtiratEszkoz::Szunet(const Kepernyo& /*k*/, int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void AtiratEszkoz::Befejez(const Kepernyo& k) {
    Pillanatkep(k);
}

}  // namespace zorvanto::text
