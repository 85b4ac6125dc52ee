// The labels' font: Book Antiqua at 16 pixels where it is installed, else the closest
// serif at hand (URW's P052, a Palatino design), else any serif.
#pragma once

#include <QFont>

namespace zorvanto {

inline constexpr int CimkeBetuMeret = 16;

QFont CimkeBetu();

}  // namespace zorvanto
