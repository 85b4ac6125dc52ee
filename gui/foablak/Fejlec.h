// A grid header drawn as raised cells on the button face, whatever the widget style.
#pragma once

#include <QHeaderView>

namespace zorvanto {

class TFejlec final : public QHeaderView {
    Q_OBJECT
public:
    explicit TFejlec(Qt::Orientation irany, QWidget* szulo = nullptr);

protected:
    void paintSection(QPainter* festo, const QRect& terulet, int szakasz) const override;
};

}  // namespace zorvanto
