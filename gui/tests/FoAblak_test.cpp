// The main window driven like a user would: keys and mouse clicks on the real widgets,
// found by their object names, with the results read back from the grid and the label.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "gui/BitGomb.h"
#include "gui/FoAblak.h"
#include "gui/SzerkesztoMezo.h"

using namespace zorvanto;

namespace {

// What a fresh program would hold after the given runs, worked out with the core alone. A
// run cut short by a change made during its first recorded position has drawn one trial.
struct Futas {
    // The N of the run, from 1 to MaxN.
    int n;
    // The method the run uses, handed to the core as the answer of the method callback.
    bool minKiv;
    bool elsoUtanVege = false;
};

// The expected end state after a list of runs: gyak holds the counts of the last run alone, perm
// the permutation recorded last.
struct Referencia {
    TGyak gyak;
    TPermutacio perm;
};

// Replays the runs in order with one generator, as the window does during its life. The generator
// is not restarted between runs, so the result depends on the whole list: leaving out an earlier
// run, even a cut one, shifts the random numbers of those after it.
Referencia Futasok(const std::vector<Futas>& futasok) {
    Referencia r;
    MersenneVeletlen gen;
    for (const Futas& f : futasok) {
        // The table starts from zero for each run while the generator goes on, so only the last
        // run's counts are left at the end.
        r.gyak.Torol();
        // The last callback records one trial and answers whether to go on. With elsoUtanVege set
        // it answers false the first time, so the run stops after one permutation but has still
        // used up that permutation's random numbers.
        Szimulacio(
            f.n, gen, r.gyak, [&f] { return f.minKiv; },
            [&r, &f](TGyak& t, const TPermutacio& P) {
                Szamlal(t, P, f.n);
                r.perm = P;
                return !f.elsoUtanVege;
            });
    }
    return r;
}

// Builds the label text of a finished permutation: a 12 character prefix, then the values in
// position order with nothing between them. For N = 3 and the order 2, 3, 1 this gives
// "Permutáció: 231".
QString Cimke(const TPermutacio& P, int n) {
    QString s = QStringLiteral("Permutáció: ");
    for (int p = 1; p <= n; ++p) s += QString::number(P[p]);
    return s;
}

// Runs the action from inside the next event processing, which during a live run is the
// record step's.
void Futas_kozben(std::function<void()> tett) {
    // The timer has to be set before the run is started, because starting a run blocks until it
    // ends. The zero delay makes it fire the first time events are processed, so during the first
    // recorded position of a live run.
    QTimer::singleShot(0, std::move(tett));
}

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies the rows for the slot of the
// same name. The tests reach the window through the small accessors below and mostly finish with
// two checks: EllenorizFutas for what must hold after any full run, and EgyezikReferenciaval for
// the exact numbers.
class FoAblakTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TfmZorvanto> ablak_;

    template <class T>
    T* Vezerlo(const char* nev) {
        // Searches the whole widget tree by object name and type. A miss ends the whole test
        // program through qFatal, so callers may use the result without a null check.
        auto* w = ablak_->findChild<T*>(QString::fromLatin1(nev));
        if (!w) qFatal("no control named %s", nev);
        return w;
    }
    QLineEdit* edN() { return Vezerlo<QLineEdit>("edN"); }
    QTableView* racs() { return Vezerlo<QTableView>("sgGyak"); }
    QAbstractItemModel* modell() { return racs()->model(); }
    QPushButton* btLassan() { return Vezerlo<QPushButton>("btLassan"); }
    QPushButton* bbVege() { return Vezerlo<QPushButton>("bbVege"); }
    QRadioButton* rbMinKiv() { return Vezerlo<QRadioButton>("rbMinKiv"); }
    QRadioButton* rbBeszur() { return Vezerlo<QRadioButton>("rbBeszur"); }
    QLabel* lbPerm() { return Vezerlo<QLabel>("lbPerm"); }

    // Takes a position and a value, both counted from 1. Values are the rows and positions the
    // columns, so Cella(2, 3) reads model row 2, column 1.
    QString Cella(int p, int v) { return modell()->data(modell()->index(v - 1, p - 1)).toString(); }
    QString Fej(int i, Qt::Orientation irany) { return modell()->headerData(i - 1, irany).toString(); }

    // Keys go where the keyboard focus is, as they would from a real keyboard.
    static void Billentyu(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // focusWidget() is null while no window of the program is active, which is why init waits
        // for activation before a test sends keys.
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    // Replaces the text of the box by keys. Ctrl+A selects the old text, so the first typed
    // character overwrites it; an empty string has no character to do that, so Delete removes the
    // selection instead.
    void Beir(const QString& szoveg) {
        edN()->setFocus();
        QTest::keyClick(edN(), Qt::Key_A, Qt::ControlModifier);
        if (szoveg.isEmpty())
            QTest::keyClick(edN(), Qt::Key_Delete);
        else
            QTest::keyClicks(edN(), szoveg);
    }
    // Types the text and presses and releases Return. The run takes place inside the release, so
    // when this returns the run is over, along with a second one if a change during the first
    // asked for it. Called from within a live run, it returns without having run anything.
    void Megerosit(const QString& szoveg) {
        Beir(szoveg);
        QTest::keyClick(edN(), Qt::Key_Return);
    }

    // Red is the mark of a rejected text, and Ablakszin the normal state. The second compares with
    // the application palette and not with white, so it holds under a dark theme too.
    bool Piros() { return edN()->palette().color(QPalette::Base) == QColor(255, 0, 0); }
    bool Ablakszin() {
        return edN()->palette().color(QPalette::Base) == QApplication::palette(edN()).color(QPalette::Base);
    }

    // The grid on show is the table, every row and column holds 2·N! and the label shows
    // a permutation of 1..N.
    void EllenorizFutas(int n) {
        QCOMPARE(modell()->rowCount(), n);
        QCOMPARE(modell()->columnCount(), n);
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(Fej(i, Qt::Horizontal), QString::number(i));
            QCOMPARE(Fej(i, Qt::Vertical), QString::number(i));
        }
        // For N = 4 this is 2·24 = 48. Each trial puts each value in exactly one position, so the
        // counts along a row and along a column both add up to the number of trials.
        const int osszes = KiserletSzam(n);
        for (int i = 1; i <= n; ++i) {
            int sor = 0, oszlop = 0;
            for (int j = 1; j <= n; ++j) {
                // Cella takes the position first and the table the value first, hence the swapped
                // indexes.
                QCOMPARE(Cella(j, i), QString::number(ablak_->Gyak()(i, j)));
                sor += ablak_->Gyak()(i, j);
                oszlop += ablak_->Gyak()(j, i);
            }
            QCOMPARE(sor, osszes);
            QCOMPARE(oszlop, osszes);
        }
        // Cells outside the N by N corner must be zero. Counts left over from an earlier, larger N
        // would show up here.
        for (int v = 1; v <= MaxN; ++v)
            for (int p = 1; p <= MaxN; ++p)
                if (v > n || p > n) QCOMPARE(ablak_->Gyak()(v, p), 0);
        const QString cimke = lbPerm()->text();
        QVERIFY2(cimke.startsWith(QStringLiteral("Permutáció: ")), qPrintable(cimke));
        // Skips the prefix of 12 characters, the blank included, leaving just the digits.
        QString ertekek = cimke.mid(12);
        // Goes from the largest value down so that "10" is taken out before "1" is looked for.
        // Going up, "21013" for 2, 10, 1, 3 would lose the first 1 it meets, the one in "10", and
        // the 10 would then not be found.
        for (int v = n; v >= 1; --v) {
            const QString jegy = QString::number(v);
            const qsizetype hol = ertekek.indexOf(jegy);
            QVERIFY2(hol >= 0, qPrintable(cimke));
            ertekek.remove(hol, jegy.size());
        }
        // With 1 to n each removed once, a rest means that a value came twice or that something
        // else got into the label.
        QVERIFY2(ertekek.isEmpty(), qPrintable(cimke));
        QCOMPARE(ablak_->ElozoN(), n);
        QVERIFY(!ablak_->Fut());
        // Quiet mode lasts for one run: once it is over the window is back in live mode and the
        // button can be clicked again, whatever was set before.
        QVERIFY(ablak_->Lassan());
        QVERIFY(btLassan()->isEnabled());
    }

    // The list must name every run the window has made since it was created, in order, including
    // those started by the box losing the focus. It must not be empty, as the N of its last entry
    // decides the label.
    void EgyezikReferenciaval(const std::vector<Futas>& futasok) {
        const Referencia r = Futasok(futasok);
        const int n = futasok.back().n;
        for (int v = 1; v <= MaxN; ++v)
            for (int p = 1; p <= MaxN; ++p) QCOMPARE(ablak_->Gyak()(v, p), r.gyak(v, p));
        QCOMPARE(lbPerm()->text(), Cimke(r.perm, n));
    }

private slots:
    // Runs before each test and before each data row. A new window also starts its random sequence
    // afresh, which is what lets the expected runs be counted from the beginning of the test.
    void init() {
        ablak_ = std::make_unique<TfmZorvanto>();
        ablak_->show();
        QVERIFY(QTest::qWaitForWindowActive(ablak_.get()));
    }
    void cleanup() { ablak_.reset(); }

    void startState() {
        QCOMPARE(ablak_->windowTitle(), QStringLiteral("Zorvanto"));
        QCOMPARE(ablak_->size(), QSize(400, 319));
        QCOMPARE(ablak_->pos(), QPoint(291, 155));
        QCOMPARE(modell()->rowCount(), 9);
        QCOMPARE(modell()->columnCount(), 9);
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(Fej(i, Qt::Horizontal), QString::number(i));
            QCOMPARE(Fej(i, Qt::Vertical), QString::number(i));
            // Nine empty rows and columns stand in the grid until the first run, although the box
            // already says 4.
            for (int j = 1; j <= 9; ++j) QVERIFY(Cella(i, j).isEmpty());
        }
        QCOMPARE(edN()->text(), QStringLiteral("4"));
        QVERIFY(Ablakszin());
        QVERIFY(rbMinKiv()->isChecked());
        QVERIFY(!rbBeszur()->isChecked());
        QVERIFY(btLassan()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edN());
        // Before the first run the label ends with the colon. The blank after it comes with the
        // first value.
        QCOMPARE(lbPerm()->text(), QStringLiteral("Permutáció:"));
        // ElozoN is the N the table was last built for, and 0 means that a run is due even if the
        // grid has the right size.
        QCOMPARE(ablak_->ElozoN(), 0);
        QVERIFY(ablak_->MinKiv());
        QVERIFY(ablak_->Lassan());

        // Grid geometry: header column 24 wide, rows 20 high, data columns 64 wide; ten
        // rows fit, ten columns do not.
        QCOMPARE(racs()->geometry(), QRect(120, 48, 256, 239));
        QCOMPARE(racs()->verticalHeader()->width(), 24);
        QCOMPARE(racs()->horizontalHeader()->height(), 20);
        QCOMPARE(racs()->rowHeight(0), 20);
        QCOMPARE(racs()->columnWidth(0), 64);
        // The nine data columns and the header need 24 + 9·64 = 600 pixels of the 256 there are,
        // so this bar shows. The rows need 20 + 9·20 = 200 of 239, so the vertical one does not.
        QVERIFY(racs()->horizontalScrollBar()->isVisible());
        QVERIFY(!racs()->verticalScrollBar()->isVisible());
        QCOMPARE(racs()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(racs()->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(racs()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        QVERIFY(!racs()->horizontalHeader()->sectionsMovable());
        QCOMPARE(racs()->selectionMode(), QAbstractItemView::ContiguousSelection);
        QCOMPARE(racs()->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);

        auto* vege = qobject_cast<TBitGomb*>(bbVege());
        QVERIFY(vege);
        QCOMPARE(vege->text(), QStringLiteral("&Vége"));
        QCOMPARE(vege->Jel().size(), QSize(20, 18));
        // the glyph is really drawn on the button, left of the caption, on every platform
        const QImage kep = vege->grab().toImage();
        int jelPont = 0, jobbSzel = 0;
        for (int y = 0; y < kep.height(); ++y)
            for (int x = 0; x < kep.width(); ++x) {
                const QColor c = kep.pixelColor(x, y);
                // Counts clearly green pixels, which the glyph has and the caption and the button
                // face are expected not to have. The rightmost one must lie in the left half of
                // the button.
                if (c.green() > 100 && c.red() < 60 && c.blue() < 60) {
                    ++jelPont;
                    jobbSzel = std::max(jobbSzel, x);
                }
            }
        QVERIFY(jelPont > 5);
        QVERIFY(jobbSzel < kep.width() / 2);
        QCOMPARE(btLassan()->text(), QStringLiteral("&Csendben"));
        // the accelerator letters show underlined: against the same button without "&",
        // some row has a run of pixels much darker than before, the underline
        QPushButton csendben(QStringLiteral("Csendben"));
        TBitGomb vegeAlahuzasNelkul(vege->Jel(), QStringLiteral("Vége"));
        for (auto [gomb, masik] : {std::pair<QPushButton*, QPushButton*>{btLassan(), &csendben},
                                   std::pair<QPushButton*, QPushButton*>{vege, &vegeAlahuzasNelkul}}) {
            // Both buttons need the same size, so that their captions fall on the same pixels and
            // the underline is the one difference left between the images.
            masik->resize(gomb->size());
            const QImage a = gomb->grab().toImage(), b = masik->grab().toImage();
            QCOMPARE(a.size(), b.size());
            int leghosszabb = 0;
            for (int y = 0; y < a.height(); ++y) {
                int fut = 0;
                for (int x = 0; x < a.width(); ++x) {
                    // A pixel counts when it is more than 60 grey levels darker than in the plain
                    // button: 120 against 200 does, 150 against 200 does not. One that does not
                    // count sets the run back to zero, so scattered differences in the smoothing
                    // of the letters do not add up to a line.
                    fut = qGray(a.pixel(x, y)) + 60 < qGray(b.pixel(x, y)) ? fut + 1 : 0;
                    leghosszabb = std::max(leghosszabb, fut);
                }
            }
            QVERIFY2(leghosszabb >= 4, qPrintable(gomb->objectName()));
        }
        QCOMPARE(Vezerlo<QGroupBox>("rgPGombok")->title(), QStringLiteral("Fajta"));
        QCOMPARE(rbBeszur()->text(), QStringLiteral("Beszúr"));
        QCOMPARE(rbMinKiv()->parentWidget(), Vezerlo<QGroupBox>("rgPGombok"));

        // The labels: a serif of 16 pixels, never narrower or lower than their text.
        for (const char* nev : {"lbN", "lbPerm"}) {
            auto* cimke = Vezerlo<QLabel>(nev);
            QCOMPARE(cimke->font().pixelSize(), 16);
            // the first of these installed, any serif when neither is
            const QFontInfo info(cimke->font());
            const QStringList csaladok = QFontDatabase::families();
            bool vart = false;
            for (const char* csalad : {"Book Antiqua", "P052"}) {
                const QString c0 = QString::fromLatin1(csalad);
                const bool van = std::any_of(csaladok.cbegin(), csaladok.cend(), [&](const QString& c) {
                    // Qt adds the foundry in brackets when several supply the same family, so
                    // "P052 [xyz]" has to pass as "P052" here and in the check below.
                    return c == c0 || c.startsWith(c0 + QStringLiteral(" ["));
                });
                // The order of the list is the order of preference. A family that is not installed
                // is passed over, and the loop stops at the first one that is, so a label in P052
                // fails while Book Antiqua is there.
                if (!van) continue;
                QVERIFY2(info.family() == c0 || info.family().startsWith(c0 + QStringLiteral(" [")),
                         qPrintable(info.family()));
                vart = true;
                break;
            }
            if (!vart) QCOMPARE(info.styleHint(), QFont::Serif);
            const QFontMetrics m(cimke->font());
            QVERIFY(cimke->width() >= m.horizontalAdvance(cimke->text()));
            QVERIFY(cimke->height() >= m.height());
        }
        QCOMPARE(Vezerlo<QLabel>("lbN")->pos(), QPoint(10, 20));
        QCOMPARE(lbPerm()->pos(), QPoint(120, 20));
    }

    // The press alone must leave the table unbuilt, so ElozoN is read between press and release:
    // first 0, later the 4 of the run before.
    void enterBuildsAndRunsOnRelease() {
        QTest::keyPress(edN(), Qt::Key_Return);
        QCOMPARE(ablak_->ElozoN(), 0);
        QCOMPARE(modell()->rowCount(), 9);
        QTest::keyRelease(edN(), Qt::Key_Return);
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}});
        QCOMPARE(QApplication::focusWidget(), edN());

        // the keypad's Enter does the same, on release as well
        Beir(QStringLiteral("3"));
        QTest::keyPress(edN(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(ablak_->ElozoN(), 4);
        QTest::keyRelease(edN(), Qt::Key_Enter, Qt::KeypadModifier);
        EllenorizFutas(3);
        EgyezikReferenciaval({{4, true}, {3, true}});

        // a held key's auto-repeat releases are no release of the key
        Beir(QStringLiteral("2"));
        QTest::sendKeyEvent(QTest::Release, edN(), Qt::Key_Return, QString(), Qt::NoModifier);
        EllenorizFutas(2);
    }

    // Confirming the N already on show makes no new run, whether by Return, in another spelling
    // such as "+4", or by leaving the box. The signal count catches a repaint, the table and the
    // reference a run that drew new numbers.
    void sameNAgainChangesNothing() {
        Megerosit(QStringLiteral("4"));
        EllenorizFutas(4);
        const TGyak elotte = ablak_->Gyak();
        const QString cimke = lbPerm()->text();
        QSignalSpy valtozas(modell(), &QAbstractItemModel::dataChanged);
        Megerosit(QStringLiteral("4"));
        Megerosit(QStringLiteral("+4"));
        Billentyu(Qt::Key_Tab);  // leaving the box
        QCOMPARE(QApplication::focusWidget(), btLassan());
        QCOMPARE(valtozas.count(), 0);
        QVERIFY(ablak_->Gyak().cella == elotte.cella);
        QCOMPARE(lbPerm()->text(), cimke);
        EgyezikReferenciaval({{4, true}});
    }

    void smallestAndLargestN() {
        Megerosit(QStringLiteral("1"));
        EllenorizFutas(1);
        // N = 1 makes 2·1! = 2 trials, and both put the value 1 in position 1.
        QCOMPARE(Cella(1, 1), QStringLiteral("2"));
        QCOMPARE(lbPerm()->text(), QStringLiteral("Permutáció: 1"));

        // N = 10 only quietly: live it would take minutes
        QTest::mouseClick(btLassan(), Qt::LeftButton);
        QVERIFY(!btLassan()->isEnabled());
        Megerosit(QStringLiteral("10"));
        EllenorizFutas(10);
        QCOMPARE(Fej(10, Qt::Horizontal), QStringLiteral("10"));
        QCOMPARE(Fej(10, Qt::Vertical), QStringLiteral("10"));
        // The prefix has 12 characters. The values 1 to 9 take one digit each and 10 takes two,
        // which makes 11.
        QCOMPARE(lbPerm()->text().size(), 12 + 11);
        EgyezikReferenciaval({{1, true}, {10, true}});
    }

    // The rows fix what the box takes as a number: blanks before it but not after it, an optional
    // sign, and prefixes for other bases. The value must then lie between 1 and 10.
    void conversionInTheBox_data() {
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<int>("n");  // 0: rejected
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("11") << "11" << 0;
        QTest::newRow("-3") << "-3" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("trailing blank") << "4 " << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("2147483648") << "2147483648" << 0;
        QTest::newRow("-2147483648") << "-2147483648" << 0;
        // 255 blanks and a digit are 256 characters, one too many. The next row, with one blank
        // fewer, has the same value and is accepted, so the limit lies at 255.
        QTest::newRow("256 characters") << QString(255, u' ') + u'5' << 0;
        QTest::newRow("255 characters") << QString(254, u' ') + u'5' << 5;
        QTest::newRow("+5") << "+5" << 5;
        QTest::newRow("05") << "05" << 5;
        QTest::newRow("$5") << "$5" << 5;
        QTest::newRow("0x5") << "0x5" << 5;
        QTest::newRow("&5") << "&5" << 5;
        QTest::newRow("leading blank") << " 5" << 5;
        QTest::newRow("leading tab") << "\t5" << 5;
        // Read in base two: 4 + 0 + 1 = 5.
        QTest::newRow("%101") << "%101" << 5;
        // A hexadecimal digit above 9, giving 10, the largest N allowed.
        QTest::newRow("$A") << "$A" << 10;
    }
    void conversionInTheBox() {
        QFETCH(QString, szoveg);
        QFETCH(int, n);
        // A first run with 3 makes the rejected rows tell more: the text must go back to "4" while
        // N and the table stay at 3. No accepted row gives 3, so each of those must make a new
        // run.
        Megerosit(QStringLiteral("3"));
        EllenorizFutas(3);
        const TGyak elotte = ablak_->Gyak();
        QTest::mouseClick(btLassan(), Qt::LeftButton);  // quiet, so N = 10 is quick
        edN()->setFocus();
        // Set directly and not typed, because a typed tab would move the focus instead of getting
        // into the text.
        edN()->setText(szoveg);
        QTest::keyClick(edN(), Qt::Key_Return);
        if (n == 0) {
            QVERIFY(Piros());
            QCOMPARE(edN()->text(), QStringLiteral("4"));
            QCOMPARE(QApplication::focusWidget(), edN());
            QCOMPARE(ablak_->N(), 3);
            QCOMPARE(ablak_->ElozoN(), 3);
            QVERIFY(ablak_->Gyak().cella == elotte.cella);
            QCOMPARE(modell()->rowCount(), 3);
            QVERIFY(!ablak_->Lassan());  // a rejection leaves live mode alone
        } else {
            QVERIFY(Ablakszin());
            QCOMPARE(ablak_->N(), n);
            EllenorizFutas(n);
        }
    }

    void rejectedThenSameNStaysRed() {
        Megerosit(QStringLiteral("4"));
        const TGyak elotte = ablak_->Gyak();
        Megerosit(QStringLiteral("abc"));
        QVERIFY(Piros());
        QCOMPARE(edN()->text(), QStringLiteral("4"));
        // The table already holds a run of 4, so this is the same N again and nothing happens. The
        // red stays as well, since it goes away with the next accepted new N, here the 5.
        QTest::keyClick(edN(), Qt::Key_Return);  // the "4" the box now shows
        QVERIFY(Piros());
        QVERIFY(ablak_->Gyak().cella == elotte.cella);
        Megerosit(QStringLiteral("5"));
        QVERIFY(Ablakszin());
        EllenorizFutas(5);
        EgyezikReferenciaval({{4, true}, {5, true}});
    }

    // Leaving the box with a bad text puts the focus back into it, so Tab does not get past the
    // box until the text is a valid number.
    void rejectionOnFocusLossKeepsTheFocus() {
        Beir(QStringLiteral("x"));
        Billentyu(Qt::Key_Tab);
        QVERIFY(Piros());
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(ablak_->ElozoN(), 0);
    }

    void methodSwitching() {
        Megerosit(QStringLiteral("4"));
        QSignalSpy minKivKatt(rbMinKiv(), &QRadioButton::clicked);
        QTest::mouseClick(rbBeszur(), Qt::LeftButton);
        // Checking one radio button unchecks the other, and that must not count as a click on the
        // other, or the method would be switched straight back.
        QCOMPARE(minKivKatt.count(), 0);
        QVERIFY(!ablak_->MinKiv());
        EllenorizFutas(4);
        // A change of method makes a new run with the same N, and that run takes the random
        // numbers where the first one left off.
        EgyezikReferenciaval({{4, true}, {4, false}});

        const TGyak elotte = ablak_->Gyak();
        QTest::mouseClick(rbBeszur(), Qt::LeftButton);  // the method in force: nothing
        QVERIFY(ablak_->Gyak().cella == elotte.cella);

        QTest::mouseClick(rbMinKiv(), Qt::LeftButton);
        QVERIFY(ablak_->MinKiv());
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}, {4, false}, {4, true}});
    }

    void methodChangeWithARejectedText() {
        Megerosit(QStringLiteral("4"));
        const TGyak elotte = ablak_->Gyak();
        // setFocus moves the focus without clicking, so the method is still the old one. The bad
        // text is put in afterwards and is first looked at when the method changes.
        rbBeszur()->setFocus();  // the box has been left already, its text still bad
        edN()->setText(QStringLiteral("abc"));
        QTest::mouseClick(rbBeszur(), Qt::LeftButton);
        QVERIFY(!ablak_->MinKiv());
        QVERIFY(Piros());
        QCOMPARE(edN()->text(), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), edN());
        // The new method is in force but no run could be made with it, so the table still holds
        // counts of the old one. The 0 records this and lets the "4" below start a run, where it
        // would otherwise count as unchanged.
        QCOMPARE(ablak_->ElozoN(), 0);
        QVERIFY(ablak_->Gyak().cella == elotte.cella);

        QTest::keyClick(edN(), Qt::Key_Return);  // "4" again, the grid showing 4 already
        QVERIFY(Ablakszin());
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}, {4, false}});
    }

    void clickOnTheCheckedRadioButtonStillClicks() {
        Megerosit(QStringLiteral("3"));
        QSignalSpy minKivKatt(rbMinKiv(), &QRadioButton::clicked);
        QSignalSpy beszurKatt(rbBeszur(), &QRadioButton::clicked);
        QVERIFY(rbMinKiv()->isChecked());
        QTest::mouseClick(rbMinKiv(), Qt::LeftButton);
        // The button is checked already and its state does not change, yet the click must be
        // reported once.
        QCOMPARE(minKivKatt.count(), 1);
        QCOMPARE(beszurKatt.count(), 0);
        QVERIFY(rbMinKiv()->isChecked());
        QVERIFY(ablak_->MinKiv());
        EgyezikReferenciaval({{3, true}});  // a click on the method in force makes no run
    }

    void quietFromAClickBetweenRuns() {
        QTest::mouseClick(btLassan(), Qt::LeftButton);
        QVERIFY(!btLassan()->isEnabled());
        QVERIFY(!ablak_->Lassan());
        QTest::mouseClick(btLassan(), Qt::LeftButton);  // disabled: takes no click
        QVERIFY(!ablak_->Lassan());

        // Created after the first click, so the many signals of the live run of 4 are not counted.
        QSignalSpy valtozas(modell(), &QAbstractItemModel::dataChanged);
        Megerosit(QStringLiteral("5"));
        QCOMPARE(valtozas.count(), 1);  // one refresh of the whole table, none per position
        EllenorizFutas(5);
        // the mouse took the focus from the box first: a live run of 4 before the click
        EgyezikReferenciaval({{4, true}, {5, true}});

        // the next run is live again: every position shows
        valtozas.clear();
        Megerosit(QStringLiteral("3"));
        // 2·3! = 12 trials of 3 positions give 36 cell changes, and the refresh of the whole table
        // at the end makes 37.
        QCOMPARE(valtozas.count(), KiserletSzam(3) * 3 + 1);
    }

    void quietFromAClickDuringARun() {
        int lepes = 0;
        QString cimkeKozben;
        bool tiltvaKozben = false;
        Futas_kozben([&] {
            cimkeKozben = lbPerm()->text();
            QTest::mouseClick(btLassan(), Qt::LeftButton);
            tiltvaKozben = !btLassan()->isEnabled();
            lepes = 1;
        });
        QSignalSpy valtozas(modell(), &QAbstractItemModel::dataChanged);
        Megerosit(QStringLiteral("5"));
        QCOMPARE(lepes, 1);
        QVERIFY(tiltvaKozben);
        // the first value is on the label before events are processed
        QCOMPARE(cimkeKozben.size(), 13);
        // A run of 5 that stayed live would send 240·5 + 1 = 1201 signals.
        QVERIFY(valtozas.count() < 10);  // one cell, then the whole table at the end
        EllenorizFutas(5);
        // Going quiet changes how the run is shown and not what it draws, so the reference is one
        // full run.
        EgyezikReferenciaval({{5, true}});
    }

    void liveLabelGrowsOneValueAtATime() {
        std::vector<QString> cimkek;
        QTimer figyelo;
        // The zero timer fires when the run processes events, which it does after each position,
        // so it samples the label at least 12·3 = 36 times for N = 3.
        connect(&figyelo, &QTimer::timeout, this, [&] { cimkek.push_back(lbPerm()->text()); });
        figyelo.start(0);
        Megerosit(QStringLiteral("3"));
        figyelo.stop();
        QVERIFY(cimkek.size() >= static_cast<std::size_t>(KiserletSzam(3)) * 3);
        for (const QString& c : cimkek) {
            QVERIFY2(c.size() >= 13 && c.size() <= 15, qPrintable(c));
        }
        QCOMPARE(cimkek.front().size(), 13);
        QCOMPARE(cimkek.back(), lbPerm()->text());
    }

    void newNDuringALiveRunEndsItFirst_data() {
        QTest::addColumn<int>("elso");
        QTest::addColumn<int>("masodik");
        QTest::newRow("smaller") << 4 << 3;
        QTest::newRow("larger") << 3 << 5;
    }
    void newNDuringALiveRunEndsItFirst() {
        QFETCH(int, elso);
        QFETCH(int, masodik);
        int sorokKozben = -1;
        bool futKozben = false;
        Futas_kozben([&] {
            // This nested call just leaves the new N for later. The outer run sees it after its
            // current position, stops, and the new run starts from the outer call once the first
            // has ended.
            Megerosit(QString::number(masodik));
            // nothing rebuilt or run in here: the running run is still the first one
            sorokKozben = modell()->rowCount();
            futKozben = ablak_->Fut();
        });
        Megerosit(QString::number(elso));
        QCOMPARE(sorokKozben, elso);
        QVERIFY(futKozben);
        QCOMPARE(ablak_->N(), masodik);
        EllenorizFutas(masodik);
        // The cut run drew one permutation before it stopped, so it has to be listed with its
        // third field set, or the numbers of the second run would not match.
        EgyezikReferenciaval({{elso, true, true}, {masodik, true}});
    }

    void methodChangeDuringALiveRun() {
        Futas_kozben([&] { QTest::mouseClick(rbBeszur(), Qt::LeftButton); });
        Megerosit(QStringLiteral("4"));
        QVERIFY(!ablak_->MinKiv());
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true, true}, {4, false}});

        // back to the earlier method during the run a change started: seen as the change it
        // is, so the table ends holding one whole run of that method alone
        Futas_kozben([&] { QTest::mouseClick(rbBeszur(), Qt::LeftButton); });
        QTest::mouseClick(rbMinKiv(), Qt::LeftButton);
        QVERIFY(!ablak_->MinKiv());
        EllenorizFutas(4);
        // The third run is the one started by the click on rbMinKiv, cut by the click on rbBeszur
        // inside it. The fourth then replaces its one trial with a full run.
        EgyezikReferenciaval({{4, true, true}, {4, false}, {4, true, true}, {4, false}});
    }

    void rejectedNDuringARunLetsItGoOn() {
        // 0 is out of range, so there is no new N to stop for. The run in progress goes to its
        // end, and its end does not clear the red mark.
        Futas_kozben([&] { Megerosit(QStringLiteral("0")); });
        Megerosit(QStringLiteral("4"));
        QVERIFY(Piros());
        QCOMPARE(ablak_->N(), 4);
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}});
    }

    void closeDuringALiveRunWaitsForItsEnd_data() {
        QTest::addColumn<int>("mod");
        QTest::newRow("close request") << 0;
        QTest::newRow("Alt+V") << 1;
        QTest::newRow("click on Vege") << 2;
    }
    void closeDuringALiveRunWaitsForItsEnd() {
        QFETCH(int, mod);
        // As in the program: the run is started from the event loop, and the loop must end
        // with status 0 once the run is over. A loop that never ends fails by the CTest timeout.
        QSignalSpy utolso(qApp, &QGuiApplication::lastWindowClosed);
        bool lathatoKozben = false;
        bool futottKozben = false;
        // Two timers one inside the other: the outer one starts the run from within exec(), and
        // the inner one asks for the close while that run is live.
        QTimer::singleShot(0, this, [&] {
            Futas_kozben([&] {
                if (mod == 0)
                    ablak_->close();
                else if (mod == 1)
                    Billentyu(Qt::Key_V, Qt::AltModifier);
                else
                    QTest::mouseClick(bbVege(), Qt::LeftButton);
                // The close is put off, so right after the request the window must still be
                // visible and the run still going.
                lathatoKozben = ablak_->isVisible();
                futottKozben = ablak_->Fut();
            });
            Megerosit(QStringLiteral("4"));
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(lathatoKozben);
        QVERIFY(futottKozben);
        QVERIFY(!ablak_->isVisible());
        QCOMPARE(utolso.count(), 1);
        // The window object outlives its closing, so the table can still be read, and it must hold
        // the whole run and not a cut one.
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}});
    }

    // The shortcut must act without giving Vége the focus. If it did, the box would lose its own,
    // its editing would end and a run of 5 would start before the closing.
    void altVInTheBoxClosesWithoutEditingDone() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        QSignalSpy fokusz(qApp, &QApplication::focusChanged);
        Beir(QStringLiteral("5"));
        Billentyu(Qt::Key_V, Qt::AltModifier);
        QVERIFY(!ablak_->isVisible());
        QCOMPARE(kesz.count(), 0);
        QCOMPARE(ablak_->ElozoN(), 0);
        QCOMPARE(modell()->rowCount(), 9);
        // The second argument of focusChanged is the widget that gets the focus.
        for (const auto& valtas : fokusz) QVERIFY(valtas.at(1).value<QWidget*>() != bbVege());
    }

    // Unlike the shortcut, a mouse press moves the focus to the button. That ends the editing, so
    // the run of 4 is made in full before the window closes.
    void mouseOnVegeEndsTheEditingFirst() {
        QTest::mouseClick(bbVege(), Qt::LeftButton);
        QVERIFY(!ablak_->isVisible());
        EllenorizFutas(4);
    }

    void altCClicksWithoutMovingTheFocus() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        Billentyu(Qt::Key_C, Qt::AltModifier);
        QVERIFY(!ablak_->Lassan());  // clicked at once, not after a delay
        QVERIFY(!btLassan()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(kesz.count(), 0);
        Billentyu(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);  // disabled: ignored
        QVERIFY(!ablak_->Lassan());
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(edN()->text(), QStringLiteral("4"));
    }

    void lettersInTheBoxAreInput() {
        // Puts the cursor behind the 4 and drops a selection, so the letters are added to the text
        // and do not replace it.
        Billentyu(Qt::Key_End);
        QTest::keyClicks(edN(), QStringLiteral("vVcC"));
        QCOMPARE(edN()->text(), QStringLiteral("4vVcC"));
        QVERIFY(ablak_->isVisible());
        QVERIFY(ablak_->Lassan());
    }

    void letterAloneOnAButton_data() {
        QTest::addColumn<QString>("fokusz");
        QTest::addColumn<bool>("shift");
        QTest::newRow("btLassan v") << "btLassan" << false;
        QTest::newRow("btLassan V") << "btLassan" << true;
        QTest::newRow("rbMinKiv v") << "rbMinKiv" << false;
        QTest::newRow("rbBeszur V") << "rbBeszur" << true;
    }
    void letterAloneOnAButton() {
        QFETCH(QString, fokusz);
        QFETCH(bool, shift);
        auto* gomb = ablak_->findChild<QAbstractButton*>(fokusz);
        QVERIFY(gomb);
        // The run made here is live and leaves live mode on, so the later check of Lassan shows
        // the effect of the letter alone.
        gomb->setFocus();  // the box is left: a run of 4 first
        QCOMPARE(QApplication::focusWidget(), gomb);
        EllenorizFutas(4);
        const bool minKiv = ablak_->MinKiv();
        Billentyu(Qt::Key_C, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!ablak_->Lassan());
        // the click disables btLassan, and Qt moves the focus off a disabled button
        if (gomb != btLassan()) QCOMPARE(QApplication::focusWidget(), gomb);
        // The letter clicks the button it belongs to and not the one with the focus, so a focused
        // radio button does not change the method.
        QCOMPARE(ablak_->MinKiv(), minKiv);
        Billentyu(Qt::Key_V, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!ablak_->isVisible());
    }

    void tabOrderWrapsOverTheThreeStops() {
        QList<QWidget*> ut;
        for (int i = 0; i < 6; ++i) {
            Billentyu(Qt::Key_Tab);
            ut << QApplication::focusWidget();
        }
        // Two rounds starting from the box. The grid and the radio buttons are no stops, so Tab
        // passes them by.
        QCOMPARE(ut, (QList<QWidget*>{btLassan(), bbVege(), edN(), btLassan(), bbVege(), edN()}));
        EllenorizFutas(4);  // leaving the box ended its editing
        ut.clear();
        for (int i = 0; i < 3; ++i) {
            Billentyu(Qt::Key_Backtab, Qt::ShiftModifier);
            ut << QApplication::focusWidget();
        }
        QCOMPARE(ut, (QList<QWidget*>{bbVege(), btLassan(), edN()}));

        // from the grid or a radio button, reached by mouse, Tab goes on to a stop
        QTest::mouseClick(racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(QApplication::focusWidget(), racs());
        Billentyu(Qt::Key_Tab);
        // ut still holds the three stops from the backward round, so whichever of them comes next
        // is accepted.
        QVERIFY(ut.contains(QApplication::focusWidget()));
    }

    void everyFocusLossEndsTheEditing() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        QTest::mouseClick(racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(kesz.count(), 1);
        EllenorizFutas(4);
        edN()->setFocus();
        QTest::mouseClick(racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(kesz.count(), 2);  // unchanged text too

        // another window taking over
        edN()->setFocus();
        Beir(QStringLiteral("2"));
        QWidget masik;
        masik.setGeometry(0, 0, 50, 50);
        masik.show();
        masik.activateWindow();
        // The box loses the focus when the other window becomes active, which the window system
        // may do with a delay, so the count is read after the wait.
        QVERIFY(QTest::qWaitForWindowActive(&masik));
        QCOMPARE(kesz.count(), 3);
        EllenorizFutas(2);
    }

    void noEditingDoneWhileClosingOrDestroyed() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        // A text that would be rejected makes a stray end of editing costly: the rejection would
        // take the focus back while the window is closing.
        Beir(QStringLiteral("x"));
        ablak_->close();
        QCOMPARE(kesz.count(), 0);
        QCOMPARE(ablak_->ElozoN(), 0);

        auto masik = std::make_unique<TfmZorvanto>();
        masik->show();
        QVERIFY(QTest::qWaitForWindowActive(masik.get()));
        auto* mezo = masik->findChild<TSzerkesztoMezo*>(QStringLiteral("edN"));
        QSignalSpy masikKesz(mezo, &TSzerkesztoMezo::SzerkesztesKesz);
        QCOMPARE(QApplication::focusWidget(), mezo);
        // Destroys the window while its box has the focus. Taking down a focused widget also takes
        // its focus away, and that loss must not be reported as the end of editing.
        masik.reset();
        QCOMPARE(masikKesz.count(), 0);
    }

    void resizeMovesOnlyTheGridAndVege() {
        QHash<QWidget*, QRect> elotte;
        // Direct children only: the radio buttons sit in the group box and move with it, so they
        // have no place of their own to check here.
        for (QWidget* w : ablak_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            elotte[w] = w->geometry();
        // The start size is 400 by 319, so this adds 100 to the width and 50 to the height. The
        // grid grows by both, and Vége moves down by the 50.
        ablak_->resize(500, 369);
        QCOMPARE(ablak_->size(), QSize(500, 369));
        for (auto it = elotte.cbegin(); it != elotte.cend(); ++it) {
            if (it.key() == racs())
                QCOMPARE(racs()->geometry(), it.value().adjusted(0, 0, 100, 50));
            else if (it.key() == bbVege())
                QCOMPARE(bbVege()->geometry(), it.value().translated(0, 50));
            else
                QCOMPARE(it.key()->geometry(), it.value());
        }
        ablak_->resize(60, 40);  // no lower limit: the grid shrinks to nothing
        // The grid keeps 144 pixels of width and 80 of height free around it, so 60 by 40 would
        // give negative sizes, which end at 0.
        QCOMPARE(racs()->size(), QSize(0, 0));
        // Vége stays 14 pixels above the lower edge with a height of 25, so its top is at 40 - 14
        // - 25 = 1.
        QCOMPARE(bbVege()->geometry(), QRect(10, 40 - 14 - 25, 60, 25));
    }
};

QTEST_MAIN(FoAblakTest)
#include "FoAblak_test.moc"
