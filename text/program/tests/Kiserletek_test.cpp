#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/KombKeveres.h"
#include "core/Szimulacio.h"
#include "text/kepernyo/Cp437Szoveg.h"
#include "text/konzol/Konzol.h"
#include "text/konzol/tests/SzkriptEszkoz.h"
#include "text/program/Program.h"

namespace zorvanto::text {
namespace {

using teszt::SzkriptEszkoz;

// The table a report shows, read back from its screen: row j + 4, column block i.
TGyak TablaAKeprol(const Kepernyo& kep, int N, int c) {
    TGyak g;
    for (int j = 1; j <= N; ++j) {
        const std::string sor(kep.Sor(j + 4));
        for (int i = 1; i <= c; ++i)
            g(j, i) = std::stoi(sor.substr(6 + 7 * static_cast<std::size_t>(i - 1), 6));
    }
    return g;
}

struct Futas {
    SzkriptEszkoz eszkoz;
    Konzol konzol;
    Program program;
    std::vector<TGyak> tablak;  // the three reports' tables as shown

    Futas(int N, int K)
        : eszkoz(std::to_string(N) + "\n" + std::to_string(K) + "\nabc"), konzol(eszkoz), program(konzol) {
        program.Futtat();
        const auto kepek = eszkoz.Varakozasok(Varakozas::Billentyu);
        EXPECT_EQ(kepek.size(), 3u);
        for (std::size_t r = 0; r < kepek.size(); ++r)
            tablak.push_back(TablaAKeprol(kepek[r], N, r < 2 ? N : K));
        EXPECT_EQ(eszkoz.Maradek(), 0u);
    }
};

// The generator's next raw word: two generators agree on it exactly when they stand at the
// same place of the stream (a step of the LCG is one-to-one).
std::uint32_t Utana(LcgVeletlen gen) {
    return gen.Nyers();
}

void SorokEsOszlopok(const TGyak& g, int N, int c, std::int32_t osszeg) {
    for (int i = 1; i <= c; ++i) {
        std::int32_t s = 0;
        for (int j = 1; j <= N; ++j) s += g(j, i);
        EXPECT_EQ(s, osszeg) << "column " << i;
    }
}

TEST(Kiserletek, EgyElem) {
    Futas f(1, 1);
    for (const auto& t : f.tablak) EXPECT_EQ(t(1, 1), 2);
    TGyak csak;
    csak(1, 1) = 2;
    EXPECT_EQ(f.program.Gyak().cella, csak.cella);
}

// The permutation tables add up to 2·N! in every direction.
TEST(Kiserletek, PermutacioTablakOsszegeKetszerNFaktorialis) {
    for (int N : {2, 3, 5, 9}) {
        SCOPED_TRACE(N);
        Futas f(N, 1);
        const std::int32_t osszeg = KiserletSzam(N);
        for (int r = 0; r < 2; ++r) {
            SorokEsOszlopok(f.tablak[r], N, N, osszeg);
            for (int j = 1; j <= N; ++j) {
                std::int32_t s = 0;
                for (int i = 1; i <= N; ++i) s += f.tablak[r](j, i);
                EXPECT_EQ(s, osszeg) << "row " << j;
            }
        }
    }
}

TEST(Kiserletek, HaMindNKivalasztottMindenErtekHelybenMarad) {
    for (int N : {1, 4, 7}) {
        Futas f(N, N);
        for (int v = 1; v <= N; ++v)
            for (int p = 1; p <= N; ++p) EXPECT_EQ(f.tablak[2](v, p), v == p ? KiserletSzam(N) : 0) << N;
    }
}

// The combination columns add up, and the places left out stay empty.
TEST(Kiserletek, KombinacioOszlopokOsszeadodnak) {
    for (int K : {1, 2, 5}) {
        SCOPED_TRACE(K);
        Futas f(5, K);
        SorokEsOszlopok(f.tablak[2], 5, K, 240);
        for (int v = 1; v <= 9; ++v)
            for (int p = K + 1; p <= 9; ++p) EXPECT_EQ(f.program.Gyak()(v, p), 0);
        // Over 240 trials every value gets chosen now and then.
        for (int v = 1; v <= 5; ++v) {
            std::int32_t s = 0;
            for (int p = 1; p <= K; ++p) s += f.tablak[2](v, p);
            EXPECT_GT(s, 0);
        }
        // The arrangement stays a permutation of 1..5.
        std::vector<int> lattam(6, 0);
        for (int p = 1; p <= 5; ++p) ++lattam[f.program.Komb().Elem[p]];
        for (int v = 1; v <= 5; ++v) EXPECT_EQ(lattam[v], 1);
    }
}

// The same draws made by the core alone: insertion from the identity, selection from the
// identity again, then the combination trials, all on one generator that is never reset.
TEST(Kiserletek, KivalasztasAzIdentitasbolIndul) {
    const int N = 6;
    const int K = 3;
    Futas f(N, K);

    LcgVeletlen gen;
    TGyak beszur;
    TGyak minKiv;
    auto szamlal = [](TGyak& g, const TPermutacio& P) { Szamlal(g, P, N); };
    Szimulacio(
        N, gen, beszur, [] { return false; }, szamlal);
    Szimulacio(
        N, gen, minKiv, [] { return true; }, szamlal);
    EXPECT_EQ(f.tablak[0].cella, beszur.cella);
    EXPECT_EQ(f.tablak[1].cella, minKiv.cella);

    // A combination trial makes exactly N real draws.
    for (std::int32_t i = 0; i < KiserletSzam(N) * N; ++i) gen.VeletlenValos();
    EXPECT_EQ(Utana(f.program.Generator()), gen.Nyers());
}

// Trial by trial against the rule read independently: place j is chosen when
// x·(N - j + 1) < K - chosen (exact in a double, x being a multiple of 2^-32 and the factor at
// most 9); the chosen values move to the front in their old order, the others fill the rest.
TEST(Kiserletek, KombinacioSorrendbenGyujtiAValasztottakat) {
    for (int K : {1, 3, 6}) {
        SCOPED_TRACE(K);
        const int N = 6;
        LcgVeletlen gen;
        TPermutacio elem;
        KezdoPerm(elem, Program::MaxN);
        for (int t = 0; t < 500; ++t) {
            LcgVeletlen klon = gen;
            const TPermutacio elotte = elem;
            std::vector<int> valasztott;
            std::vector<int> tobbi;
            for (int j = 1; j <= N; ++j) {
                const double x = klon.VeletlenValos();
                if (x * (N - j + 1) < K - static_cast<int>(valasztott.size()))
                    valasztott.push_back(elotte[j]);
                else
                    tobbi.push_back(elotte[j]);
            }
            ASSERT_EQ(valasztott.size(), static_cast<std::size_t>(K));
            KombKeveres(elem, N, K, gen);
            EXPECT_EQ(Utana(gen), Utana(klon));
            for (int p = 1; p <= K; ++p) ASSERT_EQ(elem[p], valasztott[static_cast<std::size_t>(p - 1)]) << t;
            std::vector<int> hatul(elem.elem.begin() + K + 1, elem.elem.begin() + N + 1);
            std::sort(hatul.begin(), hatul.end());
            std::sort(tobbi.begin(), tobbi.end());
            ASSERT_EQ(hatul, tobbi) << t;
            for (int p = N + 1; p <= 9; ++p) EXPECT_EQ(elem[p], p);
        }
    }
}

// The three experiments as the definitions run them, one trial after the other on one
// generator: the core's trial loop for both passes, then the combination trials with the
// real draw compared in floating point.
struct Sorban {
    TGyak beszur, minKiv, komb;
    TPermutacio kombElem;
    LcgVeletlen utana;

    Sorban(int N, int K) {
        LcgVeletlen gen;
        auto szamlal = [N](TGyak& g, const TPermutacio& P) { Szamlal(g, P, N); };
        Szimulacio(
            N, gen, beszur, [] { return false; }, szamlal);
        Szimulacio(
            N, gen, minKiv, [] { return true; }, szamlal);
        KezdoPerm(kombElem, Program::MaxN);
        for (std::int32_t t = 0; t < KiserletSzam(N); ++t) {
            int c = 0;
            for (int j = 1; j <= N; ++j) {
                if (gen.VeletlenValos() < static_cast<double>(K - c) / static_cast<double>(N - j + 1)) {
                    ++c;
                    std::swap(kombElem[j], kombElem[c]);
                }
            }
            for (int p = 1; p <= K; ++p) ++komb(kombElem[p], p);
        }
        utana = gen;
    }
};

// Every N and K through the program with several worker counts: tables, the final
// arrangement and the generator's position as the sequential definitions leave them.
TEST(Kiserletek, ParhuzamosKiserletekAzonosakASorossal) {
    for (int N = 1; N <= 9; ++N) {
        for (int K = 1; K <= N; ++K) {
            const Sorban sor(N, K);
            for (const int munkasok : {1, 2, 3, 7, 16}) {
                if (N == 9 && (munkasok == 2 || munkasok == 7)) continue;  // the largest runs: fewer counts
                SCOPED_TRACE(testing::Message() << "N=" << N << " K=" << K << " workers=" << munkasok);
                SzkriptEszkoz e(std::to_string(N) + "\n" + std::to_string(K) + "\nabc");
                Konzol k(e);
                Program p(k, munkasok);
                p.Futtat();
                const auto kepek = e.Varakozasok(Varakozas::Billentyu);
                ASSERT_EQ(kepek.size(), 3u);
                EXPECT_EQ(TablaAKeprol(kepek[0], N, N).cella, sor.beszur.cella);
                EXPECT_EQ(TablaAKeprol(kepek[1], N, N).cella, sor.minKiv.cella);
                EXPECT_EQ(p.Gyak().cella, sor.komb.cella);
                EXPECT_EQ(p.Komb().Elem.elem, sor.kombElem.elem);
                EXPECT_EQ(Utana(p.Generator()), Utana(sor.utana));
            }
        }
    }
}

// The combination trials in blocks that divide no trial count, for every N and K.
TEST(Kiserletek, KombinacioEgyenetlenBlokkokbanIsAzonos) {
    for (int N = 1; N <= 9; ++N) {
        for (int K = 1; K <= N; ++K) {
            LcgVeletlen kezdet;
            kezdet.Elorelep(12345);
            const TProbaAlak alak{N, K, static_cast<std::uint64_t>(N)};
            const auto proba = [N, K](TPermutacio& elem, LcgVeletlen& g) { KombKeveres(elem, N, K, g); };
            LcgVeletlen sorGen = kezdet;
            TGyak sor;
            TPermutacio sorElem;
            KezdoPerm(sorElem, Program::MaxN);
            const TPermutacio kezdoElem = sorElem;
            const std::int32_t osszes = KiserletSzam(N);
            for (std::int32_t t = 0; t < osszes; ++t) {
                proba(sorElem, sorGen);
                for (int p = 1; p <= K; ++p) ++sor(sorElem[p], p);
            }
            for (const int munkasok : {2, 7, 16}) {
                for (const std::int64_t blokk : {1, 7, 997}) {
                    if (osszes > 5000 * blokk) continue;  // tiny blocks for the small runs only
                    SCOPED_TRACE(testing::Message() << "N=" << N << " K=" << K << " workers=" << munkasok
                                                    << " blocks of " << blokk);
                    LcgVeletlen gen = kezdet;
                    TGyak par;
                    TPermutacio elem = kezdoElem;
                    Visszajatszas(alak, gen, par, elem, osszes, munkasok, proba, blokk);
                    EXPECT_EQ(par.cella, sor.cella);
                    EXPECT_EQ(elem.elem, sorElem.elem);
                    EXPECT_EQ(Utana(gen), Utana(sorGen));
                }
            }
        }
    }
}

// What stays on the screen while the trials run: "Gondolkodom..." under the dialogue before
// the first experiment, over the second report's prompt before the third, and for the second
// the first report, shown at its key wait.
TEST(Kiserletek, AGondolkodomAzElsoEsAHarmadikKiserletElottLatszik) {
    SzkriptEszkoz e("5\n2\nabc");
    Konzol k(e);
    Program p(k);
    p.Futtat();
    const auto kepek = e.Varakozasok(Varakozas::Szamolas);
    ASSERT_EQ(kepek.size(), 2u);
    EXPECT_EQ(teszt::Sor(kepek[0], 3), "K:2");
    EXPECT_EQ(teszt::Sor(kepek[0], 4), "Gondolkodom...");
    EXPECT_EQ(teszt::Sor(kepek[1], 1),
              "   " + std::string(Cp437Szoveg("Permutációk (Minimumkiválasztásos)").Nezet()));
    EXPECT_EQ(teszt::Sor(kepek[1], 16), "Gondolkodom...");
    // Nothing is shown between the first report's wait and the second report.
    std::size_t elso = 0;
    while (e.mutatott[elso].mire != Varakozas::Billentyu) ++elso;
    EXPECT_EQ(e.mutatott[elso + 1].mire, Varakozas::Billentyu);
}

TEST(Kiserletek, KetInditasUgyanazokatAKepeketMutatja) {
    auto kepek = [] {
        SzkriptEszkoz e("4\n3\nabc");
        Konzol k(e);
        Program p(k);
        p.Futtat();
        std::vector<std::string> v;
        for (const auto& m : e.mutatott)
            for (int y = 1; y <= Kepernyo::Magassag; ++y) v.emplace_back(m.kep.Sor(y));
        return v;
    };
    EXPECT_EQ(kepek(), kepek());
}

}  // namespace
}  // namespace zorvanto::text
