// The row of numbers of the Lépésenként page, as large as its area allows: one box per
// place, the places a step changed filled, the places it named (i and j) framed, the place
// numbers small beneath. A screen reader hears the row and what the step touched.
#pragma once

#include <QWidget>

#include "core/Permutacio.h"

namespace zorvanto {

class TLepesSorRajz final : public QWidget {
    Q_OBJECT
public:
    explicit TLepesSorRajz(QWidget* szulo = nullptr);

    // The row P[1..N]; the places elso..utolso changed (0: none), i and j were named (0: none).
    void Beallit(const TPermutacio& P, int N, int elso, int utolso, int i, int j, bool csere,
                 const QString& felolvasva);
    // The pixel size of the numbers on show, for the tests.
    int BetuMeret() const noexcept { return betu_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* esemeny) override;
    void resizeEvent(QResizeEvent* esemeny) override;

private:
    bool Erintett(int p) const noexcept;

    TPermutacio sor_{};
    int n_ = 0;
    int elso_ = 0, utolso_ = 0, i_ = 0, j_ = 0;
    bool csere_ = false;
    int betu_ = 0;
};

}  // namespace zorvanto
