#include "text/konzol/Sorszerkeszto.h"

namespace zorvanto::text {
namespace {

constexpr std::uint8_t kKetreszes = 0;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kDel = 127;
constexpr std::uint8_t kLf = 10;
constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kEsc = 27;
constexpr std::uint8_t kCtrlU = 21;
constexpr std::uint8_t kCtrlW = 23;

// Rubs out the echo of the last character. The echo only ever moved forward one cell per
// character, wrapping from column 80 to column 1 of the next row (and scrolling there at the
// bottom, which moved the earlier echo up with the screen), so one step back is one cell
// back, into column 80 of the row above at a row's start. An echo that has scrolled off the
// top cannot be rubbed out; the cursor then stays at column 1 of row 1.
void Visszalep(Kepernyo& kep) {
    int x = kep.WhereX();
    int y = kep.WhereY();
    if (x > 1) {
        --x;
    } else if (y > 1) {
        x = Kepernyo::Szelesseg;
        --y;
    } else {
        return;
    }
    kep.Beallit(x, y, ' ');
    kep.GotoXY(x, y);
}

// Rubbing out never gets past column 1 of row 1, so no line needs more steps than the
// screen has cells, however long it is.
void MindetVisszalep(Kepernyo& kep, std::uint64_t hossz) {
    constexpr std::uint64_t kCellak = std::uint64_t{Kepernyo::Szelesseg} * Kepernyo::Magassag;
    for (std::uint64_t i = 0; i < hossz && i < kCellak; ++i) Visszalep(kep);
}

}  // namespace

GepeltSor Sorszerkeszto::Olvas(Kepernyo& kep, const KodForras& kovetkezo) {
    if (vege_) throw BemenetVege();
    GepeltSor sor;
    Varakozas mire = Varakozas::Sor;
    for (;;) {
        std::uint8_t kod = 0;
        try {
            kod = kovetkezo(mire);
            if (kod == kKetreszes)
                kovetkezo(Varakozas::Gepeles);  // the scan code of a key that has no character
        } catch (const BemenetVege&) {
            if (sor.Ures()) throw;
            vege_ = true;
            kod = kCr;
        }
        mire = Varakozas::Gepeles;
        const bool crVolt = crUtan_;
        crUtan_ = false;
        if (kod == kLf && crVolt && sor.Ures()) continue;
        if (kod == kCr || kod == kLf) {
            crUtan_ = kod == kCr;
            kep.Sorvege();
            return sor;
        }
        if (kod == kBackspace || kod == kDel) {
            if (sor.Visszatorol()) Visszalep(kep);
        } else if (kod == kEsc || kod == kCtrlU) {
            MindetVisszalep(kep, sor.Hossz());
            sor.Torol();
        } else if (kod == kCtrlW) {
            MindetVisszalep(kep, sor.SzoTorol());
        } else if (kod >= 32 || kod == kTab) {
            const std::uint8_t kar = kod == kTab ? ' ' : kod;
            sor.Hozzaad(static_cast<char>(kar));
            kep.IrBajt(kar);
        }
    }
}

}  // namespace zorvanto::text
