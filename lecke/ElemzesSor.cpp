/*
 * Builds the line from the snapshot alone: the table goes through TablaProba for the statistics,
 * while the seen orders come through the snapshot's pointer, which ties the call to the moment
 * before the window's next trial.
 */
#include "lecke/ElemzesSor.h"

#include "core/Faktorialis.h"
#include "lecke/JelentesSzam.h"
#include "stats/TablaProba.h"

namespace zorvanto {

std::string ElemzesSor(const TFutasAllapot& allapot) {
    if (allapot.n <= 0) return {};
    const TTablaProba proba = TablaProba(allapot.gyak, allapot.n, allapot.rogzitett);
    // Without order counts all N! orders are reported as unseen.
    const std::uint64_t latott = allapot.sorrendek ? allapot.sorrendek->Latott() : 0;
    const auto osszes = static_cast<std::uint64_t>(Faktorialis(static_cast<std::uint8_t>(allapot.n)));
    return "elemzes: " + std::to_string(allapot.n) + ' ' + std::to_string(allapot.rogzitett) + ' ' +
           JelentesSzam(proba.statisztika) + ' ' + std::to_string(proba.szabadsagfok) + ' ' +
           JelentesSzam(proba.p) + ' ' + JelentesSzam(proba.zMax) + ' ' + std::to_string(latott) + ' ' +
           std::to_string(osszes - latott);
}

}  // namespace zorvanto
