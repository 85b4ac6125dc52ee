// The exact chart of the Lépésenként page: one bar per order of 1..N, in lexicographic order,
// its height the order's exact probability, a line across at 1/N!, what a fair shuffle
// gives every order. Up to N = 3 each bar carries its order and fraction; beyond, the
// distinct heights are marked on the left. A screen reader hears every order's fraction.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace zorvanto {

struct TPontosEloszlas;

class TPontosAbra final : public QWidget {
    Q_OBJECT
public:
    explicit TPontosAbra(QWidget* szulo = nullptr);

    void Beallit(const TPontosEloszlas& e);
    void Torol();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    int n_ = 0;
    std::int64_t sorozatok_ = 0;
    std::vector<std::int64_t> darabok_;
};

}  // namespace zorvanto
