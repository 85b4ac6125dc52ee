// A table model's cells as tab-separated text with their headers, as a spreadsheet pastes it:
// what every table of the program copies.
#pragma once

#include <QRect>
#include <QString>

class QAbstractItemModel;

namespace zorvanto {

// The cells of the model's columns and rows in terulet (x = column, y = row, from 0): a line
// of position headers behind an empty corner, then one line per row, its value header first;
// fields separated by tabs, every line ended by a newline.
QString TablazatSzoveg(const QAbstractItemModel& modell, const QRect& terulet);

}  // namespace zorvanto
