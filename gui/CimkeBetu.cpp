#include "gui/CimkeBetu.h"

#include <QFontDatabase>
#include <QStringList>

namespace zorvanto {

namespace {

// Qt lists a family installed by more than one foundry as "Name [foundry]", once per
// foundry (URW's fonts come both as Type 1 and as OpenType); the plain name matches either.
QString Csalad(const QStringList& csaladok, const QString& nev) {
    for (const QString& c : csaladok)
        if (c == nev || c.startsWith(nev + QStringLiteral(" ["))) return c;
    return {};
}

}  // namespace

QFont CimkeBetu() {
    QFont betu;
    const QStringList csaladok = QFontDatabase::families();
    QString csalad = Csalad(csaladok, QStringLiteral("Book Antiqua"));
    if (csalad.isEmpty()) csalad = Csalad(csaladok, QStringLiteral("P052"));
    if (csalad.isEmpty())
        betu.setFamilies({QStringLiteral("serif")});
    else
        betu.setFamily(csalad);
    betu.setStyleHint(QFont::Serif);
    betu.setPixelSize(CimkeBetuMeret);
    betu.setWeight(QFont::Normal);
    betu.setStyle(QFont::StyleNormal);
    return betu;
}

}  // namespace zorvanto
