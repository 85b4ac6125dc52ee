/*
 * Draws how many orders came up k times against how many a uniform draw would give. Beallit folds
 * the counts into ten columns, works out the expected number for each and asks for a repaint;
 * paintEvent only scales and draws those two vectors. It reads ten entries from each, so Beallit
 * has to run before the first paint.
 */
#include "gui/elemzes/SorrendAbra.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/Faktorialis.h"
#include "stats/SorrendVarhato.h"

namespace zorvanto {

namespace {

// The bars end here, the rest summed into the last one, as in the table.
constexpr std::size_t kOszlopok = 10;

}  // namespace

TSorrendAbra::TSorrendAbra(QWidget* szulo) : QWidget(szulo) {
    setAccessibleName(QStringLiteral("A sorrendek ábrája"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TSorrendAbra::Beallit(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor,
                           const QString& felolvasva) {
    // Both get their ten zeros even when n = 0, so an empty chart still has columns to draw.
    megfigyelt_.assign(kOszlopok, 0);
    varhato_.assign(kOszlopok, 0);
    if (n > 0) {
        for (std::size_t k = 0; k < hanyszor.size(); ++k)
            megfigyelt_[std::min(k, kOszlopok - 1)] += static_cast<double>(hanyszor[k]);
        // The last column takes what the first nine leave of the N! orders, so the expected values
        // add up to all of them; for n = 6 that is 720 minus their sum. The lower bound of 0 stops
        // rounding from making it negative.
        double eddig = 0;
        for (std::size_t k = 0; k + 1 < kOszlopok; ++k) {
            varhato_[k] = VarhatoSorrendek(n, t, static_cast<std::int64_t>(k));
            eddig += varhato_[k];
        }
        varhato_.back() =
            std::max(0.0, static_cast<double>(Faktorialis(static_cast<std::uint8_t>(n))) - eddig);
    }
    setAccessibleDescription(felolvasva);
    update();
}

QSize TSorrendAbra::sizeHint() const {
    const QFontMetrics fm(font());
    return {static_cast<int>(kOszlopok) * 3 * fm.height(), 8 * fm.height()};
}

QSize TSorrendAbra::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {static_cast<int>(kOszlopok) * fm.height(), 8 * fm.height()};
}

// Bars for the orders drawn, a dark line across each for what is expected; k below.
void TSorrendAbra::paintEvent(QPaintEvent*) {
    QPainter festo(this);
    const QFontMetrics fm(font());
    const int sor = fm.height();
    // Two text lines stay free above for the wrapped caption and two below for the k labels and
    // the axis title.
    const QRect terulet(0, 2 * sor, width(), height() - 4 * sor);
    // Bars and lines share this scale so they can be compared; the 1.0 avoids dividing by zero
    // when all values are 0.
    const double legtobb = std::max({1.0, *std::max_element(megfigyelt_.begin(), megfigyelt_.end()),
                                     *std::max_element(varhato_.begin(), varhato_.end())});
    // Whole pixels only: a width of 305 gives columns of 30 and leaves 5 pixels unused at the
    // right.
    const int szeles = terulet.width() / static_cast<int>(kOszlopok);
    const QColor szoveg = palette().color(QPalette::WindowText);
    festo.setPen(szoveg);
    festo.drawText(QRect(0, 0, width(), 2 * sor), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Sorrendek — oszlop: ahány sorrendet k-szor húzott, vonal: ahány várható"));
    for (std::size_t k = 0; k < kOszlopok; ++k) {
        const int x = terulet.left() + static_cast<int>(k) * szeles;
        const int magas = static_cast<int>(terulet.height() * megfigyelt_[k] / legtobb);
        festo.fillRect(QRect(x + szeles / 6, terulet.bottom() - magas, szeles * 2 / 3, magas),
                       QColor(0x92c5de));
        const int vonal = terulet.bottom() - static_cast<int>(terulet.height() * varhato_[k] / legtobb);
        festo.setPen(QPen(szoveg, 2));
        festo.drawLine(x + 2, vonal, x + szeles - 2, vonal);
        festo.setPen(szoveg);
        // The last column also holds every larger k, hence "9+".
        const QString cimke = k + 1 == kOszlopok ? QStringLiteral("%1+").arg(k) : QString::number(k);
        festo.drawText(QRect(x, terulet.bottom() + 2, szeles, sor), Qt::AlignHCenter | Qt::AlignTop, cimke);
    }
    festo.drawText(QRect(0, terulet.bottom() + 2 + sor, width(), sor), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("hányszor húzta (k)"));
}

}  // namespace zorvanto
