#include "gui/foablak/SzerkesztoMezo.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace zorvanto {

TSzerkesztoMezo::TSzerkesztoMezo(const QString& szoveg, QWidget* szulo) : QLineEdit(szoveg, szulo) {}

void TSzerkesztoMezo::keyReleaseEvent(QKeyEvent* esemeny) {
    QLineEdit::keyReleaseEvent(esemeny);
    // X11 turns a held key into release/press pairs marked auto-repeat; only the real
    // release of the key ends the editing.
    const bool enterBillentyu = esemeny->key() == Qt::Key_Return || esemeny->key() == Qt::Key_Enter;
    if (enterBillentyu && !esemeny->isAutoRepeat() && jelez_) emit SzerkesztesKesz();
}

void TSzerkesztoMezo::focusOutEvent(QFocusEvent* esemeny) {
    QLineEdit::focusOutEvent(esemeny);
    // A context menu borrows the focus and gives it straight back, and a look at another
    // window leaves the focus here for the return: the box has not been left. Only a move
    // inside the window (Tab, a click) ends the editing.
    const Qt::FocusReason ok = esemeny->reason();
    if (ok != Qt::PopupFocusReason && ok != Qt::ActiveWindowFocusReason && jelez_) emit SzerkesztesKesz();
}

}  // namespace zorvanto
