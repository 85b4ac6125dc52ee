#include "gui/elemzes/SorrendAbra.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "core/Faktorialis.h"
#include "lecke/ElemzesSzovegek.h"
#include "stats/SorrendVarhato.h"

namespace zorvanto {

namespace {

// The bars end here, the rest summed into the last one, as in the table.
constexpr std::size_t kOszlopok = 10;
constexpr int kTerkoz = 6;
// 3.7:1 against the window's grey and 4.9:1 against the black marks across the bars, as a
// graphic needs at least 3:1.
const QColor kOszlopSzin(0x3a7fb5);

}  // namespace

TSorrendAbra::TSorrendAbra(QWidget* szulo) : QWidget(szulo) {
    setAccessibleName(QStringLiteral("A sorrendek ábrája"));
    // The table beside the chart says the same figures to a screen reader.
    setAccessibleDescription(QString::fromUtf8(kSorrendAbraLeiras));
    QSizePolicy igeny(QSizePolicy::Expanding, QSizePolicy::Fixed);
    igeny.setHeightForWidth(true);
    setSizePolicy(igeny);
}

void TSorrendAbra::Beallit(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor) {
    megfigyelt_.assign(kOszlopok, 0);
    varhato_.assign(kOszlopok, 0);
    if (n > 0) {
        for (std::size_t k = 0; k < hanyszor.size(); ++k)
            megfigyelt_[std::min(k, kOszlopok - 1)] += static_cast<double>(hanyszor[k]);
        double eddig = 0;
        for (std::size_t k = 0; k + 1 < kOszlopok; ++k) {
            varhato_[k] = VarhatoSorrendek(n, t, static_cast<std::int64_t>(k));
            eddig += varhato_[k];
        }
        varhato_.back() =
            std::max(0.0, static_cast<double>(Faktorialis(static_cast<std::uint8_t>(n))) - eddig);
    }
    update();
}

QString TSorrendAbra::FeliratSzoveg() {
    return QString::fromUtf8(kSorrendAbraFelirat);
}

// The caption's lines, then the bars' area of six rows, then the k under them and the axis name.
int TSorrendAbra::heightForWidth(int szeles) const {
    const QFontMetrics fm(font());
    const int felirat = fm.boundingRect(QRect(0, 0, std::max(1, szeles), 100'000),
                                        Qt::AlignLeft | Qt::TextWordWrap, FeliratSzoveg())
                            .height();
    return felirat + kTerkoz + 6 * fm.height() + 2 * fm.height() + 4;
}

QSize TSorrendAbra::sizeHint() const {
    const QFontMetrics fm(font());
    const int szeles = static_cast<int>(kOszlopok) * 3 * fm.height();
    return {szeles, heightForWidth(szeles)};
}

QSize TSorrendAbra::minimumSizeHint() const {
    const QFontMetrics fm(font());
    const int szeles = static_cast<int>(kOszlopok) * fm.height();
    return {szeles, heightForWidth(szeles)};
}

QRect TSorrendAbra::Felirat() const {
    const QFontMetrics fm(font());
    return {0, 0, width(),
            fm.boundingRect(QRect(0, 0, std::max(1, width()), 100'000), Qt::AlignLeft | Qt::TextWordWrap,
                            FeliratSzoveg())
                .height()};
}

// A mark two pixels thick at the top keeps one pixel above its line: the area starts below it.
QRect TSorrendAbra::Oszlopok() const {
    const QFontMetrics fm(font());
    const int teteje = Felirat().bottom() + 1 + kTerkoz;
    return {0, teteje, width(), std::max(0, height() - teteje - 2 * fm.height() - 4)};
}

// Bars for the orders drawn, a dark line across each for what is expected; k below.
void TSorrendAbra::paintEvent(QPaintEvent*) {
    QPainter festo(this);
    const QFontMetrics fm(font());
    const int sor = fm.height();
    const QRect terulet = Oszlopok();
    const double legtobb = std::max({1.0, *std::max_element(megfigyelt_.begin(), megfigyelt_.end()),
                                     *std::max_element(varhato_.begin(), varhato_.end())});
    const int szeles = terulet.width() / static_cast<int>(kOszlopok);
    const QColor szoveg = palette().color(QPalette::WindowText);
    festo.setPen(szoveg);
    festo.drawText(Felirat(), Qt::AlignLeft | Qt::TextWordWrap, FeliratSzoveg());
    for (std::size_t k = 0; k < kOszlopok; ++k) {
        const int x = terulet.left() + static_cast<int>(k) * szeles;
        const int magas = static_cast<int>(terulet.height() * megfigyelt_[k] / legtobb);
        festo.fillRect(QRect(x + szeles / 6, terulet.bottom() + 1 - magas, szeles * 2 / 3, magas),
                       kOszlopSzin);
        const int vonal = terulet.bottom() - static_cast<int>((terulet.height() - 2) * varhato_[k] / legtobb);
        festo.setPen(QPen(szoveg, 2));
        festo.drawLine(x + 2, vonal, x + szeles - 2, vonal);
        festo.setPen(szoveg);
        const QString cimke = k + 1 == kOszlopok ? QStringLiteral("%1+").arg(k) : QString::number(k);
        festo.drawText(QRect(x, terulet.bottom() + 2, szeles, sor), Qt::AlignHCenter | Qt::AlignTop, cimke);
    }
    festo.drawText(QRect(0, terulet.bottom() + 2 + sor, width(), sor), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8(kSorrendAbraTengely));
}

}  // namespace zorvanto
