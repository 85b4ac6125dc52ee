// The deviation colours: red above the expectation, blue below, near-white at it, full from
// |z| = 3 on; the text on every colour of the ramp has at least WCAG's 4.5:1 contrast, by a
// luminance worked out here from WCAG's formula.
#include "lecke/SzinSkala.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorvanto {
namespace {

double KontrasztWcag(TSzin a, TSzin b) {
    auto lin = [](int c) {
        const double x = c / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    auto l = [&](TSzin c) { return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b); };
    const double la = l(a), lb = l(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// HSL lightness, times two: max + min of the channels.
int Vilagossag(TSzin c) {
    return std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b});
}

TEST(SzinSkala, SzinekIranyaEsKontrasztja) {
    EXPECT_EQ(ZSzin(0), (TSzin{0xf7, 0xf7, 0xf7}));
    EXPECT_EQ(ZSzin(3), (TSzin{0xb2, 0x18, 0x2b}));
    EXPECT_EQ(ZSzin(7.5), (TSzin{0xb2, 0x18, 0x2b}));
    EXPECT_EQ(ZSzin(-3), (TSzin{0x21, 0x66, 0xac}));
    EXPECT_EQ(ZSzin(-40), (TSzin{0x21, 0x66, 0xac}));
    EXPECT_EQ(ZSzin(std::nan("")), ZSzin(0));
    for (int i = 1; i <= 12; ++i) {
        const double z = 0.25 * i;
        EXPECT_GT(ZSzin(z).r, ZSzin(z).b) << z;
        EXPECT_GT(ZSzin(-z).b, ZSzin(-z).r) << z;
        EXPECT_LE(Vilagossag(ZSzin(z)), Vilagossag(ZSzin(z - 0.25))) << z;
    }
    for (int i = -80; i <= 80; ++i) {
        const double z = 0.05 * i;
        const TSzin hatter = ZSzin(z);
        EXPECT_GE(KontrasztWcag(hatter, SzovegSzin(hatter)), 4.5) << z;
    }
}

}  // namespace
}  // namespace zorvanto
