// The main window driven like a user would: keys and mouse clicks on the real widgets,
// found by their object names, with the results read back from the grid and the label.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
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
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "gui/foablak/BezaroJel.h"
#include "gui/foablak/BitGomb.h"
#include "gui/foablak/FoAblak.h"
#include "gui/foablak/SzerkesztoMezo.h"
#include "testlib/Futtato.h"

using namespace zorvanto;

namespace {

// The family fontconfig itself gives for a generic name such as "serif": the font a
// program asking for that name gets. (Through the test library's posix_spawn: QProcess's
// clone() trips ThreadSanitizer's runtime.)
QString FontconfigCsalad(const QString& nev) {
    proba::Parancs p{{"fc-match", "-f", "%{family[0]}", nev.toStdString()}};
    p.idokorlat = std::chrono::seconds(60);
    const proba::Eredmeny e = proba::Futtat(p);
    if (e.idotullepes || e.Statusz() != 0) return {};
    return QString::fromStdString(e.ki).trimmed();
}

// What a fresh program would hold after the given runs, worked out with the core alone. A
// run cut short by a change made during its first recorded position has drawn one trial.
struct Futas {
    // One entry for each run the window has made, in order. A run that was cut short must be
    // listed as well, because its draws move the random sequence on for the runs after it.
    int n;
    bool minKiv;
    bool elsoUtanVege = false;
};

// The table and the last permutation as the final run of the list leaves them; earlier runs show
// in it only through the draws they used up.
struct Referencia {
    TGyak gyak;
    TPermutacio perm;
};

Referencia Futasok(const std::vector<Futas>& futasok) {
    Referencia r;
    // One generator serves all the runs, as it does in the window, and is not reset between them.
    // For {4, true}, {4, false} the second run begins where the 48 trials of the first stopped
    // drawing, so a run too many or too few in the list gives a different table.
    MersenneVeletlen gen;
    for (const Futas& f : futasok) {
        // Counts do not add up over runs: after {4, true}, {3, true} the table holds the 12 trials
        // of the second run alone.
        r.gyak.Torol();
        Szimulacio(
            f.n, gen, r.gyak, [&f] { return f.minKiv; },
            [&r, &f](TGyak& t, const TPermutacio& P) {
                Szamlal(t, P, f.n);
                r.perm = P;
                // Returning false stops the run after this trial. The trial itself is counted
                // first, since the window has drawn it by the time it notices the change.
                return !f.elsoUtanVege;
            });
    }
    return r;
}

QString Cimke(const TPermutacio& P, int n) {
    QString s = QStringLiteral("Permutáció: ");
    // Positions count from 1, and the values follow one another without a separator. For N = 10
    // the label therefore has eleven digits after the prefix, not ten.
    for (int p = 1; p <= n; ++p) s += QString::number(P[p]);
    return s;
}

// Runs the action from inside the event processing that follows the first position the next
// live run records.
void FutasKozben(QAbstractItemModel* modell, std::function<void()> tett) {
    // The lambda has to disconnect itself, but its connection is known only once connect has
    // returned. The shared pointer gives it a place to read the handle from later.
    auto kapcsolat = std::make_shared<QMetaObject::Connection>();
    *kapcsolat =
        QObject::connect(modell, &QAbstractItemModel::dataChanged, [kapcsolat, tett = std::move(tett)] {
            // Disconnecting at the first change makes the action happen once; a live run goes on
            // to signal each further position.
            QObject::disconnect(*kapcsolat);
            // The timer puts the action off until the run lets events through, so it does not act
            // in the middle of the model's signal. It keeps its own copy of the action. What the
            // action captures by reference must live until then, which is why callers wait for the
            // run before they return.
            QTimer::singleShot(0, tett);
        });
}

}  // namespace

class FoAblakTeszt : public QObject {
    Q_OBJECT

    std::unique_ptr<TfmZorvanto> ablak_;

    template <class T>
    T* Vezerlo(const char* nev) {
        // The lookup goes by type as well as by name and is repeated at each use, so no pointer
        // outlives the window of an earlier test. A missing control ends the program at once,
        // because the callers use the result without a check.
        auto* w = ablak_->findChild<T*>(QString::fromLatin1(nev));
        if (!w) qFatal("no control named %s", nev);
        return w;
    }
    QLineEdit* edN() { return Vezerlo<QLineEdit>("edN"); }
    QTableView* Racs() { return Vezerlo<QTableView>("sgGyak"); }
    QAbstractItemModel* Modell() { return Racs()->model(); }
    QPushButton* btLassan() { return Vezerlo<QPushButton>("btLassan"); }
    QPushButton* bbVege() { return Vezerlo<QPushButton>("bbVege"); }
    QRadioButton* rbMinKiv() { return Vezerlo<QRadioButton>("rbMinKiv"); }
    QRadioButton* rbBeszur() { return Vezerlo<QRadioButton>("rbBeszur"); }
    QLabel* lbPerm() { return Vezerlo<QLabel>("lbPerm"); }

    // Takes the position first and the value second, both from 1, while the model wants row before
    // column from 0: position 2 of value 3 is index(2, 1). Gyak() takes the same pair the other
    // way round, value first.
    QString Cella(int p, int v) { return Modell()->data(Modell()->index(v - 1, p - 1)).toString(); }
    QString Fej(int i, Qt::Orientation irany) { return Modell()->headerData(i - 1, irany).toString(); }

    // Keys go where the keyboard focus is, as they would from a real keyboard.
    static void Billentyu(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // Needs a widget with the focus, which exists only while the window is active; init waits
        // for that.
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    void Beir(const QString& szoveg) {
        edN()->setFocus();
        // Selecting everything makes the typed text replace the old one. An empty text types no
        // key, so the selection has to be removed with Delete instead.
        QTest::keyClick(edN(), Qt::Key_A, Qt::ControlModifier);
        if (szoveg.isEmpty())
            QTest::keyClick(edN(), Qt::Key_Delete);
        else
            QTest::keyClicks(edN(), szoveg);
    }
    // Returns with the editing done but the run still to come from the event loop, so whatever
    // looks at the results must go through Kivar or one of the checks that call it.
    void Megerosit(const QString& szoveg) {
        Beir(szoveg);
        QTest::keyClick(edN(), Qt::Key_Return);
    }

    bool Piros() { return edN()->palette().color(QPalette::Base) == QColor(255, 0, 0); }
    // Compared with the application's palette for a line edit rather than with a fixed white, so
    // the check holds under a dark theme too.
    bool Ablakszin() {
        return edN()->palette().color(QPalette::Base) == QApplication::palette(edN()).color(QPalette::Base);
    }

    // A run follows from the event loop once the event that asked for it is handled.
    void Kivar() { QTRY_VERIFY_WITH_TIMEOUT(!ablak_->Fut(), 120000); }

    // The grid on show is the table, every row and column holds 2·N! and the label shows
    // a permutation of 1..N.
    void EllenorizFutas(int n) {
        // A check that fails in here returns from this helper alone: QTest marks the test as
        // failed, and the calling function goes on with its next line.
        Kivar();
        QCOMPARE(Modell()->rowCount(), n);
        QCOMPARE(Modell()->columnCount(), n);
        for (int i = 1; i <= n; ++i) {
            QCOMPARE(Fej(i, Qt::Horizontal), QString::number(i));
            QCOMPARE(Fej(i, Qt::Vertical), QString::number(i));
        }
        // The trial count is 2·N!, 12 for N = 3. Each trial puts every value in one place and one
        // value in every place, so each row and each column must add up to exactly that number
        // whatever the draws were.
        const int osszes = KiserletSzam(n);
        for (int i = 1; i <= n; ++i) {
            int sor = 0, oszlop = 0;
            for (int j = 1; j <= n; ++j) {
                // The same cell by two routes: the text the grid shows, asked for by position and
                // value, and the window's table, asked for by value and position.
                QCOMPARE(Cella(j, i), QString::number(ablak_->Gyak()(i, j)));
                sor += ablak_->Gyak()(i, j);
                oszlop += ablak_->Gyak()(j, i);
            }
            QCOMPARE(sor, osszes);
            QCOMPARE(oszlop, osszes);
        }
        // Cells beyond N must be zero. After a run of 4 followed by one of 3, anything left in row
        // or column 4 would be caught here.
        for (int v = 1; v <= kMaxN; ++v)
            for (int p = 1; p <= kMaxN; ++p)
                if (v > n || p > n) QCOMPARE(ablak_->Gyak()(v, p), 0);
        const QString cimke = lbPerm()->text();
        QVERIFY2(cimke.startsWith(QStringLiteral("Permutáció: ")), qPrintable(cimke));
        // "Permutáció: " is 12 characters long, the blank included; what follows is the values
        // alone.
        QString ertekek = cimke.mid(12);
        // Goes from N downwards so that "10" is taken out before "1". The other way round, "1"
        // could be cut out of "10", leaving a stray "0" and no "10" to find.
        for (int v = n; v >= 1; --v) {
            const QString jegy = QString::number(v);
            const qsizetype hol = ertekek.indexOf(jegy);
            QVERIFY2(hol >= 0, qPrintable(cimke));
            ertekek.remove(hol, jegy.size());
        }
        // All the values were found, and nothing else stands in the label: no value twice and none
        // above N.
        QVERIFY2(ertekek.isEmpty(), qPrintable(cimke));
        QCOMPARE(ablak_->ElozoN(), n);
        QVERIFY(!ablak_->Fut());
        // Quiet mode lasts for one run. Whether the run just checked was live or quiet, the window
        // must be back in live mode with the button ready again.
        QVERIFY(ablak_->Lassan());
        QVERIFY(btLassan()->isEnabled());
    }

    void EgyezikReferenciaval(const std::vector<Futas>& futasok) {
        Kivar();
        const Referencia r = Futasok(futasok);
        // The list must hold at least one run. Its last entry gives the size of the permutation on
        // the label.
        const int n = futasok.back().n;
        for (int v = 1; v <= kMaxN; ++v)
            for (int p = 1; p <= kMaxN; ++p) QCOMPARE(ablak_->Gyak()(v, p), r.gyak(v, p));
        QCOMPARE(lbPerm()->text(), Cimke(r.perm, n));
    }

private slots:
    void init() {
        // The window's random sequence starts anew with it, which is what lets a reference with a
        // generator of its own agree with it.
        ablak_ = std::make_unique<TfmZorvanto>();
        ablak_->show();
        QVERIFY(QTest::qWaitForWindowActive(ablak_.get()));
    }
    // Called after a failed test as well, so no window of one test stays open to take the focus or
    // keep the event loop running in the next.
    void cleanup() { ablak_.reset(); }

    // What the window shows before the first run, as Part of the user's first look.
    void KezdoAllapot() {
        struct Sor {
            const char* mi;
            QVariant van, vart;
        };
        // All values are read while the array is built, before anything is checked, so they
        // describe one moment. The label has no blank after its colon yet; the prefix gets one
        // when a permutation follows it.
        const Sor sorok[] = {
            {"box text", edN()->text(), QStringLiteral("4")},
            {"box text selected", edN()->selectedText(), QStringLiteral("4")},
            {"box in the window colour", Ablakszin(), true},
            {"focus", QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
             QStringLiteral("edN")},
            {"MinKiv checked", rbMinKiv()->isChecked(), true},
            {"Beszur checked", rbBeszur()->isChecked(), false},
            {"Csendben enabled", btLassan()->isEnabled(), true},
            {"label", lbPerm()->text(), QStringLiteral("Permutáció:")},
            {"grid rows", Modell()->rowCount(), 9},
            {"grid columns", Modell()->columnCount(), 9},
            {"no grid built", ablak_->ElozoN(), 0},
            {"live mode", ablak_->Lassan(), true},
            // ten rows fit, ten columns do not
            {"horizontal scroll bar", Racs()->horizontalScrollBar()->isVisible(), true},
            {"vertical scroll bar", Racs()->verticalScrollBar()->isVisible(), false},
        };
        // The first row that differs ends the test, and its name in the first column is the
        // message.
        for (const Sor& s : sorok) QVERIFY2(s.van == s.vart, s.mi);
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(Fej(i, Qt::Horizontal), QString::number(i));
            QCOMPARE(Fej(i, Qt::Vertical), QString::number(i));
            // Before a run the cells are empty texts, not zeros.
            for (int j = 1; j <= 9; ++j) QVERIFY(Cella(i, j).isEmpty());
        }
    }

    void JelEsGyorsbillentyukLatszanak() {
        auto* vege = qobject_cast<TBitGomb*>(bbVege());
        QVERIFY(vege);
        // the glyph is really drawn on the button, left of the caption, on every platform
        const QImage kep = vege->grab().toImage();
        int jelPont = 0, jobbSzel = 0;
        for (int y = 0; y < kep.height(); ++y)
            for (int x = 0; x < kep.width(); ++x) {
                const QColor c = kep.pixelColor(x, y);
                // Counts clearly green pixels: enough green with little red and blue. Greys, black
                // and white have their three parts about equal and fail one of the conditions.
                if (c.green() > 100 && c.red() < 60 && c.blue() < 60) {
                    ++jelPont;
                    jobbSzel = std::max(jobbSzel, x);
                }
            }
        QVERIFY(jelPont > 5);
        // The rightmost green pixel lies in the left half, so none of the glyph is drawn behind or
        // after the caption.
        QVERIFY(jobbSzel < kep.width() / 2);
        // the accelerator letters show underlined: against the same button without "&",
        // some row has a run of pixels much darker than before, the underline
        QPushButton csendben(QStringLiteral("Csendben"));
        // The comparison button carries the same glyph and the same caption without "&", so the
        // underline is what should tell the two pictures apart.
        TBitGomb vegeAlahuzasNelkul(BezaroJel(), QStringLiteral("Vége"));
        for (auto [gomb, masik] : {std::pair<QPushButton*, QPushButton*>{btLassan(), &csendben},
                                   std::pair<QPushButton*, QPushButton*>{vege, &vegeAlahuzasNelkul}}) {
            // The comparison buttons have no parent to inherit a font or a size from. Both are
            // copied over, or the pictures could not be compared pixel by pixel.
            masik->setFont(gomb->font());
            masik->resize(gomb->size());
            const QImage a = gomb->grab().toImage(), b = masik->grab().toImage();
            QCOMPARE(a.size(), b.size());
            int leghosszabb = 0;
            for (int y = 0; y < a.height(); ++y) {
                int fut = 0;
                for (int x = 0; x < a.width(); ++x) {
                    // A pixel counts when it is more than 60 grey levels darker than in the other
                    // picture: 40 against 200 does, 150 against 200 does not. One pixel that fails
                    // sets the run back to 0, so scattered differences do not add up to a line.
                    fut = qGray(a.pixel(x, y)) + 60 < qGray(b.pixel(x, y)) ? fut + 1 : 0;
                    leghosszabb = std::max(leghosszabb, fut);
                }
            }
            // Four dark pixels side by side are asked for, more than a slight shift at the edge of
            // a letter would give.
            QVERIFY2(leghosszabb >= 4, qPrintable(gomb->objectName()));
        }
    }

    // The labels: Book Antiqua at 16 pixels, else P052, else the system's serif. What is
    // checked is the font really used: QFontInfo's family is the matched font, while its
    // style hint only repeats the one asked for. ZORVANTO_TEST_FONT_FALLBACK says that this
    // run hides both wanted fonts, so the last case must be the one met.
    void ACimkekTalposBetutHasznalnak() {
        const QStringList csaladok = QFontDatabase::families();
        const auto telepitve = [&](const QString& c0) {
            return std::any_of(csaladok.cbegin(), csaladok.cend(), [&](const QString& c) {
                return c == c0 || c.startsWith(c0 + QStringLiteral(" ["));
            });
        };
        for (const char* nev : {"lbN", "lbPerm"}) {
            auto* cimke = Vezerlo<QLabel>(nev);
            QCOMPARE(cimke->font().pixelSize(), 16);
            const QFontInfo betu(cimke->font());
            bool vart = false;
            for (const QString& c0 : {QStringLiteral("Book Antiqua"), QStringLiteral("P052")}) {
                if (!telepitve(c0)) continue;
                QVERIFY2(betu.family() == c0 || betu.family().startsWith(c0 + QStringLiteral(" [")),
                         qPrintable(betu.family()));
                vart = true;
                break;
            }
            if (qEnvironmentVariableIsSet("ZORVANTO_TEST_FONT_FALLBACK"))
                QVERIFY2(!vart, qPrintable(betu.family()));
            if (!vart) {
                const QString talpas = FontconfigCsalad(QStringLiteral("serif"));
                QVERIFY2(!talpas.isEmpty(), "fc-match serif");
                // Where two foundries give one family (URW's OpenType and Type 1 files of a
                // fuller install), Qt adds the foundry: "Nimbus Roman [urw]".
                const QString csalad = betu.family().left(betu.family().indexOf(QStringLiteral(" [")));
                QCOMPARE(csalad, talpas);
                QVERIFY(csalad != FontconfigCsalad(QStringLiteral("sans-serif")));
            }
        }
    }

    // Every caption, label and number fits the place the style gives it at the window's
    // geometry, in the font the control really uses.
    void AFeliratokElfernekVezerloikben() {
        // The size something needs beside the size it has. All measurements are collected first
        // and compared in one loop at the end, so a few entries use the two numbers for edges
        // rather than sizes.
        struct Hely {
            QString mi;
            QSize kell, van;
        };
        std::vector<Hely> helyek;
        // The accelerator mark takes no room on the screen, so it is left out of the measured
        // width.
        const auto szoveg = [](const QAbstractButton* g) { return QString(g->text()).remove(u'&'); };

        for (QPushButton* gomb : {btLassan(), bbVege()}) {
            QStyleOptionButton opcio;
            opcio.initFrom(gomb);
            opcio.rect = gomb->rect();
            // The style is asked for the rectangle inside the button's frame, because the widget's
            // full size would hide a caption that runs into the border.
            const QRect belso = gomb->style()->subElementRect(QStyle::SE_PushButtonContents, &opcio, gomb);
            const QFontMetrics m(gomb->font());
            int kell =
                m.horizontalAdvance(szoveg(gomb)) + gomb->style()->pixelMetric(QStyle::PM_ButtonMargin);
            // This button draws its glyph beside the caption, so the glyph's width and the gap
            // after it are needed on top of the text.
            if (qobject_cast<TBitGomb*>(gomb)) kell += kBezaroJelSzeles + TBitGomb::Koz;
            helyek.push_back({gomb->objectName(), {kell, m.height()}, belso.size()});
        }
        // For a radio button the style's contents rectangle leaves out the round indicator, so the
        // text alone has to fit in it.
        for (QRadioButton* gomb : {rbMinKiv(), rbBeszur()}) {
            QStyleOptionButton opcio;
            opcio.initFrom(gomb);
            opcio.rect = gomb->rect();
            opcio.text = gomb->text();
            const QRect szovegHely =
                gomb->style()->subElementRect(QStyle::SE_RadioButtonContents, &opcio, gomb);
            const QFontMetrics m(gomb->font());
            helyek.push_back(
                {gomb->objectName(), {m.horizontalAdvance(szoveg(gomb)), m.height()}, szovegHely.size()});
        }
        auto* csoport = Vezerlo<QGroupBox>("rgPGombok");
        {
            QStyleOptionGroupBox opcio;
            opcio.initFrom(csoport);
            opcio.rect = csoport->rect();
            opcio.text = csoport->title();
            // The style places the caption according to the parts the option names; the label and
            // the frame are both asked for, as the box shows both.
            opcio.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect cim = csoport->style()->subControlRect(QStyle::CC_GroupBox, &opcio,
                                                               QStyle::SC_GroupBoxLabel, csoport);
            const QFontMetrics m(csoport->font());
            helyek.push_back({QStringLiteral("rgPGombok caption"),
                              {m.horizontalAdvance(csoport->title()), m.height()},
                              cim.size()});
            // both radio buttons inside the box, below its caption
            const QRect kliens = csoport->contentsRect();
            // Here the pairs are coordinates: the right and bottom edges of the radio button
            // against those of the box. QRect's right() and bottom() name the last pixel inside,
            // hence the 1 added on both sides.
            helyek.push_back({QStringLiteral("radio buttons in rgPGombok"),
                              {rbBeszur()->geometry().right() + 1, rbBeszur()->geometry().bottom() + 1},
                              {kliens.right() + 1, kliens.bottom() + 1}});
            // The caption's lower edge must not lie below the top of the first radio button. The
            // widths are both 0, which makes that half of the comparison hold by itself.
            helyek.push_back({QStringLiteral("caption above the radio buttons"),
                              {0, cim.bottom() + 1},
                              {0, rbMinKiv()->y()}});
        }
        {
            QStyleOptionFrame opcio;
            opcio.initFrom(edN());
            opcio.rect = edN()->rect();
            const QRect belso = edN()->style()->subElementRect(QStyle::SE_LineEditContents, &opcio, edN());
            const QFontMetrics m(edN()->font());
            // QLineEdit keeps 2 pixels left and right of the text and 1 above and below
            helyek.push_back({QStringLiteral("edN"),
                              {m.horizontalAdvance(QStringLiteral("10")) + 4, m.height() + 2},
                              belso.size()});
        }
        {
            auto* lbN = Vezerlo<QLabel>("lbN");
            const QFontMetrics m(lbN->font());
            // The room for this label ends where the edit box begins, whatever width the label
            // itself has.
            helyek.push_back({QStringLiteral("lbN before edN"),
                              {m.horizontalAdvance(lbN->text()), m.height()},
                              {edN()->x() - lbN->x(), lbN->height()}});
            const QFontMetrics mp(lbPerm()->font());
            // A permutation of 10 has these eleven digits in some order, so one of them can stand
            // for the longest text the label gets.
            const QString leghosszabb = QStringLiteral("Permutáció: 10987654321");
            // The room runs from the label's left edge to the window's right edge, since a width
            // the label was given earlier says nothing about where the text is cut off.
            helyek.push_back({QStringLiteral("lbPerm for N = 10 in the window"),
                              {mp.horizontalAdvance(leghosszabb), mp.height()},
                              {ablak_->width() - lbPerm()->x(), lbPerm()->height()}});
        }
        {
            // headers "10" in the header column, counts up to 2·9! in a data column
            const QFontMetrics m(Racs()->font());
            helyek.push_back({QStringLiteral("grid header 10"),
                              {m.horizontalAdvance(QStringLiteral("10")) + 4, m.height()},
                              {Racs()->verticalHeader()->width(), Racs()->rowHeight(0)}});
            // For N = 10 the 7,257,600 trials spread over ten places, which makes 725,760 a cell
            // on average: six digits, the widest kind of number the grid shows.
            helyek.push_back({QStringLiteral("grid count 725760"),
                              {m.horizontalAdvance(QStringLiteral("725760")) + 4, m.height()},
                              {Racs()->columnWidth(0), Racs()->rowHeight(0)}});
        }
        for (const Hely& h : helyek)
            QVERIFY2(h.kell.width() <= h.van.width() && h.kell.height() <= h.van.height(),
                     qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                    .arg(h.mi)
                                    .arg(h.kell.width())
                                    .arg(h.kell.height())
                                    .arg(h.van.width())
                                    .arg(h.van.height())));
    }

    void AzEnterFelengedeskorEpitEsFuttat() {
        // Press and release are sent apart to show which one acts. After the press there is still
        // no grid for an N and the first nine rows stand.
        QTest::keyPress(edN(), Qt::Key_Return);
        QCOMPARE(ablak_->ElozoN(), 0);
        QCOMPARE(Modell()->rowCount(), 9);
        QTest::keyRelease(edN(), Qt::Key_Return);
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}});
        // Enter ends the editing without moving the focus, so the user can type the next number
        // straight away.
        QCOMPARE(QApplication::focusWidget(), edN());

        // the keypad's Enter does the same, on release as well
        Beir(QStringLiteral("3"));
        QTest::keyPress(edN(), Qt::Key_Enter, Qt::KeypadModifier);
        // Still the N of the earlier run: the keypad's Enter has been pressed but not let go.
        QCOMPARE(ablak_->ElozoN(), 4);
        QTest::keyRelease(edN(), Qt::Key_Enter, Qt::KeypadModifier);
        EllenorizFutas(3);
        // Both runs are listed, as the second draws on from where the first stopped.
        EgyezikReferenciaval({{4, true}, {3, true}});

        // a held key's auto-repeat releases are no release of the key
        Beir(QStringLiteral("2"));
        QTest::sendKeyEvent(QTest::Release, edN(), Qt::Key_Return, QString(), Qt::NoModifier);
        EllenorizFutas(2);
    }

    void UjraUgyanazANSemmitSemValtoztat() {
        Megerosit(QStringLiteral("4"));
        EllenorizFutas(4);
        const TGyak elotte = ablak_->Gyak();
        const QString cimke = lbPerm()->text();
        // Set up after the first run, so any signal it catches comes from the repeats below.
        QSignalSpy valtozas(Modell(), &QAbstractItemModel::dataChanged);
        Megerosit(QStringLiteral("4"));
        // The converted number decides, not the text: "+4" is 4 again and changes nothing.
        Megerosit(QStringLiteral("+4"));
        Billentyu(Qt::Key_Tab);  // leaving the box
        QCOMPARE(QApplication::focusWidget(), btLassan());
        // Not one signal: the two confirmations and the Tab start neither a rebuild nor a run,
        // although each of them ends the editing.
        QCOMPARE(valtozas.count(), 0);
        QVERIFY(ablak_->Gyak().cella == elotte.cella);
        QCOMPARE(lbPerm()->text(), cimke);
        EgyezikReferenciaval({{4, true}});
    }

    void LegkisebbEsLegnagyobbN() {
        Megerosit(QStringLiteral("1"));
        EllenorizFutas(1);
        // N = 1 makes 2·1! = 2 trials, and both put the value 1 in place 1.
        QCOMPARE(Cella(1, 1), QStringLiteral("2"));
        QCOMPARE(lbPerm()->text(), QStringLiteral("Permutáció: 1"));

        // N = 10 only quietly: live it would take minutes
        QTest::mouseClick(btLassan(), Qt::LeftButton);
        QVERIFY(!btLassan()->isEnabled());
        Megerosit(QStringLiteral("10"));
        EllenorizFutas(10);
        QCOMPARE(Fej(10, Qt::Horizontal), QStringLiteral("10"));
        QCOMPARE(Fej(10, Qt::Vertical), QStringLiteral("10"));
        // The prefix has 12 characters and the values 1 to 10 have 11 digits, nine of one digit
        // and one of two.
        QCOMPARE(lbPerm()->text().size(), 12 + 11);
        EgyezikReferenciaval({{1, true}, {10, true}});
    }

    void AtalakitasAMezoben_data() {
        // Each row gives a text and the N it must lead to. The accepted ones avoid 3, the size in
        // force before the text is entered, so that acceptance shows as a change.
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<int>("n");  // 0: rejected
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("11") << "11" << 0;
        QTest::newRow("-3") << "-3" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("zaro szokoz") << "4 " << 0;
        QTest::newRow("ures") << "" << 0;
        QTest::newRow("2147483648") << "2147483648" << 0;
        // This one still fits into 32 bits and converts, while 2147483648 above does not; the
        // first is refused for lying outside 1 to 10, the second for being no number.
        QTest::newRow("-2147483648") << "-2147483648" << 0;
        // 255 blanks and a digit make 256 characters, one more than the conversion takes; the next
        // row with 254 blanks has 255 and passes.
        QTest::newRow("256 karakter") << QString(255, u' ') + u'5' << 0;
        QTest::newRow("255 karakter") << QString(254, u' ') + u'5' << 5;
        QTest::newRow("+5") << "+5" << 5;
        QTest::newRow("05") << "05" << 5;
        QTest::newRow("$5") << "$5" << 5;
        QTest::newRow("0x5") << "0x5" << 5;
        QTest::newRow("&5") << "&5" << 5;
        QTest::newRow("vezeto szokoz") << " 5" << 5;
        QTest::newRow("vezeto tab") << "\t5" << 5;
        // Binary 101 is 4 + 1 = 5. The row after it reaches the upper limit in hexadecimal, where
        // A is 10.
        QTest::newRow("%101") << "%101" << 5;
        QTest::newRow("$A") << "$A" << 10;
    }
    void AtalakitasAMezoben() {
        QFETCH(QString, szoveg);
        QFETCH(int, n);
        // Starting from 3 keeps the outcomes apart: a refusal puts "4" into the box while N stays
        // 3.
        Megerosit(QStringLiteral("3"));
        EllenorizFutas(3);
        const TGyak elotte = ablak_->Gyak();
        QTest::mouseClick(btLassan(), Qt::LeftButton);  // quiet, so N = 10 is quick
        edN()->setFocus();
        // Set directly instead of typed, because a tab sent as a key would move the focus instead
        // of entering the text.
        edN()->setText(szoveg);
        QTest::keyClick(edN(), Qt::Key_Return);
        if (n == 0) {
            QVERIFY(Piros());
            QCOMPARE(edN()->text(), QStringLiteral("4"));
            QCOMPARE(QApplication::focusWidget(), edN());
            // The refused text leaves both the number in force and the size of the grid as they
            // were, although the box now shows "4".
            QCOMPARE(ablak_->N(), 3);
            QCOMPARE(ablak_->ElozoN(), 3);
            QVERIFY(ablak_->Gyak().cella == elotte.cella);
            QCOMPARE(Modell()->rowCount(), 3);
            QVERIFY(!ablak_->Lassan());  // a rejection leaves live mode alone
        } else {
            QVERIFY(Ablakszin());
            QCOMPARE(ablak_->N(), n);
            // This check also asks for live mode to be back, so it shows that the quiet run asked
            // for above has been used up.
            EllenorizFutas(n);
        }
    }

    void ElutasitasUtanUgyanazANPirosMarad() {
        Megerosit(QStringLiteral("4"));
        Kivar();
        const TGyak elotte = ablak_->Gyak();
        // A refusal puts "4" back, which here is also the N in force. Confirming it asks for no
        // change, so the red stays; only a different valid number brings the normal colour back.
        Megerosit(QStringLiteral("abc"));
        QVERIFY(Piros());
        QCOMPARE(edN()->text(), QStringLiteral("4"));
        QTest::keyClick(edN(), Qt::Key_Return);  // the "4" the box now shows
        QVERIFY(Piros());
        QVERIFY(ablak_->Gyak().cella == elotte.cella);
        Megerosit(QStringLiteral("5"));
        QVERIFY(Ablakszin());
        EllenorizFutas(5);
        // Two runs and no third: had the confirmed "4" run as well, the draws of N = 5 would have
        // begun later in the sequence and the counts would differ.
        EgyezikReferenciaval({{4, true}, {5, true}});
    }

    void AFokuszVesztesekoriElutasitasMegtartjaAFokuszt() {
        // The box is left by Tab with a bad text. The focus must come back to it, so that the user
        // can correct the text without clicking.
        Beir(QStringLiteral("x"));
        Billentyu(Qt::Key_Tab);
        QVERIFY(Piros());
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(ablak_->ElozoN(), 0);
    }

    void ModszerValtogatas() {
        Megerosit(QStringLiteral("4"));
        Kivar();
        QSignalSpy minKivKatt(rbMinKiv(), &QRadioButton::clicked);
        QTest::mouseClick(rbBeszur(), Qt::LeftButton);
        // The other radio button loses its mark through this click, but that is no click on it:
        // clicked stays silent, and only the chosen method's handler is called.
        QCOMPARE(minKivKatt.count(), 0);
        QVERIFY(!ablak_->MinKiv());
        EllenorizFutas(4);
        // The second run uses the other method but draws on from where the first stopped.
        EgyezikReferenciaval({{4, true}, {4, false}});

        const TGyak elotte = ablak_->Gyak();
        QTest::mouseClick(rbBeszur(), Qt::LeftButton);  // the method in force: nothing
        QVERIFY(ablak_->Gyak().cella == elotte.cella);

        QTest::mouseClick(rbMinKiv(), Qt::LeftButton);
        QVERIFY(ablak_->MinKiv());
        EllenorizFutas(4);
        // Three runs for four actions: the click on the method already in force is not among them,
        // and an extra run there would have shifted the draws of the last one.
        EgyezikReferenciaval({{4, true}, {4, false}, {4, true}});
    }

    void ModszerValtasElutasitottSzoveggel() {
        Megerosit(QStringLiteral("4"));
        Kivar();
        const TGyak elotte = ablak_->Gyak();
        // Leaving the box with "4" still in it asks for nothing new. The bad text is put in
        // afterwards, so no end of editing has seen it when the radio button is clicked.
        rbBeszur()->setFocus();  // the box has been left already, its text still bad
        edN()->setText(QStringLiteral("abc"));
        QTest::mouseClick(rbBeszur(), Qt::LeftButton);
        // The method changes even though the number is refused; only the run is withheld.
        QVERIFY(!ablak_->MinKiv());
        QVERIFY(Piros());
        QCOMPARE(edN()->text(), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), edN());
        // The grid's N is forgotten while its counts stay on show. That is what makes the "4"
        // confirmed next start a run, though 4 is also the size on the screen; otherwise the new
        // method would never be used for it.
        QCOMPARE(ablak_->ElozoN(), 0);
        QVERIFY(ablak_->Gyak().cella == elotte.cella);

        QTest::keyClick(edN(), Qt::Key_Return);  // "4" again, the grid showing 4 already
        QVERIFY(Ablakszin());
        EllenorizFutas(4);
        EgyezikReferenciaval({{4, true}, {4, false}});
    }

    void ABejeloltRadiogombraKattintasIsKattint() {
        Megerosit(QStringLiteral("3"));
        QSignalSpy minKivKatt(rbMinKiv(), &QRadioButton::clicked);
        QSignalSpy beszurKatt(rbBeszur(), &QRadioButton::clicked);
        QVERIFY(rbMinKiv()->isChecked());
        QTest::mouseClick(rbMinKiv(), Qt::LeftButton);
        // A radio button signals clicked even when it is already marked, so the handler is called
        // and has to see for itself that the method is unchanged.
        QCOMPARE(minKivKatt.count(), 1);
        QCOMPARE(beszurKatt.count(), 0);
        QVERIFY(rbMinKiv()->isChecked());
        QVERIFY(ablak_->MinKiv());
        EgyezikReferenciaval({{3, true}});  // a click on the method in force makes no run
    }

    void CsendesFutasKetFutasKoztiKattintasra() {
        Megerosit(QStringLiteral("4"));
        EllenorizFutas(4);
        QTest::mouseClick(btLassan(), Qt::LeftButton);
        QVERIFY(!btLassan()->isEnabled());
        // The click only arms the next run and disables the button. Nothing is running yet, and no
        // run starts from it.
        QVERIFY(!ablak_->Lassan());
        QTest::mouseClick(btLassan(), Qt::LeftButton);  // disabled: takes no click
        QVERIFY(!ablak_->Lassan());

        QSignalSpy valtozas(Modell(), &QAbstractItemModel::dataChanged);
        Megerosit(QStringLiteral("5"));
        EllenorizFutas(5);
        QCOMPARE(valtozas.count(), 1);  // one refresh of the whole table, none per position
        EgyezikReferenciaval({{4, true}, {5, true}});

        // the next run is live again: every position shows
        valtozas.clear();
        Megerosit(QStringLiteral("3"));
        Kivar();
        // Live, N = 3 has 12 trials of 3 positions, which makes 36 signals; the refresh that a
        // quiet run has too makes 37.
        QCOMPARE(valtozas.count(), KiserletSzam(3) * 3 + 1);
    }

    void CsendesFutasFutasKozbeniKattintasra() {
        // Tells whether the action inside the run took place at all. The locals are captured by
        // reference and stay valid because Kivar waits for the run before the function ends.
        int lepes = 0;
        QString cimkeKozben;
        bool tiltvaKozben = false;
        FutasKozben(Modell(), [&] {
            cimkeKozben = lbPerm()->text();
            QTest::mouseClick(btLassan(), Qt::LeftButton);
            tiltvaKozben = !btLassan()->isEnabled();
            lepes = 1;
        });
        QSignalSpy valtozas(Modell(), &QAbstractItemModel::dataChanged);
        Megerosit(QStringLiteral("5"));
        Kivar();
        QCOMPARE(lepes, 1);
        QVERIFY(tiltvaKozben);
        // the first value is on the label before events are processed
        QCOMPARE(cimkeKozben.size(), 13);
        QVERIFY(valtozas.count() < 10);  // one cell, then the whole table at the end
        EllenorizFutas(5);
        // Turning quiet halfway changes what is shown, not what is drawn: the result is that of
        // one whole run.
        EgyezikReferenciaval({{5, true}});
    }

    void AFutoCimkeErtekenkentNo() {
        std::vector<QString> cimkek;
        bool elkezdodott = false;
        // The window counts as running before its first position is recorded, while the label
        // still shows the older text. Samples are therefore taken only once the first change has
        // come.
        connect(Modell(), &QAbstractItemModel::dataChanged, this, [&] { elkezdodott = true; });
        QTimer figyelo;
        connect(&figyelo, &QTimer::timeout, this, [&] {
            if (elkezdodott && ablak_->Fut()) cimkek.push_back(lbPerm()->text());
        });
        // An interval of 0 fires on each pass of the event loop, and a live run lets events
        // through after each value, so every stage of the label is seen.
        figyelo.start(0);
        Megerosit(QStringLiteral("3"));
        Kivar();
        figyelo.stop();
        // 12 trials with 3 values each give at least 36 samples.
        QVERIFY(cimkek.size() >= static_cast<std::size_t>(KiserletSzam(3)) * 3);
        for (const QString& c : cimkek) {
            // Between one and three values after the prefix of 12 characters: the label starts
            // over with each trial and does not grow from one to the next.
            QVERIFY2(c.size() >= 13 && c.size() <= 15, qPrintable(c));
        }
        QCOMPARE(cimkek.front().size(), 13);
        QCOMPARE(cimkek.back(), lbPerm()->text());
    }

    // Another window follows the run through FutasValtozott and FutasAllapot alone: a rebuild,
    // then every live trial, then the quiet stretch after Csendben; each state agrees in its
    // table, its orders and its trial count, and the last one is the table on show.
    void AFutasAllapotaMindenProbaUtan_data() {
        // The three rows cover a run live throughout, one turned quiet on its way and one quiet
        // from the start.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("csendesProbatol");  // -1: live to the end
        QTest::newRow("elo N = 3") << 3 << -1;
        QTest::newRow("elo N = 4, csendes a 7. probatol") << 4 << 7;
        QTest::newRow("N = 6, csendes az elejetol") << 6 << 0;
    }
    void AFutasAllapotaMindenProbaUtan() {
        QFETCH(int, n);
        QFETCH(int, csendesProbatol);
        // The accelerator is used here because a mouse click or a Tab would end the editing and
        // start a run of 4 first.
        if (csendesProbatol == 0) Billentyu(Qt::Key_C, Qt::AltModifier);  // leaves the box its focus
        std::vector<TFutasAllapot> allapotok;
        // Each signal keeps a copy of the state at that moment. The checks after the run show that
        // these copies did not go on changing with the window's table.
        connect(ablak_.get(), &TfmZorvanto::FutasValtozott, this, [&] {
            allapotok.push_back(ablak_->FutasAllapot());
            // For -1 and 0 this does not come into play. For 7 the click is posted when seven
            // trials are recorded and acts once the signal has been handled, before the eighth is
            // reported.
            if (allapotok.back().rogzitett == csendesProbatol && csendesProbatol > 0)
                QTimer::singleShot(0, this, [&] { QTest::mouseClick(btLassan(), Qt::LeftButton); });
        });
        // A window that has run nothing reports N = 0.
        QCOMPARE(ablak_->FutasAllapot().n, 0);
        Megerosit(QString::number(n));
        EllenorizFutas(n);

        const std::int64_t osszes = KiserletSzam(n);
        // The number of trials reported one by one: all 12 for the live N = 3, 7 for the second
        // row and none for the third.
        const std::size_t eloben = csendesProbatol < 0 ? static_cast<std::size_t>(osszes)
                                                       : static_cast<std::size_t>(csendesProbatol);
        // One state for the rebuild, one for each live trial and, if part of the run was quiet,
        // one for that whole part: 1 + 12 = 13, 1 + 7 + 1 = 9 and 1 + 0 + 1 = 2.
        QCOMPARE(allapotok.size(), 1 + eloben + (csendesProbatol < 0 ? 0 : 1));
        for (std::size_t i = 0; i < allapotok.size(); ++i) {
            const TFutasAllapot& a = allapotok[i];
            QCOMPARE(a.n, n);
            QVERIFY(a.minKiv);
            // Even the last state is sent while the run still counts as running; the end shows
            // only when the state is asked for afterwards.
            QVERIFY(a.fut);
            // State i holds i trials, from 0 for the empty table onwards. The state after a quiet
            // stretch jumps to the total, in the second row from 7 to 48.
            QCOMPARE(a.rogzitett, i < 1 + eloben ? static_cast<std::int64_t>(i) : osszes);
            QVERIFY(a.sorrendek && a.sorrendek->N() == n);
            for (int v = 1; v <= n; ++v) {
                std::int64_t sor = 0;
                for (int p = 1; p <= n; ++p) sor += a.gyak(v, p);
                // Each trial places every value once, so after i trials each value's counts add up
                // to i. A state sent in the middle of a trial would fail this.
                QCOMPARE(sor, a.rogzitett);
            }
        }
        // The orders are the window's own counts, read at the end: one per trial.
        std::uint64_t sorrendDb = 0;
        for (const std::uint32_t d : ablak_->FutasAllapot().sorrendek->Darabok()) sorrendDb += d;
        QCOMPARE(sorrendDb, static_cast<std::uint64_t>(osszes));
        QCOMPARE(allapotok.back().gyak.cella, ablak_->Gyak().cella);
        const TFutasAllapot vege = ablak_->FutasAllapot();
        QVERIFY(!vege.fut);
        QCOMPARE(vege.rogzitett, osszes);
        // The last permutation in the state is the one on the label.
        QCOMPARE(Cimke(vege.utolso, n), lbPerm()->text());
        EgyezikReferenciaval({{n, true}});
    }

    void UjNFutasKozbenElobbBefejeziAzt_data() {
        QTest::addColumn<int>("elso");
        QTest::addColumn<int>("masodik");
        QTest::newRow("kisebb") << 4 << 3;
        QTest::newRow("nagyobb") << 3 << 5;
    }
    void UjNFutasKozbenElobbBefejeziAzt() {
        QFETCH(int, elso);
        QFETCH(int, masodik);
        // The -1 would stay if the action inside the run never took place, and the comparison with
        // the first N would then fail.
        int sorokKozben = -1;
        bool futKozben = false;
        FutasKozben(Modell(), [&] {
            // Confirmed while the first run is in progress: the new number is only noted, and the
            // rebuild waits until that run has stopped.
            Megerosit(QString::number(masodik));
            // nothing rebuilt or run in here: the running run is still the first one
            sorokKozben = Modell()->rowCount();
            futKozben = ablak_->Fut();
        });
        Megerosit(QString::number(elso));
        Kivar();
        QCOMPARE(sorokKozben, elso);
        QVERIFY(futKozben);
        QCOMPARE(ablak_->N(), masodik);
        EllenorizFutas(masodik);
        // The first run counts with its single trial. In the row 4, 3 the reference draws one
        // trial of 4 and then the 12 trials of 3.
        EgyezikReferenciaval({{elso, true, true}, {masodik, true}});
    }

    void ModszerValtasFutasKozben() {
        // Must be set up before the run begins, as it waits for the run's first change.
        FutasKozben(Modell(), [&] { QTest::mouseClick(rbBeszur(), Qt::LeftButton); });
        Megerosit(QStringLiteral("4"));
        Kivar();
        QVERIFY(!ablak_->MinKiv());
        EllenorizFutas(4);
        // The run with the old method stops after one trial, and a whole run with the new one
        // follows by itself, without another action by the user.
        EgyezikReferenciaval({{4, true, true}, {4, false}});

        // back to the earlier method during the run a change started: seen as the change it
        // is, so the table ends holding one whole run of that method alone
        FutasKozben(Modell(), [&] { QTest::mouseClick(rbBeszur(), Qt::LeftButton); });
        QTest::mouseClick(rbMinKiv(), Qt::LeftButton);
        Kivar();
        QVERIFY(!ablak_->MinKiv());
        EllenorizFutas(4);
        // The whole history of this window: 1, 48, 1 and 48 trials. The two single ones leave no
        // count in the table, but their draws come before those of the last run.
        EgyezikReferenciaval({{4, true, true}, {4, false}, {4, true, true}, {4, false}});
    }

    void ElutasitottNFutasKozbenHagyjaFutni() {
        // Zero converts but lies outside the range. A refusal in the middle of a run is no change,
        // so the run is not cut short.
        FutasKozben(Modell(), [&] { Megerosit(QStringLiteral("0")); });
        Megerosit(QStringLiteral("4"));
        Kivar();
        QVERIFY(Piros());
        QCOMPARE(ablak_->N(), 4);
        EllenorizFutas(4);
        // One entry without the early end: the run went through all its 48 trials.
        EgyezikReferenciaval({{4, true}});
    }

    void BezarasFutasKozbenCsendbenBefejeziAzt_data() {
        // The number selects the way of closing in the test below: 0 for close(), 1 for the
        // accelerator, 2 for the mouse and any other for Enter on the button.
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("n");
        QTest::newRow("bezarasi keres") << 0 << 4;
        QTest::newRow("Alt+V") << 1 << 4;
        QTest::newRow("kattintas a Vegen") << 2 << 4;
        QTest::newRow("Enter a Vegen") << 3 << 4;
        // hours live: the rest of its 7,257,600 trials goes quiet, with the same draws
        QTest::newRow("bezarasi keres, N = 10") << 0 << 10;
    }
    void BezarasFutasKozbenCsendbenBefejeziAzt() {
        QFETCH(int, mod);
        QFETCH(int, n);
        // As in the program: the run is started from the event loop, and the loop must end
        // with status 0 once the run is over. A loop that never ends fails by the CTest timeout.
        QSignalSpy utolso(qApp, &QGuiApplication::lastWindowClosed);
        bool lathatoKozben = false;
        bool futottKozben = false;
        QSignalSpy valtozas(Modell(), &QAbstractItemModel::dataChanged);
        // Nothing may start before exec does, so the first action waits in the event queue. It
        // sets up the closing first and then confirms the number, which starts the run.
        QTimer::singleShot(0, this, [&] {
            FutasKozben(Modell(), [&] {
                if (mod == 0) {
                    ablak_->close();
                } else if (mod == 1) {
                    Billentyu(Qt::Key_V, Qt::AltModifier);
                } else if (mod == 2) {
                    QTest::mouseClick(bbVege(), Qt::LeftButton);
                } else {
                    // Moving the focus ends the box's editing too, but with the N already in
                    // force, so the run is not disturbed. The Enter then reaches the button.
                    bbVege()->setFocus();
                    Billentyu(Qt::Key_Return);
                }
                // Read right after the request: the window stays open and the run goes on, since
                // closing waits until the run is complete.
                lathatoKozben = ablak_->isVisible();
                futottKozben = ablak_->Fut();
                // Forgets the signals from before the request, so the bound checked after the loop
                // covers what came later.
                valtozas.clear();
            });
            Megerosit(QString::number(n));
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(lathatoKozben);
        QVERIFY(futottKozben);
        QVERIFY(!ablak_->isVisible());
        QCOMPARE(utolso.count(), 1);
        // the rest of the current trial and the whole table once at the end: quiet
        QVERIFY2(valtozas.count() <= n + 1, qPrintable(QString::number(valtozas.count())));
        // The table is complete although the window is already hidden; closing hurried the run but
        // did not cut it short.
        EllenorizFutas(n);
        EgyezikReferenciaval({{n, true}});
    }

    void AltVAMezobenEditingDoneNelkulZar() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        // Records each change of focus in the application, so that a short visit to the button
        // would be noticed as well.
        QSignalSpy fokusz(qApp, &QApplication::focusChanged);
        Beir(QStringLiteral("5"));
        Billentyu(Qt::Key_V, Qt::AltModifier);
        QVERIFY(!ablak_->isVisible());
        QCOMPARE(kesz.count(), 0);
        // The "5" in the box is dropped: the accelerator leaves the focus where it is, so the box
        // is not left and its text is not taken over.
        QCOMPARE(ablak_->ElozoN(), 0);
        QCOMPARE(Modell()->rowCount(), 9);
        // The second argument of focusChanged is the widget that gets the focus; it must not be
        // the close button at any time.
        for (const auto& valtas : fokusz) QVERIFY(valtas.at(1).value<QWidget*>() != bbVege());
    }

    // The press moves the focus, the editing is done and the grid rebuilt at once; the run
    // follows from the event loop, and the click, whole, closes the window after it.
    void EgerAVegeGombonElobbBefejeziASzerkesztest() {
        Beir(QStringLiteral("5"));
        QSignalSpy valtozas(Modell(), &QAbstractItemModel::dataChanged);
        QTest::mouseClick(bbVege(), Qt::LeftButton);
        // Five rows already, before the event loop has run: the press rebuilt the grid.
        QCOMPARE(Modell()->rowCount(), 5);
        // Counts as running although no trial has been drawn yet, and this is what makes the click
        // put the closing off instead of closing at once.
        QVERIFY(ablak_->Fut());
        QVERIFY(ablak_->isVisible());
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!ablak_->isVisible());
        QCOMPARE(valtozas.count(), 1);  // quiet from its start: closing was asked for first
        EllenorizFutas(5);
        EgyezikReferenciaval({{5, true}});
    }

    // Typing replaces the box's text whenever the box got the focus at start, back after a
    // refusal, or by Tab; a click into it places the cursor instead.
    void AFokuszKijeloliAMezoSzoveget() {
        // The "4" shown at the start is selected, so the first digit typed replaces it.
        QTest::keyClick(edN(), Qt::Key_5);
        QCOMPARE(edN()->text(), QStringLiteral("5"));

        QTest::keyClick(edN(), Qt::Key_X);
        QTest::keyClick(edN(), Qt::Key_Return);  // "5x": refused
        QVERIFY(Piros());
        // The refusal put "4" back and selected it. Without the selection the box would now read
        // "43" or "34".
        QTest::keyClick(edN(), Qt::Key_3);
        QCOMPARE(edN()->text(), QStringLiteral("3"));
        QTest::keyClick(edN(), Qt::Key_Return);
        EllenorizFutas(3);

        // Three steps lead through the two push buttons and back to the box, where the text is
        // selected again.
        Billentyu(Qt::Key_Tab);
        Billentyu(Qt::Key_Tab);
        Billentyu(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edN());
        QTest::keyClick(edN(), Qt::Key_2);
        QCOMPARE(edN()->text(), QStringLiteral("2"));

        // The same round backwards. Leaving the box with "2" in it has also asked for a run, which
        // is checked at the end of the round.
        Billentyu(Qt::Key_Backtab, Qt::ShiftModifier);
        Billentyu(Qt::Key_Backtab, Qt::ShiftModifier);
        Billentyu(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(edN()->selectedText(), QStringLiteral("2"));
        EllenorizFutas(2);

        QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        // The click lands near the right edge, behind the text. The cursor goes after the "2" and
        // nothing is selected, so the next digit is added to make "21".
        QTest::mouseClick(edN(), Qt::LeftButton, {}, QPoint(edN()->width() - 5, edN()->height() / 2));
        QCOMPARE(QApplication::focusWidget(), edN());
        QVERIFY(!edN()->hasSelectedText());
        QTest::keyClick(edN(), Qt::Key_1);
        QCOMPARE(edN()->text(), QStringLiteral("21"));
    }

    void EnterEsSzokozKattintAFokuszaltGombon_data() {
        QTest::addColumn<QString>("gomb");
        QTest::addColumn<int>("billentyu");
        QTest::addColumn<int>("mod");
        // Three controls and three keys make nine rows. Keys and modifiers travel as int and are
        // turned back into Qt's types in the test.
        for (const char* gomb : {"btLassan", "bbVege", "rbMinKiv"}) {
            QTest::addRow("%s Enter", gomb) << gomb << int{Qt::Key_Return} << int{Qt::NoModifier};
            QTest::addRow("%s szamblokk Enter", gomb)
                << gomb << int{Qt::Key_Enter} << int{Qt::KeypadModifier};
            QTest::addRow("%s szokoz", gomb) << gomb << int{Qt::Key_Space} << int{Qt::NoModifier};
        }
    }
    void EnterEsSzokozKattintAFokuszaltGombon() {
        QFETCH(QString, gomb);
        QFETCH(int, billentyu);
        QFETCH(int, mod);
        auto* g = Vezerlo<QAbstractButton>(qPrintable(gomb));
        // Taking the focus from the box ends its editing and starts a run of 4. That has to be
        // over before the click is tested, so that its effect is not mixed up with the run.
        g->setFocus();
        EllenorizFutas(4);  // the box was left
        QSignalSpy katt(g, &QAbstractButton::clicked);
        const auto k = static_cast<Qt::Key>(billentyu);
        const auto m = static_cast<Qt::KeyboardModifiers>(mod);
        // down on the press, a held key's repeats click nothing, clicked on the release
        QTest::keyPress(g, k, m);
        // A second press without a release between them, as from a key held down; it must not
        // click.
        QTest::sendKeyEvent(QTest::Press, g, k, QString(), m);
        QCOMPARE(katt.count(), 0);
        QTest::keyRelease(g, k, m);
        // One click for the whole sequence, made by the release.
        QCOMPARE(katt.count(), 1);
        if (g == btLassan()) QVERIFY(!ablak_->Lassan());
        // The click does its usual work and is more than a signal: this button closes the window,
        // and the other one turns live mode off.
        if (g == bbVege()) QVERIFY(!ablak_->isVisible());
    }

    void AltSemmitNemNevezoBetuvelSemmitSemTesz() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        // Two letters that no caption names, a digit and a punctuation mark, each with Alt and
        // with Alt+Shift. None of them may type, close, change the mode or end the editing.
        for (const Qt::Key k : {Qt::Key_X, Qt::Key_B, Qt::Key_5, Qt::Key_Period})
            for (const Qt::KeyboardModifiers m :
                 {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier})
                QTest::keyClick(edN(), k, m);
        QCOMPARE(edN()->text(), QStringLiteral("4"));
        QVERIFY(ablak_->isVisible());
        QVERIFY(ablak_->Lassan());
        QCOMPARE(kesz.count(), 0);
        QTest::keyClick(edN(), Qt::Key_X);  // without Alt it is input
        QCOMPARE(edN()->text(), QStringLiteral("x"));
    }

    void ARacsMasolasa_data() {
        QTest::addColumn<QRect>("kijeloles");  // cells (column, row) from 1, as the user sees them
        QTest::addColumn<bool>("insertTel");
        QTest::addColumn<QRect>("masolt");
        // The rectangle is column, row, width and height: columns 2 to 3 and rows 1 to 3.
        QTest::newRow("teglalap, Ctrl+C") << QRect(2, 1, 2, 3) << false << QRect(2, 1, 2, 3);
        QTest::newRow("egy sor, Ctrl+Insert") << QRect(1, 3, 4, 1) << true << QRect(1, 3, 4, 1);
        // One selected cell stands for no choice, so all four columns and rows are expected.
        QTest::newRow("egy cella: az egesz tabla") << QRect(3, 3, 1, 1) << false << QRect(1, 1, 4, 4);
    }
    void ARacsMasolasa() {
        QFETCH(QRect, kijeloles);
        QFETCH(bool, insertTel);
        QFETCH(QRect, masolt);
        Megerosit(QStringLiteral("4"));
        EllenorizFutas(4);
        const auto cellaKozep = [this](int p, int v) {
            return Racs()->visualRect(Modell()->index(v - 1, p - 1)).center();
        };
        // Pressed on one corner, moved and released on the opposite one, which selects the
        // rectangle as a user's drag does. For a single cell the two corners are the same point.
        QTest::mousePress(Racs()->viewport(), Qt::LeftButton, {},
                          cellaKozep(kijeloles.left(), kijeloles.top()));
        QTest::mouseMove(Racs()->viewport(), cellaKozep(kijeloles.right(), kijeloles.bottom()));
        QTest::mouseRelease(Racs()->viewport(), Qt::LeftButton, {},
                            cellaKozep(kijeloles.right(), kijeloles.bottom()));
        // Emptied first, or text left by an earlier row could be taken for the result.
        QApplication::clipboard()->clear();
        QTest::keyClick(Racs(), insertTel ? Qt::Key_Insert : Qt::Key_C, Qt::ControlModifier);

        // Built from the window's own counts and not from the grid's model, so the comparison
        // covers both the numbers and the layout of the copied text.
        QString vart;
        for (int p = masolt.left(); p <= masolt.right(); ++p) vart += u'\t' + QString::number(p);
        vart += u'\n';
        for (int v = masolt.top(); v <= masolt.bottom(); ++v) {
            vart += QString::number(v);
            for (int p = masolt.left(); p <= masolt.right(); ++p)
                vart += u'\t' + QString::number(ablak_->Gyak()(v, p));
            vart += u'\n';
        }
        QCOMPARE(QApplication::clipboard()->text(), vart);
    }

    // The grid's menu begins with its own "Másolás", which holds Ctrl+C and Ctrl+Insert and
    // shows the first; an action another window adds comes after it, and the copy action copies.
    void ARacsMenujeAMasolassalKezdodik() {
        Megerosit(QStringLiteral("3"));
        EllenorizFutas(3);
        QAction masik(QStringLiteral("Elemzés"));
        ablak_->RacsMenube(&masik);
        const QList<QAction*> menu = Racs()->actions();
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu[0]->objectName(), QStringLiteral("acMasolas"));
        QCOMPARE(menu[0]->text(), QStringLiteral("&Másolás"));
        QCOMPARE(menu[0]->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C),
                                                            QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
        QVERIFY(menu[0]->isShortcutVisibleInContextMenu());
        QCOMPARE(menu[1], &masik);
        QCOMPARE(Racs()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QApplication::clipboard()->clear();
        menu[0]->trigger();
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("\t1\t2\t3\n1\t")));
        QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 4);
    }

    void AltCKattintAFokuszMozgatasaNelkul() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        Billentyu(Qt::Key_C, Qt::AltModifier);
        QVERIFY(!ablak_->Lassan());  // clicked at once, not after a delay
        QVERIFY(!btLassan()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(kesz.count(), 0);
        // Shift does not matter for an accelerator. A disabled button swallows its letter, so it
        // is neither clicked again nor typed into the box.
        Billentyu(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier);  // disabled: ignored
        QVERIFY(!ablak_->Lassan());
        QCOMPARE(QApplication::focusWidget(), edN());
        QCOMPARE(edN()->text(), QStringLiteral("4"));
    }

    void AMezobenABetukBemenetek() {
        // End takes the selection away, so the letters are added after the "4" instead of
        // replacing it.
        Billentyu(Qt::Key_End);
        // The letters of both accelerators, small and capital: without Alt they are plain input as
        // long as the box has the focus.
        QTest::keyClicks(edN(), QStringLiteral("vVcC"));
        QCOMPARE(edN()->text(), QStringLiteral("4vVcC"));
        QVERIFY(ablak_->isVisible());
        QVERIFY(ablak_->Lassan());
    }

    void BetuEgyedulGombon_data() {
        QTest::addColumn<QString>("fokusz");
        QTest::addColumn<bool>("shiftTel");
        QTest::newRow("btLassan v") << "btLassan" << false;
        QTest::newRow("btLassan V") << "btLassan" << true;
        QTest::newRow("rbMinKiv v") << "rbMinKiv" << false;
        QTest::newRow("rbBeszur V") << "rbBeszur" << true;
    }
    void BetuEgyedulGombon() {
        QFETCH(QString, fokusz);
        QFETCH(bool, shiftTel);
        auto* gomb = ablak_->findChild<QAbstractButton*>(fokusz);
        QVERIFY(gomb);
        gomb->setFocus();  // the box is left: a run of 4 first
        QCOMPARE(QApplication::focusWidget(), gomb);
        EllenorizFutas(4);
        // Noted so that the letter can be shown to act on the button it names and not on the radio
        // button that has the focus.
        const bool minKiv = ablak_->MinKiv();
        Billentyu(Qt::Key_C, shiftTel ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!ablak_->Lassan());
        QCOMPARE(ablak_->MinKiv(), minKiv);
        if (gomb == btLassan()) {
            // the click disables btLassan, whose focus goes to the box rather than to "Vége":
            // the next letter is typed there
            QCOMPARE(QApplication::focusWidget(), edN());
            Billentyu(Qt::Key_V, shiftTel ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(ablak_->isVisible());
            QVERIFY2(edN()->text().endsWith(u'v', Qt::CaseInsensitive), qPrintable(edN()->text()));
            return;
        }
        // A radio button keeps the focus through the accelerator's click, so the next letter is
        // still an accelerator and closes the window.
        QCOMPARE(QApplication::focusWidget(), gomb);
        Billentyu(Qt::Key_V, shiftTel ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!ablak_->isVisible());
    }

    void ATabSorrendKorbeJarAHaromMegallon() {
        QList<QWidget*> ut;
        // Six steps make two full rounds, which shows that the order closes on itself. The radio
        // buttons and the grid are not among the stops.
        for (int i = 0; i < 6; ++i) {
            Billentyu(Qt::Key_Tab);
            ut << QApplication::focusWidget();
        }
        QCOMPARE(ut, (QList<QWidget*>{btLassan(), bbVege(), edN(), btLassan(), bbVege(), edN()}));
        EllenorizFutas(4);  // leaving the box ended its editing
        ut.clear();
        for (int i = 0; i < 3; ++i) {
            Billentyu(Qt::Key_Backtab, Qt::ShiftModifier);
            ut << QApplication::focusWidget();
        }
        // Backwards from the box, the same three stops come in reverse.
        QCOMPARE(ut, (QList<QWidget*>{bbVege(), btLassan(), edN()}));

        // from the grid or a radio button, reached by mouse, Tab goes on to a stop
        QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(QApplication::focusWidget(), Racs());
        Billentyu(Qt::Key_Tab);
        // The list still holds the three stops of the backward round. Which of them comes next is
        // left open.
        QVERIFY(ut.contains(QApplication::focusWidget()));
    }

    void AFokuszMozgasaAblakbanBefejeziASzerkesztest() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        // The click gives the grid the focus and so ends the editing; the "4" is confirmed and its
        // run starts.
        QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(kesz.count(), 1);
        EllenorizFutas(4);
        edN()->setFocus();
        QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(kesz.count(), 2);  // unchanged text too

        // another window taking over for a while ends nothing: "1" may yet become "10"
        edN()->setFocus();
        Beir(QStringLiteral("1"));
        QWidget masik;
        masik.setGeometry(0, 0, 50, 50);
        masik.show();
        masik.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&masik));
        // Still 2: switching to another window did not end the editing, though the box lost the
        // focus for a while.
        QCOMPARE(kesz.count(), 2);
        ablak_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ablak_.get()));
        QCOMPARE(QApplication::focusWidget(), edN());
        // Coming back may leave the text selected. End puts the cursor behind the "1", so the "0"
        // makes it "10".
        QTest::keyClick(edN(), Qt::Key_End);
        QTest::keyClicks(edN(), QStringLiteral("0"));
        QTest::mouseClick(Racs()->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
        QCOMPARE(kesz.count(), 3);
        // The grid is rebuilt for 10 as soon as the box is left, before a trial has been drawn.
        QCOMPARE(ablak_->ElozoN(), 10);
        ablak_->close();  // the rest of N = 10 goes quiet
        Kivar();
        // Two runs for the whole test: the unchanged "4" and the "1" left standing for a while
        // started none, or the draws for 10 would not match.
        EgyezikReferenciaval({{4, true}, {10, true}});
    }

    void NincsEditingDoneBezaraskorVagyMegszuneskor() {
        QSignalSpy kesz(Vezerlo<TSzerkesztoMezo>("edN"), &TSzerkesztoMezo::SzerkesztesKesz);
        // A text that would be refused: if closing ended the editing, the refusal would show in
        // the signal count.
        Beir(QStringLiteral("x"));
        ablak_->close();
        QCOMPARE(kesz.count(), 0);
        QCOMPARE(ablak_->ElozoN(), 0);

        // The second window is destroyed while it is shown and its box has the focus, without
        // being closed first. That is the other way the box can lose the focus without the user
        // leaving it.
        auto masik = std::make_unique<TfmZorvanto>();
        masik->show();
        QVERIFY(QTest::qWaitForWindowActive(masik.get()));
        auto* mezo = masik->findChild<TSzerkesztoMezo*>(QStringLiteral("edN"));
        QSignalSpy masikKesz(mezo, &TSzerkesztoMezo::SzerkesztesKesz);
        QCOMPARE(QApplication::focusWidget(), mezo);
        masik.reset();
        // The spy keeps its own list, so it can be read after the box it watched is gone.
        QCOMPARE(masikKesz.count(), 0);
    }

    void AtmeretezesCsakARacsotEsAVegetMozgatja() {
        // Remembers where each direct child stood, so that a control added later is covered by the
        // rule that the others stay put.
        QHash<QWidget*, QRect> elotte;
        for (QWidget* w : ablak_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            elotte[w] = w->geometry();
        // 100 wider and 50 higher than before. The grid takes up both, the close button moves down
        // by 50 and everything else keeps its place.
        ablak_->resize(500, 369);
        QCOMPARE(ablak_->size(), QSize(500, 369));
        for (auto hol = elotte.cbegin(); hol != elotte.cend(); ++hol) {
            if (hol.key() == Racs())
                QCOMPARE(Racs()->geometry(), hol.value().adjusted(0, 0, 100, 50));
            else if (hol.key() == bbVege())
                QCOMPARE(bbVege()->geometry(), hol.value().translated(0, 50));
            else
                QCOMPARE(hol.key()->geometry(), hol.value());
        }
        // The lower limit: the smallest size at which no control lies over another, and the
        // label has room for the permutation of 10.
        ablak_->resize(60, 40);
        const QSize legkisebb = ablak_->size();
        // The request for 60 × 40 was not granted in either direction, so the size now held is the
        // window's lower limit.
        QVERIFY(legkisebb.width() > 60 && legkisebb.height() > 40);
        QCOMPARE(ablak_->minimumSize(), legkisebb);
        // At the smallest size the button still keeps its 14 pixels from the bottom edge; with its
        // height of 25 it starts 39 above the edge.
        QCOMPARE(bbVege()->geometry(), QRect(10, legkisebb.height() - 14 - 25, 60, 25));
        const QList<QWidget*> vezerlok = ablak_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // Each pair of different, visible controls is compared. Hidden ones take no room and are
        // left out.
        for (QWidget* a : vezerlok)
            for (QWidget* b : vezerlok)
                if (a != b && a->isVisible() && b->isVisible())
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
        // A grid squeezed to nothing would overlap nothing either, so its size is checked on its
        // own.
        QVERIFY(!Racs()->size().isEmpty());
        lbPerm()->setText(QStringLiteral("Permutáció: 12345678910"));
        // The label takes the width its text needs, and its right edge must still lie inside the
        // narrowest window.
        lbPerm()->adjustSize();
        QVERIFY(lbPerm()->geometry().right() < legkisebb.width());
        // The 10 pixels kept above "Vége" are all there is: 11 less and it lies on "Csendben".
        QVERIFY(bbVege()->geometry().translated(0, -11).intersects(btLassan()->geometry()));
    }
};

// Makes a main function that creates the QApplication and runs the private slots as tests. The
// .moc file included after it is needed because a class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_MAIN(FoAblakTeszt)
#include "FoAblak_test.moc"
