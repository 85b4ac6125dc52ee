/*
 * Gives Qt Hungarian texts, turns exceptions from event handlers into message boxes, and explains
 * a failed start. A TKijelzoFigyelo has to exist before TAlkalmazas is constructed: from then on
 * Figyelo receives Qt's messages and keeps them in visszatartott. A fatal one goes to
 * NemNyilhatMeg, which searches the kept ones for the cause and ends the process. Otherwise Kesz
 * restores the former handler and replays them. This state is global, so only one watcher may be
 * active at a time.
 */
#include "gui/Alkalmazas.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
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
    // After an exception the event counts as not handled.
    return false;
}

namespace {

// The category is copied because the message context only points to its text, which need not
// outlive the handler call.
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

// What Qt said before its fatal message, after the given words, up to the end of its word.
std::string Utana(const char* szavak) {
    for (const TUzenet& u : visszatartott) {
        const std::string szoveg = u.szoveg.toStdString();
        const auto hol = szoveg.find(szavak);
        if (hol == std::string::npos) continue;
        const auto eleje = hol + std::string_view(szavak).size();
        // With "could not connect to display :0\n" this gives ":0". If no blank or newline
        // follows, the oversized length is cut at the end of the text.
        return szoveg.substr(eleje, szoveg.find_first_of(" \n", eleje) - eleje);
    }
    return {};
}

// The causes are tried from the most specific to the general one; an empty display name falls
// through to the later branches.
[[noreturn]] void NemNyilhatMeg(const QString& qtSzovege) {
    const std::string kijelzo = Utana("could not connect to display ");
    const std::string bovitmeny = Utana("Could not find the Qt platform plugin ");
    if (!kijelzo.empty()) {
        std::fprintf(stderr, "zorvanto-gui: a kijelző (%s) nem érhető el, így az ablak nem nyílhat meg.\n",
                     kijelzo.c_str());
    } else if (!bovitmeny.empty()) {
        std::fprintf(stderr,
                     "zorvanto-gui: a Qt nem ismer %s nevű megjelenítőt, így az ablak nem nyílhat meg.\n",
                     bovitmeny.c_str());
    } else if (Kornyezet("DISPLAY").empty() && Kornyezet("WAYLAND_DISPLAY").empty()) {
        std::fputs(
            "zorvanto-gui: nincs kijelző: sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva, így az "
            "ablak nem nyílhat meg.\n",
            stderr);
    } else {
        std::fprintf(stderr, "zorvanto-gui: az ablak nem nyílhat meg: %s\n",
                     qPrintable(qtSzovege.section(u'\n', 0, 0)));
    }
    std::fflush(stderr);
    // Qt would abort next; nothing of the program has started that needs tearing down.
    std::_Exit(2);
}

void Figyelo(QtMsgType tipus, const QMessageLogContext& hely, const QString& szoveg) {
    if (tipus == QtFatalMsg) NemNyilhatMeg(szoveg);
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
    // A second call finds both empty and returns, so the destructor may follow an explicit Kesz().
    if (!elozoKezelo && visszatartott.empty()) return;
    // The handler must be restored before the replay, or Figyelo would collect the same messages
    // again.
    qInstallMessageHandler(std::exchange(elozoKezelo, nullptr));
    for (const TUzenet& u : std::exchange(visszatartott, {})) {
        const QMessageLogContext hely(nullptr, 0, nullptr, u.kategoria.c_str());
        qt_message_output(u.tipus, hely, u.szoveg);
    }
}

}  // namespace zorvanto
