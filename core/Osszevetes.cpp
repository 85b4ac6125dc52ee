// How a run is split over threads. A run from 1..N is a row of independent trials: its
// blocks count straight into their own tables and order sets. A chained run is one chain,
// but a trial moves places by rules that depend on its draws alone, so a block of trials
// replayed from the identity yields its end arrangement tau (the starting place whose
// element it left at each position); with the permutation pi at the block's start the
// block ends at pi∘tau. The orders it draws, though, are pi∘(each arrangement on the way),
// which cannot be had from a count by arrangement without a table of all N! of them per
// block. So a chained run takes two passes: first every block but the last finds its tau
// (block 0, which really starts at the identity, counts at once), then, every pi being
// known, blocks 1.. are run again from their true start and counted. Each block's generator
// starts at its first draw, every trial of a method making a fixed number of draws.
#include "core/Osszevetes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <mutex>

#include "core/Faktorialis.h"
#include "core/MersenneVeletlen.h"
#include "core/MunkasKeszlet.h"

namespace zorvanto {
namespace {

// Trials between two looks at the cancel flag: a few milliseconds at N = 10.
constexpr std::int64_t kEllenorzesKoz = 1 << 14;
// Below this many draws in all the runs stay on the calling thread.
constexpr std::uint64_t kParhuzamosHuzasTol = 1u << 17;
// Blocks per run and worker: enough for idle workers to take over others' runs, few enough
// that a chained run's second pass stays short.
constexpr std::int64_t kBlokkPerMunkas = 3;
constexpr std::int64_t kMinBlokk = 1 << 12;

using TBitek = std::vector<std::uint64_t>;

// How many of the values below 2^11 have each bit count: the build targets any x86-64, whose
// popcount is a library call, and the order of every trial is needed.
constexpr auto kBitszam = [] {
    std::array<std::uint8_t, 1u << (kMaxN + 1)> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = static_cast<std::uint8_t>(std::popcount(i));
    return t;
}();

constexpr auto kFaktorialisok = [] {
    std::array<std::uint32_t, kMaxN + 1> f{};
    for (int i = 0; i <= kMaxN; ++i)
        f[static_cast<std::size_t>(i)] =
            static_cast<std::uint32_t>(Faktorialis(static_cast<std::uint8_t>(i)));
    return f;
}();

// The lexicographic rank of Q[1..N], as SorrendRang gives it, by the other reading of
// Lehmer's code: position i contributes, times (N − i)!, how many values behind it are
// smaller. The masks of the values behind each position come first, so the counts do not
// wait for each other.
inline std::uint32_t Rang(const TPermutacio& Q, int N) noexcept {
    std::uint32_t mogotte = 0;  // the values at positions i + 1..N
    std::uint32_t rang = 0;
    for (int i = N; i >= 1; --i) {
        const std::uint32_t v = Q[i];
        rang += kBitszam[mogotte & ((1u << v) - 1u)] * kFaktorialisok[static_cast<std::size_t>(N - i)];
        mogotte |= 1u << v;
    }
    return rang;
}

struct TBlokk {
    std::int64_t db = 0;
    MersenneVeletlen gen;  // at the block's first draw
    TPermutacio veg{};     // its end: tau in the first pass of a chained run, else the permutation
    TGyak gyak;
};

struct TFutasMunka {
    TOsszevetesFutas futas;
    std::int64_t t = 0;
    std::uint64_t huzas = 0;
    std::vector<TBlokk> blokkok;
    std::size_t elsoBlokkok = 0;  // how many blocks the first pass runs

    // The first pass hands out blocks in order, stepping one cursor over each block's draws.
    std::mutex zar;
    MersenneVeletlen kurzor;
    std::size_t kovetkezo = 0;
    std::atomic<std::size_t> kovetkezoMasodik{1};

    TBitek bitek;  // the orders drawn, by rank; workers OR their own sets in
    bool Lancolt() const noexcept { return futas.mod == TMod::Lancolt; }
    bool MasodikMenet() const noexcept { return Lancolt() && blokkok.size() > 1; }
};

using TBlokkFuttato = bool (*)(int N, MersenneVeletlen& g, TPermutacio& Q, std::int64_t db, TGyak& gyak,
                               std::uint64_t* bitek, TOsszevetesHaladas* haladas);

// db trials on Q; with Teljes each is counted into gyak and its order into bitek. False when
// cancelled on the way.
template <TModszer M, bool Identitasbol, bool Teljes>
bool BlokkFuttat(int N, MersenneVeletlen& g, TPermutacio& Q, std::int64_t db, TGyak& gyak,
                 std::uint64_t* bitek, TOsszevetesHaladas* haladas) {
    for (std::int64_t kezd = 0; kezd < db; kezd += kEllenorzesKoz) {
        if (haladas != nullptr && haladas->megszakit.load(std::memory_order_relaxed)) return false;
        const std::int64_t vege = std::min(db, kezd + kEllenorzesKoz);
        for (std::int64_t t = kezd; t < vege; ++t) {
            if constexpr (Identitasbol) KezdoPerm(Q, N);
            Kever(M, Q, N, g);
            if constexpr (Teljes) {
                Szamlal(gyak, Q, N);
                const std::uint32_t rang = Rang(Q, N);
                bitek[rang >> 6] |= std::uint64_t{1} << (rang & 63u);
            }
        }
        if (haladas != nullptr) haladas->kesz.fetch_add(vege - kezd, std::memory_order_relaxed);
    }
    return true;
}

template <TModszer M>
TBlokkFuttato Futtato(bool identitasbol, bool teljes) {
    if (identitasbol) return teljes ? &BlokkFuttat<M, true, true> : &BlokkFuttat<M, true, false>;
    return teljes ? &BlokkFuttat<M, false, true> : &BlokkFuttat<M, false, false>;
}

TBlokkFuttato Futtato(TModszer m, bool identitasbol, bool teljes) {
    switch (m) {
        case TModszer::MinKiv:
            return Futtato<TModszer::MinKiv>(identitasbol, teljes);
        case TModszer::Beszur:
            return Futtato<TModszer::Beszur>(identitasbol, teljes);
        case TModszer::Naiv:
            return Futtato<TModszer::Naiv>(identitasbol, teljes);
        case TModszer::Forgatas:
            return Futtato<TModszer::Forgatas>(identitasbol, teljes);
    }
    return nullptr;
}

// Runs f on the calling thread and on up to munkasok − 1 threads of the program's pool, each
// copy with its own number from 0; with fewer threads (the pool busy with another job, or
// the system refusing threads) the copies that run take the whole work.
template <class F>
void Parhuzamosan(int munkasok, const F& f) {
    std::atomic<int> sorszam{0};
    TMunkasKeszlet::Kozos().Futtat(munkasok - 1, [&] { f(sorszam.fetch_add(1, std::memory_order_relaxed)); });
}

class TOsszevetesMunka {
public:
    TOsszevetesMunka(std::span<const TOsszevetesFutas> futasok, int N, int munkasok,
                     TOsszevetesHaladas* haladas, std::int64_t blokkMeret)
        : N_(N), haladas_(haladas), futasok_(futasok.size()) {
        const std::int64_t t = KiserletSzam(N);
        std::uint64_t huzasok = 0;
        for (const TOsszevetesFutas& f : futasok)
            huzasok += static_cast<std::uint64_t>(t) * HuzasPerProba(f.modszer, N);
        munkasok_ = std::max(munkasok, 1);
        if (blokkMeret <= 0) {
            if (munkasok_ == 1 || huzasok < kParhuzamosHuzasTol) {
                munkasok_ = 1;
                blokkMeret = t;
            } else {
                const auto futasSzam = static_cast<std::int64_t>(std::max<std::size_t>(futasok.size(), 1));
                // Two blocks would leave a chained run's halves one after the other.
                const std::int64_t reszek =
                    std::max<std::int64_t>((munkasok_ * kBlokkPerMunkas + futasSzam - 1) / futasSzam, 3);
                blokkMeret = std::max((t + reszek - 1) / reszek, std::min(kMinBlokk, t));
            }
        }
        szavak_ = (static_cast<std::size_t>(Faktorialis(static_cast<std::uint8_t>(N))) + 63) / 64;
        std::int64_t osszes = 0;
        for (std::size_t r = 0; r < futasok.size(); ++r) {
            TFutasMunka& m = futasok_[r];
            m.futas = futasok[r];
            m.t = t;
            m.huzas = HuzasPerProba(m.futas.modszer, N);
            m.kurzor = MersenneVeletlen(m.futas.mag);
            const std::int64_t blokkSzam = (t + blokkMeret - 1) / blokkMeret;
            m.blokkok.resize(static_cast<std::size_t>(blokkSzam));
            for (std::int64_t b = 0; b < blokkSzam; ++b)
                m.blokkok[static_cast<std::size_t>(b)].db = std::min(blokkMeret, t - b * blokkMeret);
            m.elsoBlokkok = m.MasodikMenet() ? m.blokkok.size() - 1 : m.blokkok.size();
            m.bitek.assign(szavak_, 0);
            osszes += t;
            if (m.MasodikMenet())
                for (std::size_t b = 1; b + 1 < m.blokkok.size(); ++b) osszes += m.blokkok[b].db;
        }
        if (haladas_ != nullptr) {
            haladas_->kesz.store(0, std::memory_order_relaxed);
            haladas_->osszes.store(osszes, std::memory_order_relaxed);
        }
    }

    std::optional<std::vector<TOsszevetesEredmeny>> Futtat() {
        Parhuzamosan(munkasok_, [this](int w) { Munkas(w, false); });
        if (Megszakitva()) return std::nullopt;
        for (TFutasMunka& m : futasok_)
            if (m.MasodikMenet()) Kezdetek(m);
        Parhuzamosan(munkasok_, [this](int w) { Munkas(w, true); });
        if (Megszakitva()) return std::nullopt;
        return Eredmenyek();
    }

private:
    bool Megszakitva() const noexcept {
        return haladas_ != nullptr && haladas_->megszakit.load(std::memory_order_relaxed);
    }

    // The next block of run m for this pass, with its generator at the block's first draw.
    std::optional<std::size_t> Vesz(TFutasMunka& m, bool masodik) {
        if (masodik) {
            if (!m.MasodikMenet()) return std::nullopt;
            const std::size_t b = m.kovetkezoMasodik.fetch_add(1, std::memory_order_relaxed);
            return b < m.blokkok.size() ? std::optional<std::size_t>(b) : std::nullopt;
        }
        const std::lock_guard<std::mutex> zar(m.zar);
        if (m.kovetkezo == m.elsoBlokkok) return std::nullopt;
        const std::size_t b = m.kovetkezo++;
        m.blokkok[b].gen = m.kurzor;
        if (b + 1 < m.blokkok.size()) {
            m.kurzor.Elorelep(static_cast<std::uint64_t>(m.blokkok[b].db) * m.huzas);
            // The last block of a chained run waits for the second pass, but its start is
            // known now.
            if (b + 1 == m.elsoBlokkok) m.blokkok[b + 1].gen = m.kurzor;
        }
        return b;
    }

    // Where each block of the second pass starts: block 0 ran from the true identity, each
    // later block b ends at pi_b∘tau_b.
    void Kezdetek(TFutasMunka& m) const {
        TPermutacio pi = m.blokkok[0].veg;
        for (std::size_t b = 1; b < m.blokkok.size(); ++b) {
            TBlokk& blokk = m.blokkok[b];
            const TPermutacio tau = blokk.veg;
            blokk.veg = pi;
            if (b + 1 < m.blokkok.size()) {
                TPermutacio uj = pi;
                for (int p = 1; p <= N_; ++p) uj[p] = pi[tau[p]];
                pi = uj;
            }
        }
    }

    void Munkas(int w, bool masodik) {
        TBitek sajat;
        TFutasMunka* aktualis = nullptr;  // whose orders are in sajat
        const auto urit = [&] {
            if (aktualis == nullptr) return;
            for (std::size_t i = 0; i < szavak_; ++i) {
                if (sajat[i] == 0) continue;
                std::atomic_ref<std::uint64_t>(aktualis->bitek[i])
                    .fetch_or(sajat[i], std::memory_order_relaxed);
                sajat[i] = 0;
            }
        };
        // Each worker starts on a run of its own, so that a run's orders mostly stay in one
        // worker's set, and then helps with the others.
        for (std::size_t k = 0; k < futasok_.size(); ++k) {
            TFutasMunka& m = futasok_[(static_cast<std::size_t>(w) + k) % futasok_.size()];
            while (const auto b = Vesz(m, masodik)) {
                TBlokk& blokk = m.blokkok[*b];
                const bool identitasbol = m.futas.mod == TMod::Identitasbol;
                const bool teljes = masodik || identitasbol || *b == 0;
                if (teljes && aktualis != &m) {
                    urit();
                    if (sajat.empty()) sajat.assign(szavak_, 0);
                    aktualis = &m;
                }
                MersenneVeletlen g = blokk.gen;
                TPermutacio Q = blokk.veg;  // the second pass's start, written between the passes
                if (!masodik) KezdoPerm(Q, N_);
                TGyak gyak;
                const TBlokkFuttato futtato = Futtato(m.futas.modszer, identitasbol, teljes);
                if (!futtato(N_, g, Q, blokk.db, gyak, sajat.data(), haladas_)) return;
                blokk.veg = Q;
                blokk.gyak = gyak;
            }
        }
        urit();
    }

    std::vector<TOsszevetesEredmeny> Eredmenyek() const {
        std::vector<TOsszevetesEredmeny> eredmenyek;
        eredmenyek.reserve(futasok_.size());
        for (const TFutasMunka& m : futasok_) {
            TOsszevetesEredmeny e;
            e.futas = m.futas;
            e.n = N_;
            e.t = m.t;
            for (const TBlokk& blokk : m.blokkok)
                for (int v = 1; v <= N_; ++v)
                    for (int p = 1; p <= N_; ++p) e.gyak(v, p) += blokk.gyak(v, p);
            e.utolso = m.blokkok.back().veg;
            for (const std::uint64_t szo : m.bitek)
                e.latott += static_cast<std::uint64_t>(std::popcount(szo));
            eredmenyek.push_back(e);
        }
        return eredmenyek;
    }

    int N_;
    int munkasok_ = 1;
    TOsszevetesHaladas* haladas_;
    std::size_t szavak_ = 0;
    std::vector<TFutasMunka> futasok_;
};

}  // namespace

std::optional<std::vector<TOsszevetesEredmeny>> OsszevetesFuttat(std::span<const TOsszevetesFutas> futasok,
                                                                 int N, int munkasok,
                                                                 TOsszevetesHaladas* haladas,
                                                                 std::int64_t blokkMeret) {
    TOsszevetesMunka munka(futasok, N, munkasok, haladas, blokkMeret);
    return munka.Futtat();
}

std::optional<std::vector<TOsszevetesEredmeny>> Osszevetes(int N, int munkasok, TOsszevetesHaladas* haladas) {
    return OsszevetesFuttat(kOsszevetesFutasok, N, munkasok, haladas);
}

}  // namespace zorvanto
