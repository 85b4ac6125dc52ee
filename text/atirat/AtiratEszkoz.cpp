#include "text/atirat/AtiratEszkoz.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "text/atirat/Pillanatkep.h"
#include "text/kepernyo/Cp437.h"

namespace zorvanto::text {

void AtiratEszkoz::Mutat(const Kepernyo& k, Varakozas mire) {
    if (mire == Varakozas::Sor || mire == Varakozas::Billentyu) Pillanatkep(ki_, k);
}

int AtiratEszkoz::Kovetkezo() {
    int b = Beolvasott();
    if (crUtan_ && (b == '\n' || b == 0)) {
        ++eleje_;
        b = Beolvasott();
    }
    crUtan_ = false;
    return b;
}

int AtiratEszkoz::Beolvasott() {
    while (eleje_ == vege_ && !elfogyott_) {
        const ssize_t n = read(be_, puffer_.data(), puffer_.size());
        if (n > 0) {
            eleje_ = 0;
            vege_ = static_cast<std::size_t>(n);
        } else if (n == 0) {
            elfogyott_ = true;
        } else if (errno != EINTR) {
            // A directory, a closed descriptor, a device error: not the end of the answers.
            throw std::system_error(errno, std::generic_category(),
                                    "a szabványos bemenetről nem lehet olvasni");
        }
    }
    return eleje_ == vege_ ? -1 : puffer_[eleje_];
}

std::uint8_t AtiratEszkoz::Bajt() {
    if (Kovetkezo() < 0) throw BemenetVege();
    const std::uint8_t b = puffer_[eleje_++];
    crUtan_ = b == '\r';
    return b;
}

// A UTF-8 character is taken whole, as the terminal's decoder takes it; a sequence that
// breaks off or is no character gives its bytes one by one instead, each its own code
// page 437 character, so input written in code page 437 still reads as before.
std::uint8_t AtiratEszkoz::Olvas() {
    if (!visszatett_.empty()) {
        const std::uint8_t b = visszatett_.front();
        visszatett_.pop_front();
        return b;
    }
    const std::uint8_t elso = Bajt();
    const auto hossz = static_cast<std::size_t>(Utf8Hossz(elso));
    if (hossz < 2) return elso;
    std::string sorozat(1, static_cast<char>(elso));
    for (int b; sorozat.size() < hossz && (b = Kovetkezo()) >= 0 && (b & 0xC0) == 0x80;)
        sorozat.push_back(static_cast<char>(Bajt()));
    if (const auto kodpont = Utf8Kodpont(sorozat)) return UnicodeCp437(*kodpont);
    visszatett_.insert(visszatett_.end(), sorozat.begin() + 1, sorozat.end());
    return elso;
}

bool AtiratEszkoz::VanKod() {
    if (visszatett_.empty()) Kovetkezo();
    return true;
}

void AtiratEszkoz::Szunet(const Kepernyo& /*k*/, int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void AtiratEszkoz::Befejez(const Kepernyo& k) {
    Pillanatkep(ki_, k);
}

}  // namespace zorvanto::text
