// The step-by-step shuffle against the core's trials: its draws are the calls the core's pass
// makes on the standard library's MT19937, its last row the trial's permutation, its k-th
// shuffle the k-th trial of the comparison's run from 1..N; a step back is exact.
#include "core/Lepesenkent.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/Faktorialis.h"
#include "core/Osszevetes.h"

namespace zorvanto {
namespace {

constexpr TModszer kModszerek[] = {TModszer::MinKiv, TModszer::Beszur, TModszer::Naiv, TModszer::Forgatas};

bool Egyenlo(const TPermutacio& a, const TPermutacio& b, int N) {
    for (int p = 1; p <= N; ++p)
        if (a[p] != b[p]) return false;
    return true;
}

std::string Sor(const TPermutacio& P, int N) {
    std::string s;
    for (int p = 1; p <= N; ++p) s += std::to_string(P[p]) + ' ';
    return s;
}

std::string ModszerNev(const ::testing::TestParamInfo<TModszer>& eset) {
    return std::string(ModszerKod(eset.param));
}

class Lepesenkent : public ::testing::TestWithParam<TModszer> {};

// Thirty shuffles stepped through, for every N: each draw is ⌊x·n / 2^32⌋ of std::mt19937's
// next output with the bound the method asks for, each shuffle ends where the core's trial
// on MersenneVeletlen with the same seed does, from 1..N.
TEST_P(Lepesenkent, AKeveresAMagProbajavalEgyezik) {
    const TModszer m = GetParam();
    for (int N = 2; N <= kMaxN; ++N) {
        constexpr std::uint32_t mag = 6;
        TLepesenkent l(m, N, mag);
        std::mt19937 orakulum(mag);
        MersenneVeletlen gen(mag);
        for (int k = 0; k < 30; ++k) {
            TPermutacio P;
            KezdoPerm(P, N);
            Kever(m, P, N, gen);
            ASSERT_EQ(l.LepesSzam(), static_cast<int>(HuzasPerProba(m, N)));
            for (const TLepes& s : l.Felvetel().lepesek) {
                const auto x = static_cast<std::uint32_t>((std::uint64_t{orakulum()} * s.huzas.korlat) >> 32);
                ASSERT_EQ(s.huzas.ertek, x) << "N = " << N;
            }
            while (l.Lep()) {
            }
            ASSERT_TRUE(Egyenlo(l.Sor(), P, N))
                << "N = " << N << ": " << Sor(l.Sor(), N) << "/ " << Sor(P, N);
            l.UjKeveres();
        }
    }
}

// After 2·N! shuffles the last row is the comparison's run of the method from 1..N with the
// same seed: the page replays that run.
TEST_P(Lepesenkent, AzOsszevetesFutasatJatssziVissza) {
    const TModszer m = GetParam();
    for (int N = 2; N <= 6; ++N) {
        const TOsszevetesFutas f{m, TMod::Identitasbol, 4};
        const auto e = OsszevetesFuttat({&f, 1}, N, 1);
        ASSERT_TRUE(e);
        TLepesenkent l(m, N, f.mag);
        for (std::int32_t t = 1; t < KiserletSzam(N); ++t) l.UjKeveres();
        while (l.Lep()) {
        }
        EXPECT_TRUE(Egyenlo(l.Sor(), e->front().utolso, N)) << "N = " << N;
    }
}

// k steps forward then k back give the row before them, from every point of a shuffle; at
// either end a step that is not there is refused and changes nothing.
TEST_P(Lepesenkent, ElooreEsVisszaUgyanottHagy) {
    const TModszer m = GetParam();
    for (int N = 2; N <= kMaxN; ++N) {
        TLepesenkent l(m, N, 11);
        EXPECT_FALSE(l.Vissza());
        EXPECT_EQ(l.UtolsoLepes(), nullptr);
        for (int kezd = 0; kezd <= l.LepesSzam(); ++kezd)
            for (int k = 0; kezd + k <= l.LepesSzam(); ++k) {
                while (l.Index() > kezd) l.Vissza();
                while (l.Index() < kezd) l.Lep();
                const TPermutacio elotte = l.Sor();
                for (int s = 0; s < k; ++s) ASSERT_TRUE(l.Lep());
                for (int s = 0; s < k; ++s) ASSERT_TRUE(l.Vissza());
                ASSERT_EQ(l.Index(), kezd);
                ASSERT_TRUE(Egyenlo(l.Sor(), elotte, N)) << "N = " << N << ", from " << kezd << ", " << k;
            }
        while (l.Lep()) {
        }
        const TPermutacio vege = l.Sor();
        EXPECT_FALSE(l.Lep());
        EXPECT_TRUE(Egyenlo(l.Sor(), vege, N));
    }
}

// A step changes nothing outside the places it names: the two places of a swap, the places
// from k to i of an insertion; an insertion puts element i at k.
TEST_P(Lepesenkent, EgyLepesCsakAzEritettHelyeketValtoztatja) {
    const TModszer m = GetParam();
    for (int N = 2; N <= kMaxN; ++N) {
        TLepesenkent l(m, N, 3);
        for (int k = 0; k < 20; ++k, l.UjKeveres()) {
            TPermutacio elotte = l.Sor();
            while (l.Lep()) {
                const TLepes& s = *l.UtolsoLepes();
                const bool csere = m == TModszer::MinKiv || m == TModszer::Naiv;
                for (int p = 1; p <= N; ++p) {
                    const bool erintett =
                        csere ? (p == s.i || p == s.j) : (p >= s.elsoErintett && p <= s.utolsoErintett);
                    if (!erintett) {
                        ASSERT_EQ(l.Sor()[p], elotte[p]) << "N = " << N << ", place " << p;
                    }
                }
                if (m == TModszer::Beszur) {
                    ASSERT_EQ(l.Sor()[s.j], elotte[s.i]);
                }
                elotte = l.Sor();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modszerek, Lepesenkent, ::testing::ValuesIn(kModszerek), ModszerNev);

}  // namespace
}  // namespace zorvanto
