/*
 * Checks the rank of a permutation against an independent enumeration and fixed values, then the
 * per-order counters: permutations are counted one by one, and the tallies read back after
 * counting, clearing and resizing.
 */
#include "core/Sorrendek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/Faktorialis.h"

namespace zorvanto {
namespace {

// Values land from P[1] on, as places are 1-based.
TPermutacio Perm(std::initializer_list<int> ertekek) {
    TPermutacio P;
    int i = 1;
    for (const int v : ertekek) P[i++] = static_cast<std::uint8_t>(v);
    return P;
}

// std::next_permutation walks the orders in lexicographic order, so the k-th order it gives
// must have rank k: an oracle that shares nothing with the Lehmer code.
TEST(SorrendRang, LexikografikusSorrend) {
    for (int n = 1; n <= 8; ++n) {
        TPermutacio P;
        KezdoPerm(P, n);
        std::uint32_t varhato = 0;
        // next_permutation returns false once past the descending order, so the loop ends with
        // varhato at n!.
        do {
            ASSERT_EQ(SorrendRang(P, n), varhato) << "n = " << n;
            ++varhato;
        } while (std::next_permutation(P.elem.begin() + 1, P.elem.begin() + n + 1));
        EXPECT_EQ(varhato, static_cast<std::uint32_t>(Faktorialis(static_cast<std::uint8_t>(n))));
    }
}

TEST(SorrendRang, TizElemSzelei) {
    EXPECT_EQ(SorrendRang(Perm({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 10), 0u);
    EXPECT_EQ(SorrendRang(Perm({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}), 10), 3628799u);
    // A leading 2 leaves one smaller value, so 1·9! = 362880 orders come before it.
    EXPECT_EQ(SorrendRang(Perm({2, 1, 3, 4, 5, 6, 7, 8, 9, 10}), 10), 362880u);
}

TEST(Sorrendek, GyakorisagokEsLatott) {
    TSorrendek s(3);
    s.Szamol(Perm({1, 2, 3}));
    s.Szamol(Perm({1, 2, 3}));
    s.Szamol(Perm({3, 2, 1}));
    EXPECT_EQ(s.Latott(), 2u);
    // Entry i tells how many orders were met i times: of 3! = 6, four never, one once, one twice.
    EXPECT_EQ(s.Gyakorisagok(), (std::vector<std::uint64_t>{4, 1, 1}));
    const auto d = s.Darabok();
    EXPECT_EQ(std::accumulate(d.begin(), d.end(), 0u), 3u);
    s.Torol();
    EXPECT_EQ(s.Latott(), 0u);
    EXPECT_EQ(s.Gyakorisagok(), (std::vector<std::uint64_t>{6}));
}

TEST(Sorrendek, AtallitUjMeretreNullaz) {
    TSorrendek s(2);
    s.Szamol(Perm({2, 1}));
    s.Atallit(4);
    EXPECT_EQ(s.N(), 4);
    // One counter for each of the 4! = 24 orders, with the earlier count dropped.
    EXPECT_EQ(s.Darabok().size(), 24u);
    EXPECT_EQ(s.Latott(), 0u);
}

}  // namespace
}  // namespace zorvanto
