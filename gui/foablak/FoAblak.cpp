#include "gui/foablak/FoAblak.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <string_view>

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/Keveres.h"
#include "core/Szimulacio.h"
#include "gui/Betuk.h"
#include "gui/foablak/BezaroJel.h"
#include "gui/foablak/BitGomb.h"
#include "gui/foablak/EgeszKonverzio.h"
#include "gui/foablak/EnterGomb.h"
#include "gui/foablak/GyakModell.h"
#include "gui/foablak/Gyorsbillentyuk.h"
#include "gui/foablak/Racs.h"
#include "gui/foablak/SzerkesztoMezo.h"

namespace zorvanto {

namespace {

// Distances the grid keeps to the four edges and "Vége" to the left and bottom edges.
constexpr int RacsBal = 120, RacsFent = 48, RacsJobb = 24, RacsLent = 32;
constexpr int VegeBal = 10, VegeLent = 14;

const QString Elotag = QStringLiteral("Permutáció: ");

template <class T>
T* Uj(T* w, const char* nev, QRect hely) {
    w->setObjectName(QString::fromLatin1(nev));
    w->setGeometry(hely);
    return w;
}

QLabel* Cimke(QWidget* szulo, const char* nev, QRect hely, const QString& szoveg) {
    auto* cimke = Uj(new QLabel(szulo), nev, hely);
    cimke->setFont(CimkeBetu());
    QPalette paletta = cimke->palette();
    paletta.setColor(QPalette::WindowText, Qt::black);
    cimke->setPalette(paletta);
    cimke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cimke->setText(szoveg);
    cimke->adjustSize();
    return cimke;
}

QString Felirat(const TPermutacio& P, int n) {
    QString felirat = Elotag;
    for (int p = 1; p <= n; ++p) felirat += QString::number(P[p]);
    return felirat;
}

}  // namespace

TfmZorvanto::TfmZorvanto(int munkasok, QWidget* szulo) : QWidget(szulo), munkasok_(munkasok) {
    setObjectName(QStringLiteral("fmZorvanto"));
    setWindowTitle(QStringLiteral("Zorvanto"));
    setFont(VezerloBetu());
    modell_ = new TGyakModell(Gyak_, this);
    gyorsbillentyuk_ = new TGyorsbillentyuk(this);
    enterGomb_ = new TEnterGomb(this);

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
    fmZorvantoCreate();
    edN->setFocus();
    edN->selectAll();
    edN->SetJelez(true);
}

TfmZorvanto::~TfmZorvanto() {
    zarul_ = true;
    edN->SetJelez(false);
}

void TfmZorvanto::Cimkek() {
    lbN = Cimke(this, "lbN", {10, 20, 30, 20}, QStringLiteral("N:"));
    lbPerm = Cimke(this, "lbPerm", {120, 20, 216, 20}, QStringLiteral("Permutáció:"));
}

void TfmZorvanto::SzamMezo() {
    edN = Uj(new TSzerkesztoMezo(QStringLiteral("4"), this), "edN", {40, 20, 50, 20});
    edNAlap_ = edN->palette();
}

void TfmZorvanto::Racs() {
    sgGyak = Uj(new TRacs(modell_, this), "sgGyak", {RacsBal, RacsFent, 256, 239});
}

void TfmZorvanto::VegeGomb() {
    bbVege = Uj(new TBitGomb(BezaroJel(), QStringLiteral("&Vége"), this), "bbVege", {VegeBal, 280, 60, 25});
    bbVege->setAutoDefault(false);
    bbVege->setDefault(false);
}

void TfmZorvanto::ModszerGombok() {
    rgPGombok = Uj(new QGroupBox(QStringLiteral("Fajta"), this), "rgPGombok", {10, 48, 80, 90});
    rgPGombok->setFocusPolicy(Qt::NoFocus);
    rgPGombok->ensurePolished();
    // Children of a group box are placed in its whole area; the radio buttons' places are
    // measured from below the caption, in the box's client area.
    const QPoint kliens = rgPGombok->contentsRect().topLeft();
    rbMinKiv = Uj(new QRadioButton(QStringLiteral("MinKiv"), rgPGombok), "rbMinKiv",
                  QRect(kliens + QPoint(5, 10), QSize(60, 20)));
    rbMinKiv->setChecked(true);
    rbBeszur = Uj(new QRadioButton(QStringLiteral("Beszúr"), rgPGombok), "rbBeszur",
                  QRect(kliens + QPoint(5, 36), QSize(60, 20)));
    // Reached with the mouse only: Tab passes them by, a click still focuses them.
    rbMinKiv->setFocusPolicy(Qt::ClickFocus);
    rbBeszur->setFocusPolicy(Qt::ClickFocus);
}

void TfmZorvanto::LassanGomb() {
    btLassan = Uj(new QPushButton(QStringLiteral("&Csendben"), this), "btLassan", {20, 184, 60, 25});
    btLassan->setAutoDefault(false);
}

void TfmZorvanto::Billentyuzet() {
    setTabOrder(edN, btLassan);
    setTabOrder(btLassan, bbVege);
    gyorsbillentyuk_->Hozzaad(bbVege);
    gyorsbillentyuk_->Hozzaad(btLassan);
    gyorsbillentyuk_->Figyel(this);
    for (QAbstractButton* gomb :
         std::initializer_list<QAbstractButton*>{bbVege, btLassan, rbMinKiv, rbBeszur})
        enterGomb_->Hozzaad(gomb);
}

void TfmZorvanto::Kapcsolatok() {
    connect(edN, &TSzerkesztoMezo::SzerkesztesKesz, this, &TfmZorvanto::edNEditingDone);
    connect(btLassan, &QPushButton::clicked, this, &TfmZorvanto::btLassanClick);
    connect(rbMinKiv, &QRadioButton::clicked, this, &TfmZorvanto::rbMinKivClick);
    connect(rbBeszur, &QRadioButton::clicked, this, &TfmZorvanto::rbBeszurClick);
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
    const QString szoveg = edN->text();
    const auto v = EgeszKonverzio(std::u16string_view(reinterpret_cast<const char16_t*>(szoveg.utf16()),
                                                      static_cast<std::size_t>(szoveg.size())));
    if (!v || *v <= 0 || *v > MaxN) {
        Elutasit();
        return;
    }
    N_ = *v;
    if (N_ == ElozoN_) return;
    if (fut_) {
        // The run on hand ends at its next step; the new one is built once it has unwound.
        ElozoN_ = N_;
        megszakit_ = true;
        return;
    }
    fut_ = true;
    Epit();
    // Queued: a run started here would handle the rest of this very event (the release of
    // the click that moved the focus) inside itself, and the click would be lost.
    QMetaObject::invokeMethod(this, &TfmZorvanto::Futtat, Qt::QueuedConnection);
}

void TfmZorvanto::Elutasit() {
    QPalette piros = edNAlap_;
    piros.setColor(QPalette::Base, QColor(255, 0, 0));
    edN->setPalette(piros);
    edN->setText(QStringLiteral("4"));
    edN->selectAll();  // the next digit typed replaces it
    edN->setFocus();
}

void TfmZorvanto::Epit() {
    edN->setPalette(edNAlap_);
    Gyak_.Torol();
    modell_->Epit(N_);
    ElozoN_ = N_;
}

// Runs until no newer run has replaced the one on hand.
void TfmZorvanto::Futtat() {
    do {
        if (megszakit_) {
            megszakit_ = false;
            Epit();
        }
        EgyFutas();
    } while (megszakit_);
    fut_ = false;
    Lassan_ = true;
    btLassan->setEnabled(true);
    if (bezarasKert_) close();
}

// Live from the start until the run goes quiet, then the rest in one quiet stretch.
void TfmZorvanto::EgyFutas() {
    futas_ = TFutas{N_, MinKiv_, {}, KiserletSzam(N_), 0};
    KezdoPerm(futas_.perm, futas_.n);
    const std::int32_t osszes = futas_.hatra;
    if (!Csendes()) {
        const bool minKiv = futas_.minKiv;
        Szimulacio(
            futas_.n, gen_, Gyak_, [minKiv] { return minKiv; },
            [this](TGyak& tabla, const TPermutacio& P) { return Rogzit(tabla, P); });
        if (megszakit_) {
            emit FutasVege({futas_.n, futas_.minKiv, osszes - futas_.hatra, futas_.eloben, false});
            return;
        }
    }
    CsendesResz();
    futas_.hatra = 0;
    Mutat();
    emit FutasVege({futas_.n, futas_.minKiv, osszes, futas_.eloben, true});
}

// The record step of a live trial. False ends the live part: the run was replaced, or from
// this trial on it is quiet, this trial's remaining positions only counted.
bool TfmZorvanto::Rogzit(TGyak& tabla, const TPermutacio& P) {
    futas_.perm = P;
    --futas_.hatra;
    ++futas_.eloben;
    const int n = futas_.n;
    QString felirat = Elotag;
    for (int p = 1; p <= n; ++p) {
        ++tabla(P[p], p);
        if (Csendes()) continue;
        modell_->CellaValtozott(P[p], p);
        felirat += QString::number(P[p]);
        lbPerm->setText(felirat);
        lbPerm->adjustSize();
        Frissit();
        if (megszakit_) return false;
    }
    return !Csendes();
}

void TfmZorvanto::Frissit() {
    if (!Csendes()) QApplication::processEvents();
}

// A quiet stretch wrote neither cells nor label: the run's final state.
void TfmZorvanto::Mutat() {
    modell_->MindValtozott();
    lbPerm->setText(Felirat(futas_.perm, futas_.n));
    lbPerm->adjustSize();
}

// The quiet rest of a run: the same passes and draws as the live trials would make, without
// a look at the window in between, replayed on the worker threads in blocks and combined in
// order, so the table, the last permutation and the generator end exactly as one thread
// would leave them.
void TfmZorvanto::CsendesResz() {
    CsendesFolytatas(futas_.n, futas_.minKiv, gen_, Gyak_, futas_.perm, futas_.hatra, munkasok_);
}

void TfmZorvanto::btLassanClick() {
    Lassan_ = !Lassan_;
    if (!Lassan_) btLassan->setEnabled(false);
}

void TfmZorvanto::rbMinKivClick() {
    MinKiv_ = rbMinKiv->isChecked();
    if (MinKiv_ == ElozoMinKiv_) return;
    ElozoN_ = 0;
    // Taken as in force before the check runs, so that a click back to the earlier method
    // during the run it starts is seen as the change it is.
    ElozoMinKiv_ = MinKiv_;
    edNEditingDone();
    ElozoMinKiv_ = MinKiv_;
}

void TfmZorvanto::rbBeszurClick() {
    rbMinKivClick();
}

void TfmZorvanto::closeEvent(QCloseEvent* esemeny) {
    if (fut_) {
        // The run goes on to its last trial, quietly; the window closes once it is over.
        bezarasKert_ = true;
        esemeny->ignore();
        return;
    }
    zarul_ = true;
    edN->SetJelez(false);
    esemeny->accept();
}

void TfmZorvanto::resizeEvent(QResizeEvent* esemeny) {
    QWidget::resizeEvent(esemeny);
    sgGyak->setGeometry(RacsBal, RacsFent, std::max(0, width() - RacsBal - RacsJobb),
                        std::max(0, height() - RacsFent - RacsLent));
    bbVege->move(VegeBal, height() - VegeLent - bbVege->height());
}

}  // namespace zorvanto
