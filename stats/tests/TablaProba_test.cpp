// The verdict bands at their edges, and calibration: the p-values of many fair runs, drawn
// and chained exactly as the programs draw them, must be uniform on [0, 1] (a
// Kolmogorov–Smirnov check), while the plain chi-squared reading of the same tables is not.
// The values themselves are checked against SciPy by orakulum.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/Faktorialis.h"
#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "stats/TablaProba.h"

namespace {

using namespace zorvanto;

struct TSavEset {
    double p;
    bool kevesAdat;
    TItelet vart;
};

TEST(TablaProba, ASavokHatarainItel) {
    const TSavEset esetek[] = {
        {1.0, false, TItelet::Egyenletes},         {0.01, false, TItelet::Egyenletes},
        {0.00999, false, TItelet::Gyanus},         {0.001, false, TItelet::Gyanus},
        {0.000999, false, TItelet::NemEgyenletes}, {0.0, false, TItelet::NemEgyenletes},
        {0.5, true, TItelet::KevesAdat},           {1e-9, true, TItelet::KevesAdat},
    };
    for (const TSavEset& e : esetek) {
        TTablaProba proba;
        proba.p = e.p;
        proba.kevesAdat = e.kevesAdat;
        EXPECT_EQ(Itelet(proba), e.vart) << "p = " << e.p << ", kevés adat: " << e.kevesAdat;
    }
}

// Too few draws is the expected count t/n below 5, also at the end of a whole run for n <= 3
// (2·n! trials give an expected 2·(n−1)!: 2 and 4).
TEST(TablaProba, KevesAdatAmigAVarhatoOtAlatt) {
    TGyak gyak;
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(TablaProba(gyak, n, KiserletSzam(n)).kevesAdat) << "n = " << n;
    EXPECT_TRUE(TablaProba(gyak, 3, 14).kevesAdat);
    EXPECT_FALSE(TablaProba(gyak, 3, 15).kevesAdat);
    EXPECT_FALSE(TablaProba(gyak, 4, KiserletSzam(4)).kevesAdat);
}

struct TLegnagyobbEset {
    const char* nev;
    int n;
    std::int64_t t;
    std::vector<std::int32_t> cellak;  // row by row
    int ertek, hely;
};

// The largest deviation is decided on the counts themselves: of cells that deviate equally
// (here every cell of a 2 × 2 table, whose z is one real number that rounding could tell apart)
// the first one is named, on every architecture; one count more elsewhere wins; a table exactly
// at its expectation names none.
TEST(TablaProba, ALegnagyobbElterestEgeszekenValasztja) {
    const TLegnagyobbEset esetek[] = {
        {"2x2 egyenlo", 2, 2000, {1063, 937, 937, 1063}, 1, 1},
        {"3x3 egy tobb", 3, 300, {110, 95, 95, 95, 94, 111, 95, 111, 94}, 2, 3},
        {"3x3 kettos holtverseny", 3, 300, {100, 89, 111, 111, 100, 89, 89, 111, 100}, 1, 2},
        {"pontosan varhato", 3, 300, {100, 100, 100, 100, 100, 100, 100, 100, 100}, 0, 0},
    };
    for (const TLegnagyobbEset& e : esetek) {
        TGyak gyak;
        for (int v = 1; v <= e.n; ++v)
            for (int p = 1; p <= e.n; ++p)
                gyak(v, p) = e.cellak[static_cast<std::size_t>((v - 1) * e.n + p - 1)];
        const TTablaProba proba = TablaProba(gyak, e.n, e.t);
        EXPECT_EQ(proba.zMaxErtek, e.ertek) << e.nev;
        EXPECT_EQ(proba.zMaxHely, e.hely) << e.nev;
        const double z = e.ertek > 0 ? std::fabs(ZErtek(gyak, e.n, e.t, e.ertek, e.hely)) : 0.0;
        EXPECT_DOUBLE_EQ(proba.zMax, z) << e.nev;
    }
}

// ---- calibration

// The largest distance between the empirical distribution of the values and the uniform one.
double KsTavolsag(std::vector<double> u) {
    std::sort(u.begin(), u.end());
    const double m = static_cast<double>(u.size());
    double d = 0;
    for (std::size_t i = 0; i < u.size(); ++i) {
        d = std::max(d, static_cast<double>(i + 1) / m - u[i]);
        d = std::max(d, u[i] - static_cast<double>(i) / m);
    }
    return d;
}

// Kolmogorov's limit: P(√m·D > c) → 2 Σ (−1)^(k−1) e^(−2k²c²) ≈ 2e^(−2c²) in the tail, so the
// critical value at level alfa is √(ln(2/alfa)/2) / √m.
double KsKritikus(double alfa, std::size_t m) {
    return std::sqrt(std::log(2.0 / alfa) / 2.0) / std::sqrt(static_cast<double>(m));
}

struct TKalibracio {
    std::vector<double> javitott, egyszeru;
};

// futasok whole runs of n with one method, one after another from one seeded generator as the
// window makes them: each from the identity, each trial shuffling the one before.
TKalibracio Futasok(int n, bool minKiv, std::uint32_t mag, int futasok) {
    MersenneVeletlen gen(mag);
    const boost::math::chi_squared_distribution<double> egyszeruEloszlas((n - 1) * (n - 1));
    TKalibracio k;
    for (int f = 0; f < futasok; ++f) {
        TGyak gyak;
        Szimulacio(
            n, gen, gyak, [minKiv] { return minKiv; },
            [n](TGyak& t, const TPermutacio& P) { Szamlal(t, P, n); });
        const TTablaProba proba = TablaProba(gyak, n, KiserletSzam(n));
        k.javitott.push_back(proba.p);
        // The plain reading: X² itself against χ² with (n−1)² degrees of freedom.
        const double x2 = proba.statisztika * n / (n - 1);
        k.egyszeru.push_back(boost::math::cdf(boost::math::complement(egyszeruEloszlas, x2)));
    }
    return k;
}

class Kalibracio : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(Kalibracio, AJavitottPEgyenletesAzEgyszeruNem) {
    const auto [n, minKiv] = GetParam();
    constexpr int futasok = 400;
    constexpr double alfa = 0.001;
    const TKalibracio k = Futasok(n, minKiv, static_cast<std::uint32_t>(100 * n + (minKiv ? 1 : 2)), futasok);
    const double kritikus = KsKritikus(alfa, futasok);
    EXPECT_LT(KsTavolsag(k.javitott), kritikus) << "a javított p-értékek nem egyenletesek";
    EXPECT_GT(KsTavolsag(k.egyszeru), kritikus) << "az egyszerű olvasat is egyenletesnek tűnik";
}

INSTANTIATE_TEST_SUITE_P(TablaProba, Kalibracio,
                         ::testing::Combine(::testing::Range(4, 8), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Kalibracio::ParamType>& eset) {
                             return "N" + std::to_string(std::get<0>(eset.param)) +
                                    (std::get<1>(eset.param) ? "MinKiv" : "Beszur");
                         });

}  // namespace
