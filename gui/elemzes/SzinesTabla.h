// A value × position table coloured by each cell's deviation: all N × N cells always share the
// view's whole area, no scrolling, the numbers right-aligned in the largest font that fits
// every cell, the headers numbered as in the main window's grid (row = value, column =
// position). Each cell's colour and deviation are also said to a screen reader. Any page that
// shows a table of counts can use it.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <cstdint>

#include "core/Gyak.h"

class QAction;

namespace zorvanto {

// The counts, their z and their colours as a Qt model, for TSzinesTabla.
class TSzinesModell final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& szulo = {}) const override;
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& index, int szerep = Qt::DisplayRole) const override;
    QVariant headerData(int szakasz, Qt::Orientation irany, int szerep = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The n × n block of gyak after t trials; n = 0 shows no table.
    void Beallit(const TGyak& gyak, int n, std::int64_t t);
    int N() const noexcept { return n_; }
    // The widest count on show, or the one a whole run of n ends near if that is wider, so the
    // font does not shrink whenever a live count gains a digit.
    QString Legszelesebb() const;

private:
    TGyak gyak_;
    int n_ = 0;
    std::int64_t t_ = 0;
};

// Where the numbers go in an area: the font's pixel size and the header sizes that let every
// cell show its widest number in full.
struct TIllesztes {
    int betu = 0;       // pixel size
    int fejSzeles = 0;  // the value header column's width
    int fejMagas = 0;   // the position header row's height
    int cellaSzeles = 0;
    int cellaMagas = 0;
};

TIllesztes Illeszt(QSize terulet, int n, const QString& legszelesebb, QFont alap);

class TSzinesTabla final : public QTableView {
    Q_OBJECT
public:
    explicit TSzinesTabla(QWidget* szulo = nullptr);

    void Beallit(const TGyak& gyak, int n, std::int64_t t);
    const TSzinesModell& Modell() const noexcept { return modell_; }
    const TIllesztes& Illesztes() const noexcept { return illesztes_; }
    // The whole table as tab-separated text with its headers, as the main window's grid
    // copies; Ctrl+C and the context menu's „Másolás” put it on the clipboard.
    QString Szoveg() const;
    QAction* MasolasMuvelet() const noexcept { return masolas_; }
    // How long the last repaint took, in milliseconds: a live run must not pay much for it.
    double UtolsoRajzolasMs() const noexcept { return rajzolasMs_; }

protected:
    void resizeEvent(QResizeEvent* esemeny) override;
    void paintEvent(QPaintEvent* esemeny) override;

private:
    void Igazit();

    TSzinesModell modell_;
    QAction* masolas_;
    TIllesztes illesztes_;
    QString illesztettMinta_;
    double rajzolasMs_ = 0;
};

}  // namespace zorvanto
