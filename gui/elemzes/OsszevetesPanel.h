// One comparison run on the Összevetés page: its name and seed, its small coloured table,
// the verdict with p, and how many distinct orders it drew out of N!. A screen reader hears
// the same through the panel's accessible name and description. Its texts wrap, so eight
// panels side by side fit a narrow window.
#pragma once

#include <QFrame>

#include "core/Osszevetes.h"
#include "stats/TablaProba.h"

class QLabel;

namespace zorvanto {

class TSzinesTabla;

class TOsszevetesPanel final : public QFrame {
    Q_OBJECT
public:
    explicit TOsszevetesPanel(const TOsszevetesFutas& futas, QWidget* szulo = nullptr);

    // The run's results and their test; Torol() shows an empty panel while a new N runs.
    void Mutat(const TOsszevetesEredmeny& eredmeny, const TTablaProba& proba);
    void Torol();

    TSzinesTabla* Tabla() const noexcept { return tabla_; }
    QLabel* Itelet() const noexcept { return lbItelet_; }
    QLabel* Sorrendek() const noexcept { return lbSorrendek_; }

private:
    TOsszevetesFutas futas_;
    QString cim_;
    TSzinesTabla* tabla_;
    QLabel* lbItelet_;
    QLabel* lbSorrendek_;
};

}  // namespace zorvanto
