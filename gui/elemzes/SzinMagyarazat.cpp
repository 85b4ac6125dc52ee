/*
 * Paints a legend for the z colour scale: a gradient bar, the numbers under it, then the names of
 * its two ends. Everything sits in rows one font height tall, and sizeHint reserves the four rows
 * that paintEvent fills, so the two must change together. Szoveg supplies the description a screen
 * reader gets.
 */
#include "gui/elemzes/SzinMagyarazat.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

#include "gui/elemzes/QtSzin.h"
#include "lecke/ElemzesSzovegek.h"

namespace zorvanto {

namespace {

const QString kKevesebb = QString::fromUtf8(kKevesebbAVartnal);
const QString kTobb = QString::fromUtf8(kTobbAVartnal);

}  // namespace

TSzinMagyarazat::TSzinMagyarazat(QWidget* szulo) : QWidget(szulo) {
    setAccessibleName(QStringLiteral("Színmagyarázat"));
    setAccessibleDescription(Szoveg());
    // The fixed policy holds the height at sizeHint's four rows; only the width stretches.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QString TSzinMagyarazat::Szoveg() {
    return QString::fromStdString(SzinMagyarazatSzoveg());
}

QSize TSzinMagyarazat::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(kKevesebb + kTobb) + 4 * fm.height(), 4 * fm.height()};
}

QSize TSzinMagyarazat::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {8 * fm.height(), 4 * fm.height()};
}

// The bar shows exactly the cells' colours: the ramp is sampled through ZSzin.
void TSzinMagyarazat::paintEvent(QPaintEvent*) {
    QPainter festo(this);
    const QFontMetrics fm(font());
    const int sor = fm.height();
    const QRect sav(0, 0, width(), sor);
    QLinearGradient atmenet(sav.topLeft(), sav.topRight());
    constexpr int lepesek = 24;
    for (int i = 0; i <= lepesek; ++i) {
        // z goes from −3 at i = 0 through 0 at i = 12 to +3 at i = 24, in steps of 0.25. ZSzin's
        // own stops lie 0.75 apart, so each falls on a sampled one and the blending between
        // samples follows the same ramp.
        const double z = -kTelitettZ + 2 * kTelitettZ * i / lepesek;
        atmenet.setColorAt(static_cast<double>(i) / lepesek, QtSzin(ZSzin(z)));
    }
    festo.fillRect(sav, atmenet);
    festo.setPen(palette().color(QPalette::WindowText));
    // A one-pixel pen draws one pixel past the right and bottom edges, hence the smaller
    // rectangle.
    festo.drawRect(sav.adjusted(0, 0, -1, -1));
    const QRect jelek(0, sor, width(), sor);
    festo.drawText(jelek, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("−3"));
    festo.drawText(jelek, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("0"));
    festo.drawText(jelek, Qt::AlignRight | Qt::AlignTop, QStringLiteral("+3"));
    // Each end's name on a line of its own, so neither covers the other in a narrow window.
    festo.drawText(QRect(0, 2 * sor, width(), sor), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("← ") + kKevesebb);
    festo.drawText(QRect(0, 3 * sor, width(), sor), Qt::AlignRight | Qt::AlignTop,
                   kTobb + QStringLiteral(" →"));
}

}  // namespace zorvanto
