#include "gui/foablak/BezaroJel.h"

#include <QPainter>
#include <QPainterPath>

namespace zorvanto {

QPixmap BezaroJel() {
    QPixmap kep(kBezaroJelSzeles, kBezaroJelMagas);
    kep.fill(Qt::transparent);
    QPainter festo(&kep);
    festo.setRenderHint(QPainter::Antialiasing);

    // The door frame, then the open leaf swung towards the viewer.
    festo.setPen(QPen(QColor(64, 40, 16), 1));
    festo.setBrush(QColor(120, 80, 40));
    festo.drawRect(QRectF(8.5, 1.5, 9, 15));
    QPainterPath szarny;
    szarny.moveTo(8.5, 1.5);
    szarny.lineTo(13.5, 3.5);
    szarny.lineTo(13.5, 17.5);
    szarny.lineTo(8.5, 16.5);
    szarny.closeSubpath();
    festo.setBrush(QColor(200, 150, 90));
    festo.drawPath(szarny);

    // The arrow on its way out, to the left.
    festo.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    festo.drawLine(QPointF(11, 9), QPointF(2, 9));
    festo.drawLine(QPointF(2, 9), QPointF(5, 6));
    festo.drawLine(QPointF(2, 9), QPointF(5, 12));
    return kep;
}

}  // namespace zorvanto
