/*
 * Opens the analysis window from the main window and reports on it. The action, Megnyit and
 * outside callers all go through Ablak, which creates the window on the first call, connects it to
 * the run, places it and then announces it with AblakKeszult. The window reads the run through a
 * callback into fo_, so the main window must outlive it; this object is the main window's child
 * and owns the analysis window. JelentesSorok never creates the window.
 */
#include "gui/elemzes/ElemzesNyito.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "gui/FutasAblak.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/SzinesTabla.h"

namespace zorvanto {

namespace {

constexpr int kResnyi = 10;
constexpr QSize kKezdoMeret(960, 640);

// Left, top, width and height in screen pixels, measured inside the window frame.
QString Hely(const QWidget& w) {
    const QPoint bal = w.mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1 %2 %3 %4").arg(bal.x()).arg(bal.y()).arg(w.width()).arg(w.height());
}

}  // namespace

TElemzesNyito::TElemzesNyito(TFutasAblak& fo) : QObject(&fo), fo_(fo) {
    muvelet_ = new QAction(QStringLiteral("Elemzés"), &fo);
    muvelet_->setObjectName(QStringLiteral("acElemzes"));
    muvelet_->setShortcut(Qt::Key_F2);
    muvelet_->setShortcutContext(Qt::WindowShortcut);
    connect(muvelet_, &QAction::triggered, this, [this] { Megnyit(); });
    fo.addAction(muvelet_);

    // In the grid's context menu after the grid's own "Másolás".
    fo.RacsMenube(muvelet_);
}

// Defined here because unique_ptr needs the complete TElemzesAblak to delete it, and the header
// only declares it.
TElemzesNyito::~TElemzesNyito() = default;

TElemzesAblak& TElemzesNyito::Ablak() {
    if (!ablak_) {
        ablak_ = std::make_unique<TElemzesAblak>([this] { return fo_.FutasAllapot(); });
        // The program ends with its main window, whether this one is open or not.
        ablak_->setAttribute(Qt::WA_QuitOnClose, false);
        connect(&fo_, &TFutasAblak::FutasValtozott, ablak_.get(), &TElemzesAblak::Valtozott);
        Elhelyez();
        emit AblakKeszult(*ablak_);
    }
    return *ablak_;
}

// A closed window still exists, so visibility is asked too.
bool TElemzesNyito::Nyitva() const {
    return ablak_ && ablak_->isVisible();
}

void TElemzesNyito::Megnyit(int lap, bool aktival) {
    Ablak().Megnyit(lap, aktival);
}

// To the right of the main window's frame when it fits on the screen, else as far right as it
// does; never larger than the screen's free area.
void TElemzesNyito::Elhelyez() {
    const QScreen* kepernyo = fo_.screen();
    const QRect szabad = kepernyo ? kepernyo->availableGeometry() : QRect(QPoint(0, 0), kKezdoMeret);
    const QRect keret = fo_.frameGeometry();
    // A free area of 800 x 600 allows 780 x 540; without a screen the result is 940 x 580.
    const QSize meret = kKezdoMeret.boundedTo(szabad.size() - QSize(2 * kResnyi, 2 * kResnyi + 40));
    ablak_->resize(meret);
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow.
    const int x = std::clamp(keret.right() + kResnyi, szabad.left(),
                             std::max(szabad.left(), szabad.right() - meret.width()));
    const int y =
        std::clamp(keret.top(), szabad.top(), std::max(szabad.top(), szabad.bottom() - meret.height() - 40));
    ablak_->move(x, y);
}

QString TElemzesNyito::JelentesSorok() const {
    if (!Nyitva()) return QStringLiteral("elemzes.ablak: zarva\n");
    // A waiting refresh is made first, so the figures below belong to the current run.
    ablak_->Utoler();
    const TSzinesTabla& tabla = *ablak_->ElemzesLap()->Tabla();
    const TIllesztes& i = tabla.Illesztes();
    const QFontMetrics fm(tabla.font());
    const int n = tabla.model()->rowCount();
    int cellaSzeles = 0, cellaMagas = 0;
    if (n > 0) {
        // Starts above any real cell size, so the smallest cell wins; an empty table reports 0 0.
        cellaSzeles = cellaMagas = 1 << 30;
        for (int v = 0; v < n; ++v)
            for (int p = 0; p < n; ++p) {
                const QRect r = tabla.visualRect(tabla.model()->index(v, p));
                cellaSzeles = std::min(cellaSzeles, r.width());
                cellaMagas = std::min(cellaMagas, r.height());
            }
    }
    // The verdict is filled in last, so a percent sign in it cannot be taken for a place marker.
    return QStringLiteral(
               "elemzes.ablak: nyitva\nhely fmElemzes: %1\nhely elemzes.tabla: %2\n"
               "elemzes.betu: %3 %4 %5 %6 %7 %8\nelemzes.itelet: %9\n")
        .arg(Hely(*ablak_), Hely(*tabla.viewport()))
        .arg(i.betu)
        .arg(fm.tightBoundingRect(QStringLiteral("0123456789")).height())
        .arg(fm.horizontalAdvance(tabla.Modell().Legszelesebb()))
        .arg(fm.height())
        .arg(cellaSzeles)
        .arg(cellaMagas)
        .arg(ablak_->ElemzesLap()->Itelet()->text());
}

}  // namespace zorvanto
