#include "gui/FoAblak.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <string_view>

#include "core/Szimulacio.h"
#include "gui/BezaroJel.h"
#include "gui/BitGomb.h"
#include "gui/CimkeBetu.h"
#include "gui/EgeszKonverzio.h"
#include "gui/Fejlec.h"
#include "gui/GyakModell.h"
#include "gui/Gyorsbillentyuk.h"
#include "gui/SzerkesztoMezo.h"

namespace zorvanto {

namespace {

// Distances the grid keeps to the four edges and "Vége" to the left and bottom edges.
constexpr int RacsBal = 120, RacsFent = 48, RacsJobb = 24, RacsLent = 32;
constexpr int VegeBal = 10, VegeLent = 14;

const QString Elotag = QStringLiteral("Permutáció: ");

template <class T>
T* Uj(QWidget* szulo, const char* nev, QRect hely) {
    auto* w = new T(szulo);
    w->setObjectName(QString::fromLatin1(nev));
    w->setGeometry(hely);
    return w;
}

QLabel* Cimke(QWidget* szulo, const char* nev, QRect hely, const QString& szoveg) {
    auto* cimke = Uj<QLabel>(szulo, nev, hely);
    cimke->setFont(CimkeBetu());
    QPalette paletta = cimke->palette();
    paletta.setColor(QPalette::WindowText, Qt::black);
    cimke->setPalette(paletta);
    cimke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cimke->setText(szoveg);
    cimke->adjustSize();
    return cimke;
}

}  // namespace

TfmZorvanto::TfmZorvanto(QWidget* szulo) : QWidget(szulo) {
    setObjectName(QStringLiteral("fmZorvanto"));
    setWindowTitle(QStringLiteral("Zorvanto"));
    modell_ = new TGyakModell(Gyak_, this);
    gyorsbillentyuk_ = new TGyorsbillentyuk(this);

    lbN = Cimke(this, "lbN", {10, 20, 30, 20}, QStringLiteral("N:"));
    lbPerm = Cimke(this, "lbPerm", {120, 20, 216, 20}, QStringLiteral("Permutáció:"));

    edN = new TSzerkesztoMezo(QStringLiteral("4"), this);
    edN->setObjectName(QStringLiteral("edN"));
    edN->setGeometry(40, 20, 50, 20);
    edNAlap_ = edN->palette();

    sgGyak = Uj<QTableView>(this, "sgGyak", {RacsBal, RacsFent, 256, 239});
    auto* oszlopFej = new TFejlec(Qt::Horizontal, sgGyak);
    auto* sorFej = new TFejlec(Qt::Vertical, sgGyak);
    sgGyak->setHorizontalHeader(oszlopFej);
    sgGyak->setVerticalHeader(sorFej);
    oszlopFej->setMinimumSectionSize(1);
    oszlopFej->setDefaultSectionSize(64);
    oszlopFej->setFixedHeight(20);
    sorFej->setMinimumSectionSize(1);
    sorFej->setDefaultSectionSize(20);
    sorFej->setFixedWidth(24);
    sgGyak->setModel(modell_);
    sgGyak->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgGyak->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgGyak->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgGyak->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    sgGyak->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    sgGyak->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgGyak->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgGyak->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    sgGyak->setShowGrid(true);
    sgGyak->setGridStyle(Qt::SolidLine);
    sgGyak->setWordWrap(false);
    sgGyak->setTabKeyNavigation(false);
    sgGyak->setFocusPolicy(Qt::ClickFocus);
    // Grid line colour is a style hint only a style sheet can set for one view; the corner
    // cell is Qt's own button and gets the raised look of the header cells the same way.
    sgGyak->setStyleSheet(
        QStringLiteral("QTableView { gridline-color: #c0c0c0; }"
                       "QTableCornerButton::section { background: palette(button); border: 1px solid;"
                       " border-color: palette(light) palette(dark) palette(dark) palette(light); }"));

    bbVege = new TBitGomb(BezaroJel(), QStringLiteral("&Vége"), this);
    bbVege->setObjectName(QStringLiteral("bbVege"));
    bbVege->setGeometry(VegeBal, 280, 60, 25);
    bbVege->setAutoDefault(false);
    bbVege->setDefault(false);

    rgPGombok = Uj<QGroupBox>(this, "rgPGombok", {10, 48, 80, 90});
    rgPGombok->setTitle(QStringLiteral("Fajta"));
    rgPGombok->setFocusPolicy(Qt::NoFocus);
    rgPGombok->ensurePolished();
    // Children of a group box are placed in its whole area; the radio buttons' places are
    // measured from below the caption, in the box's client area.
    const QPoint kliens = rgPGombok->contentsRect().topLeft();
    rbMinKiv = Uj<QRadioButton>(rgPGombok, "rbMinKiv", QRect(kliens + QPoint(5, 10), QSize(60, 20)));
    rbMinKiv->setText(QStringLiteral("MinKiv"));
    rbMinKiv->setChecked(true);
    rbBeszur = Uj<QRadioButton>(rgPGombok, "rbBeszur", QRect(kliens + QPoint(5, 36), QSize(60, 20)));
    rbBeszur->setText(QStringLiteral("Beszúr"));
    // Reached with the mouse only: Tab passes them by, a click still focuses them.
    rbMinKiv->setFocusPolicy(Qt::ClickFocus);
    rbBeszur->setFocusPolicy(Qt::ClickFocus);

    btLassan = Uj<QPushButton>(this, "btLassan", {20, 184, 60, 25});
    btLassan->setText(QStringLiteral("&Csendben"));
    btLassan->setAutoDefault(false);

    setTabOrder(edN, btLassan);
    setTabOrder(btLassan, bbVege);

    gyorsbillentyuk_->Hozzaad(bbVege);
    gyorsbillentyuk_->Hozzaad(btLassan);
    gyorsbillentyuk_->Figyel(this);

    connect(edN, &TSzerkesztoMezo::SzerkesztesKesz, this, &TfmZorvanto::edNEditingDone);
    connect(btLassan, &QPushButton::clicked, this, &TfmZorvanto::btLassanClick);
    connect(rbMinKiv, &QRadioButton::clicked, this, &TfmZorvanto::rbMinKivClick);
    connect(rbBeszur, &QRadioButton::clicked, this, &TfmZorvanto::rbBeszurClick);

    // The client area is 400 × 319; the frame, whatever the window manager adds, has its
    // top-left corner at (291, 155).
    resize(400, 319);
    move(291, 155);
    fmZorvantoCreate();
    edN->setFocus();
    edN->SetJelez(true);
}

TfmZorvanto::~TfmZorvanto() {
    zarul_ = true;
    edN->SetJelez(false);
}

void TfmZorvanto::fmZorvantoCreate() {
    N_ = 4;
    ElozoN_ = 0;
    MinKiv_ = true;
    ElozoMinKiv_ = true;
    Lassan_ = true;
}

void TfmZorvanto::edNEditingDone() {
    if (zarul_) return;
    const QString szoveg = edN->text();
    const auto v = EgeszKonverzio(std::u16string_view(reinterpret_cast<const char16_t*>(szoveg.utf16()),
                                                      static_cast<std::size_t>(szoveg.size())));
    if (!v || *v <= 0 || *v > MaxN) {
        Elutasit();
        return;
    }
    N_ = *v;
    if (N_ == ElozoN_) return;
    ElozoN_ = N_;
    if (fut_) {
        // Reached from the event processing of a live run: that run ends at its next record
        // step, and the handler that started it builds the new one once it has unwound.
        megszakit_ = true;
        return;
    }

    fut_ = true;
    do {
        megszakit_ = false;
        Epit();
        const int n = N_;
        Szimulacio(
            n, gen_, Gyak_, [this] { return MinKiv_; },
            [this, n](TGyak& tabla, const TPermutacio& P) { return Rogzit(tabla, P, n); });
        // A quiet stretch wrote neither cells nor label; show the run's final state.
        modell_->MindValtozott();
        QString felirat = Elotag;
        for (int p = 1; p <= n; ++p) felirat += QString::number(utolsoPerm_[p]);
        lbPerm->setText(felirat);
        lbPerm->adjustSize();
    } while (megszakit_ && !bezarasKert_);
    fut_ = false;

    Lassan_ = true;
    btLassan->setEnabled(true);
    if (bezarasKert_) close();
}

void TfmZorvanto::Elutasit() {
    QPalette piros = edNAlap_;
    piros.setColor(QPalette::Base, QColor(255, 0, 0));
    edN->setPalette(piros);
    edN->setText(QStringLiteral("4"));
    edN->setFocus();
}

void TfmZorvanto::Epit() {
    edN->setPalette(edNAlap_);
    Gyak_.Torol();
    modell_->Epit(N_);
    ElozoN_ = N_;
}

bool TfmZorvanto::Rogzit(TGyak& tabla, const TPermutacio& P, int n) {
    utolsoPerm_ = P;
    if (!Lassan_) {
        Szamlal(tabla, P, n);
        return true;
    }
    QString felirat = Elotag;
    for (int p = 1; p <= n; ++p) {
        ++tabla(P[p], p);
        // Switched to quiet during this trial: from here on only the count.
        if (!Lassan_) continue;
        modell_->CellaValtozott(P[p], p);
        felirat += QString::number(P[p]);
        lbPerm->setText(felirat);
        lbPerm->adjustSize();
        Frissit();
        if (megszakit_) return false;
    }
    return true;
}

void TfmZorvanto::Frissit() {
    if (Lassan_) QApplication::processEvents();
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
        // The run goes on to its end; the handler that started it closes the window then.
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
