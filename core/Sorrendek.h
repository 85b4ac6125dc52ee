// How often each of the n! orders of 1..n was drawn during a run. A table of values by
// positions can look fair while most orders never come up; these counts show it.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Permutacio.h"

namespace zorvanto {

// The rank of P[1..n] among the n! orders of 1..n in lexicographic order: 0 for the
// identity, n! − 1 for n, n−1, …, 1.
std::uint32_t SorrendRang(const TPermutacio& P, int n) noexcept;

// The counts by rank, for one n (1..kMaxN; 10! counts of 32 bits are 14.5 MB).
class TSorrendek {
public:
    explicit TSorrendek(int n = 1);

    int N() const noexcept { return n_; }
    // Makes the counts those of n, all 0.
    void Atallit(int n);
    void Torol() noexcept;
    // One drawn order.
    void Szamol(const TPermutacio& P) noexcept { ++darab_[SorrendRang(P, n_)]; }
    // The same while other threads count into these counts too: the counts are sums, so in
    // whatever order the threads add, the result is the same.
    void SzamolParhuzamosan(const TPermutacio& P) noexcept {
        std::atomic_ref<std::uint32_t>(darab_[SorrendRang(P, n_)]).fetch_add(1, std::memory_order_relaxed);
    }

    std::span<const std::uint32_t> Darabok() const noexcept { return darab_; }
    std::span<std::uint32_t> Darabok() noexcept { return darab_; }
    // [k]: how many orders were drawn exactly k times, up to the largest count.
    std::vector<std::uint64_t> Gyakorisagok() const;
    // How many orders were drawn at least once.
    std::uint64_t Latott() const noexcept;

private:
    int n_ = 1;
    std::vector<std::uint32_t> darab_;
};

}  // namespace zorvanto
