// The key decoder under arbitrary bytes, with "the wait ran out" at positions the input
// chooses. Always: codes are bytes or the end, a 0 is followed by a known scan code, nothing
// stays pending after a final timeout, and no byte gives more than two codes. Without Esc in
// the input the codes must match a plain reference decoder of UTF-8 and control bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "text/kepernyo/Cp437.h"
#include "text/terminal/KulcsDekoder.h"

namespace {

using zorvanto::text::UnicodeCp437;
using zorvanto::text::terminal::KulcsDekoder;

constexpr int kVege = KulcsDekoder::Vege;

bool Ido(std::size_t i, std::uint8_t mag) {
    return (i * 131 + mag) % 7 == 0;
}

// Bytes without Esc: ASCII as itself, NUL as Ctrl-@'s two-part code, Ctrl-D as the end,
// a well-formed UTF-8 character as its code page 437 byte, anything broken as one '?'; a LF
// or NUL right after a CR is part of that Enter.
std::vector<int> Referencia(const std::uint8_t* d, std::size_t n, std::uint8_t mag) {
    std::vector<int> ki;
    std::size_t i = 0;
    while (i < n) {
        const std::uint8_t b = d[i];
        if (i > 0 && d[i - 1] == 13 && (b == 10 || b == 0)) {
            ++i;
            continue;
        }
        if (b < 0x80) {
            if (b == 0) {
                ki.push_back(0);
                ki.push_back(3);
            } else {
                ki.push_back(b == 4 ? kVege : b);
            }
            ++i;
            continue;
        }
        const std::size_t hossz = b >= 0xC2 && b <= 0xDF   ? 2
                                  : b >= 0xE0 && b <= 0xEF ? 3
                                  : b >= 0xF0 && b <= 0xF4 ? 4
                                                           : 0;
        if (hossz == 0) {
            ki.push_back('?');
            ++i;
            continue;
        }
        std::size_t j = 1;
        char32_t kodpont = b & (0xFF >> (hossz + 1));
        // A timeout after a byte ends the character there.
        while (j < hossz && !Ido(i + j - 1, mag) && i + j < n && (d[i + j] & 0xC0) == 0x80) {
            kodpont = (kodpont << 6) | (d[i + j] & 0x3F);
            ++j;
        }
        if (j < hossz) {
            ki.push_back('?');
            i += j;
            continue;
        }
        const char32_t legkisebb = hossz == 2 ? 0x80 : hossz == 3 ? 0x800 : 0x10000;
        const bool jo =
            kodpont >= legkisebb && kodpont <= 0x10FFFF && !(kodpont >= 0xD800 && kodpont <= 0xDFFF);
        ki.push_back(jo ? UnicodeCp437(kodpont) : '?');
        i += hossz;
    }
    return ki;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    if (meret < 1) return 0;
    const std::uint8_t mag = adat[0];
    const std::uint8_t* d = adat + 1;
    const std::size_t n = meret - 1;

    KulcsDekoder dek;
    std::vector<int> ki;
    bool esc = false;
    for (std::size_t i = 0; i < n; ++i) {
        esc = esc || d[i] == 0x1B;
        dek.Bajt(d[i]);
        if (Ido(i, mag)) dek.Idotullepes();
        while (dek.VanKimenet()) ki.push_back(dek.Kovetkezo());
    }
    dek.Idotullepes();
    while (dek.VanKimenet()) ki.push_back(dek.Kovetkezo());

    if (dek.Fuggoben()) std::abort();
    if (ki.size() > 2 * n) std::abort();
    static const std::set<int> kScan = {3,  15, 59, 60, 61, 62, 63, 64, 65, 66,  67,  68, 71,
                                        72, 73, 75, 77, 79, 80, 81, 82, 83, 133, 134, 255};
    for (std::size_t i = 0; i < ki.size(); ++i) {
        if (ki[i] < kVege || ki[i] > 255) std::abort();
        if (ki[i] == 0) {
            if (i + 1 == ki.size() || kScan.count(ki[++i]) == 0) std::abort();
        }
    }
    if (!esc && ki != Referencia(d, n, mag)) std::abort();
    return 0;
}
