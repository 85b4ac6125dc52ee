#include "gui/foablak/FoAblak.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <algorithm>
#include <string_view>

#include "gui/Betuk.h"
#include "gui/foablak/BezaroJel.h"
#include "gui/foablak/BitGomb.h"
#include "gui/foablak/EgeszKonverzio.h"
#include "gui/foablak/EnterGomb.h"
#include "gui/foablak/GyakModell.h"
#include "gui/foablak/Gyorsbillentyuk.h"
#include "gui/foablak/KeretIllesztes.h"
#include "gui/foablak/Racs.h"
#include "gui/foablak/SzerkesztoMezo.h"

namespace zorvanto {

namespace {

// Distances the grid keeps to the four edges and "Vége" to the left and bottom edges.
constexpr int kRacsBal = 120, kRacsFent = 48, kRacsJobb = 24, kRacsLent = 32;
constexpr int kVegeBal = 10, kVegeLent = 14;

const QString kElotag = QStringLiteral("Permutáció: ");

template <class T>
T* Uj(T* w, const char* nev, QRect hely) {
    w->setObjectName(QString::fromLatin1(nev));
    w->setGeometry(hely);
    return w;
}

QLabel* Cimke(QWidget* szulo, const char* nev, QRect hely, const QString& szoveg) {
    auto* cimke = Uj(new QLabel(szulo), nev, hely);
    cimke->setFont(CimkeBetu());
    cimke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cimke->setText(szoveg);
    cimke->adjustSize();
    return cimke;
}

// Black on a light window, as the labels were drawn; on a dark one black would vanish, so
// they take the palette's own text colour there.
QColor CimkeSzin(const QPalette& paletta) {
    const QColor hatter = paletta.color(QPalette::Window);
    return hatter.lightnessF() < 0.5 ? paletta.color(QPalette::WindowText) : QColor(Qt::black);
}

QString Felirat(const TPermutacio& P, int n) {
    QString felirat = kElotag;
    for (int p = 1; p <= n; ++p) felirat += QString::number(P[p]);
    return felirat;
}

}  // namespace

TfmZorvanto::TfmZorvanto(int munkasok, QWidget* szulo) : TFutasAblak(szulo), munkasok_(munkasok) {
    setObjectName(QStringLiteral("fmZorvanto"));
    setWindowTitle(QStringLiteral("Zorvanto"));
    setFont(VezerloBetu());
    modell_ = new TGyakModell(Gyak_, this);
    gyorsbillentyuk_ = new TGyorsbillentyuk(this);
    enterGomb_ = new TEnterGomb(this);
    keretIllesztes_ = new TKeretIllesztes(*this);

    Cimkek();
    SzamMezo();
    Racs();
    VegeGomb();
    ModszerGombok();
    LassanGomb();
    Billentyuzet();
    Kapcsolatok();

    // The client area is 400 × 319; the frame, whatever the window manager adds, has its
    // top-left corner at (291, 155).
    resize(400, 319);
    move(291, 155);
    setMinimumSize(LegkisebbMeret());
    fmZorvantoCreate();
    edN_->setFocus();
    edN_->selectAll();
    edN_->SetJelez(true);
}

TfmZorvanto::~TfmZorvanto() {
    zarul_ = true;
    edN_->SetJelez(false);
}

void TfmZorvanto::Cimkek() {
    lbN_ = Cimke(this, "lbN", {10, 20, 30, 20}, QStringLiteral("N:"));
    lbPerm_ = Cimke(this, "lbPerm", {120, 20, 216, 20}, QStringLiteral("Permutáció:"));
    CimkeSzinek();
}

void TfmZorvanto::CimkeSzinek() {
    for (QLabel* cimke : {lbN_, lbPerm_}) {
        QPalette paletta = cimke->palette();
        paletta.setColor(QPalette::WindowText, CimkeSzin(palette()));
        cimke->setPalette(paletta);
    }
}

void TfmZorvanto::SzamMezo() {
    edN_ = Uj(new TSzerkesztoMezo(QStringLiteral("4"), this), "edN", {40, 20, 50, 20});
    edNAlap_ = edN_->palette();
    // A screen reader names the box by its label.
    lbN_->setBuddy(edN_);
}

// The smallest client area in which no control lies over another: "Vége", riding with the
// bottom edge, stays below "Csendben", the grid keeps its header and a column in view, and
// the label has room for the longest permutation, that of 10.
QSize TfmZorvanto::LegkisebbMeret() const {
    constexpr int koz = 10;
    const int magas = btLassan_->geometry().bottom() + 1 + koz + bbVege_->height() + kVegeLent;
    const int cimke =
        lbPerm_->x() + lbPerm_->fontMetrics().horizontalAdvance(kElotag + QStringLiteral("12345678910"));
    const int racs = kRacsBal + sgGyak_->horizontalHeader()->defaultSectionSize() +
                     sgGyak_->verticalHeader()->width() + 2 * sgGyak_->frameWidth() + kRacsJobb;
    return {std::max(cimke + koz, racs), magas};
}

void TfmZorvanto::Racs() {
    sgGyak_ = Uj(new TRacs(modell_, this), "sgGyak", {kRacsBal, kRacsFent, 256, 239});
}

void TfmZorvanto::VegeGomb() {
    bbVege_ = Uj(new TBitGomb(BezaroJel(), QStringLiteral("&Vége"), this), "bbVege", {kVegeBal, 280, 60, 25});
    bbVege_->setAutoDefault(false);
    bbVege_->setDefault(false);
}

void TfmZorvanto::ModszerGombok() {
    rgPGombok_ = Uj(new QGroupBox(QStringLiteral("Fajta"), this), "rgPGombok", {10, 48, 80, 90});
    rgPGombok_->setFocusPolicy(Qt::NoFocus);
    rgPGombok_->ensurePolished();
    // Children of a group box are placed in its whole area; the radio buttons' places are
    // measured from below the caption, in the box's client area.
    const QPoint kliens = rgPGombok_->contentsRect().topLeft();
    rbMinKiv_ = Uj(new QRadioButton(QStringLiteral("MinKiv"), rgPGombok_), "rbMinKiv",
                   QRect(kliens + QPoint(5, 10), QSize(60, 20)));
    rbMinKiv_->setChecked(true);
    rbBeszur_ = Uj(new QRadioButton(QStringLiteral("Beszúr"), rgPGombok_), "rbBeszur",
                   QRect(kliens + QPoint(5, 36), QSize(60, 20)));
    // Reached with the mouse only: Tab passes them by, a click still focuses them.
    rbMinKiv_->setFocusPolicy(Qt::ClickFocus);
    rbBeszur_->setFocusPolicy(Qt::ClickFocus);
}

void TfmZorvanto::LassanGomb() {
    btLassan_ = Uj(new QPushButton(QStringLiteral("&Csendben"), this), "btLassan", {20, 184, 60, 25});
    btLassan_->setAutoDefault(false);
}

void TfmZorvanto::Billentyuzet() {
    setTabOrder(edN_, btLassan_);
    setTabOrder(btLassan_, bbVege_);
    gyorsbillentyuk_->Hozzaad(bbVege_);
    gyorsbillentyuk_->Hozzaad(btLassan_);
    gyorsbillentyuk_->Figyel(this);
    for (QAbstractButton* gomb :
         std::initializer_list<QAbstractButton*>{bbVege_, btLassan_, rbMinKiv_, rbBeszur_})
        enterGomb_->Hozzaad(gomb);
    // For the keyboard alone: the method buttons and the grid are no tab stops. A shortcut
    // clicks a method as the mouse would, without moving the focus.
    Gyorsbillentyu(QKeySequence(Qt::CTRL | Qt::Key_1), [this] { rbMinKiv_->click(); });
    Gyorsbillentyu(QKeySequence(Qt::CTRL | Qt::Key_2), [this] { rbBeszur_->click(); });
    Gyorsbillentyu(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { sgGyak_->MindMasol(); });
}

void TfmZorvanto::Gyorsbillentyu(const QKeySequence& billentyu, const std::function<void()>& tett) {
    auto* gyors = new QShortcut(billentyu, this);
    gyors->setContext(Qt::WindowShortcut);
    connect(gyors, &QShortcut::activated, this, tett);
}

void TfmZorvanto::Kapcsolatok() {
    connect(edN_, &TSzerkesztoMezo::SzerkesztesKesz, this, &TfmZorvanto::edNEditingDone);
    connect(btLassan_, &QPushButton::clicked, this, &TfmZorvanto::btLassanClick);
    connect(rbMinKiv_, &QRadioButton::clicked, this, &TfmZorvanto::rbMinKivClick);
    connect(rbBeszur_, &QRadioButton::clicked, this, &TfmZorvanto::rbBeszurClick);
}

void TfmZorvanto::fmZorvantoCreate() {
    N_ = 4;
    ElozoN_ = 0;
    MinKiv_ = true;
    ElozoMinKiv_ = true;
    Lassan_ = true;
}

void TfmZorvanto::edNEditingDone() {
    // Once a close is asked for, the run on hand is the last one.
    if (zarul_ || bezarasKert_) return;
    const std::optional<int> n = Ellenoriz();
    if (n && *n != ElozoN_) Futtat(*n, MinKiv_);
}

void TfmZorvanto::rbMinKivClick() {
    MinKiv_ = rbMinKiv_->isChecked();
    if (MinKiv_ == ElozoMinKiv_) return;
    // Taken as in force at once, so that a click back to the earlier method during the run
    // this one starts is seen as the change it is.
    ElozoMinKiv_ = MinKiv_;
    // The next accepted entry rebuilds whatever its N, should this box's text be refused.
    ElozoN_ = 0;
    if (zarul_ || bezarasKert_) return;
    if (const std::optional<int> n = Ellenoriz()) Futtat(*n, MinKiv_);
}

void TfmZorvanto::rbBeszurClick() {
    rbMinKivClick();
}

void TfmZorvanto::btLassanClick() {
    Lassan_ = !Lassan_;
    if (Lassan_) return;
    // Qt hands the focus of a disabled button to the next one, "Vége", where the next Space
    // or Enter meant for this button would close the window; the box is harmless.
    if (btLassan_->hasFocus()) edN_->setFocus(Qt::OtherFocusReason);
    btLassan_->setEnabled(false);
}

// The box's text as an N, or the refusal.
std::optional<int> TfmZorvanto::Ellenoriz() {
    const QString szoveg = edN_->text();
    const auto v = EgeszKonverzio(std::u16string_view(reinterpret_cast<const char16_t*>(szoveg.utf16()),
                                                      static_cast<std::size_t>(szoveg.size())));
    if (!v || *v <= 0 || *v > kMaxN) {
        Elutasit();
        return std::nullopt;
    }
    N_ = *v;
    return N_;
}

void TfmZorvanto::Elutasit() {
    QPalette piros = edNAlap_;
    piros.setColor(QPalette::Base, QColor(255, 0, 0));
    edN_->setPalette(piros);
    edN_->setText(QStringLiteral("4"));
    edN_->selectAll();  // the next digit typed replaces it
    edN_->setFocus();
}

// The grid and the tables are rebuilt at once; the run's first step follows from the event
// loop, so the rest of the event that asked for it (the release of the click that moved the
// focus) is handled first and counts during the run. A run on hand ends at its next step and
// the new one is built then, so no run ever starts inside another.
void TfmZorvanto::Futtat(int n, bool minKiv) {
    if (zarul_ || bezarasKert_) return;
    ElozoN_ = n;
    if (Fut()) {
        kovetkezo_ = TKeres{n, minKiv};
        if (!futas_->Kesz()) futas_->Felulir();
        return;
    }
    Epit(n, minKiv);
    Sorba();
}

void TfmZorvanto::Epit(int n, bool minKiv) {
    edN_->setPalette(edNAlap_);
    futas_.emplace(n, minKiv, gen_, Gyak_, sorrendek_);
    modell_->Epit(n);
    ElozoN_ = n;
    emit FutasValtozott();
}

// While a run is on exactly one step of it waits in the event queue.
void TfmZorvanto::Sorba() {
    QMetaObject::invokeMethod(this, &TfmZorvanto::Lepes, Qt::QueuedConnection);
}

// Whatever a step throws, the run is over and the window can close; the error itself goes
// on to the application, which shows it.
void TfmZorvanto::Lepes() {
    try {
        Leptet();
    } catch (...) {
        Megszakad();
        throw;
    }
}

void TfmZorvanto::Leptet() {
    if (!futas_->Aktiv() || futas_->Kesz()) {
        Befejez();
    } else if (Csendes()) {
        CsendesResz();
    } else {
        ElobenLep();
    }
}

// One position of a live trial: its count, its cell and the label, then back to the event
// loop, which handles whatever came meanwhile before the next position.
void TfmZorvanto::ElobenLep() {
    const TFutas::TLepes l = futas_->Lep();
    modell_->CellaValtozott(l.ertek, l.pozicio);
    QString felirat = l.pozicio == 1 ? kElotag : lbPerm_->text();
    felirat += QString::number(l.ertek);
    lbPerm_->setText(felirat);
    lbPerm_->adjustSize();
    if (l.probaVege) emit FutasValtozott();
    // After the last position too: what came meanwhile is handled before the run ends.
    Sorba();
}

// The quiet rest of a run, replayed on the worker threads: the table, the last permutation
// and the generator end exactly as the live steps would have left them.
void TfmZorvanto::CsendesResz() {
    futas_->Csendesit(munkasok_);
    emit FutasValtozott();
    Befejez();
}

// A run has ended, whole or replaced: the next one asked for is built, or the window is
// idle again, live mode on; the report comes after the window's last change.
void TfmZorvanto::Befejez() {
    if (futas_->Kesz()) {
        Mutat();
        futas_->Lezar();
    }
    const TFutasJelentes jelentes = futas_->Jelentes();
    if (kovetkezo_) {
        // Fut() holds throughout: the next run is asked for until it is built.
        emit FutasVege(jelentes);
        const TKeres k = *kovetkezo_;
        Epit(k.n, k.minKiv);
        kovetkezo_.reset();
        Sorba();
        return;
    }
    Lassan_ = true;
    btLassan_->setEnabled(true);
    emit FutasVege(jelentes);
    if (bezarasKert_) close();
}

void TfmZorvanto::Megszakad() {
    kovetkezo_.reset();
    // Cut short: it is reported as not whole, like a run a newer one replaced.
    if (futas_ && futas_->Aktiv()) futas_->Felulir();
    Lassan_ = true;
    btLassan_->setEnabled(true);
    if (bezarasKert_) QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// A quiet stretch wrote neither cells nor label: the run's final state.
void TfmZorvanto::Mutat() {
    modell_->MindValtozott();
    lbPerm_->setText(Felirat(futas_->Perm(), futas_->N()));
    lbPerm_->adjustSize();
}

TFutasAllapot TfmZorvanto::FutasAllapot() const {
    return futas_ ? futas_->Allapot() : TFutasAllapot{};
}

void TfmZorvanto::RacsMenube(QAction* muvelet) {
    sgGyak_->addAction(muvelet);
}

void TfmZorvanto::closeEvent(QCloseEvent* esemeny) {
    if (Fut()) {
        // The run goes on to its last trial, quietly; the window closes once it is over.
        bezarasKert_ = true;
        esemeny->ignore();
        return;
    }
    zarul_ = true;
    edN_->SetJelez(false);
    esemeny->accept();
}

void TfmZorvanto::changeEvent(QEvent* esemeny) {
    QWidget::changeEvent(esemeny);
    if (esemeny->type() == QEvent::PaletteChange) CimkeSzinek();
}

bool TfmZorvanto::event(QEvent* esemeny) {
    const bool eredmeny = TFutasAblak::event(esemeny);
    if (keretIllesztes_) keretIllesztes_->Esemeny(*esemeny);
    return eredmeny;
}

bool TfmZorvanto::nativeEvent(const QByteArray& tipus, void* uzenet, qintptr* eredmeny) {
    if (keretIllesztes_) keretIllesztes_->NativEsemeny(tipus, uzenet);
    return TFutasAblak::nativeEvent(tipus, uzenet, eredmeny);
}

void TfmZorvanto::resizeEvent(QResizeEvent* esemeny) {
    QWidget::resizeEvent(esemeny);
    sgGyak_->setGeometry(kRacsBal, kRacsFent, std::max(0, width() - kRacsBal - kRacsJobb),
                         std::max(0, height() - kRacsFent - kRacsLent));
    bbVege_->move(kVegeBal, height() - kVegeLent - bbVege_->height());
}

}  // namespace zorvanto
