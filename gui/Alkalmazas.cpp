#include "gui/Alkalmazas.h"

#include <QMessageBox>
#include <exception>

namespace zorvanto {

TAlkalmazas::TAlkalmazas(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAlkalmazas::notify(QObject* cel, QEvent* esemeny) {
    try {
        return QApplication::notify(cel, esemeny);
    } catch (const std::exception& hiba) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(hiba.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationName(), QStringLiteral("Ismeretlen hiba"));
    }
    return false;
}

}  // namespace zorvanto
