// zorvanto-bench-text: zorvanto-text's three experiments for N = 9 through the program's own
// code against the baselines, then the time per trial of each and their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Alapok.h"
#include "bench/Futasido.h"
#include "bench/MeresRiport.h"
#include "bench/Munkasszam.h"
#include "bench/core/TablaHuzasok.h"
#include "core/Faktorialis.h"
#include "core/KombFolytatas.h"
#include "core/vektor/Vektor.h"
#include "text/konzol/Eszkoz.h"
#include "text/konzol/Konzol.h"
#include "text/program/Program.h"

namespace {

using namespace zorvanto;

// The baselines take N and K from here, while the program gets them as typed text from Valasz; a
// change to either constant must be made there too, or a pair no longer runs the same experiment.
// At N = 9 one experiment is 2·9! = 725,760 trials.
constexpr int kN = 9;
constexpr int kK = 5;

// Answers the dialogue, then has a key ready for every report; shows nothing.
class GyorsEszkoz final : public text::Eszkoz {
public:
    // Screens are dropped here and pauses return at once below, so a measured run holds neither
    // terminal output nor waiting.
    void Mutat(const text::Kepernyo& /*k*/, text::Varakozas /*mire*/) override {}
    // Gives '9', '\n', '5', '\n' in turn, then 'k' without end: hol_ stops at 4, the length of
    // Valasz, so a read neither blocks nor runs past the text.
    std::uint8_t Olvas() override {
        return hol_ < Valasz.size() ? static_cast<std::uint8_t>(Valasz[hol_++]) : 'k';
    }
    // True at every call, in step with Olvas, which has a byte to give at any time.
    bool VanKod() override { return true; }
    void Szunet(const text::Kepernyo& /*k*/, int /*ms*/) override {}
    void Befejez(const text::Kepernyo& /*k*/) override {}

private:
    // Must spell out kN and kK, each ended by a newline.
    static constexpr std::string_view Valasz = "9\n5\n";
    std::size_t hol_ = 0;
};

// The members are built in the order they are declared, and each takes the one before it, so the
// order must stay. The dialogue runs in the constructor, which puts it outside the timed loops of
// the benchmarks that use this.
struct ProgramKeszen {
    GyorsEszkoz eszkoz;
    text::Konzol konzol{eszkoz};
    text::Program program{konzol, bench::Munkasszam()};
    ProgramKeszen() { program.Bekeres(); }
};

void ProgramPermutaciok(benchmark::State& s) {
    ProgramKeszen p;
    while (s.KeepRunning()) {
        p.program.Permutaciok();
        benchmark::DoNotOptimize(p.program.Gyak());
    }
    // Two experiments of 725,760 trials make 1,451,520 items an iteration. The baseline below must
    // count the same, since the ratio compares times per trial.
    s.SetItemsProcessed(s.iterations() * 2 * KiserletSzam(kN));
}

void AlapPermutaciok(benchmark::State& s) {
    const int N = bench::Futasido(kN);
    // Made once, so the generator runs on from one iteration to the next, while the table is
    // cleared inside the baseline before each of its two experiments.
    LcgVeletlen gen;
    TGyak gyak;
    while (s.KeepRunning()) {
        bench::AlapPermutaciok(gen, gyak, N);
        // This and the memory clobber below keep the compiler from dropping table counts that
        // nothing reads afterwards.
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * 2 * KiserletSzam(kN));
}

void ProgramKombinaciok(benchmark::State& s) {
    ProgramKeszen p;
    while (s.KeepRunning()) {
        p.program.Kombinaciok();
        benchmark::DoNotOptimize(p.program.Gyak());
    }
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kN));
}

void AlapKombinaciok(benchmark::State& s) {
    const int N = bench::Futasido(kN);
    const int K = bench::Futasido(kK);
    LcgVeletlen gen;
    TGyak gyak;
    while (s.KeepRunning()) {
        bench::AlapKombinaciok(gen, gyak, N, K);
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kN));
}

// The whole program from a fresh start, dialogue and three reports included.
void ProgramHarom(benchmark::State& s) {
    // The device has to be new in each iteration: a used one has already given its answers and
    // would feed only 'k' to the next dialogue.
    while (s.KeepRunning()) {
        GyorsEszkoz eszkoz;
        text::Konzol konzol(eszkoz);
        text::Program program(konzol, bench::Munkasszam());
        program.Futtat();
        benchmark::DoNotOptimize(program.Gyak());
    }
    s.SetItemsProcessed(s.iterations() * 3 * KiserletSzam(kN));
}

void AlapHarom(benchmark::State& s) {
    const int N = bench::Futasido(kN);
    const int K = bench::Futasido(kK);
    while (s.KeepRunning()) {
        // A new generator and table for each iteration, to match the program's fresh start in
        // ProgramHarom.
        LcgVeletlen gen;
        TGyak gyak;
        // This call makes two of the three experiments, insertion and selection; the next makes
        // the third and clears the table first, so only the combination counts are left at the
        // end.
        bench::AlapPermutaciok(gen, gyak, N);
        bench::AlapKombinaciok(gen, gyak, N, K);
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    s.SetItemsProcessed(s.iterations() * 3 * KiserletSzam(kN));
}

// The combination trial's stretch on one thread at one vector level: with the text
// program's generator, or with draws nearly free (what the work costs beside its draws).
template <class G>
void KombSzinten(benchmark::State& s, reszlet::TSzint szint) {
    // Returns before the timing loop starts, so a level that cannot be forced leaves an error in
    // the report and no time.
    if (!reszlet::SzintKenyszerit(szint)) {
        s.SkipWithError("this processor lacks the level");
        return;
    }
    G gen;
    TGyak gyak;
    while (s.KeepRunning()) {
        // Each iteration starts from an empty table and the starting arrangement; only the
        // generator's state carries over.
        gyak.Torol();
        TPermutacio P;
        KezdoPerm(P, kN);
        reszlet::TKombSzakasz<G>{kN, kK}(gen, &gyak, P, KiserletSzam(kN), reszlet::TSorrendCel{});
        benchmark::DoNotOptimize(gyak);
        benchmark::ClobberMemory();
    }
    // The level was forced by a call outside this function's own objects, so it is put back before
    // other benchmarks run.
    reszlet::SzintVisszaallit();
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kN));
}

// The combination experiment's raw outputs alone, a piece at a time as the stretch takes them.
void KombHuzasok(benchmark::State& s) {
    LcgVeletlen gen;
    // Room for one piece: kN outputs for each of its trials, one for each position the sampler
    // visits.
    std::vector<std::uint32_t> x(static_cast<std::size_t>(reszlet::kDarabProba) * kN);
    while (s.KeepRunning()) {
        std::uint32_t osszeg = 0;
        for (std::int64_t t = 0; t < KiserletSzam(kN); t += reszlet::kDarabProba) {
            gen.Kitolt(x.data(), x.size());
            // Using one output of each piece gives the fills a visible result at almost no cost.
            // The remainder keeps the index inside the buffer, as t counts trials over the whole
            // experiment, and the unsigned sum may wrap harmlessly.
            osszeg += x[static_cast<std::size_t>(t) % x.size()];
        }
        benchmark::DoNotOptimize(osszeg);
    }
    s.SetItemsProcessed(s.iterations() * KiserletSzam(kN));
}

// Shared by the registration and the printout, which both build benchmark names from these
// strings, so the two cannot drift apart here.
constexpr std::pair<reszlet::TSzint, const char*> kSzintek[] = {{reszlet::TSzint::Skalar, "Skalar"},
                                                                {reszlet::TSzint::Ssse3, "SSSE3"},
                                                                {reszlet::TSzint::Avx2, "AVX2"},
                                                                {reszlet::TSzint::Avx512, "AVX-512"}};

// These do not ask for real time as the pairs in main do: the stretch runs on one thread, so its
// CPU time is the whole cost.
void KombSzintRegisztral() {
    for (const auto& [szint, nev] : kSzintek) {
        // Relies on the enumerators rising with capability: where the best level is Avx2, the
        // first three entries are registered and AVX-512 is left out.
        if (static_cast<int>(szint) > static_cast<int>(reszlet::LegjobbSzint())) continue;
        const reszlet::TSzint sz = szint;  // a copy the lambdas can capture
        benchmark::RegisterBenchmark((std::string("KombSzint/") + nev + "/LcgVeletlen").c_str(),
                                     [sz](benchmark::State& s) { KombSzinten<LcgVeletlen>(s, sz); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("KombSzint/") + nev + "/TablaHuzasok").c_str(),
                                     [sz](benchmark::State& s) { KombSzinten<bench::TablaHuzasok>(s, sz); })
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("KombHuzasok/LcgVeletlen", KombHuzasok)->Unit(benchmark::kMillisecond);
}

// The combination stretch's levels, CPU time per trial beside its draws alone.
void KombSzintKiir(const bench::MeresRiport& riport, std::ostream& ki) {
    ki << "\nThe combination trial, N = " << kN << ", K = " << kK << ", one thread, CPU ns per trial:\n";
    if (const auto h = riport.Ns("KombHuzasok/LcgVeletlen"))
        ki << "  draws alone (LCG outputs a piece at a time): " << std::fixed << std::setprecision(2) << *h
           << '\n';
    for (const auto& [szint, nev] : kSzintek) {
        const auto valos = riport.Ns(std::string("KombSzint/") + nev + "/LcgVeletlen");
        const auto ingyen = riport.Ns(std::string("KombSzint/") + nev + "/TablaHuzasok");
        // A level that was not registered, or was filtered out on the command line, has no time
        // and gets no row.
        if (!valos || !ingyen) continue;
        ki << "  " << std::left << std::setw(8) << nev << std::right << std::fixed << std::setprecision(2)
           << std::setw(7) << *valos << ", draws free " << std::setw(6) << *ingyen << '\n';
    }
}

// The pairs' ratios; returns how many pairs were complete.
int AranyKiir(const bench::MeresRiport& riport, std::ostream& ki) {
    ki << "\nzorvanto-text's experiments, N = " << kN << ", K = " << kK << ", time per trial:\n"
       << std::left << std::setw(14) << "experiment" << std::right << std::setw(16) << "program ns"
       << std::setw(16) << "baseline ns" << std::setw(20) << "program / baseline" << '\n';
    int teljes = 0;
    for (const char* mi : {"Permutaciok", "Kombinaciok", "Harom"}) {
        const auto p = riport.Ns(std::string("Program/") + mi);
        const auto a = riport.Ns(std::string("Alap/") + mi);
        // Both halves are needed for a ratio; a filter that picks only the Program/ side leaves
        // the row out and the pair uncounted.
        if (!p || !a) continue;
        // With 10.5 ns against 10 ns the ratio is 1.05 and meets the goal; 12 ns against 10 ns
        // gives 1.20 and misses it.
        const double arany = *p / *a;
        ki << std::left << std::setw(14) << mi << std::right << std::fixed << std::setprecision(2)
           << std::setw(16) << *p << std::setw(16) << *a << std::setw(20) << arany << '\n';
        // Compares the text, where two plain char pointers would compare addresses. Only this row
        // is held to the goal, and a miss is printed without changing the exit code.
        if (std::string_view(mi) == "Harom")
            ki << "Goal program / baseline <= 1.10 for all three: " << (arany <= 1.10 ? "met" : "MISSED")
               << '\n';
        ++teljes;
    }
    return teljes;
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so whatever is left for the next check is unknown
    // and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // In pairs, so that each ratio compares neighbours in time on a shared machine. Wall time,
    // since the program's experiments run on several threads.
    benchmark::RegisterBenchmark("Program/Permutaciok", ProgramPermutaciok)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Alap/Permutaciok", AlapPermutaciok)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Program/Kombinaciok", ProgramKombinaciok)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Alap/Kombinaciok", AlapKombinaciok)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Program/Harom", ProgramHarom)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Alap/Harom", AlapHarom)->Unit(benchmark::kMillisecond)->UseRealTime();
    KombSzintRegisztral();

    bench::MeresRiport riport(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Color
                                                    : benchmark::ConsoleReporter::OO_None);
    // The reporter passed in is also the source of the figures below, so it has to outlive the
    // run.
    const std::size_t futott = benchmark::RunSpecifiedBenchmarks(&riport);
    benchmark::Shutdown();
    // Nothing matched the filter. A listing does count its matches, so it passes this test and
    // leaves with 0 at the next.
    if (futott == 0) return 1;
    if (!riport.VanMeres()) return 0;  // listing only
    KombSzintKiir(riport, std::cout);
    // A run filtered down to the KombSzint benchmarks prints their table above and still ends with
    // 1, as no pair is complete.
    if (AranyKiir(riport, std::cout) == 0) {
        std::cerr << "zorvanto-bench-text: no ratio, since no pair was measured together\n";
        return 1;
    }
    return 0;
}
