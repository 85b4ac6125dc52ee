// The two pages' layout at the sizes a classroom meets (projector, laptop, netbook, a window
// narrowed beside the main one, down to the window's minimum), offscreen, at whatever
// QT_SCALE_FACTOR the run is given: no text over a table or another text, every wrapped text
// with all its lines, the chart's caption whole and off its bars, and the Összevetés text
// growing with the window.
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <vector>

#include "core/MersenneVeletlen.h"
#include "core/Sorrendek.h"
#include "core/Szimulacio.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/OsszevetesLap.h"
#include "gui/elemzes/SorrendAbra.h"
#include "gui/elemzes/SzinMagyarazat.h"
#include "gui/elemzes/SzinesTabla.h"

using namespace zorvanto;

namespace {

constexpr int kTurelem = 120'000;  // a hang guard only

TFutasAllapot Futas(int n, TSorrendek& sorrendek) {
    TFutasAllapot a;
    a.n = n;
    a.minKiv = true;
    sorrendek.Atallit(n);
    MersenneVeletlen gen(3);
    Szimulacio(
        n, gen, a.gyak, [] { return true; },
        [&](TGyak& t, const TPermutacio& P) {
            Szamlal(t, P, n);
            sorrendek.Szamol(P);
            a.utolso = P;
        });
    a.rogzitett = KiserletSzam(n);
    a.sorrendek = &sorrendek;
    return a;
}

// The part of w that is on screen, in the window's coordinates: its rectangle cut by every
// ancestor's (a scrolled-away text covers nothing).
QRect Latszo(const QWidget* w) {
    QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    for (const QWidget* s = w->parentWidget(); s && !s->isWindow(); s = s->parentWidget())
        r &= QRect(s->mapTo(s->window(), QPoint(0, 0)), s->size());
    return r;
}

bool Latszik(const QWidget* w) {
    return w->isVisibleTo(w->window()) && !Latszo(w).isEmpty();
}

// Whatever shows text or figures on the page: labels, tables, the chart and the legend.
std::vector<const QWidget*> Elemek(const QWidget* lap) {
    std::vector<const QWidget*> elemek;
    for (const QWidget* w : lap->findChildren<QWidget*>()) {
        const bool tartalom = qobject_cast<const QLabel*>(w) || qobject_cast<const TSzinesTabla*>(w) ||
                              qobject_cast<const TSorrendAbra*>(w) || qobject_cast<const TSzinMagyarazat*>(w);
        if (tartalom && Latszik(w)) elemek.push_back(w);
    }
    return elemek;
}

QString Nev(const QWidget* w) {
    const QLabel* lb = qobject_cast<const QLabel*>(w);
    return QStringLiteral("%1 „%2” %3,%4 %5×%6")
        .arg(w->objectName(), lb ? lb->text().left(30) : QString())
        .arg(Latszo(w).x())
        .arg(Latszo(w).y())
        .arg(Latszo(w).width())
        .arg(Latszo(w).height());
}

// Layouts settle over a few posted events (a scroll area's widget, then its labels).
void Rendez() {
    for (int i = 0; i < 5; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// No two overlap; a wrapped label is tall enough for all its lines.
void Ellenoriz(const QWidget* lap) {
    Rendez();
    const std::vector<const QWidget*> elemek = Elemek(lap);
    QVERIFY(elemek.size() >= 2);
    for (std::size_t i = 0; i < elemek.size(); ++i) {
        for (std::size_t j = i + 1; j < elemek.size(); ++j) {
            if (elemek[i]->isAncestorOf(elemek[j]) || elemek[j]->isAncestorOf(elemek[i])) continue;
            QVERIFY2(!Latszo(elemek[i]).intersects(Latszo(elemek[j])),
                     qPrintable(Nev(elemek[i]) + QStringLiteral(" fedi: ") + Nev(elemek[j])));
        }
        if (const QLabel* lb = qobject_cast<const QLabel*>(elemek[i]);
            lb && lb->wordWrap() && !lb->text().isEmpty())
            QVERIFY2(
                lb->height() >= lb->heightForWidth(lb->width()),
                qPrintable(Nev(lb) + QStringLiteral(" kellene: %1").arg(lb->heightForWidth(lb->width()))));
    }
}

struct Meret {
    const char* nev;
    int szeles, magas;
};

// Window sizes in device pixels, the last the main window's own (the smallest the window is
// narrowed to beside it); a scale factor s leaves W/s × H/s of them to the layout.
const Meret kMeretek[] = {
    {"1920x1080", 1920, 1040}, {"1366x768", 1366, 728}, {"1024x768", 1024, 728}, {"1024x600", 1024, 560},
    {"960x540", 960, 540},     {"800x500", 800, 500},   {"400x319", 400, 319},
};

}  // namespace

class ElrendezesTeszt : public QObject {
    Q_OBJECT

private slots:
    void SemmiSemFediATablakat_data();
    void SemmiSemFediATablakat();
    void OsszevetesSzovegeNoAzAblakkal();
    void AbraFelirataEgeszEsKulon();
    void KepernyoolvasoEgyszerHallja();
};

void ElrendezesTeszt::SemmiSemFediATablakat_data() {
    QTest::addColumn<int>("szeles");
    QTest::addColumn<int>("magas");
    const double arany = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    for (const Meret& m : kMeretek)
        QTest::newRow(m.nev) << static_cast<int>(m.szeles / arany) << static_cast<int>(m.magas / arany);
}

void ElrendezesTeszt::SemmiSemFediATablakat() {
    QFETCH(int, szeles);
    QFETCH(int, magas);
    TSorrendek sorrendek;
    const TFutasAllapot allapot = Futas(6, sorrendek);
    TElemzesAblak ablak([&] { return allapot; });
    auto* osszevetes = new TOsszevetesLap(4);
    const int lap = ablak.LapHozzaad(osszevetes, QStringLiteral("Összevetés"));
    osszevetes->NBeallit(6);
    ablak.resize(szeles, magas);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QApplication::processEvents();
    Ellenoriz(ablak.ElemzesLap());
    if (QTest::currentTestFailed()) return;
    QSignalSpy kesz(osszevetes, &TOsszevetesLap::Elkeszult);
    ablak.Megnyit(lap);
    QVERIFY(kesz.wait(kTurelem));
    QApplication::processEvents();
    Ellenoriz(osszevetes);
}

// The panels' words as large, against the window, as the Elemzés page's own.
void ElrendezesTeszt::OsszevetesSzovegeNoAzAblakkal() {
    TElemzesAblak ablak([] { return TFutasAllapot{}; });
    auto* osszevetes = new TOsszevetesLap(4);
    const int lap = ablak.LapHozzaad(osszevetes, QStringLiteral("Összevetés"));
    ablak.Megnyit(lap);
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    auto betu = [&](const QSize& meret) {
        ablak.resize(meret);
        QApplication::processEvents();
        return osszevetes->findChild<QLabel*>(QStringLiteral("lbLecke"))->fontInfo().pixelSize();
    };
    const int kicsi = betu({800, 500});
    const int nagy = betu({1900, 1040});
    QVERIFY2(nagy >= kicsi * 3 / 2, qPrintable(QStringLiteral("%1 px → %2 px").arg(kicsi).arg(nagy)));
    QVERIFY2(kicsi >= 12, qPrintable(QString::number(kicsi)));
}

void ElrendezesTeszt::AbraFelirataEgeszEsKulon() {
    for (int szeles : {180, 260, 400, 700}) {
        TSorrendAbra abra;
        TSorrendek sorrendek;
        const TFutasAllapot a = Futas(5, sorrendek);
        abra.Beallit(5, a.rogzitett, sorrendek.Gyakorisagok());
        abra.resize(szeles,
                    abra.heightForWidth(szeles) > 0 ? abra.heightForWidth(szeles) : abra.sizeHint().height());
        const QRect felirat = abra.Felirat();
        const QRect kell = abra.fontMetrics().boundingRect(
            QRect(0, 0, abra.width(), 10'000), Qt::AlignLeft | Qt::TextWordWrap, abra.FeliratSzoveg());
        QVERIFY2(
            felirat.height() >= kell.height(),
            qPrintable(QStringLiteral("%1: %2 < %3").arg(szeles).arg(felirat.height()).arg(kell.height())));
        QVERIFY2(!felirat.intersects(abra.Oszlopok()), qPrintable(QString::number(szeles)));
        QVERIFY(abra.rect().contains(abra.Oszlopok()));
    }
}

// The legend's and the orders' words reach a screen reader once, through their labels; the
// bar and the chart beside them say only what the labels do not.
void ElrendezesTeszt::KepernyoolvasoEgyszerHallja() {
    TSorrendek sorrendek;
    const TFutasAllapot allapot = Futas(5, sorrendek);
    TElemzesAblak ablak([&] { return allapot; });
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    const auto* szinek = ablak.findChild<QLabel*>(QStringLiteral("lbSzinek"));
    const auto* sav = ablak.findChild<TSzinMagyarazat*>(QStringLiteral("magyarazat"));
    const auto* lbSorrendek = ablak.findChild<QLabel*>(QStringLiteral("lbSorrendek"));
    const auto* abra = ablak.findChild<TSorrendAbra*>(QStringLiteral("abraSorrendek"));
    QVERIFY(szinek && sav && lbSorrendek && abra);
    QVERIFY(szinek->text().startsWith(QStringLiteral("Piros:")));
    QVERIFY2(!sav->accessibleDescription().contains(QStringLiteral("Piros")),
             qPrintable(sav->accessibleDescription()));
    QVERIFY(lbSorrendek->accessibleName().contains(QStringLiteral("0-szor:")));
    QVERIFY2(!abra->accessibleDescription().contains(QStringLiteral("-szor")),
             qPrintable(abra->accessibleDescription()));
}

QTEST_MAIN(ElrendezesTeszt)
#include "Elrendezes_test.moc"
