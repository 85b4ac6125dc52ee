/*
 * Lays the runs out as a grid of panels in a scrolling page and decides when a computation starts.
 * A new N starts the runner at once if the page is visible; on a hidden page the start is left to
 * showEvent. Indit empties the panels, starts the runner and arms a delay timer; when that fires
 * with the runs still going, the progress bar appears and a second timer polls for its value. The
 * runner answers with Kesz or Hiba, and both stop the timers and hide the bar.
 */
#include "gui/elemzes/OsszevetesLap.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "gui/elemzes/OsszevetesFuttato.h"
#include "gui/elemzes/OsszevetesPanel.h"
#include "lecke/OsszevetesSor.h"
#include "lecke/OsszevetesSzovegek.h"

namespace zorvanto {

namespace {

// Runs shorter than this finish without a progress bar flashing up.
constexpr int kPillanatMs = 150;
constexpr int kHaladasMs = 50;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

TOsszevetesLap::TOsszevetesLap(int munkasok, QWidget* szulo)
    : QWidget(szulo), futtato_(new TOsszevetesFuttato(munkasok, this)) {
    setAccessibleName(QStringLiteral("Összevetés"));
    auto* cim = new QLabel(QStringLiteral("Nyolc keverés egymás mellett"), this);
    cim->setObjectName(QStringLiteral("lbCim"));
    QFont vastag = cim->font();
    vastag.setBold(true);
    vastag.setPointSizeF(vastag.pointSizeF() * 1.25);
    cim->setFont(vastag);
    lbLecke_ = new QLabel(Q(OsszevetesLecke()), this);
    lbLecke_->setObjectName(QStringLiteral("lbLecke"));
    lbLecke_->setWordWrap(true);
    lbLecke_->setTextFormat(Qt::PlainText);
    lbAllapot_ = new QLabel(this);
    lbAllapot_->setObjectName(QStringLiteral("lbAllapot"));
    halado_ = new QProgressBar(this);
    halado_->setObjectName(QStringLiteral("halado"));
    halado_->setRange(0, 1000);
    halado_->setAccessibleName(QStringLiteral("A számolás állapota"));
    halado_->hide();

    auto* allapotSor = new QHBoxLayout;
    allapotSor->addWidget(lbAllapot_, 1);
    allapotSor->addWidget(halado_, 1);
    auto* racs = new QGridLayout;
    racs->setSpacing(6);
    for (std::size_t i = 0; i < kOsszevetesFutasok.size(); ++i) {
        const TOsszevetesFutas& f = kOsszevetesFutasok[i];
        panelek_[i] = new TOsszevetesPanel(f, this);
        // Chained runs fill row 0, the others row 1. The column is the numeric value of modszer,
        // so the four columns stretched below fit the values 0 to 3.
        racs->addWidget(panelek_[i], f.mod == TMod::Lancolt ? 0 : 1, static_cast<int>(f.modszer));
    }
    for (int oszlop = 0; oszlop < 4; ++oszlop) racs->setColumnStretch(oszlop, 1);
    // In a window too small for eight tables and the text (it may be as small as the main
    // window) the page scrolls; at its usual size it does not.
    auto* belso = new QWidget;
    // The widgets were made with the page as parent; this layout hands them over to belso, so they
    // scroll with it.
    auto* sorok = new QVBoxLayout(belso);
    sorok->addWidget(cim);
    sorok->addWidget(lbLecke_);
    sorok->addLayout(allapotSor);
    sorok->addLayout(racs, 1);
    auto* gorgeto = new QScrollArea(this);
    gorgeto->setObjectName(QStringLiteral("gorgeto"));
    gorgeto->setFrameShape(QFrame::NoFrame);
    gorgeto->setWidgetResizable(true);
    gorgeto->setWidget(belso);
    auto* egesz = new QVBoxLayout(this);
    egesz->setContentsMargins(0, 0, 0, 0);
    egesz->addWidget(gorgeto);

    connect(futtato_, &TOsszevetesFuttato::Kesz, this, &TOsszevetesLap::Kesz);
    connect(futtato_, &TOsszevetesFuttato::Hiba, this, [this](const QString& uzenet) {
        idozito_.stop();
        kesleltetes_.stop();
        halado_->hide();
        lbAllapot_->setText(uzenet);
    });
    idozito_.setInterval(kHaladasMs);
    connect(&idozito_, &QTimer::timeout, this, &TOsszevetesLap::Halad);
    kesleltetes_.setSingleShot(true);
    connect(&kesleltetes_, &QTimer::timeout, this, [this] {
        if (!futtato_->Fut()) return;
        Halad();
        halado_->show();
        idozito_.start();
    });
}

TOsszevetesLap::~TOsszevetesLap() {
    // Joins the worker while the page's members still exist; the runner, a child of the page, is
    // deleted only later by the base class.
    futtato_->Megszakit();
}

bool TOsszevetesLap::Fut() const noexcept {
    return futtato_->Fut();
}

void TOsszevetesLap::NBeallit(int n) {
    // The same N again does nothing, so a caller may pass it at every change without restarting
    // the runs.
    if (n < 1 || n > kMaxN || n == n_) return;
    n_ = n;
    kesz_ = false;
    if (isVisible()) Indit();
}

void TOsszevetesLap::showEvent(QShowEvent* esemeny) {
    QWidget::showEvent(esemeny);
    // Runs for 5 still going when the page comes back are left alone; if N became 6 meanwhile,
    // futtato_->N() is still 5 and Indit replaces them.
    if (n_ > 0 && !kesz_ && !(futtato_->Fut() && futtato_->N() == n_)) Indit();
}

// Another tab in front leaves the runs going; only a closed window ends them.
void TOsszevetesLap::hideEvent(QHideEvent* esemeny) {
    QWidget::hideEvent(esemeny);
    if (window()->isVisible() || !futtato_->Fut()) return;
    // Megszakit emits no signal, so the timers, the bar and the text are set here. kesz_ stays
    // false, so the next showEvent starts the runs anew.
    futtato_->Megszakit();
    idozito_.stop();
    kesleltetes_.stop();
    halado_->hide();
    lbAllapot_->setText(Q(SzamolasMegszakadt()));
}

void TOsszevetesLap::Indit() {
    eredmenyek_.clear();
    for (TOsszevetesPanel* p : panelek_) p->Torol();
    if (!futtato_->Indit(n_)) {
        lbAllapot_->setText(Q(SzamolasNemIndult()));
        return;
    }
    lbAllapot_->setText(Q(SzamolasFolyik(n_)));
    halado_->setValue(0);
    // Starting the timer again restarts its wait: with a new N every 100 ms, a bar still hidden
    // stays hidden.
    kesleltetes_.start(kPillanatMs);
    emit Indult();
}

void TOsszevetesLap::Halad() {
    halado_->setValue(static_cast<int>(futtato_->Haladas() * 1000.0));
}

void TOsszevetesLap::Kesz() {
    idozito_.stop();
    kesleltetes_.stop();
    halado_->hide();
    eredmenyek_ = futtato_->Eredmenyek();
    // Result i goes to panel i, so the results must come in the order of kOsszevetesFutasok.
    for (std::size_t i = 0; i < eredmenyek_.size() && i < panelek_.size(); ++i)
        panelek_[i]->Mutat(eredmenyek_[i].eredmeny, eredmenyek_[i].proba);
    kesz_ = true;
    lbAllapot_->setText(Q(SzamolasKesz(futtato_->N())));
    emit Elkeszult();
}

std::vector<std::string> TOsszevetesLap::AllapotSorok() const {
    std::vector<std::string> sorok;
    if (!kesz_) return sorok;
    sorok.reserve(eredmenyek_.size());
    for (const TKiertekeltFutas& f : eredmenyek_) sorok.push_back(OsszevetesSor(f.eredmeny, f.proba));
    return sorok;
}

}  // namespace zorvanto
