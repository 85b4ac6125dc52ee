#include "gui/Ikon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zorvanto {

namespace {

// The installed PNGs, found from the program's own folder, so an install under any prefix
// (and a package unpacked anywhere) finds its own. No SVG: Qt reads it only with its SVG
// plug-in, which need not be installed.
QIcon TelepitettIkon() {
    const QDir mappa(QCoreApplication::applicationDirPath() + QStringLiteral("/" ZORVANTO_IKON_MAPPA));
    QIcon ikon;
    for (const int meret : {ZORVANTO_IKON_MERETEK}) {
        const QString fajl = mappa.filePath(QStringLiteral("%1x%1/apps/" ZORVANTO_APP_ID ".png").arg(meret));
        if (QFileInfo::exists(fajl)) ikon.addFile(fajl, QSize(meret, meret));
    }
    return ikon;
}

}  // namespace

QIcon AlkalmazasIkon() {
    return QIcon::fromTheme(QStringLiteral(ZORVANTO_APP_ID), TelepitettIkon());
}

}  // namespace zorvanto
