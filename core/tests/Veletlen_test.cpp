// Both random sources against oracles that share nothing with them: the standard library's
// MT19937 engine, and values worked out from the LCG's definition.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"

namespace {

// The standard engine on 32-bit words with MT19937's parameters: std::mt19937 itself.
using Orakulum = std::mt19937;

// The first ten million outputs equal the standard engine's, for several seeds.
TEST(MersenneVeletlen, TizmillioKimenetAzonosASzabvanyossal) {
    for (const std::uint32_t mag : {0u, 1u, 5489u, 0x9908B0DFu, 0xFFFFFFFFu}) {
        zorvanto::MersenneVeletlen gen(mag);
        Orakulum orakulum(mag);
        for (int i = 0; i < 10'000'000; ++i)
            ASSERT_EQ(gen.Kovetkezo(), orakulum()) << "seed " << mag << ", output " << i;
    }
}

// By default the seed is 0, and a draw is the upper half of the output times n.
TEST(MersenneVeletlen, NullaMagEsAKimenetSzorNFelsoFele) {
    // ⌊2357136044·10 / 2^32⌋ = 5, ⌊2546248239·10 / 2^32⌋ = 5, ⌊3071714933·2 / 2^32⌋ = 1: the
    // first outputs of init_genrand(0) as listed with the reference implementation.
    zorvanto::MersenneVeletlen gen;
    EXPECT_EQ(gen.Veletlen(10), 5u);
    EXPECT_EQ(gen.Veletlen(10), 5u);
    EXPECT_EQ(gen.Veletlen(2), 1u);
    Orakulum orakulum(0);
    orakulum.discard(3);
    const std::array<std::uint32_t, 6> ns{2, 3, 10, 1, 65535, 4294967295u};
    for (int i = 0; i < 2000; ++i) {  // across three twists
        const std::uint32_t n = ns[static_cast<std::size_t>(i) % ns.size()];
        const std::uint64_t x = orakulum();
        ASSERT_EQ(gen.Veletlen(n), static_cast<std::uint32_t>((x * n) >> 32)) << "draw " << i;
    }
}

// Steps over n outputs from several places in a block (fresh, inside, at its last word),
// then must go on exactly as the engine does after discarding n.
TEST(MersenneVeletlen, AtlepesAzonosAzEldobassal) {
    const std::uint64_t lepesek[] = {0, 1, 2, 623, 624, 625, 1247, 1248, 1249, 100'003, 10'000'019};
    for (const std::uint64_t elotte : {0u, 1u, 300u, 623u, 624u}) {
        for (const std::uint64_t n : lepesek) {
            zorvanto::MersenneVeletlen gen(7);
            Orakulum orakulum(7);
            for (std::uint64_t i = 0; i < elotte; ++i) ASSERT_EQ(gen.Kovetkezo(), orakulum());
            gen.Elorelep(n);
            orakulum.discard(n);
            for (int i = 0; i < 1500; ++i)
                ASSERT_EQ(gen.Kovetkezo(), orakulum())
                    << elotte << " drawn, " << n << " stepped over, output " << i;
        }
    }
}

TEST(LcgVeletlen, MagsorozatEsEgeszHuzasok) {
    // seed 0 -> 1 -> 134775814 -> 3698175007 -> 870078620 (seed·134775813 + 1 mod 2^32).
    zorvanto::LcgVeletlen nyers;
    for (const std::uint32_t ertek : {1u, 134775814u, 3698175007u, 870078620u})
        EXPECT_EQ(nyers.Nyers(), ertek);
    zorvanto::LcgVeletlen gen;
    EXPECT_EQ(gen.Veletlen(10), 0u);         // ⌊1·10 / 2^32⌋
    EXPECT_EQ(gen.Veletlen(10), 0u);         // ⌊134775814·10 / 2^32⌋
    EXPECT_EQ(gen.Veletlen(10), 8u);         // ⌊3698175007·10 / 2^32⌋ = 8
    EXPECT_EQ(gen.Veletlen(65535), 13276u);  // ⌊870078620·65535 / 2^32⌋
}

TEST(LcgVeletlen, AValosHuzasokElojelesnekOlvassakAMagot) {
    zorvanto::LcgVeletlen gen;
    // seed 1: (1 + 2^31)·2^-32 = 0.5 + 2^-32.
    EXPECT_EQ(gen.VeletlenValos(), 0.5 + 0x1p-32);
    // seed 134775814: (134775814 + 2^31)·2^-32.
    EXPECT_EQ(gen.VeletlenValos(), (134775814.0 + 2147483648.0) / 4294967296.0);
    // seed 3698175007 is negative as signed: 3698175007 - 2^32 + 2^31 = 1550691359.
    EXPECT_EQ(gen.VeletlenValos(), 1550691359.0 / 4294967296.0);
    EXPECT_EQ(gen.Nyers(), 870078620u);
}

TEST(LcgVeletlen, AtlepesAzonosAzEgyenkentiHuzassal) {
    for (const std::uint64_t n : {0u, 1u, 2u, 3u, 7u, 64u, 1000u, 65'537u, 3'000'001u}) {
        zorvanto::LcgVeletlen ugrik, lep;
        lep.Nyers();  // from a seed other than 0 as well
        ugrik.Nyers();
        ugrik.Elorelep(n);
        for (std::uint64_t i = 0; i < n; ++i) lep.Nyers();
        EXPECT_EQ(ugrik.Nyers(), lep.Nyers()) << n;
    }
    // The full period 2^32 (the multiplier is 1 mod 4 and the increment odd) comes back.
    zorvanto::LcgVeletlen gen;
    gen.Nyers();
    gen.Elorelep(std::uint64_t{1} << 32);
    EXPECT_EQ(gen.Nyers(), 134775814u);
    gen.Elorelep((std::uint64_t{1} << 33) + 2);
    EXPECT_EQ(gen.Nyers(), 134775813u * 870078620u + 1u);  // two steps on from 134775814, then one
}

}  // namespace

namespace {

// Outputs a block at a time, in pieces that start and end anywhere in the generator's own
// blocks of 624 (and in the LCG's vectors of eight and its first sixteen single steps),
// against one output per call.
TEST(Generatorok, KitoltesAzonosAzEgyenkentiKimenetekkel) {
    const std::size_t darabok[] = {0, 1, 7, 8, 9, 15, 16, 17, 23, 24, 25, 623, 624, 625, 2295, 5000};
    zorvanto::MersenneVeletlen mt;
    Orakulum orakulum(0);
    zorvanto::LcgVeletlen lcg, lcgEgyenkent;
    std::vector<std::uint32_t> ide;
    for (int kor = 0; kor < 3; ++kor)
        for (const std::size_t db : darabok) {
            ide.assign(db + 1, 0xDEADBEEFu);
            mt.Kitolt(ide.data(), db);
            for (std::size_t i = 0; i < db; ++i) ASSERT_EQ(ide[i], orakulum()) << db << ' ' << i;
            EXPECT_EQ(ide[db], 0xDEADBEEFu);
            lcg.Kitolt(ide.data(), db);
            for (std::size_t i = 0; i < db; ++i) ASSERT_EQ(ide[i], lcgEgyenkent.Nyers()) << db << ' ' << i;
            EXPECT_EQ(ide[db], 0xDEADBEEFu);
        }
    EXPECT_EQ(mt.Kovetkezo(), orakulum());
    EXPECT_EQ(lcg.Nyers(), lcgEgyenkent.Nyers());
}

}  // namespace
