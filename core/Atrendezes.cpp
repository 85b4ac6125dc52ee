// Each table entry is found by running the group's steps on the identity: a step applied to
// σ as if σ were the permutation turns σ into σ∘step.
#include "core/Atrendezes.h"

#include <mutex>
#include <utility>

namespace zorvanto::reszlet {

namespace {

// The step of draw i with result r on σ, as the pass makes it on a permutation.
void Lepes(TAtrendezes& s, bool minKiv, int i, int r) {
    const auto hely = [&s](int p) -> std::uint8_t& { return s[static_cast<std::size_t>(p)]; };
    if (minKiv) {
        std::swap(hely(i), hely(i + r));  // place i + 1 <-> place i + 1 + r
        return;
    }
    // Element i + 2 (place i + 1 from 0) inserted at place r; the ones at r..i move up.
    const std::uint8_t t = hely(i + 1);
    for (int m = i; m >= r; --m) hely(m + 1) = hely(m);
    hely(r) = t;
}

TAtrendezesTablak Epit(int N, bool minKiv) {
    TAtrendezesTablak t;
    const TCsoportok cs = Csoportok(N, minKiv);
    for (int g = 0; g < kCsoportok; ++g) {
        int db = 1;
        for (int i = cs.eleje[g]; i < cs.vege[g]; ++i) db *= Tartomany(N, minKiv, i);
        t.tabla[static_cast<std::size_t>(g)].resize(static_cast<std::size_t>(db));
        for (int sorszam = 0; sorszam < db; ++sorszam) {
            TAtrendezes s;
            for (std::size_t p = 0; p < s.size(); ++p) s[p] = static_cast<std::uint8_t>(p);
            // The digits of sorszam, the group's last draw least significant.
            int r[16] = {};
            int maradek = sorszam;
            for (int i = cs.vege[g] - 1; i >= cs.eleje[g]; --i) {
                r[i] = maradek % Tartomany(N, minKiv, i);
                maradek /= Tartomany(N, minKiv, i);
            }
            for (int i = cs.eleje[g]; i < cs.vege[g]; ++i) Lepes(s, minKiv, i, r[i]);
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

const TAtrendezesTablak& AtrendezesTablak(int N, bool minKiv) {
    static TAtrendezesTablak tablak[11][2];
    static std::once_flag kesz[11][2];
    const auto n = static_cast<std::size_t>(N);
    const std::size_t m = minKiv ? 1 : 0;
    std::call_once(kesz[n][m], [&] { tablak[n][m] = Epit(N, minKiv); });
    return tablak[n][m];
}

}  // namespace zorvanto::reszlet
