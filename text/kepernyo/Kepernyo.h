// The 80 x 25 text screen as the program sees it: code page 437 bytes and a cursor.
// It knows nothing of terminals; devices show it, tests read it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvanto::text {

class Kepernyo {
public:
    static constexpr int Szelesseg = 80;
    static constexpr int Magassag = 25;

    Kepernyo() { Torol(); }

    // All blanks, cursor to column 1, row 1.
    void Torol() noexcept;

    // One byte: 10 moves down a row in the same column (scrolling at the bottom), 13 goes to
    // column 1, every other byte is shown as its code page 437 character. Writing in column
    // 80 continues at column 1 of the next row.
    void IrBajt(std::uint8_t b) noexcept;

    // Right-aligned in a field of width w: blanks first when w exceeds the length, never cut.
    void Ir(std::string_view bajtok, int w = 0) noexcept;
    void IrSzam(std::int64_t ertek, int w = 0) noexcept;

    // Carriage return, then line feed.
    void Sorvege() noexcept;

    // Counted from 1; a position outside the screen leaves the cursor where it is.
    void GotoXY(int x, int y) noexcept;
    int WhereX() const noexcept { return x_; }
    int WhereY() const noexcept { return y_; }

    std::uint8_t Cella(int x, int y) const noexcept { return sorok_[y - 1][x - 1]; }
    // Puts a byte in a cell without moving the cursor (a line editor rubs out its echo this
    // way; writing a blank would move on, and at the bottom right corner scroll).
    void Beallit(int x, int y, std::uint8_t b) noexcept;
    // Row y (1..25) as its 80 bytes.
    std::string_view Sor(int y) const noexcept {
        return {reinterpret_cast<const char*>(sorok_[y - 1].data()), Szelesseg};
    }

    // Bumped on every change, so a device can skip redrawing an unchanged screen.
    std::uint64_t Valtozat() const noexcept { return valtozat_; }

private:
    void Lefele() noexcept;

    std::array<std::array<std::uint8_t, Szelesseg>, Magassag> sorok_{};
    int x_ = 1;
    int y_ = 1;
    std::uint64_t valtozat_ = 0;
};

}  // namespace zorvanto::text
