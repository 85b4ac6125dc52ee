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
#include <memory>
#include <mutex>
#include <optional>
#include <span>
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
// huzas times, and after it positions 1..szamlalt are counted. Each trial goes on from the one
// before, or with fuggetlen starts from 1..hossz (the comparison's runs from 1..N): then a
// block needs no start but its generator's, and its table is already by value.
struct TProbaAlak {
    int hossz = 0;
    int szamlalt = 0;
    std::uint64_t huzas = 0;
    bool fuggetlen = false;
};

// Lets a long replay be watched and stopped from another thread: *kesz grows by the trials
// counted (each trial once, however many passes the replay makes), and once *megszakit is
// set the replay stops soon, its results undefined. Either may be null.
struct TFigyelo {
    const std::atomic<bool>* megszakit = nullptr;
    std::atomic<std::int64_t>* kesz = nullptr;

    bool Van() const noexcept { return megszakit != nullptr || kesz != nullptr; }
    bool Megszakitva() const noexcept {
        return megszakit != nullptr && megszakit->load(std::memory_order_relaxed);
    }
    void Kesz(std::int64_t db) const noexcept {
        if (kesz != nullptr) kesz->fetch_add(db, std::memory_order_relaxed);
    }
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
// Trials between two looks at a watcher's flag on one thread: a few milliseconds at N = 10.
inline constexpr std::int64_t kFigyeloKoz = 1 << 16;
// The most ranks kept at once for counting later, 4 bytes each (32 MB): a longer run with
// orders is counted in rounds of blocks.
inline constexpr std::int64_t kRangKeret = 1 << 23;
// The counts are cut into at most this many stripes of consecutive ranks, each raised by one
// thread: 56 stripes of 256 KB at N = 10, each of which stays in a core's cache.
inline constexpr std::size_t kRangSavok = 64;

// A stretch of trials as the replay runs it: db trials on P with g, each counted into *gyak
// (positions 1..szamlalt) unless gyak is null, its order to `sorrendek`. The plain form for
// any trial; the two passes have faster ones (see CsendesFolytatas). Works on local copies,
// as a byte store into P could otherwise alias the generator and keep its state in memory.
template <class G, class Proba>
struct TProbaSzakasz {
    TProbaAlak alak;
    Proba proba;

    void operator()(G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db, TSorrendCel sorrendek) const {
        const auto fut = [&]<bool F, bool Gy, bool S>() {
            G g = gen;
            TPermutacio Q = P;
            Proba pr = proba;
            for (std::int64_t t = 0; t < db; ++t) {
                if constexpr (F) KezdoPerm(Q, alak.hossz);
                pr(Q, g);
                if constexpr (Gy)
                    for (int p = 1; p <= alak.szamlalt; ++p) ++(*gyak)(Q[p], p);
                if constexpr (S) sorrendek.Hozzaad(SorrendRang(Q, alak.hossz));
            }
            gen = g;
            P = Q;
        };
        const bool gy = gyak != nullptr;
        const bool s = sorrendek.Van();
        if (alak.fuggetlen) {
            if (s)
                gy ? fut.template operator()<true, true, true>()
                   : fut.template operator()<true, false, true>();
            else
                gy ? fut.template operator()<true, true, false>()
                   : fut.template operator()<true, false, false>();
        } else {
            if (s)
                gy ? fut.template operator()<false, true, true>()
                   : fut.template operator()<false, false, true>();
            else
                gy ? fut.template operator()<false, true, false>()
                   : fut.template operator()<false, false, false>();
        }
    }
};

struct TBlokkEredmeny {
    TGyak gyak;       // [starting place q][position p]; with orders or fuggetlen: [value][position]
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

// Adds a table that is already by value.
inline void ErtekSzerintHozzaad(const TProbaAlak& alak, const TGyak& e, TGyak& gyak) noexcept {
    for (int v = 1; v <= alak.hossz; ++v)
        for (int p = 1; p <= alak.szamlalt; ++p) gyak(v, p) += e(v, p);
}

// Hands out blocks in order, each with a generator standing at its first draw. The one
// cursor only ever steps forward, under the lock, by the draws of one block.
template <Ugrathato G>
class BlokkKioszto {
public:
    BlokkKioszto(const G& gen, std::int64_t blokkok, std::int64_t blokkMeret, std::uint64_t huzas)
        : kurzor_(gen), blokkok_(blokkok), blokkHuzas_(static_cast<std::uint64_t>(blokkMeret) * huzas) {}

    // The next block's index and its generator, or nothing when every block below `eddig` is taken.
    std::optional<std::pair<std::int64_t, G>> Kovetkezo(std::int64_t eddig) {
        const std::lock_guard<std::mutex> zar(zar_);
        if (kovetkezo_ >= std::min(eddig, blokkok_)) return std::nullopt;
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

// The orders of blocks that ran side by side, counted without two threads ever raising the
// same count: each block sorts its ranks by stripe into a buffer of its own, and then each
// stripe is raised by one thread, block after block. A count is a sum and a bit an OR, so it
// comes out as the sequential loop's whatever the order of the blocks. Holds the ranks of a
// round of blocks.
class TRangGyujto {
public:
    TRangGyujto(const TSorrendCel& cel, std::int64_t blokkMeret, std::int64_t blokkok)
        : cel_(cel), blokkMeret_(static_cast<std::size_t>(blokkMeret)) {
        // A stripe of bits is whole 64-bit words, so that no two threads write one word.
        eltolas_ = cel.darab != nullptr ? 0 : 6;
        while (((cel.meret - 1) >> eltolas_) >= kRangSavok) ++eltolas_;
        savok_ = ((cel.meret - 1) >> eltolas_) + 1;
        korBlokk_ = std::clamp<std::int64_t>(kRangKeret / blokkMeret, 1, blokkok);
        // Neither buffer is filled here: on one thread that would cost a few milliseconds of a
        // run that takes tens on all of them. Each stripe clears its own bytes.
        if (cel_.darab != nullptr && cel_.bajt == nullptr) {
            bajtok_.reset(new std::uint8_t[cel_.meret]);
            cel_.bajt = bajtok_.get();
        }
        rangok_.reset(new std::uint32_t[static_cast<std::size_t>(korBlokk_) * blokkMeret_]);
        hatar_.resize(static_cast<std::size_t>(korBlokk_) * (savok_ + 1));
    }

    // How many blocks a round holds.
    std::int64_t KorBlokk() const noexcept { return korBlokk_; }

    // The db ranks r of block i of the round, sorted by stripe into the block's place.
    void Rendez(std::int64_t i, const std::uint32_t* r, std::int64_t db) noexcept {
        const auto b = static_cast<std::size_t>(i);
        std::uint32_t* const h = &hatar_[b * (savok_ + 1)];
        std::uint32_t hol[kRangSavok + 1] = {};
        const auto n = static_cast<std::size_t>(db);
        for (std::size_t j = 0; j < n; ++j) ++hol[(r[j] >> eltolas_) + 1];
        for (std::size_t s = 0; s < savok_; ++s) hol[s + 1] += hol[s];
        for (std::size_t s = 0; s <= savok_; ++s) h[s] = hol[s];
        std::uint32_t* const ide = &rangok_[b * blokkMeret_];
        for (std::size_t j = 0; j < n; ++j) ide[hol[r[j] >> eltolas_]++] = r[j];
    }

    // Adds the round's first `blokkok` blocks to the target, on up to munkasok threads.
    void Szamol(int munkasok, std::int64_t blokkok) {
        std::atomic<std::size_t> kovetkezo{0};
        auto munka = [&] {
            TSorrendCel cel = cel_;
            for (std::size_t s; (s = kovetkezo.fetch_add(1, std::memory_order_relaxed)) < savok_;) {
                const std::size_t eleje = s << eltolas_;
                const std::size_t vege = std::min(cel.meret, (s + 1) << eltolas_);
                if (cel.bajt != nullptr) std::fill(cel.bajt + eleje, cel.bajt + vege, std::uint8_t{0});
                for (std::size_t b = 0; b < static_cast<std::size_t>(blokkok); ++b) {
                    const std::uint32_t* const r = &rangok_[b * blokkMeret_];
                    const std::uint32_t* const h = &hatar_[b * (savok_ + 1)];
                    for (std::uint32_t j = h[s]; j < h[s + 1]; ++j) cel.Hozzaad(r[j]);
                }
                if (cel.bajt != nullptr) cel.Atvezet(eleje, vege);
            }
        };
        Mindenkivel(static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(munkasok), savok_)),
                    munka);
    }

private:
    TSorrendCel cel_;
    std::size_t blokkMeret_;
    int eltolas_ = 0;
    std::size_t savok_ = 1;
    std::int64_t korBlokk_ = 1;
    std::unique_ptr<std::uint8_t[]> bajtok_;   // the narrow counts, when the target has none of its own
    std::unique_ptr<std::uint32_t[]> rangok_;  // block i of the round from i · blokkMeret_
    std::vector<std::uint32_t> hatar_;  // block i's stripe s: ranks [hatar_[i·(savok_+1) + s], … + s + 1)
};

// The run on the calling thread, in stretches between looks at the watcher. A long run
// counts its orders in bytes: adding them up at the end costs less than an eighth of a
// trial's count.
template <class G, class Szakasz>
bool Sorban(G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra, const Szakasz& szakasz,
            const TSorrendCel& sorrendek, TFigyelo figyelo) {
    TSorrendCel cel = sorrendek;
    std::vector<std::uint8_t> bajtok;
    if (cel.darab != nullptr && cel.bajt == nullptr && static_cast<std::size_t>(hatra) >= cel.meret / 8) {
        bajtok.assign(cel.meret, 0);
        cel.bajt = bajtok.data();
    }
    const std::int64_t koz = figyelo.Van() ? kFigyeloKoz : hatra;
    for (std::int64_t kesz = 0; kesz < hatra;) {
        if (figyelo.Megszakitva()) return false;
        const std::int64_t db = std::min(koz, hatra - kesz);
        szakasz(gen, &gyak, P, db, cel);
        figyelo.Kesz(db);
        kesz += db;
    }
    if (!bajtok.empty()) cel.Atvezet(0, cel.meret);
    return !figyelo.Megszakitva();
}

// The replay of Visszajatszas with the stretch of trials given as `szakasz` (see
// TProbaSzakasz). With a target for the orders the order of every trial is needed, so a chained run's first
// pass finds only each block's end arrangement, and a second replays each block from its
// real start permutation, counting table and orders directly; blocks of independent trials
// count everything in one pass. False, the results undefined, when the watcher stopped it.
template <Ugrathato G, class Szakasz>
bool SzakaszVisszajatszas(const TProbaAlak& alak, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                          int munkasok, const Szakasz& szakasz, const TSorrendCel& sorrendek,
                          std::int64_t blokkMeret, TFigyelo figyelo = {}) {
    if (hatra <= 0) return !figyelo.Megszakitva();
    munkasok = std::clamp(munkasok, 1, AlapMunkasszam());
    if (blokkMeret <= 0) {
        const auto huzasok = static_cast<std::uint64_t>(hatra) * std::max<std::uint64_t>(alak.huzas, 1);
        if (munkasok == 1 || huzasok < kParhuzamosHuzasTol)
            return Sorban(gen, gyak, P, hatra, szakasz, sorrendek, figyelo);
        const std::int64_t reszek = munkasok * kBlokkPerMunkas;
        blokkMeret = std::max((hatra + reszek - 1) / reszek, kMinBlokk);
        if (sorrendek.Van()) blokkMeret = std::min(blokkMeret, std::max(kRangKeret / reszek, kMinBlokk));
    }
    const std::int64_t blokkok = (hatra + blokkMeret - 1) / blokkMeret;
    munkasok = static_cast<int>(std::min<std::int64_t>(munkasok, blokkok));
    const auto hossz = [&](std::int64_t b) { return std::min(blokkMeret, hatra - b * blokkMeret); };
    const auto i = [](std::int64_t b) { return static_cast<std::size_t>(b); };
    std::vector<TBlokkEredmeny> eredmenyek(i(blokkok));
    BlokkKioszto<G> kioszto(gen, blokkok, blokkMeret, alak.huzas);
    std::optional<G> vegen;  // written by the worker of the last block only
    const auto hozzaadErtekSzerint = [&] {
        for (const auto& e : eredmenyek) ErtekSzerintHozzaad(alak, e.gyak, gyak);
    };
    const auto utolsoVege = [&] {
        for (int p = 1; p <= alak.hossz; ++p) P[p] = eredmenyek.back().tau[p];
    };

    if (!sorrendek.Van()) {
        auto munka = [&] {
            while (!figyelo.Megszakitva()) {
                auto blokk = kioszto.Kovetkezo(blokkok);
                if (!blokk) break;
                auto& [b, g] = *blokk;
                TBlokkEredmeny e;  // local: blocks side by side would share cache lines
                KezdoPerm(e.tau, kMaxN);
                szakasz(g, &e.gyak, e.tau, hossz(b), TSorrendCel{});
                eredmenyek[i(b)] = e;
                if (b == blokkok - 1) vegen = g;
                figyelo.Kesz(hossz(b));
            }
        };
        Mindenkivel(munkasok, munka);
        if (figyelo.Megszakitva()) return false;
        if (alak.fuggetlen) {
            hozzaadErtekSzerint();
            utolsoVege();
        } else {
            TPermutacio pi = P;
            for (const auto& e : eredmenyek) Hozzaad(alak, e, gyak, pi);
            P = pi;
        }
        gen = *vegen;
        return true;
    }

    // A chained run's first pass: each block's end arrangement and its generator.
    const bool lancolt = !alak.fuggetlen;
    std::vector<std::optional<G>> kezdet(lancolt ? i(blokkok) : 0);
    std::vector<TPermutacio> indul(lancolt ? i(blokkok) : 0);
    if (lancolt) {
        auto elso = [&] {
            while (!figyelo.Megszakitva()) {
                auto blokk = kioszto.Kovetkezo(blokkok);
                if (!blokk) break;
                auto& [b, g] = *blokk;
                kezdet[i(b)] = g;
                TBlokkEredmeny e;
                KezdoPerm(e.tau, kMaxN);
                szakasz(g, nullptr, e.tau, hossz(b), TSorrendCel{});
                eredmenyek[i(b)].tau = e.tau;
                if (b == blokkok - 1) vegen = g;
            }
        };
        Mindenkivel(munkasok, elso);
        if (figyelo.Megszakitva()) return false;
        TPermutacio pi = P;
        for (std::size_t b = 0; b < indul.size(); ++b) {
            indul[b] = pi;
            Tovabblep(alak, eredmenyek[b], pi);
        }
        P = pi;
    }

    TRangGyujto gyujto(sorrendek, blokkMeret, blokkok);
    for (std::int64_t b0 = 0; b0 < blokkok; b0 += gyujto.KorBlokk()) {
        const std::int64_t b1 = std::min(blokkok, b0 + gyujto.KorBlokk());
        std::atomic<std::int64_t> kovetkezo{b0};
        auto masodik = [&] {
            const std::unique_ptr<std::uint32_t[]> rangok(new std::uint32_t[i(blokkMeret)]);
            while (!figyelo.Megszakitva()) {
                std::int64_t b = 0;
                TPermutacio Q;
                std::optional<G> g;
                if (lancolt) {
                    b = kovetkezo.fetch_add(1, std::memory_order_relaxed);
                    if (b >= b1) break;
                    g = *kezdet[i(b)];
                    Q = indul[i(b)];
                } else {
                    auto blokk = kioszto.Kovetkezo(b1);
                    if (!blokk) break;
                    b = blokk->first;
                    g = blokk->second;
                    KezdoPerm(Q, kMaxN);
                }
                TGyak helyi;
                szakasz(*g, &helyi, Q, hossz(b), TSorrendCel::Iras(rangok.get()));
                gyujto.Rendez(b - b0, rangok.get(), hossz(b));
                eredmenyek[i(b)].gyak = helyi;
                if (!lancolt) {
                    eredmenyek[i(b)].tau = Q;
                    if (b == blokkok - 1) vegen = *g;
                }
                figyelo.Kesz(hossz(b));
            }
        };
        Mindenkivel(munkasok, masodik);
        if (figyelo.Megszakitva()) return false;
        gyujto.Szamol(munkasok, b1 - b0);
    }
    hozzaadErtekSzerint();
    if (!lancolt) utolsoVege();
    gen = *vegen;
    return true;
}

}  // namespace reszlet

// Runs hatra trials of proba (one trial in place on a permutation, drawing from a G) from P
// on, as the sequential loop would, counting each into gyak; leaves P at the last
// permutation and gen just after the last draw. Up to `munkasok` threads share blocks of
// blokkMeret trials (0: chosen here; a run too small to gain stays on this thread); never
// more threads than blocks or than AlapMunkasszam(), and fewer when the system will not start
// them. Places of P above alak.hossz are left alone. Memory: a table and a permutation per
// block; with orders, 4 bytes per trial too, at most 32 MB.
template <Ugrathato G, class Proba>
void Visszajatszas(const TProbaAlak& alak, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                   int munkasok, Proba proba, std::int64_t blokkMeret = 0) {
    reszlet::SzakaszVisszajatszas(alak, gen, gyak, P, hatra, munkasok,
                                  reszlet::TProbaSzakasz<G, Proba>{alak, proba}, reszlet::TSorrendCel{},
                                  blokkMeret);
}

// Runs `hatra` more trials of one pass (selection when minKiv, else insertion) from P on, as
// the sequential loop would, counting each into gyak (positions 1..N) and, unless sorrendek is
// null, its order into *sorrendek (whose N() must be N); leaves P at the last permutation and
// gen just after the last draw, whatever position gen started from. Uses up to `munkasok`
// threads (see Visszajatszas); blokkMeret is for tests. Counting orders replays every block
// twice, and no two threads ever raise the same count.
template <Ugrathato G>
void CsendesFolytatas(int N, bool minKiv, G& gen, TGyak& gyak, TPermutacio& P, std::int64_t hatra,
                      int munkasok, TSorrendek* sorrendek, std::int64_t blokkMeret = 0) {
    const TProbaAlak alak{N, N, static_cast<std::uint64_t>(std::max(N - 1, 0))};
    if constexpr (BlokkForras<G>) {
        reszlet::SzakaszVisszajatszas(
            alak, gen, gyak, P, hatra, munkasok,
            reszlet::TGyorsSzakasz<G>{N, minKiv ? TModszer::MinKiv : TModszer::Beszur},
            reszlet::TSorrendCel::Szamlalo(sorrendek), blokkMeret);
        return;
    }
    const auto futtat = [&](auto proba) {
        reszlet::SzakaszVisszajatszas(alak, gen, gyak, P, hatra, munkasok,
                                      reszlet::TProbaSzakasz<G, decltype(proba)>{alak, proba},
                                      reszlet::TSorrendCel::Szamlalo(sorrendek), blokkMeret);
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
