#include "text/terminal/Jelek.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace zorvanto::text::terminal {
namespace {

constexpr int kVegzetes[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};
constexpr int kMind[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kMindSzam = sizeof kMind / sizeof kMind[0];

// A signal handler reaches nothing but statics, so the terminal's modes, the bytes to
// write on the way out and the self-pipe live here: the one mutable global state of the
// program. Normal code changes it only while the signals are held back (Tartas).
struct Allapot {
    bool telepitve = false;
    int fd = -1;     // the terminal's modes are set here
    int ki_fd = -1;  // and its bytes written here
    termios eredeti{};
    termios nyers{};
    int cso[2] = {-1, -1};
    char be[128] = {};
    std::size_t be_hossz = 0;
    // Room for a whole screen as plain lines (25 rows of 80 characters of up to three bytes),
    // what a terminal too small for the screen gets on the way out.
    char ki[8192] = {};
    std::size_t ki_hossz = 0;
    volatile sig_atomic_t aktiv = 0;      // the device wants its modes (until Visszaad)
    volatile sig_atomic_t nyers_van = 0;  // the terminal is in the device's modes
    struct sigaction regi[kMindSzam] = {};
    bool sajat[kMindSzam] = {};    // the handler is ours (an ignored signal stays ignored)
    struct sigaction megallas {};  // the stop handler, put back after each stop
};
Allapot allapot;

// Async-signal-safe: write(2) only. False when not all of it could be written.
bool JelIr(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t r = write(fd, p, n);
        if (r > 0) {
            p += r;
            n -= static_cast<std::size_t>(r);
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

// A handler cannot throw or stop to ask: what it cannot put right it says on stderr, so that
// a terminal left wrong is at least explained.
void JelUzen(std::string_view uzenet) {
    JelIr(STDERR_FILENO, uzenet.data(), uzenet.size());
}

void Elenged() {
    if (allapot.nyers_van == 0) return;
    const bool kiirva = JelIr(allapot.ki_fd, allapot.ki, allapot.ki_hossz);
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.eredeti) != 0)
        JelUzen("\r\nzorvanto-text: a terminál módja nem állt vissza (stty sane segít)\r\n");
    else if (!kiirva)
        JelUzen("\r\nzorvanto-text: a terminálra nem lehetett írni\r\n");
    allapot.nyers_van = 0;
}

// The device's modes again, and its keypad mode, which a shell may have changed meanwhile.
void Visszavesz() {
    if (allapot.aktiv == 0) return;
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.nyers) != 0) {
        JelUzen("\r\nzorvanto-text: a terminál módja nem állítható vissza a programéra\r\n");
        return;
    }
    allapot.nyers_van = 1;
    if (!JelIr(allapot.ki_fd, allapot.be, allapot.be_hossz))
        JelUzen("\r\nzorvanto-text: a terminálra nem lehetett írni\r\n");
}

void Jelez(char c) {
    const int e = errno;
    (void)!write(allapot.cso[1], &c, 1);  // a full pipe already holds a wake-up
    errno = e;
}

// The signal again, by its default action; false when that action cannot be set (it would
// come back to this handler).
bool Ujrakuld(int sig) {
    struct sigaction alap {};
    alap.sa_handler = SIG_DFL;
    sigemptyset(&alap.sa_mask);
    if (sigaction(sig, &alap, nullptr) != 0) return false;
    raise(sig);  // held back until the unblock below, then acts by default
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, sig);
    sigprocmask(SIG_UNBLOCK, &s, nullptr);
    return true;
}

void Vegzetes(int sig) {
    Elenged();
    if (!Ujrakuld(sig)) _exit(128 + sig);  // the shell sees a death by this signal
}

// The stop may never come: a process group without a job-control shell above it (started
// from a script whose shell has gone, say) has its stop signals discarded. So the device's
// modes are taken back here in every case, not only by the continue handler.
void Megallas(int sig) {
    const int e = errno;
    Elenged();
    Ujrakuld(sig);  // stops here, if at all; the continue handler runs before this returns
    if (sigaction(sig, &allapot.megallas, nullptr) != 0)
        JelUzen("\r\nzorvanto-text: a Ctrl-Z kezelése elveszett\r\n");
    Visszavesz();
    errno = e;
    Jelez('C');
}

void Folytatas(int) {
    const int e = errno;
    // A shell may have put its own modes back while the process was stopped, so the raw
    // modes are set again even where they were never given up.
    Visszavesz();
    errno = e;
    Jelez('C');
}

void Atmeretezes(int) {
    Jelez('W');
}

void Masol(char* cel, std::size_t meret, std::size_t& hossz, std::string_view s) {
    hossz = std::min(s.size(), meret);
    std::memcpy(cel, s.data(), hossz);
}

struct sigaction Kezelo(int sig) {
    struct sigaction uj {};
    sigemptyset(&uj.sa_mask);
    bool vegzetes = false;
    for (int v : kVegzetes) vegzetes = vegzetes || v == sig;
    if (vegzetes) {
        uj.sa_handler = Vegzetes;
        for (int m : kMind) sigaddset(&uj.sa_mask, m);
    } else if (sig == SIGTSTP) {
        uj.sa_handler = Megallas;
        for (int m : kVegzetes) sigaddset(&uj.sa_mask, m);
        sigaddset(&uj.sa_mask, SIGWINCH);
    } else {
        uj.sa_handler = sig == SIGCONT ? Folytatas : Atmeretezes;
        uj.sa_flags = SA_RESTART;
    }
    return uj;
}

// The caller's handlers back for the first n signals; true when all of them came back.
bool RegiVissza(int n) {
    bool jo = true;
    for (int i = 0; i < n; ++i)
        if (allapot.sajat[i] && sigaction(kMind[i], &allapot.regi[i], nullptr) != 0) jo = false;
    return jo;
}

void CsoZar() {
    close(allapot.cso[0]);
    close(allapot.cso[1]);
    allapot.cso[0] = allapot.cso[1] = -1;
}

}  // namespace

JelKezeles::Tartas::Tartas() {
    sigset_t s;
    sigemptyset(&s);
    for (int sig : kMind)
        if (sig != SIGABRT) sigaddset(&s, sig);
    sigprocmask(SIG_BLOCK, &s, &regi_);
}

JelKezeles::Tartas::~Tartas() {
    sigprocmask(SIG_SETMASK, &regi_, nullptr);
}

// A handler that is not there would let Ctrl-C end the program with the terminal raw, so
// any failure here undoes what was done and refuses the terminal.
JelKezeles::JelKezeles(int fd, int ki_fd, const termios& eredeti, const termios& nyers) {
    if (allapot.telepitve) throw std::logic_error("a terminál már meg van nyitva");
    if (pipe2(allapot.cso, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "a jelzések csöve nem jött létre");
    Tartas t;
    allapot.fd = fd;
    allapot.ki_fd = ki_fd;
    allapot.eredeti = eredeti;
    allapot.nyers = nyers;
    allapot.aktiv = 0;
    allapot.nyers_van = 0;
    allapot.be_hossz = allapot.ki_hossz = 0;
    allapot.megallas = Kezelo(SIGTSTP);
    for (int i = 0; i < kMindSzam; ++i) {
        const int sig = kMind[i];
        allapot.sajat[i] = false;
        const struct sigaction uj = Kezelo(sig);
        if (sigaction(sig, nullptr, &allapot.regi[i]) == 0) {
            // A signal the caller ignores (nohup, a background job) stays ignored.
            allapot.sajat[i] = allapot.regi[i].sa_handler != SIG_IGN;
            if (!allapot.sajat[i] || sigaction(sig, &uj, nullptr) == 0) continue;
        }
        const int hiba = errno;
        allapot.sajat[i] = false;
        RegiVissza(i);
        CsoZar();
        throw std::system_error(hiba, std::generic_category(), "a jelzések kezelése nem állítható be");
    }
    allapot.telepitve = true;
}

JelKezeles::~JelKezeles() {
    Tartas t;
    if (allapot.nyers_van != 0 && tcsetattr(allapot.fd, TCSANOW, &allapot.eredeti) != 0)
        JelUzen("zorvanto-text: a terminál módja nem állt vissza (stty sane segít)\n");
    allapot.aktiv = 0;
    allapot.nyers_van = 0;
    if (!RegiVissza(kMindSzam)) JelUzen("zorvanto-text: a jelzések kezelése nem állt vissza\n");
    CsoZar();
    allapot.telepitve = false;
}

void JelKezeles::Nyers(std::string_view be) {
    Tartas t;
    Masol(allapot.be, sizeof allapot.be, allapot.be_hossz, be);
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.nyers) != 0)
        throw std::system_error(errno, std::generic_category(), "a terminál módja nem állítható");
    allapot.aktiv = 1;
    allapot.nyers_van = 1;
    MindetIr(allapot.ki_fd, be);
}

void JelKezeles::KilepesBeallit(std::string_view ki) {
    Tartas t;
    Masol(allapot.ki, sizeof allapot.ki, allapot.ki_hossz, ki);
}

std::error_code JelKezeles::Visszaad(std::string_view ki) noexcept {
    Tartas t;
    allapot.aktiv = 0;
    if (allapot.nyers_van == 0) return {};
    std::error_code hiba;
    if (!JelIr(allapot.ki_fd, ki.data(), ki.size())) hiba = std::error_code(errno, std::generic_category());
    // The modes go back even when the bytes could not be written.
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.eredeti) != 0)
        hiba = std::error_code(errno, std::generic_category());
    allapot.nyers_van = 0;
    return hiba;
}

int JelKezeles::Cso() const noexcept {
    return allapot.cso[0];
}

JelEsemenyek JelKezeles::Esemenyek() {
    JelEsemenyek e;
    char buf[64];
    ssize_t n;
    while ((n = read(allapot.cso[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < n; ++i) {
            e.atmeretezes = e.atmeretezes || buf[i] == 'W';
            e.folytatas = e.folytatas || buf[i] == 'C';
        }
    }
    return e;
}

void MindetIr(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t r = write(fd, s.data(), s.size());
        if (r > 0) {
            s.remove_prefix(static_cast<std::size_t>(r));
        } else if (r < 0 && errno == EINTR) {
            continue;
        } else if (r < 0 && errno == EAGAIN) {
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, -1);
        } else {
            throw std::system_error(r < 0 ? errno : EIO, std::generic_category(), "írás a terminálra");
        }
    }
}

}  // namespace zorvanto::text::terminal
