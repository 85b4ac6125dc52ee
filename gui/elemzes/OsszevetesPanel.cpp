/*
 * Builds one framed panel for a comparison run and turns the run's numbers into Hungarian text.
 * The constructor fixes the title from the run's method, mode and seed, creates the table and
 * labels, and ends in Torol, so a panel starts in the waiting state. Mutat then fills the table,
 * verdict and order count from one result, and Torol goes back to waiting. Both rewrite the
 * accessible name and description along with the labels, so what is heard keeps up with what is
 * seen.
 */
#include "gui/elemzes/OsszevetesPanel.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/Faktorialis.h"
#include "gui/elemzes/SzinesTabla.h"

namespace zorvanto {

namespace {

const QLocale& Hu() {
    static const QLocale hu(QLocale::Hungarian);
    return hu;
}

// Three significant digits; below 0.0001 only that it is smaller.
QString PSzoveg(double p) {
    // Returning here also keeps p = 0 away from the logarithm below.
    if (p < 0.0001) return QStringLiteral("p < 0,0001");
    // The decimals follow the first nonzero digit: p = 0.00484 has a logarithm floor of −3, so 2 +
    // 3 = 5 decimals give 0,00484, while p = 1 gets 2 and reads 1,00.
    const int jegy = std::clamp(2 - static_cast<int>(std::floor(std::log10(p))), 2, 6);
    return QStringLiteral("p = %1").arg(Hu().toString(p, 'f', jegy));
}

constexpr int kMinTabla = 80;

}  // namespace

QString ModszerNev(TModszer m) {
    switch (m) {
        case TModszer::MinKiv:
            return QStringLiteral("MinKiv");
        case TModszer::Beszur:
            return QStringLiteral("Beszúr");
        case TModszer::Naiv:
            return QStringLiteral("Naiv csere");
        case TModszer::Forgatas:
            return QStringLiteral("Forgatás");
    }
    return {};
}

QString ModNev(TMod m) {
    return m == TMod::Lancolt ? QStringLiteral("láncolt") : QStringLiteral("mindig 1..N-ből");
}

QString OsszevetesItelet(const TTablaProba& proba) {
    switch (Itelet(proba)) {
        case TItelet::KevesAdat:
            return QStringLiteral("Kevés a húzás: nem lehet megmondani, egyenletes-e.");
        case TItelet::Egyenletes:
            return QStringLiteral("Egyenletesnek látszik (%1).").arg(PSzoveg(proba.p));
        case TItelet::Gyanus:
            return QStringLiteral("Gyanús (%1).").arg(PSzoveg(proba.p));
        case TItelet::NemEgyenletes:
            return QStringLiteral("Nem egyenletes (%1).").arg(PSzoveg(proba.p));
    }
    return {};
}

// The text carries no full stop, because Mutat adds its own both in the label and in the
// description.
QString SorrendekSzoveg(std::uint64_t latott, int n) {
    return QStringLiteral("Különböző sorrendek: %1 a %2 lehetséges közül")
        .arg(Hu().toString(static_cast<qulonglong>(latott)))
        .arg(Hu().toString(static_cast<qlonglong>(Faktorialis(static_cast<std::uint8_t>(n)))));
}

TOsszevetesPanel::TOsszevetesPanel(const TOsszevetesFutas& futas, QWidget* szulo)
    : QFrame(szulo), futas_(futas) {
    const QString nev = QStringLiteral("%1, %2").arg(ModszerNev(futas.modszer), ModNev(futas.mod));
    cim_ = QStringLiteral("%1 (mag: %2)").arg(nev).arg(futas.mag);
    setFrameShape(QFrame::StyledPanel);
    auto* lbCim = new QLabel(cim_, this);
    lbCim->setObjectName(QStringLiteral("lbCim"));
    lbCim->setWordWrap(true);
    QFont vastag = lbCim->font();
    vastag.setBold(true);
    lbCim->setFont(vastag);
    // fromLatin1 gets bare pointers here, so both codes must end in a zero character.
    setObjectName(QStringLiteral("panel%1%2")
                      .arg(QString::fromLatin1(ModszerKod(futas.modszer).data()),
                           QString::fromLatin1(ModKod(futas.mod).data())));
    tabla_ = new TSzinesTabla(this);
    tabla_->setObjectName(QStringLiteral("tabla"));
    tabla_->setAccessibleName(QStringLiteral("%1: táblázat").arg(nev));
    // The table takes what height is left (its font follows); a view's usual wish of 192
    // pixels would make the page scroll at the window's first size.
    tabla_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // An Ignored height also drops the view's own minimum hint, so this is what keeps the table
    // from being squeezed to nothing.
    tabla_->setMinimumSize(kMinTabla, kMinTabla);
    lbItelet_ = new QLabel(this);
    lbItelet_->setObjectName(QStringLiteral("lbItelet"));
    lbItelet_->setWordWrap(true);
    lbSorrendek_ = new QLabel(this);
    lbSorrendek_->setObjectName(QStringLiteral("lbSorrendek"));
    lbSorrendek_->setWordWrap(true);
    auto* sorok = new QVBoxLayout(this);
    sorok->setContentsMargins(4, 4, 4, 4);
    sorok->setSpacing(2);
    sorok->addWidget(lbCim);
    sorok->addWidget(tabla_, 1);
    sorok->addWidget(lbItelet_);
    sorok->addWidget(lbSorrendek_);
    // Last, because it writes to the table and to both result labels.
    Torol();
}

void TOsszevetesPanel::Mutat(const TOsszevetesEredmeny& eredmeny, const TTablaProba& proba) {
    tabla_->Beallit(eredmeny.gyak, eredmeny.n, eredmeny.t);
    lbItelet_->setText(OsszevetesItelet(proba));
    lbSorrendek_->setText(SorrendekSzoveg(eredmeny.latott, eredmeny.n) + QLatin1Char('.'));
    setAccessibleName(cim_);
    // Reads the verdict back from its label, so the label must be set first.
    setAccessibleDescription(
        QStringLiteral("%1 %2.").arg(lbItelet_->text(), SorrendekSzoveg(eredmeny.latott, eredmeny.n)));
}

void TOsszevetesPanel::Torol() {
    // n = 0 leaves the table's model without rows or columns.
    tabla_->Beallit(TGyak{}, 0, 0);
    lbItelet_->setText(QStringLiteral("Számolás…"));
    lbSorrendek_->clear();
    setAccessibleName(cim_);
    setAccessibleDescription(lbItelet_->text());
}

}  // namespace zorvanto
