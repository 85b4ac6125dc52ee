// One run of the main window: 2·N! trials of one method from the identity, recorded one
// position per step while live, the rest in one quiet stretch. No Qt: the window drives the
// steps from its event loop and shows what each step wrote.
//
//   Kert ──Lep──▶ Eloben ──Lep … (last position: Kesz())──Lezar──▶ Vege
//    │              ├──Csendesit──▶ Csendes ──Lezar──▶ Vege
//    │              └──Felulir──▶ Felulirt
//    ├──Csendesit──▶ Csendes ──Lezar──▶ Vege
//    └──Felulir──▶ Felulirt
//
// Lezar is the window's: a run is over once its end is on show, not at its last draw.
#pragma once

#include <cstdint>

#include "core/Gyak.h"
#include "core/MersenneVeletlen.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"
#include "lecke/FutasAllapot.h"

namespace zorvanto {

enum class TFutasAllas {
    Kert,      // built, no trial drawn yet
    Eloben,    // trials recorded position by position
    Csendes,   // the rest of the run being replayed without a look at the window
    Vege,      // every trial recorded and on show
    Felulirt,  // a newer run replaced it before its end
};

// What became of one run: its N and method, the trials drawn, how many of them were
// recorded live, and whether it went to its last trial or a newer run replaced it.
struct TFutasJelentes {
    int n = 0;
    bool minKiv = true;
    std::int32_t huzott = 0;
    std::int32_t eloben = 0;
    bool teljes = false;
};

class TFutas {
public:
    // The tables are the window's: gyak is cleared, sorrendek made those of n. Draws come
    // from gen, which outlives the run and goes on from where the last run left it.
    TFutas(int n, bool minKiv, MersenneVeletlen& gen, TGyak& gyak, TSorrendek& sorrendek);

    // What one live step recorded: value ertek at position pozicio.
    struct TLepes {
        int ertek = 0;
        int pozicio = 0;
        bool probaVege = false;  // it was the trial's last position
    };

    // The next position; the first of a trial draws the trial (Kert or Eloben, not Kesz()).
    TLepes Lep();
    // The rest of the trial on hand and every trial still to come, on up to `munkasok`
    // threads, exactly as the steps would have counted them (Kert or Eloben).
    void Csendesit(int munkasok);
    // The end is on show (Kesz() only).
    void Lezar() noexcept;
    // A newer run takes over, or the run is cut short; nothing more is drawn.
    void Felulir() noexcept;

    TFutasAllas Allas() const noexcept { return allas_; }
    // Neither over nor replaced.
    bool Aktiv() const noexcept { return allas_ != TFutasAllas::Vege && allas_ != TFutasAllas::Felulirt; }
    // Every trial recorded.
    bool Kesz() const noexcept { return rogzitett_ == osszes_; }
    int N() const noexcept { return n_; }
    bool MinKiv() const noexcept { return minKiv_; }
    // The permutation on hand: positions 1..Pozicio() of it are recorded so far.
    const TPermutacio& Perm() const noexcept { return perm_; }
    int Pozicio() const noexcept { return pozicio_; }
    // Trials recorded whole.
    std::int32_t Rogzitett() const noexcept { return rogzitett_; }

    TFutasJelentes Jelentes() const noexcept;
    // The run as of the end of its last whole trial.
    TFutasAllapot Allapot() const;

private:
    void Huz();

    int n_;
    bool minKiv_;
    MersenneVeletlen& gen_;
    TGyak& gyak_;
    TSorrendek& sorrendek_;
    TFutasAllas allas_ = TFutasAllas::Kert;
    TPermutacio perm_{};
    TPermutacio utolso_{};        // the last trial recorded whole
    std::int32_t osszes_;         // 2·n!
    std::int32_t huzott_ = 0;     // trials drawn, the one on hand included
    std::int32_t rogzitett_ = 0;  // trials recorded whole
    std::int32_t eloben_ = 0;     // trials whose recording began live
    int pozicio_ = 0;             // positions of the trial on hand recorded; 0 between trials
};

}  // namespace zorvanto
