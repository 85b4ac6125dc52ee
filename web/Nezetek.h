// What the page's Elemzés and Összevetés views show, as JSON for the page: every sentence,
// number, verdict and colour from the same code as the desktop's windows.
#pragma once

#include <string>

#include "lecke/FutasAllapot.h"

namespace zorvanto::web {

// The analysis of the main view's run as it stands: the verdict, its numbers and what they
// mean, the coloured table with each cell's spoken text, the orders, the last permutation.
std::string ElemzesJson(const TFutasAllapot& allapot);

// The eight comparison runs for N, each with its title, verdict, distinct orders and
// coloured table; the lines the desktop's state report gives for them go to `sorok`.
std::string OsszevetesJson(int N, std::string& sorok);
// While the comparison for N is being computed.
std::string OsszevetesFolyikJson(int N);

}  // namespace zorvanto::web
