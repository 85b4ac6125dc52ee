#include "gui/CimkeBetu.h"

#include <QFontDatabase>
#include <QStringList>

namespace zorvanto {

QFont CimkeBetu() {
    QFont betu;
    const QStringList csaladok = QFontDatabase::families();
    if (csaladok.contains(QStringLiteral("Book Antiqua")))
        betu.setFamily(QStringLiteral("Book Antiqua"));
    else if (csaladok.contains(QStringLiteral("P052")))
        betu.setFamily(QStringLiteral("P052"));
    else
        betu.setFamilies({QStringLiteral("serif")});
    betu.setStyleHint(QFont::Serif);
    betu.setPixelSize(CimkeBetuMeret);
    betu.setWeight(QFont::Normal);
    betu.setStyle(QFont::StyleNormal);
    return betu;
}

}  // namespace zorvanto
