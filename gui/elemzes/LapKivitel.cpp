/*
 * Saves or prints a page widget. The two functions ending in Kerdezve ask the user, return
 * silently on cancel, and pass the choice to LapKepMentes or LapNyomtat, whose false result
 * becomes a warning.
 */
#include "gui/elemzes/LapKivitel.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace zorvanto {

// The format is fixed, so a name without .png is still written as PNG.
bool LapKepMentes(QWidget& lap, const QString& ut) {
    return lap.grab().save(ut, "PNG");
}

// The widget paints itself through the printer's painter: text and lines stay vectors in a
// PDF. Paper is white whatever the desktop's theme, so the page is painted on white.
bool LapNyomtat(QWidget& lap, QPrinter& nyomtato) {
    QPainter festo;
    if (!festo.begin(&nyomtato)) return false;
    const QRectF lapTerulet = nyomtato.pageRect(QPrinter::DevicePixel);
    // The smaller ratio fits both ways: 960 x 640 on 4800 x 6800 gives 5, not 10.6. The max avoids
    // dividing by zero.
    const double arany = std::min(lapTerulet.width() / std::max(1, lap.width()),
                                  lapTerulet.height() / std::max(1, lap.height()));
    // Filled before scaling, as the rectangle is in printer pixels.
    festo.fillRect(QRectF(QPointF(0, 0), lapTerulet.size()), Qt::white);
    festo.scale(arany, arany);
    // DrawChildren alone leaves out the window background, which would cover the white.
    lap.render(&festo, QPoint(), QRegion(), QWidget::DrawChildren);
    return festo.end();
}

void KepMentesKerdezve(QWidget& lap, QWidget* szulo) {
    const QString ut = QFileDialog::getSaveFileName(
        szulo, QStringLiteral("Kép mentése"), QStringLiteral("zorvanto-elemzes.png"),
        QStringLiteral("PNG-kép (*.png)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (ut.isEmpty()) return;
    if (!LapKepMentes(lap, ut))
        QMessageBox::warning(szulo, QStringLiteral("Kép mentése"),
                             QStringLiteral("A képet nem sikerült menteni ide: %1").arg(ut));
}

void NyomtatasKerdezve(QWidget& lap, QWidget* szulo) {
    QPrinter nyomtato(QPrinter::HighResolution);
    // Set before the dialog opens, so it starts with the orientation that suits the page.
    nyomtato.setPageOrientation(lap.width() > lap.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog parbeszed(&nyomtato, szulo);
    parbeszed.setWindowTitle(QStringLiteral("Nyomtatás"));
    if (parbeszed.exec() != QDialog::Accepted) return;
    if (!LapNyomtat(lap, nyomtato))
        QMessageBox::warning(szulo, QStringLiteral("Nyomtatás"),
                             QStringLiteral("A nyomtatást nem sikerült elindítani."));
}

}  // namespace zorvanto
