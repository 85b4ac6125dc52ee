// The browser page's main view without the browser: the N box's check, the method, live and
// quiet mode and the run, with the handlers and rules of the desktop's main window, and
// what the page shows of them. The page calls the handlers from its Web Worker and steps a
// live run a slice at a time between the messages it receives, as the window steps one
// between its events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Gyak.h"
#include "core/MersenneVeletlen.h"
#include "core/Sorrendek.h"
#include "lecke/Futas.h"

namespace zorvanto::web {

class TOldal {
public:
    TOldal();

    // The box's editing is finished (Enter, or the box lost the focus), with its text.
    void edNEditingDone(std::u16string_view szoveg);
    // A click on a method button: true for "MinKiv", false for "Beszúr"; the box's text is
    // checked again when the method changes.
    void rbMinKivClick(bool minKiv, std::u16string_view szoveg);
    // The "Csendben" button.
    void btLassanClick();

    // Up to `lepes` positions of a live run, or the quiet rest of it at once. False once
    // no run is going.
    bool Lep(int lepes);
    bool Fut() const noexcept { return futas_ && (futas_->Aktiv() || kovetkezo_); }

    // What the page shows, as JSON: the box, its colour and focus, the method, live mode,
    // the button, the label, the table with its headers' spoken texts.
    std::string AllapotJson() const;
    // The lines the desktop program's state report gives for the same things.
    std::string JelentesSorok() const;

    // The N in force, which the comparison follows.
    int N() const noexcept { return N_; }
    TFutasAllapot FutasAllapot() const { return futas_ ? futas_->Allapot() : TFutasAllapot{}; }

private:
    std::optional<int> Ellenoriz(std::u16string_view szoveg);
    void Futtat(int n, bool minKiv);
    void Epit(int n, bool minKiv);
    void Befejez();
    void Mutat();

    struct TKeres {
        int n;
        bool minKiv;
    };

    // The design's state.
    int N_ = 4;
    int ElozoN_ = 0;
    bool MinKiv_ = true;
    bool ElozoMinKiv_ = true;
    bool Lassan_ = true;
    TGyak Gyak_;

    // The controls as the page shows them.
    std::u16string dobozSzoveg_ = u"4";
    bool piros_ = false;
    int elutasitas_ = 0;  // refusals so far: each gives the box the focus again
    bool btLassan_ = true;
    std::string lbPerm_;
    int racsN_ = 0;  // the N the table is built for; 0: the start layout

    TSorrendek sorrendek_;
    MersenneVeletlen gen_;
    std::optional<TFutas> futas_;
    std::optional<TKeres> kovetkezo_;
    std::vector<TFutasJelentes> futasok_;
};

}  // namespace zorvanto::web
