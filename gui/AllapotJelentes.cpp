/*
 * Turns the main window's controls, its state and the runs gathered so far into one text of "name:
 * value" lines and writes it over the file at ut_. The window's first activation, each FutasVege
 * signal and direct calls from outside all take the same path: Szoveg builds the text, Ir writes
 * it. Runs and extra line sources are only ever added, so a later report repeats the runs of the
 * earlier ones. A failed write ends the event loop with status 2, except in Vegso, which leaves
 * the result to its caller.
 */
#include "gui/AllapotJelentes.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "gui/foablak/Racs.h"
#include "gui/foablak/SzerkesztoMezo.h"

namespace zorvanto {

namespace {

// Left, top, width and height, with the corner in screen coordinates: a 60 by 25 button at (301,
// 435) gives "301 435 60 25".
QString Hely(const QWidget* w) {
    const QPoint bal = w->mapToGlobal(QPoint(0, 0));
    return QStringLiteral("%1 %2 %3 %4").arg(bal.x()).arg(bal.y()).arg(w->width()).arg(w->height());
}

int Egy(bool b) {
    return b ? 1 : 0;
}

// A control of the window by its name, as drivers know it too; the window makes every one
// of them before it can be reported on.
template <class T>
const T& Vezerlo(const QWidget& ablak, const char* nev) {
    // The search goes through all descendants, so a control inside a group box is found too. T has
    // to fit as well: the right name on another class also throws.
    const T* w = ablak.findChild<const T*>(QLatin1String(nev));
    if (!w) throw std::logic_error(std::string("zorvanto-gui: no control ") + nev);
    return *w;
}

}  // namespace

TAllapotJelentes::TAllapotJelentes(TfmZorvanto& ablak, QString ut) : ablak_(ablak), ut_(std::move(ut)) {
    connect(&ablak_, &TfmZorvanto::FutasVege, this, [this](const TFutasJelentes& jelentes) {
        // Stored before the text is built, so the report already lists the run that caused it.
        futasok_.push_back(jelentes);
        if (!Ir(Szoveg("futas"))) QApplication::exit(2);
    });
    ablak_.installEventFilter(this);
}

bool TAllapotJelentes::eventFilter(QObject* cel, QEvent* esemeny) {
    if (cel == &ablak_ && esemeny->type() == QEvent::WindowActivate && !kezdoKesz_) {
        // Set before the call is queued, so a second activation in the meantime queues no second
        // report.
        kezdoKesz_ = true;
        // Queued: Qt gives the focus back to the window's control only after the activation.
        // An unwritable file fails the program now rather than leave a driver waiting.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!Ir(Szoveg("kezdo"))) QApplication::exit(2);
            },
            Qt::QueuedConnection);
    }
    // The base class returns false, so the window still gets the event.
    return QObject::eventFilter(cel, esemeny);
}

// QApplication::exit has no effect once the event loop has ended, hence the returned result.
bool TAllapotJelentes::Vegso() {
    return Ir(Szoveg("vegso"));
}

void TAllapotJelentes::Kiir(const char* mikor) {
    if (!Ir(Szoveg(mikor))) QApplication::exit(2);
}

// Called anew for each report, so whatever the function captures must stay valid as long as
// reports are made.
void TAllapotJelentes::Kiegeszit(std::function<QString()> sorok) {
    kiegeszitesek_.push_back(std::move(sorok));
}

QString TAllapotJelentes::Szoveg(const char* mikor) const {
    QString s;
    QTextStream ki(&s);
    ki << "allapot: " << mikor << '\n';
    ki << "ablak: " << Hely(&ablak_) << '\n';
    for (const char* nev :
         {"lbN", "lbPerm", "edN", "btLassan", "bbVege", "rbMinKiv", "rbBeszur", "rgPGombok", "sgGyak"})
        ki << "hely " << nev << ": " << Hely(&Vezerlo<QWidget>(ablak_, nev)) << '\n';
    const auto& sgGyak = Vezerlo<TRacs>(ablak_, "sgGyak");
    ki << "hely sgGyak.viewport: " << Hely(sgGyak.viewport()) << '\n';

    const QWidget* fokusz = QApplication::focusWidget();
    const auto& edN = Vezerlo<TSzerkesztoMezo>(ablak_, "edN");
    ki << "edN: " << edN.text() << '\n';
    ki << "edN.piros: " << Egy(edN.palette().color(QPalette::Base) == QColor(255, 0, 0)) << '\n';
    ki << "fokusz: " << (fokusz ? fokusz->objectName() : QString()) << '\n';
    ki << "N: " << ablak_.N() << '\n';
    ki << "ElozoN: " << ablak_.ElozoN() << '\n';
    ki << "MinKiv: " << Egy(ablak_.MinKiv()) << '\n';
    ki << "rbMinKiv: " << Egy(Vezerlo<QRadioButton>(ablak_, "rbMinKiv").isChecked()) << '\n';
    ki << "Lassan: " << Egy(ablak_.Lassan()) << '\n';
    ki << "btLassan: " << Egy(Vezerlo<QPushButton>(ablak_, "btLassan").isEnabled()) << '\n';
    ki << "lbPerm: " << Vezerlo<QLabel>(ablak_, "lbPerm").text() << '\n';
    for (const TFutasJelentes& f : futasok_)
        ki << "futas: " << f.n << ' ' << (f.minKiv ? "MinKiv" : "Beszur") << ' ' << f.huzott << ' '
           << f.eloben << ' ' << (f.teljes ? "teljes" : "felulirt") << '\n';
    for (const auto& sorok : kiegeszitesek_) ki << sorok();
    const QAbstractItemModel& modell = *sgGyak.model();
    // Columns are the rectangle's x and rows its y, so it covers the whole model, scrolled out of
    // view or not.
    ki << "racs:\n" << TablazatSzoveg(modell, QRect(0, 0, modell.columnCount(), modell.rowCount()));
    return s;
}

bool TAllapotJelentes::Ir(const QString& szoveg) const {
    QSaveFile fajl(ut_);
    // The old file is replaced only by commit(); if an earlier step fails, it keeps its contents.
    if (fajl.open(QIODevice::WriteOnly) && fajl.write(szoveg.toUtf8()) >= 0 && fajl.commit()) return true;
    std::fprintf(stderr, "zorvanto-gui: ZORVANTO_GUI_STATE: %s: %s\n", qPrintable(ut_),
                 qPrintable(fajl.errorString()));
    return false;
}

}  // namespace zorvanto
