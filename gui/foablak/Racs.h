// The grid sgGyak: the frequency table as a string grid would show it, headers as raised
// cells, no editing, a rectangle of cells selectable with the mouse. Ctrl+C, Ctrl+Insert or
// "Másolás" in its context menu copies the selection, or the whole table when at most one
// cell is selected, as tab-separated lines with the position and value headers, ready to
// paste into a spreadsheet: one action, "Másolás", holds the keys and heads the context menu,
// which shows the grid's actions, so others may add theirs after it.
#pragma once

#include <QRect>
#include <QString>
#include <QTableView>

class QAbstractItemModel;
class QAction;

namespace zorvanto {

class TRacs final : public QTableView {
    Q_OBJECT
public:
    explicit TRacs(QAbstractItemModel* modell, QWidget* szulo = nullptr);

    // The selection, or the whole table, to the clipboard.
    void Masol();
    // The whole table to the clipboard, whatever is selected.
    void MindMasol();
    // "Másolás": Ctrl+C and Ctrl+Insert while the grid has the focus, and the context menu.
    QAction* MasolasMuvelet() const noexcept { return masolas_; }

protected:
    void keyPressEvent(QKeyEvent* esemeny) override;

private:
    QRect Masolando() const;

    QAction* masolas_;
};

// The cells of the model's columns and rows in terulet (x = column, y = row, from 0): a line
// of position headers behind an empty corner, then one line per row, its value header first;
// fields separated by tabs, every line ended by a newline.
QString TablazatSzoveg(const QAbstractItemModel& modell, const QRect& terulet);

}  // namespace zorvanto
