// The run object stepped as the window steps it, against the trial loop run alone with the
// same draws: the table, the orders, the last permutation and the generator's position, and
// the state another window reads at every step.
#include "lecke/Futas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/Faktorialis.h"
#include "core/Szimulacio.h"

namespace zorvanto {
namespace {

// The loop alone: the table and the orders after each trial, and the generator after all.
struct Oracle {
    std::vector<TGyak> tablak;  // [k]: after k trials
    std::vector<TPermutacio> perm;
    TSorrendek sorrendek;
    MersenneVeletlen gen;

    Oracle(int n, bool minKiv, std::uint32_t mag) : sorrendek(n), gen(mag) {
        TGyak gyak;
        tablak.push_back(gyak);
        TPermutacio kezdo;
        KezdoPerm(kezdo, n);
        perm.push_back(kezdo);
        Szimulacio(
            n, gen, gyak, [minKiv] { return minKiv; },
            [&](TGyak& t, const TPermutacio& P) {
                Szamlal(t, P, n);
                sorrendek.Szamol(P);
                tablak.push_back(t);
                perm.push_back(P);
            });
    }
};

struct Eset {
    int n;
    bool minKiv;
    std::int64_t csendesLepestol;  // live steps before the rest goes quiet; -1: never
    int munkasok;
};

std::string Nev(const Eset& e) {
    return "N" + std::to_string(e.n) + (e.minKiv ? "MinKiv" : "Beszur") +
           (e.csendesLepestol < 0 ? std::string("Eloben") : "Csendes" + std::to_string(e.csendesLepestol)) +
           "Munkas" + std::to_string(e.munkasok);
}

void PrintTo(const Eset& e, std::ostream* ki) {
    *ki << Nev(e);
}

class FutasLepesei : public ::testing::TestWithParam<Eset> {};

TEST_P(FutasLepesei, EgyezikACiklussal) {
    const auto [n, minKiv, csendesLepestol, munkasok] = GetParam();
    const std::uint32_t mag = 12345;
    const Oracle o(n, minKiv, mag);
    MersenneVeletlen gen(mag);
    TGyak gyak;
    gyak(n, n) = 99;  // a table left from an earlier run
    TSorrendek sorrendek(1);
    TFutas f(n, minKiv, gen, gyak, sorrendek);
    ASSERT_EQ(f.Allas(), TFutasAllas::Kert);
    EXPECT_EQ(gyak(n, n), 0);

    std::int64_t lepes = 0;
    while (!f.Kesz()) {
        if (lepes == csendesLepestol) {
            f.Csendesit(munkasok);
            EXPECT_EQ(f.Allas(), TFutasAllas::Csendes);
            break;
        }
        const TFutas::TLepes l = f.Lep();
        ++lepes;
        ASSERT_EQ(f.Allas(), TFutasAllas::Eloben);
        const auto k = static_cast<std::size_t>(f.Rogzitett());
        // the step wrote the value of the trial on hand at its position
        EXPECT_EQ(l.pozicio, l.probaVege ? n : f.Pozicio());
        EXPECT_EQ(l.ertek, o.perm[l.probaVege ? k : k + 1][l.pozicio]);
        // what a reader sees is always the end of the last whole trial
        const TFutasAllapot a = f.Allapot();
        ASSERT_EQ(a.rogzitett, f.Rogzitett());
        EXPECT_TRUE(a.fut);
        EXPECT_EQ(a.gyak.cella, o.tablak[k].cella) << "step " << lepes;
        EXPECT_EQ(a.utolso.elem, o.perm[k].elem) << "step " << lepes;
        std::uint64_t sorrendDb = 0;
        for (const std::uint32_t d : a.sorrendek->Darabok()) sorrendDb += d;
        EXPECT_EQ(sorrendDb, k);
    }
    ASSERT_TRUE(f.Kesz());
    f.Lezar();
    EXPECT_EQ(f.Allas(), TFutasAllas::Vege);
    EXPECT_EQ(gyak.cella, o.tablak.back().cella);
    EXPECT_EQ(f.Perm().elem, o.perm.back().elem);
    ASSERT_EQ(sorrendek.N(), n);
    EXPECT_TRUE(std::equal(sorrendek.Darabok().begin(), sorrendek.Darabok().end(),
                           o.sorrendek.Darabok().begin(), o.sorrendek.Darabok().end()));
    MersenneVeletlen g = o.gen;
    EXPECT_EQ(gen.Veletlen(1u << 31), g.Veletlen(1u << 31)) << "the generator ends where the loop's does";

    const TFutasJelentes j = f.Jelentes();
    EXPECT_TRUE(j.teljes);
    EXPECT_EQ(j.huzott, KiserletSzam(n));
    EXPECT_EQ(j.eloben, csendesLepestol < 0 ? KiserletSzam(n) : (csendesLepestol + n - 1) / n);
    EXPECT_FALSE(f.Allapot().fut);
}

// Quiet from the start, from a trial's first or middle position, on one or several threads;
// N = 8 is long enough for the replay to use its workers.
INSTANTIATE_TEST_SUITE_P(Esetek, FutasLepesei,
                         ::testing::Values(Eset{1, true, -1, 1}, Eset{3, true, -1, 1}, Eset{4, false, -1, 1},
                                           Eset{5, true, 0, 4}, Eset{5, false, 7, 1}, Eset{5, false, 10, 3},
                                           Eset{6, true, 1001, 4}, Eset{8, false, 17, 4},
                                           Eset{8, true, 0, 7}),
                         [](const ::testing::TestParamInfo<Eset>& i) { return Nev(i.param); });

// A replaced run draws nothing more and is reported as not whole, with the trials it drew.
TEST(Futas, FelulirtNemHuzTobbet) {
    MersenneVeletlen gen;
    TGyak gyak;
    TSorrendek sorrendek;
    TFutas f(4, true, gen, gyak, sorrendek);
    for (int i = 0; i < 6; ++i) f.Lep();  // one trial and half of the next
    f.Felulir();
    EXPECT_EQ(f.Allas(), TFutasAllas::Felulirt);
    EXPECT_FALSE(f.Aktiv());
    const TFutasJelentes j = f.Jelentes();
    EXPECT_FALSE(j.teljes);
    EXPECT_EQ(j.huzott, 2);
    EXPECT_EQ(j.eloben, 2);
    EXPECT_EQ(f.Allapot().rogzitett, 1);
    EXPECT_FALSE(f.Allapot().fut);
}

}  // namespace
}  // namespace zorvanto
