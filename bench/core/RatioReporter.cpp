// With repetitions the fastest is the figure used, or else the median, since a shared
// machine's outliers are slow ones; a single repetition uses its one measurement. Times are
// CPU time per iteration over the trials in it.
#include "RatioReporter.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace zorvanto::bench {

namespace {

// An empty string gives no parts, and a slash at the end adds no empty one.
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> parts;
    std::istringstream in(s);
    for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
    return parts;
}

}  // namespace

// Sorts each usable figure into the row of its key, as the full half or the draws half. The two
// halves may arrive in either order, and the rank settles which of several figures for one half
// stays.
void RatioReporter::ReportRuns(const std::vector<Run>& reports) {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred) continue;
        int rank = 0;  // which of a benchmark's figures wins: fastest, then median, then a single run
        if (run.run_type == Run::RT_Iteration)
            rank = 1;
        else if (run.aggregate_name == "median")
            rank = 2;
        else if (run.aggregate_name == "min")
            rank = 3;
        if (rank == 0) continue;
        const auto trials = run.counters.find("trials");
        // The trial count is the divisor below, so a run without a positive one is left out.
        if (trials == run.counters.end() || trials->second.value <= 0) continue;

        const std::string& name = run.run_name.function_name;
        const auto slash = name.find('/');
        if (slash == std::string::npos) continue;
        // A view into the run's own name, which outlives this pass of the loop, so nothing is
        // copied for the comparison.
        const std::string_view kind = std::string_view(name).substr(0, slash);
        const bool full = kind == kFullRun;
        if (!full && kind != kDrawsAlone) continue;
        const std::string key = name.substr(slash + 1);

        // A linear search over a vector keeps the rows in the order their keys first appeared,
        // which is the order they are printed in.
        auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.key == key; });
        if (row == rows_.end()) row = rows_.insert(rows_.end(), Row{key, {}, {}});
        Figure& figure = full ? row->full : row->draws;
        // A new figure has rank 0, so the first one always goes in; an equal rank replaces the
        // earlier figure.
        if (rank < figure.rank) continue;
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        figure = {seconds * 1e9 / trials->second.value, rank};
    }
}

int RatioReporter::PrintRatios(std::ostream& out) const {
    out << "\nFull run with counting against its draws alone, time per trial (rest = run - draws):\n"
        << std::left << std::setw(18) << "generator" << std::setw(8) << "pass" << std::right << std::setw(4)
        << "N" << std::setw(14) << "run ns/trial" << std::setw(16) << "draws ns/trial" << std::setw(16)
        << "rest ns/trial" << std::setw(13) << "run / draws" << '\n';
    int complete = 0;
    // The verdicts are gathered during the loop, so that they come out as one line below the
    // finished table.
    std::ostringstream goal;
    for (const Row& row : rows_) {
        const std::vector<std::string> parts = Split(row.key);  // generator, pass, N:n
        if (parts.size() != 3) continue;
        const std::string n = parts[2].substr(parts[2].find(':') + 1);
        out << std::left << std::setw(18) << parts[0] << std::setw(8) << parts[1] << std::right
            << std::setw(4) << n << std::fixed << std::setprecision(2);
        // Zero is the initial value of a figure and stands for one not measured, which prints as a
        // dash.
        if (row.full.ns > 0)
            out << std::setw(14) << row.full.ns;
        else
            out << std::setw(14) << "-";
        if (row.draws.ns > 0)
            out << std::setw(16) << row.draws.ns;
        else
            out << std::setw(16) << "-";
        // Both halves are needed, which also keeps the division from meeting a zero.
        if (row.full.ns > 0 && row.draws.ns > 0) {
            const double ratio = row.full.ns / row.draws.ns;
            out << std::setw(16) << row.full.ns - row.draws.ns << std::setw(13) << ratio;
            ++complete;
            // The test uses the unrounded ratio, so 1.504 prints as 1.50 and still reads MISSED.
            // The verdict does not affect the returned count.
            if (parts[0] == "MersenneVeletlen" && n == "10")
                goal << "  " << parts[1] << ' ' << std::fixed << std::setprecision(2) << ratio
                     << (ratio <= 1.5 ? " met" : " MISSED");
        } else {
            out << std::setw(16) << "-" << std::setw(13) << "-";
        }
        out << '\n';
    }
    // Empty when no pass of that generator at N = 10 had both halves, and the goal line is then
    // left out.
    if (!goal.str().empty())
        out << "Goal run / draws <= 1.50 at N = 10 with MersenneVeletlen:" << goal.str() << '\n';
    return complete;
}

}  // namespace zorvanto::bench
