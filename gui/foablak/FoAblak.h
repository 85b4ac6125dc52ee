// The main window of zorvanto-gui: the N box, the method buttons, the live/quiet switch, the
// "Vége" button and the grid that shows the frequency table while a run fills it. The
// window owns the program's state (N, method, live mode, the table, the orders drawn) and its
// one random generator. Every handler that asks for a run calls Futtat; the run (TFutas) is
// then stepped from the event loop, one position per step while live, so the event that
// asked for it is handled whole first and every event that comes during the run is handled
// between two positions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/Gyak.h"
#include "core/MersenneVeletlen.h"
#include "core/Munkasok.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"
#include "gui/FutasAblak.h"
#include "lecke/Futas.h"
#include "lecke/FutasAllapot.h"

class QAction;
class QGroupBox;
class QKeySequence;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorvanto {

class TBitGomb;
class TEnterGomb;
class TGyakModell;
class TGyorsbillentyuk;
class TKeretIllesztes;
class TRacs;
class TSzerkesztoMezo;

class TfmZorvanto final : public TFutasAblak {
    Q_OBJECT
public:
    // munkasok: how many threads the quiet stretches of runs may use.
    explicit TfmZorvanto(int munkasok = AlapMunkasszam(), QWidget* szulo = nullptr);
    ~TfmZorvanto() override;

    // The handlers; the sender is not needed by any of them.
    void btLassanClick();
    void edNEditingDone();
    void fmZorvantoCreate();
    void rbBeszurClick();
    void rbMinKivClick();

    // The one way a run begins: a run of n with this method, after the one on hand if any.
    void Futtat(int n, bool minKiv);

    // What the handlers keep. Fut() holds from the rebuild that a run follows until the last
    // run asked for has ended.
    int N() const noexcept override { return N_; }
    int ElozoN() const noexcept { return ElozoN_; }
    bool MinKiv() const noexcept { return MinKiv_; }
    bool Lassan() const noexcept { return Lassan_; }
    bool Fut() const noexcept { return futas_ && (futas_->Aktiv() || kovetkezo_); }
    const TGyak& Gyak() const noexcept { return Gyak_; }
    TFutasAllapot FutasAllapot() const override;
    void RacsMenube(QAction* muvelet) override;

signals:
    // A run has ended, whole or replaced; the window already shows its end.
    void FutasVege(const TFutasJelentes& jelentes);

protected:
    bool event(QEvent* esemeny) override;
    bool nativeEvent(const QByteArray& tipus, void* uzenet, qintptr* eredmeny) override;
    void changeEvent(QEvent* esemeny) override;
    void closeEvent(QCloseEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;

private:
    // The controls, each named as its object is (drivers and tests find them by the name).
    TBitGomb* bbVege_;
    QPushButton* btLassan_;
    TSzerkesztoMezo* edN_;
    QLabel* lbN_;
    QLabel* lbPerm_;
    QRadioButton* rbBeszur_;
    QRadioButton* rbMinKiv_;
    QGroupBox* rgPGombok_;
    TRacs* sgGyak_;

    // A run asked for while another was on: it is built once that one has unwound.
    struct TKeres {
        int n;
        bool minKiv;
    };

    void Cimkek();
    void CimkeSzinek();
    QSize LegkisebbMeret() const;
    void Gyorsbillentyu(const QKeySequence& billentyu, const std::function<void()>& tett);
    void SzamMezo();
    void Racs();
    void VegeGomb();
    void ModszerGombok();
    void LassanGomb();
    void Billentyuzet();
    void Kapcsolatok();

    std::optional<int> Ellenoriz();
    void Elutasit();
    void Epit(int n, bool minKiv);
    void Sorba();
    void Lepes();
    void Leptet();
    void ElobenLep();
    void CsendesResz();
    void Befejez();
    void Megszakad();
    bool Csendes() const noexcept { return !Lassan_ || bezarasKert_; }
    void Mutat();

    int N_ = 4;
    int ElozoN_ = 0;
    bool MinKiv_ = true;
    bool ElozoMinKiv_ = true;
    bool Lassan_ = true;
    TGyak Gyak_;
    TSorrendek sorrendek_;
    MersenneVeletlen gen_;
    int munkasok_;
    std::optional<TFutas> futas_;  // the run on hand, or the last one
    std::optional<TKeres> kovetkezo_;

    bool bezarasKert_ = false;  // closed during a run: the rest is quiet, then the window closes
    bool zarul_ = false;        // closing or torn down: focus changes are no editing

    TGyakModell* modell_;
    TGyorsbillentyuk* gyorsbillentyuk_;
    TEnterGomb* enterGomb_;
    // None yet while the window is being built: Qt sends it events (its title, a child added)
    // before the constructor has made this.
    TKeretIllesztes* keretIllesztes_ = nullptr;
    QPalette edNAlap_;
};

}  // namespace zorvanto
