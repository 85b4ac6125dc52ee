#include "gui/foablak/Racs.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "gui/foablak/Fejlec.h"

namespace zorvanto {

namespace {

constexpr int kFejOszlopSzeles = 24, kOszlopSzeles = 64, kSorMagas = 20;

// Ctrl+Insert is the older copy key that the platform's own list may leave out.
bool Masolas(const QKeyEvent* esemeny) {
    if (esemeny->matches(QKeySequence::Copy)) return true;
    // Dropping the keypad modifier lets the keypad's Insert count too. Shift or Alt stays in and
    // makes the comparison fail.
    const auto mod = esemeny->modifiers() & ~Qt::KeypadModifier;
    return mod == Qt::ControlModifier && (esemeny->key() == Qt::Key_C || esemeny->key() == Qt::Key_Insert);
}

}  // namespace

TRacs::TRacs(QAbstractItemModel* modell, QWidget* szulo) : QTableView(szulo) {
    auto* oszlopFej = new TFejlec(Qt::Horizontal, this);
    auto* sorFej = new TFejlec(Qt::Vertical, this);
    setHorizontalHeader(oszlopFej);
    setVerticalHeader(sorFej);
    oszlopFej->setMinimumSectionSize(1);
    oszlopFej->setDefaultSectionSize(kOszlopSzeles);
    oszlopFej->setFixedHeight(kSorMagas);
    sorFej->setMinimumSectionSize(1);
    sorFej->setDefaultSectionSize(kSorMagas);
    sorFej->setFixedWidth(kFejOszlopSzeles);
    setModel(modell);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::ClickFocus);
    // Grid line colour is a style hint only a style sheet can set for one view; the corner
    // cell is Qt's own button and gets the raised look of the header cells the same way.
    setAccessibleName(QStringLiteral("Gyakoriságok"));
    setAccessibleDescription(
        QStringLiteral("Hányszor került az egyes értékek mindegyike az egyes helyekre: soronként egy érték, "
                       "oszloponként egy hely."));
    masolas_ = new QAction(QStringLiteral("&Másolás"), this);
    masolas_->setObjectName(QStringLiteral("acMasolas"));
    masolas_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    masolas_->setShortcutContext(Qt::WidgetShortcut);
    // The keys are the usual ones, so the menu lists the entry alone.
    masolas_->setShortcutVisibleInContextMenu(false);
    connect(masolas_, &QAction::triggered, this, &TRacs::Masol);
    addAction(masolas_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #c0c0c0; }"
                       "QTableCornerButton::section { background: palette(button); border: 1px solid;"
                       " border-color: palette(light) palette(dark) palette(dark) palette(light); }"));
}

// Qt's own copy takes the current cell alone. The action's shortcuts take its keys first;
// the platform's other copy keys, and Ctrl+Insert from the keypad, arrive here.
void TRacs::keyPressEvent(QKeyEvent* esemeny) {
    if (!Masolas(esemeny) || !model()) {
        QTableView::keyPressEvent(esemeny);
        return;
    }
    masolas_->trigger();
    esemeny->accept();
}

void TRacs::Masol() {
    if (model()) QGuiApplication::clipboard()->setText(TablazatSzoveg(*model(), Masolando()));
}

void TRacs::MindMasol() {
    if (model())
        QGuiApplication::clipboard()->setText(
            TablazatSzoveg(*model(), QRect(0, 0, model()->columnCount(), model()->rowCount())));
}

QRect TRacs::Masolando() const {
    QRect terulet;
    // Uniting with a null rectangle gives the other one, so the first cell starts it. Cells (1, 0)
    // and (2, 2) give columns 1 to 2 and rows 0 to 2.
    for (const QModelIndex& i : selectedIndexes()) terulet |= QRect(i.column(), i.row(), 1, 1);
    // No selection leaves 0 × 0 and a single cell gives 1 × 1; both stand for the whole table.
    if (terulet.width() * terulet.height() <= 1)
        terulet = QRect(0, 0, model()->columnCount(), model()->rowCount());
    return terulet;
}

// Columns 1 to 2 of row 0 holding 5 and 7, under headers 2 and 3, come out as "\t2\t3\n1\t5\t7\n"
// when the row's header is 1. A rectangle without columns or rows has right() or bottom() before
// its start, so the loops below do nothing.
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
