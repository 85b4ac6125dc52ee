#include "lecke/SzinSkala.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvanto {

namespace {

// ColorBrewer RdBu, 9 classes, from its neutral middle outwards: the red half for z > 0, the
// blue half for z < 0. The stops are spread evenly over 0 <= |z| <= 3 and blended linearly
// between them, so the colour moves smoothly with z and a legend can show the same ramp.
constexpr std::size_t kFokok = 5;
constexpr std::array<TSzin, kFokok> kPiros{
    {{0xf7, 0xf7, 0xf7}, {0xfd, 0xdb, 0xc7}, {0xf4, 0xa5, 0x82}, {0xd6, 0x60, 0x4d}, {0xb2, 0x18, 0x2b}}};
constexpr std::array<TSzin, kFokok> kKek{
    {{0xf7, 0xf7, 0xf7}, {0xd1, 0xe5, 0xf0}, {0x92, 0xc5, 0xde}, {0x43, 0x93, 0xc3}, {0x21, 0x66, 0xac}}};
constexpr double kUtolsoFok = kFokok - 1;

// A channel between two stops: the blend of two bytes stays within them, so it is a byte.
std::uint8_t Kever(std::uint8_t a, std::uint8_t b, double s) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * s));
}

// sRGB channel to linear light, as WCAG defines relative luminance.
double Linearis(std::uint8_t c) {
    const double x = c / 255.0;
    return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
}

}  // namespace

TSzin ZSzin(double z) noexcept {
    if (!std::isfinite(z)) z = 0;
    const auto& skala = z >= 0 ? kPiros : kKek;
    const double hely = std::min(std::fabs(z), kTelitettZ) / kTelitettZ * kUtolsoFok;
    const auto also = static_cast<std::size_t>(std::floor(hely));
    if (also + 1 >= skala.size()) return skala.back();
    const double s = hely - static_cast<double>(also);
    const TSzin a = skala[also], b = skala[also + 1];
    return {Kever(a.r, b.r, s), Kever(a.g, b.g, s), Kever(a.b, b.b, s)};
}

double Fenyesseg(TSzin c) noexcept {
    return 0.2126 * Linearis(c.r) + 0.7152 * Linearis(c.g) + 0.0722 * Linearis(c.b);
}

double Kontraszt(double l1, double l2) noexcept {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

TSzin SzovegSzin(TSzin hatter) noexcept {
    const double l = Fenyesseg(hatter);
    return Kontraszt(l, 0.0) >= Kontraszt(l, 1.0) ? kFekete : kFeher;
}

}  // namespace zorvanto
