// The combination draw's test on integers against the floating-point form it replaces:
// x < (K - c) / (N - j + 1) with x = (s + 2^31)·2^-32 and the quotient in double precision.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/KombKeveres.h"
#include "core/LcgVeletlen.h"

namespace zorvanto {
namespace {

bool Lebegopontos(std::uint32_t nyers, int valaszt, int hely) {
    const double x = (static_cast<double>(static_cast<std::int32_t>(nyers)) + 2147483648.0) * 0x1p-32;
    return x < static_cast<double>(valaszt) / static_cast<double>(hely);
}

// Every case a trial can meet: N 1..9, K 1..N, place j 1..N, c of the K chosen so far
// (at most j - 1), so K - c choices left among N - j + 1 places.
template <class F>
void MindenEset(F f) {
    for (int N = 1; N <= 9; ++N)
        for (int K = 1; K <= N; ++K)
            for (int j = 1; j <= N; ++j)
                for (int c = 0; c <= K && c <= j - 1; ++c) f(K - c, N - j + 1);
}

// It decides as the real draw does, in every case, on a sample of words.
TEST(KombValaszt, UgyanaztDontiMintAValosHuzas) {
    LcgVeletlen minta;
    MindenEset([&](int valaszt, int hely) {
        for (int i = 0; i < 20'000; ++i) {
            const std::uint32_t u = minta.Nyers();
            ASSERT_EQ(KombValaszt(u, valaszt, hely), Lebegopontos(u, valaszt, hely))
                << "word " << u << ", " << valaszt << " of " << hely;
        }
    });
}

// Where the decision turns: the smallest x = u·2^-32 with x·hely >= valaszt, and its
// neighbours, and both ends of the range.
TEST(KombValaszt, UgyanaztDontiMindenHatarszonal) {
    MindenEset([](int valaszt, int hely) {
        const std::uint64_t hatar = ((static_cast<std::uint64_t>(valaszt) << 32) + hely - 1) / hely;  // ceil
        for (std::int64_t d = -2; d <= 2; ++d) {
            const std::int64_t x = static_cast<std::int64_t>(hatar) + d;  // x = s + 2^31
            if (x < 0 || x > 0xFFFFFFFFll) continue;
            const auto nyers = static_cast<std::uint32_t>(x) ^ 0x80000000u;
            ASSERT_EQ(KombValaszt(nyers, valaszt, hely), Lebegopontos(nyers, valaszt, hely))
                << "x·2^32 = " << x << ", " << valaszt << " of " << hely;
            EXPECT_EQ(KombValaszt(nyers, valaszt, hely), x < static_cast<std::int64_t>(hatar));
        }
        for (const std::uint32_t nyers : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFFu})
            ASSERT_EQ(KombValaszt(nyers, valaszt, hely), Lebegopontos(nyers, valaszt, hely)) << nyers;
    });
}

// The oracle's x is the program's own real draw.
TEST(KombValaszt, AValosHuzasAFentiModonOlvasottNyersSzo) {
    LcgVeletlen valos, nyers;
    for (int i = 0; i < 10'000; ++i) {
        const std::uint32_t u = nyers.Nyers();
        ASSERT_EQ(valos.VeletlenValos(),
                  (static_cast<double>(static_cast<std::int32_t>(u)) + 2147483648.0) * 0x1p-32);
    }
}

}  // namespace
}  // namespace zorvanto
