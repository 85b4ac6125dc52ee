#include "text/terminal/Jelek.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

#include "text/terminal/Karakterkeszlet.h"

namespace zorvanto::text::terminal {
namespace {

// The signals whose default action ends the process, apart from the real-time ones, which
// are added at run time (SIGRTMIN is not a constant). SIGKILL cannot be caught.
constexpr int kVegzetesAlap[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                 SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                 SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
// Raised by the faulting instruction itself: never held back (a blocked fault kills at once),
// and when the kernel sent one, the previous handler (a sanitizer's, say) gets the fault again.
constexpr int kHibak[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
constexpr int kMasok[] = {SIGTSTP, SIGCONT, SIGWINCH};

// A paste longer than the terminal's input queue arrives in pieces, each written as the
// program reads the one before, and over a slow link (ssh, a relay) with gaps between them:
// flushing the queue once at the end would leave the pieces still on their way to the shell,
// which runs them as commands. So at the end the input is read and dropped until it has been
// quiet for a while: briefly when nothing was arriving (the last key alone), for longer than
// a slow link's gaps once something was. Bounded, so that a key held down or a stream of
// input cannot keep the program up; ZORVANTO_DRAIN_LIMIT_MS sets the bound (for tests).
constexpr long kUritesCsendMs = 80;
constexpr long kUritesHosszuCsendMs = 600;
constexpr long kUritesLegfeljebbMs = 6000;

// What a handler may have to say; turned into the locale's character set beforehand, as a
// handler cannot call iconv.
enum Uzenet { ModNemAllt, NemIrhato, ModNemVeheto, CtrlZElveszett, JelekNemAlltak, UzenetSzam };
constexpr std::string_view kUzenetek[UzenetSzam] = {
    "zorvanto-text: a terminál módja nem állt vissza (stty sane segít)",
    "zorvanto-text: a terminálra nem lehetett írni",
    "zorvanto-text: a terminál módja nem állítható vissza a programéra",
    "zorvanto-text: a Ctrl-Z kezelése elveszett",
    "zorvanto-text: a jelzések kezelése nem állt vissza",
};

bool Benne(const int* eleje, const int* vege, int sig) {
    return std::find(eleje, vege, sig) != vege;
}
bool Hiba(int sig) {
    return Benne(std::begin(kHibak), std::end(kHibak), sig);
}

// A signal handler reaches nothing but statics, so the terminal's modes, the bytes to
// write on the way out and the self-pipe live here: the one mutable global state of the
// program. Normal code changes it only while the signals are held back (Tartas).
struct Allapot {
    bool telepitve = false;
    int fd = -1;    // the terminal's modes are set here
    int kiFd = -1;  // and its bytes written here
    termios eredeti{};
    termios nyers{};
    int cso[2] = {-1, -1};
    char be[128] = {};
    std::size_t beHossz = 0;
    // Room for a whole screen as plain lines (25 rows of 80 characters of up to three bytes),
    // what a terminal too small for the screen gets on the way out.
    char ki[8192] = {};
    std::size_t kiHossz = 0;
    volatile sig_atomic_t aktiv = 0;       // the device wants its modes (until Visszaad)
    volatile sig_atomic_t nyersVan = 0;    // the terminal is in the device's modes
    volatile sig_atomic_t olvasatlan = 0;  // the device holds input it has not used
    volatile sig_atomic_t bemenetMs = 0;   // when input last came, ms after kezdetMs
    long kezdetMs = 0;
    long uritesMs = kUritesLegfeljebbMs;  // the longest the input is read and dropped at the end
    int jelek[NSIG] = {};                 // every signal handled here, the ending ones first
    int jelSzam = 0;
    int vegzetesSzam = 0;
    sigset_t vegzetes{};  // the ending signals that are not faults
    sigset_t tarthato{};  // what Tartas holds back
    struct sigaction regi[NSIG] = {};
    bool sajat[NSIG] = {};         // the handler is ours (an ignored signal stays ignored)
    struct sigaction megallas {};  // the stop handler, put back after each stop
    char uzenet[UzenetSzam][192] = {};
    std::size_t uzenetHossz[UzenetSzam] = {};
};
Allapot allapot;

// A stack for the handlers, so that a crash by stack overflow still gives the terminal back.
alignas(16) char tartalekVerem[64 * 1024];

void Masol(char* cel, std::size_t meret, std::size_t& hossz, std::string_view s) {
    hossz = std::min(s.size(), meret);
    std::memcpy(cel, s.data(), hossz);
}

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
// a terminal left wrong is at least explained. On a line of its own, as the cursor may stand
// anywhere in a raw terminal.
void JelUzen(Uzenet u) {
    JelIr(STDERR_FILENO, "\r\n", 2);
    JelIr(STDERR_FILENO, allapot.uzenet[u], allapot.uzenetHossz[u]);
    JelIr(STDERR_FILENO, "\r\n", 2);
}

void UzenetekElo() {
    for (int u = 0; u < UzenetSzam; ++u) {
        std::string s(kUzenetek[u]);
        try {
            s = HelyiSzoveg(s);
        } catch (...) {  // out of memory: the UTF-8 text will do
        }
        Masol(allapot.uzenet[u], sizeof allapot.uzenet[u], allapot.uzenetHossz[u], s);
    }
}

// A process outside the terminal's foreground that sets its modes or writes control bytes
// is stopped by SIGTTOU; so only the foreground touches it (async-signal-safe calls only). A
// terminal that is not the process's controlling one (after setsid, or opened by name) has
// no job control over it: nothing stops the process there, and the modes it set are its own
// to give back.
bool Eloterben() {
    const pid_t elotet = tcgetpgrp(allapot.fd);
    if (elotet == -1) return errno == ENOTTY;
    return elotet == getpgrp();
}

// An ending signal waits behind the current handler (kill %1 on a stopped job): the
// terminal must not be taken back just to be given up again.
bool VegzetesVar() {
    sigset_t f;
    if (sigpending(&f) != 0) return false;
    for (int i = 0; i < allapot.vegzetesSzam; ++i)
        if (sigismember(&allapot.vegzetes, allapot.jelek[i]) == 1 && sigismember(&f, allapot.jelek[i]) == 1)
            return true;
    return false;
}

long Ezredmasodperc() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Async-signal-safe (poll, read, clock_gettime), so the signal path drains as the normal end
// does. In the device's raw mode, where every byte can be read as it comes. A paste may be
// on its way when the device still holds some of it, or, for a signal (whose keys are no
// input), when input came a moment ago; the normal end has just read its last key, which
// says nothing.
void Kiurit(int fd, bool jelre) noexcept {
    const long kezdet = Ezredmasodperc();
    const bool frissen = jelre && kezdet - allapot.kezdetMs - allapot.bemenetMs < kUritesHosszuCsendMs;
    long csend = allapot.olvasatlan != 0 || frissen ? kUritesHosszuCsendMs : kUritesCsendMs;
    char szemet[4096];
    for (;;) {
        const long hatra = allapot.uritesMs - (Ezredmasodperc() - kezdet);
        if (hatra <= 0) return;
        pollfd figyelt{fd, POLLIN, 0};
        const int kesz = poll(&figyelt, 1, static_cast<int>(std::min(csend, hatra)));
        if (kesz < 0 && errno == EINTR) continue;
        if (kesz <= 0 || (figyelt.revents & POLLIN) == 0) return;
        if (read(fd, szemet, sizeof szemet) <= 0) return;
        csend = kUritesHosszuCsendMs;  // input is arriving: its next piece may be a while
    }
}

// The bound on the drain from ZORVANTO_DRAIN_LIMIT_MS, a whole number of milliseconds; the
// default for anything else.
long UritesHatar() {
    const char* s = std::getenv("ZORVANTO_DRAIN_LIMIT_MS");
    if (s == nullptr) return kUritesLegfeljebbMs;
    const std::string_view sz(s);
    long ms = 0;
    const auto [vege, hiba] = std::from_chars(sz.data(), sz.data() + sz.size(), ms);
    if (hiba != std::errc{} || vege != sz.data() + sz.size() || ms < 0 || ms > 60'000)
        return kUritesLegfeljebbMs;
    return ms;
}

// urit: the program ends, so what was typed but not read would go to the shell as commands.
void Elenged(bool urit) {
    if (allapot.nyersVan == 0) return;
    allapot.nyersVan = 0;
    if (!Eloterben()) return;  // the shell has the terminal and has put its own modes back
    if (urit) Kiurit(allapot.fd, true);
    const bool kiirva = JelIr(allapot.kiFd, allapot.ki, allapot.kiHossz);
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.eredeti) != 0)
        JelUzen(ModNemAllt);
    else if (!kiirva)
        JelUzen(NemIrhato);
    if (urit) tcflush(allapot.fd, TCIFLUSH);
}

// The device's modes again, and its keypad mode, which a shell may have changed meanwhile.
void Visszavesz() {
    if (allapot.aktiv == 0 || VegzetesVar()) return;
    if (!Eloterben()) {
        allapot.nyersVan = 0;  // continued in the background (bg): the shell's modes stay
        return;
    }
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.nyers) != 0) {
        JelUzen(ModNemVeheto);
        return;
    }
    allapot.nyersVan = 1;
    if (!JelIr(allapot.kiFd, allapot.be, allapot.beHossz)) JelUzen(NemIrhato);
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
    pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
    return true;
}

void Vegzetes(int sig, siginfo_t* info, void*) {
    Elenged(true);
    // A fault the kernel raised comes again when the handler returns, now to the handler
    // that was there before (or the default), with its true address and registers.
    if (Hiba(sig) && info != nullptr && info->si_code > 0 && sigaction(sig, &allapot.regi[sig], nullptr) == 0)
        return;
    if (!Ujrakuld(sig)) _exit(128 + sig);  // the shell sees a death by this signal
}

// The stop may never come: a process group without a job-control shell above it (started
// from a script whose shell has gone, say) has its stop signals discarded. So the device's
// modes are taken back here in every case, not only by the continue handler.
void Megallas(int sig) {
    const int e = errno;
    Elenged(false);
    Ujrakuld(sig);  // stops here, if at all; the continue handler runs before this returns
    if (sigaction(sig, &allapot.megallas, nullptr) != 0) JelUzen(CtrlZElveszett);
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

struct sigaction Kezelo(int sig) {
    struct sigaction uj {};
    sigemptyset(&uj.sa_mask);
    if (sig == SIGTSTP) {
        uj.sa_handler = Megallas;
        uj.sa_mask = allapot.vegzetes;
        sigaddset(&uj.sa_mask, SIGWINCH);
    } else if (sig == SIGCONT || sig == SIGWINCH) {
        uj.sa_handler = sig == SIGCONT ? Folytatas : Atmeretezes;
        uj.sa_flags = SA_RESTART;
    } else {
        uj.sa_sigaction = Vegzetes;
        uj.sa_flags = SA_SIGINFO | SA_ONSTACK;
        uj.sa_mask = allapot.tarthato;
    }
    return uj;
}

void JelekOsszeir() {
    allapot.jelSzam = 0;
    sigemptyset(&allapot.vegzetes);
    sigemptyset(&allapot.tarthato);
    const auto felvesz = [](int sig) {
        allapot.jelek[allapot.jelSzam++] = sig;
        if (!Hiba(sig) && sig != SIGABRT) sigaddset(&allapot.tarthato, sig);
    };
    for (int sig : kVegzetesAlap) felvesz(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) felvesz(sig);
    allapot.vegzetesSzam = allapot.jelSzam;
    for (int i = 0; i < allapot.vegzetesSzam; ++i)
        if (!Hiba(allapot.jelek[i])) sigaddset(&allapot.vegzetes, allapot.jelek[i]);
    for (int sig : kMasok) felvesz(sig);
}

// A stack of its own for the handlers, unless the program (or a sanitizer) already has one.
void TartalekVerem() {
    stack_t regi{};
    if (sigaltstack(nullptr, &regi) == 0 && (regi.ss_flags & SS_DISABLE) == 0) return;
    stack_t uj{};
    uj.ss_sp = tartalekVerem;
    uj.ss_size = sizeof tartalekVerem;
    sigaltstack(&uj, nullptr);
}

// The caller's handlers back for the first n signals; true when all of them came back.
bool RegiVissza(int n) {
    bool jo = true;
    for (int i = 0; i < n; ++i) {
        const int sig = allapot.jelek[i];
        if (allapot.sajat[sig] && sigaction(sig, &allapot.regi[sig], nullptr) != 0) jo = false;
        allapot.sajat[sig] = false;
    }
    return jo;
}

void CsoZar() {
    close(allapot.cso[0]);
    close(allapot.cso[1]);
    allapot.cso[0] = allapot.cso[1] = -1;
}

}  // namespace

// The mask of this thread only: the signals reach no other one, as the worker pool starts its
// threads with them blocked, so holding them here holds them for the whole process.
JelKezeles::Tartas::Tartas() {
    pthread_sigmask(SIG_BLOCK, &allapot.tarthato, &regi_);
}

JelKezeles::Tartas::~Tartas() {
    pthread_sigmask(SIG_SETMASK, &regi_, nullptr);
}

// A handler that is not there would let Ctrl-C end the program with the terminal raw, so
// any failure here undoes what was done and refuses the terminal.
JelKezeles::JelKezeles(int fd, int kiFd, const termios& eredeti, const termios& nyers) {
    if (allapot.telepitve) throw std::logic_error("a terminál már meg van nyitva");
    JelekOsszeir();
    UzenetekElo();
    if (pipe2(allapot.cso, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "a jelzések csöve nem jött létre");
    TartalekVerem();
    Tartas t;
    allapot.fd = fd;
    allapot.kiFd = kiFd;
    allapot.eredeti = eredeti;
    allapot.nyers = nyers;
    allapot.aktiv = 0;
    allapot.nyersVan = 0;
    allapot.beHossz = allapot.kiHossz = 0;
    allapot.olvasatlan = 0;
    allapot.kezdetMs = Ezredmasodperc();
    allapot.bemenetMs = -static_cast<sig_atomic_t>(kUritesHosszuCsendMs);
    allapot.uritesMs = UritesHatar();
    allapot.megallas = Kezelo(SIGTSTP);
    for (int i = 0; i < allapot.jelSzam; ++i) {
        const int sig = allapot.jelek[i];
        allapot.sajat[sig] = false;
        const struct sigaction uj = Kezelo(sig);
        if (sigaction(sig, nullptr, &allapot.regi[sig]) == 0) {
            // A signal the caller ignores (nohup, a background job) stays ignored.
            const bool ignoralt =
                (allapot.regi[sig].sa_flags & SA_SIGINFO) == 0 && allapot.regi[sig].sa_handler == SIG_IGN;
            if (ignoralt) continue;
            if (sigaction(sig, &uj, nullptr) == 0) {
                allapot.sajat[sig] = true;
                continue;
            }
        }
        const int hiba = errno;
        RegiVissza(i);
        CsoZar();
        throw std::system_error(hiba, std::generic_category(), "a jelzések kezelése nem állítható be");
    }
    allapot.telepitve = true;
}

JelKezeles::~JelKezeles() {
    Tartas t;
    if (allapot.nyersVan != 0 && Eloterben() && tcsetattr(allapot.fd, TCSANOW, &allapot.eredeti) != 0)
        JelUzen(ModNemAllt);
    allapot.aktiv = 0;
    allapot.nyersVan = 0;
    if (!RegiVissza(allapot.jelSzam)) JelUzen(JelekNemAlltak);
    CsoZar();
    allapot.telepitve = false;
}

void JelKezeles::Nyers(std::string_view be) {
    Tartas t;
    Masol(allapot.be, sizeof allapot.be, allapot.beHossz, be);
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.nyers) != 0)
        throw std::system_error(errno, std::generic_category(), "a terminál módja nem állítható");
    allapot.aktiv = 1;
    allapot.nyersVan = 1;
    MindetIr(allapot.kiFd, be);
}

void JelKezeles::KilepesBeallit(std::string_view ki) {
    Tartas t;
    Masol(allapot.ki, sizeof allapot.ki, allapot.kiHossz, ki);
}

std::error_code JelKezeles::Visszaad(std::string_view ki) noexcept {
    if (allapot.nyersVan != 0 && Eloterben()) Kiurit(allapot.fd, false);
    Tartas t;
    allapot.aktiv = 0;
    if (allapot.nyersVan == 0) return {};
    allapot.nyersVan = 0;
    if (!Eloterben()) return {};
    std::error_code hiba;
    if (!JelIr(allapot.kiFd, ki.data(), ki.size())) hiba = std::error_code(errno, std::generic_category());
    // The modes go back even when the bytes could not be written.
    if (tcsetattr(allapot.fd, TCSANOW, &allapot.eredeti) != 0)
        hiba = std::error_code(errno, std::generic_category());
    tcflush(allapot.fd, TCIFLUSH);
    return hiba;
}

bool JelKezeles::Eloterbe() {
    Tartas t;
    if (allapot.nyersVan != 0 || allapot.aktiv == 0 || !Eloterben()) return false;
    Visszavesz();
    return allapot.nyersVan != 0;
}

void JelKezeles::Olvasatlan(bool van) noexcept {
    allapot.olvasatlan = van ? 1 : 0;
}

void JelKezeles::BemenetJott() noexcept {
    // A run of the program is far shorter than the 24 days an int of milliseconds holds.
    allapot.bemenetMs = static_cast<sig_atomic_t>(Ezredmasodperc() - allapot.kezdetMs);
}

bool JelKezeles::Sajat() noexcept {
    return allapot.nyersVan != 0;
}

int JelKezeles::Cso() const noexcept {
    return allapot.cso[0];
}

JelEsemenyek JelKezeles::Esemenyek() {
    JelEsemenyek e;
    char puffer[64];
    ssize_t n;
    while ((n = read(allapot.cso[0], puffer, sizeof puffer)) > 0 || (n < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < n; ++i) {
            e.atmeretezes = e.atmeretezes || puffer[i] == 'W';
            e.folytatas = e.folytatas || puffer[i] == 'C';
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
