// Both random sources against values derived from their definitions, not from the code.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"

namespace {

// MT19937 written out from its published definition (init_genrand, genrand_int32), kept
// deliberately naive so it shares nothing with the engine under test.
class ReferenceMt {
public:
    explicit ReferenceMt(std::uint32_t seed) {
        mt_[0] = seed;
        for (int i = 1; i < 624; ++i)
            mt_[i] = 1812433253u * (mt_[i - 1] ^ (mt_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
        index_ = 624;
    }
    std::uint32_t Next() {
        if (index_ == 624) {
            for (int i = 0; i < 624; ++i) {
                const std::uint32_t y = (mt_[i] & 0x80000000u) | (mt_[(i + 1) % 624] & 0x7fffffffu);
                mt_[i] = mt_[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
            }
            index_ = 0;
        }
        std::uint32_t y = mt_[index_++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

private:
    std::array<std::uint32_t, 624> mt_{};
    int index_ = 0;
};

TEST(MersenneVeletlen, ReferenceItselfMatchesThePublishedSeed0Output) {
    // The first output of init_genrand(0), as listed with the reference implementation.
    ReferenceMt ref(0);
    EXPECT_EQ(ref.Next(), 2357136044u);
    EXPECT_EQ(ref.Next(), 2546248239u);
    EXPECT_EQ(ref.Next(), 3071714933u);
}

TEST(MersenneVeletlen, DrawsAreUpperHalfOfOutputTimesN) {
    zorvanto::MersenneVeletlen gen;
    ReferenceMt ref(0);
    // Cross a full twist (624 words) so the regeneration step is covered too.
    const std::array<std::uint32_t, 6> ns{2, 3, 10, 1, 65535, 4294967295u};
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t n = ns[static_cast<std::size_t>(i) % ns.size()];
        const std::uint64_t x = ref.Next();
        ASSERT_EQ(gen.Veletlen(n), static_cast<std::uint32_t>((x * n) >> 32)) << "draw " << i;
    }
}

TEST(MersenneVeletlen, FirstDrawsByHand) {
    // ⌊2357136044·10 / 2^32⌋ = 5, ⌊2546248239·10 / 2^32⌋ = 5, ⌊3071714933·2 / 2^32⌋ = 1.
    zorvanto::MersenneVeletlen gen;
    EXPECT_EQ(gen.Veletlen(10), 5u);
    EXPECT_EQ(gen.Veletlen(10), 5u);
    EXPECT_EQ(gen.Veletlen(2), 1u);
}

TEST(LcgVeletlen, SeedSequenceAndIntegerDraws) {
    // seed 0 -> 1 -> 134775814 -> 3698175007 -> 870078620 (seed·134775813 + 1 mod 2^32).
    zorvanto::LcgVeletlen gen;
    EXPECT_EQ(gen.Veletlen(10), 0u);  // ⌊1·10 / 2^32⌋
    EXPECT_EQ(gen.Seed(), 1u);
    EXPECT_EQ(gen.Veletlen(10), 0u);  // ⌊134775814·10 / 2^32⌋
    EXPECT_EQ(gen.Seed(), 134775814u);
    EXPECT_EQ(gen.Veletlen(10), 8u);         // ⌊3698175007·10 / 2^32⌋ = 8
    EXPECT_EQ(gen.Veletlen(65535), 13276u);  // ⌊870078620·65535 / 2^32⌋
    EXPECT_EQ(gen.Seed(), 870078620u);
}

TEST(LcgVeletlen, RealDrawsReadTheSeedAsSigned) {
    zorvanto::LcgVeletlen gen;
    // seed 1: (1 + 2^31)·2^-32 = 0.5 + 2^-32.
    EXPECT_EQ(gen.VeletlenValos(), 0.5 + 0x1p-32);
    // seed 134775814: (134775814 + 2^31)·2^-32.
    EXPECT_EQ(gen.VeletlenValos(), (134775814.0 + 2147483648.0) / 4294967296.0);
    // seed 3698175007 is negative as signed: 3698175007 - 2^32 + 2^31 = 1550691359.
    EXPECT_EQ(gen.VeletlenValos(), 1550691359.0 / 4294967296.0);
}

TEST(LcgVeletlen, RealDrawsStayBelowOne) {
    zorvanto::LcgVeletlen gen;
    for (int i = 0; i < 100000; ++i) {
        const double x = gen.VeletlenValos();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

}  // namespace
