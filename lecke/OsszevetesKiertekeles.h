// The Összevetés page's computation for one N, whatever shows it: the eight comparison runs
// of the core, and the corrected χ² test of each run's table. Runs on the calling thread
// (with up to `munkasok` threads of the core's pool beside it); a front end that must stay
// responsive calls it from a thread of its own and polls the progress in `haladas`.
#pragma once

#include <optional>
#include <vector>

#include "core/Osszevetes.h"
#include "stats/TablaProba.h"

namespace zorvanto {

struct TKiertekeltFutas {
    TOsszevetesEredmeny eredmeny;
    TTablaProba proba;
};

// The runs of kOsszevetesFutasok, in that order, each with its test; no value when cancelled
// through haladas.
std::optional<std::vector<TKiertekeltFutas>> OsszevetesKiertekel(int N, int munkasok,
                                                                 TOsszevetesHaladas* haladas = nullptr);

}  // namespace zorvanto
