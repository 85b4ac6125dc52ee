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
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
    int base = 10;
    if (s.compare(i, 1, u"$") == 0) {
        base = 16, i += 1;
    } else if (s.compare(i, 2, u"0x") == 0 || s.compare(i, 2, u"0X") == 0) {
        base = 16, i += 2;
    } else if (s.compare(i, 1, u"&") == 0) {
        base = 8, i += 1;
    } else if (s.compare(i, 1, u"%") == 0) {
        base = 2, i += 1;
    }
    if (i == s.size()) return std::nullopt;
    // Magnitudes are capped just above 2^32, so leading zeros of any length stay harmless.
    std::uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = SzamjegyErtek(s[i]);
        if (d >= base) return std::nullopt;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (magnitude > (1ull << 33)) magnitude = 1ull << 33;
    }
    if (base == 10) {
        if (magnitude > (negative ? (1ull << 31) : (1ull << 31) - 1)) return std::nullopt;
        const std::int64_t v =
            negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
        return static_cast<std::int32_t>(v);
    }
    // Other bases take any 32-bit pattern as two's complement; "-" negates modulo 2^32.
    if (magnitude > 0xFFFFFFFFull) return std::nullopt;
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Bytes map to code units: ASCII as itself, the rest to characters outside ASCII
    // (fullwidth digits among them), so the reading never meets only easy text.
    std::u16string text;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        text += b < 0x80 ? static_cast<char16_t>(b)
                         : static_cast<char16_t>(b < 0xC0 ? 0xFF10 + (b & 0x0F) : 0x0100 + b);
    }
    const auto kapott = zorvanto::EgeszKonverzio(text);
    const auto vart = Referencia(text);
    if (kapott != vart) std::abort();
    return 0;
}
