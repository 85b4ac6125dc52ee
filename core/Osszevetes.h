// The comparison runs on the worker threads: for one N, 2·N! trials of each run, its table,
// its last permutation and how many distinct orders it drew, exactly as a plain one-thread
// loop over the run's own generator would give them. Cancellable, with progress.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Gyak.h"
#include "core/OsszevetesModszerek.h"
#include "core/Permutacio.h"

namespace zorvanto {

struct TOsszevetesEredmeny {
    TOsszevetesFutas futas;
    int n = 0;
    std::int64_t t = 0;  // trials, 2·N!
    TGyak gyak;
    TPermutacio utolso{};
    std::uint64_t latott = 0;  // distinct orders among the t drawn
};

// Shared with whoever watches a comparison from another thread.
struct TOsszevetesHaladas {
    std::atomic<bool> megszakit{false};   // set to end the comparison soon, without results
    std::atomic<std::int64_t> kesz{0};    // work done so far, in trials
    std::atomic<std::int64_t> osszes{0};  // all the work, in trials; set when it starts
};

// Runs `futasok` for N (1..kMaxN) on up to `munkasok` threads, the calling one among them;
// goes on with fewer when a thread cannot be started. No value when cancelled through
// haladas. blokkMeret (trials; 0: chosen here) is for tests. Memory: N!/8 bytes for the
// orders drawn, and with more than one thread 4 bytes per trial of a run (29 MB at N = 10).
std::optional<std::vector<TOsszevetesEredmeny>> OsszevetesFuttat(std::span<const TOsszevetesFutas> futasok,
                                                                 int N, int munkasok,
                                                                 TOsszevetesHaladas* haladas = nullptr,
                                                                 std::int64_t blokkMeret = 0);

// The eight runs of kOsszevetesFutasok, in that order.
std::optional<std::vector<TOsszevetesEredmeny>> Osszevetes(int N, int munkasok,
                                                           TOsszevetesHaladas* haladas = nullptr);

}  // namespace zorvanto
