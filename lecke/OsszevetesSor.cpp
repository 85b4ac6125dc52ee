/*
 * Joins one run's identity, size, test result and distinct-order count into a single
 * space-separated line.
 */
#include "lecke/OsszevetesSor.h"

#include "lecke/JelentesSzam.h"

namespace zorvanto {

std::string OsszevetesSor(const TOsszevetesEredmeny& futas, const TTablaProba& proba) {
    // Fields are told apart by position alone, so their order must stay; no newline is appended.
    return "osszevetes: " + std::string(ModszerKod(futas.futas.modszer)) + ' ' +
           std::string(ModKod(futas.futas.mod)) + ' ' + std::to_string(futas.futas.mag) + ' ' +
           std::to_string(futas.n) + ' ' + std::to_string(futas.t) + ' ' + JelentesSzam(proba.statisztika) +
           ' ' + std::to_string(proba.szabadsagfok) + ' ' + JelentesSzam(proba.p) + ' ' +
           std::to_string(futas.latott);
}

}  // namespace zorvanto
