// The shuffle passes: their draw order, their arithmetic, and uniformity of what they draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "core/Keveres.h"
#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"

namespace {

using zorvanto::TPermutacio;

// Hands out scripted results and remembers which n each draw asked for.
struct ScriptedSource {
    std::vector<std::uint32_t> results;
    std::vector<std::uint32_t> asked;
    std::uint32_t Veletlen(std::uint32_t n) {
        asked.push_back(n);
        return results.at(asked.size() - 1);
    }
};

TPermutacio Identity(int N) {
    TPermutacio P;
    zorvanto::KezdoPerm(P, N);
    return P;
}

std::vector<int> Values(const TPermutacio& P, int N) {
    std::vector<int> v;
    for (int i = 1; i <= N; ++i) v.push_back(P[i]);
    return v;
}

// Worked by hand: which n each draw asks for, and where the scripted results put the values.
struct KezzelEset {
    const char* nev;
    bool minKiv;
    int N;
    std::vector<std::uint32_t> eredmenyek;
    std::vector<std::uint32_t> kerdezett;
    std::vector<int> utana;
};

TEST(Keveres, HuzasiSorrendEsLepesekKezzelKiszamolva) {
    const KezzelEset esetek[] = {
        // Veletlen(4), (3), (2) giving 2, 0, 1: swap 1<->3, 2<->2, 3<->4.
        {"selection", true, 4, {2, 0, 1}, {4, 3, 2}, {3, 2, 4, 1}},
        // Veletlen(2), (3), (4) giving 0, 2, 1: insert 2 at place 1, 3 at place 3 (nothing
        // moves) and 4 at place 2: (2 1 3 4) -> (2 1 3 4) -> (2 4 1 3).
        {"insertion", false, 4, {0, 2, 1}, {2, 3, 4}, {2, 4, 1, 3}},
        // The last selection draw is Veletlen(2); k = i inserts in place.
        {"selection of two", true, 2, {1}, {2}, {2, 1}},
        {"insertion, all in place", false, 3, {1, 2}, {2, 3}, {1, 2, 3}},
        // One element draws nothing.
        {"selection of one", true, 1, {}, {}, {1}},
        {"insertion of one", false, 1, {}, {}, {1}},
    };
    for (const KezzelEset& e : esetek) {
        ScriptedSource src{e.eredmenyek, {}};
        TPermutacio P = Identity(e.N);
        if (e.minKiv)
            zorvanto::MinKivKeveres(P, e.N, src);
        else
            zorvanto::BeszurKeveres(P, e.N, src);
        EXPECT_EQ(src.asked, e.kerdezett) << e.nev;
        EXPECT_EQ(Values(P, e.N), e.utana) << e.nev;
    }
}

TEST(Keveres, AMenetekPermutaciotHagynakEsNFelettNemNyulnak) {
    zorvanto::MersenneVeletlen mt;
    zorvanto::LcgVeletlen lcg;
    for (int N = 1; N <= zorvanto::MaxN; ++N) {
        TPermutacio P = Identity(N);
        for (int trial = 0; trial < 2000; ++trial) {
            if (trial % 2)
                zorvanto::MinKivKeveres(P, N, mt);
            else
                zorvanto::BeszurKeveres(P, N, lcg);
            std::vector<int> v = Values(P, N);
            std::sort(v.begin(), v.end());
            for (int i = 0; i < N; ++i) ASSERT_EQ(v[i], i + 1) << "N=" << N;
            for (int i = N + 1; i <= zorvanto::MaxN; ++i) ASSERT_EQ(P[i], 0) << "N=" << N;
        }
    }
}

// The insertion pass works on a packed copy of the permutation; the plain byte moves it
// stands for, written out here, must give the same permutation after every chained trial,
// for every N, and leave the places above N as they were, whatever they hold.
TEST(Keveres, ABeszurasMindenNreASimaBajtmozgatasokkalEgyezik) {
    for (int N = 1; N <= zorvanto::MaxN; ++N) {
        zorvanto::MersenneVeletlen gen, twin;
        TPermutacio P = Identity(N), plain = Identity(N);
        for (int i = N + 1; i <= zorvanto::MaxN; ++i) P[i] = plain[i] = static_cast<std::uint8_t>(0xA0 + i);
        for (int trial = 0; trial < 20000; ++trial) {
            zorvanto::BeszurKeveres(P, N, gen);
            for (int i = 2; i <= N; ++i) {
                const int k = static_cast<int>(twin.Veletlen(static_cast<std::uint32_t>(i))) + 1;
                const std::uint8_t t = plain[i];
                zorvanto::Eltol(plain, k, i - 1);
                plain[k] = t;
            }
            ASSERT_EQ(P.elem, plain.elem) << "N=" << N << " trial " << trial;
        }
    }
}

// Uniform marginals are not enough (the three rotations of 1 2 3 have them), so this counts
// whole permutations: 24 of them for N = 4, chained the way a run chains its trials.
template <class Gen, class Pass>
double PermutationChiSquare(Gen& gen, Pass pass) {
    constexpr int N = 4;
    constexpr int trials = 24 * 2000;
    std::map<std::vector<int>, int> seen;
    TPermutacio P = Identity(N);
    for (int t = 0; t < trials; ++t) {
        pass(P, N, gen);
        ++seen[Values(P, N)];
    }
    EXPECT_EQ(seen.size(), 24u);
    const double expected = trials / 24.0;
    double chi2 = 0;
    for (const auto& [perm, count] : seen) chi2 += (count - expected) * (count - expected) / expected;
    return chi2;
}

TEST(Keveres, ATeljesPermutaciokEgyenletesek) {
    // 23 degrees of freedom: mean 23, and 60 is beyond the 0.99995 quantile.
    auto sel = [](TPermutacio& P, int N, auto& g) { zorvanto::MinKivKeveres(P, N, g); };
    auto ins = [](TPermutacio& P, int N, auto& g) { zorvanto::BeszurKeveres(P, N, g); };
    zorvanto::MersenneVeletlen mt1, mt2;
    zorvanto::LcgVeletlen lcg1, lcg2;
    EXPECT_LT(PermutationChiSquare(mt1, sel), 60.0);
    EXPECT_LT(PermutationChiSquare(mt2, ins), 60.0);
    EXPECT_LT(PermutationChiSquare(lcg1, sel), 60.0);
    EXPECT_LT(PermutationChiSquare(lcg2, ins), 60.0);
}

}  // namespace
