/*
 * Shows an n × n block of counts as a coloured table that fills its widget without scrolling. The
 * view's Beallit hands new counts to the model, which works out z, colours and descriptions only
 * when the view asks for them. Igazit then refits the font through Illeszt, but only after a
 * resize or when n or the widest number's length changes, so most live updates cost just a
 * repaint.
 */
#include "gui/elemzes/SzinesTabla.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "core/Faktorialis.h"
#include "gui/elemzes/QtSzin.h"
#include "lecke/ElemzesSzovegek.h"
#include "stats/TablaProba.h"

namespace zorvanto {

namespace {

// Room beside the digits: the item delegate keeps a few pixels from each edge, and digits
// touching a grid line are hard to read. A twelfth of the font, at least 4 pixels.
int Margo(int betu) {
    // Up to 35 pixels the margin stays 4; a 60-pixel font gets 60 / 12 + 2 = 7.
    return std::max(4, betu / 12 + 2);
}

}  // namespace

int TSzinesModell::rowCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : n_;
}

int TSzinesModell::columnCount(const QModelIndex& szulo) const {
    return szulo.isValid() ? 0 : n_;
}

QVariant TSzinesModell::data(const QModelIndex& index, int szerep) const {
    if (!index.isValid()) return {};
    // Qt counts rows and columns from 0, gyak_ its values and positions from 1.
    const int v = index.row() + 1, p = index.column() + 1;
    switch (szerep) {
        case Qt::DisplayRole:
            return QString::number(gyak_(v, p));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        case Qt::BackgroundRole:
            return QtSzin(ZSzin(ZErtek(gyak_, n_, t_, v, p)));
        case Qt::ForegroundRole:
            // Derived from the same z as the background, so text and cell colour cannot drift
            // apart.
            return QtSzin(SzovegSzin(ZSzin(ZErtek(gyak_, n_, t_, v, p))));
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            return QString::fromStdString(CellaLeiras(v, p, ZErtek(gyak_, n_, t_, v, p)));
        default:
            return {};
    }
}

QVariant TSzinesModell::headerData(int szakasz, Qt::Orientation irany, int szerep) const {
    if (szerep == Qt::DisplayRole) return QString::number(szakasz + 1);
    if (szerep == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    // A bare number would sound the same for a row and a column, so the spoken header names which
    // it is.
    if (szerep == Qt::AccessibleTextRole)
        return irany == Qt::Horizontal ? QStringLiteral("%1. hely").arg(szakasz + 1)
                                       : QStringLiteral("%1. érték").arg(szakasz + 1);
    return {};
}

Qt::ItemFlags TSzinesModell::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void TSzinesModell::Beallit(const TGyak& gyak, int n, std::int64_t t) {
    if (n != n_) {
        // A new n changes the row and column counts, which views learn of only through a reset; n_
        // must change between the begin and end calls.
        beginResetModel();
        gyak_ = gyak;
        n_ = n;
        t_ = t;
        endResetModel();
        return;
    }
    gyak_ = gyak;
    t_ = t;
    // With n unchanged the layout stands and only the cells are announced as changed. At n = 0
    // there is no valid index to announce.
    if (n_ > 0) emit dataChanged(index(0, 0), index(n_ - 1, n_ - 1));
}

QString TSzinesModell::Legszelesebb() const {
    // The guard avoids dividing by zero when there is no table.
    std::int64_t legtobb = n_ > 0 ? KiserletSzam(n_) / n_ : 0;
    for (int v = 1; v <= n_; ++v)
        for (int p = 1; p <= n_; ++p) legtobb = std::max<std::int64_t>(legtobb, gyak_(v, p));
    // Digits are equally wide in the fonts in use; 8 stands for any of them.
    return QString(QString::number(legtobb).size(), u'8');
}

// Returns the layout with the largest font from 1 to 400 pixels that fits, or one with betu = 0
// when n is not positive or nothing fits. Callers must check for that.
TIllesztes Illeszt(QSize terulet, int n, const QString& legszelesebb, QFont alap) {
    TIllesztes legjobb;
    if (n <= 0) return legjobb;
    // Every size that fits leaves every smaller one fitting too: a binary search finds the largest.
    int also = 1, felso = 400;
    while (also <= felso) {
        const int betu = (also + felso) / 2;
        alap.setPixelSize(betu);
        const QFontMetrics fm(alap);
        const int margo = Margo(betu);
        TIllesztes i;
        i.betu = betu;
        // n is the widest row header, so its width plus a margin on each side serves them all.
        i.fejSzeles = fm.horizontalAdvance(QString::number(n)) + 2 * margo;
        i.fejMagas = fm.height() + margo;
        // One pixel of each cell is its grid line.
        i.cellaSzeles = (terulet.width() - i.fejSzeles) / n - 1;
        // For example, 400 pixels less a 30-pixel header over 10 rows gives 370 / 10 − 1 = 36 for
        // each cell.
        i.cellaMagas = (terulet.height() - i.fejMagas) / n - 1;
        if (fm.horizontalAdvance(legszelesebb) + 2 * margo <= i.cellaSzeles && fm.height() <= i.cellaMagas) {
            // The best fit so far is kept while larger sizes are tried; a failed try leaves it
            // untouched.
            legjobb = i;
            also = betu + 1;
        } else {
            felso = betu - 1;
        }
    }
    return legjobb;
}

TSzinesTabla::TSzinesTabla(QWidget* szulo) : QTableView(szulo) {
    setModel(&modell_);
    // Igazit passes the widget's full size to Illeszt, so a frame or scroll bar would take pixels
    // the fit has already given to cells.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setGridStyle(Qt::SolidLine);
    for (QHeaderView* fej : {horizontalHeader(), verticalHeader()}) {
        // The style's own minimum section size could exceed a small cell and push the last ones
        // out of view.
        fej->setMinimumSectionSize(1);
        fej->setSectionResizeMode(QHeaderView::Stretch);
        fej->setSectionsClickable(false);
        fej->setHighlightSections(false);
    }
    setAccessibleName(QStringLiteral("Gyakorisági táblázat"));
    setAccessibleDescription(QStringLiteral(
        "Sorok: értékek, oszlopok: helyek. Minden cella azt mutatja, hányszor állt az érték azon a helyen."));
}

void TSzinesTabla::Beallit(const TGyak& gyak, int n, std::int64_t t) {
    // Read before the model takes the new n, or the comparison below would never see a change.
    const int elozoN = modell_.N();
    modell_.Beallit(gyak, n, t);
    if (n != elozoN || modell_.Legszelesebb() != illesztettMinta_) Igazit();
}

void TSzinesTabla::resizeEvent(QResizeEvent* esemeny) {
    QTableView::resizeEvent(esemeny);
    Igazit();
}

void TSzinesTabla::paintEvent(QPaintEvent* esemeny) {
    QElapsedTimer ora;
    ora.start();
    QTableView::paintEvent(esemeny);
    rajzolasMs_ = static_cast<double>(ora.nsecsElapsed()) / 1e6;
}

// The font and the headers for the present size; the sections stretch to share the rest.
void TSzinesTabla::Igazit() {
    // Stored even if the fit fails, so the same data at the same size does not start the search
    // again.
    illesztettMinta_ = modell_.Legszelesebb();
    // This may be the previously fitted font; Illeszt overrides its pixel size, so only the family
    // and style matter.
    QFont alap = font();
    illesztes_ = Illeszt(size(), modell_.N(), illesztettMinta_, alap);
    // When nothing fits, the previous font and header sizes stay.
    if (illesztes_.betu <= 0) return;
    alap.setPixelSize(illesztes_.betu);
    setFont(alap);
    // Illeszt measured the headers in this font too, so their fixed sizes hold only if they use
    // it.
    horizontalHeader()->setFont(alap);
    verticalHeader()->setFont(alap);
    verticalHeader()->setFixedWidth(illesztes_.fejSzeles);
    horizontalHeader()->setFixedHeight(illesztes_.fejMagas);
}

}  // namespace zorvanto
