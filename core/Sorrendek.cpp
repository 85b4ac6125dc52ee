/*
 * Sizes and clears one counter per order of 1..n, indexed by SorrendRang, and summarises them by
 * full scans of all n! entries.
 */
#include "core/Sorrendek.h"

#include <algorithm>

#include "core/Faktorialis.h"

namespace zorvanto {

TSorrendek::TSorrendek(int n) {
    Atallit(n);
}

void TSorrendek::Atallit(int n) {
    n_ = n;
    // Overwrites old counts as well, since a rank means another order under another n.
    darab_.assign(static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(n))), 0u);
}

void TSorrendek::Torol() noexcept {
    std::fill(darab_.begin(), darab_.end(), 0u);
}

std::vector<std::uint64_t> TSorrendek::Gyakorisagok() const {
    const std::uint32_t legtobb = darab_.empty() ? 0 : *std::max_element(darab_.begin(), darab_.end());
    // Index legtobb must exist, hence the extra slot: counts 0 and 2 give {1, 0, 1}.
    std::vector<std::uint64_t> hanyszor(static_cast<std::size_t>(legtobb) + 1, 0);
    for (const std::uint32_t d : darab_) ++hanyszor[d];
    return hanyszor;
}

std::uint64_t TSorrendek::Latott() const noexcept {
    return static_cast<std::uint64_t>(
        std::count_if(darab_.begin(), darab_.end(), [](std::uint32_t d) { return d > 0; }));
}

}  // namespace zorvanto
