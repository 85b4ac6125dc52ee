// The state report's line for the table the Elemzés window shows, for test drivers:
//   elemzes: N t statistic df p zmax seen unseen
// statistic = X²·(N−1)/N, seen/unseen = orders drawn at least once / never; numbers in the C
// locale with 9 significant digits, whatever the user's locale. Empty before the first run.
#pragma once

#include <string>

#include "lecke/FutasAllapot.h"

namespace zorvanto {

std::string ElemzesSor(const TFutasAllapot& allapot);

}  // namespace zorvanto
