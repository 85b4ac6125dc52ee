#include "lecke/OsszevetesKiertekeles.h"

#include <utility>

namespace zorvanto {

std::optional<std::vector<TKiertekeltFutas>> OsszevetesKiertekel(int N, int munkasok,
                                                                 TOsszevetesHaladas* haladas) {
    auto eredmenyek = Osszevetes(N, munkasok, haladas);
    if (!eredmenyek) return std::nullopt;
    std::vector<TKiertekeltFutas> futasok;
    futasok.reserve(eredmenyek->size());
    for (TOsszevetesEredmeny& e : *eredmenyek) {
        const TTablaProba proba = TablaProba(e.gyak, e.n, e.t);
        futasok.push_back({std::move(e), proba});
    }
    return futasok;
}

}  // namespace zorvanto
