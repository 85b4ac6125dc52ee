// The Elemzés window on real widgets (offscreen platform), fed run states made here from the
// sampling core or by hand: every cell in view and unclipped at any size, the digit height at
// full-screen size, the verdict bands and their texts, the orders against an independent
// count and the refresh pace.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "core/Faktorialis.h"
#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/SzinesTabla.h"
#include "stats/TablaProba.h"

using namespace zorvanto;

namespace {

// A whole run of n as the main window makes it, its orders counted into sorrendek.
TFutasAllapot Futas(int n, bool minKiv, TSorrendek& sorrendek, std::uint32_t mag = 0) {
    TFutasAllapot a;
    a.n = n;
    a.minKiv = minKiv;
    sorrendek.Atallit(n);
    MersenneVeletlen gen(mag);
    Szimulacio(
        n, gen, a.gyak, [minKiv] { return minKiv; },
        [&](TGyak& t, const TPermutacio& P) {
            Szamlal(t, P, n);
            sorrendek.Szamol(P);
            a.utolso = P;
        });
    a.rogzitett = KiserletSzam(n);
    a.sorrendek = &sorrendek;
    return a;
}

// n = 2 with t = 2E: the two diagonals E + d and E − d. X² = 4d²/E, corrected 2d²/E on 1
// degree of freedom, so d picks any band.
TFutasAllapot Ketszerketto(int E, int d) {
    TFutasAllapot a;
    a.n = 2;
    a.rogzitett = 2 * static_cast<std::int64_t>(E);
    a.gyak(1, 1) = a.gyak(2, 2) = E + d;
    a.gyak(1, 2) = a.gyak(2, 1) = E - d;
    a.utolso[1] = 1;
    a.utolso[2] = 2;
    return a;
}

}  // namespace

class ElemzesAblakTeszt : public QObject {
    Q_OBJECT

private slots:
    void MindenCellaLatszikEsKifer_data();
    void MindenCellaLatszikEsKifer();
    void TeljesKepernyonLegalabb24KeppontosSzamjegyek();
    void IteletSavokSzovegei_data();
    void IteletSavokSzovegei();
    void SorrendekEgyFuggetlenSzamlalassal();
    void UtolsoPermutacioElvalasztva();
    void LegfeljebbKepkockankentFrissul();
    void RejtveNemFrissul();
    void LapokFulekben();
};

void ElemzesAblakTeszt::MindenCellaLatszikEsKifer_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("meret");
    for (int n : {1, 4, 7, 10})
        for (QSize meret : {QSize(400, 319), QSize(700, 500), QSize(1920, 1050), QSize(300, 700)})
            QTest::addRow("N%d_%dx%d", n, meret.width(), meret.height()) << n << meret;
}

// Every cell lies inside the viewport, no scroll bar shows, and each number fits its cell
// with the delegate's margins to spare: nothing is cut off.
void ElemzesAblakTeszt::MindenCellaLatszikEsKifer() {
    QFETCH(int, n);
    QFETCH(QSize, meret);
    TSorrendek sorrendek;
    const TFutasAllapot allapot = Futas(n, true, sorrendek);
    TElemzesAblak ablak([&] { return allapot; });
    ablak.resize(meret);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QApplication::processEvents();
    const TSzinesTabla& tabla = *ablak.ElemzesLap()->Tabla();
    QCOMPARE(tabla.model()->rowCount(), n);
    QVERIFY(!tabla.horizontalScrollBar()->isVisible());
    QVERIFY(!tabla.verticalScrollBar()->isVisible());
    const QRect latszo = tabla.viewport()->rect();
    const QFontMetrics fm(tabla.font());
    for (int v = 0; v < n; ++v)
        for (int p = 0; p < n; ++p) {
            const QModelIndex i = tabla.model()->index(v, p);
            const QRect cella = tabla.visualRect(i);
            QVERIFY2(latszo.contains(cella),
                     qPrintable(QStringLiteral("cella (%1, %2) kilóg").arg(v).arg(p)));
            const int szeles = fm.horizontalAdvance(i.data().toString()) + 6;
            QVERIFY2(szeles <= cella.width() && fm.height() <= cella.height(),
                     qPrintable(QStringLiteral("a(z) %1 nem fér el: %2 × %3 a(z) %4 × %5 cellában")
                                    .arg(i.data().toString())
                                    .arg(szeles)
                                    .arg(fm.height())
                                    .arg(cella.width())
                                    .arg(cella.height())));
        }
    const QFontMetrics fejFm(tabla.verticalHeader()->font());
    QVERIFY(fejFm.horizontalAdvance(QString::number(n)) < tabla.verticalHeader()->width());
    QVERIFY(fejFm.height() <= tabla.horizontalHeader()->height());
}

// A class must read the table from the back of the room: maximised on a 1920 × 1080 screen
// (less a title bar) the digits of an N = 10 run are at least 24 pixels high.
void ElemzesAblakTeszt::TeljesKepernyonLegalabb24KeppontosSzamjegyek() {
    TSorrendek sorrendek;
    const TFutasAllapot allapot = Futas(10, false, sorrendek);
    TElemzesAblak ablak([&] { return allapot; });
    ablak.resize(1920, 1050);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QApplication::processEvents();
    const QFontMetrics fm(ablak.ElemzesLap()->Tabla()->font());
    const int magas = fm.tightBoundingRect(QStringLiteral("0123456789")).height();
    QVERIFY2(magas >= 24, qPrintable(QStringLiteral("a számjegyek %1 képpont magasak").arg(magas)));
}

void ElemzesAblakTeszt::IteletSavokSzovegei_data() {
    QTest::addColumn<int>("E");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("eleje");
    // 2d²/E: 0 (p = 1), 7.94 (p ≈ 0.0048), 20 (p ≈ 0.000008); E = 2 is too few.
    QTest::newRow("egyenletes") << 1000 << 0 << QStringLiteral("Egyenletesnek látszik (p = 1,00)");
    QTest::newRow("gyanus") << 1000 << 63
                            << QStringLiteral("Gyanús: lehet, hogy nem egyenletes (p = 0,00484)");
    QTest::newRow("nem_egyenletes") << 1000 << 100 << QStringLiteral("Nem egyenletes (p < 0,0001)");
    QTest::newRow("keves") << 2 << 1 << QStringLiteral("Még kevés a húzás");
}

void ElemzesAblakTeszt::IteletSavokSzovegei() {
    QFETCH(int, E);
    QFETCH(int, d);
    QFETCH(QString, eleje);
    const TFutasAllapot allapot = Ketszerketto(E, d);
    TElemzesAblak ablak([&] { return allapot; });
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    const QString itelet = ablak.ElemzesLap()->Itelet()->text();
    QVERIFY2(itelet.startsWith(eleje), qPrintable(itelet));
    const auto* szamok = ablak.findChild<QLabel*>(QStringLiteral("lbSzamok"));
    QVERIFY(szamok);
    if (d > 0)
        QVERIFY2(szamok->text().contains(QStringLiteral("Legnagyobb eltérés: 1. érték, 1. hely, z = +")),
                 qPrintable(szamok->text()));
}

// The orders' table and the unseen count against a count made here from the run's own
// trials, independently of TSorrendek.
void ElemzesAblakTeszt::SorrendekEgyFuggetlenSzamlalassal() {
    for (int n : {4, 6}) {
        TSorrendek sorrendek;
        TFutasAllapot allapot = Futas(n, n == 4, sorrendek, 7);
        std::multiset<std::string> huzottak;
        MersenneVeletlen gen(7);
        TGyak gyak;
        Szimulacio(
            n, gen, gyak, [n] { return n == 4; },
            [&](TGyak&, const TPermutacio& P) {
                huzottak.insert(std::string(P.elem.begin() + 1, P.elem.begin() + n + 1));
            });
        std::set<std::string> kulonbozo(huzottak.begin(), huzottak.end());
        const std::int64_t latatlan =
            Faktorialis(static_cast<std::uint8_t>(n)) - static_cast<std::int64_t>(kulonbozo.size());
        TElemzesAblak ablak([&] { return allapot; });
        ablak.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ablak));
        const auto* lb = ablak.findChild<QLabel*>(QStringLiteral("lbSorrendek"));
        QVERIFY(lb);
        QVERIFY2(lb->accessibleName().contains(QStringLiteral("Sosem húzott sorrend: %1 (").arg(latatlan)),
                 qPrintable(lb->accessibleName()));
        QVERIFY2(lb->accessibleName().contains(QStringLiteral("0-szor: %1 sorrend").arg(latatlan)),
                 qPrintable(lb->accessibleName()));
        std::size_t egyszer = 0;
        for (const std::string& s : kulonbozo) egyszer += huzottak.count(s) == 1;
        QVERIFY2(lb->accessibleName().contains(QStringLiteral("1-szor: %1 sorrend").arg(egyszer)),
                 qPrintable(lb->accessibleName()));
        QVERIFY(lb->text().contains(QStringLiteral("13,5\u00a0%")));
    }
}

// The main window's label runs 1 and 0 together at N = 10; here each value stands apart.
void ElemzesAblakTeszt::UtolsoPermutacioElvalasztva() {
    TFutasAllapot allapot;
    allapot.n = 10;
    allapot.rogzitett = 1;
    const int ertekek[] = {3, 10, 1, 2, 9, 4, 8, 5, 7, 6};
    for (int p = 1; p <= 10; ++p) {
        allapot.utolso[p] = static_cast<std::uint8_t>(ertekek[p - 1]);
        for (int v = 1; v <= 10; ++v) allapot.gyak(v, p) = 0;
        allapot.gyak(ertekek[p - 1], p) = 1;
    }
    TElemzesAblak ablak([&] { return allapot; });
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    const auto* lb = ablak.findChild<QLabel*>(QStringLiteral("lbUtolso"));
    QVERIFY(lb);
    QCOMPARE(lb->text(), QStringLiteral("Utolsó permutáció: 3, 10, 1, 2, 9, 4, 8, 5, 7, 6"));
}

// However often the run changes, the window refreshes at most once per frame (a timer of one
// frame at least lies between two refreshes), and at least once after the last change.
void ElemzesAblakTeszt::LegfeljebbKepkockankentFrissul() {
    TFutasAllapot allapot = Ketszerketto(1000, 0);
    TElemzesAblak ablak([&] { return allapot; });
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QSignalSpy frissult(&ablak, &TElemzesAblak::Frissult);
    QElapsedTimer ora;
    ora.start();
    int valtozas = 0;
    while (ora.elapsed() < 300) {
        ++allapot.gyak(1, 1);
        ablak.Valtozott();
        ++valtozas;
        QApplication::processEvents();
    }
    const qint64 eltelt = ora.elapsed();
    QTRY_VERIFY(frissult.count() >= 1);
    const double frekvencia = ablak.screen()->refreshRate() > 1 ? ablak.screen()->refreshRate() : 60.0;
    // The frames the loop lasted, whole ones, and one refresh more at each end.
    const auto legfeljebb = static_cast<qsizetype>(static_cast<double>(eltelt) * frekvencia / 1000.0) + 2;
    QVERIFY2(frissult.count() <= legfeljebb,
             qPrintable(QStringLiteral("%1 frissítés %2 ms alatt, %3 változásra")
                            .arg(frissult.count())
                            .arg(eltelt)
                            .arg(valtozas)));
    // The last refresh comes a frame after the last change, later on a loaded machine.
    QTRY_COMPARE(ablak.ElemzesLap()->Tabla()->model()->index(0, 0).data().toString(),
                 QString::number(allapot.gyak(1, 1)));
}

void ElemzesAblakTeszt::RejtveNemFrissul() {
    const TFutasAllapot allapot = Ketszerketto(1000, 0);
    int olvasas = 0;
    TElemzesAblak ablak([&] {
        ++olvasas;
        return allapot;
    });
    for (int i = 0; i < 50; ++i) ablak.Valtozott();
    QTest::qWait(100);
    QCOMPARE(olvasas, 0);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QTRY_VERIFY(olvasas >= 1);
}

void ElemzesAblakTeszt::LapokFulekben() {
    TElemzesAblak ablak([] { return TFutasAllapot{}; });
    QCOMPARE(ablak.Lapok()->count(), 1);
    QCOMPARE(ablak.Lapok()->tabText(0), QStringLiteral("Elemzés"));
    QCOMPARE(ablak.LapHozzaad(new QLabel(QStringLiteral("második")), QStringLiteral("Összevetés")), 1);
    ablak.Megnyit(1);
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QCOMPARE(ablak.Lapok()->currentIndex(), 1);
    QCOMPARE(ablak.ElemzesLap()->Itelet()->text(),
             QStringLiteral("Még nincs futás. Írj be egy N-et a főablakban, és nyomj Entert."));
}

QTEST_MAIN(ElemzesAblakTeszt)
#include "ElemzesAblak_test.moc"
