#include "gui/elemzes/OsszevetesNyito.h"

#include <QAction>

#include "gui/FutasAblak.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesNyito.h"
#include "gui/elemzes/OsszevetesLap.h"

namespace zorvanto {

TOsszevetesNyito::TOsszevetesNyito(TFutasAblak& fo, TElemzesNyito& elemzes, int munkasok)
    : QObject(&fo), fo_(fo), elemzes_(elemzes), munkasok_(munkasok) {
    muvelet_ = new QAction(QStringLiteral("Összevetés"), &fo);
    muvelet_->setObjectName(QStringLiteral("acOsszevetes"));
    muvelet_->setShortcut(Qt::Key_F3);
    muvelet_->setShortcutContext(Qt::WindowShortcut);
    connect(muvelet_, &QAction::triggered, this, [this] { Megnyit(); });
    fo.addAction(muvelet_);
    connect(&elemzes_, &TElemzesNyito::AblakKeszult, this, &TOsszevetesNyito::LapotAd);
}

void TOsszevetesNyito::LapotAd(TElemzesAblak& ablak) {
    lap_ = new TOsszevetesLap(munkasok_);
    lap_->setObjectName(QStringLiteral("lapOsszevetes"));
    index_ = ablak.LapHozzaad(lap_, QStringLiteral("Összevetés"));
    // The same key in the Elemzés window turns to this page.
    auto* f3 = new QAction(QStringLiteral("Összevetés"), &ablak);
    f3->setShortcut(Qt::Key_F3);
    f3->setShortcutContext(Qt::WindowShortcut);
    connect(f3, &QAction::triggered, this, [this] { Megnyit(); });
    ablak.addAction(f3);
    // The main window's N is read at every change of its run; only a new N starts the runs.
    lap_->NBeallit(fo_.N());
    connect(&fo_, &TFutasAblak::FutasValtozott, lap_, [this] { lap_->NBeallit(fo_.N()); });
    connect(lap_, &TOsszevetesLap::Indult, this, &TOsszevetesNyito::Valtozott);
    connect(lap_, &TOsszevetesLap::Elkeszult, this, &TOsszevetesNyito::Valtozott);
}

void TOsszevetesNyito::Megnyit(bool aktival) {
    elemzes_.Ablak();  // makes the window, and with it the page, on first use
    elemzes_.Megnyit(index_, aktival);
}

QString TOsszevetesNyito::JelentesSorok() const {
    QString s;
    if (!lap_) return s;
    for (const std::string& sor : lap_->AllapotSorok()) s += QString::fromStdString(sor) + u'\n';
    return s;
}

}  // namespace zorvanto
