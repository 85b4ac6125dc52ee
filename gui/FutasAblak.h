// What a window about the main window's run may use of it, so that such a window needs none
// of the main window's code: the run's state as of its last whole trial and word when it has
// moved on, the N in its box, and a place for its actions in the grid's context menu. The
// main window (gui/foablak) is the one that offers it.
#pragma once

#include <QWidget>

#include "lecke/FutasAllapot.h"

class QAction;

namespace zorvanto {

class TFutasAblak : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The table on show as of its run's last whole trial; n = 0 and no order counts before
    // the first run.
    virtual TFutasAllapot FutasAllapot() const = 0;
    // The N the window keeps: its box's last accepted entry.
    virtual int N() const noexcept = 0;
    // Adds an action to the end of the grid's context menu, after the grid's own.
    virtual void RacsMenube(QAction* muvelet) = 0;

signals:
    // FutasAllapot() has moved on: a rebuild, a live trial recorded, a quiet stretch done.
    void FutasValtozott();
};

}  // namespace zorvanto
