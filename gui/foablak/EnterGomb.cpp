/*
 * Turns a plain Enter event on a registered button into a Space event sent to the same button, and
 * swallows the original.
 */
#include "gui/foablak/EnterGomb.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace zorvanto {

void TEnterGomb::Hozzaad(QAbstractButton* gomb) {
    gomb->installEventFilter(this);
}

bool TEnterGomb::eventFilter(QObject* cel, QEvent* esemeny) {
    const QEvent::Type tipus = esemeny->type();
    if (tipus != QEvent::KeyPress && tipus != QEvent::KeyRelease) return QObject::eventFilter(cel, esemeny);
    const auto* billentyu = static_cast<QKeyEvent*>(esemeny);
    if (billentyu->key() != Qt::Key_Return && billentyu->key() != Qt::Key_Enter) return false;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Ctrl+Enter and the
    // like pass on unchanged.
    if ((billentyu->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // The button's own Space handling, so press, release and repeat behave exactly alike.
    QKeyEvent szokoz(tipus, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), billentyu->isAutoRepeat());
    // This comes through the filter again, where Space fails the Enter test and goes on to the
    // button.
    QCoreApplication::sendEvent(cel, &szokoz);
    return true;
}

}  // namespace zorvanto
