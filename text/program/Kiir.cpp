#include "text/program/Kiir.h"

#include <algorithm>
#include <array>
#include <limits>

#include "text/program/Terjedelem.h"

namespace zorvanto::text {
namespace {

constexpr char kArnyek = '\xB1';  // ▒ in code page 437
constexpr std::string_view kSzelsosegek = "Sz\x82ls\x94s\x82gek:";
constexpr std::string_view kMehetunk = "Mehet\x81nk? ";
constexpr int kSpinnerSzunet = 200;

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

}  // namespace

void Kiir(Konzol& konzol, std::string_view cim, std::int16_t oszlopok, std::int16_t N, const TGyak& Gyak) {
    konzol.Torol();

    // Centred over the table, whose lines are 7·c + 6 wide; the odd blank goes right. The sum
    // stays well inside 16 bits for a title of at most 255 bytes.
    const auto w = static_cast<std::int16_t>((7 * oszlopok + 6 + static_cast<int>(cim.size())) / 2);
    konzol.Ir(cim, w);
    konzol.Sorvege();
    konzol.Sorvege();

    konzol.Ir("      ");
    for (int i = 1; i <= oszlopok; ++i) {
        konzol.IrSzam(i, 6);
        konzol.IrKar(kArnyek);
    }
    konzol.Sorvege();
    konzol.Ir(std::string(6 + 7 * static_cast<std::size_t>(oszlopok), kArnyek));
    konzol.Sorvege();

    std::array<std::int32_t, MaxN + 1> szumma{};
    for (int j = 1; j <= N; ++j) {
        konzol.IrSzam(j, 5);
        konzol.Ir(":");
        for (int i = 1; i <= oszlopok; ++i) {
            konzol.IrSzam(Gyak(j, i), 6);
            konzol.IrKar(kArnyek);
            szumma[static_cast<std::size_t>(i)] += Gyak(j, i);
        }
        konzol.Sorvege();
    }
    konzol.Ir("Szumm:");
    for (int i = 1; i <= oszlopok; ++i) {
        konzol.IrSzam(szumma[static_cast<std::size_t>(i)], 6);
        konzol.IrKar(kArnyek);
    }
    konzol.Sorvege();
    konzol.Ir(kSzelsosegek);
    konzol.Sorvege();

    std::int32_t Min = std::numeric_limits<std::int32_t>::max();
    std::int32_t Max = std::numeric_limits<std::int32_t>::min();
    for (int j = 1; j <= N; ++j) {
        for (int i = 1; i <= oszlopok; ++i) {
            Min = std::min(Min, Gyak(j, i));
            Max = std::max(Max, Gyak(j, i));
        }
    }
    konzol.Ir("  Min:");
    konzol.IrSzam(Min, 7);
    konzol.Sorvege();
    konzol.Ir("  Max:");
    konzol.IrSzam(Max, 7);
    konzol.Sorvege();
    konzol.Ir("  (Max-Min)/Max:");
    konzol.Ir(TerjedelemSzoveg(Max - Min, Max), 7);
    konzol.Sorvege();

    // The line feed comes first, so the prompt sits one empty row below the spread.
    konzol.IrKar(10);
    konzol.IrKar(13);
    konzol.Ir(kMehetunk);

    std::uint8_t porgo = '|';
    while (!konzol.KeyPressed()) {
        konzol.GotoXY(konzol.WhereX() - 1, konzol.WhereY());
        konzol.Delay(kSpinnerSzunet);
        porgo = KovetkezoPorgo(porgo);
        konzol.IrKar(porgo);
    }
    konzol.ReadKey();
}

}  // namespace zorvanto::text
