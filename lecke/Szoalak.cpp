#include "lecke/Szoalak.h"

#include <array>

#include "lecke/Szamformak.h"

namespace zorvanto {

namespace {

// Which vowels a suffix takes after the last word of the number read aloud: back (három,
// hat, nyolc, húsz, száz, millió…), front (egy, kettő, négy, hét, kilenc, tíz, ezer…), or
// front rounded (öt).
enum class THangrend { Mely, Magas, Kerek };

// The last word of x read aloud: its last non-zero digit, named by its place.
THangrend Hangrend(std::int64_t x) {
    using enum THangrend;
    static constexpr std::array<THangrend, 10> kEgyesek = {Mely,  Magas, Magas, Mely, Magas,
                                                           Kerek, Mely,  Magas, Mely, Magas};
    // tíz, húsz, harminc, negyven, ötven, hatvan, hetven, nyolcvan, kilencven
    static constexpr std::array<THangrend, 10> kTizesek = {Mely,  Magas, Mely,  Mely, Magas,
                                                           Magas, Mely,  Magas, Mely, Magas};
    if (x <= 0) return Mely;  // nulla
    if (x % 10 != 0) return kEgyesek[static_cast<std::size_t>(x % 10)];
    if (x % 100 != 0) return kTizesek[static_cast<std::size_t>(x / 10 % 10)];
    if (x % 1000 != 0) return Mely;      // száz
    if (x % 1000000 != 0) return Magas;  // ezer
    return Mely;                         // millió, milliárd
}

}  // namespace

// The first word read aloud comes from the leading group of three digits: it starts with a
// vowel when that group's first digit is a five (öt, ötven, ötszáz) or the group is a lone one
// (egy, ezer, egymillió); a one in front of more digits is tíz or száz.
std::string_view Nevelo(std::int64_t x) {
    if (x <= 0) return "a";
    std::int64_t csoport = x;
    while (csoport >= 1000) csoport /= 1000;
    std::int64_t elso = csoport;
    while (elso >= 10) elso /= 10;
    return elso == 5 || csoport == 1 ? "az" : "a";
}

std::string Szor(std::int64_t x) {
    static constexpr std::array<std::string_view, 3> kRag = {"-szor", "-szer", "-ször"};
    return Egesz(x) + std::string(kRag[static_cast<std::size_t>(Hangrend(x))]);
}

std::string Bol(std::int64_t x) {
    return Egesz(x) + (Hangrend(x) == THangrend::Mely ? "-ból" : "-ből");
}

// A digit's name takes a linking vowel of its own: hármas, hatos, nyolcas, ötös, egyes.
std::string Jelzo(std::int64_t x) {
    static constexpr std::array<std::string_view, 10> kEgyesek = {"-s",  "-es", "-es", "-as", "-es",
                                                                  "-ös", "-os", "-es", "-as", "-es"};
    // tízes, húszas, harmincas, negyvenes, ötvenes, hatvanas, hetvenes, nyolcvanas, kilencvenes
    static constexpr std::array<std::string_view, 10> kTizesek = {"",    "-es", "-as", "-as", "-es",
                                                                  "-es", "-as", "-es", "-as", "-es"};
    if (x <= 0) return "0-s";
    if (x % 10 != 0) return Egesz(x) + std::string(kEgyesek[static_cast<std::size_t>(x % 10)]);
    if (x % 100 != 0) return Egesz(x) + std::string(kTizesek[static_cast<std::size_t>(x / 10 % 10)]);
    if (x % 1000 != 0) return Egesz(x) + "-as";     // százas
    if (x % 1000000 != 0) return Egesz(x) + "-es";  // ezres
    return Egesz(x) + "-s";                         // milliós
}

}  // namespace zorvanto
