// The console report of zorvanto-bench-core, followed by its tables, every figure taken from
// the same process and run: each full run against its draws alone (CPU time per trial), the
// quiet replay's thread scaling (wall time per run), and the generators alone (ns per output).
#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zorvanto::bench {

// Benchmark names are "<kind>/<rest>". For the full run and its draws the rest is
// "<generator>/<pass>/N:<n>" and pairs them; the quiet replay's is "<pass>/N:<n>/munkasok:<w>";
// the generators' is the generator's name; a vector level's is "<generator>/<level>/<pass>/N:<n>".
inline constexpr std::string_view kTeljesFutas = "Szimulacio";
inline constexpr std::string_view kCsakHuzasok = "Veletlen";
inline constexpr std::string_view kCsendes = "Csendes";
inline constexpr std::string_view kCsendesSorrend = "CsendesSorrend";
inline constexpr std::string_view kSzint = "Szint";
inline constexpr std::string_view kBlokkHuzasok = "BlokkHuzasok";
inline constexpr std::string_view kGenerator = "Generator";

class AranyRiport : public benchmark::ConsoleReporter {
public:
    using benchmark::ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& futasok) override;

    bool VanMeres() const { return !meresek_.empty(); }

    // Prints the tables; returns how many of their rows had every figure they need.
    int AranyKiir(std::ostream& ki) const;

private:
    struct Meres {
        double cpuNs = 0;    // CPU time per iteration
        double valosNs = 0;  // wall time per iteration
        double tetelek = 0;  // per iteration: trials or outputs
        int rang = 0;        // how good an estimate: higher replaces lower
    };
    const Meres* Keres(std::string_view nev) const;
    int ParokKiir(std::ostream& ki) const;
    int SkalazasKiir(std::ostream& ki, std::string_view fajta, std::string_view cim) const;
    int SzintekKiir(std::ostream& ki) const;
    int GeneratorokKiir(std::ostream& ki) const;

    std::map<std::string, Meres, std::less<>> meresek_;  // by the benchmark's name
    std::vector<std::string> sorrend_;                   // names in the order they ran
};

}  // namespace zorvanto::bench
