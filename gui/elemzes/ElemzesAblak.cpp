#include "gui/elemzes/ElemzesAblak.h"

#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/SzinesTabla.h"
#include "stats/TablaProba.h"

namespace zorvanto {

namespace {

// A refresh may take this share of the time between two, at most; but the window follows at
// least this often, however slow a loaded machine makes its painting.
constexpr double Keret = 20.0;
constexpr int LegritkabbMs = 500;

}  // namespace

TElemzesAblak::TElemzesAblak(TForras forras, QWidget* szulo) : QWidget(szulo), forras_(std::move(forras)) {
    setObjectName(QStringLiteral("fmElemzes"));
    setWindowTitle(QStringLiteral("Elemzés – Zorvanto"));
    setAccessibleName(QStringLiteral("Elemzés"));
    lapok_ = new QTabWidget(this);
    lapok_->setObjectName(QStringLiteral("lapok"));
    elemzes_ = new TElemzesLap;
    elemzes_->setObjectName(QStringLiteral("lapElemzes"));
    lapok_->addTab(elemzes_, QStringLiteral("Elemzés"));
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->setContentsMargins(6, 6, 6, 6);
    elrendezes->addWidget(lapok_);
    idozito_.setSingleShot(true);
    connect(&idozito_, &QTimer::timeout, this, &TElemzesAblak::Frissit);
    resize(960, 640);
}

int TElemzesAblak::LapHozzaad(QWidget* lap, const QString& cim) {
    return lapok_->addTab(lap, cim);
}

void TElemzesAblak::Megnyit(int lap, bool aktival) {
    lapok_->setCurrentIndex(lap);
    setAttribute(Qt::WA_ShowWithoutActivating, !aktival);
    show();
    raise();
    if (aktival) activateWindow();
}

void TElemzesAblak::Valtozott() {
    if (!isVisible() || idozito_.isActive()) return;
    idozito_.start(
        std::max(KepkockaMs(), static_cast<int>(std::ceil(Keret * elemzes_->Tabla()->UtolsoRajzolasMs()))));
}

void TElemzesAblak::Utoler() {
    if (!idozito_.isActive()) return;
    idozito_.stop();
    Frissit();
}

void TElemzesAblak::showEvent(QShowEvent* esemeny) {
    QWidget::showEvent(esemeny);
    idozito_.stop();
    sorrendMs_ = 0;
    Frissit();
}

int TElemzesAblak::KepkockaMs() const {
    const QScreen* kepernyo = screen();
    const double frekvencia = kepernyo && kepernyo->refreshRate() > 1 ? kepernyo->refreshRate() : 60.0;
    return static_cast<int>(std::ceil(1000.0 / frekvencia));
}

// The orders cost n! reads (3.6 million at N = 10): during a run they are counted again only
// once their own share of the time is kept; after a run, always.
void TElemzesAblak::Frissit() {
    const TFutasAllapot allapot = forras_();
    const TTablaProba proba = TablaProba(allapot.gyak, allapot.n, allapot.rogzitett);
    const bool sorrendekIs = !allapot.fut || !sorrendOra_.isValid() ||
                             static_cast<double>(sorrendOra_.elapsed()) >= Keret * sorrendMs_;
    QElapsedTimer ora;
    ora.start();
    elemzes_->Mutat(allapot, proba, sorrendekIs);
    if (sorrendekIs) {
        sorrendMs_ = static_cast<double>(ora.nsecsElapsed()) / 1e6;
        sorrendOra_.start();
    }
    emit Frissult(allapot);
}

}  // namespace zorvanto
