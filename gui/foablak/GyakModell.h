// The frequency table as a Qt table model: rows are values, columns positions, the view's
// headers carrying their numbers. The model only reads the table its window owns.
#pragma once

#include <QAbstractTableModel>

#include "core/Gyak.h"

namespace zorvanto {

class TGyakModell final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Until the first build the grid shows nine numbered rows and columns with empty cells.
    static constexpr int KezdoMeret = 9;

    explicit TGyakModell(const TGyak& gyak, QObject* szulo = nullptr);

    int rowCount(const QModelIndex& szulo = {}) const override;
    int columnCount(const QModelIndex& szulo = {}) const override;
    QVariant data(const QModelIndex& index, int szerep = Qt::DisplayRole) const override;
    QVariant headerData(int szakasz, Qt::Orientation irany, int szerep = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shows the table as an N × N block from now on.
    void Epit(int n);
    // The count of value v at position p has changed (both 1-based).
    void CellaValtozott(int v, int p);
    // Every count may have changed.
    void MindValtozott();

private:
    const TGyak& gyak_;
    int n_ = KezdoMeret;
    bool epult_ = false;
};

}  // namespace zorvanto
