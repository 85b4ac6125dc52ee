// Enter and the keypad's Enter on a focused button work as Space does: the button goes down
// on the press and is clicked on the release, and a held key's repeats do nothing. Qt's push
// buttons take Enter only in dialogs, and a click on every repeat would run on past a button
// that disables itself into the next one.
#pragma once

#include <QObject>

class QAbstractButton;

namespace zorvanto {

class TEnterGomb final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void Hozzaad(QAbstractButton* gomb);

protected:
    bool eventFilter(QObject* cel, QEvent* esemeny) override;
};

}  // namespace zorvanto
