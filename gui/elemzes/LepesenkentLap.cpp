/*
 * Drives a learner's page from two sources: lepteto_, which holds the shuffle being stepped
 * through, and pontos_, the exact distribution, present only for small N. A change of method or N
 * goes through Beallit, which replaces the stepper, rebuilds the exact part when needed and
 * redraws. Buttons, keys and the timer share the same stepping slots, and these end in Kijelez,
 * which copies the stepper's state to the widgets and emits Valtozott. The exact part starts as a
 * question and is uncovered by Felfed, once for each rebuild.
 */
#include "gui/elemzes/LepesenkentLap.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Faktorialis.h"
#include "gui/elemzes/LepesSorRajz.h"
#include "gui/elemzes/PontosAbra.h"
#include "gui/elemzes/QtSzin.h"
#include "lecke/LepesSor.h"
#include "lecke/LepesSzovegek.h"
#include "lecke/Nevek.h"

namespace zorvanto {

namespace {

// The lesson texts arrive as std::string, and fromStdString reads them as UTF-8, which their
// accented letters need.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The speed control's ten notches run from one step every two seconds to one every 150 ms,
// each shortening the time by the same ratio, so every notch is a step a learner can tell.
constexpr int kFokok = 10;
constexpr double kLassu = 2000.0;
constexpr double kGyors = 150.0;
constexpr int kKezdoFok = 4;

// Notch 0 gives 2000 ms and notch 10 gives 150 ms. The starting notch 4 gives 2000 * 0.075^0.4,
// about 710 ms, and each further notch cuts the time by some 23 percent.
int FokMs(int fok) {
    return static_cast<int>(
        std::lround(kLassu * std::pow(kGyors / kLassu, fok / static_cast<double>(kFokok))));
}

// Each page's shuffles draw what the comparison's run of the method from 1..N draws.
std::uint32_t Mag(TModszer m) {
    for (const TOsszevetesFutas& f : kOsszevetesFutasok)
        if (f.modszer == m && f.mod == TMod::Identitasbol) return f.mag;
    // Reached only when the table has no run of this method from the identity; the page then still
    // has a fixed seed and stays repeatable.
    return 1;
}

// Lists and a table that ask for little height: the page sits in a scroll area, which makes
// the page as tall as its parts' preferred heights, and Qt's default ones for these (192
// pixels each) would make it scroll at its usual size.
template <class W>
class TAlacsony : public W {
public:
    TAlacsony(int sorok, QWidget* szulo) : W(szulo), sorok_(sorok) {}
    // Only the preferred height is replaced; the width stays the base widget's own. The height
    // follows the font, so larger text still gets room for the same number of lines, with 8 pixels
    // added.
    QSize sizeHint() const override {
        return {W::sizeHint().width(), sorok_ * W::fontMetrics().height() + 8};
    }

private:
    int sorok_;
};

QLabel* Szoveg(QWidget* szulo, const QString& nev) {
    auto* l = new QLabel(szulo);
    l->setObjectName(nev);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

TLepesenkentLap::TLepesenkentLap(QWidget* szulo)
    : QWidget(szulo), lepteto_(TModszer::Naiv, 3, Mag(TModszer::Naiv)) {
    setAccessibleName(QStringLiteral("Lépésenként"));
    auto* cim = new QLabel(Q(lepes::Cim()), this);
    cim->setObjectName(QStringLiteral("lbCim"));
    QFont vastag = cim->font();
    vastag.setBold(true);
    vastag.setPointSizeF(vastag.pointSizeF() * 1.25);
    cim->setFont(vastag);

    cbModszer_ = new QComboBox(this);
    cbModszer_->setObjectName(QStringLiteral("cbModszer"));
    // The order of this list matters: Beallit uses the method's enum value as the index to select,
    // so each method must stand at the index equal to its value. The value is also stored as item
    // data, which is what the change handler reads back.
    for (const TModszer m : {TModszer::MinKiv, TModszer::Beszur, TModszer::Naiv, TModszer::Forgatas})
        cbModszer_->addItem(
            QString::fromUtf8(ModszerNev(m).data(), static_cast<qsizetype>(ModszerNev(m).size())),
            static_cast<int>(m));
    cbModszer_->setAccessibleName(QStringLiteral("Keverés"));
    edN_ = new QSpinBox(this);
    edN_->setObjectName(QStringLiteral("edN"));
    edN_->setRange(2, kMaxN);
    edN_->setAccessibleName(QStringLiteral("N"));
    btOsszevetes_ = new QPushButton(this);
    btOsszevetes_->setObjectName(QStringLiteral("btOsszevetes"));
    auto* modszerCimke = new QLabel(QStringLiteral("&Keverés:"), this);
    modszerCimke->setBuddy(cbModszer_);
    auto* nCimke = new QLabel(QStringLiteral("&N:"), this);
    nCimke->setBuddy(edN_);
    auto* fejlec = new QHBoxLayout;
    fejlec->addWidget(cim);
    fejlec->addStretch(1);
    fejlec->addWidget(modszerCimke);
    fejlec->addWidget(cbModszer_);
    fejlec->addWidget(nCimke);
    fejlec->addWidget(edN_);
    fejlec->addWidget(btOsszevetes_);

    lbKeveres_ = Szoveg(this, QStringLiteral("lbKeveres"));
    sor_ = new TLepesSorRajz(this);
    sor_->setObjectName(QStringLiteral("sor"));
    lbMondat_ = Szoveg(this, QStringLiteral("lbMondat"));
    QFont nagyobb = lbMondat_->font();
    nagyobb.setPointSizeF(nagyobb.pointSizeF() * 1.2);
    lbMondat_->setFont(nagyobb);
    // Three lines are reserved so that the row above keeps its place as shorter and longer
    // sentences follow each other.
    lbMondat_->setMinimumHeight(3 * QFontMetrics(nagyobb).height());
    lbMondat_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbKod_ = new TAlacsony<QListWidget>(5, this);
    lbKod_->setObjectName(QStringLiteral("lbKod"));
    lbKod_->setAccessibleName(QStringLiteral("A keverés lépései"));
    lbKod_->setWordWrap(true);
    // The list only displays the current step, so it takes no focus and the arrow keys remain with
    // the page's shortcuts.
    lbKod_->setFocusPolicy(Qt::NoFocus);
    lbKod_->setSelectionMode(QAbstractItemView::SingleSelection);
    lbKod_->setFont(nagyobb);
    lbKod_->setMinimumWidth(QFontMetrics(nagyobb).horizontalAdvance(QLatin1Char('m')) * 22);

    btVissza_ = new QPushButton(Q(lepes::VisszaGomb()), this);
    btVissza_->setObjectName(QStringLiteral("btVissza"));
    btLepes_ = new QPushButton(Q(lepes::LepesGomb()), this);
    btLepes_->setObjectName(QStringLiteral("btLepes"));
    btIndit_ = new QPushButton(Q(lepes::InditGomb(false)), this);
    btIndit_->setObjectName(QStringLiteral("btIndit"));
    btUj_ = new QPushButton(Q(lepes::UjKeveresGomb()), this);
    btUj_->setObjectName(QStringLiteral("btUj"));
    sgSebesseg_ = new QSlider(Qt::Horizontal, this);
    sgSebesseg_->setObjectName(QStringLiteral("sgSebesseg"));
    sgSebesseg_->setRange(0, kFokok);
    sgSebesseg_->setPageStep(1);
    sgSebesseg_->setTickPosition(QSlider::TicksBelow);
    sgSebesseg_->setAccessibleName(QStringLiteral("Sebesség"));
    auto* sebessegCimke = new QLabel(QStringLiteral("&Sebesség:"), this);
    sebessegCimke->setBuddy(sgSebesseg_);
    lbSebesseg_ = new QLabel(this);
    lbSebesseg_->setObjectName(QStringLiteral("lbSebesseg"));
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(btVissza_);
    gombok->addWidget(btLepes_);
    gombok->addWidget(btIndit_);
    gombok->addWidget(btUj_);
    gombok->addSpacing(12);
    gombok->addWidget(sebessegCimke);
    gombok->addWidget(sgSebesseg_, 1);
    gombok->addWidget(lbSebesseg_);

    auto* bal = new QVBoxLayout;
    bal->addWidget(sor_, 3);
    bal->addWidget(lbMondat_, 1);
    auto* leptetes = new QHBoxLayout;
    leptetes->addLayout(bal, 3);
    leptetes->addWidget(lbKod_, 2);

    auto* pontosCim = new QLabel(Q(lepes::PontosCim()), this);
    QFont felcim = pontosCim->font();
    felcim.setBold(true);
    pontosCim->setFont(felcim);
    lbOk_ = Szoveg(this, QStringLiteral("lbOk"));
    lbNagyN_ = Szoveg(this, QStringLiteral("lbNagyN"));

    tipp_ = new QWidget(this);
    tipp_->setObjectName(QStringLiteral("tipp"));
    lbTippKerdes_ = new QLabel(Q(lepes::TippKerdes()), tipp_);
    lbTippKerdes_->setObjectName(QStringLiteral("lbTippKerdes"));
    lbTippKerdes_->setWordWrap(true);
    lbTippek_ = new TAlacsony<QListWidget>(3, tipp_);
    lbTippek_->setObjectName(QStringLiteral("lbTippek"));
    // The question doubles as a label with a keyboard mnemonic, so its ampersand is removed before
    // the text becomes a spoken name.
    lbTippek_->setAccessibleName(Q(lepes::TippKerdes()).remove(u'&'));
    lbTippKerdes_->setBuddy(lbTippek_);
    lbTippek_->setFlow(QListView::LeftToRight);
    lbTippek_->setWrapping(true);
    lbTippek_->setResizeMode(QListView::Adjust);
    lbTippek_->setSpacing(4);
    btKihagy_ = new QPushButton(Q(lepes::KihagyGomb()), tipp_);
    btKihagy_->setObjectName(QStringLiteral("btKihagy"));
    auto* tippSor = new QVBoxLayout(tipp_);
    tippSor->setContentsMargins(0, 0, 0, 0);
    tippSor->addWidget(lbTippKerdes_);
    tippSor->addWidget(lbTippek_, 1);
    lbTippek_->setMinimumHeight(3 * QFontMetrics(font()).height());
    tippSor->addWidget(btKihagy_, 0, Qt::AlignLeft);

    felfedett_ = new QWidget(this);
    felfedett_->setObjectName(QStringLiteral("felfedett"));
    lbTippValasz_ = Szoveg(felfedett_, QStringLiteral("lbTippValasz"));
    lbAbraCim_ = Szoveg(felfedett_, QStringLiteral("lbAbraCim"));
    abra_ = new TPontosAbra(felfedett_);
    abra_->setObjectName(QStringLiteral("abra"));
    lbTablaCim_ = Szoveg(felfedett_, QStringLiteral("lbTablaCim"));
    lbTablaCim_->setText(Q(lepes::TablaCim()));
    tabla_ = new TAlacsony<QTableWidget>(6, felfedett_);
    tabla_->setObjectName(QStringLiteral("tabla"));
    tabla_->setAccessibleName(Q(lepes::TablaCim()));
    tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabla_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabla_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    lbTablaMagyarazat_ = Szoveg(felfedett_, QStringLiteral("lbTablaMagyarazat"));
    btMiert_ = new QPushButton(Q(lepes::MiertGomb()), felfedett_);
    btMiert_->setObjectName(QStringLiteral("btMiert"));
    lbMiert_ = Szoveg(felfedett_, QStringLiteral("lbMiert"));
    auto* abraOszlop = new QVBoxLayout;
    abraOszlop->addWidget(lbAbraCim_);
    abraOszlop->addWidget(abra_, 1);
    auto* tablaOszlop = new QVBoxLayout;
    tablaOszlop->addWidget(lbTablaCim_);
    tablaOszlop->addWidget(tabla_, 1);
    tablaOszlop->addWidget(lbTablaMagyarazat_);
    tablaOszlop->addWidget(btMiert_, 0, Qt::AlignLeft);
    tablaOszlop->addWidget(lbMiert_);
    auto* felfedettSor = new QHBoxLayout;
    felfedettSor->addLayout(abraOszlop, 3);
    felfedettSor->addLayout(tablaOszlop, 2);
    auto* felfedettOszlop = new QVBoxLayout(felfedett_);
    felfedettOszlop->setContentsMargins(0, 0, 0, 0);
    felfedettOszlop->addWidget(lbTippValasz_);
    felfedettOszlop->addLayout(felfedettSor, 1);

    // In a window smaller than the page (the Elemzés window may be as small as the main
    // window) the page scrolls; at its usual size it does not.
    auto* belso = new QWidget;
    // The widgets above were created as children of the page or of its two panels. Adding the
    // layouts here moves those that were direct children of the page under belso, and setWidget
    // below hands belso to the scroll area, which then owns it.
    auto* fo = new QVBoxLayout(belso);
    fo->addLayout(fejlec);
    fo->addWidget(lbKeveres_);
    fo->addLayout(leptetes, 4);
    fo->addLayout(gombok);
    fo->addSpacing(6);
    fo->addWidget(pontosCim);
    fo->addWidget(lbOk_);
    fo->addWidget(lbNagyN_);
    // The question and the uncovered panel take turns: PontosBeallit and Felfed show at most one
    // of them, and for a large N both are hidden, so their stretch factors do not compete.
    fo->addWidget(tipp_, 1);
    fo->addWidget(felfedett_, 5);
    auto* gorgeto = new QScrollArea(this);
    gorgeto->setObjectName(QStringLiteral("gorgeto"));
    gorgeto->setWidgetResizable(true);
    gorgeto->setFrameShape(QFrame::NoFrame);
    gorgeto->setWidget(belso);
    auto* keret = new QVBoxLayout(this);
    keret->setContentsMargins(0, 0, 0, 0);
    keret->addWidget(gorgeto);

    idozito_.setTimerType(Qt::CoarseTimer);
    connect(&idozito_, &QTimer::timeout, this, &TLepesenkentLap::Tick);
    connect(btLepes_, &QPushButton::clicked, this, &TLepesenkentLap::Lep);
    connect(btVissza_, &QPushButton::clicked, this, &TLepesenkentLap::Vissza);
    connect(btIndit_, &QPushButton::clicked, this, &TLepesenkentLap::InditMegallit);
    connect(btUj_, &QPushButton::clicked, this, &TLepesenkentLap::UjKeveres);
    connect(btOsszevetes_, &QPushButton::clicked, this, [this] { emit OsszevetesKer(N()); });
    // Changing the interval of a running timer takes effect at once, so the speed can be moved
    // during playback. The signal is needed because the state report includes the interval.
    connect(sgSebesseg_, &QSlider::valueChanged, this, [this](int fok) {
        idozito_.setInterval(FokMs(fok));
        lbSebesseg_->setText(Q(lepes::SebessegSzoveg(FokMs(fok))));
        sgSebesseg_->setAccessibleDescription(lbSebesseg_->text());
        emit Valtozott();
    });
    // One click may raise both itemActivated and itemClicked, depending on the platform's style.
    // That does no harm, as Felfed ignores a second call.
    connect(lbTippek_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* elem) { Felfed(elem->data(Qt::UserRole).toLongLong()); });
    connect(lbTippek_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* elem) { Felfed(elem->data(Qt::UserRole).toLongLong()); });
    connect(btKihagy_, &QPushButton::clicked, this, [this] { Felfed(std::nullopt); });
    connect(btMiert_, &QPushButton::clicked, this, &TLepesenkentLap::CellaMagyaraz);
    // Both boxes lead here, and the handler reads the two values together. When Beallit sets a box
    // itself, it blocks that box's signals, so the handler is not entered again from inside it.
    const auto valaszt = [this] {
        Beallit(static_cast<TModszer>(cbModszer_->currentData().toInt()), edN_->value());
    };
    connect(cbModszer_, &QComboBox::currentIndexChanged, this, valaszt);
    connect(edN_, &QSpinBox::valueChanged, this, valaszt);

    // The page's keys work in the whole window while the page is on show (Qt leaves the
    // shortcuts of a hidden tab alone), except in a box that needs the key itself.
    const auto billentyu = [this](const QKeySequence& k, void (TLepesenkentLap::*mit)()) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, mit);
    };
    billentyu(QKeySequence(Qt::Key_Right), &TLepesenkentLap::Lep);
    billentyu(QKeySequence(Qt::Key_Left), &TLepesenkentLap::Vissza);
    billentyu(QKeySequence(Qt::Key_Space), &TLepesenkentLap::InditMegallit);
    lbTippek_->installEventFilter(this);
    sgSebesseg_->installEventFilter(this);

    // The signals are already connected, so these setters run the handlers above: the spin box,
    // for instance, moves from its minimum 2 to 3 and calls Beallit. This block must therefore
    // stay after all the widgets have been created.
    sgSebesseg_->setValue(kKezdoFok);
    idozito_.setInterval(FokMs(kKezdoFok));
    lbSebesseg_->setText(Q(lepes::SebessegSzoveg(FokMs(kKezdoFok))));
    cbModszer_->setCurrentIndex(static_cast<int>(TModszer::Naiv));
    edN_->setValue(3);
    Beallit(TModszer::Naiv, 3);
    setFocusProxy(btLepes_);
}

void TLepesenkentLap::Beallit(TModszer m, int n) {
    // This has to be worked out before lepteto_ is replaced, because Modszer() and N() read from
    // it. With the same method and N the exact view is left as it is, uncovered or not, and only
    // the shuffle starts again. Above the exact range pontos_ is empty, so the texts are rebuilt
    // on each call.
    const bool ujra = m != Modszer() || n != N() || !pontos_;
    if (cbModszer_->currentIndex() != static_cast<int>(m)) {
        const QSignalBlocker zar(cbModszer_);
        cbModszer_->setCurrentIndex(static_cast<int>(m));
    }
    if (edN_->value() != n) {
        const QSignalBlocker zar(edN_);
        edN_->setValue(n);
    }
    lepteto_ = TLepesenkent(m, n, Mag(m));
    lbKod_->clear();
    for (const std::string& s : lepes::Pszeudokod(m)) lbKod_->addItem(Q(s));
    btOsszevetes_->setText(Q(lepes::OsszevetesGomb(n)));
    if (ujra) PontosBeallit();
    Kijelez();
}

bool TLepesenkentLap::PontosLathato() const noexcept {
    return pontos_.has_value() && felfedve_;
}

void TLepesenkentLap::PontosBeallit() {
    // A new method or N asks for a new prediction, so the answer is covered again before anything
    // else is filled in.
    felfedve_ = false;
    lbOk_->setText(Q(lepes::OkMondat(Modszer(), N())));
    if (N() > lepes::kPontosNezetMaxN) {
        // Dropping the old distribution is what switches the rest of the page off: Felfed,
        // CellaMagyaraz and PontosLathato all test pontos_ before using it.
        pontos_.reset();
        lbNagyN_->setText(Q(lepes::NagyNMondat(N())));
        lbNagyN_->show();
        tipp_->hide();
        felfedett_->hide();
        abra_->Torol();
        return;
    }
    lbNagyN_->hide();
    pontos_ = PontosEloszlas(Modszer(), N());
    lbTippek_->clear();
    auto* mind = new QListWidgetItem(Q(lepes::MindEgyforma()), lbTippek_);
    // The value -1 stands for the answer that all orders are equally likely; it cannot clash with
    // the orders, whose numbers start at 0.
    mind->setData(Qt::UserRole, qlonglong{-1});
    TPermutacio P;
    KezdoPerm(P, N());
    qlonglong r = 0;
    // The orders are numbered in the sequence next_permutation yields, and that number is what
    // Felfed later receives as the guess. From an ascending row of N = 3 this gives 0 to 5, so the
    // list holds seven items with the first one. Element 0 of the array is skipped because places
    // count from 1.
    do {
        auto* elem = new QListWidgetItem(Q(lepes::SorrendCimke(P, N())), lbTippek_);
        elem->setData(Qt::UserRole, r++);
    } while (std::next_permutation(P.elem.begin() + 1, P.elem.begin() + 1 + N()));
    tipp_->show();
    felfedett_->hide();
    lbAbraCim_->setText(Q(lepes::AbraCim(N())));
    abra_->Beallit(*pontos_);
    lbTablaMagyarazat_->setText(Q(lepes::TablaMagyarazat(N())));
    lbMiert_->clear();
    lbMiert_->hide();
    // Only the naive swap's table is uneven; the others have no cell to explain.
    btMiert_->setVisible(Modszer() == TModszer::Naiv && lepes::LegnagyobbElteres(*pontos_).v != 0);
    const int n = N();
    // The size has to be set before the cells, since setItem needs an existing row and column.
    // Cells left from an earlier N are replaced by setItem, and the table deletes them.
    tabla_->setRowCount(n);
    tabla_->setColumnCount(n);
    QStringList fejek;
    for (int k = 1; k <= n; ++k) fejek << QString::number(k);
    tabla_->setHorizontalHeaderLabels(fejek);
    tabla_->setVerticalHeaderLabels(fejek);
    // The colour is the deviation's z in a whole run of 2·N! trials: how strongly the main
    // window's table would show this cell, the same scale as the Elemzés page's.
    const double q = 1.0 / n;
    const double t = KiserletSzam(n);
    for (int v = 1; v <= n; ++v)
        for (int p = 1; p <= n; ++p) {
            const std::int64_t c = pontos_->tabla[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)];
            const double pr = static_cast<double>(c) / static_cast<double>(pontos_->sorozatok);
            // This is the deviation divided by the standard error of a proportion over t trials.
            // For n = 3, t is 12, and a cell of 10/27 gives 0.037 * sqrt(54), about 0.27. N must
            // be at least 2: at 1 the factor 1 - q would be zero.
            const double z = (pr - q) * std::sqrt(t / (q * (1 - q)));
            auto* cella = new QTableWidgetItem(Q(lepes::Tort(c, pontos_->sorozatok)));
            cella->setTextAlignment(Qt::AlignCenter);
            const TSzin hatter = ZSzin(z);
            cella->setBackground(QtSzin(hatter));
            cella->setForeground(QtSzin(SzovegSzin(hatter)));
            cella->setData(Qt::AccessibleTextRole,
                           Q(lepes::CellaFelolvasva(v, p, lepes::Tort(c, pontos_->sorozatok))));
            tabla_->setItem(v - 1, p - 1, cella);
        }
}

void TLepesenkentLap::Felfed(std::optional<std::int64_t> tipp) {
    // Only the first answer counts. Later clicks, or a skip after a guess, change nothing until
    // PontosBeallit covers the view again.
    if (!pontos_ || felfedve_) return;
    felfedve_ = true;
    lbTippValasz_->setText(tipp ? Q(lepes::TippValasz(*pontos_, *tipp)) : QString());
    lbTippValasz_->setVisible(tipp.has_value());
    tipp_->hide();
    felfedett_->show();
    emit Valtozott();
}

void TLepesenkentLap::CellaMagyaraz() {
    if (!pontos_) return;
    // Asking for the explanation before guessing counts as skipping the guess, because the marked
    // cell lies in the panel that is still hidden.
    if (!felfedve_) Felfed(std::nullopt);
    const lepes::TCella c = lepes::LegnagyobbElteres(*pontos_);
    // A row of 0 means that no cell deviates. Otherwise both indices drop by one, as values and
    // places count from 1 and the table widget from 0.
    if (c.v != 0) tabla_->setCurrentCell(c.v - 1, c.p - 1);
    lbMiert_->setText(Q(lepes::MiertMondat(*pontos_, c)));
    lbMiert_->show();
}

void TLepesenkentLap::ElteresMagyaraz(TModszer m, int n) {
    // When the page already shows this method and N, the current shuffle is kept and the learner
    // does not lose their place in it.
    if (m != Modszer() || n != N()) Beallit(m, n);
    if (pontos_) {
        CellaMagyaraz();
    } else if (m == TModszer::MinKiv || m == TModszer::Beszur) {
        // The whole label is written anew with both sentences, so asking repeatedly does not pile
        // up text. The other methods keep the plain sentence set by PontosBeallit.
        lbNagyN_->setText(Q(lepes::NagyNMondat(n) + " " + lepes::VeletlenElteresMondat(m, n)));
    }
}

void TLepesenkentLap::Kijelez() {
    const TLepes* l = lepteto_.UtolsoLepes();
    // Tells the row to fill just the two named places. The remaining methods move a run of
    // neighbours, so for them the full range is filled.
    const bool csere = Modszer() == TModszer::MinKiv || Modszer() == TModszer::Naiv;
    const QString sorSzoveg = Q(lepes::SorSzoveg(lepteto_.Sor(), N()));
    const QString mondat = Q(lepes::LepesMondat(Modszer(), N(), l, lepteto_.Index(), lepteto_.LepesSzam()));
    // A rotation names no place: its k is a shift.
    const bool helyek = l && Modszer() != TModszer::Forgatas;
    // Before the first step there is no last step and l is null; the zeros passed then leave the
    // row without fills or frames.
    sor_->Beallit(lepteto_.Sor(), N(), l ? l->elsoErintett : 0, l ? l->utolsoErintett : 0, helyek ? l->i : 0,
                  helyek ? l->j : 0, csere, sorSzoveg);
    lbMondat_->setText(mondat);
    lbKeveres_->setText(Q(lepes::KeveresSzoveg(Modszer(), lepteto_.Sorszam(), Mag(Modszer()))));
    const int aktualis = lepes::AktualisSor(Modszer(), lepteto_.Index(), lepteto_.LepesSzam());
    for (int k = 0; k < lbKod_->count(); ++k) {
        QListWidgetItem* elem = lbKod_->item(k);
        QFont f = elem->font();
        f.setBold(k == aktualis);
        elem->setFont(f);
    }
    lbKod_->setCurrentRow(aktualis);
    btVissza_->setEnabled(lepteto_.Index() > 0);
    btLepes_->setEnabled(!lepteto_.Kesz());
    emit Valtozott();
}

void TLepesenkentLap::Lep() {
    // The arrow key gets here even while the button is disabled, so the stepper's own answer
    // decides: at the end it returns false, and neither a redraw nor a signal follows. Vissza
    // works the same way at the start.
    if (lepteto_.Lep()) Kijelez();
}

void TLepesenkentLap::Vissza() {
    if (lepteto_.Vissza()) Kijelez();
}

void TLepesenkentLap::UjKeveres() {
    // The same stepper goes on to its next shuffle here, whereas Beallit builds a new one from the
    // seed and so returns to the first.
    lepteto_.UjKeveres();
    Kijelez();
}

// Played on, a finished shuffle gives way to the next one, so the playback runs until it is
// stopped.
void TLepesenkentLap::Tick() {
    // The last step and the new shuffle fall on separate ticks, so the finished row stays visible
    // for one full interval before it is replaced.
    if (lepteto_.Kesz())
        UjKeveres();
    else
        Lep();
}

void TLepesenkentLap::InditMegallit() {
    if (idozito_.isActive()) {
        Megallit();
        return;
    }
    // The first step comes only after a whole interval has passed, not at the press of the button.
    idozito_.start();
    btIndit_->setText(Q(lepes::InditGomb(true)));
    emit Valtozott();
}

void TLepesenkentLap::Megallit() {
    // Leaving early when nothing plays spares a needless Valtozott each time the page is hidden.
    if (!idozito_.isActive()) return;
    idozito_.stop();
    btIndit_->setText(Q(lepes::InditGomb(false)));
    emit Valtozott();
}

// The list of orders and the speed control move by the arrows themselves while they have
// the focus: accepting the override hands the key to them instead of the page's shortcut.
bool TLepesenkentLap::eventFilter(QObject* cel, QEvent* esemeny) {
    if (esemeny->type() == QEvent::ShortcutOverride && (cel == lbTippek_ || cel == sgSebesseg_)) {
        const int kulcs = static_cast<QKeyEvent*>(esemeny)->key();
        if (kulcs == Qt::Key_Left || kulcs == Qt::Key_Right) {
            // Returning true ends the handling of this event with its accepted mark intact; the
            // key press itself then reaches the focused widget. Other keys, Space among them, take
            // the normal route below.
            esemeny->accept();
            return true;
        }
    }
    return QWidget::eventFilter(cel, esemeny);
}

void TLepesenkentLap::hideEvent(QHideEvent* esemeny) {
    // Switching to another tab hides the page too. Nothing restarts the timer when the page is
    // shown again, so the learner has to press play.
    Megallit();
    QWidget::hideEvent(esemeny);
}

std::vector<std::string> TLepesenkentLap::AllapotSorok() const {
    std::vector<std::string> sorok{LepesSor(lepteto_), LejatszasSor(Fut(), Koz())};
    // PontosLathato also checks that pontos_ holds a value, which makes the dereference below
    // valid. The report thus gives away no fractions while the question is still open.
    if (PontosLathato()) {
        auto p = PontosSorok(*pontos_);
        sorok.insert(sorok.end(), p.begin(), p.end());
    }
    return sorok;
}

}  // namespace zorvanto
