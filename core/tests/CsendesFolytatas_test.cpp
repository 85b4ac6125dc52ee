// The parallel replay of quiet runs against the sequential loop it stands for: every cell,
// the final permutation and the generator's next outputs must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"
#include "core/Sorrendek.h"
#include "core/Szimulacio.h"
#include "core/vektor/Vektor.h"

namespace {

using zorvanto::TGyak;
using zorvanto::TPermutacio;

// The definition: one pass after the other on P, each permutation counted.
template <class G>
void SorbanEgyenkent(int N, bool minKiv, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra) {
    for (std::int64_t t = 0; t < hatra; ++t) {
        if (minKiv)
            zorvanto::MinKivKeveres(P, N, gen);
        else
            zorvanto::BeszurKeveres(P, N, gen);
        zorvanto::Szamlal(gyak, P, N);
    }
}

// Every test of this file runs on each vector level in turn (and on the portable path); a
// level this processor lacks is skipped with a note.
class CsendesSzinten : public testing::TestWithParam<zorvanto::reszlet::TSzint> {
protected:
    void SetUp() override {
        if (!zorvanto::reszlet::SzintKenyszerit(GetParam())) GTEST_SKIP() << "this processor lacks the level";
    }
    void TearDown() override { zorvanto::reszlet::SzintVisszaallit(); }
};

std::string SzintNev(const testing::TestParamInfo<zorvanto::reszlet::TSzint>& i) {
    switch (i.param) {
        case zorvanto::reszlet::TSzint::Skalar:
            return "Skalar";
        case zorvanto::reszlet::TSzint::Ssse3:
            return "Ssse3";
        case zorvanto::reszlet::TSzint::Avx2:
            return "Avx2";
        case zorvanto::reszlet::TSzint::Avx512:
            return "Avx512";
    }
    return "Ismeretlen";
}

struct Allapot {
    TGyak gyak;
    TPermutacio P;
};

// A run's state part way through, as the window has it when a live run turns quiet: some
// trials done (so the generator stands inside a block of outputs), P anywhere.
template <class G>
Allapot Elozmeny(int N, bool minKiv, G& gen, std::int64_t elotte) {
    Allapot a;
    zorvanto::KezdoPerm(a.P, N);
    SorbanEgyenkent(N, !minKiv, gen, a.gyak, a.P, elotte);  // the other pass, to scramble P
    return a;
}

template <class G>
void ElvartAzonosKovetkezoKimenetek(G& a, G& b, const std::string& eset) {
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(a.Veletlen(0xFFFFFFFFu), b.Veletlen(0xFFFFFFFFu)) << eset << ", output " << i;
}

struct Eset {
    int N;
    std::int64_t hatra;  // 0: the whole run, 2·N!
    std::int64_t elotte;
};

// N 1..10, both passes, from a fresh start and from part way; N = 10 as a stretch of the run.
const std::vector<Eset> kEsetek = [] {
    std::vector<Eset> v;
    for (int N = 1; N <= 9; ++N) {
        v.push_back({N, 0, 0});
        v.push_back({N, 0, 37});
    }
    v.push_back({10, 250'001, 0});
    v.push_back({10, 250'001, 1001});
    return v;
}();

// Block sizes: chosen by the replay, and ones that divide no trial count (997 is a prime above
// 10, 4099 one above the smallest block the replay picks), and a single trial per block.
template <class G>
void ParhuzamosAzonosASorossal() {
    for (const Eset& e : kEsetek) {
        const std::int64_t hatra = e.hatra > 0 ? e.hatra : zorvanto::KiserletSzam(e.N);
        for (const bool minKiv : {true, false}) {
            G genSor;
            Allapot sor = Elozmeny(e.N, minKiv, genSor, e.elotte);
            const G genKezdet = genSor;
            const Allapot kezdet = sor;
            SorbanEgyenkent(e.N, minKiv, genSor, sor.gyak, sor.P, hatra);

            std::vector<std::int64_t> blokkok{0, 997, 4099};
            if (hatra <= 5000) blokkok.push_back(1);
            for (const int munkasok : {1, 2, 3, 7, 16}) {
                for (const std::int64_t blokk : blokkok) {
                    const std::string eset = "N=" + std::to_string(e.N) + (minKiv ? " MinKiv" : " Beszur") +
                                             " after " + std::to_string(e.elotte) + " trials, " +
                                             std::to_string(munkasok) + " workers, blocks of " +
                                             std::to_string(blokk);
                    G gen = genKezdet;
                    Allapot par = kezdet;
                    zorvanto::CsendesFolytatas(e.N, minKiv, gen, par.gyak, par.P, hatra, munkasok, blokk);
                    ASSERT_EQ(par.gyak.cella, sor.gyak.cella) << eset;
                    ASSERT_EQ(par.P.elem, sor.P.elem) << eset;
                    G gyors = gen, lassu = genSor;
                    ElvartAzonosKovetkezoKimenetek(gyors, lassu, eset);
                }
            }
        }
    }
}

TEST_P(CsendesSzinten, ParhuzamosAzonosASorossalMersennevel) {
    ParhuzamosAzonosASorossal<zorvanto::MersenneVeletlen>();
}

TEST_P(CsendesSzinten, ParhuzamosAzonosASorossalLcgvel) {
    ParhuzamosAzonosASorossal<zorvanto::LcgVeletlen>();
}

// The whole window run for N = 10 against the trial loop itself, both passes, all workers.
TEST_P(CsendesSzinten, TizesTeljesFutasAzonosAKiserletHurokkal) {
    for (const bool minKiv : {true, false}) {
        zorvanto::MersenneVeletlen genSor, genPar;
        TGyak sor, par;
        TPermutacio utolso;
        zorvanto::Szimulacio(
            10, genSor, sor, [minKiv] { return minKiv; },
            [&](TGyak& g, const TPermutacio& P) {
                zorvanto::Szamlal(g, P, 10);
                utolso = P;
            });
        TPermutacio P;
        zorvanto::KezdoPerm(P, 10);
        zorvanto::CsendesFolytatas(10, minKiv, genPar, par, P, zorvanto::KiserletSzam(10), 16);
        EXPECT_EQ(par.cella, sor.cella) << minKiv;
        EXPECT_EQ(P.elem, utolso.elem) << minKiv;
        ElvartAzonosKovetkezoKimenetek(genPar, genSor, minKiv ? "MinKiv" : "Beszur");
    }
}

// A trial kind of another shape (counting fewer positions than it moves, drawing more than
// N - 1 times), through the general replay: places above the moved ones stay as they were.
TEST(CsendesFolytatas, AltalanosVisszajatszasFelsoHelyekhezNemNyul) {
    const zorvanto::TProbaAlak alak{6, 2, 7};
    const auto proba = [](TPermutacio& Q, zorvanto::LcgVeletlen& g) {
        zorvanto::MinKivKeveres(Q, 6, g);
        g.Nyers();
        g.Nyers();  // two draws that move nothing
    };
    for (const std::int64_t blokk : {0, 1, 13, 5000}) {
        zorvanto::LcgVeletlen genSor, genPar;
        TGyak sor, par;
        TPermutacio permSor, permPar;
        zorvanto::KezdoPerm(permSor, zorvanto::kMaxN);
        permPar = permSor;
        for (int t = 0; t < 4321; ++t) {
            proba(permSor, genSor);
            for (int p = 1; p <= 2; ++p) ++sor(permSor[p], p);
        }
        zorvanto::Visszajatszas(alak, genPar, par, permPar, 4321, 5, proba, blokk);
        EXPECT_EQ(par.cella, sor.cella) << blokk;
        EXPECT_EQ(permPar.elem, permSor.elem) << blokk;
        EXPECT_EQ(genPar.Nyers(), genSor.Nyers()) << blokk;  // at the same place of the stream
        for (int p = 7; p <= zorvanto::kMaxN; ++p) EXPECT_EQ(permPar[p], p);
    }
}

TEST_P(CsendesSzinten, KiserletNelkulSemmiSemValtozik) {
    zorvanto::MersenneVeletlen gen, ujra;
    gen.Kovetkezo();
    ujra.Kovetkezo();
    TGyak gyak;
    TPermutacio P;
    zorvanto::KezdoPerm(P, 5);
    const TPermutacio elotte = P;
    zorvanto::CsendesFolytatas(5, true, gen, gyak, P, 0, 8);
    EXPECT_EQ(gyak.cella, TGyak{}.cella);
    EXPECT_EQ(P.elem, elotte.elem);
    ElvartAzonosKovetkezoKimenetek(gen, ujra, "no trials");
}

using zorvanto::TSorrendek;

// The definition with orders: every trial's permutation counted once, in the order drawn.
template <class G>
void SorbanSorrendekkel(int N, bool minKiv, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                        TSorrendek& s) {
    for (std::int64_t t = 0; t < hatra; ++t) {
        if (minKiv)
            zorvanto::MinKivKeveres(P, N, gen);
        else
            zorvanto::BeszurKeveres(P, N, gen);
        zorvanto::Szamlal(gyak, P, N);
        s.Szamol(P);
    }
}

// N 1..10 (N = 10 a stretch of the run), both passes, fresh and part way, against the
// sequential loop: table, orders, last permutation, next outputs.
template <class G>
void SorrendekAzonosakASorossal() {
    for (const Eset& e : kEsetek) {
        const std::int64_t hatra = e.hatra > 0 ? e.hatra : zorvanto::KiserletSzam(e.N);
        for (const bool minKiv : {true, false}) {
            G genSor;
            Allapot sor = Elozmeny(e.N, minKiv, genSor, e.elotte);
            const G genKezdet = genSor;
            const Allapot kezdet = sor;
            TSorrendek sorSorrend(e.N);
            SorbanSorrendekkel(e.N, minKiv, genSor, sor.gyak, sor.P, hatra, sorSorrend);

            std::vector<std::int64_t> blokkok{0, 997, 4099};
            if (hatra <= 5000) blokkok.push_back(1);
            TSorrendek par(e.N);
            for (const int munkasok : {1, 2, 3, 7, 16}) {
                for (const std::int64_t blokk : blokkok) {
                    const std::string eset = "N=" + std::to_string(e.N) + (minKiv ? " MinKiv" : " Beszur") +
                                             " after " + std::to_string(e.elotte) + " trials, " +
                                             std::to_string(munkasok) + " workers, blocks of " +
                                             std::to_string(blokk);
                    G gen = genKezdet;
                    Allapot a = kezdet;
                    par.Torol();
                    zorvanto::CsendesFolytatas(e.N, minKiv, gen, a.gyak, a.P, hatra, munkasok, &par, blokk);
                    ASSERT_EQ(a.gyak.cella, sor.gyak.cella) << eset;
                    ASSERT_EQ(a.P.elem, sor.P.elem) << eset;
                    ASSERT_TRUE(std::equal(par.Darabok().begin(), par.Darabok().end(),
                                           sorSorrend.Darabok().begin(), sorSorrend.Darabok().end()))
                        << eset;
                    G gyors = gen, lassu = genSor;
                    ElvartAzonosKovetkezoKimenetek(gyors, lassu, eset);
                }
            }
        }
    }
}

TEST_P(CsendesSzinten, SorrendekAzonosASorossalMersennevel) {
    SorrendekAzonosakASorossal<zorvanto::MersenneVeletlen>();
}

TEST_P(CsendesSzinten, SorrendekAzonosASorossalLcgvel) {
    SorrendekAzonosakASorossal<zorvanto::LcgVeletlen>();
}

// Counts add to what was there: the window counts live trials before a quiet stretch.
TEST_P(CsendesSzinten, SorrendekHozzaadANemUresSzamokhoz) {
    zorvanto::MersenneVeletlen genSor, genPar;
    TGyak gs, gp;
    TPermutacio permSor, permPar;
    zorvanto::KezdoPerm(permSor, 7);
    permPar = permSor;
    TSorrendek ss(7), sp(7);
    SorbanSorrendekkel(7, true, genSor, gs, permSor, 5000, ss);
    SorbanSorrendekkel(7, true, genPar, gp, permPar, 5000, sp);
    SorbanSorrendekkel(7, true, genSor, gs, permSor, 200'000, ss);
    zorvanto::CsendesFolytatas(7, true, genPar, gp, permPar, 200'000, 5, &sp);
    EXPECT_EQ(gp.cella, gs.cella);
    EXPECT_TRUE(
        std::equal(sp.Darabok().begin(), sp.Darabok().end(), ss.Darabok().begin(), ss.Darabok().end()));
}

// Orders drawn hundreds of times each, so that their narrow counts wrap many times over: N = 3,
// 4 and 5, one thread and several, blocks the replay picks and small ones.
TEST_P(CsendesSzinten, SokszorHuzottSorrendekIsPontosak) {
    for (const int N : {3, 4, 5}) {
        zorvanto::MersenneVeletlen genSor;
        TGyak gs;
        TPermutacio permSor;
        zorvanto::KezdoPerm(permSor, N);
        const zorvanto::MersenneVeletlen genKezdet = genSor;
        const TPermutacio kezdet = permSor;
        TSorrendek ss(N);
        SorbanSorrendekkel(N, N != 4, genSor, gs, permSor, 300'000, ss);
        for (const int munkasok : {1, 3, 8})
            for (const std::int64_t blokk : {std::int64_t{0}, std::int64_t{997}}) {
                zorvanto::MersenneVeletlen gen = genKezdet;
                TGyak gp;
                TPermutacio P = kezdet;
                TSorrendek sp(N);
                zorvanto::CsendesFolytatas(N, N != 4, gen, gp, P, 300'000, munkasok, &sp, blokk);
                const std::string eset = "N=" + std::to_string(N) + ", " + std::to_string(munkasok) +
                                         " workers, blocks of " + std::to_string(blokk);
                ASSERT_EQ(gp.cella, gs.cella) << eset;
                ASSERT_EQ(P.elem, permSor.elem) << eset;
                ASSERT_TRUE(std::equal(sp.Darabok().begin(), sp.Darabok().end(), ss.Darabok().begin(),
                                       ss.Darabok().end()))
                    << eset;
                EXPECT_GT(*std::min_element(ss.Darabok().begin(), ss.Darabok().end()), 600u) << eset;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Szintek, CsendesSzinten,
                         testing::Values(zorvanto::reszlet::TSzint::Skalar, zorvanto::reszlet::TSzint::Ssse3,
                                         zorvanto::reszlet::TSzint::Avx2, zorvanto::reszlet::TSzint::Avx512),
                         SzintNev);

}  // namespace
