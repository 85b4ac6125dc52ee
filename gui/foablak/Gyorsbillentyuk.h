// Accelerator letters ("&" in a caption) that click their button at once and leave the
// keyboard focus where it is: Alt+letter anywhere in the window, the letter alone while a
// button or radio button has the focus, either case. Alt with any other key that types a
// character does nothing. Qt's own mnemonics move the focus to the button and click it after
// a delay, so they are switched off for these buttons.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QAbstractButton;
class QWidget;

namespace zorvanto {

class TGyorsbillentyuk final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The button's caption must already be set; its accelerator letter is taken from it.
    void Hozzaad(QAbstractButton* gomb);
    // Watches the keys reaching the window and every widget in it.
    void Figyel(QWidget* ablak);

protected:
    bool eventFilter(QObject* cel, QEvent* esemeny) override;

private:
    struct Bejegyzes {
        char16_t betu;
        QPointer<QAbstractButton> gomb;
    };
    std::vector<Bejegyzes> gombok_;
};

}  // namespace zorvanto
