#include "gui/elemzes/ElemzesAblak.h"

#include <QAction>
#include <QEvent>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/LapKivitel.h"
#include "gui/elemzes/SzinesTabla.h"
#include "stats/TablaProba.h"

namespace zorvanto {

namespace {

// A refresh may take this share of the time between two, at most; but the window follows at
// least this often, however slow a loaded machine makes its painting.
constexpr double kKeret = 40.0;
constexpr int kLegritkabbMs = 500;
constexpr qint64 kSzovegMs = 500;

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
    // F2 and F3 turn to the pages as they open them from the main window; Esc leaves full
    // screen, else brings the main window forward, as the button beside the tabs does; F11 is
    // for a projector.
    auto* foablak = new QToolButton(lapok_);
    foablak->setObjectName(QStringLiteral("btFoablak"));
    foablak->setText(QStringLiteral("Főablak (Esc)"));
    foablak->setToolTip(QStringLiteral("A főablak előre jön: ott írhatsz be új N-et."));
    foablak->setFocusPolicy(Qt::TabFocus);
    connect(foablak, &QToolButton::clicked, this, &TElemzesAblak::FoablakKell);
    lapok_->setCornerWidget(foablak, Qt::TopRightCorner);
    Gyorsbillentyu(Qt::Key_F2, [this] { lapok_->setCurrentIndex(0); });
    Gyorsbillentyu(Qt::Key_Escape, [this] { Kilep(); });
    Gyorsbillentyu(Qt::Key_F11, [this] { TeljesKepernyo(); });
    kepMentes_ = new QAction(QStringLiteral("&Kép mentése…"), this);
    kepMentes_->setObjectName(QStringLiteral("acKepMentes"));
    kepMentes_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    nyomtatas_ = new QAction(QStringLiteral("&Nyomtatás…"), this);
    nyomtatas_->setObjectName(QStringLiteral("acNyomtatas"));
    nyomtatas_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    for (QAction* m : {kepMentes_, nyomtatas_}) {
        m->setShortcutContext(Qt::WindowShortcut);
        m->setShortcutVisibleInContextMenu(true);
        addAction(m);
    }
    connect(kepMentes_, &QAction::triggered, this,
            [this] { KepMentesKerdezve(*lapok_->currentWidget(), this); });
    connect(nyomtatas_, &QAction::triggered, this,
            [this] { NyomtatasKerdezve(*lapok_->currentWidget(), this); });
    MenukbeTesz(elemzes_);
    resize(960, 640);
}

void TElemzesAblak::Gyorsbillentyu(Qt::Key billentyu, const std::function<void()>& mit) {
    auto* muvelet = new QAction(this);
    muvelet->setShortcut(billentyu);
    muvelet->setShortcutContext(Qt::WindowShortcut);
    connect(muvelet, &QAction::triggered, this, mit);
    addAction(muvelet);
}

void TElemzesAblak::TeljesKepernyo() {
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

void TElemzesAblak::Kilep() {
    if (isFullScreen())
        showNormal();
    else
        emit FoablakKell();
}

// Every table's menu, after its „Másolás”, saves or prints the whole page it is on.
void TElemzesAblak::MenukbeTesz(QWidget* lap) {
    for (QWidget* w : lap->findChildren<QWidget*>())
        if (w->contextMenuPolicy() == Qt::ActionsContextMenu) w->addActions({kepMentes_, nyomtatas_});
}

int TElemzesAblak::LapHozzaad(QWidget* lap, const QString& cim) {
    MenukbeTesz(lap);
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
    const int koltseg = static_cast<int>(std::ceil(kKeret * (frissitesMs_ + rajzolasMs_)));
    idozito_.start(std::clamp(koltseg, KepkockaMs(), std::max(KepkockaMs(), kLegritkabbMs)));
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

// Qt repaints a window's dirty widgets together when it handles its update request: that is
// what a refresh costs on screen.
bool TElemzesAblak::event(QEvent* esemeny) {
    if (esemeny->type() != QEvent::UpdateRequest) return QWidget::event(esemeny);
    QElapsedTimer ora;
    ora.start();
    const bool kezelt = QWidget::event(esemeny);
    rajzolasMs_ = static_cast<double>(ora.nsecsElapsed()) / 1e6;
    return kezelt;
}

int TElemzesAblak::KepkockaMs() const {
    const QScreen* kepernyo = screen();
    const double frekvencia = kepernyo && kepernyo->refreshRate() > 1 ? kepernyo->refreshRate() : 60.0;
    return static_cast<int>(std::ceil(1000.0 / frekvencia));
}

// During a live run the table follows every frame the budget allows; the texts, whose layout
// costs more, twice a second; the orders (n! reads, 3.6 million at N = 10) once their own
// share of the time is kept. After a run, everything at once.
void TElemzesAblak::Frissit() {
    QElapsedTimer ora;
    ora.start();
    const TFutasAllapot allapot = forras_();
    const TTablaProba proba = TablaProba(allapot.gyak, allapot.n, allapot.rogzitett);
    const bool szovegekIs = !allapot.fut || !szovegOra_.isValid() || szovegOra_.elapsed() >= kSzovegMs;
    const bool sorrendekIs =
        !allapot.fut || !sorrendOra_.isValid() ||
        static_cast<double>(sorrendOra_.elapsed()) >= std::clamp(kKeret * sorrendMs_, 1000.0, 4000.0);
    elemzes_->Mutat(allapot, proba, szovegekIs, sorrendekIs);
    if (szovegekIs) szovegOra_.start();
    const double ms = static_cast<double>(ora.nsecsElapsed()) / 1e6;
    if (sorrendekIs) {
        sorrendMs_ = ms;
        sorrendOra_.start();
    } else if (!szovegekIs) {
        frissitesMs_ = ms;
    }
    emit Frissult(allapot);
}

}  // namespace zorvanto
