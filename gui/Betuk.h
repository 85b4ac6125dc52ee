// The window's two fonts. The labels ask for Book Antiqua at 16 pixels and take the closest
// serif at hand where it is missing (URW's P052, a Palatino design, else any serif). The
// other controls use URW's Nimbus Sans at 11 pixels: the window's controls are sized for a
// small sans serif, and in this one every caption fits its control with room to spare.
#pragma once

#include <QFont>

namespace zorvanto {

inline constexpr int kCimkeBetuMeret = 16;
inline constexpr int kVezerloBetuMeret = 11;

QFont CimkeBetu();
QFont VezerloBetu();

}  // namespace zorvanto
