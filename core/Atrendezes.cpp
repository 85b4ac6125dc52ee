// Each table entry is found by running the group's steps on the identity: a step applied to
// σ as if σ were the permutation turns σ into σ∘step.
#include "core/Atrendezes.h"

#include <mutex>
#include <utility>

namespace zorvanto::reszlet {

namespace {

// The step of draw i with result r on σ, as the method makes it on a permutation of N.
void Lepes(TAtrendezes& s, int N, TModszer m, int i, int r) {
    const auto hely = [&s](int p) -> std::uint8_t& { return s[static_cast<std::size_t>(p)]; };
    switch (m) {
        case TModszer::MinKiv:
            std::swap(hely(i), hely(i + r));  // place i + 1 <-> place i + 1 + r
            return;
        case TModszer::Beszur: {
            // Element i + 2 (place i + 1 from 0) inserted at place r; the ones at r..i move up.
            const std::uint8_t t = hely(i + 1);
            for (int k = i; k >= r; --k) hely(k + 1) = hely(k);
            hely(r) = t;
            return;
        }
        case TModszer::Naiv:
            std::swap(hely(i), hely(r));  // place i + 1 <-> place r + 1
            return;
        case TModszer::Forgatas: {
            const TAtrendezes regi = s;  // place p takes the one r further on, round the N places
            for (int p = 0; p < N; ++p) hely(p) = regi[static_cast<std::size_t>((p + r) % N)];
            return;
        }
    }
}

TAtrendezesTablak Epit(int N, TModszer m) {
    TAtrendezesTablak t;
    const TCsoportok cs = Csoportok(N, m);
    for (int g = 0; g < kCsoportok; ++g) {
        int db = 1;
        for (int i = cs.eleje[g]; i < cs.vege[g]; ++i) db *= Tartomany(N, m, i);
        t.tabla[static_cast<std::size_t>(g)].resize(static_cast<std::size_t>(db));
        for (int sorszam = 0; sorszam < db; ++sorszam) {
            TAtrendezes s;
            for (std::size_t p = 0; p < s.size(); ++p) s[p] = static_cast<std::uint8_t>(p);
            // The digits of sorszam, the group's last draw least significant.
            int r[16] = {};
            int maradek = sorszam;
            for (int i = cs.vege[g] - 1; i >= cs.eleje[g]; --i) {
                r[i] = maradek % Tartomany(N, m, i);
                maradek /= Tartomany(N, m, i);
            }
            for (int i = cs.eleje[g]; i < cs.vege[g]; ++i) Lepes(s, N, m, i, r[i]);
            t.tabla[static_cast<std::size_t>(g)][static_cast<std::size_t>(sorszam)] = s;
        }
    }
    return t;
}

// Place j chosen as the c-th choice swaps places j and c, as the trial does.
std::vector<TAtrendezes> KombEpit(int n) {
    std::vector<TAtrendezes> t(std::size_t{1} << n);
    for (std::size_t maszk = 0; maszk < t.size(); ++maszk) {
        TAtrendezes& s = t[maszk];
        for (std::size_t p = 0; p < s.size(); ++p) s[p] = static_cast<std::uint8_t>(p);
        std::size_t c = 0;
        for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j)
            if ((maszk >> j) & 1u) std::swap(s[j], s[c++]);
    }
    return t;
}

}  // namespace

const std::vector<TAtrendezes>& KombAtrendezesek(int n) {
    static std::vector<TAtrendezes> tablak[11];
    static std::once_flag kesz[11];
    const auto i = static_cast<std::size_t>(n);
    std::call_once(kesz[i], [&] { tablak[i] = KombEpit(n); });
    return tablak[i];
}

const TAtrendezesTablak& AtrendezesTablak(int N, TModszer m) {
    static TAtrendezesTablak tablak[11][4];
    static std::once_flag kesz[11][4];
    const auto n = static_cast<std::size_t>(N);
    const auto i = static_cast<std::size_t>(m);
    std::call_once(kesz[n][i], [&] { tablak[n][i] = Epit(N, m); });
    return tablak[n][i];
}

}  // namespace zorvanto::reszlet
