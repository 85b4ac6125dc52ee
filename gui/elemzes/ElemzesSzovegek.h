// What the analysis page says, in plain Hungarian for a learner (and a screen reader): the
// verdict, its numbers, what p means, the orders against their expectation, the last
// permutation. Numbers in the Hungarian way (decimal comma).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "gui/foablak/FutasAllapot.h"
#include "stats/TablaProba.h"

namespace zorvanto {

// The verdict in a few words, p with it once there are enough draws.
QString IteletSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba);
// N, method, trials so far out of the run's, and the count a cell is expected to reach.
QString FutasSzoveg(const TFutasAllapot& allapot);
// The statistic, its degrees of freedom, p, and the cell that deviates most.
QString SzamokSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba);
QString PMagyarazat();

// How many orders were drawn k times against the expected number: a small table (rich text)
// and the same said in plain lines for a screen reader.
struct TSorrendSzoveg {
    QString tabla;
    QString felolvasva;
};
TSorrendSzoveg SorrendSzoveg(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor);

QString UtolsoSzoveg(const TFutasAllapot& allapot);

}  // namespace zorvanto
