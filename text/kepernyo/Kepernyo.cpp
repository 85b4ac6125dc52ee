/*
 * Keeps the cell grid, the cursor and the change counter in step. Text and numbers all go through
 * IrBajt, which moves the cursor and calls Lefele on a line feed or a wrap. Between calls the
 * cursor stays within columns 1..80 and rows 1..25, and the unchecked indexing relies on that.
 */
#include "text/kepernyo/Kepernyo.h"

#include <algorithm>
#include <charconv>

namespace zorvanto::text {

void Kepernyo::Torol() noexcept {
    for (auto& sor : sorok_) sor.fill(' ');
    x_ = 1;
    y_ = 1;
    ++valtozat_;
}

// One row down; at the bottom row the screen scrolls up and a blank row comes in.
void Kepernyo::Lefele() noexcept {
    if (y_ < Magassag) {
        ++y_;
        return;
    }
    // Row 1 is lost here, and y_ stays at 25.
    std::move(sorok_.begin() + 1, sorok_.end(), sorok_.begin());
    sorok_.back().fill(' ');
}

void Kepernyo::IrBajt(std::uint8_t b) noexcept {
    ++valtozat_;
    if (b == 10) {
        Lefele();
    } else if (b == 13) {
        x_ = 1;
    } else {
        sorok_[y_ - 1][x_ - 1] = b;
        if (++x_ > Szelesseg) {
            x_ = 1;
            Lefele();
        }
    }
}

void Kepernyo::Ir(std::string_view bajtok, int w) noexcept {
    // With w = 5 and "42", three blanks go out first.
    for (int i = static_cast<int>(bajtok.size()); i < w; ++i) IrBajt(' ');
    for (char c : bajtok) IrBajt(static_cast<std::uint8_t>(c));
}

void Kepernyo::IrSzam(std::int64_t ertek, int w) noexcept {
    // An int64_t takes at most 20 characters with its sign, so to_chars always has room.
    char puffer[24];
    const auto eredmeny = std::to_chars(puffer, puffer + sizeof puffer, ertek);
    Ir(std::string_view(puffer, static_cast<std::size_t>(eredmeny.ptr - puffer)), w);
}

void Kepernyo::Sorvege() noexcept {
    IrBajt(13);
    IrBajt(10);
}

void Kepernyo::Beallit(int x, int y, std::uint8_t b) noexcept {
    if (x < 1 || x > Szelesseg || y < 1 || y > Magassag) return;
    sorok_[y - 1][x - 1] = b;
    ++valtozat_;
}

void Kepernyo::GotoXY(int x, int y) noexcept {
    if (x < 1 || x > Szelesseg || y < 1 || y > Magassag) return;
    x_ = x;
    y_ = y;
    ++valtozat_;
}

}  // namespace zorvanto::text
