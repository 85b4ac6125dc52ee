// Quiet runs, replayed in parallel blocks and combined so that every count, the final
// permutation and the generator's position are those of the sequential loop.
//
// Why it is exact: a trial moves places by rules that depend on its draws alone, never on
// the values standing there, so it is a fixed rearrangement of places. A block of trials
// replayed from the identity gives, for the element that started at place q, how often it
// stood at position p (its table C) and where the block left each place (its end
// arrangement tau). With the permutation pi in force at the block's start the block adds
// C[q][p] to Gyak[pi[q]][p], and the next block starts from pi rearranged by tau. Every
// trial makes a fixed number of draws, so each block's first draw is known beforehand.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "core/Gyak.h"
#include "core/Keveres.h"
#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

// A source that can step over n draws as if it had made them.
template <class G>
concept Ugrathato = Veletlenforras<G> && std::copyable<G> && requires(G& g, std::uint64_t n) {
    g.Elorelep(n);
};

// What a kind of trial looks like from outside: it rearranges places 1..hossz, draws exactly
// huzas times, and after it positions 1..szamlalt are counted.
struct TProbaAlak {
    int hossz = 0;
    int szamlalt = 0;
    std::uint64_t huzas = 0;
};

namespace reszlet {

// Below this many draws a run stays on the calling thread: starting the workers would cost
// more than they save.
inline constexpr std::uint64_t kParhuzamosHuzasTol = 1u << 17;
// Each worker gets a few blocks, so that one slowed down by other work on the machine holds
// the others up by a fraction of its share only; a block is never so small that taking it
// costs more than running it.
inline constexpr std::int64_t kBlokkPerMunkas = 4;
inline constexpr std::int64_t kMinBlokk = 1 << 12;

// The sequential loop: hatra trials on P, each counted into gyak. Works on local copies, as a
// byte store into P could otherwise alias the generator and keep its state in memory.
template <class G, class Proba>
void Sorban(const TProbaAlak& alak, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra, Proba& proba) {
    G g = gen;
    TPermutacio Q = P;
    for (std::int64_t t = 0; t < hatra; ++t) {
        proba(Q, g);
        for (int p = 1; p <= alak.szamlalt; ++p) ++gyak(Q[p], p);
    }
    gen = g;
    P = Q;
}

struct TBlokkEredmeny {
    TGyak gyak;       // [starting place q][position p]
    TPermutacio tau;  // tau[p]: the starting place whose element the block left at p
};

// Adds one block to gyak with pi the permutation at its start, and moves pi to its end.
inline void Hozzaad(const TProbaAlak& alak, const TBlokkEredmeny& e, TGyak& gyak, TPermutacio& pi) noexcept {
    for (int q = 1; q <= alak.hossz; ++q)
        for (int p = 1; p <= alak.szamlalt; ++p) gyak(pi[q], p) += e.gyak(q, p);
    TPermutacio uj = pi;
    for (int p = 1; p <= alak.hossz; ++p) uj[p] = pi[e.tau[p]];
    pi = uj;
}

// Hands out blocks in order, each with a generator standing at its first draw. The one
// cursor only ever steps forward, under the lock, by the draws of one block.
template <Ugrathato G>
class BlokkKioszto {
public:
    BlokkKioszto(const G& gen, std::int64_t blokkok, std::int64_t blokkMeret, std::uint64_t huzas)
        : kurzor_(gen), blokkok_(blokkok), blokkHuzas_(static_cast<std::uint64_t>(blokkMeret) * huzas) {}

    // The next block's index and its generator, or nothing when every block is taken.
    std::optional<std::pair<std::int64_t, G>> Kovetkezo() {
        const std::lock_guard<std::mutex> zar(zar_);
        if (kovetkezo_ == blokkok_) return std::nullopt;
        if (kovetkezo_ > 0) kurzor_.Elorelep(blokkHuzas_);
        return std::pair<std::int64_t, G>(kovetkezo_++, kurzor_);
    }

private:
    std::mutex zar_;
    G kurzor_;
    std::int64_t kovetkezo_ = 0;
    const std::int64_t blokkok_;
    const std::uint64_t blokkHuzas_;
};

}  // namespace reszlet

// Runs hatra trials of proba (one trial in place on a permutation, drawing from a G) from P
// on, as the sequential loop would, counting each into gyak; leaves P at the last
// permutation and gen just after the last draw. Up to `munkasok` threads share blocks of
// blokkMeret trials (0: chosen here; a run too small to gain stays on this thread). Places
// of P above alak.hossz are left alone. Memory: a table and a permutation per block.
template <Ugrathato G, class Proba>
void Visszajatszas(const TProbaAlak& alak, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                   int munkasok, Proba proba, std::int64_t blokkMeret = 0) {
    if (hatra <= 0) return;
    munkasok = std::max(munkasok, 1);
    if (blokkMeret <= 0) {
        const auto huzasok = static_cast<std::uint64_t>(hatra) * std::max<std::uint64_t>(alak.huzas, 1);
        if (munkasok == 1 || huzasok < reszlet::kParhuzamosHuzasTol) {
            reszlet::Sorban(alak, gen, gyak, P, hatra, proba);
            return;
        }
        const std::int64_t reszek = munkasok * reszlet::kBlokkPerMunkas;
        blokkMeret = std::max((hatra + reszek - 1) / reszek, reszlet::kMinBlokk);
    }
    const std::int64_t blokkok = (hatra + blokkMeret - 1) / blokkMeret;
    std::vector<reszlet::TBlokkEredmeny> eredmenyek(static_cast<std::size_t>(blokkok));
    reszlet::BlokkKioszto<G> kioszto(gen, blokkok, blokkMeret, alak.huzas);
    std::optional<G> vegen;  // written by the worker of the last block only

    const auto munkas = [&] {
        while (auto blokk = kioszto.Kovetkezo()) {
            auto& [b, g] = *blokk;
            reszlet::TBlokkEredmeny e;  // local: blocks side by side would share cache lines
            KezdoPerm(e.tau, MaxN);
            reszlet::Sorban(alak, g, e.gyak, e.tau, std::min(blokkMeret, hatra - b * blokkMeret), proba);
            eredmenyek[static_cast<std::size_t>(b)] = e;
            if (b == blokkok - 1) vegen = g;
        }
    };
    {
        std::vector<std::jthread> szalak;  // joined on leaving, also when a start fails
        const auto szalSzam = static_cast<std::size_t>(std::min<std::int64_t>(munkasok, blokkok) - 1);
        szalak.reserve(szalSzam);
        for (std::size_t i = 0; i < szalSzam; ++i) szalak.emplace_back(munkas);
        munkas();
    }

    TPermutacio pi = P;
    for (const auto& e : eredmenyek) reszlet::Hozzaad(alak, e, gyak, pi);
    P = pi;
    gen = *vegen;
}

// Runs `hatra` more trials of one pass (selection when minKiv, else insertion) from P on, as
// the sequential loop would, counting each into gyak (positions 1..N); leaves P at the last
// permutation and gen just after the last draw, whatever position gen started from. Uses up
// to `munkasok` threads (see Visszajatszas); blokkMeret is for tests.
template <Ugrathato G>
void CsendesFolytatas(int N, bool minKiv, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                      int munkasok, std::int64_t blokkMeret = 0) {
    const TProbaAlak alak{N, N, static_cast<std::uint64_t>(std::max(N - 1, 0))};
    if (minKiv)
        Visszajatszas(
            alak, gen, gyak, P, hatra, munkasok, [N](TPermutacio& Q, G& g) { MinKivKeveres(Q, N, g); },
            blokkMeret);
    else
        Visszajatszas(
            alak, gen, gyak, P, hatra, munkasok, [N](TPermutacio& Q, G& g) { BeszurKeveres(Q, N, g); },
            blokkMeret);
}

}  // namespace zorvanto
