// A single-line edit box whose editing is done when Enter is released in it and whenever the
// keyboard focus moves from it to another control of the window, changed or not; a popup or
// another window taking the focus for a while ends nothing. Qt's own editingFinished fires on the key press
// and skips focus losses after an unchanged text, so the box raises its own signal.
#pragma once

#include <QLineEdit>

namespace zorvanto {

class TSzerkesztoMezo final : public QLineEdit {
    Q_OBJECT
public:
    explicit TSzerkesztoMezo(const QString& szoveg, QWidget* szulo = nullptr);

    // While off, nothing is raised: the window switches it on once it is built and off before
    // it closes or is torn down, when focus changes are no user's doing.
    void SetJelez(bool jelez) noexcept { jelez_ = jelez; }

signals:
    void SzerkesztesKesz();

protected:
    void keyReleaseEvent(QKeyEvent* esemeny) override;
    void focusOutEvent(QFocusEvent* esemeny) override;

private:
    bool jelez_ = false;
};

}  // namespace zorvanto
