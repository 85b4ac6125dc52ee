// The trial loop: trial counts, table sums, determinism, early end, per-trial method choice.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/Faktorialis.h"
#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"

namespace {

using zorvanto::TGyak;
using zorvanto::TPermutacio;

TEST(Faktorialis, TizIg) {
    const std::int32_t vart[] = {1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800};
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(zorvanto::Faktorialis(static_cast<std::uint8_t>(n)), vart[n]);
    EXPECT_EQ(zorvanto::KiserletSzam(10), 7257600);
    EXPECT_EQ(zorvanto::KiserletSzam(256 + 4), 48);  // only the low 8 bits of N count
}

template <class Generator>
TGyak SzamlaloFutas(int N, bool minKiv, Generator& gen, std::int64_t* kiserletek = nullptr) {
    TGyak gyak;
    std::int64_t darab = 0;
    zorvanto::Szimulacio(
        N, gen, gyak, [&] { return minKiv; },
        [&](TGyak& g, const TPermutacio& P) {
            ++darab;
            zorvanto::Szamlal(g, P, N);
        });
    if (kiserletek) *kiserletek = darab;
    return gyak;
}

void ElvartSorEsOszlopOsszeg(const TGyak& gyak, int N, std::int32_t osszeg) {
    for (int i = 1; i <= N; ++i) {
        std::int32_t sor = 0, oszlop = 0;
        for (int j = 1; j <= N; ++j) {
            sor += gyak(i, j);
            oszlop += gyak(j, i);
        }
        EXPECT_EQ(sor, osszeg) << "row " << i;
        EXPECT_EQ(oszlop, osszeg) << "column " << i;
    }
    // Nothing outside the N x N block.
    for (int i = 0; i <= zorvanto::kMaxN; ++i)
        for (int j = 0; j <= zorvanto::kMaxN; ++j)
            if (i == 0 || j == 0 || i > N || j > N) {
                EXPECT_EQ(gyak(i, j), 0);
            }
}

// The trial count and the table's sums for every N, with both methods and both random sources.
TEST(Szimulacio, KiserletszamEsOsszegekMindenEsetben) {
    for (int N = 1; N <= 9; ++N) {
        for (bool minKiv : {true, false}) {
            SCOPED_TRACE(testing::Message() << "N=" << N << " minKiv=" << minKiv);
            std::int64_t kiserletek = 0;
            zorvanto::MersenneVeletlen mt;
            ElvartSorEsOszlopOsszeg(SzamlaloFutas(N, minKiv, mt, &kiserletek), N,
                                    2 * zorvanto::Faktorialis(static_cast<std::uint8_t>(N)));
            EXPECT_EQ(kiserletek, 2 * zorvanto::Faktorialis(static_cast<std::uint8_t>(N)));
            zorvanto::LcgVeletlen lcg;
            ElvartSorEsOszlopOsszeg(SzamlaloFutas(N, minKiv, lcg), N,
                                    2 * zorvanto::Faktorialis(static_cast<std::uint8_t>(N)));
        }
    }
}

TEST(Szimulacio, NEgyEsKetto) {
    zorvanto::MersenneVeletlen gen;
    std::int64_t kiserletek = 0;
    TGyak egy = SzamlaloFutas(1, true, gen, &kiserletek);
    EXPECT_EQ(kiserletek, 2);
    EXPECT_EQ(egy(1, 1), 2);
    TGyak ketto = SzamlaloFutas(2, false, gen, &kiserletek);
    EXPECT_EQ(kiserletek, 4);
    EXPECT_EQ(ketto(1, 1) + ketto(1, 2), 4);
    EXPECT_EQ(ketto(1, 1), ketto(2, 2));  // a 2 x 2 table with rows and columns of 4 is symmetric
}

// Fresh sources give the same tables, and further runs go on with the sequence.
TEST(Szimulacio, FrissForrasokAzonosTablakatAdnak) {
    zorvanto::MersenneVeletlen a, b;
    const TGyak elso = SzamlaloFutas(6, true, a);
    EXPECT_EQ(elso.cella, SzamlaloFutas(6, true, b).cella);
    // A second run on the same source goes on where the first stopped, so it differs.
    EXPECT_NE(elso.cella, SzamlaloFutas(6, true, a).cella);
    zorvanto::LcgVeletlen c, d;
    EXPECT_EQ(SzamlaloFutas(7, false, c).cella, SzamlaloFutas(7, false, d).cella);
}

// Chi-square of the N x N table against 2·(N-1)! per cell, (N-1)^2 degrees of freedom.
double TablaKhiNegyzet(const TGyak& gyak, int N) {
    const double vart = 2.0 * zorvanto::Faktorialis(static_cast<std::uint8_t>(N - 1));
    double chi2 = 0;
    for (int v = 1; v <= N; ++v)
        for (int p = 1; p <= N; ++p) chi2 += (gyak(v, p) - vart) * (gyak(v, p) - vart) / vart;
    return chi2;
}

TEST(Szimulacio, ATeljesHatosTablaEgyenletesnekTunik) {
    // 25 degrees of freedom: mean 25, sd about 7; 60 is beyond the 0.9999 quantile, while an
    // off-by-one in a draw (never staying put, or never reaching the end) scores hundreds.
    for (bool minKiv : {true, false}) {
        zorvanto::MersenneVeletlen mt;
        zorvanto::LcgVeletlen lcg;
        EXPECT_LT(TablaKhiNegyzet(SzamlaloFutas(6, minKiv, mt), 6), 60.0) << "MT, minKiv=" << minKiv;
        EXPECT_LT(TablaKhiNegyzet(SzamlaloFutas(6, minKiv, lcg), 6), 60.0) << "LCG, minKiv=" << minKiv;
    }
}

// The method is asked before every trial, and the recording step can end the run.
TEST(Szimulacio, AModszertKiserletenkentKerdezi) {
    zorvanto::MersenneVeletlen gen;
    TGyak gyak;
    int kerdezett = 0, rogzitett = 0;
    const bool vegigment = zorvanto::Szimulacio(
        5, gen, gyak, [&] { return ++kerdezett % 2 == 0; },
        [&](TGyak&, const TPermutacio&) { return ++rogzitett < 17; });
    EXPECT_FALSE(vegigment);
    EXPECT_EQ(rogzitett, 17);
    EXPECT_EQ(kerdezett, 17);

    int osszes = 0;
    EXPECT_TRUE(zorvanto::Szimulacio(
        3, gen, gyak, [] { return true; },
        [&](TGyak&, const TPermutacio&) {
            ++osszes;
            return true;
        }));
    EXPECT_EQ(osszes, 12);
}

// The trials chain on from the identity, never reset in between.
TEST(Szimulacio, AKiserletekVisszaallitasNelkulLancolodnak) {
    // Replaying the passes by hand from the identity on a twin source gives every permutation
    // the loop hands out, so no trial restarts from the identity.
    zorvanto::LcgVeletlen gen, iker;
    TPermutacio sajat;
    zorvanto::KezdoPerm(sajat, 5);
    TGyak gyak;
    int kiserlet = 0;
    zorvanto::Szimulacio(
        5, gen, gyak, [&] { return kiserlet % 3 == 0; },
        [&](TGyak&, const TPermutacio& P) {
            if (kiserlet % 3 == 0)
                zorvanto::MinKivKeveres(sajat, 5, iker);
            else
                zorvanto::BeszurKeveres(sajat, 5, iker);
            ++kiserlet;
            EXPECT_EQ(P.elem, sajat.elem) << "trial " << kiserlet;
        });
    EXPECT_EQ(kiserlet, 240);
}

}  // namespace
