// The Összevetés page of the Elemzés window: for the main window's N, the eight comparison
// runs side by side (four shuffles, chained and from 1..N), each with its coloured table,
// verdict and distinct orders, and a short text on the two lessons they show. The runs go
// on other threads, so the main window never waits for them; they start when the page is
// shown or N changes, and end when the window closes.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/Osszevetes.h"
#include "lecke/OsszevetesKiertekeles.h"

class QLabel;
class QProgressBar;

namespace zorvanto {

class TOsszevetesFuttato;
class TOsszevetesPanel;

class TOsszevetesLap final : public QWidget {
    Q_OBJECT
public:
    explicit TOsszevetesLap(int munkasok, QWidget* szulo = nullptr);
    ~TOsszevetesLap() override;

    // The main window's N (1..kMaxN): the runs follow it when it changes.
    void NBeallit(int n);
    int N() const noexcept { return n_; }
    bool Fut() const noexcept;
    // One line per run of the results on show (see OsszevetesSor); none while they run.
    std::vector<std::string> AllapotSorok() const;

    TOsszevetesPanel* Panel(std::size_t i) const { return panelek_.at(i); }
    QProgressBar* Halado() const noexcept { return halado_; }
    QLabel* Allapot() const noexcept { return lbAllapot_; }

signals:
    // A comparison has started: AllapotSorok has no lines until Elkeszult.
    void Indult();
    // The results of a comparison are on show.
    void Elkeszult();

protected:
    void showEvent(QShowEvent* esemeny) override;
    void hideEvent(QHideEvent* esemeny) override;

private:
    void Indit();
    void Kesz();
    void Halad();

    int n_ = 0;
    bool kesz_ = false;  // the results on show belong to n_
    TOsszevetesFuttato* futtato_;
    std::array<TOsszevetesPanel*, kOsszevetesFutasok.size()> panelek_{};
    std::vector<TKiertekeltFutas> eredmenyek_;
    QLabel* lbLecke_;
    QLabel* lbAllapot_;
    QProgressBar* halado_;
    QTimer idozito_;      // progress, polled while the runs go
    QTimer kesleltetes_;  // the bar appears only when the runs take more than a moment
};

}  // namespace zorvanto
