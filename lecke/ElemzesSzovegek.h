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
// N, method, trials so far out of the run's, and the count a cell is expected to reach; that
// the next run will be quiet, when it will.
std::string FutasSzoveg(const TFutasAllapot& allapot);
// The statistic, its degrees of freedom, p, and the cell that deviates most.
std::string SzamokSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba);
std::string PMagyarazat();

// How many orders were drawn k times against the expected number: a small table (rich text),
// the same said in plain lines for a screen reader, and its rows tab-separated for copying.
struct TSorrendSzoveg {
    std::string tabla;
    std::string felolvasva;
    std::string tsv;
};
TSorrendSzoveg SorrendSzoveg(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor);

std::string UtolsoSzoveg(const TFutasAllapot& allapot);

// The colour legend: what red, blue and white mean, and what z is; its two ends in words.
std::string SzinMagyarazatSzoveg();
// What a screen reader hears of the colour bar and of the orders chart: only what the texts
// beside them do not already say.
inline constexpr std::string_view kSzinSavLeiras =
    "A színsáv bal vége z\u00a0=\u00a0\u22123, a közepe 0, a jobb vége +3.";
inline constexpr std::string_view kSorrendAbraLeiras = "Oszlopdiagram; a számai a mellette álló táblázatban.";
// The orders chart: its caption and the name of its axis.
inline constexpr std::string_view kSorrendAbraFelirat =
    "Oszlop: hány sorrend jött ki pontosan k-szor; vonal: ennyi várható.";
inline constexpr std::string_view kSorrendAbraTengely = "k: hányszor jött ki";
// At N = 1 there is only one order: every draw gives it.
inline constexpr std::string_view kEgySorrend =
    "N\u00a0=\u00a01 esetén egyetlen sorrend van, minden húzás azt adja.";
inline constexpr std::string_view kKevesebbAVartnal = "kevesebb a vártnál";
inline constexpr std::string_view kTobbAVartnal = "több a vártnál";
// One cell for a screen reader and its tooltip: "A 3-as szám a 2. helyen: z = +1,4 (több a vártnál)".
std::string CellaLeiras(int ertek, int hely, double z);

}  // namespace zorvanto
