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
#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/Gyak.h"
#include "core/GyorsSzakasz.h"
#include "core/Keveres.h"
#include "core/MunkasKeszlet.h"
#include "core/Munkasok.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

// A source that can step over n draws as if it had made them.
template <class G>
concept Ugrathato = Veletlenforras<G> && std::copyable<G> && requires(G& g, std::uint64_t n) {
    g.Elorelep(n);
};

// A source that also hands out its raw outputs a block at a time (Kitolt), each draw being the
// multiply-shift of one output: the two passes then run as vector pieces (GyorsSzakasz.h).
template <class G>
concept BlokkForras = requires(G& g, std::uint32_t* ide, std::size_t db) {
    g.Kitolt(ide, db);
};

// What a kind of trial looks like from outside: it rearranges places 1..hossz, draws exactly
// huzas times, and after it positions 1..szamlalt are counted.
struct TProbaAlak {
    int hossz = 0;
    int szamlalt = 0;
    std::uint64_t huzas = 0;
};

namespace reszlet {

// Below this many draws a run stays on the calling thread: handing blocks to the workers
// would cost more than they save.
inline constexpr std::uint64_t kParhuzamosHuzasTol = 1u << 17;
// Each worker gets a few blocks, so that one slowed down by other work on the machine holds
// the others up by a fraction of its share only; a block is never so small that taking it
// costs more than running it.
inline constexpr std::int64_t kBlokkPerMunkas = 4;
inline constexpr std::int64_t kMinBlokk = 1 << 12;

// A stretch of trials as the replay runs it: db trials on P with g, each counted into *gyak
// (positions 1..szamlalt) unless gyak is null, and its order into *sorrendek unless that is
// null. The plain form for any trial; the two passes have faster ones (see CsendesFolytatas).
// Works on local copies, as a byte store into P could otherwise alias the generator and keep
// its state in memory.
template <class G, class Proba>
struct TProbaSzakasz {
    TProbaAlak alak;
    Proba proba;

    void operator()(G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db, TSorrendek* sorrendek,
                    bool kozos) const {
        G g = gen;
        TPermutacio Q = P;
        Proba pr = proba;
        if (gyak == nullptr && sorrendek == nullptr) {
            for (std::int64_t t = 0; t < db; ++t) pr(Q, g);
        } else if (sorrendek == nullptr) {
            for (std::int64_t t = 0; t < db; ++t) {
                pr(Q, g);
                for (int p = 1; p <= alak.szamlalt; ++p) ++(*gyak)(Q[p], p);
            }
        } else {
            for (std::int64_t t = 0; t < db; ++t) {
                pr(Q, g);
                if (gyak != nullptr)
                    for (int p = 1; p <= alak.szamlalt; ++p) ++(*gyak)(Q[p], p);
                if (kozos)
                    sorrendek->SzamolParhuzamosan(Q);
                else
                    sorrendek->Szamol(Q);
            }
        }
        gen = g;
        P = Q;
    }
};

struct TBlokkEredmeny {
    TGyak gyak;       // [starting place q][position p]; with orders: [value][position]
    TPermutacio tau;  // tau[p]: the starting place whose element the block left at p
};

// Moves pi, the permutation at a block's start, to the block's end.
inline void Tovabblep(const TProbaAlak& alak, const TBlokkEredmeny& e, TPermutacio& pi) noexcept {
    TPermutacio uj = pi;
    for (int p = 1; p <= alak.hossz; ++p) uj[p] = pi[e.tau[p]];
    pi = uj;
}

// Adds one block to gyak with pi the permutation at its start, and moves pi to its end.
inline void Hozzaad(const TProbaAlak& alak, const TBlokkEredmeny& e, TGyak& gyak, TPermutacio& pi) noexcept {
    for (int q = 1; q <= alak.hossz; ++q)
        for (int p = 1; p <= alak.szamlalt; ++p) gyak(pi[q], p) += e.gyak(q, p);
    Tovabblep(alak, e, pi);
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

// Runs munka on the calling thread and up to munkasok - 1 threads of the program's pool.
template <class F>
void Mindenkivel(int munkasok, F& munka) {
    const std::function<void()> f = [&munka] { munka(); };
    TMunkasKeszlet::Kozos().Futtat(munkasok - 1, f);
}

// The replay of Visszajatszas with the stretch of trials given as `szakasz` (see
// TProbaSzakasz). With sorrendek the order of every trial is needed, so a first pass finds
// only each block's end arrangement, and a second replays each block from its real start
// permutation, counting table and orders directly.
template <Ugrathato G, class Szakasz>
void SzakaszVisszajatszas(const TProbaAlak& alak, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                          int munkasok, const Szakasz& szakasz, TSorrendek* sorrendek,
                          std::int64_t blokkMeret) {
    if (hatra <= 0) return;
    munkasok = std::clamp(munkasok, 1, AlapMunkasszam());
    if (blokkMeret <= 0) {
        const auto huzasok = static_cast<std::uint64_t>(hatra) * std::max<std::uint64_t>(alak.huzas, 1);
        if (munkasok == 1 || huzasok < kParhuzamosHuzasTol) {
            szakasz(gen, &gyak, P, hatra, sorrendek, false);
            return;
        }
        const std::int64_t reszek = munkasok * kBlokkPerMunkas;
        blokkMeret = std::max((hatra + reszek - 1) / reszek, kMinBlokk);
    }
    const std::int64_t blokkok = (hatra + blokkMeret - 1) / blokkMeret;
    munkasok = static_cast<int>(std::min<std::int64_t>(munkasok, blokkok));
    const auto hossz = [&](std::int64_t b) { return std::min(blokkMeret, hatra - b * blokkMeret); };
    std::vector<TBlokkEredmeny> eredmenyek(static_cast<std::size_t>(blokkok));
    std::vector<std::optional<G>> kezdet(sorrendek != nullptr ? static_cast<std::size_t>(blokkok) : 0);
    BlokkKioszto<G> kioszto(gen, blokkok, blokkMeret, alak.huzas);
    std::optional<G> vegen;  // written by the worker of the last block only

    auto elso = [&] {
        while (auto blokk = kioszto.Kovetkezo()) {
            auto& [b, g] = *blokk;
            if (sorrendek != nullptr) kezdet[static_cast<std::size_t>(b)] = g;
            TBlokkEredmeny e;  // local: blocks side by side would share cache lines
            KezdoPerm(e.tau, kMaxN);
            szakasz(g, sorrendek != nullptr ? nullptr : &e.gyak, e.tau, hossz(b), nullptr, false);
            eredmenyek[static_cast<std::size_t>(b)] = e;
            if (b == blokkok - 1) vegen = g;
        }
    };
    Mindenkivel(munkasok, elso);

    if (sorrendek == nullptr) {
        TPermutacio pi = P;
        for (const auto& e : eredmenyek) Hozzaad(alak, e, gyak, pi);
        P = pi;
        gen = *vegen;
        return;
    }

    std::vector<TPermutacio> indul(static_cast<std::size_t>(blokkok));
    TPermutacio pi = P;
    for (std::size_t b = 0; b < indul.size(); ++b) {
        indul[b] = pi;
        Tovabblep(alak, eredmenyek[b], pi);
    }
    std::atomic<std::int64_t> kovetkezo{0};
    auto masodik = [&] {
        for (std::int64_t b; (b = kovetkezo.fetch_add(1, std::memory_order_relaxed)) < blokkok;) {
            const auto i = static_cast<std::size_t>(b);
            TGyak helyi;
            TPermutacio Q = indul[i];
            G g = *kezdet[i];
            szakasz(g, &helyi, Q, hossz(b), sorrendek, munkasok > 1);
            eredmenyek[i].gyak = helyi;
        }
    };
    Mindenkivel(munkasok, masodik);
    for (const auto& e : eredmenyek)
        for (int v = 1; v <= alak.hossz; ++v)
            for (int p = 1; p <= alak.szamlalt; ++p) gyak(v, p) += e.gyak(v, p);
    P = pi;
    gen = *vegen;
}

}  // namespace reszlet

// Runs hatra trials of proba (one trial in place on a permutation, drawing from a G) from P
// on, as the sequential loop would, counting each into gyak; leaves P at the last
// permutation and gen just after the last draw. Up to `munkasok` threads share blocks of
// blokkMeret trials (0: chosen here; a run too small to gain stays on this thread); never
// more threads than blocks or than AlapMunkasszam(), and fewer when the system will not start
// them. Places of P above alak.hossz are left alone. Memory: a table and a permutation per
// block.
template <Ugrathato G, class Proba>
void Visszajatszas(const TProbaAlak& alak, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                   int munkasok, Proba proba, std::int64_t blokkMeret = 0) {
    reszlet::SzakaszVisszajatszas(alak, gen, gyak, P, hatra, munkasok,
                                  reszlet::TProbaSzakasz<G, Proba>{alak, proba}, nullptr, blokkMeret);
}

// Runs `hatra` more trials of one pass (selection when minKiv, else insertion) from P on, as
// the sequential loop would, counting each into gyak (positions 1..N) and, unless sorrendek is
// null, its order into *sorrendek (whose N() must be N); leaves P at the last permutation and
// gen just after the last draw, whatever position gen started from. Uses up to `munkasok`
// threads (see Visszajatszas); blokkMeret is for tests. Counting orders replays every block
// twice.
template <Ugrathato G>
void CsendesFolytatas(int N, bool minKiv, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                      int munkasok, TSorrendek* sorrendek, std::int64_t blokkMeret = 0) {
    const TProbaAlak alak{N, N, static_cast<std::uint64_t>(std::max(N - 1, 0))};
    if constexpr (BlokkForras<G>) {
        reszlet::SzakaszVisszajatszas(alak, gen, gyak, P, hatra, munkasok,
                                      reszlet::TGyorsSzakasz<G>{N, minKiv}, sorrendek, blokkMeret);
        return;
    }
    const auto futtat = [&](auto proba) {
        reszlet::SzakaszVisszajatszas(alak, gen, gyak, P, hatra, munkasok,
                                      reszlet::TProbaSzakasz<G, decltype(proba)>{alak, proba}, sorrendek,
                                      blokkMeret);
    };
    if (minKiv)
        futtat([N](TPermutacio& Q, G& g) { MinKivKeveres(Q, N, g); });
    else
        futtat([N](TPermutacio& Q, G& g) { BeszurKeveres(Q, N, g); });
}

// The same without counting orders.
template <Ugrathato G>
void CsendesFolytatas(int N, bool minKiv, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                      int munkasok, std::int64_t blokkMeret = 0) {
    CsendesFolytatas(N, minKiv, gen, gyak, P, hatra, munkasok, static_cast<TSorrendek*>(nullptr), blokkMeret);
}

}  // namespace zorvanto
