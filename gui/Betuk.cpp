#include "gui/Betuk.h"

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

// The first of the wanted families that is installed, else the generic family.
QFont Betu(std::initializer_list<QString> kivant, const QString& altalanos, QFont::StyleHint jelleg,
           int keppont) {
    QFont betu;
    const QStringList csaladok = QFontDatabase::families();
    QString csalad;
    for (const QString& nev : kivant) {
        csalad = Csalad(csaladok, nev);
        if (!csalad.isEmpty()) break;
    }
    if (csalad.isEmpty())
        betu.setFamilies({altalanos});
    else
        betu.setFamily(csalad);
    betu.setStyleHint(jelleg);
    betu.setPixelSize(keppont);
    betu.setWeight(QFont::Normal);
    betu.setStyle(QFont::StyleNormal);
    return betu;
}

}  // namespace

QFont CimkeBetu() {
    return Betu({QStringLiteral("Book Antiqua"), QStringLiteral("P052")}, QStringLiteral("serif"),
                QFont::Serif, kCimkeBetuMeret);
}

QFont VezerloBetu() {
    return Betu({QStringLiteral("Nimbus Sans")}, QStringLiteral("sans-serif"), QFont::SansSerif,
                kVezerloBetuMeret);
}

}  // namespace zorvanto
