#include "gui/elemzes/LepesenkentNyito.h"

#include <QAction>

#include "gui/FutasAblak.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/ElemzesNyito.h"
#include "gui/elemzes/LepesenkentLap.h"
#include "gui/elemzes/OsszevetesLap.h"
#include "gui/elemzes/OsszevetesNyito.h"
#include "gui/elemzes/SzinesTabla.h"

namespace zorvanto {

TLepesenkentNyito::TLepesenkentNyito(TFutasAblak& fo, TElemzesNyito& elemzes, TOsszevetesNyito& osszevetes)
    : QObject(&fo), fo_(fo), elemzes_(elemzes), osszevetes_(osszevetes) {
    muvelet_ = new QAction(QStringLiteral("Lépésenként"), &fo);
    muvelet_->setObjectName(QStringLiteral("acLepesenkent"));
    muvelet_->setShortcut(Qt::Key_F4);
    muvelet_->setShortcutContext(Qt::WindowShortcut);
    connect(muvelet_, &QAction::triggered, this, [this] { Megnyit(); });
    fo.addAction(muvelet_);
    // Connected after the Összevetés page's opener, so this page comes third.
    connect(&elemzes_, &TElemzesNyito::AblakKeszult, this, &TLepesenkentNyito::LapotAd);
}

void TLepesenkentNyito::LapotAd(TElemzesAblak& ablak) {
    lap_ = new TLepesenkentLap;
    lap_->setObjectName(QStringLiteral("lapLepesenkent"));
    index_ = ablak.LapHozzaad(lap_, QStringLiteral("Lépésenként"));
    auto* f4 = new QAction(QStringLiteral("Lépésenként"), &ablak);
    f4->setShortcut(Qt::Key_F4);
    f4->setShortcutContext(Qt::WindowShortcut);
    connect(f4, &QAction::triggered, this, [this] { Megnyit(); });
    ablak.addAction(f4);
    connect(lap_, &TLepesenkentLap::Valtozott, this, &TLepesenkentNyito::Valtozott);
    // The Elemzés page's table: its largest deviation, for the main window's method and N.
    QTableView* tabla = ablak.ElemzesLap()->Tabla();
    auto* miert = new QAction(QStringLiteral("Miért ez a cella?"), tabla);
    miert->setObjectName(QStringLiteral("acMiert"));
    tabla->setContextMenuPolicy(Qt::ActionsContextMenu);
    tabla->addAction(miert);
    connect(miert, &QAction::triggered, this, [this] {
        const TFutasAllapot a = fo_.FutasAllapot();
        Megnyit();
        if (a.n >= 2) lap_->ElteresMagyaraz(a.minKiv ? TModszer::MinKiv : TModszer::Beszur, a.n);
    });
    // The Összevetés page follows the main window's N; asked from here it runs at this page's
    // N until the main window's run changes again.
    connect(lap_, &TLepesenkentLap::OsszevetesKer, this, [this](int n) {
        osszevetes_.Megnyit();
        if (osszevetes_.Lap()) osszevetes_.Lap()->NBeallit(n);
    });
}

void TLepesenkentNyito::Megnyit(bool aktival) {
    elemzes_.Ablak();  // makes the window, and with it the page, on first use
    elemzes_.Megnyit(index_, aktival);
    if (lap_ && aktival) lap_->setFocus();
}

QString TLepesenkentNyito::JelentesSorok() const {
    QString s;
    if (!lap_) return s;
    for (const std::string& sor : lap_->AllapotSorok()) s += QString::fromStdString(sor) + u'\n';
    return s;
}

}  // namespace zorvanto
