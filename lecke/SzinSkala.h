// The colours of deviation: a cell's z on ColorBrewer's diverging RdBu scale (red: more than
// expected, blue: fewer, near-white: as expected), safe for the common kinds of colour
// blindness, and the text colour that reads best on each. Plain 8-bit sRGB, so every front
// end that shows a coloured table shows the same colours.
#pragma once

#include <cstdint>

namespace zorvanto {

struct TSzin {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const TSzin&, const TSzin&) = default;
};

inline constexpr TSzin kFekete{0, 0, 0};
inline constexpr TSzin kFeher{255, 255, 255};

// From this |z| on the colour no longer deepens.
inline constexpr double kTelitettZ = 3.0;

// The background for a cell with deviation z: neutral at 0, full red from +3, full blue from
// −3; a z that is not finite counts as 0.
TSzin ZSzin(double z) noexcept;

// Black or white, whichever contrasts more with the background (WCAG relative luminance).
TSzin SzovegSzin(TSzin hatter) noexcept;

// WCAG's relative luminance (0: black, 1: white) and the contrast ratio of two of them.
double Fenyesseg(TSzin c) noexcept;
double Kontraszt(double l1, double l2) noexcept;

}  // namespace zorvanto
