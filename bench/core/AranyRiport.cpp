// With repetitions the fastest is the figure used, or else the median, since a shared
// machine's outliers are slow ones; a single repetition uses its one measurement.
#include "AranyRiport.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "bench/Kimaradt.h"

namespace zorvanto::bench {

namespace {

// Splits at each slash: "MersenneVeletlen/MinKiv/N:10" gives three pieces. An empty string gives
// none, and a trailing slash adds no empty piece, so callers check the count before they index.
std::vector<std::string> Darabol(const std::string& s) {
    std::vector<std::string> reszek;
    std::istringstream be(s);
    for (std::string resz; std::getline(be, resz, '/');) reszek.push_back(resz);
    return reszek;
}

// The number after the colon of "N:10" or "munkasok:4".
std::string Ertek(const std::string& resz) {
    // Without a colon, find returns npos, and npos + 1 wraps to 0, so the whole piece comes back.
    return resz.substr(resz.find(':') + 1);
}

}  // namespace

// Prints through the base class first, then keeps one Meres for each benchmark name. The library
// may call this several times for one benchmark, with repetitions and aggregates apart, so the
// rank and not the order of arrival decides which figure stays.
void AranyRiport::ReportRuns(const std::vector<Run>& futasok) {
    ConsoleReporter::ReportRuns(futasok);
    for (const Run& jelentes : futasok) {
        if (Kimaradt(jelentes)) continue;
        int rang = 0;  // fastest, then median, then a single run
        if (jelentes.run_type == Run::RT_Iteration)
            rang = 1;
        else if (jelentes.aggregate_name == "median")
            rang = 2;
        else if (jelentes.aggregate_name == "min")
            rang = 3;
        // Mean, standard deviation and the other aggregates keep rank 0 and are dropped here.
        if (rang == 0) continue;
        const auto tetelek = jelentes.counters.find("tetelek");
        // The tables divide by this count, so an entry without a positive one is never stored.
        if (tetelek == jelentes.counters.end() || tetelek->second.value <= 0) continue;
        // function_name leaves out suffixes the library adds, such as "/real_time", so the key
        // equals the registered name that the tables build and look up.
        const std::string& nev = jelentes.run_name.function_name;
        auto [hol, uj] = meresek_.try_emplace(nev);
        // Only the first report of a name records its place, so repetitions and aggregates don't
        // give a table duplicate rows. Every name in sorrend_ therefore has an entry in meresek_.
        if (uj) sorrend_.push_back(nev);
        // A new entry has rank 0, so the first figure always goes in. An equal rank overwrites, so
        // among plain repetitions the last one stays until a median or minimum comes.
        if (rang < hol->second.rang) continue;
        const double egyseg = benchmark::GetTimeUnitMultiplier(jelentes.time_unit);
        // The adjusted times are per iteration in the benchmark's own unit, and the multiplier is
        // units per second: 250 ms / 1e3 * 1e9 = 2.5e8 ns.
        hol->second = {jelentes.GetAdjustedCPUTime() / egyseg * 1e9,
                       jelentes.GetAdjustedRealTime() / egyseg * 1e9, tetelek->second.value, rang};
    }
}

// The pointer leads into the map and is null for a name that was not measured. The map's
// transparent comparison lets a string_view be looked up without making a string.
const AranyRiport::Meres* AranyRiport::Keres(std::string_view nev) const {
    const auto m = meresek_.find(nev);
    return m == meresek_.end() ? nullptr : &m->second;
}

int AranyRiport::AranyKiir(std::ostream& ki) const {
    // Each term returns the rows it counted, and main ends with status 1 when the sum is 0. A kind
    // that a filter left out just adds 0.
    return ParokKiir(ki) + SzintekKiir(ki) +
           SkalazasKiir(ki, kCsendes, "Quiet run replayed in parallel (CsendesFolytatas), MT19937") +
           SkalazasKiir(ki, kCsendesSorrend, "The same, counting every trial's order too") +
           GeneratorokKiir(ki);
}

int AranyRiport::ParokKiir(std::ostream& ki) const {
    ki << "\nFull run with counting against its draws alone, CPU time per trial (rest = run - draws):\n"
       << std::left << std::setw(18) << "generator" << std::setw(8) << "pass" << std::right << std::setw(4)
       << "N" << std::setw(14) << "run ns/trial" << std::setw(16) << "draws ns/trial" << std::setw(16)
       << "rest ns/trial" << std::setw(13) << "run / draws" << '\n';
    int teljes = 0;
    const std::string elotag = std::string(kTeljesFutas) + '/';
    for (const std::string& nev : sorrend_) {
        // A match at position 0 means the name starts with the prefix.
        if (nev.rfind(elotag, 0) != 0) continue;
        const std::string kulcs = nev.substr(elotag.size());
        const std::vector<std::string> reszek = Darabol(kulcs);  // generator, pass, N:n
        if (reszek.size() != 3) continue;
        // Not null, since nev comes from sorrend_; only the partner below may be missing.
        const Meres* futas = Keres(nev);
        const Meres* huzasok = Keres(std::string(kCsakHuzasok) + '/' + kulcs);
        const double f = futas->cpuNs / futas->tetelek;
        ki << std::left << std::setw(18) << reszek[0] << std::setw(8) << reszek[1] << std::right
           << std::setw(4) << Ertek(reszek[2]) << std::fixed << std::setprecision(2) << std::setw(14) << f;
        // A run without its draws still gets a line, with dashes, but does not count.
        if (huzasok == nullptr) {
            ki << std::setw(16) << "-" << std::setw(16) << "-" << std::setw(13) << "-" << '\n';
            continue;
        }
        // For N = 10 an iteration has 7257600 trials, so 290304000 ns is 40 ns per trial. With
        // draws at 25 ns the rest is 15.00 and the ratio 1.60.
        const double h = huzasok->cpuNs / huzasok->tetelek;
        ki << std::setw(16) << h << std::setw(16) << f - h << std::setw(13) << f / h << '\n';
        ++teljes;
    }
    return teljes;
}

// Parallel efficiency on w workers: the one-worker time over w times the w-worker time.
int AranyRiport::SkalazasKiir(std::ostream& ki, std::string_view fajta, std::string_view cim) const {
    // The closing slash keeps "Csendes" from also matching the "CsendesSorrend" names.
    const std::string elotag = std::string(fajta) + '/';
    int teljes = 0;
    bool fejlec = false;
    for (const std::string& nev : sorrend_) {
        if (nev.rfind(elotag, 0) != 0) continue;
        const std::vector<std::string> reszek = Darabol(nev.substr(elotag.size()));  // pass, N:n, munkasok:w
        if (reszek.size() != 3) continue;
        // The one-worker run of the same pass and N is the base of the speedup; it is null when
        // this process did not time one worker.
        const Meres* egy = Keres(elotag + reszek[0] + '/' + reszek[1] + "/munkasok:1");
        // The heading waits for the first row, so a kind that did not run prints nothing.
        if (!fejlec) {
            ki << '\n'
               << cim << ", wall time per run:\n"
               << std::left << std::setw(8) << "pass" << std::right << std::setw(4) << "N" << std::setw(10)
               << "workers" << std::setw(12) << "run ms" << std::setw(10) << "speedup" << std::setw(13)
               << "efficiency" << '\n';
            fejlec = true;
        }
        const Meres& m = *Keres(nev);
        const int w = std::stoi(Ertek(reszek[2]));
        // The precision is set again for each row because the efficiency column leaves it at 0.
        ki << std::left << std::setw(8) << reszek[0] << std::right << std::setw(4) << Ertek(reszek[1])
           << std::setw(10) << w << std::fixed << std::setprecision(2) << std::setw(12) << m.valosNs * 1e-6;
        ++teljes;  // a run of one worker count has no speedup to show, and needs none
        if (egy == nullptr) {
            ki << std::setw(10) << "-" << std::setw(13) << "-" << '\n';
            continue;
        }
        // With 400 ms on one worker and 125 ms on four, the speedup is 3.20 and the efficiency 100
        // * 3.2 / 4 = 80%.
        const double gyorsulas = egy->valosNs / m.valosNs;
        ki << std::setw(10) << gyorsulas << std::setw(12) << std::setprecision(0) << 100 * gyorsulas / w
           << "%\n";
    }
    return teljes;
}

// One thread, CPU time per trial: each level on real draws, on nearly free ones, and the draws
// alone, so each figure stands beside the two limits it is made of.
int AranyRiport::SzintekKiir(std::ostream& ki) const {
    const std::string elotag = std::string(kSzint) + "/MersenneVeletlen/";
    // One figure serves every row, as the draws alone don't depend on level or pass; it is for N =
    // 10, the size main registers for the levels.
    const Meres* huzasok = Keres(std::string(kBlokkHuzasok) + "/MersenneVeletlen/N:10");
    int teljes = 0;
    bool fejlec = false;
    for (const std::string& nev : sorrend_) {
        if (nev.rfind(elotag, 0) != 0) continue;
        const std::string kulcs = nev.substr(elotag.size());  // level/pass/N:n
        const std::vector<std::string> reszek = Darabol(kulcs);
        if (reszek.size() != 3) continue;
        if (!fejlec) {
            ki << "\nQuiet stretch on one thread by vector level, CPU time per trial (draws free = "
                  "TablaHuzasok):\n"
               << std::left << std::setw(9) << "level" << std::setw(8) << "pass" << std::right << std::setw(4)
               << "N" << std::setw(14) << "ns/trial" << std::setw(18) << "draws free ns" << std::setw(18)
               << "draws alone ns" << '\n';
            fejlec = true;
        }
        const Meres& m = *Keres(nev);
        // The same level, pass and N on the other source, so the two times differ only by what the
        // draws cost.
        const Meres* szabad = Keres(std::string(kSzint) + "/TablaHuzasok/" + kulcs);
        ki << std::left << std::setw(9) << reszek[0] << std::setw(8) << reszek[1] << std::right
           << std::setw(4) << Ertek(reszek[2]) << std::fixed << std::setprecision(2) << std::setw(14)
           << m.cpuNs / m.tetelek;
        if (szabad != nullptr)
            ki << std::setw(18) << szabad->cpuNs / szabad->tetelek;
        else
            ki << std::setw(18) << "-";
        if (huzasok != nullptr)
            ki << std::setw(18) << huzasok->cpuNs / huzasok->tetelek;
        else
            ki << std::setw(18) << "-";
        ki << '\n';
        // Counted even when one of the last two columns is a dash, unlike a row of ParokKiir.
        ++teljes;
    }
    return teljes;
}

int AranyRiport::GeneratorokKiir(std::ostream& ki) const {
    const Meres* szabvany = Keres(std::string(kGenerator) + "/std::mt19937");
    const Meres* sajat = Keres(std::string(kGenerator) + "/MersenneVeletlen");
    // The ratio needs both generators, so with either one missing no table is printed.
    if (szabvany == nullptr || sajat == nullptr) return 0;
    const double sz = szabvany->cpuNs / szabvany->tetelek;
    const double s = sajat->cpuNs / sajat->tetelek;
    ki << "\nMT19937 alone, CPU time per 32-bit output:\n"
       << std::fixed << std::setprecision(3) << "  std::mt19937      " << std::setw(8) << sz << " ns\n"
       << "  MersenneVeletlen  " << std::setw(8) << s << " ns   (std / ours = " << std::setprecision(2)
       << sz / s << ")\n";
    // Both lines count as one row. A ratio above 1 means MersenneVeletlen is the faster: 2.4 ns
    // against 1.2 ns gives 2.00.
    return 1;
}

}  // namespace zorvanto::bench
