// The comparison runs against the plain one-thread loop they stand for, written here from
// the draw rules with the standard library's MT19937: table, last permutation and distinct
// orders must be the same for every N, worker count and block size.
#include "core/Osszevetes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/Faktorialis.h"
#include "core/MunkasKeszlet.h"
#include "core/Munkasok.h"
#include "core/Sorrendek.h"
#include "core/vektor/Vektor.h"

namespace zorvanto {
namespace {

// ⌊x·n / 2^32⌋ of the engine's next output.
std::uint32_t Huz(std::mt19937& g, int n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(g()) * static_cast<std::uint32_t>(n)) >>
                                      32);
}

// One trial as the rules say it, on the byte array.
void Proba(TModszer m, TPermutacio& P, int N, std::mt19937& g) {
    switch (m) {
        case TModszer::MinKiv:
            for (int i = 1; i <= N - 1; ++i) std::swap(P[i], P[static_cast<int>(Huz(g, N - i + 1)) + i]);
            break;
        case TModszer::Beszur:
            for (int i = 2; i <= N; ++i) {
                const int k = static_cast<int>(Huz(g, i)) + 1;
                const std::uint8_t t = P[i];
                for (int j = i - 1; j >= k; --j) P[j + 1] = P[j];
                P[k] = t;
            }
            break;
        case TModszer::Naiv:
            for (int i = 1; i <= N; ++i) std::swap(P[i], P[static_cast<int>(Huz(g, N)) + 1]);
            break;
        case TModszer::Forgatas: {
            const int k = static_cast<int>(Huz(g, N));
            const TPermutacio regi = P;
            for (int i = 1; i <= N; ++i) P[i] = regi[((i - 1 + k) % N) + 1];
            break;
        }
    }
}

TOsszevetesEredmeny Sorban(const TOsszevetesFutas& f, int N) {
    std::mt19937 g(f.mag);
    TOsszevetesEredmeny e;
    e.futas = f;
    e.n = N;
    e.t = KiserletSzam(N);
    std::vector<bool> latott(static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(N))));
    TPermutacio P;
    KezdoPerm(P, N);
    for (std::int64_t t = 0; t < e.t; ++t) {
        if (f.mod == TMod::Identitasbol) KezdoPerm(P, N);
        Proba(f.modszer, P, N, g);
        Szamlal(e.gyak, P, N);
        latott[SorrendRang(P, N)] = true;
    }
    e.utolso = P;
    for (const bool l : latott) e.latott += l ? 1 : 0;
    return e;
}

std::string Nev(const TOsszevetesFutas& f) {
    return std::string(ModszerKod(f.modszer)) + " " + std::string(ModKod(f.mod)) + " mag " +
           std::to_string(f.mag);
}

void ElvartAzonos(const std::vector<TOsszevetesEredmeny>& kapott,
                  const std::vector<TOsszevetesEredmeny>& varhato, const std::string& eset) {
    ASSERT_EQ(kapott.size(), varhato.size()) << eset;
    for (std::size_t r = 0; r < varhato.size(); ++r) {
        const std::string hol = eset + ", " + Nev(varhato[r].futas);
        EXPECT_EQ(kapott[r].futas.mag, varhato[r].futas.mag) << hol;
        EXPECT_EQ(kapott[r].t, varhato[r].t) << hol;
        EXPECT_EQ(kapott[r].gyak.cella, varhato[r].gyak.cella) << hol;
        EXPECT_EQ(kapott[r].utolso.elem, varhato[r].utolso.elem) << hol;
        EXPECT_EQ(kapott[r].latott, varhato[r].latott) << hol;
    }
}

std::vector<TOsszevetesEredmeny> SorbanMind(int N) {
    std::vector<TOsszevetesEredmeny> v;
    v.reserve(kOsszevetesFutasok.size());
    for (const TOsszevetesFutas& f : kOsszevetesFutasok) v.push_back(Sorban(f, N));
    return v;
}

// With the block sizes the engine picks, for 1, 2, 3 and the default workers.
void MunkasokkalAzonos(int N) {
    const auto varhato = SorbanMind(N);
    for (const int munkasok : {1, 2, 3, AlapMunkasszam()}) {
        const auto kapott = Osszevetes(N, munkasok);
        ASSERT_TRUE(kapott.has_value());
        ElvartAzonos(*kapott, varhato,
                     "N=" + std::to_string(N) + ", " + std::to_string(munkasok) + " munkas");
    }
}

TEST(Osszevetes, NEgytolKilencigAzonosASorosHurokkal) {
    for (int N = 1; N <= 9; ++N) MunkasokkalAzonos(N);
}

TEST(Osszevetes, TizesAzonosASorosHurokkal) {
    MunkasokkalAzonos(10);
}

// Small blocks split even short runs: a chained run then needs both passes and many
// starting points. 1 trial per block, a prime that divides no trial count, one block short
// of the whole run.
TEST(Osszevetes, KisBlokkokkalIsAzonos) {
    for (int N = 1; N <= 8; ++N) {
        const auto varhato = SorbanMind(N);
        const std::int64_t t = KiserletSzam(N);
        std::vector<std::int64_t> blokkok{997, t - 1 > 0 ? t - 1 : 1};
        if (t <= 5040) blokkok.push_back(1);
        for (const int munkasok : {1, 2, 3, 7})
            for (const std::int64_t blokk : blokkok) {
                const auto kapott = OsszevetesFuttat(kOsszevetesFutasok, N, munkasok, nullptr, blokk);
                ASSERT_TRUE(kapott.has_value());
                ElvartAzonos(*kapott, varhato,
                             "N=" + std::to_string(N) + ", " + std::to_string(munkasok) + " munkas, blokk " +
                                 std::to_string(blokk));
            }
    }
}

// A run list of its own: seeds as given, the same method twice, order kept.
TEST(Osszevetes, TetszolegesFutasokSorrendjeMarad) {
    const std::vector<TOsszevetesFutas> futasok{{TModszer::Naiv, TMod::Lancolt, 0},
                                                {TModszer::Naiv, TMod::Lancolt, 4294967295u},
                                                {TModszer::Forgatas, TMod::Identitasbol, 12345}};
    std::vector<TOsszevetesEredmeny> varhato;
    varhato.reserve(futasok.size());
    for (const auto& f : futasok) varhato.push_back(Sorban(f, 9));
    const auto kapott = OsszevetesFuttat(futasok, 9, 4, nullptr, 5000);
    ASSERT_TRUE(kapott.has_value());
    ElvartAzonos(*kapott, varhato, "N=9 sajat futasok");
}

// All four methods run as the quiet runs' vector pieces, chained and from 1..N: each level
// forced in turn (and the portable path), one thread and several, blocks the replay picks and
// ones that divide no trial count, against the same plain loop (made once for all levels).
class OsszevetesSzinten : public testing::TestWithParam<reszlet::TSzint> {
protected:
    void SetUp() override {
        if (!reszlet::SzintKenyszerit(GetParam())) GTEST_SKIP() << "this processor lacks the level";
    }
    void TearDown() override { reszlet::SzintVisszaallit(); }
};

TEST_P(OsszevetesSzinten, MindenSzintenAzonosASorossal) {
    static const std::vector<int> kNek{2, 3, 5, 7, 8, 10};
    static const auto kVarhato = [] {
        std::vector<std::vector<TOsszevetesEredmeny>> v;
        v.reserve(kNek.size());
        for (const int N : kNek) v.push_back(SorbanMind(N));
        return v;
    }();
    for (std::size_t i = 0; i < kNek.size(); ++i) {
        const int N = kNek[i];
        for (const int munkasok : {1, 3, AlapMunkasszam()})
            for (const std::int64_t blokk : {std::int64_t{0}, std::int64_t{4099}}) {
                if (N == 10 && blokk != 0) continue;
                const auto kapott = OsszevetesFuttat(kOsszevetesFutasok, N, munkasok, nullptr, blokk);
                ASSERT_TRUE(kapott.has_value());
                ElvartAzonos(*kapott, kVarhato[i],
                             "N=" + std::to_string(N) + ", " + std::to_string(munkasok) + " munkas, blokk " +
                                 std::to_string(blokk));
            }
    }
}

std::string SzintNev(const testing::TestParamInfo<reszlet::TSzint>& i) {
    switch (i.param) {
        case reszlet::TSzint::Skalar:
            return "Skalar";
        case reszlet::TSzint::Ssse3:
            return "Ssse3";
        case reszlet::TSzint::Avx2:
            return "Avx2";
        case reszlet::TSzint::Avx512:
            return "Avx512";
    }
    return "Ismeretlen";
}

INSTANTIATE_TEST_SUITE_P(Szintek, OsszevetesSzinten,
                         testing::Values(reszlet::TSzint::Skalar, reszlet::TSzint::Ssse3,
                                         reszlet::TSzint::Avx2, reszlet::TSzint::Avx512),
                         SzintNev);

// The pool's threads are the program's: when the system refuses them, or another job (the
// main window's quiet replay) holds the pool, the comparison runs on fewer threads, still
// exact, and does not wait for the other job.
TEST(Osszevetes, KevesebbSzallalIsAzonos) {
    const auto varhato = SorbanMind(9);
    TMunkasKeszlet::Kozos().InditasKorlat(1);
    const auto egySzallal = Osszevetes(9, 8);
    TMunkasKeszlet::Kozos().InditasKorlat(-1);
    ASSERT_TRUE(egySzallal.has_value());
    ElvartAzonos(*egySzallal, varhato, "N=9, a pool of one thread");

    std::atomic<bool> elenged{false};
    std::atomic<int> foglal{0};
    std::jthread masik([&] {
        TMunkasKeszlet::Kozos().Futtat(2, [&] {
            foglal.fetch_add(1);
            while (!elenged.load()) std::this_thread::yield();
        });
    });
    while (foglal.load() == 0) std::this_thread::yield();
    const auto foglaltMellett = Osszevetes(9, 8);
    elenged = true;
    ASSERT_TRUE(foglaltMellett.has_value());
    ElvartAzonos(*foglaltMellett, varhato, "N=9, the pool busy with another job");
}

TEST(Osszevetes, HaladasAVegenTeljes) {
    TOsszevetesHaladas haladas;
    const auto kapott = Osszevetes(9, 4, &haladas);
    ASSERT_TRUE(kapott.has_value());
    EXPECT_GT(haladas.osszes.load(), 8 * KiserletSzam(9) - 1);
    EXPECT_EQ(haladas.kesz.load(), haladas.osszes.load());
}

// Cancelled before the start and while under way (as soon as some work is done): no
// results, and the call returns.
TEST(Osszevetes, MegszakitvaNincsEredmeny) {
    {
        TOsszevetesHaladas haladas;
        haladas.megszakit = true;
        EXPECT_FALSE(Osszevetes(10, 3, &haladas).has_value());
    }
    for (const int munkasok : {1, 4}) {
        TOsszevetesHaladas haladas;
        std::jthread figyelo([&haladas] {
            while (haladas.kesz.load() == 0) std::this_thread::yield();
            haladas.megszakit = true;
        });
        EXPECT_FALSE(Osszevetes(10, munkasok, &haladas).has_value()) << munkasok;
        EXPECT_LT(haladas.kesz.load(), haladas.osszes.load()) << munkasok;
    }
}

}  // namespace
}  // namespace zorvanto
