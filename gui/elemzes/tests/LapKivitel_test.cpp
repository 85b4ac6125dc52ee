// A page saved as PNG and printed to a PDF, offscreen: the image is the page, the PDF one
// sheet that pdftoppm turns back into the table (dark digits on coloured cells); every
// table's menu offers both after its „Másolás”. ZORVANTO_KIVITEL_KEPEK keeps the files.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>

#include "core/MersenneVeletlen.h"
#include "core/Sorrendek.h"
#include "core/Szimulacio.h"
#include "gui/elemzes/ElemzesAblak.h"
#include "gui/elemzes/ElemzesLap.h"
#include "gui/elemzes/LapKivitel.h"
#include "gui/elemzes/SzinesTabla.h"
#include "testlib/Futtato.h"

using namespace zorvanto;

namespace {

// Builds the state the window shows. One visitor feeds each permutation to both tallies, Szamlal's
// in a.gyak and the orders in sorrendek, and keeps the last one. The result holds only a pointer
// to sorrendek, so the caller's object must outlive it.
TFutasAllapot Futas(int n, TSorrendek& sorrendek) {
    TFutasAllapot a;
    a.n = n;
    a.minKiv = true;
    sorrendek.Atallit(n);
    MersenneVeletlen gen(5);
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

// Pixels far from white and grey: the cells' colours.
int Szinesek(const QImage& kep) {
    int db = 0;
    for (int y = 0; y < kep.height(); y += 2)
        for (int x = 0; x < kep.width(); x += 2) {
            const QColor c = kep.pixelColor(x, y);
            // Grey has equal red and blue, so it gives 0; (255, 200, 120) gives 135 and counts. A
            // green or purple with red equal to blue is not counted.
            db += std::abs(c.red() - c.blue()) > 60;
        }
    return db;
}

// Dark pixels, sampled like the coloured ones: every second row and column, so about a quarter of
// the image. Pure blue has lightness 127 and stays out; near-black text counts.
int Sotetek(const QImage& kep) {
    int db = 0;
    for (int y = 0; y < kep.height(); y += 2)
        for (int x = 0; x < kep.width(); x += 2) db += kep.pixelColor(x, y).lightness() < 60;
    return db;
}

}  // namespace

class LapKivitelTeszt : public QObject {
    Q_OBJECT

private slots:
    void KepEsPdfALaprol();
};

void LapKivitelTeszt::KepEsPdfALaprol() {
    TSorrendek sorrendek;
    // Declared after sorrendek and before the window, which reads it by reference: destruction
    // runs backwards, so the window goes first.
    const TFutasAllapot allapot = Futas(5, sorrendek);
    TElemzesAblak ablak([&] { return allapot; });
    ablak.resize(1000, 700);
    ablak.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ablak));
    QApplication::processEvents();
    QTemporaryDir tmp;
    const QString mappa = qEnvironmentVariableIsSet("ZORVANTO_KIVITEL_KEPEK")
                              ? qEnvironmentVariable("ZORVANTO_KIVITEL_KEPEK")
                              : tmp.path();
    QWidget& lap = *ablak.ElemzesLap();

    const QString png = mappa + QStringLiteral("/lap.png");
    QVERIFY(LapKepMentes(lap, png));
    const QImage kep(png);
    // The image is in device pixels: a page of 900 by 600 at ratio 2 must give 1800 by 1200.
    QCOMPARE(kep.size(), lap.size() * lap.devicePixelRatioF());
    QVERIFY(Szinesek(kep) > 100);
    // A folder that does not exist must be reported as false, not created.
    QVERIFY(!LapKepMentes(lap, mappa + QStringLiteral("/nincs/ilyen/mappa/lap.png")));

    QPrinter nyomtato(QPrinter::HighResolution);
    nyomtato.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = mappa + QStringLiteral("/lap.pdf");
    nyomtato.setOutputFileName(pdf);
    nyomtato.setPageOrientation(QPageLayout::Landscape);
    QVERIFY(LapNyomtat(lap, nyomtato));
    // Through the test library's posix_spawn: QProcess's clone() trips ThreadSanitizer's runtime.
    proba::Parancs pdftoppm{{"pdftoppm", "-png", "-r", "60", pdf.toStdString(),
                             (mappa + QStringLiteral("/lap-pdf")).toStdString()}};
    pdftoppm.idokorlat = std::chrono::seconds(60);
    const proba::Eredmeny kesz = proba::Futtat(pdftoppm);
    // Checked before the exit status, so that a hang is reported as one.
    QVERIFY2(!kesz.idotullepes, "pdftoppm did not finish");
    QVERIFY2(kesz.Statusz() == 0, kesz.hiba.c_str());
    // pdftoppm pads page numbers to equal width: two to nine sheets leave a -2 file, while ten or
    // more start at -01 and fail the null check below.
    QVERIFY2(!QFile::exists(mappa + QStringLiteral("/lap-pdf-2.png")), "több lap");
    const QImage lapKep(mappa + QStringLiteral("/lap-pdf-1.png"));
    QVERIFY(!lapKep.isNull());
    QVERIFY(lapKep.width() > lapKep.height());
    QVERIFY(Szinesek(lapKep) > 100);
    // Coloured cells alone would pass the check above; this one needs the digits too.
    QVERIFY(Sotetek(lapKep) > 100);

    const QList<QAction*> menu = lap.findChild<TSzinesTabla*>(QStringLiteral("tabla"))->actions();
    // A failed QCOMPARE leaves the function, so the indexing below never passes the end.
    QCOMPARE(menu.size(), 3);
    QCOMPARE(menu[1]->text(), QStringLiteral("&Kép mentése…"));
    QCOMPARE(menu[2]->text(), QStringLiteral("&Nyomtatás…"));
}

QTEST_MAIN(LapKivitelTeszt)
#include "LapKivitel_test.moc"
