#include "gui/foablak/EgeszKonverzio.h"

namespace zorvanto {

namespace {

// The value of one digit in the given base, or -1 when the code unit is no such digit.
int Szamjegy(char16_t c, unsigned alap) noexcept {
    int ertek = -1;
    if (c >= u'0' && c <= u'9')
        ertek = c - u'0';
    else if (c >= u'a' && c <= u'f')
        ertek = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        ertek = c - u'A' + 10;
    return ertek >= 0 && static_cast<unsigned>(ertek) < alap ? ertek : -1;
}

}  // namespace

std::optional<std::int32_t> EgeszKonverzio(std::u16string_view szoveg) noexcept {
    if (szoveg.size() >= 256) return std::nullopt;

    std::size_t i = 0;
    while (i < szoveg.size() && (szoveg[i] == u' ' || szoveg[i] == u'\t')) ++i;

    bool negativ = false;
    if (i < szoveg.size() && (szoveg[i] == u'+' || szoveg[i] == u'-')) {
        negativ = szoveg[i] == u'-';
        ++i;
    }

    unsigned alap = 10;
    if (i < szoveg.size()) {
        if (szoveg[i] == u'$') {
            alap = 16;
            ++i;
        } else if (szoveg[i] == u'&') {
            alap = 8;
            ++i;
        } else if (szoveg[i] == u'%') {
            alap = 2;
            ++i;
        } else if (szoveg[i] == u'0' && i + 1 < szoveg.size() &&
                   (szoveg[i + 1] == u'x' || szoveg[i + 1] == u'X')) {
            alap = 16;
            i += 2;
        }
    }
    if (i == szoveg.size()) return std::nullopt;

    // Decimal stops at the signed range (one more for a minus sign); the other bases write
    // bit patterns, so any 32 bits are taken and read as two's complement below.
    const std::uint64_t hatar = alap == 10 ? (negativ ? 2147483648u : 2147483647u) : 0xFFFFFFFFu;
    std::uint64_t ertek = 0;
    for (; i < szoveg.size(); ++i) {
        const int jegy = Szamjegy(szoveg[i], alap);
        if (jegy < 0) return std::nullopt;
        ertek = ertek * alap + static_cast<unsigned>(jegy);
        if (ertek > hatar) return std::nullopt;
    }

    auto bitek = static_cast<std::uint32_t>(ertek);
    if (negativ) bitek = 0u - bitek;
    return static_cast<std::int32_t>(bitek);
}

}  // namespace zorvanto
