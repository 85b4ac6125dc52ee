// The state report's line for one comparison run, for test drivers:
//   osszevetes: method mode seed N t statistic df p seen
// method MinKiv, Beszur, Naiv or Forgatas; mode lancolt or identitasbol; statistic =
// X²·(N−1)/N on df = (N−1)²; seen = distinct orders drawn. Numbers in the C locale with 9
// significant digits, whatever the user's locale. No Qt.
#pragma once

#include <string>

#include "core/Osszevetes.h"
#include "stats/TablaProba.h"

namespace zorvanto {

std::string OsszevetesSor(const TOsszevetesEredmeny& futas, const TTablaProba& proba);

}  // namespace zorvanto
