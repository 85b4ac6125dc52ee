// A push button of the close kind: a glyph left of its caption, both centred as one
// picture, and a click that closes the window the button lies in.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace zorvanto {

class TBitGomb final : public QPushButton {
    Q_OBJECT
public:
    // Pixels between glyph and caption.
    static constexpr int Koz = 2;

    TBitGomb(const QPixmap& jel, const QString& felirat, QWidget* szulo = nullptr);

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    QPixmap jel_;
};

}  // namespace zorvanto
