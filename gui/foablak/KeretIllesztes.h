// Fitting a top-level window's frame to the screen once it is shown, on X11: the frame is
// looked at as the X server has it (Qt's frameGeometry() leaves out a frame whose size the
// window manager did not announce), at every event that may have moved it and on a clock, and
// moved by the rules of KeretHelye.h until it fits; from then on the place is the user's.
// The window hands over the events it gets; on other platforms Qt's own frame is used.
#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>
#include <optional>

class QByteArray;
class QEvent;
class QWidget;

namespace zorvanto {

class TKeretIllesztes final : public QObject {
    Q_OBJECT
public:
    explicit TKeretIllesztes(QWidget& ablak);

    // Every event of the window, after the window has handled it: a show starts the looks,
    // a hide ends them, a move or an activation is a new look.
    void Esemeny(const QEvent& esemeny);
    // Every native event of the window.
    void NativEsemeny(const QByteArray& tipus, const void* uzenet);

private:
    void Elhelyez();
    void Ido();
    void Vege();
    std::optional<QRect> XKeret() const;

    QWidget& ablak_;
    bool aktiv_ = false;  // shown, and not yet fitted to the screen with its frame
    int proba_ = 0;       // looks at the frame since it was shown
    QTimer ora_;          // the next look, while the window manager may still move it
};

}  // namespace zorvanto
