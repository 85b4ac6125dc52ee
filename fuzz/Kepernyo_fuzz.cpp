// The screen model under arbitrary writes, line ends, cursor moves and clears, compared after
// every step with a plain reference screen: cells and cursor stay inside 80 x 25, and a
// scroll moves every row up by exactly one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/kepernyo/Kepernyo.h"

namespace {

struct Referencia {
    std::vector<std::string> sorok = std::vector<std::string>(25, std::string(80, ' '));
    int x = 1, y = 1;

    void Le() {
        if (y < 25) {
            ++y;
        } else {
            sorok.erase(sorok.begin());
            sorok.push_back(std::string(80, ' '));
        }
    }
    void Put(std::uint8_t b) {
        if (b == 10) {
            Le();
        } else if (b == 13) {
            x = 1;
        } else {
            sorok[y - 1][x - 1] = static_cast<char>(b);
            if (++x == 81) {
                x = 1;
                Le();
            }
        }
    }
};

void Ellenoriz(const zorvanto::text::Kepernyo& k, const Referencia& minta) {
    if (k.WhereX() < 1 || k.WhereX() > 80 || k.WhereY() < 1 || k.WhereY() > 25) std::abort();
    if (k.WhereX() != minta.x || k.WhereY() != minta.y) std::abort();
    for (int y = 1; y <= 25; ++y)
        if (k.Sor(y) != minta.sorok[y - 1]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    zorvanto::text::Kepernyo k;
    Referencia minta;
    std::size_t i = 0;
    auto kovetkezo = [&]() -> std::uint8_t { return i < meret ? adat[i++] : 0; };
    while (i < meret) {
        switch (kovetkezo() % 6) {
            case 0: {  // one byte
                const std::uint8_t b = kovetkezo();
                k.IrBajt(b);
                minta.Put(b);
                break;
            }
            case 1: {  // a text in a field
                const int w = kovetkezo() % 100;
                const std::size_t n = kovetkezo() % 120;
                std::string s;
                for (std::size_t j = 0; j < n && i < meret; ++j) s += static_cast<char>(kovetkezo());
                k.Ir(s, w);
                for (int j = static_cast<int>(s.size()); j < w; ++j) minta.Put(' ');
                for (char c : s) minta.Put(static_cast<std::uint8_t>(c));
                break;
            }
            case 2: {  // a cursor move, often outside the screen
                const int x = static_cast<std::int8_t>(kovetkezo());
                const int y = static_cast<std::int8_t>(kovetkezo());
                k.GotoXY(x, y);
                if (x >= 1 && x <= 80 && y >= 1 && y <= 25) {
                    minta.x = x;
                    minta.y = y;
                }
                break;
            }
            case 3:
                k.Sorvege();
                minta.Put(13);
                minta.Put(10);
                break;
            case 4: {  // a number in a field
                std::int64_t v = 0;
                for (int j = 0; j < 8; ++j) v = (v << 8) | kovetkezo();
                const int w = kovetkezo() % 30;
                k.IrSzam(v, w);
                const std::string s = std::to_string(v);
                for (int j = static_cast<int>(s.size()); j < w; ++j) minta.Put(' ');
                for (char c : s) minta.Put(static_cast<std::uint8_t>(c));
                break;
            }
            default:
                if (kovetkezo() == 0xC1) {  // rarely clear, so screens fill and scroll
                    k.Torol();
                    minta = Referencia{};
                }
        }
        Ellenoriz(k, minta);
    }
    return 0;
}
