#include "gui/foablak/Fejlec.h"

#include <qdrawutil.h>
#include <QPainter>

namespace zorvanto {

TFejlec::TFejlec(Qt::Orientation irany, QWidget* szulo) : QHeaderView(irany, szulo) {
    setSectionsClickable(false);
    setSectionsMovable(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Fixed);
}

// Styles draw header sections their own way (Fusion with gradients); the grid's fixed cells
// are plain raised panels: a light line top and left, a dark one bottom and right.
void TFejlec::paintSection(QPainter* festo, const QRect& terulet, int szakasz) const {
    if (!terulet.isValid()) return;
    festo->save();
    qDrawShadePanel(festo, terulet, palette(), false, 1, &palette().brush(QPalette::Button));
    const QVariant szoveg =
        model() ? model()->headerData(szakasz, orientation(), Qt::DisplayRole) : QVariant();
    festo->setPen(palette().color(QPalette::ButtonText));
    festo->drawText(terulet.adjusted(2, 0, -2, 0), Qt::AlignCenter, szoveg.toString());
    festo->restore();
}

}  // namespace zorvanto
