#include "text/program/Kiir.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "text/kepernyo/Cp437Szoveg.h"
#include "text/program/Terjedelem.h"

namespace zorvanto::text {
namespace {

constexpr char kArnyek = Cp437Szoveg("▒").Nezet()[0];
constexpr Cp437Szoveg kSzelsosegek("Szélsöségek:");
constexpr Cp437Szoveg kMehetunk("Mehetünk? ");
constexpr int kPorgoSzunet = 200;

// Every line of the table is a first block of 6 characters, then 7 per column: a field of
// 6 and a shade, so the columns line up whatever the block holds.
constexpr int kElsoBlokk = 6;
constexpr int kMezo = 6;

using Szummak = std::array<std::int32_t, kMaxN + 1>;

struct Szelsok {
    std::int32_t Min = std::numeric_limits<std::int32_t>::max();
    std::int32_t Max = std::numeric_limits<std::int32_t>::min();
};

// Centred over the table, whose lines are 7·c + 6 wide; the odd blank goes right. The sum
// stays well inside 16 bits for a title of at most 255 bytes.
void Cim(Konzol& konzol, std::string_view cim, int oszlopok) {
    const auto w = static_cast<std::int16_t>((7 * oszlopok + kElsoBlokk + static_cast<int>(cim.size())) / 2);
    konzol.Ir(cim, w);
    konzol.Sorvege();
    konzol.Sorvege();
}

void Fejlec(Konzol& konzol, int oszlopok) {
    konzol.Ir(std::string(kElsoBlokk, ' '));
    for (int i = 1; i <= oszlopok; ++i) {
        konzol.IrSzam(i, kMezo);
        konzol.IrKar(kArnyek);
    }
    konzol.Sorvege();
    konzol.Ir(std::string(kElsoBlokk + 7 * static_cast<std::size_t>(oszlopok), kArnyek));
    konzol.Sorvege();
}

// The value rows; the column sums are those of the counts written.
Szummak ErtekSorok(Konzol& konzol, const TGyak& Gyak, int N, int oszlopok) {
    Szummak szumma{};
    for (int j = 1; j <= N; ++j) {
        konzol.IrSzam(j, kElsoBlokk - 1);
        konzol.Ir(":");
        for (int i = 1; i <= oszlopok; ++i) {
            konzol.IrSzam(Gyak(j, i), kMezo);
            konzol.IrKar(kArnyek);
            szumma[static_cast<std::size_t>(i)] += Gyak(j, i);
        }
        konzol.Sorvege();
    }
    return szumma;
}

void SzummaSor(Konzol& konzol, const Szummak& szumma, int oszlopok) {
    konzol.Ir("Szumm:");
    for (int i = 1; i <= oszlopok; ++i) {
        konzol.IrSzam(szumma[static_cast<std::size_t>(i)], kMezo);
        konzol.IrKar(kArnyek);
    }
    konzol.Sorvege();
}

Szelsok Szelsoertekek(const TGyak& Gyak, int N, int oszlopok) {
    Szelsok sz;
    for (int j = 1; j <= N; ++j) {
        for (int i = 1; i <= oszlopok; ++i) {
            sz.Min = std::min(sz.Min, Gyak(j, i));
            sz.Max = std::max(sz.Max, Gyak(j, i));
        }
    }
    return sz;
}

void Szelsosegek(Konzol& konzol, const Szelsok& sz) {
    konzol.Ir(kSzelsosegek);
    konzol.Sorvege();
    konzol.Ir("  Min:");
    konzol.IrSzam(sz.Min, 7);
    konzol.Sorvege();
    konzol.Ir("  Max:");
    konzol.IrSzam(sz.Max, 7);
    konzol.Sorvege();
    konzol.Ir("  (Max-Min)/Max:");
    konzol.Ir(TerjedelemSzoveg(sz.Max - sz.Min, sz.Max), 7);
    konzol.Sorvege();
}

std::uint8_t KovetkezoPorgo(std::uint8_t c) noexcept {
    switch (c) {
        case '|':
            return '/';
        case '/':
            return '-';
        case '-':
            return '\\';
        default:
            return '|';
    }
}

// The test comes first in every turn, so a key typed during the experiment ends the wait
// before anything is drawn; exactly one code of the key is consumed.
void Mehetunk(Konzol& konzol) {
    // The line feed comes first, so the prompt sits one empty row below the spread.
    konzol.IrKar(10);
    konzol.IrKar(13);
    konzol.Ir(kMehetunk);
    std::uint8_t porgo = '|';
    while (!konzol.KeyPressed()) {
        konzol.GotoXY(konzol.WhereX() - 1, konzol.WhereY());
        konzol.Delay(kPorgoSzunet);
        porgo = KovetkezoPorgo(porgo);
        konzol.IrKar(porgo);
    }
    konzol.ReadKey();
}

}  // namespace

void Kiir(Konzol& konzol, std::string_view cim, std::int16_t oszlopok, std::int16_t N, const TGyak& Gyak) {
    konzol.Torol();
    Cim(konzol, cim, oszlopok);
    Fejlec(konzol, oszlopok);
    SzummaSor(konzol, ErtekSorok(konzol, Gyak, N, oszlopok), oszlopok);
    // Min and Max come from a second pass over the same block, after the sums.
    Szelsosegek(konzol, Szelsoertekek(Gyak, N, oszlopok));
    Mehetunk(konzol);
}

}  // namespace zorvanto::text
