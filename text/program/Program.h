// The run of zorvanto-text: the dialogue for N and K, the insertion and selection
// experiments on permutations, the combination experiment, each followed by its report.
#pragma once

#include <cstdint>

#include "core/Gyak.h"
#include "core/LcgVeletlen.h"
#include "core/Munkasok.h"
#include "core/Permutacio.h"
#include "text/konzol/Konzol.h"

namespace zorvanto::text {

// The working permutation: a length byte (the experiment's copy of N) and places 1..9.
struct TPermRekord {
    std::uint8_t Hossz = 0;
    TPermutacio Elem;
};

// The combination experiment's arrangement: copies of N and K, and places 1..9. After a
// trial places 1..K hold the values chosen in it.
struct TKomb {
    std::uint8_t N = 0;
    std::uint8_t K = 0;
    TPermutacio Elem;
};

class Program {
public:
    static constexpr std::int16_t MaxN = 9;

    // The experiments' trials run on up to `munkasok` threads, with the same tables as on one.
    explicit Program(Konzol& konzol, int munkasok = AlapMunkasszam())
        : konzol_(konzol), munkasok_(munkasok) {}

    // The whole run: Bekeres, Permutaciok, Kombinaciok. The last report stays on the screen.
    void Futtat();

    // The title, then N (1..9) and K (1..N), asking again until each answer is accepted.
    void Bekeres();
    // The insertion experiment and its report, then the selection experiment and its report.
    void Permutaciok();
    // Table to 0, Perm to the identity with length N.
    void PermElokeszit();
    // 2·N! trials of one pass (selection when minKiv) on Perm, each counted over its length.
    void PermFutas(bool minKiv);
    // The combination experiment (2·N! trials whatever K is) and its report.
    void Kombinaciok();
    // Table to 0, Komb to the identity with N and K.
    void KombElokeszit();

    std::int16_t N() const noexcept { return N_; }
    std::int16_t K() const noexcept { return K_; }
    const TKomb& Komb() const noexcept { return Komb_; }
    const TGyak& Gyak() const noexcept { return Gyak_; }
    const LcgVeletlen& Generator() const noexcept { return gen_; }

private:
    Konzol& konzol_;
    int munkasok_;
    std::int16_t N_ = 0;
    std::int16_t K_ = 0;
    TPermRekord Perm_;
    TKomb Komb_;
    TGyak Gyak_;
    LcgVeletlen gen_;  // one stream for the whole run, never reset
};

}  // namespace zorvanto::text
