// What another window may read of the main window's run: the table on show and the trials
// behind it, copied at a trial's end, so the counts and the trial count always agree. The
// orders are not copied (at N = 10 they are 10! counts): sorrendek points at the window's own,
// which agree with the copy only until the window's next trial, so a reader uses them at once,
// on the window's thread, and never keeps the pointer. Plain data, no Qt, so a reader can be
// tested without the window.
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
    const TSorrendek* sorrendek = nullptr;  // how often each order came up: the window's live counts
};

}  // namespace zorvanto
