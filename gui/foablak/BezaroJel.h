// The close glyph of the "Vége" button, drawn here so it shows on every platform.
#pragma once

#include <QPixmap>

namespace zorvanto {

inline constexpr int kBezaroJelSzeles = 20;
inline constexpr int kBezaroJelMagas = 18;

// A 20 × 18 picture: a door with an arrow leaving through it.
QPixmap BezaroJel();

}  // namespace zorvanto
