// A small bar chart of the orders: for k = 0, 1, 2, … a bar of how many orders were drawn
// exactly k times, and a mark at the number a uniform draw leads one to expect. The same
// figures are in the table beside it, which a screen reader reads instead.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

namespace zorvanto {

class TSorrendAbra final : public QWidget {
    Q_OBJECT
public:
    explicit TSorrendAbra(QWidget* szulo = nullptr);

    // hanyszor[k]: orders drawn exactly k times in t trials of n.
    void Beallit(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The caption wraps, so the chart is as tall as its width makes the caption.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szeles) const override;

    static QString FeliratSzoveg();
    // Where the caption goes and where the bars and their marks go, at the present size.
    QRect Felirat() const;
    QRect Oszlopok() const;

protected:
    void paintEvent(QPaintEvent* esemeny) override;

private:
    std::vector<double> megfigyelt_, varhato_;
};

}  // namespace zorvanto
