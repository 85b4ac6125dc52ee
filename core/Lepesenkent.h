// One shuffle of a comparison method, draw by draw: the core's own pass runs on a generator
// that writes down every call it answers, and the moves of the method are then replayed one
// draw at a time, so each step shows the row as it stood after that draw. The stepper keeps
// the rows of every step, so a step back is exact, and draws each new shuffle from 1..N on
// one MT19937, as the comparison's run of the method from 1..N does with its seed.
#pragma once

#include <cstdint>
#include <vector>

#include "core/MersenneVeletlen.h"
#include "core/OsszevetesModszerek.h"
#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

// One call of the generator: Veletlen(korlat) answered ertek.
struct THuzas {
    std::uint32_t korlat = 0;
    std::uint32_t ertek = 0;
};

// What one draw does to the row. For the swaps i and j are the two places swapped; for the
// insertion, element i goes to place j (= k) and places j..i change; for the rotation, i = 1
// and j is the shift k, every place changing.
struct TLepes {
    THuzas huzas;
    int i = 0;
    int j = 0;
    int elsoErintett = 0;    // the places that changed, elsoErintett..utolsoErintett, or the
    int utolsoErintett = 0;  // two places i and j for a swap (both equal when i = j)
    TPermutacio utana{};
};

// A recorded shuffle: the row before, every draw with its step, and the row the core's own
// pass left, which the last step's row equals.
struct TKeveresFelvetel {
    TModszer modszer = TModszer::MinKiv;
    int n = 0;
    TPermutacio elotte{};
    std::vector<TLepes> lepesek;
    TPermutacio vegso{};
};

// What step `index` (0-based) of the method does with the draw `huzas` on P: the plain form
// of the move, from the draw rules of the method.
TLepes LepesAlkalmaz(TModszer m, const TPermutacio& P, int N, int index, THuzas huzas) noexcept;

namespace reszlet {
// Passes each call to gen and writes it down.
template <Veletlenforras G>
class TFelvevo {
public:
    TFelvevo(G& gen, std::vector<THuzas>& huzasok) noexcept : gen_(gen), huzasok_(huzasok) {}
    std::uint32_t Veletlen(std::uint32_t n) {
        const auto x = static_cast<std::uint32_t>(gen_.Veletlen(n));
        huzasok_.push_back({n, x});
        return x;
    }

private:
    G& gen_;
    std::vector<THuzas>& huzasok_;
};

TKeveresFelvetel Felbont(TModszer m, const TPermutacio& elotte, int N, const std::vector<THuzas>& huzasok,
                         const TPermutacio& vegso);
}  // namespace reszlet

// One shuffle of P[1..N] by the method, the core's own pass drawing from gen exactly as a
// trial does, written down step by step.
template <Veletlenforras G>
TKeveresFelvetel Felvesz(TModszer m, const TPermutacio& P, int N, G& gen) {
    std::vector<THuzas> huzasok;
    huzasok.reserve(static_cast<std::size_t>(HuzasPerProba(m, N)));
    reszlet::TFelvevo<G> felvevo(gen, huzasok);
    TPermutacio Q = P;
    Kever(m, Q, N, felvevo);
    return reszlet::Felbont(m, P, N, huzasok, Q);
}

// Steps through the shuffles of one method and N (2..kMaxN), each from 1..N, drawn from
// MT19937 with the seed given: the k-th shuffle is the k-th trial of the comparison's run of
// the method from 1..N with that seed.
class TLepesenkent {
public:
    TLepesenkent(TModszer m, int N, std::uint32_t mag);

    TModszer Modszer() const noexcept { return felvetel_.modszer; }
    int N() const noexcept { return felvetel_.n; }
    const TKeveresFelvetel& Felvetel() const noexcept { return felvetel_; }
    // Steps done in this shuffle, 0..LepesSzam().
    int Index() const noexcept { return index_; }
    int LepesSzam() const noexcept { return static_cast<int>(felvetel_.lepesek.size()); }
    bool Kesz() const noexcept { return index_ == LepesSzam(); }
    // The row after Index() steps.
    const TPermutacio& Sor() const noexcept;
    // The step just done; nullptr before the first.
    const TLepes* UtolsoLepes() const noexcept;
    // How many shuffles were drawn before this one.
    std::int64_t Sorszam() const noexcept { return sorszam_; }

    // False when there is no step left (or none to go back).
    bool Lep() noexcept;
    bool Vissza() noexcept;
    // The next shuffle from the same generator, at its first step.
    void UjKeveres();

private:
    MersenneVeletlen gen_;
    TKeveresFelvetel felvetel_;
    int index_ = 0;
    std::int64_t sorszam_ = 0;
};

}  // namespace zorvanto
