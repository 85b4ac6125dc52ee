// The statistics as numbers on standard output, for the independent oracle in Python
// (orakulum.py). Reads requests from standard input, one per line:
//   tabla n t        followed by n lines of n counts (row = value): prints the statistic, its
//                    degrees of freedom, p, the largest |z|, its value and position, whether
//                    there are too few draws, the verdict (0..3), then every z row by row;
//   sorrend n t k    prints the expected number of orders drawn k times, then of those never.
#include <cstdio>
#include <iostream>
#include <string>

#include "stats/SorrendVarhato.h"
#include "stats/TablaProba.h"

int main() {
    using namespace zorvanto;
    std::string keres;
    while (std::cin >> keres) {
        int n = 0;
        std::int64_t t = 0;
        std::cin >> n >> t;
        if (keres == "tabla") {
            TGyak gyak;
            for (int v = 1; v <= n; ++v)
                for (int p = 1; p <= n; ++p) std::cin >> gyak(v, p);
            const TTablaProba e = TablaProba(gyak, n, t);
            std::printf("%.17g %d %.17g %.17g %d %d %d %d", e.statisztika, e.szabadsagfok, e.p, e.zMax,
                        e.zMaxErtek, e.zMaxHely, e.kevesAdat ? 1 : 0, static_cast<int>(Itelet(e)));
            for (int v = 1; v <= n; ++v)
                for (int p = 1; p <= n; ++p) std::printf(" %.17g", ZErtek(gyak, n, t, v, p));
            std::printf("\n");
        } else if (keres == "sorrend") {
            std::int64_t k = 0;
            std::cin >> k;
            std::printf("%.17g %.17g\n", VarhatoSorrendek(n, t, k), VarhatoLatatlan(n, t));
        } else {
            std::fprintf(stderr, "ismeretlen kérés: %s\n", keres.c_str());
            return 2;
        }
    }
    return std::cin.eof() ? 0 : 2;
}
