/*
 * Paints one row of numbered boxes centred in the widget and marks what a step did to it. Beallit
 * stores the state of a single step, refreshes the digit size and asks for a repaint; paintEvent
 * then draws from the stored fields alone. Sizing and painting use the same layout function, so
 * the digits fit the boxes drawn. Places count from 1, which leaves 0 free to mean that nothing is
 * marked.
 */
#include "gui/elemzes/LepesSorRajz.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace zorvanto {

namespace {

// Amber behind the changed places, dark text on it; the frame of a named place in the
// window's text colour, thick enough to see from the back of a classroom.
const QColor kErintett(0xff, 0xd5, 0x4f);

struct TDoboz {
    int oldal = 0;
    int x0 = 0;
    int y0 = 0;
    int cimke = 0;
};

TDoboz Doboz(QSize meret, int n) {
    TDoboz d;
    if (n <= 0) return d;
    d.cimke = std::max(12, meret.height() / 8);
    // The narrower of width and height decides the side. At 600 x 120 with n = 5 the label strip
    // is 15, the side is min(118, 97) = 97, x0 is 57 and y0 is 4.
    d.oldal = std::max(8, std::min((meret.width() - 8) / n, meret.height() - d.cimke - 8));
    d.x0 = (meret.width() - d.oldal * n) / 2;
    d.y0 = std::max(0, (meret.height() - d.oldal - d.cimke) / 2);
    return d;
}

}  // namespace

TLepesSorRajz::TLepesSorRajz(QWidget* szulo) : QWidget(szulo) {
    setAccessibleName(QStringLiteral("A sor"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TLepesSorRajz::Beallit(const TPermutacio& P, int N, int elso, int utolso, int i, int j, bool csere,
                            const QString& felolvasva) {
    sor_ = P;
    n_ = N;
    elso_ = elso;
    utolso_ = utolso;
    i_ = i;
    j_ = j;
    csere_ = csere;
    setAccessibleDescription(felolvasva);
    // The digit size depends on n_ as well as on the widget's size, so a new N needs it recomputed
    // even when no resize happens. The handler ignores its argument, which is why null will do.
    resizeEvent(nullptr);
    update();
}

QSize TLepesSorRajz::sizeHint() const {
    return {600, 120};
}

QSize TLepesSorRajz::minimumSizeHint() const {
    return {240, 60};
}

bool TLepesSorRajz::Erintett(int p) const noexcept {
    if (elso_ == 0) return false;
    // A swap leaves the places between its two ends alone: with i = 2 and j = 5 only boxes 2 and 5
    // are filled, while any other kind of step fills the whole range.
    return csere_ ? (p == i_ || p == j_) : (p >= elso_ && p <= utolso_);
}

void TLepesSorRajz::resizeEvent(QResizeEvent*) {
    const TDoboz d = Doboz(size(), n_);
    QFont f = font();
    f.setPixelSize(std::max(8, d.oldal * 11 / 20));
    f.setBold(true);
    betu_ = f.pixelSize();
}

void TLepesSorRajz::paintEvent(QPaintEvent*) {
    if (n_ <= 0) return;
    QPainter festo(this);
    festo.setRenderHint(QPainter::Antialiasing);
    const TDoboz d = Doboz(size(), n_);
    QFont szamBetu = font();
    szamBetu.setPixelSize(betu_);
    szamBetu.setBold(true);
    QFont kisBetu = font();
    kisBetu.setPixelSize(std::max(8, d.cimke * 2 / 3));
    const QColor szoveg = palette().color(QPalette::WindowText);
    const QColor hatter = palette().color(QPalette::Base);
    const int keret = std::max(2, d.oldal / 16);
    for (int p = 1; p <= n_; ++p) {
        // The box is inset by the frame's width on each side, so the thick outline, which is
        // centred on the rectangle's edge, does not run into the neighbouring box.
        const QRect r(d.x0 + (p - 1) * d.oldal + keret, d.y0 + keret, d.oldal - 2 * keret,
                      d.oldal - 2 * keret);
        const bool erintett = Erintett(p);
        festo.fillRect(r, erintett ? kErintett : hatter);
        const bool nevezett = elso_ != 0 && (p == i_ || p == j_);
        festo.setPen(QPen(szoveg, nevezett ? keret : 1));
        festo.drawRect(r);
        festo.setFont(szamBetu);
        festo.setPen(erintett ? QColor(Qt::black) : szoveg);
        festo.drawText(r, Qt::AlignCenter, QString::number(sor_[p]));
        festo.setFont(kisBetu);
        festo.setPen(szoveg);
        festo.drawText(QRect(r.left(), d.y0 + d.oldal, r.width(), d.cimke), Qt::AlignHCenter | Qt::AlignTop,
                       QStringLiteral("%1.").arg(p));
    }
}

}  // namespace zorvanto
