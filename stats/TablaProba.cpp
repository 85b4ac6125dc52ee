// Why the plain chi-squared reading is wrong here, and the correction.
//
// One trial puts one count in each row and each column of the table: it is a permutation
// matrix, not N² independent draws. For a uniform permutation a cell's indicator has variance
// (1/N)(1 − 1/N), two cells of one row (or column) covariance −1/N², two cells in different
// rows and columns 1/(N²(N−1)). That is the covariance (1/(N−1))·(I − J/N)⊗(I − J/N), with J the
// all-ones matrix: 1/(N−1) times a projection of rank (N−1)². So for t trials and E = t/N,
//     X² = Σ (O − E)² / E  →  N/(N−1) · χ²((N−1)²),   E[X²] = N(N−1), not (N−1)²,
// and X²·(N−1)/N is read against χ² with (N−1)² degrees of freedom. Read plainly, a fair
// shuffle would be called biased about one run in six at the 5 % level (P(χ²((N−1)²) >
// (N−1)/N · its 95 % point): 16.6 % at N = 2, 17.6 % to 17.7 % for N = 3..10).
//
// A cell's count is Binomial(t, 1/N), variance E(1 − 1/N): that is the spread z is measured in.
#include "stats/TablaProba.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdlib>

namespace zorvanto {

namespace {

// Below this expected count per cell the chi-squared approximation is not to be trusted.
constexpr double kKevesVarhato = 5.0;

double Varhato(int n, std::int64_t t) {
    return static_cast<double>(t) / n;
}

// p = P(χ²(df) >= x), the upper tail, from Boost.Math (its regularised incomplete gamma).
double FelsoFarok(double x, int szabadsagfok) {
    const boost::math::chi_squared_distribution<double> eloszlas(szabadsagfok);
    return boost::math::cdf(boost::math::complement(eloszlas, x));
}

}  // namespace

double ZErtek(const TGyak& gyak, int n, std::int64_t t, int ertek, int hely) {
    const double E = Varhato(n, t);
    const double szoras = std::sqrt(E * (1.0 - 1.0 / n));
    if (!(szoras > 0)) return 0;
    return (gyak(ertek, hely) - E) / szoras;
}

TTablaProba TablaProba(const TGyak& gyak, int n, std::int64_t t) {
    TTablaProba proba;
    proba.n = n;
    proba.t = t;
    proba.szabadsagfok = (n - 1) * (n - 1);
    const double E = Varhato(n, t);
    proba.kevesAdat = E < kKevesVarhato;
    if (!(E > 0)) return proba;
    // Every cell shares E and the spread, so |z| orders the cells as |n·O − t| does. That is
    // compared exactly: two cells whose z is one real number would otherwise be told apart by
    // rounding, which x87's excess precision does differently from SSE, and each architecture
    // would name another cell. The first cell wins a tie.
    double x2 = 0;
    std::int64_t legnagyobbElteres = 0;
    for (int v = 1; v <= n; ++v)
        for (int p = 1; p <= n; ++p) {
            const double elteres = gyak(v, p) - E;
            x2 += elteres * elteres / E;
            const std::int64_t egeszElteres = std::abs(std::int64_t{n} * gyak(v, p) - t);
            if (egeszElteres > legnagyobbElteres) {
                legnagyobbElteres = egeszElteres;
                proba.zMaxErtek = v;
                proba.zMaxHely = p;
            }
        }
    if (proba.zMaxErtek > 0) proba.zMax = std::fabs(ZErtek(gyak, n, t, proba.zMaxErtek, proba.zMaxHely));
    proba.statisztika = x2 * (n - 1) / n;
    // n = 1 has no freedom: the one cell always holds t.
    if (proba.szabadsagfok > 0) proba.p = FelsoFarok(proba.statisztika, proba.szabadsagfok);
    return proba;
}

TItelet Itelet(const TTablaProba& proba) {
    if (proba.kevesAdat) return TItelet::KevesAdat;
    if (proba.p >= 0.01) return TItelet::Egyenletes;
    if (proba.p >= 0.001) return TItelet::Gyanus;
    return TItelet::NemEgyenletes;
}

}  // namespace zorvanto
