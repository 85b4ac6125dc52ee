// The main window of zorvanto-gui: the N box, the method buttons, the live/quiet switch, the
// "Vége" button and the grid that shows the frequency table while a run fills it. The
// window owns the program's state (N, method, live mode, the table) and its one random
// generator. A run never starts inside the handling of the event that asked for it: the
// handler checks N and rebuilds the grid at once, and the run follows from the event loop,
// so the click or key that ended the editing is handled whole first, and during the run.
#pragma once

#include <QWidget>
#include <cstdint>

#include "core/Gyak.h"
#include "core/MersenneVeletlen.h"
#include "core/Munkasok.h"
#include "core/Permutacio.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorvanto {

class TBitGomb;
class TEnterGomb;
class TGyakModell;
class TGyorsbillentyuk;
class TRacs;
class TSzerkesztoMezo;

// What became of one run: its N and method, the trials drawn, how many of them were
// recorded live, and whether it went to its last trial or a newer run replaced it.
struct TFutasJelentes {
    int n = 0;
    bool minKiv = true;
    std::int32_t huzott = 0;
    std::int32_t eloben = 0;
    bool teljes = false;
};

class TfmZorvanto final : public QWidget {
    Q_OBJECT
public:
    // munkasok: how many threads the quiet stretches of runs may use.
    explicit TfmZorvanto(int munkasok = AlapMunkasszam(), QWidget* szulo = nullptr);
    ~TfmZorvanto() override;

    TBitGomb* bbVege;
    QPushButton* btLassan;
    TSzerkesztoMezo* edN;
    QLabel* lbN;
    QLabel* lbPerm;
    QRadioButton* rbBeszur;
    QRadioButton* rbMinKiv;
    QGroupBox* rgPGombok;
    TRacs* sgGyak;

    // The handlers; the sender is not needed by any of them.
    void btLassanClick();
    void edNEditingDone();
    void fmZorvantoCreate();
    void rbBeszurClick();
    void rbMinKivClick();

    // What the handlers keep. Fut() holds from the rebuild that a run follows until the run
    // has ended.
    int N() const noexcept { return N_; }
    int ElozoN() const noexcept { return ElozoN_; }
    bool MinKiv() const noexcept { return MinKiv_; }
    bool Lassan() const noexcept { return Lassan_; }
    bool Fut() const noexcept { return fut_; }
    const TGyak& Gyak() const noexcept { return Gyak_; }

signals:
    void FutasVege(const TFutasJelentes& jelentes);

protected:
    void closeEvent(QCloseEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;

private:
    // The run in progress. Every trial shuffles perm, the previous trial's result, in place
    // with the run's one method; hatra trials are still to come.
    struct TFutas {
        int n = 0;
        bool minKiv = true;
        TPermutacio perm{};
        std::int32_t hatra = 0;
        std::int32_t eloben = 0;
    };

    void Cimkek();
    void SzamMezo();
    void Racs();
    void VegeGomb();
    void ModszerGombok();
    void LassanGomb();
    void Billentyuzet();
    void Kapcsolatok();

    void Elutasit();
    void Epit();
    void Futtat();
    void EgyFutas();
    bool Rogzit(TGyak& tabla, const TPermutacio& P);
    void Frissit();
    bool Csendes() const noexcept { return !Lassan_ || bezarasKert_; }
    void Mutat();
    void CsendesResz();

    int N_ = 4;
    int ElozoN_ = 0;
    bool MinKiv_ = true;
    bool ElozoMinKiv_ = true;
    bool Lassan_ = true;
    TGyak Gyak_;
    MersenneVeletlen gen_;
    TFutas futas_;
    int munkasok_;

    bool fut_ = false;          // a run is on or about to start; no other may start meanwhile
    bool megszakit_ = false;    // a new N or method arrived: the run ends, a new one follows
    bool bezarasKert_ = false;  // closed during a run: the rest is quiet, then the window closes
    bool zarul_ = false;        // closing or torn down: focus changes are no editing

    TGyakModell* modell_;
    TGyorsbillentyuk* gyorsbillentyuk_;
    TEnterGomb* enterGomb_;
    QPalette edNAlap_;
};

}  // namespace zorvanto
