#include "gui/foablak/KeretHelye.h"

#include <algorithm>

namespace zorvanto {

QPoint Elfer(const QRect& keret, const QRect& terulet) {
    QPoint hely = keret.topLeft();
    hely.setX(std::max(terulet.left(), std::min(hely.x(), terulet.right() + 1 - keret.width())));
    hely.setY(std::max(terulet.top(), std::min(hely.y(), terulet.bottom() + 1 - keret.height())));
    return hely;
}

// A window manager reparents the window into a frame of its own, but builds that frame first:
// openbox's is 1 × 1 at the origin for a moment, and a frame smaller than the window it holds
// says nothing of where the window will be. A frame of the window's own size is the window
// alone, not yet framed (or under a manager without decoration): it is fitted, but looked at
// again, since the frame that comes may not fit.
TKeretLepes KeretLepes(const QRect& keret, const QSize& ablak, const QRect& terulet) {
    if (keret.width() < ablak.width() || keret.height() < ablak.height())
        return {TKeretLepes::Fajta::Var, keret.topLeft()};
    const QPoint hely = Elfer(keret, terulet);
    if (hely != keret.topLeft()) return {TKeretLepes::Fajta::Mozgat, hely};
    if (keret.size() == ablak) return {TKeretLepes::Fajta::Var, hely};
    return {TKeretLepes::Fajta::Illeszt, hely};
}

}  // namespace zorvanto
