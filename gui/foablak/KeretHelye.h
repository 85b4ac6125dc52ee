// Where a top-level window's frame should go so that it lies on the screen, decided from what
// the X server shows of it, with no window in sight so the rules can be tested alone.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zorvanto {

struct TKeretLepes {
    enum class Fajta {
        Var,      // nothing to learn yet: look again later
        Mozgat,   // ask for the frame at `hely`
        Illeszt,  // the frame, with the window manager's decoration, fits: stop looking
    };
    Fajta fajta;
    QPoint hely;
};

// Where a frame of this size goes: where it is when it fits the area; otherwise moved just
// enough to fit, and to the area's top-left corner where it is larger than the area.
QPoint Elfer(const QRect& keret, const QRect& terulet);

// The step for a window of size `ablak` whose outermost X window is `keret`, on `terulet`.
TKeretLepes KeretLepes(const QRect& keret, const QSize& ablak, const QRect& terulet);

}  // namespace zorvanto
