// The state report's lines of the Lépésenként page, for test drivers, in the C locale:
//   lepes: method N index perm drawn
// after each step (index: steps done in the shuffle, perm: the row as comma-separated values,
// drawn: what the generator answered for the step, "-" before the first), and while the
// exact view is on show, one line per order in lexicographic order:
//   lepes-pontos: method N order count denominator
// (order comma-separated; count of the equally likely draw sequences out of denominator),
// and the playback:
//   lepes-lejatszas: fut|all ms
// (playing or stopped, the milliseconds between two steps).
// No Qt.
#pragma once

#include <string>
#include <vector>

#include "core/Lepesenkent.h"
#include "core/PontosEloszlas.h"

namespace zorvanto {

std::string LepesSor(const TLepesenkent& l);
std::vector<std::string> PontosSorok(const TPontosEloszlas& e);
std::string LejatszasSor(bool fut, int ms);

}  // namespace zorvanto
