// What the analysis page says, in plain Hungarian for a learner (and a screen reader): the
// verdict, its numbers, what p means, the orders against their expectation, the last
// permutation. UTF-8; numbers in the Hungarian way (Szamformak.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lecke/FutasAllapot.h"
#include "stats/TablaProba.h"

namespace zorvanto {

// The verdict in a few words, p with it once there are enough draws.
std::string IteletSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba);
// N, method, trials so far out of the run's, and the count a cell is expected to reach.
std::string FutasSzoveg(const TFutasAllapot& allapot);
// The statistic, its degrees of freedom, p, and the cell that deviates most.
std::string SzamokSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba);
std::string PMagyarazat();

// How many orders were drawn k times against the expected number: a small table (rich text)
// and the same said in plain lines for a screen reader.
struct TSorrendSzoveg {
    std::string tabla;
    std::string felolvasva;
};
TSorrendSzoveg SorrendSzoveg(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor);

std::string UtolsoSzoveg(const TFutasAllapot& allapot);

// The colour legend: what red, blue and white mean, and what z is; its two ends in words.
std::string SzinMagyarazatSzoveg();
inline constexpr std::string_view kKevesebbAVartnal = "kevesebb a vártnál";
inline constexpr std::string_view kTobbAVartnal = "több a vártnál";
// One cell for a screen reader and its tooltip: "3. érték, 2. hely: z = 1,4: több a vártnál".
std::string CellaLeiras(int ertek, int hely, double z);

}  // namespace zorvanto
