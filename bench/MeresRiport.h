// A console report that also keeps each benchmark's time per item, so that a benchmark
// binary can print the ratio of two benchmarks measured side by side in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/Kimaradt.h"

namespace zorvanto::bench {

class MeresRiport : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    // With repetitions the median is kept, otherwise the one measurement.
    void ReportRuns(const std::vector<Run>& futasok) override {
        ConsoleReporter::ReportRuns(futasok);
        for (const Run& futas : futasok) {
            if (Kimaradt(futas)) continue;
            const bool median = futas.run_type == Run::RT_Aggregate && futas.aggregate_name == "median";
            if (futas.run_type == Run::RT_Aggregate && !median) continue;
            const auto utem = futas.counters.find("items_per_second");
            if (utem == futas.counters.end() || utem->second.value <= 0) continue;
            Meres& m = meresek_[futas.run_name.function_name];
            if (m.median && !median) continue;
            m = {1e9 / utem->second.value, median};
        }
    }

    // Nanoseconds per item of the benchmark of that name, when it was measured.
    std::optional<double> Ns(const std::string& nev) const {
        const auto m = meresek_.find(nev);
        if (m == meresek_.end()) return std::nullopt;
        return m->second.ns;
    }

    // False when nothing ran with items, as when benchmarks are only listed.
    bool VanMeres() const { return !meresek_.empty(); }

private:
    struct Meres {
        double ns = 0;
        bool median = false;
    };
    std::map<std::string, Meres> meresek_;
};

}  // namespace zorvanto::bench
