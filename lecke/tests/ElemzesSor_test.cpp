// The state report's line for the analysed table, in the C locale, read back as numbers and
// held against the statistics and the orders of the same run.
#include "lecke/ElemzesSor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "core/Faktorialis.h"
#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "stats/TablaProba.h"

namespace zorvanto {
namespace {

// A whole run of n as the main window makes it, its orders counted into sorrendek.
TFutasAllapot Futas(int n, bool minKiv, TSorrendek& sorrendek, std::uint32_t mag) {
    TFutasAllapot a;
    a.n = n;
    a.minKiv = minKiv;
    sorrendek.Atallit(n);
    MersenneVeletlen gen(mag);
    Szimulacio(
        n, gen, a.gyak, [minKiv] { return minKiv; },
        [&](TGyak& t, const TPermutacio& P) {
            Szamlal(t, P, n);
            sorrendek.Szamol(P);
            a.utolso = P;
        });
    a.rogzitett = KiserletSzam(n);
    a.sorrendek = &sorrendek;
    return a;
}

// elemzes: N t statistic df p zmax seen unseen; empty before the first run.
TEST(ElemzesSor, AllapotSorCLocaleban) {
    EXPECT_EQ(ElemzesSor(TFutasAllapot{}), "");
    TSorrendek sorrendek;
    const TFutasAllapot allapot = Futas(6, true, sorrendek, 3);
    std::istringstream be(ElemzesSor(allapot));
    std::string cim;
    int n = 0, df = 0;
    std::int64_t t = 0;
    double statisztika = 0, p = 0, zmax = 0;
    std::uint64_t latott = 0, latatlan = 0;
    be >> cim >> n >> t >> statisztika >> df >> p >> zmax >> latott >> latatlan;
    ASSERT_FALSE(be.fail());
    EXPECT_EQ(cim, "elemzes:");
    const TTablaProba proba = TablaProba(allapot.gyak, 6, KiserletSzam(6));
    EXPECT_EQ(n, 6);
    EXPECT_EQ(t, 1440);
    EXPECT_EQ(df, 25);
    EXPECT_LT(std::fabs(statisztika / proba.statisztika - 1), 1e-8);
    EXPECT_LT(std::fabs(p / proba.p - 1), 1e-8);
    EXPECT_LT(std::fabs(zmax / proba.zMax - 1), 1e-8);
    EXPECT_EQ(latott, sorrendek.Latott());
    EXPECT_EQ(latott + latatlan, 720U);
}

}  // namespace
}  // namespace zorvanto
