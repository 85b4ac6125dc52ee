// The legend of the colour scale: the ramp from −3 to +3 spreads with its ends named, what
// the colours mean in words below it. A screen reader gets the same words.
#pragma once

#include <QWidget>

namespace zorvanto {

class TSzinMagyarazat final : public QWidget {
    Q_OBJECT
public:
    explicit TSzinMagyarazat(QWidget* szulo = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static QString Szoveg();

protected:
    void paintEvent(QPaintEvent* esemeny) override;
};

}  // namespace zorvanto
