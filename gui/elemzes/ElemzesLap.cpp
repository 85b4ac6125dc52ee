/*
 * Fills and lays out the analysis page. The constructor builds the widgets once and ends with an
 * empty Mutat; later calls of Mutat swap their contents and go on to Elrendez when the table's N
 * or the verdict's height no longer fits the layout. resizeEvent derives the fonts from the
 * window's height first, because Elrendez measures with them. Elrendez places verdict, table and
 * panel by hand, then has Blokkok arrange the panel's three blocks in one column or two.
 */
#include "gui/elemzes/ElemzesLap.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/elemzes/SorrendAbra.h"
#include "gui/elemzes/SzinMagyarazat.h"
#include "gui/elemzes/SzinesTabla.h"
#include "lecke/ElemzesSzovegek.h"

namespace zorvanto {

namespace {

// Pixels kept free below the verdict and between table and panel.
constexpr int kHezag = 8;

}  // namespace

TElemzesLap::TElemzesLap(QWidget* szulo) : QWidget(szulo) {
    lbItelet_ = new QLabel(this);
    lbItelet_->setObjectName(QStringLiteral("lbItelet"));
    lbItelet_->setWordWrap(true);
    lbItelet_->setAccessibleDescription(QStringLiteral("Ítélet"));
    tabla_ = new TSzinesTabla(this);
    tabla_->setObjectName(QStringLiteral("tabla"));

    panel_ = new QScrollArea(this);
    panel_->setObjectName(QStringLiteral("panel"));
    panel_->setFrameShape(QFrame::NoFrame);
    // The inner widget takes the panel's width, so its labels wrap there instead of running out to
    // the side.
    panel_->setWidgetResizable(true);
    panel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* belso = new QWidget;
    racs_ = new QGridLayout(belso);
    racs_->setContentsMargins(0, 0, 0, 0);
    lbFutas_ = Cimke(QStringLiteral("lbFutas"));
    lbSzamok_ = Cimke(QStringLiteral("lbSzamok"));
    magyarazat_ = new TSzinMagyarazat;
    magyarazat_->setObjectName(QStringLiteral("magyarazat"));
    auto* lbSzinek = Cimke(QStringLiteral("lbSzinek"));
    lbSzinek->setText(TSzinMagyarazat::Szoveg());
    lbP_ = Cimke(QStringLiteral("lbP"));
    lbP_->setText(QString::fromStdString(PMagyarazat()));
    lbSorrendek_ = Cimke(QStringLiteral("lbSorrendek"));
    lbSorrendek_->setTextFormat(Qt::RichText);
    lbUtolso_ = Cimke(QStringLiteral("lbUtolso"));
    // Three blocks: the figures, the orders, the explanations. A wide panel puts the orders in a
    // column of their own; a narrow one has them after the figures, before the long texts.
    fo_ = Blokk({lbFutas_, lbSzamok_, magyarazat_, lbUtolso_});
    abra_ = new TSorrendAbra;
    abra_->setObjectName(QStringLiteral("abraSorrendek"));
    sorrendBlokk_ = Blokk({abra_, lbSorrendek_});
    magyarazatok_ = Blokk({lbSzinek, lbP_});
    panel_->setWidget(belso);
    // This comes last: Mutat writes into the labels and abra_, and may reach Elrendez, which needs
    // the panel's inner widget and the three blocks.
    Mutat({}, {}, true, true);
}

// addWidget makes blokk the parent of the elements, which are created without one, so they are
// deleted with it.
QWidget* TElemzesLap::Blokk(std::initializer_list<QWidget*> elemek) {
    auto* blokk = new QWidget;
    auto* sorok = new QVBoxLayout(blokk);
    sorok->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : elemek) sorok->addWidget(w);
    return blokk;
}

void TElemzesLap::Blokkok(bool szeles) {
    // An unchanged arrangement is left alone while the window is resized. The count lets the first
    // call through, when the grid is still empty although szeles_ may already equal szeles.
    if (racs_->count() > 0 && szeles == szeles_) return;
    szeles_ = szeles;
    for (QWidget* w : {fo_, sorrendBlokk_, magyarazatok_}) racs_->removeWidget(w);
    // The stretch belongs to the empty row under the blocks, which takes the spare height: row 2
    // when wide, row 3 when narrow. Both are cleared first, since row 2 holds the explanations in
    // the narrow arrangement.
    racs_->setRowStretch(2, 0);
    racs_->setRowStretch(3, 0);
    if (szeles) {
        racs_->addWidget(fo_, 0, 0);
        racs_->addWidget(magyarazatok_, 1, 0);
        racs_->addWidget(sorrendBlokk_, 0, 1, 2, 1, Qt::AlignTop);
        racs_->setColumnStretch(0, 3);
        racs_->setColumnStretch(1, 2);
        racs_->setRowStretch(2, 1);
    } else {
        racs_->addWidget(fo_, 0, 0);
        racs_->addWidget(sorrendBlokk_, 1, 0);
        racs_->addWidget(magyarazatok_, 2, 0);
        racs_->setColumnStretch(0, 1);
        racs_->setColumnStretch(1, 0);
        racs_->setRowStretch(3, 1);
    }
}

QLabel* TElemzesLap::Cimke(const QString& nev) {
    auto* cimke = new QLabel;
    cimke->setObjectName(nev);
    cimke->setWordWrap(true);
    cimke->setTextFormat(Qt::PlainText);
    cimke->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return cimke;
}

void TElemzesLap::Mutat(const TFutasAllapot& allapot, const TTablaProba& proba, bool szovegekIs,
                        bool sorrendekIs) {
    // Read before Beallit hands the table the new run, to notice a change of N below.
    const int elozoN = tabla_->Modell().N();
    tabla_->Beallit(allapot.gyak, allapot.n, allapot.rogzitett);
    if (szovegekIs) {
        lbItelet_->setText(QString::fromStdString(IteletSzoveg(allapot, proba)));
        lbFutas_->setText(QString::fromStdString(FutasSzoveg(allapot)));
        lbSzamok_->setText(QString::fromStdString(SzamokSzoveg(allapot, proba)));
        lbUtolso_->setText(QString::fromStdString(UtolsoSzoveg(allapot)));
    }
    // New counts alone keep the geometry. A new N changes the table's cells, and a verdict
    // wrapping to more or fewer lines moves everything beneath it.
    if (allapot.n != elozoN || (szovegekIs && lbItelet_->heightForWidth(width()) != lbItelet_->height()))
        Elrendez();
    if (sorrendekIs) {
        // A run without recorded orders passes an empty list on to the text and the figure.
        const std::vector<std::uint64_t> hanyszor =
            allapot.sorrendek ? allapot.sorrendek->Gyakorisagok() : std::vector<std::uint64_t>{};
        const TSorrendSzoveg sorrendek = SorrendSzoveg(allapot.n, allapot.rogzitett, hanyszor);
        const QString felolvasva = QString::fromStdString(sorrendek.felolvasva);
        lbSorrendek_->setText(QString::fromStdString(sorrendek.tabla));
        lbSorrendek_->setAccessibleName(felolvasva);
        abra_->Beallit(allapot.n, allapot.rogzitett, hanyszor, felolvasva);
    }
}

void TElemzesLap::resizeEvent(QResizeEvent* esemeny) {
    QWidget::resizeEvent(esemeny);
    // Text grows with the window, so a class can read it off a projector too.
    QFont betu = font();
    // One pixel of font for 45 of height: 640 gives 14, and from 1080 up it stays at 24. The
    // verdict is half as large again, 21 for 14.
    betu.setPixelSize(std::clamp(height() / 45, 12, 24));
    panel_->widget()->setFont(betu);
    QFont nagy = betu;
    nagy.setPixelSize(betu.pixelSize() * 3 / 2);
    nagy.setBold(true);
    lbItelet_->setFont(nagy);
    Elrendez();
}

// The table beside the texts or above them: beside unless above gives its numbers a clearly
// larger font, since beside leaves the texts more lines in view.
void TElemzesLap::Elrendez() {
    const int W = width(), H = height();
    const int itelet = lbItelet_->heightForWidth(W);
    lbItelet_->setGeometry(0, 0, W, itelet);
    const int fent = itelet + kHezag;
    const int maradek = std::max(0, H - fent);
    const QString minta = tabla_->Modell().Legszelesebb();
    const int n = tabla_->Modell().N();

    // At W = 960 the panel gets 268 and the table 960 - 268 - 8 = 684. In a narrow window half the
    // width overrules the minimum of 220: W = 400 gives 200.
    const int panelSzeles = std::min(std::clamp(W * 28 / 100, 220, 520), W / 2);
    const QRect oldalTabla(0, fent, std::max(0, W - panelSzeles - kHezag), maradek);
    const QRect oldalPanel(oldalTabla.right() + 1 + kHezag, fent, panelSzeles, maradek);
    // The same for the height: 600 left gives a panel of 240, while 160 left gives 80, half of it,
    // rather than the minimum of 90.
    const int panelMagas = std::min(std::clamp(maradek * 40 / 100, 90, 400), maradek / 2);
    const QRect alulTabla(0, fent, W, std::max(0, maradek - panelMagas - kHezag));
    const QRect alulPanel(0, alulTabla.bottom() + 1 + kHezag, W, panelMagas);

    // The table goes above only if that makes its font more than a quarter larger: 20 beside
    // against 25 above stays beside (100 >= 100), against 26 it moves (100 < 104).
    const bool oldalt = 5 * Illeszt(oldalTabla.size(), n, minta, tabla_->font()).betu >=
                        4 * Illeszt(alulTabla.size(), n, minta, tabla_->font()).betu;
    tabla_->setGeometry(oldalt ? oldalTabla : alulTabla);
    panel_->setGeometry(oldalt ? oldalPanel : alulPanel);
    // Two columns need 60 font sizes of width, 840 pixels at a font of 14. A panel beside the
    // table is at most 520 wide, under the 720 that the smallest font of 12 asks for, so it gets
    // one column.
    Blokkok(panel_->width() >= 60 * panel_->widget()->font().pixelSize());
}

}  // namespace zorvanto
