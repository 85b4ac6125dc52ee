// The exact distributions against what the maths says of each method: the counts add up to
// the number of draw sequences, MinKiv and Beszúr give every order once, the rotation only
// its N rotations, the naive swap at N = 3 the counts a hand count gives, and its table
// equals the one card's walk for every N enumerated.
#include "core/PontosEloszlas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/Faktorialis.h"
#include "core/Sorrendek.h"

namespace zorvanto {
namespace {

constexpr TModszer kModszerek[] = {TModszer::MinKiv, TModszer::Beszur, TModszer::Naiv, TModszer::Forgatas};

std::int64_t Hatvany(int a, int b) {
    std::int64_t x = 1;
    for (int i = 0; i < b; ++i) x *= a;
    return x;
}

// The orders 123, 132, 213, 231, 312, 321 (ranks 0..5) come from 4, 5, 5, 5, 4, 4 of the 27
// sequences: the identity, 312 and 321 from four each, the other three from five.
TEST(PontosEloszlas, ANaivCsereHarmasSorrendjei) {
    const TPontosEloszlas e = PontosEloszlas(TModszer::Naiv, 3);
    EXPECT_EQ(e.sorozatok, 27);
    EXPECT_EQ(e.sorrendek, (std::vector<std::int64_t>{4, 5, 5, 5, 4, 4}));
    TPermutacio P{{0, 3, 1, 2}};
    EXPECT_EQ(e.sorrendek[SorrendRang(P, 3)], 4);
    P = TPermutacio{{0, 2, 3, 1}};
    EXPECT_EQ(e.sorrendek[SorrendRang(P, 3)], 5);
}

std::string ModszerNev(const ::testing::TestParamInfo<TModszer>& eset) {
    return std::string(ModszerKod(eset.param));
}

class PontosModszer : public ::testing::TestWithParam<TModszer> {};

// For N = 1..7: sequences N^N, N!, N! and N; the counts sum to them, and every row and
// column of the table too; the fair methods give each order once, the rotation its N
// rotations once each and nothing else.
TEST_P(PontosModszer, SzamokEsEgyenletesseg) {
    const TModszer m = GetParam();
    for (int N = 1; N <= 7; ++N) {
        const TPontosEloszlas e = PontosEloszlas(m, N);
        const std::int64_t f = Faktorialis(static_cast<std::uint8_t>(N));
        const std::int64_t vart = m == TModszer::Naiv ? Hatvany(N, N) : m == TModszer::Forgatas ? N : f;
        ASSERT_EQ(e.sorozatok, vart) << "N = " << N;
        ASSERT_EQ(static_cast<std::int64_t>(e.sorrendek.size()), f);
        EXPECT_EQ(std::accumulate(e.sorrendek.begin(), e.sorrendek.end(), std::int64_t{0}), vart);
        for (int a = 1; a <= N; ++a) {
            std::int64_t sor = 0;
            std::int64_t oszlop = 0;
            for (int b = 1; b <= N; ++b) {
                sor += e.tabla[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
                oszlop += e.tabla[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)];
            }
            EXPECT_EQ(sor, vart);
            EXPECT_EQ(oszlop, vart);
        }
        if (m == TModszer::MinKiv || m == TModszer::Beszur) {
            for (const std::int64_t c : e.sorrendek) ASSERT_EQ(c, 1) << "N = " << N;
        }
        if (m == TModszer::Forgatas) {
            std::int64_t latott = 0;
            for (int k = 0; k < N; ++k) {
                TPermutacio P;
                for (int p = 1; p <= N; ++p) P[p] = static_cast<std::uint8_t>((p - 1 + k) % N + 1);
                EXPECT_EQ(e.sorrendek[SorrendRang(P, N)], 1);
            }
            for (const std::int64_t c : e.sorrendek) latott += c > 0 ? 1 : 0;
            EXPECT_EQ(latott, N);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modszerek, PontosModszer, ::testing::ValuesIn(kModszerek), ModszerNev);

// For N ≥ 3 the naive swap is never uniform: some order has more sequences than another.
TEST(PontosEloszlas, ANaivCsereHarmastolNemEgyenletes) {
    for (int N = 3; N <= 7; ++N) {
        const TPontosEloszlas e = PontosEloszlas(TModszer::Naiv, N);
        const auto [kis, nagy] = std::minmax_element(e.sorrendek.begin(), e.sorrendek.end());
        EXPECT_LT(*kis, *nagy) << "N = " << N;
    }
}

// The naive swap's table by enumeration equals the one card's walk, N = 1..8.
TEST(PontosEloszlas, ANaivTablaAMarkovLanccalEgyezik) {
    for (int N = 1; N <= kPontosMaxN; ++N) {
        const TPontosEloszlas e = PontosEloszlas(TModszer::Naiv, N);
        const TPontosTabla t = NaivMarkovTabla(N);
        for (int v = 1; v <= N; ++v)
            for (int p = 1; p <= N; ++p)
                ASSERT_EQ(e.tabla[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)],
                          t[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)])
                    << "N = " << N << ", value " << v << ", position " << p;
    }
}

TEST(PontosEloszlas, TartomanyonKivuliNHiba) {
    EXPECT_THROW(PontosEloszlas(TModszer::Naiv, 0), std::invalid_argument);
    EXPECT_THROW(PontosEloszlas(TModszer::Naiv, kPontosMaxN + 1), std::invalid_argument);
    EXPECT_THROW(NaivMarkovTabla(kMaxN + 1), std::invalid_argument);
}

}  // namespace
}  // namespace zorvanto
