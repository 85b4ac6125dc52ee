/*
 * Runs the core's comparison, then pairs each result with the table test of its own counts,
 * keeping the core's order.
 */
#include "lecke/OsszevetesKiertekeles.h"

namespace zorvanto {

std::optional<std::vector<TKiertekeltFutas>> OsszevetesKiertekel(int N, int munkasok,
                                                                 TOsszevetesHaladas* haladas) {
    auto eredmenyek = Osszevetes(N, munkasok, haladas);
    // An empty result is passed straight on, before any test.
    if (!eredmenyek) return std::nullopt;
    std::vector<TKiertekeltFutas> futasok;
    futasok.reserve(eredmenyek->size());
    for (const TOsszevetesEredmeny& e : *eredmenyek) futasok.push_back({e, TablaProba(e.gyak, e.n, e.t)});
    return futasok;
}

}  // namespace zorvanto
