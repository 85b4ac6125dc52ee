// The first page of the Elemzés window: the coloured table of the main window's run, the
// verdict above it, and beside or below it (whichever leaves the table the larger font) the
// numbers, what p means, the colours' legend, the orders and the last permutation.
#pragma once

#include <QWidget>
#include <initializer_list>

#include "lecke/FutasAllapot.h"
#include "stats/TablaProba.h"

class QGridLayout;
class QLabel;
class QScrollArea;

namespace zorvanto {

class TSzinesTabla;
class TSorrendAbra;
class TSzinMagyarazat;

class TElemzesLap final : public QWidget {
    Q_OBJECT
public:
    explicit TElemzesLap(QWidget* szulo = nullptr);

    // Shows the run: the table always; the texts only when szovegekIs (laying out wrapped text
    // costs more than painting the table), the orders only when sorrendekIs (n! reads).
    void Mutat(const TFutasAllapot& allapot, const TTablaProba& proba, bool szovegekIs, bool sorrendekIs);

    TSzinesTabla* Tabla() const noexcept { return tabla_; }
    QLabel* Itelet() const noexcept { return lbItelet_; }

protected:
    void resizeEvent(QResizeEvent* esemeny) override;

private:
    void Elrendez();
    QLabel* Cimke(const QString& nev);
    static QWidget* Blokk(std::initializer_list<QWidget*> elemek);
    void Blokkok(bool szeles);

    QLabel* lbItelet_;
    TSzinesTabla* tabla_;
    QScrollArea* panel_;
    QGridLayout* racs_;
    QWidget* fo_;
    QWidget* sorrendBlokk_;
    QWidget* magyarazatok_;
    bool szeles_ = false;
    QLabel* lbFutas_;
    QLabel* lbSzamok_;
    QLabel* lbP_;
    TSzinMagyarazat* magyarazat_;
    TSorrendAbra* abra_;
    QLabel* lbSorrendek_;
    QLabel* lbUtolso_;
};

}  // namespace zorvanto
