// A page of the Elemzés window out of the program: as a PNG image, or printed (or written to
// a PDF) through Qt Print Support, one sheet per page, scaled to fit it whole.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace zorvanto {

// The page as it is on screen; false when the file could not be written.
bool LapKepMentes(QWidget& lap, const QString& ut);
// The page on one sheet, as large as the sheet's printable area allows, its proportions kept;
// false when the printer refused to start.
bool LapNyomtat(QWidget& lap, QPrinter& nyomtato);

// „Kép mentése…” (Ctrl+S) and „Nyomtatás…” (Ctrl+P): Qt's own dialogs, then the two above on
// the window's current page; a failure is said in a message box.
void KepMentesKerdezve(QWidget& lap, QWidget* szulo);
void NyomtatasKerdezve(QWidget& lap, QWidget* szulo);

}  // namespace zorvanto
