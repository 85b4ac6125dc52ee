/*
 * Builds one run's panel, a title over a table, a verdict and a line on the distinct orders, and
 * switches it between two states. Torol puts it in the waiting state, also at the end of
 * construction, and Mutat fills in the results. Both set the accessible name and description along
 * with the visible texts, so what is read aloud follows what is shown.
 */
#include "gui/elemzes/OsszevetesPanel.h"

#include <QLabel>
#include <QVBoxLayout>
#include <string>

#include "gui/elemzes/SzinesTabla.h"
#include "lecke/Iteletek.h"
#include "lecke/OsszevetesSzovegek.h"

namespace zorvanto {

namespace {

constexpr int kMinTabla = 80;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

TOsszevetesPanel::TOsszevetesPanel(const TOsszevetesFutas& futas, QWidget* szulo)
    : QFrame(szulo), futas_(futas) {
    const QString nev = Q(FutasNev(futas));
    cim_ = Q(FutasCim(futas));
    setFrameShape(QFrame::StyledPanel);
    auto* lbCim = new QLabel(cim_, this);
    lbCim->setObjectName(QStringLiteral("lbCim"));
    lbCim->setWordWrap(true);
    QFont vastag = lbCim->font();
    vastag.setBold(true);
    lbCim->setFont(vastag);
    // fromLatin1 gets only the pointer here, so the codes must end in a null character.
    setObjectName(QStringLiteral("panel%1%2")
                      .arg(QString::fromLatin1(ModszerKod(futas.modszer).data()),
                           QString::fromLatin1(ModKod(futas.mod).data())));
    tabla_ = new TSzinesTabla(this);
    tabla_->setObjectName(QStringLiteral("tabla"));
    tabla_->setAccessibleName(QStringLiteral("%1: táblázat").arg(nev));
    // The table takes what height is left (its font follows); a view's usual wish of 192
    // pixels would make the page scroll at the window's first size.
    tabla_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // The Ignored policy leaves the size hint out of account in height, so this minimum is what
    // keeps the table from being squeezed to nothing.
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
    // Comes last, as it writes to the table and to both labels.
    Torol();
}

void TOsszevetesPanel::Mutat(const TOsszevetesEredmeny& eredmeny, const TTablaProba& proba) {
    tabla_->Beallit(eredmeny.gyak, eredmeny.n, eredmeny.t);
    const std::string itelet = IteletMondat(proba, TIteletForma::Panel);
    const std::string sorrendek = SorrendekSzoveg(eredmeny.latott, eredmeny.n) + '.';
    lbItelet_->setText(Q(itelet));
    lbSorrendek_->setText(Q(sorrendek));
    setAccessibleName(cim_);
    setAccessibleDescription(Q(itelet + ' ' + sorrendek));
}

void TOsszevetesPanel::Torol() {
    tabla_->Beallit(TGyak{}, 0, 0);
    lbItelet_->setText(Q(PanelSzamol()));
    lbSorrendek_->clear();
    setAccessibleName(cim_);
    // Taken back from the label, so the spoken and the visible text cannot differ.
    setAccessibleDescription(lbItelet_->text());
}

}  // namespace zorvanto
