/*
 * Reads counts live through a reference, keeping no copy: Epit sets the block's size, and later
 * writes to the table reach attached views only once CellaValtozott or MindValtozott announces
 * them.
 */
#include "gui/foablak/GyakModell.h"

namespace zorvanto {

TGyakModell::TGyakModell(const TGyak& gyak, QObject* szulo) : QAbstractTableModel(szulo), gyak_(gyak) {}

int TGyakModell::rowCount(const QModelIndex& szulo) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return szulo.isValid() ? 0 : n_;
}

int TGyakModell::columnCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : n_;
}

QVariant TGyakModell::data(const QModelIndex& index, int szerep) const {
    if (!epult_ || !index.isValid()) return {};
    // Qt counts from 0, the table from 1: row 0, column 2 reads gyak_(1, 3).
    if (szerep == Qt::DisplayRole) return QString::number(gyak_(index.row() + 1, index.column() + 1));
    if (szerep == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

QVariant TGyakModell::headerData(int szakasz, Qt::Orientation, int szerep) const {
    if (szerep == Qt::DisplayRole) return QString::number(szakasz + 1);
    return {};
}

Qt::ItemFlags TGyakModell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void TGyakModell::Epit(int n) {
    // The size changes inside the reset, so views discard indexes made for the old one.
    beginResetModel();
    n_ = n;
    epult_ = true;
    endResetModel();
}

void TGyakModell::CellaValtozott(int v, int p) {
    const QModelIndex cella = index(v - 1, p - 1);
    emit dataChanged(cella, cella, {Qt::DisplayRole});
}

void TGyakModell::MindValtozott() {
    // With n_ = 0 there are no corner cells to name.
    if (n_ > 0) emit dataChanged(index(0, 0), index(n_ - 1, n_ - 1), {Qt::DisplayRole});
}

}  // namespace zorvanto
