// A seeded storm of typing, Enter, focus changes, clicks, Alt+C and resizes thrown at the
// real window, much of it from inside the event processing that a live run does between
// positions. Whatever arrives, no run may start inside another, every run that ends must
// leave a whole run of its own N on show, and the N box must be red with "4" after a
// rejection or in the window colour after a rebuild.
//
// ZORVANTO_STORM_SEED=<number> repeats another storm; ZORVANTO_STORM_LOG=1 prints every
// event as it is sent.
#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Faktorialis.h"
#include "gui/foablak/EgeszKonverzio.h"
#include "gui/foablak/FoAblak.h"

using namespace zorvanto;

namespace {

constexpr std::uint32_t kAlapMag = 20261222;
constexpr int kEsemenyKorlat = 400;  // events one storm sends, the ones during runs included
constexpr int kFutasKorlat = 150;    // runs one storm may start, superseded ones included
// Live, a run of N makes 2·N·N! steps that each let the window handle its events: 645,120
// for N = 8. A run longer than this many steps always gets an event before this step that
// ends its live part, by switching to quiet or by superseding it.
constexpr int kEloHatar = 2500;
// The storm never lets N reach 9 or 10: live, those runs would take many minutes.
constexpr int kLegnagyobbN = 8;

const QString kElotag = QStringLiteral("Permutáció: ");

enum class Fajta {
    Beir,      // click into the box, select all, type a text (empty: delete)
    Enter,     // Enter pressed and released where the focus is
    EnterLe,   // Enter pressed only
    EnterFel,  // Enter released only
    Tab,
    Visszatab,   // Shift+Tab
    KattLassan,  // mouse click on "&Csendben"
    AltC,
    CBetu,       // "c" alone where the focus is: input in the box, "&Csendben" on a button
    KattMinKiv,  // mouse clicks on the method buttons, the checked one as well
    KattBeszur,
    KattRacs,    // mouse click somewhere in the grid
    FokuszRacs,  // the focus moved away from the box without a key or a click
    FokuszRadio,
    Meretez,  // the window resized, tiny sizes included
    Vegzo,    // ends the live part of a long run; chosen when it is sent
    AltV,     // only at the very end
};

// How often each kind is drawn between and during runs; Vegzo and AltV are never drawn.
constexpr std::pair<Fajta, double> kGyakorisag[] = {
    {Fajta::Beir, 24},      {Fajta::Enter, 14},      {Fajta::EnterLe, 3},    {Fajta::EnterFel, 4},
    {Fajta::Tab, 8},        {Fajta::Visszatab, 3},   {Fajta::KattLassan, 2}, {Fajta::AltC, 1},
    {Fajta::CBetu, 1},      {Fajta::KattMinKiv, 5},  {Fajta::KattBeszur, 6}, {Fajta::KattRacs, 4},
    {Fajta::FokuszRacs, 2}, {Fajta::FokuszRadio, 3}, {Fajta::Meretez, 10},
};

struct Esemeny {
    Fajta fajta = Fajta::Tab;
    QString szoveg;
    QSize meret;
    QPoint hely;
    bool minKivRa = false;
    bool szamlap = false;  // Enter from the keypad
};

QString Rovid(const QString& s) {
    if (s.size() <= 16) return QLatin1Char('"') + s + QLatin1Char('"');
    return QStringLiteral("\"%1...\" (%2 characters)").arg(s.left(8)).arg(s.size());
}

QString Leiras(const Esemeny& e) {
    switch (e.fajta) {
        case Fajta::Beir:
            return e.szoveg.isEmpty() ? QStringLiteral("empty the box")
                                      : QStringLiteral("type ") + Rovid(e.szoveg);
        case Fajta::Enter:
            return e.szamlap ? QStringLiteral("keypad Enter") : QStringLiteral("Enter");
        case Fajta::EnterLe:
            return e.szamlap ? QStringLiteral("keypad Enter press") : QStringLiteral("Enter press");
        case Fajta::EnterFel:
            return e.szamlap ? QStringLiteral("keypad Enter release") : QStringLiteral("Enter release");
        case Fajta::Tab:
            return QStringLiteral("Tab");
        case Fajta::Visszatab:
            return QStringLiteral("Shift+Tab");
        case Fajta::KattLassan:
            return QStringLiteral("click Csendben");
        case Fajta::AltC:
            return QStringLiteral("Alt+C");
        case Fajta::CBetu:
            return QStringLiteral("key c");
        case Fajta::KattMinKiv:
            return QStringLiteral("click MinKiv");
        case Fajta::KattBeszur:
            return QStringLiteral("click Beszúr");
        case Fajta::KattRacs:
            return QStringLiteral("click grid at (%1, %2)").arg(e.hely.x()).arg(e.hely.y());
        case Fajta::FokuszRacs:
            return QStringLiteral("focus to the grid");
        case Fajta::FokuszRadio:
            return e.minKivRa ? QStringLiteral("focus to MinKiv") : QStringLiteral("focus to Beszúr");
        case Fajta::Meretez:
            return QStringLiteral("resize to %1x%2").arg(e.meret.width()).arg(e.meret.height());
        case Fajta::Vegzo:
            return QStringLiteral("end of the live part");
        case Fajta::AltV:
            return QStringLiteral("Alt+V");
    }
    return {};
}

// The window's own reading of the box, 1..10 accepted.
bool Elfogadja(const QString& s, int* n = nullptr) {
    const auto v = EgeszKonverzio(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                                      static_cast<std::size_t>(s.size())));
    const bool jo = v && *v >= 1 && *v <= kMaxN;
    if (jo && n) *n = *v;
    return jo;
}

class Kocka {
public:
    explicit Kocka(std::uint32_t mag) : gen_(mag) {}

    int Egesz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    bool Esely(int szazalek) { return Egesz(1, 100) <= szazalek; }
    int Suly(std::initializer_list<double> sulyok) { return std::discrete_distribution<int>(sulyok)(gen_); }
    template <std::size_t K>
    Fajta Fajtat(const std::pair<Fajta, double> (&tabla)[K]) {
        std::array<double, K> sulyok{};
        for (std::size_t i = 0; i < K; ++i) sulyok[i] = tabla[i].second;
        const auto i = std::discrete_distribution<std::size_t>(sulyok.begin(), sulyok.end())(gen_);
        return tabla[i].first;
    }
    template <class T, std::size_t K>
    const T& Egy(const std::array<T, K>& t) {
        return t[static_cast<std::size_t>(Egesz(0, static_cast<int>(K) - 1))];
    }

private:
    std::mt19937 gen_;
};

// A text for the box: N = 1..8 in every notation the box reads, numbers out of range,
// garbage, long texts and the empty text. Never one that the window takes as 9 or 10.
QString Szoveg(Kocka& k) {
    const int n = 1 + k.Suly({3, 4, 5, 5, 4, 3, 2, 2});
    switch (k.Suly({45, 15, 25, 10, 5})) {
        case 0: {
            QString d = QString::number(n);
            switch (k.Egesz(0, 9)) {
                case 0:
                    return QStringLiteral("+") + d;
                case 1:
                    return QStringLiteral("0") + d;
                case 2:
                    return QStringLiteral(" ") + d;
                case 3:
                    return QStringLiteral("$") + d;
                case 4:
                    return QStringLiteral("0x") + d;
                case 5:
                    return QStringLiteral("&") + QString::number(n, 8);
                case 6:
                    return QStringLiteral("%") + QString::number(n, 2);
                default:
                    return d;
            }
        }
        case 1: {
            static const std::array<const char*, 10> kivul{
                "0", "-3", "11", "12", "-0", "-8", "42", "2147483648", "-2147483648", "99999999999"};
            return QString::fromLatin1(k.Egy(kivul));
        }
        case 2: {
            static const std::array<const char*, 14> szemet{"abc", "x",  "4 ", "7.0", "1e1", "+",  "-",
                                                            "$",   "0x", "&",  "%",   "$G",  "%2", "&9"};
            if (k.Esely(50)) return QString::fromLatin1(k.Egy(szemet));
            static const QString jelek = QStringLiteral("abcxyzqéő.,;:-+ #!?eE0123456789$%&");
            for (;;) {
                QString s;
                const int hossz = k.Egesz(1, 8);
                for (int i = 0; i < hossz; ++i) s += jelek[k.Egesz(0, static_cast<int>(jelek.size()) - 1)];
                int v = 0;
                if (!Elfogadja(s, &v) || v <= kLegnagyobbN) return s;
            }
        }
        case 3:
            switch (k.Egesz(0, 3)) {
                case 0:
                    return QString(254, u' ') + QString::number(n);  // 255 characters: read
                case 1:
                    return QString(255, u' ') + QString::number(n);  // 256: too long
                case 2:
                    return QString(40, u'0') + QString::number(n);
                default:
                    return QString(k.Egesz(100, 300), u'x');
            }
        default:
            return {};
    }
}

QSize Meret(Kocka& k) {
    static const std::array<QSize, 9> meretek{QSize(1, 1),     QSize(5, 5),     QSize(30, 20),
                                              QSize(60, 40),   QSize(120, 80),  QSize(400, 319),
                                              QSize(400, 319), QSize(500, 369), QSize(700, 500)};
    if (k.Esely(25)) return {k.Egesz(1, 700), k.Egesz(1, 500)};
    return k.Egy(meretek);
}

Esemeny Huz(Kocka& k) {
    Esemeny e;
    e.fajta = k.Fajtat(kGyakorisag);
    if (e.fajta == Fajta::Beir) e.szoveg = Szoveg(k);
    if (e.fajta == Fajta::Meretez) e.meret = Meret(k);
    if (e.fajta == Fajta::KattRacs) e.hely = {k.Egesz(0, 250), k.Egesz(0, 230)};
    if (e.fajta == Fajta::FokuszRadio) e.minKivRa = k.Esely(50);
    if (e.fajta == Fajta::Enter || e.fajta == Fajta::EnterLe || e.fajta == Fajta::EnterFel)
        e.szamlap = k.Esely(25);
    return e;
}

Esemeny Tipus(Fajta f, QString szoveg = {}) {
    Esemeny e;
    e.fajta = f;
    e.szoveg = std::move(szoveg);
    return e;
}

struct Tervezett {
    int lepes;  // the run's live step after which the event is sent
    Esemeny esemeny;
};

}  // namespace

class ViharTeszt : public QObject {
    Q_OBJECT

    std::unique_ptr<TfmZorvanto> ablak_;
    QPointer<QLineEdit> edN_;
    QTableView* racs_ = nullptr;
    QAbstractItemModel* modell_ = nullptr;
    QPushButton* btLassan_ = nullptr;
    QRadioButton* rbMinKiv_ = nullptr;
    QRadioButton* rbBeszur_ = nullptr;
    QLabel* lbPerm_ = nullptr;
    QPushButton* bbVege_ = nullptr;

    std::uint32_t mag_ = kAlapMag;
    std::unique_ptr<Kocka> kocka_;
    bool naplo_ = false;
    QString hiba_;
    std::deque<QString> utolsok_;  // the last events, for a failure message
    QString most_ = QStringLiteral("start");

    // Counts.
    int kuldott_ = 0;
    int kozben_ = 0;  // of them, sent during a run
    int inditott_ = 0;
    int befejezett_ = 0;
    int felulirt_ = 0;
    int csendes_ = 0;  // runs that began quiet

    // The run on show.
    bool nyitva_ = false;     // built and not yet back to idle
    bool hurokVege_ = false;  // its trial loop has returned
    int futasN_ = 0;
    int sorszam_ = 0;
    int lepes_ = 0;  // live steps so far
    std::vector<Tervezett> terv_;
    std::size_t kovetkezo_ = 0;
    bool kozbenTett_ = false;  // an event sent during a run is being handled

    // What the window must show between events.
    bool voltFutas_ = false;
    TGyak pillanat_;
    QString cimkePillanat_;
    int utolsoN_ = 0;
    bool varPiros_ = false;           // the last check that touched the box's colour was a rejection
    bool varNegy_ = false;            // and the box has not been typed into since
    bool fokuszBoxba_ = false;        // and no event sent during a run came after it
    bool elutasitottValtas_ = false;  // a method change met a rejected text during this run
    bool zarul_ = false;
    bool bezarasKell_ = false;

    void Hiba(const QString& mi) {
        if (!hiba_.isEmpty()) return;
        QString utobbiak;
        for (const QString& s : utolsok_) utobbiak += QStringLiteral("\n    ") + s;
        hiba_ = QStringLiteral("seed %1, after event %2 (%3): %4\n  last events:%5")
                    .arg(mag_)
                    .arg(kuldott_)
                    .arg(most_, mi, utobbiak);
        // The storm stops here; a live run still going is let finish quietly.
        if (ablak_ && ablak_->Fut() && ablak_->Lassan()) ablak_->btLassanClick();
    }

    void Feljegyez(const QString& leiras) {
        most_ = leiras;
        utolsok_.push_back(QStringLiteral("%1: %2").arg(kuldott_).arg(leiras));
        if (utolsok_.size() > 16) utolsok_.pop_front();
        if (naplo_) qInfo("%d: %s", kuldott_, qPrintable(leiras));
    }

    static Qt::KeyboardModifiers Billentyuzet(const Esemeny& e) {
        return e.szamlap ? Qt::KeypadModifier : Qt::NoModifier;
    }

    QWidget* Cel() const {
        QWidget* f = QApplication::focusWidget();
        return f ? f : ablak_.get();
    }

    // Key by key into the box; QTest knows keys for ASCII only, the rest come as text.
    void Gepel(const QString& szoveg) {
        for (const QChar c : szoveg) {
            if (c.unicode() < 0x80)
                QTest::keyClick(edN_, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edN_, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    void Vegrehajt(Esemeny e) {
        // Enter on "Vége" would end the storm: the focus moves on instead.
        const bool enterFajta =
            e.fajta == Fajta::Enter || e.fajta == Fajta::EnterLe || e.fajta == Fajta::EnterFel;
        if (enterFajta && Cel() == bbVege_) {
            Feljegyez(QStringLiteral("Tab instead of Enter on Vége"));
            e.fajta = Fajta::Tab;
        }
        switch (e.fajta) {
            case Fajta::Beir:
                QTest::mouseClick(edN_, Qt::LeftButton, {}, QPoint(10, 10));
                QTest::keyClick(edN_, Qt::Key_A, Qt::ControlModifier);
                if (e.szoveg.isEmpty())
                    QTest::keyClick(edN_, Qt::Key_Delete);
                else
                    Gepel(e.szoveg);
                break;
            case Fajta::Enter:
                QTest::keyClick(Cel(), e.szamlap ? Qt::Key_Enter : Qt::Key_Return, Billentyuzet(e));
                break;
            case Fajta::EnterLe:
                QTest::keyPress(Cel(), e.szamlap ? Qt::Key_Enter : Qt::Key_Return, Billentyuzet(e));
                break;
            case Fajta::EnterFel:
                QTest::keyRelease(Cel(), e.szamlap ? Qt::Key_Enter : Qt::Key_Return, Billentyuzet(e));
                break;
            case Fajta::Tab:
                QTest::keyClick(Cel(), Qt::Key_Tab);
                break;
            case Fajta::Visszatab:
                QTest::keyClick(Cel(), Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case Fajta::KattLassan:
                QTest::mouseClick(btLassan_, Qt::LeftButton);
                break;
            case Fajta::AltC:
                QTest::keyClick(Cel(), Qt::Key_C, Qt::AltModifier);
                break;
            case Fajta::CBetu:
                QTest::keyClick(Cel(), Qt::Key_C);
                break;
            case Fajta::KattMinKiv:
                QTest::mouseClick(rbMinKiv_, Qt::LeftButton);
                break;
            case Fajta::KattBeszur:
                QTest::mouseClick(rbBeszur_, Qt::LeftButton);
                break;
            case Fajta::KattRacs:
                QTest::mouseClick(racs_->viewport(), Qt::LeftButton, {}, e.hely);
                break;
            case Fajta::FokuszRacs:
                racs_->setFocus(Qt::MouseFocusReason);
                break;
            case Fajta::FokuszRadio:
                (e.minKivRa ? rbMinKiv_ : rbBeszur_)->setFocus(Qt::MouseFocusReason);
                break;
            case Fajta::Meretez:
                ablak_->resize(e.meret);
                break;
            case Fajta::Vegzo:
                break;
            case Fajta::AltV:
                QTest::keyClick(Cel(), Qt::Key_V, Qt::AltModifier);
                break;
        }
    }

    // The event that ends a long run's live part: a switch to quiet, or, while the storm
    // goes on and the box holds an N, a click on the other method, which supersedes the run.
    Esemeny Vegzo() {
        if (kuldott_ < kEsemenyKorlat && Elfogadja(edN_->text()) && kocka_->Esely(30))
            return Tipus(ablak_->MinKiv() ? Fajta::KattBeszur : Fajta::KattMinKiv);
        return Tipus(kocka_->Esely(50) ? Fajta::AltC : Fajta::KattLassan);
    }

    // One event between runs; whatever runs it starts are watched from the model's signals.
    void Kuld(const Esemeny& e) {
        ++kuldott_;
        Feljegyez(Leiras(e));
        fokuszBoxba_ = false;
        Vegrehajt(e);
        // The window system's answer to a resize, and the steps of a run the event started,
        // each from the event loop.
        do QCoreApplication::processEvents();
        while (ablak_ && ablak_->Fut() && hiba_.isEmpty());
        Lezar();
        if (const QString h = TetlenHiba(); !h.isEmpty()) Hiba(QStringLiteral("between events: ") + h);
    }

    // One event from inside the event processing of the run numbered sorszam.
    void KuldKozben(int sorszam, Esemeny e) {
        // Planned for a run that has ended since (it went quiet or was superseded).
        if (!hiba_.isEmpty() || sorszam != sorszam_ || !nyitva_ || !ablak_->Fut()) return;
        if (kozbenTett_) {
            Hiba(QStringLiteral("events were handled inside a handler that was itself called during a run"));
            return;
        }
        if (e.fajta == Fajta::Vegzo) e = Vegzo();
        ++kuldott_;
        ++kozben_;
        Feljegyez(QStringLiteral("%1, during run %2 (N = %3) after live step %4")
                      .arg(Leiras(e))
                      .arg(sorszam_)
                      .arg(futasN_)
                      .arg(lepes_));
        if (e.fajta == Fajta::AltV) zarul_ = true;
        if (const QString h = FutoHiba(); !h.isEmpty()) Hiba(QStringLiteral("before the event: ") + h);
        fokuszBoxba_ = false;
        kozbenTett_ = true;
        Vegrehajt(e);
        kozbenTett_ = false;
        if (const QString h = FutoHiba(); !h.isEmpty()) Hiba(QStringLiteral("after the event: ") + h);
    }

    // The events a run gets, drawn when it is built: a few at steps early in the run,
    // and one that ends the live part of a long run in time.
    void Tervez() {
        terv_.clear();
        kovetkezo_ = 0;
        const std::int64_t osszLepes = std::int64_t{KiserletSzam(futasN_)} * futasN_;
        const int hatar = static_cast<int>(std::min<std::int64_t>(osszLepes, kEloHatar));
        if (bezarasKell_) {
            bezarasKell_ = false;
            terv_.push_back({kocka_->Egesz(1, hatar), Tipus(Fajta::AltV)});
            return;
        }
        if (kuldott_ < kEsemenyKorlat) {
            const int db =
                std::min(kEsemenyKorlat - kuldott_, kocka_->Suly({10, 25, 25, 15, 12, 0, 8, 0, 0, 0, 5}));
            for (int i = 0; i < db; ++i) {
                const int felso = kocka_->Esely(25) ? std::min(hatar, 40) : hatar;
                terv_.push_back({kocka_->Egesz(1, felso), Huz(*kocka_)});
            }
        }
        if (osszLepes > kEloHatar) {
            terv_.push_back({kocka_->Egesz(1, kEloHatar), Tipus(Fajta::Vegzo)});
        }
        std::stable_sort(terv_.begin(), terv_.end(),
                         [](const Tervezett& a, const Tervezett& b) { return a.lepes < b.lepes; });
    }

    // The grid was rebuilt: a run starts.
    void Epult() {
        if (kozbenTett_)
            Hiba(QStringLiteral("the grid was rebuilt inside a handler called during a run: a nested run"));
        if (!ablak_->Fut()) Hiba(QStringLiteral("the grid was rebuilt while the window says no run is on"));
        if (nyitva_) {
            // A run replaced before its first recorded step never drew: the event that
            // replaced it came before the event loop started it.
            if (!hurokVege_ && lepes_ > 0)
                Hiba(
                    QStringLiteral("the grid was rebuilt while the run of N = %1 was still in its trial loop")
                        .arg(futasN_));
            ++felulirt_;
        }
        nyitva_ = true;
        hurokVege_ = false;
        ++sorszam_;
        ++inditott_;
        lepes_ = 0;
        futasN_ = modell_->rowCount();
        if (modell_->columnCount() != futasN_ || futasN_ != ablak_->N() || futasN_ < 1 ||
            futasN_ > kLegnagyobbN)
            Hiba(QStringLiteral("grid built with %1 x %2 cells for N = %3")
                     .arg(modell_->rowCount())
                     .arg(modell_->columnCount())
                     .arg(ablak_->N()));
        // A rebuild paints the box in the window colour before anything else.
        varPiros_ = false;
        if (const QString h = DobozHiba(); !h.isEmpty()) Hiba(QStringLiteral("at a rebuild: ") + h);
        elutasitottValtas_ = false;
        if (ablak_->Lassan()) {
            Tervez();
        } else {
            terv_.clear();
            ++csendes_;
        }
    }

    void Valtozott(const QModelIndex& bal, const QModelIndex& jobb) {
        if (kozbenTett_)
            Hiba(QStringLiteral("a run recorded a step inside a handler called during a run: a nested run"));
        if (!nyitva_ || !ablak_->Fut()) {
            Hiba(QStringLiteral("the grid's counts changed outside a run"));
            return;
        }
        const int n = futasN_;
        if (bal != jobb) {
            // The whole table once the trial loop has returned.
            if (bal.row() != 0 || bal.column() != 0 || jobb.row() != n - 1 || jobb.column() != n - 1)
                Hiba(QStringLiteral("cells (%1, %2) to (%3, %4) changed in a run of N = %5")
                         .arg(bal.column() + 1)
                         .arg(bal.row() + 1)
                         .arg(jobb.column() + 1)
                         .arg(jobb.row() + 1)
                         .arg(n));
            hurokVege_ = true;
            return;
        }
        if (bal.row() >= n || bal.column() >= n)
            Hiba(QStringLiteral("cell (%1, %2) changed in a run of N = %3")
                     .arg(bal.column() + 1)
                     .arg(bal.row() + 1)
                     .arg(n));
        // For N = 1 one cell is the whole table: a step cannot be told from the loop's end.
        if (n == 1) hurokVege_ = true;
        ++lepes_;
        for (; kovetkezo_ < terv_.size() && terv_[kovetkezo_].lepes <= lepes_; ++kovetkezo_) {
            // Queued now, handled by the event processing that follows this step.
            QMetaObject::invokeMethod(
                this, [this, s = sorszam_, e = terv_[kovetkezo_].esemeny] { KuldKozben(s, e); },
                Qt::QueuedConnection);
        }
    }

    // Seen before every event the application delivers, and after every event sent: the
    // first moment the window no longer runs, the run on show has ended.
    void Lezar() {
        if (!nyitva_ || !ablak_ || ablak_->Fut()) return;
        nyitva_ = false;
        terv_.clear();
        ++befejezett_;
        if (!hurokVege_)
            Hiba(QStringLiteral("the run of N = %1 ended without its trial loop ending").arg(futasN_));
        if (const QString h = FutasHiba(futasN_); !h.isEmpty())
            Hiba(QStringLiteral("after run %1 (N = %2): ").arg(sorszam_).arg(futasN_) + h);
        voltFutas_ = true;
        pillanat_ = ablak_->Gyak();
        cimkePillanat_ = lbPerm_->text();
        utolsoN_ = futasN_;
    }

    static QString Szamok(const QString& s) { return s.mid(kElotag.size()); }

    // "Permutáció: " and then k different values of 1..n.
    static QString CimkeHiba(const QString& cimke, int n, bool egesz) {
        if (!cimke.startsWith(kElotag)) return QStringLiteral("label reads \"%1\"").arg(cimke);
        const QString szamok = Szamok(cimke);
        if (szamok.isEmpty() || szamok.size() > n || (egesz && szamok.size() != n))
            return QStringLiteral("label reads \"%1\" for N = %2").arg(cimke).arg(n);
        std::array<bool, kMaxN + 1> volt{};
        for (const QChar c : szamok) {
            const int v = c.digitValue();
            if (v < 1 || v > n || volt[static_cast<std::size_t>(v)])
                return QStringLiteral("label reads \"%1\" for N = %2").arg(cimke).arg(n);
            volt[static_cast<std::size_t>(v)] = true;
        }
        return {};
    }

    QString KivulHiba(int n) const {
        for (int v = 1; v <= kMaxN; ++v)
            for (int p = 1; p <= kMaxN; ++p)
                if ((v > n || p > n) && ablak_->Gyak()(v, p) != 0)
                    return QStringLiteral("the table counts %1 at value %2, position %3, outside N = %4")
                        .arg(ablak_->Gyak()(v, p))
                        .arg(v)
                        .arg(p)
                        .arg(n);
        return {};
    }

    // A whole run of n on show, the grid showing the table.
    QString FutasHiba(int n) const {
        if (modell_->rowCount() != n || modell_->columnCount() != n)
            return QStringLiteral("the grid has %1 x %2 cells")
                .arg(modell_->columnCount())
                .arg(modell_->rowCount());
        if (racs_->model() != modell_ || racs_->horizontalHeader()->count() != n ||
            racs_->verticalHeader()->count() != n)
            return QStringLiteral("the grid's headers count %1 x %2")
                .arg(racs_->horizontalHeader()->count())
                .arg(racs_->verticalHeader()->count());
        for (int i = 1; i <= n; ++i)
            for (const Qt::Orientation irany : {Qt::Horizontal, Qt::Vertical})
                if (modell_->headerData(i - 1, irany).toString() != QString::number(i))
                    return QStringLiteral("header %1 reads \"%2\"")
                        .arg(i)
                        .arg(modell_->headerData(i - 1, irany).toString());
        const int osszes = KiserletSzam(n);
        const TGyak& gyak = ablak_->Gyak();
        for (int i = 1; i <= n; ++i) {
            int sor = 0, oszlop = 0;
            for (int j = 1; j <= n; ++j) {
                const QString cella = modell_->data(modell_->index(i - 1, j - 1)).toString();
                if (cella != QString::number(gyak(i, j)))
                    return QStringLiteral("cell (%1, %2) shows \"%3\", the table holds %4")
                        .arg(j)
                        .arg(i)
                        .arg(cella)
                        .arg(gyak(i, j));
                sor += gyak(i, j);
                oszlop += gyak(j, i);
            }
            if (sor != osszes) return QStringLiteral("row %1 sums to %2, not %3").arg(i).arg(sor).arg(osszes);
            if (oszlop != osszes)
                return QStringLiteral("column %1 sums to %2, not %3").arg(i).arg(oszlop).arg(osszes);
        }
        if (QString h = KivulHiba(n); !h.isEmpty()) return h;
        if (QString h = CimkeHiba(lbPerm_->text(), n, true); !h.isEmpty()) return h;
        if (ablak_->Fut()) return QStringLiteral("the window still says it runs");
        if (ablak_->N() != n) return QStringLiteral("N is %1").arg(ablak_->N());
        if (ablak_->ElozoN() != n && !(ablak_->ElozoN() == 0 && elutasitottValtas_))
            return QStringLiteral("the grid is taken as built for %1").arg(ablak_->ElozoN());
        if (!ablak_->Lassan() || !btLassan_->isEnabled()) return QStringLiteral("live mode is not back on");
        return {};
    }

    QString DobozHiba() const {
        const QColor szin = edN_->palette().color(QPalette::Base);
        const QColor ablakszin = QApplication::palette(edN_).color(QPalette::Base);
        if (varPiros_ && szin != QColor(255, 0, 0))
            return QStringLiteral("the box is %1, not red, after a rejected text").arg(szin.name());
        if (!varPiros_ && szin != ablakszin)
            return QStringLiteral("the box is %1, not the window colour %2")
                .arg(szin.name(), ablakszin.name());
        if (varPiros_ && varNegy_ && edN_->text() != QStringLiteral("4"))
            return QStringLiteral("the box shows %1 after a rejection, not \"4\"").arg(Rovid(edN_->text()));
        return {};
    }

    // During a run, before and after an event sent from inside it: the run on show is the
    // one built last, its label holds part of a permutation of its N, nothing lies outside.
    QString FutoHiba() const {
        if (!ablak_->Fut() || !nyitva_) return QStringLiteral("the window says no run is on");
        if (modell_->rowCount() != futasN_ || modell_->columnCount() != futasN_)
            return QStringLiteral("the grid has %1 x %2 cells in a run of N = %3")
                .arg(modell_->columnCount())
                .arg(modell_->rowCount())
                .arg(futasN_);
        if (QString h = KivulHiba(futasN_); !h.isEmpty()) return h;
        if (QString h = CimkeHiba(lbPerm_->text(), futasN_, false); !h.isEmpty()) return h;
        return DobozHiba();
    }

    // Between events: nothing runs, nothing has changed since the last run, the controls
    // agree with the window's state and follow its size.
    QString TetlenHiba() const {
        if (ablak_->Fut() || nyitva_) return QStringLiteral("a run is still on");
        if (ablak_->Lassan() != btLassan_->isEnabled())
            return QStringLiteral("live mode %1 but Csendben %2")
                .arg(ablak_->Lassan() ? "on" : "off", btLassan_->isEnabled() ? "enabled" : "disabled");
        if (ablak_->MinKiv() != rbMinKiv_->isChecked() || ablak_->MinKiv() == rbBeszur_->isChecked())
            return QStringLiteral("the method in force is not the one checked");
        if (QString h = DobozHiba(); !h.isEmpty()) return h;
        if (fokuszBoxba_ && QApplication::focusWidget() != edN_)
            return QStringLiteral("the focus is on %1 after a rejection")
                .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("nothing"));
        const QSize m = ablak_->size();
        const QRect racsHely(120, 48, std::max(0, m.width() - 144), std::max(0, m.height() - 80));
        if (racs_->geometry() != racsHely || bbVege_->geometry() != QRect(10, m.height() - 39, 60, 25))
            return QStringLiteral("in a %1x%2 window the grid lies at (%3, %4) %5x%6 and Vege at (%7, %8)")
                .arg(m.width())
                .arg(m.height())
                .arg(racs_->x())
                .arg(racs_->y())
                .arg(racs_->width())
                .arg(racs_->height())
                .arg(bbVege_->x())
                .arg(bbVege_->y());
        if (!voltFutas_) {
            if (ablak_->ElozoN() != 0 || modell_->rowCount() != 9)
                return QStringLiteral("no run yet, but the grid has %1 rows").arg(modell_->rowCount());
            return {};
        }
        if (ablak_->Gyak().cella != pillanat_.cella || lbPerm_->text() != cimkePillanat_)
            return QStringLiteral("the table or the label changed since the last run");
        if (modell_->rowCount() != utolsoN_ || ablak_->N() != utolsoN_ ||
            (ablak_->ElozoN() != utolsoN_ && ablak_->ElozoN() != 0))
            return QStringLiteral("N %1, grid taken as built for %2, after a run of %3")
                .arg(ablak_->N())
                .arg(ablak_->ElozoN())
                .arg(utolsoN_);
        return {};
    }

    // The box is checked: when it loses the focus, when Enter is released in it, and when a
    // method change makes the window read it again.
    void Ellenorzes(bool modszerValtas) {
        int n = 0;
        if (Elfogadja(edN_->text(), &n)) {
            if (n > kLegnagyobbN) Hiba(QStringLiteral("the storm itself made the box read N = %1").arg(n));
            return;
        }
        varPiros_ = true;
        varNegy_ = true;
        fokuszBoxba_ = true;
        if (modszerValtas) elutasitottValtas_ = true;
    }

protected:
    bool eventFilter(QObject* cel, QEvent* esemeny) override {
        if (!ablak_ || zarul_) return false;
        Lezar();
        const QEvent::Type t = esemeny->type();
        if (cel == edN_) {
            if (t == QEvent::FocusOut && static_cast<QFocusEvent*>(esemeny)->reason() != Qt::PopupFocusReason)
                Ellenorzes(false);
            if (t == QEvent::KeyRelease) {
                const auto* b = static_cast<QKeyEvent*>(esemeny);
                if ((b->key() == Qt::Key_Return || b->key() == Qt::Key_Enter) && !b->isAutoRepeat())
                    Ellenorzes(false);
            }
        } else if ((cel == rbMinKiv_ || cel == rbBeszur_) && t == QEvent::MouseButtonRelease) {
            auto* gomb = static_cast<QRadioButton*>(cel);
            const auto* eger = static_cast<QMouseEvent*>(esemeny);
            const bool kattint = eger->button() == Qt::LeftButton && gomb->isDown() &&
                                 gomb->rect().contains(eger->position().toPoint());
            if (kattint && (gomb == rbMinKiv_) != ablak_->MinKiv()) Ellenorzes(true);
        }
        return false;
    }

private slots:
    // Also after a failed check, so that the watcher never sees a window being torn down.
    void cleanup() {
        qApp->removeEventFilter(this);
        ablak_.reset();
    }

    void initTestCase() {
        if (const char* s = std::getenv("ZORVANTO_STORM_SEED"); s && *s) {
            bool jo = false;
            mag_ = QByteArray(s).toUInt(&jo);
            QVERIFY2(jo, "ZORVANTO_STORM_SEED must be an unsigned 32-bit number");
        }
        naplo_ = qEnvironmentVariableIntValue("ZORVANTO_STORM_LOG") != 0;
        qInfo("Vihar: seed %u (ZORVANTO_STORM_SEED repeats or changes it)", mag_);
        kocka_ = std::make_unique<Kocka>(mag_);
    }

    void Vihar() {
        QElapsedTimer ora;
        ora.start();
        ablak_ = std::make_unique<TfmZorvanto>();
        ablak_->show();
        QVERIFY(QTest::qWaitForWindowActive(ablak_.get()));
        auto vezerlo = [this](const char* nev) {
            auto* w = ablak_->findChild<QWidget*>(QString::fromLatin1(nev));
            if (!w) qFatal("no control named %s", nev);
            return w;
        };
        edN_ = qobject_cast<QLineEdit*>(vezerlo("edN"));
        racs_ = qobject_cast<QTableView*>(vezerlo("sgGyak"));
        btLassan_ = qobject_cast<QPushButton*>(vezerlo("btLassan"));
        bbVege_ = qobject_cast<QPushButton*>(vezerlo("bbVege"));
        rbMinKiv_ = qobject_cast<QRadioButton*>(vezerlo("rbMinKiv"));
        rbBeszur_ = qobject_cast<QRadioButton*>(vezerlo("rbBeszur"));
        lbPerm_ = qobject_cast<QLabel*>(vezerlo("lbPerm"));
        modell_ = racs_->model();
        QVERIFY(edN_ && racs_ && btLassan_ && bbVege_ && rbMinKiv_ && rbBeszur_ && lbPerm_ && modell_);

        connect(modell_, &QAbstractItemModel::modelReset, this, &ViharTeszt::Epult);
        connect(modell_, &QAbstractItemModel::dataChanged, this, &ViharTeszt::Valtozott);
        connect(ablak_.get(), &TfmZorvanto::FutasVege, this, [this] { hurokVege_ = true; });
        connect(edN_, &QLineEdit::textEdited, this, [this] { varNegy_ = false; });
        qApp->installEventFilter(this);

        while (hiba_.isEmpty() && kuldott_ < kEsemenyKorlat && inditott_ < kFutasKorlat) Kuld(Huz(*kocka_));
        QCoreApplication::processEvents();
        Lezar();
        QVERIFY2(hiba_.isEmpty(), qPrintable(hiba_));

        // The end: live mode back on if the storm left it off (a quiet run of another N),
        // then a last live run with Alt+V sent from inside it. The window stays until the
        // run is over, then the event loop ends with status 0.
        if (!ablak_->Lassan()) {
            Kuld(Tipus(Fajta::Beir, QString::number(ablak_->ElozoN() == 1 ? 2 : 1)));
            Kuld(Tipus(Fajta::Enter));
        }
        QVERIFY2(hiba_.isEmpty(), qPrintable(hiba_));
        QVERIFY(ablak_->Lassan());
        const int veg = ablak_->ElozoN() == 3 ? 2 : 3;
        const int befejezettElotte = befejezett_;
        QSignalSpy utolso(qApp, &QGuiApplication::lastWindowClosed);
        QTimer::singleShot(0, this, [this, veg] {
            bezarasKell_ = true;
            Kuld(Tipus(Fajta::Beir, QString::number(veg)));
            Kuld(Tipus(Fajta::Enter));
            if (ablak_->isVisible()) {
                Hiba(QStringLiteral("the window is still open after its last run"));
                ablak_->close();  // or the event loop would never end
            }
        });
        const int kod = QApplication::exec();
        qApp->removeEventFilter(this);
        QVERIFY2(hiba_.isEmpty(), qPrintable(hiba_));
        QCOMPARE(kod, 0);
        QCOMPARE(utolso.count(), 1);
        QVERIFY(!ablak_->isVisible());
        QCOMPARE(befejezett_, befejezettElotte + 1);
        QCOMPARE(utolsoN_, veg);
        const QString h = FutasHiba(veg);
        QVERIFY2(h.isEmpty(), qPrintable(h));

        qInfo(
            "Vihar: seed %u, %d events sent (%d during runs), %d runs completed, %d superseded, "
            "%d began quiet, %lld ms",
            mag_, kuldott_, kozben_, befejezett_, felulirt_, csendes_, static_cast<long long>(ora.elapsed()));
        // A storm that never reached a run would prove nothing.
        QVERIFY(kozben_ > 0);
        QVERIFY(befejezett_ > 1);
    }
};

QTEST_MAIN(ViharTeszt)
#include "Vihar_test.moc"
