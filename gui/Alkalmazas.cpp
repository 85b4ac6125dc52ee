#include "gui/Alkalmazas.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace zorvanto {

TAlkalmazas::TAlkalmazas(int& argc, char** argv) : QApplication(argc, argv) {
    const QString hely = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (qtForditas_.load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"),
                         QStringLiteral("_"), hely))
        installTranslator(&qtForditas_);
    else
        std::fprintf(stderr,
                     "zorvanto-gui: a Qt magyar fordítása (qtbase_hu.qm) nincs meg itt: %s; a Qt saját "
                     "feliratai angolul jelennek meg.\n",
                     qPrintable(hely));
}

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

namespace {

struct TUzenet {
    QtMsgType tipus;
    std::string kategoria;
    QString szoveg;
};

QtMessageHandler elozoKezelo = nullptr;
std::vector<TUzenet> visszatartott;

std::string Kornyezet(const char* nev) {
    const char* ertek = std::getenv(nev);
    return ertek ? ertek : "";
}

[[noreturn]] void NincsKijelzo() {
    const std::string x = Kornyezet("DISPLAY"), wayland = Kornyezet("WAYLAND_DISPLAY");
    if (x.empty() && wayland.empty()) {
        std::fputs(
            "zorvanto-gui: nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva, így az "
            "ablak nem nyílhat meg.\n",
            stderr);
    } else {
        std::string melyik;
        if (!x.empty()) melyik = "DISPLAY=" + x;
        if (!wayland.empty())
            melyik += (melyik.empty() ? "" : ", ") + std::string("WAYLAND_DISPLAY=") + wayland;
        std::fprintf(stderr, "zorvanto-gui: a kijelző (%s) nem érhető el, így az ablak nem nyílhat meg.\n",
                     melyik.c_str());
    }
    std::fflush(stderr);
    // Qt would abort next; nothing of the program has started that needs tearing down.
    std::_Exit(2);
}

void Figyelo(QtMsgType tipus, const QMessageLogContext& hely, const QString& szoveg) {
    if (tipus == QtFatalMsg) NincsKijelzo();
    visszatartott.push_back({tipus, hely.category ? hely.category : "", szoveg});
}

}  // namespace

TKijelzoFigyelo::TKijelzoFigyelo() {
    elozoKezelo = qInstallMessageHandler(Figyelo);
}

TKijelzoFigyelo::~TKijelzoFigyelo() {
    Kesz();
}

void TKijelzoFigyelo::Kesz() {
    if (!elozoKezelo && visszatartott.empty()) return;
    qInstallMessageHandler(std::exchange(elozoKezelo, nullptr));
    for (const TUzenet& u : std::exchange(visszatartott, {})) {
        const QMessageLogContext hely(nullptr, 0, nullptr, u.kategoria.c_str());
        qt_message_output(u.tipus, hely, u.szoveg);
    }
}

}  // namespace zorvanto
