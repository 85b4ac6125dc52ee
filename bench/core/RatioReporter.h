// The console report of zorvanto-bench-core, followed by the ratio of each full run to its
// draws alone, time per trial, both taken from the same process and run.
#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanto::bench {

// Benchmark names are "<kind>/<generator>/<pass>/N:<n>"; the rest after the kind pairs a
// full run with its draws.
inline constexpr std::string_view kFullRun = "Szimulacio";
inline constexpr std::string_view kDrawsAlone = "Veletlen";

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& reports) override;

    bool AnythingReported() const { return !rows_.empty(); }

    // Prints the table and returns how many rows had both halves measured.
    int PrintRatios(std::ostream& out) const;

private:
    struct Figure {
        double ns = 0;  // per trial
        int rank = 0;   // how good an estimate: higher replaces lower
    };
    struct Row {
        std::string key;
        Figure full, draws;
    };
    std::vector<Row> rows_;
};

}  // namespace zorvanto::bench
