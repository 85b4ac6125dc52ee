// The Lépésenként page on real widgets (offscreen platform): its steps are the core's, forward
// and back by the buttons; the playback runs on a timer, stops when asked and when the page
// is hidden; the speed control spans two seconds to 150 ms; the exact view comes only after
// a prediction or its skipping, with the counts in the state report; above N = 6 there is
// none; a screen reader hears the row, the step and the fractions; F4 brings the page from
// either window, as its third tab. Real keys and the real program: lepesenkent_valos.py.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <string>

#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesNyito.h"
#include "gui/elemzes/LepesSorRajz.h"
#include "gui/elemzes/LepesenkentLap.h"
#include "gui/elemzes/LepesenkentNyito.h"
#include "gui/elemzes/OsszevetesNyito.h"
#include "gui/foablak/FoAblak.h"
#include "lecke/LepesSor.h"

using namespace zorvanto;

namespace {

int PontosSorSzam(const TLepesenkentLap& lap) {
    int n = 0;
    for (const std::string& s : lap.AllapotSorok()) n += s.starts_with("lepes-pontos: ") ? 1 : 0;
    return n;
}

QString Leiras(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Description) : QString();
}

}  // namespace

class LepesenkentLapTeszt : public QObject {
    Q_OBJECT

private slots:
    void GombokALeptetoLepeseitJarjak();
    void LejatszasIndulAllEsRejtveMegall();
    void SebessegKetMasodperctolGyorsig();
    void TippUtanJonAPontosNezet();
    void NagyNNincsPontosNezet();
    void F4MindketAblakbolHarmadikLap();
    void AzElemzesEltereseVeletlen();
};

// Each Lépés click is one step of the stepper with the same seed (the page's line is its
// line), Vissza undoes it, the row's description follows; at either end the button is off.
void LepesenkentLapTeszt::GombokALeptetoLepeseitJarjak() {
    TLepesenkentLap lap;
    lap.Beallit(TModszer::Beszur, 7);
    lap.show();
    TLepesenkent orakulum(TModszer::Beszur, 7, 4);
    QVERIFY(!lap.VisszaGombja()->isEnabled());
    QCOMPARE(lap.AllapotSorok().front(), LepesSor(orakulum));
    auto* sor = lap.findChild<TLepesSorRajz*>(QStringLiteral("sor"));
    QVERIFY(sor);
    QCOMPARE(Leiras(sor), QStringLiteral("1, 2, 3, 4, 5, 6, 7"));
    for (int k = 0; k < 6; ++k) {
        QTest::mouseClick(lap.LepesGombja(), Qt::LeftButton);
        orakulum.Lep();
        QCOMPARE(lap.AllapotSorok().front(), LepesSor(orakulum));
    }
    QVERIFY(!lap.LepesGombja()->isEnabled());
    QVERIFY(lap.Mondat()->text().contains(QStringLiteral("Kész a keverés.")));
    QVERIFY(lap.Mondat()->text().startsWith(QStringLiteral("6. lépés 6 közül: i = 7")));
    const QString vege = Leiras(sor);
    QTest::mouseClick(lap.VisszaGombja(), Qt::LeftButton);
    QTest::mouseClick(lap.LepesGombja(), Qt::LeftButton);
    QCOMPARE(Leiras(sor), vege);
    for (int k = 0; k < 6; ++k) QTest::mouseClick(lap.VisszaGombja(), Qt::LeftButton);
    QCOMPARE(Leiras(sor), QStringLiteral("1, 2, 3, 4, 5, 6, 7"));
    QVERIFY(!lap.VisszaGombja()->isEnabled());
}

// Started, the index moves on by itself, through the end of a shuffle into the next one;
// stopped, it stays; started again and the page hidden, the timer is stopped too.
void LepesenkentLapTeszt::LejatszasIndulAllEsRejtveMegall() {
    TLepesenkentLap lap;
    lap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lap));
    lap.Sebesseg()->setValue(lap.Sebesseg()->maximum());
    QTest::mouseClick(lap.InditGombja(), Qt::LeftButton);
    QVERIFY(lap.Fut());
    QCOMPARE(lap.InditGombja()->text(), QStringLiteral("Megállítás (Szóköz)"));
    QTRY_VERIFY_WITH_TIMEOUT(lap.Lepteto().Sorszam() >= 1 && lap.Lepteto().Index() >= 1, 60'000);
    QTest::mouseClick(lap.InditGombja(), Qt::LeftButton);
    QVERIFY(!lap.Fut());
    const std::string allt = lap.AllapotSorok().front();
    QTest::qWait(600);  // four steps' time at this speed
    QCOMPARE(lap.AllapotSorok().front(), allt);
    QCOMPARE(lap.AllapotSorok()[1], std::string("lepes-lejatszas: all 150"));
    lap.InditMegallit();
    QVERIFY(lap.Fut());
    lap.hide();
    QVERIFY(!lap.Fut());
    QCOMPARE(lap.InditGombja()->text(), QStringLiteral("Indítás (Szóköz)"));
}

void LepesenkentLapTeszt::SebessegKetMasodperctolGyorsig() {
    TLepesenkentLap lap;
    lap.Sebesseg()->setValue(lap.Sebesseg()->minimum());
    QCOMPARE(lap.Koz(), 2000);
    QVERIFY(lap.findChild<QLabel*>(QStringLiteral("lbSebesseg"))->text() ==
            QStringLiteral("lépésenként 2,0 másodperc"));
    int elozo = lap.Koz();
    for (int fok = lap.Sebesseg()->minimum() + 1; fok <= lap.Sebesseg()->maximum(); ++fok) {
        lap.Sebesseg()->setValue(fok);
        QVERIFY(lap.Koz() < elozo);
        elozo = lap.Koz();
    }
    QCOMPARE(lap.Koz(), 150);
}

// The naive swap at N = 3: no counts until the learner picks an order (a click on 1 3 2);
// then the six counts 4, 5, 5, 5, 4, 4 of 27, the answer to the pick, the exact table with
// 10/27 for value 2 at place 1, each cell read with its fraction; "Miért ez a cella?" marks
// that cell and explains it (a fair table has no such button). A new N asks again; skipping
// shows at once.
void LepesenkentLapTeszt::TippUtanJonAPontosNezet() {
    TLepesenkentLap lap;
    lap.resize(960, 640);
    lap.Beallit(TModszer::Naiv, 3);
    lap.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lap));
    QVERIFY(!lap.PontosLathato());
    QCOMPARE(PontosSorSzam(lap), 0);
    QListWidget* tippek = lap.Tippek();
    QVERIFY(tippek->isVisible());
    QCOMPARE(tippek->count(), 7);
    QCOMPARE(tippek->item(0)->text(), QStringLiteral("mind egyforma"));
    QCOMPARE(tippek->item(2)->text(), QStringLiteral("1 3 2"));
    QTest::mouseClick(tippek->viewport(), Qt::LeftButton, {},
                      tippek->visualItemRect(tippek->item(2)).center());
    QVERIFY(lap.PontosLathato());
    QVERIFY(!tippek->isVisible());
    std::vector<std::string> sorok = lap.AllapotSorok();
    const std::vector<std::string> pontos(sorok.begin() + 2, sorok.end());
    QCOMPARE(pontos, (std::vector<std::string>{
                         "lepes-pontos: Naiv 3 1,2,3 4 27", "lepes-pontos: Naiv 3 1,3,2 5 27",
                         "lepes-pontos: Naiv 3 2,1,3 5 27", "lepes-pontos: Naiv 3 2,3,1 5 27",
                         "lepes-pontos: Naiv 3 3,1,2 4 27", "lepes-pontos: Naiv 3 3,2,1 4 27"}));
    auto* valasz = lap.findChild<QLabel*>(QStringLiteral("lbTippValasz"));
    QCOMPARE(valasz->text(), QStringLiteral("A tipped esélye 5/27. Jó tipp: ez a leggyakoribbak egyike."));
    QTableWidget* tabla = lap.PontosTabla();
    QCOMPARE(tabla->item(1, 0)->text(), QStringLiteral("10/27"));
    QCOMPARE(tabla->item(0, 0)->text(), QStringLiteral("1/3"));
    QCOMPARE(tabla->item(1, 0)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("a 2 az 1. helyen: 10/27"));
    QVERIFY(Leiras(lap.findChild<QWidget*>(QStringLiteral("abra")))
                .startsWith(QStringLiteral("1 2 3: 4/27\n1 3 2: 5/27")));
    auto* miert = lap.findChild<QPushButton*>(QStringLiteral("btMiert"));
    QVERIFY(miert->isVisible());
    QTest::mouseClick(miert, Qt::LeftButton);
    QCOMPARE(tabla->currentRow(), 1);
    QCOMPARE(tabla->currentColumn(), 0);
    QVERIFY(lap.findChild<QLabel*>(QStringLiteral("lbMiert"))
                ->text()
                .contains(QStringLiteral("10 viszi a 2 számot")));
    lap.Beallit(TModszer::MinKiv, 3);
    QTest::mouseClick(lap.KihagyGombja(), Qt::LeftButton);
    QVERIFY(!miert->isVisible());
    lap.Beallit(TModszer::Naiv, 4);
    QVERIFY(!lap.PontosLathato());
    QCOMPARE(PontosSorSzam(lap), 0);
    QTest::mouseClick(lap.KihagyGombja(), Qt::LeftButton);
    QVERIFY(lap.PontosLathato());
    QCOMPARE(PontosSorSzam(lap), 24);
    QVERIFY(!valasz->isVisible());
}

void LepesenkentLapTeszt::NagyNNincsPontosNezet() {
    TLepesenkentLap lap;
    lap.Beallit(TModszer::MinKiv, 7);
    lap.show();
    QVERIFY(!lap.PontosLathato());
    QVERIFY(!lap.Tippek()->isVisible());
    auto* nagy = lap.findChild<QLabel*>(QStringLiteral("lbNagyN"));
    QVERIFY(nagy->isVisible());
    QVERIFY(nagy->text().contains(QStringLiteral("legfeljebb 6")));
    QCOMPARE(PontosSorSzam(lap), 0);
    lap.Beallit(TModszer::MinKiv, 6);
    QVERIFY(!nagy->isVisible());
    QVERIFY(lap.Tippek()->isVisible());
}

// F4 in the main window opens the Elemzés window on the third tab; in the Elemzés window, on
// its first page, it turns to it.
void LepesenkentLapTeszt::F4MindketAblakbolHarmadikLap() {
    TfmZorvanto fo(2);
    TElemzesNyito elemzes(fo);
    TOsszevetesNyito osszevetes(fo, elemzes, 2);
    TLepesenkentNyito lepesenkent(fo, elemzes, osszevetes);
    fo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fo));
    QVERIFY(lepesenkent.JelentesSorok().isEmpty());
    QTest::keyClick(&fo, Qt::Key_F4);
    QVERIFY(elemzes.Nyitva());
    QTabWidget* lapok = elemzes.Ablak().Lapok();
    QCOMPARE(lapok->count(), 3);
    QCOMPARE(lapok->tabText(2), QStringLiteral("Lépésenként"));
    QCOMPARE(lapok->currentWidget(), static_cast<QWidget*>(lepesenkent.Lap()));
    lapok->setCurrentIndex(0);
    QTest::keyClick(&elemzes.Ablak(), Qt::Key_F4);
    QCOMPARE(lapok->currentWidget(), static_cast<QWidget*>(lepesenkent.Lap()));
    QVERIFY(lepesenkent.JelentesSorok().startsWith(QStringLiteral("lepes: Naiv 3 0 1,2,3 -\n")));
    // The page's Összevetés button opens that page at the page's N.
    lepesenkent.Lap()->Beallit(TModszer::Forgatas, 5);
    QTest::mouseClick(lepesenkent.Lap()->findChild<QPushButton*>(QStringLiteral("btOsszevetes")),
                      Qt::LeftButton);
    QCOMPARE(lapok->currentIndex(), 1);
    // "Miért ez a cella?" on the Elemzés page's table brings this page back.
    auto* miert = elemzes.Ablak().findChild<QAction*>(QStringLiteral("acMiert"));
    QVERIFY(miert);
    miert->trigger();
    QCOMPARE(lapok->currentWidget(), static_cast<QWidget*>(lepesenkent.Lap()));
}

// A fair method's largest deviation is chance: the exact view of MinKiv at 4 says so; above
// the exact range the sentence stands beside the one on small N.
void LepesenkentLapTeszt::AzElemzesEltereseVeletlen() {
    TLepesenkentLap lap;
    lap.ElteresMagyaraz(TModszer::MinKiv, 4);
    QCOMPARE(lap.Modszer(), TModszer::MinKiv);
    QCOMPARE(lap.N(), 4);
    QVERIFY(lap.PontosLathato());
    QVERIFY(lap.findChild<QLabel*>(QStringLiteral("lbMiert"))
                ->text()
                .contains(QStringLiteral("a véletlen műve")));
    lap.ElteresMagyaraz(TModszer::Beszur, 9);
    QVERIFY(!lap.PontosLathato());
    QVERIFY(
        lap.findChild<QLabel*>(QStringLiteral("lbNagyN"))->text().endsWith(QStringLiteral("másutt lesz.")));
}

QTEST_MAIN(LepesenkentLapTeszt)
#include "LepesenkentLap_test.moc"
