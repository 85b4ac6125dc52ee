// The colours of deviation: a cell's z on ColorBrewer's diverging RdBu scale (red: more than
// expected, blue: fewer, near-white: as expected), safe for the common kinds of colour
// blindness, and the text colour that reads best on each. Shared by every page that shows a
// coloured table.
#pragma once

#include <QColor>

namespace zorvanto {

// From this |z| on the colour no longer deepens.
inline constexpr double kTelitettZ = 3.0;

// The background for a cell with deviation z: neutral at 0, full red from +3, full blue from −3.
QColor ZSzin(double z);

// Black or white, whichever contrasts more with the background (WCAG relative luminance).
QColor SzovegSzin(const QColor& hatter);

}  // namespace zorvanto
