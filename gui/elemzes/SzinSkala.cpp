#include "gui/elemzes/SzinSkala.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvanto {

namespace {

// ColorBrewer RdBu, 9 classes, from its neutral middle outwards: the red half for z > 0, the
// blue half for z < 0. The stops are spread evenly over 0 <= |z| <= 3 and blended linearly
// between them, so the colour moves smoothly with z and a legend can show the same ramp.
constexpr std::size_t kFokok = 5;
constexpr std::array<QRgb, kFokok> kPiros{0xf7f7f7, 0xfddbc7, 0xf4a582, 0xd6604d, 0xb2182b};
constexpr std::array<QRgb, kFokok> kKek{0xf7f7f7, 0xd1e5f0, 0x92c5de, 0x4393c3, 0x2166ac};
constexpr double kUtolsoFok = kFokok - 1;

int Kever(int a, int b, double s) {
    return static_cast<int>(std::lround(a + (b - a) * s));
}

// sRGB channel to linear light, as WCAG defines relative luminance.
double Linearis(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Fenyesseg(const QColor& c) {
    return 0.2126 * Linearis(c.redF()) + 0.7152 * Linearis(c.greenF()) + 0.0722 * Linearis(c.blueF());
}

double Kontraszt(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

}  // namespace

QColor ZSzin(double z) {
    if (!std::isfinite(z)) z = 0;
    const auto& skala = z >= 0 ? kPiros : kKek;
    const double hely = std::min(std::fabs(z), kTelitettZ) / kTelitettZ * kUtolsoFok;
    const auto also = static_cast<std::size_t>(std::floor(hely));
    if (also + 1 >= skala.size()) return QColor(skala.back());
    const double s = hely - static_cast<double>(also);
    const QColor a(skala[also]), b(skala[also + 1]);
    return {Kever(a.red(), b.red(), s), Kever(a.green(), b.green(), s), Kever(a.blue(), b.blue(), s)};
}

QColor SzovegSzin(const QColor& hatter) {
    const double l = Fenyesseg(hatter);
    return Kontraszt(l, 0.0) >= Kontraszt(l, 1.0) ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace zorvanto
