/*
 * Keeps a copy of an exact distribution's counts and paints them as bars over a common
 * denominator, sorozatok_. Beallit and Torol only change the stored data and ask for a repaint;
 * paintEvent works out margins, scale and positions afresh each time, so a resize or a new font
 * needs no other call. The counts must stand in lexicographic order of the permutations, because
 * painting steps a permutation along with the bar index to label them.
 */
#include "gui/elemzes/PontosAbra.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <set>

#include "core/Faktorialis.h"
#include "core/PontosEloszlas.h"
#include "lecke/LepesSzovegek.h"

namespace zorvanto {

TPontosAbra::TPontosAbra(QWidget* szulo) : QWidget(szulo) {
    setAccessibleName(QStringLiteral("A sorrendek pontos esélye"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPontosAbra::Beallit(const TPontosEloszlas& e) {
    n_ = e.n;
    sorozatok_ = e.sorozatok;
    darabok_ = e.sorrendek;
    setAccessibleDescription(QString::fromStdString(lepes::AbraFelolvasva(e)));
    update();
}

void TPontosAbra::Torol() {
    n_ = 0;
    darabok_.clear();
    setAccessibleDescription({});
    update();
}

QSize TPontosAbra::sizeHint() const {
    const QFontMetrics fm(font());
    return {30 * fm.height(), 8 * fm.height()};
}

QSize TPontosAbra::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {12 * fm.height(), 8 * fm.height()};
}

void TPontosAbra::paintEvent(QPaintEvent*) {
    // Past this line the largest count can be looked up and sorozatok_ can be a divisor. Torol
    // relies on it too: n_ = 0 alone leaves the chart blank.
    if (n_ <= 0 || darabok_.empty() || sorozatok_ <= 0) return;
    QPainter festo(this);
    const QFontMetrics fm(font());
    const int sor = fm.height();
    const bool cimkek = n_ <= 3;
    const QColor szoveg = palette().color(QPalette::WindowText);
    const std::int64_t f = Faktorialis(static_cast<std::uint8_t>(n_));
    // The left margin holds the widest fraction marked there.
    std::set<std::int64_t> magassagok(darabok_.begin(), darabok_.end());
    int bal = fm.horizontalAdvance(QStringLiteral("1/720 "));
    for (const std::int64_t m : magassagok)
        bal =
            std::max(bal, fm.horizontalAdvance(QString::fromStdString(lepes::Tort(m, sorozatok_))) + sor / 2);
    const int alul = cimkek ? 3 * sor : sor;
    const QRect terulet(bal, sor, std::max(1, width() - bal - sor / 2), std::max(1, height() - sor - alul));
    const double egyenletes = 1.0 / static_cast<double>(f);
    // The scale covers both the tallest bar and the 1/N! line, with a tenth to spare. For n = 3,
    // 27 sequences and a largest count of 5 it ends at 5/27 * 1.1 = 0.204, so in an area 200
    // pixels high the line at 1/6 lies 163 pixels above the bottom.
    const double legtobb =
        std::max(egyenletes, static_cast<double>(*std::max_element(darabok_.begin(), darabok_.end())) /
                                 static_cast<double>(sorozatok_)) *
        1.1;
    const auto Y = [&](double p) {
        return terulet.bottom() - static_cast<int>(terulet.height() * p / legtobb);
    };
    const double szeles = static_cast<double>(terulet.width()) / static_cast<double>(darabok_.size());
    TPermutacio P;
    KezdoPerm(P, n_);
    for (std::size_t r = 0; r < darabok_.size(); ++r) {
        const double p = static_cast<double>(darabok_[r]) / static_cast<double>(sorozatok_);
        // Both edges come from the fractional width, so rounding does not add up and neighbours
        // meet exactly. With 720 bars on 500 pixels the first has x0 = x1 = 0 relative to the
        // area, and the minimum width of 1 below still draws it.
        const int x0 = terulet.left() + static_cast<int>(szeles * static_cast<double>(r));
        const int x1 = terulet.left() + static_cast<int>(szeles * static_cast<double>(r + 1));
        // A sixth is left free on each side: a 60 pixel slot holds a 40 pixel bar. Slots under 6
        // pixels get no gap.
        const int res = szeles >= 6 ? std::max(1, (x1 - x0) / 6) : 0;
        // The + 1 includes the bottom row of pixels, so an order with count 0 still shows as a
        // strip one pixel high.
        festo.fillRect(QRect(x0 + res, Y(p), std::max(1, x1 - x0 - 2 * res), terulet.bottom() - Y(p) + 1),
                       QColor(0x43, 0x93, 0xc3));
        if (cimkek) {
            festo.setPen(szoveg);
            festo.drawText(QRect(x0, Y(p) - sor, x1 - x0, sor), Qt::AlignCenter,
                           QString::fromStdString(lepes::Tort(darabok_[r], sorozatok_)));
            festo.drawText(QRect(x0, terulet.bottom() + 2, x1 - x0, sor), Qt::AlignHCenter | Qt::AlignTop,
                           QString::fromStdString(lepes::SorrendCimke(P, n_)));
        }
        // Keeps P at the order of the next bar; elem is used from index 1. After the last bar it
        // wraps to the first order, which is not read again.
        std::next_permutation(P.elem.begin() + 1, P.elem.begin() + 1 + n_);
    }
    festo.setPen(szoveg);
    // Equal counts are in the set once: 4, 5, 5, 5, 4, 4 gives two marks.
    for (const std::int64_t m : magassagok) {
        const int y = Y(static_cast<double>(m) / static_cast<double>(sorozatok_));
        festo.drawLine(bal - sor / 4, y, bal, y);
        if (!cimkek)
            festo.drawText(QRect(0, y - sor / 2, bal - sor / 3, sor), Qt::AlignRight | Qt::AlignVCenter,
                           QString::fromStdString(lepes::Tort(m, sorozatok_)));
    }
    festo.drawLine(bal, terulet.top(), bal, terulet.bottom());
    // Drawn after the bars so that it stays visible across them.
    const int vonal = Y(egyenletes);
    festo.setPen(QPen(QColor(0xb2, 0x18, 0x2b), 2, Qt::DashLine));
    festo.drawLine(bal, vonal, terulet.right(), vonal);
    festo.drawText(QRect(terulet.right() - 6 * sor, vonal - sor - 2, 6 * sor, sor),
                   Qt::AlignRight | Qt::AlignBottom, QStringLiteral("1/%1").arg(f));
    if (cimkek) {
        festo.setPen(szoveg);
        festo.drawText(QRect(bal, terulet.bottom() + 2 + sor, terulet.width(), sor),
                       Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("a sorrendek"));
    }
}

}  // namespace zorvanto
