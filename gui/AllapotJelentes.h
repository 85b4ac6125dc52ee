// A test's view of the running program: with ZORVANTO_GUI_STATE naming a file, the window's
// state is written there once the window is first active and its focus is back, after every
// run (once the window shows the run's end) and when the event loop has ended: where each
// control lies on the screen (so a driver can aim its pointer),
// the box, the method, live mode, the label, every run so far with its trials, and the
// grid's cells. The file is replaced whole each time, so a reader never sees half of it.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "gui/foablak/FoAblak.h"

namespace zorvanto {

class TAllapotJelentes final : public QObject {
    Q_OBJECT
public:
    TAllapotJelentes(TfmZorvanto& ablak, QString ut);

    // The end state; false, with a message on stderr, when the file cannot be written.
    bool Vegso();
    // More lines from another window, each ended by a newline, written before the grid.
    void Kiegeszit(std::function<QString()> sorok);
    // Writes the state now, when another window's lines have changed; an unwritable file
    // ends the program with status 2, as at the other times.
    void Kiir(const char* mikor);

protected:
    bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
    QString Szoveg(const char* mikor) const;
    bool Ir(const QString& szoveg) const;

    TfmZorvanto& ablak_;
    QString ut_;
    std::vector<TFutasJelentes> futasok_;
    bool kezdoKesz_ = false;
    std::vector<std::function<QString()>> kiegeszitesek_;
};

}  // namespace zorvanto
