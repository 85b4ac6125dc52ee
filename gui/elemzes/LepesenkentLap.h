// The Lépésenként page of the Elemzés window: one shuffle of a comparison method step by
// step (the row as large as the page allows, the draw and the places it touched, the
// method's steps with the current one marked; step, back, play at a chosen speed, a new
// shuffle), and for small N every equally likely draw sequence of the method counted
// exactly: the orders' fractions in a chart beside 1/N!, the exact value × position table,
// the reason in one sentence, after a prediction the learner may skip. The playback is a
// timer: it stops when the page is hidden and costs nothing while paused.
#pragma once

#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/Lepesenkent.h"
#include "core/PontosEloszlas.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;

namespace zorvanto {

class TLepesSorRajz;
class TPontosAbra;

class TLepesenkentLap final : public QWidget {
    Q_OBJECT
public:
    explicit TLepesenkentLap(QWidget* szulo = nullptr);

    // The method and N (2..kMaxN): a first shuffle from a fresh generator.
    void Beallit(TModszer m, int n);
    TModszer Modszer() const noexcept { return lepteto_.Modszer(); }
    int N() const noexcept { return lepteto_.N(); }
    const TLepesenkent& Lepteto() const noexcept { return lepteto_; }
    bool Fut() const noexcept { return idozito_.isActive(); }
    // Milliseconds between two steps of the playback.
    int Koz() const noexcept { return idozito_.interval(); }
    // The exact view is on show (after the prediction or its skipping).
    bool PontosLathato() const noexcept;
    // The state report's lines: the step, and the orders while the exact view is on show.
    std::vector<std::string> AllapotSorok() const;

    QPushButton* LepesGombja() const noexcept { return btLepes_; }
    QPushButton* VisszaGombja() const noexcept { return btVissza_; }
    QPushButton* InditGombja() const noexcept { return btIndit_; }
    QSlider* Sebesseg() const noexcept { return sgSebesseg_; }
    QListWidget* Tippek() const noexcept { return lbTippek_; }
    QPushButton* KihagyGombja() const noexcept { return btKihagy_; }
    QTableWidget* PontosTabla() const noexcept { return tabla_; }
    QLabel* Mondat() const noexcept { return lbMondat_; }

public slots:
    void Lep();
    void Vissza();
    void InditMegallit();
    void UjKeveres();
    // The exact table's cell farthest from 1/N marked and explained (the naive swap's).
    void CellaMagyaraz();
    // The Elemzés page's largest deviation of a run of m at n explained here: the exact view
    // of m at n with its cell, or above the exact range the sentence for a fair method.
    void ElteresMagyaraz(TModszer m, int n);

signals:
    // What AllapotSorok says has changed.
    void Valtozott();
    // "Összevetés" was asked for at this N.
    void OsszevetesKer(int n);

protected:
    void hideEvent(QHideEvent* esemeny) override;
    bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
    void Megallit();
    void Kijelez();
    void PontosBeallit();
    void Felfed(std::optional<std::int64_t> tipp);
    void Tick();

    TLepesenkent lepteto_;
    std::optional<TPontosEloszlas> pontos_;
    bool felfedve_ = false;
    QTimer idozito_;

    QComboBox* cbModszer_;
    QSpinBox* edN_;
    QPushButton* btOsszevetes_;
    QLabel* lbKeveres_;
    TLepesSorRajz* sor_;
    QLabel* lbMondat_;
    QListWidget* lbKod_;
    QPushButton* btVissza_;
    QPushButton* btLepes_;
    QPushButton* btIndit_;
    QPushButton* btUj_;
    QSlider* sgSebesseg_;
    QLabel* lbSebesseg_;
    QLabel* lbOk_;
    QLabel* lbNagyN_;
    QWidget* tipp_;
    QLabel* lbTippKerdes_;
    QListWidget* lbTippek_;
    QPushButton* btKihagy_;
    QWidget* felfedett_;
    QLabel* lbTippValasz_;
    QLabel* lbAbraCim_;
    TPontosAbra* abra_;
    QLabel* lbTablaCim_;
    QTableWidget* tabla_;
    QLabel* lbTablaMagyarazat_;
    QPushButton* btMiert_;
    QLabel* lbMiert_;
};

}  // namespace zorvanto
