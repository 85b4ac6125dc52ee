/*
 * Header line and rows go into one growing string; QRect's right() and bottom() are its last
 * column and row, hence the inclusive loops, and a default-constructed rectangle gives just a
 * newline.
 */
#include "gui/TablazatSzoveg.h"

#include <QAbstractItemModel>

namespace zorvanto {

QString TablazatSzoveg(const QAbstractItemModel& modell, const QRect& terulet) {
    QString szoveg;
    for (int oszlop = terulet.left(); oszlop <= terulet.right(); ++oszlop)
        szoveg += u'\t' + modell.headerData(oszlop, Qt::Horizontal).toString();
    szoveg += u'\n';
    for (int sor = terulet.top(); sor <= terulet.bottom(); ++sor) {
        szoveg += modell.headerData(sor, Qt::Vertical).toString();
        for (int oszlop = terulet.left(); oszlop <= terulet.right(); ++oszlop)
            szoveg += u'\t' + modell.data(modell.index(sor, oszlop)).toString();
        szoveg += u'\n';
    }
    return szoveg;
}

}  // namespace zorvanto
