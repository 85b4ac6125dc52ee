#include "gui/foablak/Gyorsbillentyuk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zorvanto {

namespace {

// The letter after the first single "&", upper case; 0 when there is none.
char16_t Betu(const QString& felirat) {
    for (qsizetype i = 0; i + 1 < felirat.size(); ++i) {
        if (felirat[i] != u'&') continue;
        if (felirat[i + 1] == u'&') {
            ++i;
            continue;
        }
        return felirat[i + 1].toUpper().unicode();
    }
    return 0;
}

bool Gepelne(const QKeyEvent& billentyu) {
    const QString szoveg = billentyu.text();
    return !szoveg.isEmpty() && szoveg.front().isPrint();
}

}  // namespace

void TGyorsbillentyuk::Hozzaad(QAbstractButton* gomb) {
    const char16_t betu = Betu(gomb->text());
    if (betu == 0) return;
    gomb->setShortcut(QKeySequence());  // Qt's mnemonic: focus move and delayed click
    gombok_.push_back({betu, gomb});
}

void TGyorsbillentyuk::Figyel(QWidget* ablak) {
    ablak->installEventFilter(this);
    for (QWidget* w : ablak->findChildren<QWidget*>()) w->installEventFilter(this);
}

bool TGyorsbillentyuk::eventFilter(QObject* cel, QEvent* esemeny) {
    if (esemeny->type() != QEvent::KeyPress) return QObject::eventFilter(cel, esemeny);
    const auto* billentyu = static_cast<QKeyEvent*>(esemeny);
    const Qt::KeyboardModifiers mod = billentyu->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    const bool alt = mod == Qt::AltModifier;
    const int kod = billentyu->key();
    // Alt with a key that would type a character types nothing: it is no input.
    if (kod < Qt::Key_A || kod > Qt::Key_Z) return alt && Gepelne(*billentyu);

    const bool gombon = qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
    if (!alt && !(mod == Qt::NoModifier && gombon)) return false;

    const auto betu = static_cast<char16_t>(u'A' + (kod - Qt::Key_A));
    for (const Bejegyzes& b : gombok_) {
        if (b.betu != betu || !b.gomb) continue;
        // A disabled button ignores its letter, which then does nothing else either.
        if (b.gomb->isEnabled() && b.gomb->isVisible()) b.gomb->click();
        return true;
    }
    // Alt with a letter that names no control does nothing; the letter alone on a button
    // goes on to the button.
    return alt;
}

}  // namespace zorvanto
