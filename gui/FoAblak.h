// The main window of zorvanto-gui: the N box, the method buttons, the live/quiet switch, the
// "Vége" button and the grid that shows the frequency table while a run fills it. The
// window owns the program's state (N, method, live mode, the table) and its one random
// generator, and runs every experiment inside the handler that asked for it.
#pragma once

#include <QWidget>

#include "core/Gyak.h"
#include "core/MersenneVeletlen.h"
#include "core/Permutacio.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace zorvanto {

class TBitGomb;
class TGyakModell;
class TGyorsbillentyuk;
class TSzerkesztoMezo;

class TfmZorvanto final : public QWidget {
    Q_OBJECT
public:
    explicit TfmZorvanto(QWidget* szulo = nullptr);
    ~TfmZorvanto() override;

    TBitGomb* bbVege;
    QPushButton* btLassan;
    TSzerkesztoMezo* edN;
    QLabel* lbN;
    QLabel* lbPerm;
    QRadioButton* rbBeszur;
    QRadioButton* rbMinKiv;
    QGroupBox* rgPGombok;
    QTableView* sgGyak;

    // The handlers; the sender is not needed by any of them.
    void btLassanClick();
    void edNEditingDone();
    void fmZorvantoCreate();
    void rbBeszurClick();
    void rbMinKivClick();

    // What the handlers keep, for tests and benchmarks to look at.
    int N() const noexcept { return N_; }
    int ElozoN() const noexcept { return ElozoN_; }
    bool MinKiv() const noexcept { return MinKiv_; }
    bool Lassan() const noexcept { return Lassan_; }
    bool Fut() const noexcept { return fut_; }
    const TGyak& Gyak() const noexcept { return Gyak_; }

protected:
    void closeEvent(QCloseEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;

private:
    void Epit();
    bool Rogzit(TGyak& tabla, const TPermutacio& P, int n);
    void Frissit();
    void Elutasit();

    int N_ = 4;
    int ElozoN_ = 0;
    bool MinKiv_ = true;
    bool ElozoMinKiv_ = true;
    bool Lassan_ = true;
    TGyak Gyak_;
    MersenneVeletlen gen_;

    bool fut_ = false;          // a run is on; handlers below it must not start another
    bool megszakit_ = false;    // a new N or method arrived: the run ends at its next step
    bool bezarasKert_ = false;  // closed during a run: close once it is over
    bool zarul_ = false;        // closing or torn down: focus changes are no editing
    TPermutacio utolsoPerm_;    // the last drawn permutation, for the label after a quiet run
    int utolsoN_ = 0;

    TGyakModell* modell_;
    TGyorsbillentyuk* gyorsbillentyuk_;
    QPalette edNAlap_;
};

}  // namespace zorvanto
