// The sequences are counted like an odometer: digit k answers the k-th call of the generator,
// its radix is the bound that call asked for. The four methods ask the same bounds in the
// same order whatever they draw, so the radices learnt on the first sequence (all zeros)
// hold for all of them, and the pass runs once per sequence, unchanged, as in a trial.
#include "core/PontosEloszlas.h"

#include <stdexcept>

#include "core/Faktorialis.h"
#include "core/Sorrendek.h"

namespace zorvanto {
namespace {

class TSorozatForras {
public:
    std::uint32_t Veletlen(std::uint32_t n) {
        if (hely_ == radixok_.size()) {
            radixok_.push_back(n);
            jegyek_.push_back(0);
        } else if (radixok_[hely_] != n) {
            throw std::logic_error("a method asked for other bounds on another sequence of draws");
        }
        return jegyek_[hely_++];
    }

    // The next sequence; false after the last.
    bool Kovetkezo() noexcept {
        hely_ = 0;
        for (std::size_t k = jegyek_.size(); k-- > 0;) {
            if (++jegyek_[k] < radixok_[k]) return true;
            jegyek_[k] = 0;
        }
        return false;
    }

private:
    std::vector<std::uint32_t> radixok_;
    std::vector<std::uint32_t> jegyek_;
    std::size_t hely_ = 0;
};

}  // namespace

TPontosEloszlas PontosEloszlas(TModszer m, int N) {
    if (N < 1 || N > kPontosMaxN) throw std::invalid_argument("N is out of 1..8");
    TPontosEloszlas e;
    e.modszer = m;
    e.n = N;
    e.sorrendek.assign(static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(N))), 0);
    TSorozatForras forras;
    do {
        TPermutacio P;
        KezdoPerm(P, N);
        Kever(m, P, N, forras);
        ++e.sorozatok;
        ++e.sorrendek[SorrendRang(P, N)];
        for (int p = 1; p <= N; ++p) ++e.tabla[P[p]][static_cast<std::size_t>(p)];
    } while (forras.Kovetkezo());
    return e;
}

// Each step multiplies every weight's denominator by N, so the weights stay whole numbers
// out of N^step: a card at i spreads its weight w as w to every place (w·N in all), a card
// at q ≠ i keeps (N − 1)·w at q and gives w to i.
TPontosTabla NaivMarkovTabla(int N) {
    if (N < 1 || N > kMaxN) throw std::invalid_argument("N is out of 1..10");
    TPontosTabla t{};
    for (int v = 1; v <= N; ++v) {
        std::array<std::int64_t, kMaxN + 1> w{};
        w[static_cast<std::size_t>(v)] = 1;
        for (int i = 1; i <= N; ++i) {
            const std::int64_t itt = w[static_cast<std::size_t>(i)];
            std::int64_t ide = itt;
            for (int q = 1; q <= N; ++q) {
                if (q == i) continue;
                auto& x = w[static_cast<std::size_t>(q)];
                ide += x;
                x = itt + (N - 1) * x;
            }
            w[static_cast<std::size_t>(i)] = ide;
        }
        for (int p = 1; p <= N; ++p)
            t[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)] = w[static_cast<std::size_t>(p)];
    }
    return t;
}

}  // namespace zorvanto
