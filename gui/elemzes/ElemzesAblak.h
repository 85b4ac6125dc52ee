// The Elemzés window: pages in tabs about the main window's run, the first the analysis of
// its table ("Elemzés"); further pages add themselves with LapHozzaad. It reads the run only
// through the source it is given (the main window's FutasAllapot()), and follows it at most
// at the screen's refresh rate, less often when a refresh costs more than a fortieth of the
// time between two, so a live run in the main window keeps its pace. Hidden, it does nothing.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "lecke/FutasAllapot.h"

class QTabWidget;

namespace zorvanto {

class TElemzesLap;

class TElemzesAblak final : public QWidget {
    Q_OBJECT
public:
    using TForras = std::function<TFutasAllapot()>;

    explicit TElemzesAblak(TForras forras, QWidget* szulo = nullptr);

    QTabWidget* Lapok() const noexcept { return lapok_; }
    TElemzesLap* ElemzesLap() const noexcept { return elemzes_; }
    int LapHozzaad(QWidget* lap, const QString& cim);
    // Shows the window on the page given, raised; active unless aktival is false (at start the
    // main window keeps the focus, and its N box its editing).
    void Megnyit(int lap = 0, bool aktival = true);
    TFutasAllapot Allapot() const { return forras_(); }

    // The run has changed: the window follows by the next frame at the latest.
    void Valtozott();
    // A refresh still waiting for its frame is made now (the state report says what is shown).
    void Utoler();

signals:
    // After each refresh, with the state shown, for the pages that follow the run too.
    void Frissult(const TFutasAllapot& allapot);

protected:
    void showEvent(QShowEvent* esemeny) override;
    bool event(QEvent* esemeny) override;

private:
    void Frissit();
    int KepkockaMs() const;

    TForras forras_;
    QTabWidget* lapok_;
    TElemzesLap* elemzes_;
    QTimer idozito_;
    QElapsedTimer szovegOra_;
    QElapsedTimer sorrendOra_;
    double sorrendMs_ = 0;
    double frissitesMs_ = 0;  // the last refresh of the table alone: reading the run, the new counts
    double rajzolasMs_ = 0;   // the last repaint of the window, all its widgets at once
};

}  // namespace zorvanto
