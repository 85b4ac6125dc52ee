// zorvanto-text: on a terminal it runs live; with piped input or output it writes a
// transcript of its screens; with the keyboard a terminal and the output redirected it does
// both, the screen on the controlling terminal (into a pipe, it says afterwards on the
// terminal how to record into a file instead). ZORVANTO_WORKERS sets how many threads the
// experiments use. Exit status 0 after a complete run, 1 when the input ended first, 2 on any
// other error (a bad ZORVANTO_WORKERS among them).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/Munkasok.h"
#include "text/atirat/AtiratEszkoz.h"
#include "text/atirat/FelvevoEszkoz.h"
#include "text/konzol/Eszkoz.h"
#include "text/konzol/Konzol.h"
#include "text/program/Parancssor.h"
#include "text/program/Program.h"
#include "text/terminal/ButaTerminal.h"
#include "text/terminal/Karakterkeszlet.h"
#include "text/terminal/TerminalEszkoz.h"

namespace {

using namespace zorvanto::text;

// A descriptor of 0..2 that the caller closed (zorvanto-text >&-) would be the first one
// open() returns, and /dev/tty would become the standard output, the transcript going onto
// the live screen. So each closed one is taken by /dev/null, opened the other way round for
// the standard input and output, so that using them fails as on the closed descriptor
// (EBADF) and the run reports the error a pipe would; standard error gets one to write to.
// What the program opens later lands above 2.
void SzabvanyosLeirok() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int mod = fd == STDOUT_FILENO ? O_RDONLY : O_WRONLY;
        // The lowest free descriptor, so fd itself: the ones below it are open by now.
        const int uj = open("/dev/null", mod);
        if (uj >= 0 && uj != fd) {
            dup2(uj, fd);
            close(uj);
        }
    }
}

// What the user reads comes in the locale's character set, on a terminal, through a pipe
// (--help | less) and in a file alike, as the C library's own messages do; only the
// transcript, a file read anywhere, stays UTF-8.
void Kiir(std::ostream& ki, const std::string& utf8) {
    ki << terminal::HelyiSzoveg(utf8) << std::flush;
}

void Hiba(const std::string& uzenet) {
    terminal::HibaUzenet(uzenet);
}

// The system's part of the message (strerror's) is in the locale's set already.
void RendszerHiba(const std::system_error& e) {
    const std::string egesz = e.what();
    const std::string rendszer = e.code().message();
    const std::string vege = ": " + rendszer;
    if (egesz.size() >= vege.size() && egesz.compare(egesz.size() - vege.size(), vege.size(), vege) == 0)
        terminal::HibaUzenet("zorvanto-text: " + egesz.substr(0, egesz.size() - vege.size()), rendszer);
    else
        Hiba("zorvanto-text: " + egesz);
}

// The live screen, or the line-by-line one where the cursor cannot move.
std::unique_ptr<Eszkoz> Terminal(int be, int ki) {
    try {
        return TerminalEszkozNyit(be, ki);
    } catch (const KurzorNelkul&) {
        return ButaTerminalNyit(be, ki);
    }
}

// The controlling terminal, for the screen while standard output records; -1 without one.
int VezerloTerminal() {
    const int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0 && isatty(fd) == 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A transcript that goes into a pipe while the screen runs on the terminal gets mixed up with
// it there (| tee shows it under the report, | less reads the keys too): how to record a
// lesson is said once, on the terminal, when the program is done with it.
constexpr const char* kCsoTanacs =
    "zorvanto-text: csőben (| tee, | less) az átirat összekeveredik a képernyővel.\n"
    "Az óra felvételéhez fájlba irányítsd a kimenetet: zorvanto-text > ora.txt\n";

bool Cso(int fd) {
    struct stat s {};
    return fstat(fd, &s) == 0 && (S_ISFIFO(s.st_mode) || S_ISSOCK(s.st_mode));
}

// tanacs: the terminal that is to get kCsoTanacs at the end, or -1.
std::unique_ptr<Eszkoz> EszkozNyit(int& tanacs) {
    tanacs = -1;
    const bool beTerminal = isatty(STDIN_FILENO) == 1;
    if (beTerminal && isatty(STDOUT_FILENO) == 1) return Terminal(STDIN_FILENO, STDOUT_FILENO);
    // A reader that goes away early must end the program with a message, not silently by
    // the signal: ignored, it makes the write fail, which the transcript reports.
    std::signal(SIGPIPE, SIG_IGN);
    if (beTerminal) {
        // The descriptor lives as long as the process: the device writes to it to the end.
        if (const int tty = VezerloTerminal(); tty >= 0) {
            auto eszkoz = std::make_unique<FelvevoEszkoz>(Terminal(STDIN_FILENO, tty), std::cout);
            if (Cso(STDOUT_FILENO)) tanacs = tty;
            return eszkoz;
        }
    }
    return std::make_unique<AtiratEszkoz>(STDIN_FILENO, std::cout);
}

void CsoTanacs(int tty) {
    if (tty < 0) return;
    const std::string s = terminal::HelyiSzoveg(kCsoTanacs);
    (void)!write(tty, s.data(), s.size());  // only advice: a terminal that takes none is no error
}

std::optional<int> Parancssor(int argc, char** argv) {
    std::ostringstream ki, hiba;
    const auto allapot = ParancssorKezel({argv, static_cast<std::size_t>(argc)}, ki, hiba);
    if (!allapot) return std::nullopt;
    Kiir(std::cout, ki.str());
    Kiir(std::cerr, hiba.str());
    // An answer that cannot be written is an error like any other output that fails.
    if (!std::cout) {
        Hiba("zorvanto-text: a szabványos kimenet nem írható");
        return 2;
    }
    return allapot;
}

}  // namespace

int main(int argc, char** argv) {
    SzabvanyosLeirok();
    // The character set, and the language of the C library's messages (strerror's, inside
    // ours); numbers and everything else keep the C locale's forms.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    if (const auto allapot = Parancssor(argc, argv)) return *allapot;
    const char* munkasBeallitas = std::getenv("ZORVANTO_WORKERS");
    int munkasok = 0;
    try {
        // Read before the terminal is taken over, so that a bad value leaves it untouched.
        munkasok = zorvanto::MunkasszamBeallitasbol("ZORVANTO_WORKERS", munkasBeallitas);
    } catch (const std::invalid_argument&) {
        Hiba(MunkasszamUzenet(munkasBeallitas));
        return 2;
    }
    // The device is torn down (the terminal restored) before anything goes to stderr.
    std::unique_ptr<Eszkoz> eszkoz;
    int tanacs = -1;
    try {
        eszkoz = EszkozNyit(tanacs);
        Konzol konzol(*eszkoz);
        Program program(konzol, munkasok);
        program.Futtat();
        konzol.Befejez();
        eszkoz.reset();
        CsoTanacs(tanacs);
        return 0;
    } catch (const BemenetVege&) {
        eszkoz.reset();
        CsoTanacs(tanacs);
        Hiba("zorvanto-text: a bemenet véget ért, a program leáll.");
        return 1;
    } catch (const std::bad_alloc&) {
        eszkoz.reset();
        Hiba("zorvanto-text: nincs elég memória.");
        return 2;
    } catch (const std::system_error& e) {
        eszkoz.reset();
        CsoTanacs(tanacs);
        RendszerHiba(e);
        return 2;
    } catch (const std::exception& e) {
        eszkoz.reset();
        CsoTanacs(tanacs);
        Hiba(std::string("zorvanto-text: ") + e.what());
        return 2;
    }
}
