// The verdict on a table in words, one place for both pages: the Elemzés page follows a run
// still going and says "még" (yet) and what a suspicion means; a panel of the Összevetés page
// shows a finished run in a narrow column, so it says the band alone. p goes with every band
// but the one of too few draws.
#pragma once

#include <string>

#include "stats/TablaProba.h"

namespace zorvanto {

enum class TIteletForma {
    Elemzes,  // "Gyanús: lehet, hogy nem egyenletes (p = 0,00484)."
    Panel,    // "Gyanús (p = 0,00484)."
};

std::string IteletMondat(const TTablaProba& proba, TIteletForma forma);

}  // namespace zorvanto
