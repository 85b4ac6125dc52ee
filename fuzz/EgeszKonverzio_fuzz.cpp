// The window's reading of N against a reference reading written here from the rules alone:
// both must agree on every text, accepted value included.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "gui/foablak/EgeszKonverzio.h"

namespace {

int SzamjegyErtek(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 99;
}

std::optional<std::int32_t> Referencia(const std::u16string& s) {
    if (s.size() >= 256) return std::nullopt;
    std::size_t i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negativ = s[i++] == u'-';
    int alap = 10;
    if (s.compare(i, 1, u"$") == 0) {
        alap = 16, i += 1;
    } else if (s.compare(i, 2, u"0x") == 0 || s.compare(i, 2, u"0X") == 0) {
        alap = 16, i += 2;
    } else if (s.compare(i, 1, u"&") == 0) {
        alap = 8, i += 1;
    } else if (s.compare(i, 1, u"%") == 0) {
        alap = 2, i += 1;
    }
    if (i == s.size()) return std::nullopt;
    // Magnitudes are capped just above 2^32, so leading zeros of any length stay harmless.
    std::uint64_t abszolut = 0;
    for (; i < s.size(); ++i) {
        const int d = SzamjegyErtek(s[i]);
        if (d >= alap) return std::nullopt;
        abszolut = abszolut * static_cast<std::uint64_t>(alap) + static_cast<std::uint64_t>(d);
        if (abszolut > (1ull << 33)) abszolut = 1ull << 33;
    }
    if (alap == 10) {
        if (abszolut > (negativ ? (1ull << 31) : (1ull << 31) - 1)) return std::nullopt;
        const std::int64_t v =
            negativ ? -static_cast<std::int64_t>(abszolut) : static_cast<std::int64_t>(abszolut);
        return static_cast<std::int32_t>(v);
    }
    // Other bases take any 32-bit pattern as two's complement; "-" negates modulo 2^32.
    if (abszolut > 0xFFFFFFFFull) return std::nullopt;
    std::uint32_t bitek = static_cast<std::uint32_t>(abszolut);
    if (negativ) bitek = 0u - bitek;
    return static_cast<std::int32_t>(bitek);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    // Bytes map to code units: ASCII as itself, the rest to characters outside ASCII
    // (fullwidth digits among them), so the reading never meets only easy text.
    std::u16string szoveg;
    for (std::size_t i = 0; i < meret; ++i) {
        const std::uint8_t b = adat[i];
        szoveg += b < 0x80 ? static_cast<char16_t>(b)
                           : static_cast<char16_t>(b < 0xC0 ? 0xFF10 + (b & 0x0F) : 0x0100 + b);
    }
    const auto kapott = zorvanto::EgeszKonverzio(szoveg);
    const auto vart = Referencia(szoveg);
    if (kapott != vart) std::abort();
    return 0;
}
