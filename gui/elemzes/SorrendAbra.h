// A small bar chart of the orders: for k = 0, 1, 2, … a bar of how many orders were drawn
// exactly k times, and a mark at the number a uniform draw leads one to expect. The same
// figures are in the table beside it, and in words for a screen reader.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace zorvanto {

class TSorrendAbra final : public QWidget {
    Q_OBJECT
public:
    explicit TSorrendAbra(QWidget* szulo = nullptr);

    // hanyszor[k]: orders drawn exactly k times in t trials of n; felolvasva: the same in words.
    void Beallit(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor,
                 const QString& felolvasva);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    std::vector<double> megfigyelt_, varhato_;
};

}  // namespace zorvanto
