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
struct SzkriptForras {
    std::vector<std::uint32_t> eredmenyek;
    std::vector<std::uint32_t> kerdezett;
    std::uint32_t Veletlen(std::uint32_t n) {
        kerdezett.push_back(n);
        return eredmenyek.at(kerdezett.size() - 1);
    }
};

TPermutacio Identitas(int N) {
    TPermutacio P;
    zorvanto::KezdoPerm(P, N);
    return P;
}

std::vector<int> Ertekek(const TPermutacio& P, int N) {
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
        SzkriptForras forras{e.eredmenyek, {}};
        TPermutacio P = Identitas(e.N);
        if (e.minKiv)
            zorvanto::MinKivKeveres(P, e.N, forras);
        else
            zorvanto::BeszurKeveres(P, e.N, forras);
        EXPECT_EQ(forras.kerdezett, e.kerdezett) << e.nev;
        EXPECT_EQ(Ertekek(P, e.N), e.utana) << e.nev;
    }
}

TEST(Keveres, AMenetekPermutaciotHagynakEsNFelettNemNyulnak) {
    zorvanto::MersenneVeletlen mt;
    zorvanto::LcgVeletlen lcg;
    for (int N = 1; N <= zorvanto::kMaxN; ++N) {
        TPermutacio P = Identitas(N);
        for (int kiserlet = 0; kiserlet < 2000; ++kiserlet) {
            if (kiserlet % 2)
                zorvanto::MinKivKeveres(P, N, mt);
            else
                zorvanto::BeszurKeveres(P, N, lcg);
            std::vector<int> v = Ertekek(P, N);
            std::sort(v.begin(), v.end());
            for (int i = 0; i < N; ++i) ASSERT_EQ(v[i], i + 1) << "N=" << N;
            for (int i = N + 1; i <= zorvanto::kMaxN; ++i) ASSERT_EQ(P[i], 0) << "N=" << N;
        }
    }
}

// The insertion pass works on a packed copy of the permutation; the plain byte moves it
// stands for, written out here, must give the same permutation after every chained trial,
// for every N, and leave the places above N as they were, whatever they hold.
TEST(Keveres, ABeszurasMindenNreASimaBajtmozgatasokkalEgyezik) {
    for (int N = 1; N <= zorvanto::kMaxN; ++N) {
        zorvanto::MersenneVeletlen gen, iker;
        TPermutacio P = Identitas(N), sima = Identitas(N);
        for (int i = N + 1; i <= zorvanto::kMaxN; ++i) P[i] = sima[i] = static_cast<std::uint8_t>(0xA0 + i);
        for (int kiserlet = 0; kiserlet < 20000; ++kiserlet) {
            zorvanto::BeszurKeveres(P, N, gen);
            for (int i = 2; i <= N; ++i) {
                const int k = static_cast<int>(iker.Veletlen(static_cast<std::uint32_t>(i))) + 1;
                const std::uint8_t t = sima[i];
                zorvanto::Eltol(sima, k, i - 1);
                sima[k] = t;
            }
            ASSERT_EQ(P.elem, sima.elem) << "N=" << N << " trial " << kiserlet;
        }
    }
}

// Uniform marginals are not enough (the three rotations of 1 2 3 have them), so this counts
// whole permutations: 24 of them for N = 4, chained the way a run chains its trials.
template <class Generator, class Menet>
double PermutacioKhiNegyzet(Generator& gen, Menet menet) {
    constexpr int N = 4;
    constexpr int kiserletek = 24 * 2000;
    std::map<std::vector<int>, int> latott;
    TPermutacio P = Identitas(N);
    for (int t = 0; t < kiserletek; ++t) {
        menet(P, N, gen);
        ++latott[Ertekek(P, N)];
    }
    EXPECT_EQ(latott.size(), 24u);
    const double vart = kiserletek / 24.0;
    double chi2 = 0;
    for (const auto& [perm, db] : latott) chi2 += (db - vart) * (db - vart) / vart;
    return chi2;
}

TEST(Keveres, ATeljesPermutaciokEgyenletesek) {
    // 23 degrees of freedom: mean 23, and 60 is beyond the 0.99995 quantile.
    auto kivalaszto = [](TPermutacio& P, int N, auto& g) { zorvanto::MinKivKeveres(P, N, g); };
    auto beszur = [](TPermutacio& P, int N, auto& g) { zorvanto::BeszurKeveres(P, N, g); };
    zorvanto::MersenneVeletlen mt1, mt2;
    zorvanto::LcgVeletlen lcg1, lcg2;
    EXPECT_LT(PermutacioKhiNegyzet(mt1, kivalaszto), 60.0);
    EXPECT_LT(PermutacioKhiNegyzet(mt2, beszur), 60.0);
    EXPECT_LT(PermutacioKhiNegyzet(lcg1, kivalaszto), 60.0);
    EXPECT_LT(PermutacioKhiNegyzet(lcg2, beszur), 60.0);
}

}  // namespace
