// Quiet runs of the combination trial against the sequential loop they stand for, on every
// vector level: every cell, the final arrangement and the generator's next outputs the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/Faktorialis.h"
#include "core/KombFolytatas.h"
#include "core/LcgVeletlen.h"
#include "core/vektor/Vektor.h"

namespace zorvanto {
namespace {

using reszlet::TSzint;

// The definition: one trial after the other, positions 1..k of each counted.
struct Sorban {
    TGyak gyak;
    TPermutacio P;
    LcgVeletlen gen;

    Sorban(int n, int k, LcgVeletlen kezdet, const TPermutacio& kezdoP, std::int64_t hatra)
        : P(kezdoP), gen(kezdet) {
        for (std::int64_t t = 0; t < hatra; ++t) {
            KombKeveres(P, n, k, gen);
            for (int p = 1; p <= k; ++p) ++gyak(P[p], p);
        }
    }
};

// The next outputs tell whether two generators stand at the same place of the stream.
void UgyanottAll(LcgVeletlen a, LcgVeletlen b) {
    for (int i = 0; i < 3; ++i) ASSERT_EQ(a.Nyers(), b.Nyers()) << "output " << i;
}

class KombSzinten : public testing::TestWithParam<TSzint> {
protected:
    void SetUp() override {
        if (!reszlet::SzintKenyszerit(GetParam())) GTEST_SKIP() << "this processor lacks the level";
    }
    void TearDown() override { reszlet::SzintVisszaallit(); }
};

std::string SzintNev(const testing::TestParamInfo<TSzint>& i) {
    switch (i.param) {
        case TSzint::Skalar:
            return "Skalar";
        case TSzint::Ssse3:
            return "Ssse3";
        case TSzint::Avx2:
            return "Avx2";
        case TSzint::Avx512:
            return "Avx512";
    }
    return "Ismeretlen";
}

// How the run starts: from seed 0 and the identity, or part way through a stream from an
// arrangement some trials left (places above n keep their own values).
struct TKezdet {
    LcgVeletlen gen;
    TPermutacio P;
};

TKezdet Kezdet(int n, int k, bool reszben) {
    TKezdet e;
    KezdoPerm(e.P, kMaxN);
    if (reszben) {
        e.gen.Elorelep(98765);
        for (int t = 0; t < 37; ++t) KombKeveres(e.P, n, k, e.gen);
    }
    return e;
}

// N 1..10, every K, fresh and part way, one thread and several, blocks chosen by the replay
// and blocks that divide no trial count: table, arrangement and stream as the definition's.
TEST_P(KombSzinten, MindenNreEsKraAzonosASorosKiserletekkel) {
    for (int n = 1; n <= kMaxN; ++n) {
        for (int k = 1; k <= n; ++k) {
            const std::int64_t hatra = std::min<std::int64_t>(KiserletSzam(n), 150'001);
            for (const bool reszben : {false, true}) {
                const TKezdet e = Kezdet(n, k, reszben);
                const Sorban sor(n, k, e.gen, e.P, hatra);
                for (const auto& [munkasok, blokk] :
                     {std::pair{1, std::int64_t{0}}, std::pair{3, std::int64_t{0}},
                      std::pair{16, std::int64_t{997}}}) {
                    SCOPED_TRACE(testing::Message() << "n=" << n << " k=" << k << " part way=" << reszben
                                                    << " workers=" << munkasok << " blocks of " << blokk);
                    LcgVeletlen gen = e.gen;
                    TGyak gyak;
                    TPermutacio P = e.P;
                    KombFolytatas(n, k, gen, gyak, P, hatra, munkasok, blokk);
                    ASSERT_EQ(gyak.cella, sor.gyak.cella);
                    ASSERT_EQ(P.elem, sor.P.elem);
                    UgyanottAll(gen, sor.gen);
                }
            }
        }
    }
}

// Counts already in the table are added to; a stretch shorter than a piece, and none at all.
TEST_P(KombSzinten, RovidSzakaszHozzaadAMeglevoSzamokhoz) {
    for (const std::int64_t hatra : {0, 1, 254, 255, 256, 1000}) {
        SCOPED_TRACE(hatra);
        const TKezdet e = Kezdet(9, 4, true);
        Sorban sor(9, 4, e.gen, e.P, hatra);
        TGyak gyak;
        for (int v = 1; v <= kMaxN; ++v)
            for (int p = 1; p <= kMaxN; ++p) {
                gyak(v, p) = 1000 * v + p;
                sor.gyak(v, p) += 1000 * v + p;
            }
        LcgVeletlen gen = e.gen;
        TPermutacio P = e.P;
        KombFolytatas(9, 4, gen, gyak, P, hatra, 1);
        EXPECT_EQ(gyak.cella, sor.gyak.cella);
        EXPECT_EQ(P.elem, sor.P.elem);
        UgyanottAll(gen, sor.gen);
    }
}

// Places 1..n holding other values than 1..n (here 10, 9, .., 5) are moved and counted as the
// definition does.
TEST_P(KombSzinten, MasErtekekkelIsAzonosASorossal) {
    TPermutacio P;
    KezdoPerm(P, kMaxN);
    for (int p = 1; p <= 6; ++p) P[p] = static_cast<std::uint8_t>(11 - p);
    const LcgVeletlen kezdet;
    const Sorban sor(6, 3, kezdet, P, 5000);
    LcgVeletlen gen = kezdet;
    TGyak gyak;
    KombFolytatas(6, 3, gen, gyak, P, 5000, 1);
    EXPECT_EQ(gyak.cella, sor.gyak.cella);
    EXPECT_EQ(P.elem, sor.P.elem);
    UgyanottAll(gen, sor.gen);
}

INSTANTIATE_TEST_SUITE_P(Szintek, KombSzinten,
                         testing::Values(TSzint::Skalar, TSzint::Ssse3, TSzint::Avx2, TSzint::Avx512),
                         SzintNev);

}  // namespace
}  // namespace zorvanto
