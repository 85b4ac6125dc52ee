// What another window may read of the main window's run: the table on show and the trials
// behind it, taken at a trial's end, so the counts, the orders and the trial count always
// agree. Plain data, no Qt, so a reader can be tested without the window.
#pragma once

#include <cstdint>

#include "core/Gyak.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"

namespace zorvanto {

struct TFutasAllapot {
    int n = 0;                              // the N of the table on show; 0 before the first run
    bool minKiv = true;                     // the method of that table's run
    bool fut = false;                       // its run is still going
    std::int64_t rogzitett = 0;             // trials recorded into the table so far
    TGyak gyak;                             // the table after those trials
    TPermutacio utolso{};                   // the last of them, positions 1..n
    const TSorrendek* sorrendek = nullptr;  // how often each order came up in them; owned by the window
};

}  // namespace zorvanto
