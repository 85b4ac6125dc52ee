/*
 * Paints in layers, bevel, glyph, caption and focus frame, all placed from rectangles the style
 * gives for one shared option, while a click goes straight to the enclosing window's close().
 */
#include "gui/foablak/BitGomb.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zorvanto {

TBitGomb::TBitGomb(const QPixmap& jel, const QString& felirat, QWidget* szulo)
    : QPushButton(felirat, szulo), jel_(jel) {
    // The window is looked up at the click, so a reparented button closes its new one; a
    // closeEvent may still refuse.
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

// QPushButton puts its own style-dependent gap between icon and text; the button draws its
// frame through the style and lays glyph and caption out itself.
void TBitGomb::paintEvent(QPaintEvent*) {
    QStylePainter festo(this);
    QStyleOptionButton opcio;
    initStyleOption(&opcio);
    opcio.text.clear();
    opcio.icon = {};
    festo.drawControl(QStyle::CE_PushButtonBevel, opcio);

    const QRect belso = style()->subElementRect(QStyle::SE_PushButtonContents, &opcio, this);
    // The mnemonic mark takes no room when drawn: "&Vége" is measured as "Vége".
    const int szovegSzeles = fontMetrics().horizontalAdvance(QString(text()).remove(u'&'));
    const int egeszSzeles = jel_.width() + Koz + szovegSzeles;
    // With 56 pixels of contents and a 28 pixel caption, 20 + 2 + 28 = 50 starts 3 in.
    int x = belso.left() + (belso.width() - egeszSzeles) / 2;
    if (isDown()) {
        x += style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opcio, this);
    }
    const int dy = isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opcio, this) : 0;

    const QRect jelHely(x, belso.top() + (belso.height() - jel_.height()) / 2 + dy, jel_.width(),
                        jel_.height());
    festo.drawItemPixmap(jelHely, Qt::AlignCenter,
                         isEnabled() ? jel_ : QIcon(jel_).pixmap(jel_.size(), QIcon::Disabled));
    // QRect::right() is the last pixel inside, hence the first + 1.
    const QRect szovegHely(jelHely.right() + 1 + Koz, belso.top() + dy, szovegSzeles + 1, belso.height());
    festo.drawItemText(szovegHely, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                       isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect fokusz;
        // Copies the common base part only, such as state and palette.
        fokusz.QStyleOption::operator=(opcio);
        fokusz.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opcio, this);
        festo.drawPrimitive(QStyle::PE_FrameFocusRect, fokusz);
    }
}

}  // namespace zorvanto
