// The Összevetés page in the Elemzés window on real widgets (offscreen platform): it runs
// for the N it is given when shown, follows a new N and drops the superseded runs, leaves
// a hidden window alone, ends its runs when the window closes, says its figures to a
// screen reader, and F3 brings it from either window. The figures themselves are checked against the Python
// model through the real program (osszevetes_valos.py).
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <chrono>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Faktorialis.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesNyito.h"
#include "gui/elemzes/OsszevetesFuttato.h"
#include "gui/elemzes/OsszevetesLap.h"
#include "gui/elemzes/OsszevetesNyito.h"
#include "gui/elemzes/OsszevetesPanel.h"
#include "gui/foablak/FoAblak.h"
#include "lecke/Nevek.h"

using namespace zorvanto;

namespace {

constexpr int kTurelem = 120'000;  // a hang guard only

// The window with the page as its second tab, as the program builds it.
struct Ablak {
    TElemzesAblak ablak{[] { return TFutasAllapot{}; }};
    TOsszevetesLap* lap = new TOsszevetesLap(4);
    int lapSzam = ablak.LapHozzaad(lap, QStringLiteral("Összevetés"));
};

// The N of every state line, or -1 when they disagree or there are none.
int SorokN(const std::vector<std::string>& sorok) {
    int n = -1;
    // Not std::regex: GCC 12 at -O1 warns inside its headers, and warnings are errors.
    static const QRegularExpression minta(
        QStringLiteral(R"(^osszevetes: \w+ \w+ \d+ (\d+) \d+ \S+ \d+ \S+ \d+$)"));
    for (const std::string& s : sorok) {
        const QRegularExpressionMatch m = minta.match(QString::fromStdString(s));
        if (!m.hasMatch()) return -1;
        const int ez = m.captured(1).toInt();
        if (n != -1 && ez != n) return -1;
        n = ez;
    }
    return n;
}

}  // namespace

class OsszevetesLapTeszt : public QObject {
    Q_OBJECT

private slots:
    void MegjelenveIndulKeszenNyolcSor();
    void UjNElavultFutastEldob();
    void SzamitasKiveteleUzenetLesz();
    void RejtettAblakbanNemSzamol();
    void BezarasMegszakitja();
    void HaladasjelzoHosszuFutasnal();
    void KepernyoolvasoHallja();
    void F3MindketAblakbolIdeHoz();
};

void OsszevetesLapTeszt::MegjelenveIndulKeszenNyolcSor() {
    Ablak a;
    a.lap->NBeallit(6);
    QVERIFY(!a.lap->Fut());  // nothing runs while the window is closed
    QSignalSpy kesz(a.lap, &TOsszevetesLap::Elkeszult);
    a.ablak.Megnyit(a.lapSzam);
    QVERIFY(kesz.wait(kTurelem));
    const auto sorok = a.lap->AllapotSorok();
    QCOMPARE(sorok.size(), std::size_t{8});
    QCOMPARE(SorokN(sorok), 6);
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        const auto& f = kOsszevetesFutasok[i];
        const std::string eleje = "osszevetes: " + std::string(ModszerKod(f.modszer)) + ' ' +
                                  std::string(ModKod(f.mod)) + ' ' + std::to_string(f.mag) + " 6 1440 ";
        QVERIFY2(sorok[i].starts_with(eleje), sorok[i].c_str());
    }
    QVERIFY(a.lap->Allapot()->text().contains(QStringLiteral("Kész: N = 6")));
}

// The threads of this process, from the kernel's list.
int Szalak() {
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// N changes twice while a long run goes: only the last N's results ever show. Then the case
// the page must drop by itself: a short N's run has ended and its result waits in the event
// queue (its thread is gone, the event loop has not run since) when the next N comes.
void OsszevetesLapTeszt::UjNElavultFutastEldob() {
    Ablak a;
    a.lap->NBeallit(10);
    a.ablak.Megnyit(a.lapSzam);
    QVERIFY(a.lap->Fut());
    QSignalSpy kesz(a.lap, &TOsszevetesLap::Elkeszult);
    a.lap->NBeallit(9);
    a.lap->NBeallit(5);
    QVERIFY(kesz.wait(kTurelem));
    QCOMPARE(SorokN(a.lap->AllapotSorok()), 5);
    QTest::qWait(300);  // time enough for a stale result to arrive, were one still queued
    QCOMPARE(kesz.count(), 1);
    QCOMPARE(SorokN(a.lap->AllapotSorok()), 5);

    // The pool's threads are all there after N = 5; the run's own thread ends after queueing.
    const int szalak = Szalak();
    a.lap->NBeallit(3);
    QVERIFY(a.lap->Fut());
    for (int i = 0; Szalak() > szalak; ++i) {
        QVERIFY2(i < kTurelem, "the run of N = 3 never ended");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    a.lap->NBeallit(4);
    QVERIFY(kesz.wait(kTurelem));
    QCOMPARE(SorokN(a.lap->AllapotSorok()), 4);
    QVERIFY(a.lap->Allapot()->text().contains(QStringLiteral("Kész: N = 4")));
    QTest::qWait(300);
    QCOMPARE(kesz.count(), 2);
}

// A computation that throws on the runner's thread (out of memory, or anything else) ends as
// a message to show, not as the end of the program; nothing counts as done.
void OsszevetesLapTeszt::SzamitasKiveteleUzenetLesz() {
    for (const bool memoria : {true, false}) {
        TOsszevetesFuttato f(
            2, nullptr,
            [memoria](int, int, TOsszevetesHaladas*) -> std::optional<std::vector<TKiertekeltFutas>> {
                if (memoria) throw std::bad_alloc();
                throw std::runtime_error("próba");
            });
        QSignalSpy hiba(&f, &TOsszevetesFuttato::Hiba);
        QSignalSpy kesz(&f, &TOsszevetesFuttato::Kesz);
        QVERIFY(f.Indit(5));
        QVERIFY(hiba.wait(kTurelem));
        QVERIFY(!f.Fut());
        QCOMPARE(kesz.count(), 0);
        const QString uzenet = hiba.at(0).at(0).toString();
        QVERIFY2(uzenet.contains(memoria ? QStringLiteral("memória") : QStringLiteral("próba")),
                 qPrintable(uzenet));
    }
}

// Behind the other tab a new N waits; the page starts when its tab comes to the front.
void OsszevetesLapTeszt::RejtettAblakbanNemSzamol() {
    Ablak a;
    a.ablak.Megnyit(0);
    a.lap->NBeallit(7);
    QVERIFY(!a.lap->Fut());
    QVERIFY(a.lap->AllapotSorok().empty());
    QSignalSpy kesz(a.lap, &TOsszevetesLap::Elkeszult);
    a.ablak.Lapok()->setCurrentIndex(a.lapSzam);
    QVERIFY(kesz.wait(kTurelem));
    QCOMPARE(SorokN(a.lap->AllapotSorok()), 7);
}

void OsszevetesLapTeszt::BezarasMegszakitja() {
    Ablak a;
    a.lap->NBeallit(10);
    a.ablak.Megnyit(a.lapSzam);
    QVERIFY(a.lap->Fut());
    QSignalSpy kesz(a.lap, &TOsszevetesLap::Elkeszult);
    a.ablak.close();
    QVERIFY(!a.lap->Fut());
    QTest::qWait(300);
    QCOMPARE(kesz.count(), 0);
    QVERIFY(a.lap->AllapotSorok().empty());
    // Opened again, it starts over and finishes.
    a.ablak.Megnyit(a.lapSzam);
    QVERIFY(kesz.wait(kTurelem));
    QCOMPARE(SorokN(a.lap->AllapotSorok()), 10);
}

void OsszevetesLapTeszt::HaladasjelzoHosszuFutasnal() {
    Ablak a;
    a.lap->NBeallit(10);
    a.ablak.Megnyit(a.lapSzam);
    QSignalSpy kesz(a.lap, &TOsszevetesLap::Elkeszult);
    bool latszott = false;
    int legtobb = 0;
    while (kesz.count() == 0) {
        QVERIFY(kesz.wait(20) || a.lap->Fut());
        if (a.lap->Halado()->isVisible()) {
            latszott = true;
            legtobb = std::max(legtobb, a.lap->Halado()->value());
        }
    }
    QVERIFY(latszott);
    QVERIFY(legtobb > 0);
    QVERIFY(!a.lap->Halado()->isVisible());
}

// What a screen reader reads for each panel: its name with the seed, the verdict with p and
// the distinct orders; the naive swap from 1..N is called not uniform at N = 6.
void OsszevetesLapTeszt::KepernyoolvasoHallja() {
    Ablak a;
    a.lap->NBeallit(6);
    QSignalSpy kesz(a.lap, &TOsszevetesLap::Elkeszult);
    a.ablak.Megnyit(a.lapSzam);
    QVERIFY(kesz.wait(kTurelem));
    for (std::size_t i = 0; i < kOsszevetesFutasok.size(); ++i) {
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(a.lap->Panel(i));
        QVERIFY(panel != nullptr);
        const QString nev = panel->text(QAccessible::Name);
        const QString leiras = panel->text(QAccessible::Description);
        QVERIFY2(nev.contains(QString::fromUtf8(ModszerNev(kOsszevetesFutasok[i].modszer))), qPrintable(nev));
        QVERIFY2(nev.contains(QStringLiteral("mag: %1").arg(kOsszevetesFutasok[i].mag)), qPrintable(nev));
        QVERIFY2(leiras.contains(QStringLiteral("p ")), qPrintable(leiras));
        QVERIFY2(leiras.contains(QStringLiteral("a 720 lehetséges közül")), qPrintable(leiras));
    }
    const QString naiv =
        QAccessible::queryAccessibleInterface(a.lap->Panel(5))->text(QAccessible::Description);
    QVERIFY2(naiv.startsWith(QStringLiteral("Nem egyenletes")), qPrintable(naiv));
    const QString forgatas =
        QAccessible::queryAccessibleInterface(a.lap->Panel(6))->text(QAccessible::Description);
    QVERIFY2(forgatas.contains(QStringLiteral("Különböző sorrendek: 6 a 720")), qPrintable(forgatas));
}

// F3 in the main window opens the Elemzés window on this page; in the Elemzés window, on its
// first page, it turns to this one. The page is there also when F2 made the window.
void OsszevetesLapTeszt::F3MindketAblakbolIdeHoz() {
    for (const bool elobbF2 : {false, true}) {
        TfmZorvanto fo(2);
        TElemzesNyito elemzes(fo);
        TOsszevetesNyito osszevetes(fo, elemzes, 2);
        fo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fo));
        if (elobbF2) {
            QTest::keyClick(&fo, Qt::Key_F2);
            QVERIFY(elemzes.Nyitva());
            QCOMPARE(elemzes.Ablak().Lapok()->currentIndex(), 0);
            fo.activateWindow();
        }
        QTest::keyClick(&fo, Qt::Key_F3);
        QVERIFY(elemzes.Nyitva());
        QTabWidget* lapok = elemzes.Ablak().Lapok();
        QCOMPARE(lapok->count(), 2);
        QCOMPARE(lapok->currentWidget(), static_cast<QWidget*>(osszevetes.Lap()));
        QCOMPARE(lapok->tabText(1), QStringLiteral("Összevetés"));
        lapok->setCurrentIndex(0);
        QTest::keyClick(&elemzes.Ablak(), Qt::Key_F3);
        QCOMPARE(lapok->currentWidget(), static_cast<QWidget*>(osszevetes.Lap()));
        // It runs for the main window's N, 4 at start.
        QSignalSpy kesz(osszevetes.Lap(), &TOsszevetesLap::Elkeszult);
        if (osszevetes.Lap()->AllapotSorok().empty()) QVERIFY(kesz.wait(kTurelem));
        QCOMPARE(SorokN(osszevetes.Lap()->AllapotSorok()), 4);
        QCOMPARE(osszevetes.JelentesSorok().count(u'\n'), 8);
    }
}

QTEST_MAIN(OsszevetesLapTeszt)
#include "OsszevetesLap_test.moc"
