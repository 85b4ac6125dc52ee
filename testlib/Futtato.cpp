// posix_spawn with file actions for the three standard streams; the pipes are O_CLOEXEC, so
// no other child started meanwhile (by another thread) inherits an end and holds it open.
// While waiting, one poll covers the input pipe, both output pipes and a pidfd of the child,
// so neither side can fill a pipe and stall the other. The child is reaped last: until then
// its pid, and with it its process group's id, cannot be reused, so a signal to the group
// never reaches a stranger. A child whose end cannot be read (reaped by someone else, or by
// the kernel under an ignored SIGCHLD) is an error, never an exit status: a status made up
// as 0 would pass every check of a crashed program.
#include "testlib/Futtato.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace zorvanto::proba {

namespace {

using Ora = std::chrono::steady_clock;

[[noreturn]] void Hiba(const std::string& mi, int hibakod) {
    throw std::runtime_error(mi + ": " + std::strerror(hibakod));
}

void Bezar(int& fd) noexcept {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

struct Cso {
    int olvaso = -1, iro = -1;
    Cso() {
        int v[2];
        if (::pipe2(v, O_CLOEXEC) != 0) Hiba("pipe2", errno);
        olvaso = v[0];
        iro = v[1];
    }
    ~Cso() {
        Bezar(olvaso);
        Bezar(iro);
    }
    Cso(const Cso&) = delete;
    Cso& operator=(const Cso&) = delete;
    // The parent's end, non-blocking, for the poll loop.
    int Elvesz(int& veg) {
        const int fd = std::exchange(veg, -1);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        return fd;
    }
};

std::vector<std::string> Kornyezet(const Parancs& p) {
    std::vector<std::string> kornyezet;
    if (p.orokoltKornyezet)
        for (char** e = environ; *e != nullptr; ++e) kornyezet.emplace_back(*e);
    for (const std::string& beallitas : p.kornyezet) {
        const std::string nev = beallitas.substr(0, beallitas.find('='));
        std::erase_if(kornyezet,
                      [&](const std::string& e) { return e.compare(0, nev.size() + 1, nev + "=") == 0; });
        if (beallitas.size() > nev.size()) kornyezet.push_back(beallitas);
    }
    return kornyezet;
}

std::vector<char*> Mutatok(std::vector<std::string>& v) {
    std::vector<char*> m;
    m.reserve(v.size() + 1);
    for (std::string& s : v) m.push_back(s.data());
    m.push_back(nullptr);
    return m;
}

// The file actions of one spawn, and the descriptors they refer to, closed in the parent
// once the child has its copies.
class Fajlmuveletek {
public:
    Fajlmuveletek() { posix_spawn_file_actions_init(&fa_); }
    ~Fajlmuveletek() {
        posix_spawn_file_actions_destroy(&fa_);
        for (int& fd : sajat_) Bezar(fd);
    }
    Fajlmuveletek(const Fajlmuveletek&) = delete;
    Fajlmuveletek& operator=(const Fajlmuveletek&) = delete;
    posix_spawn_file_actions_t* Muveletek() { return &fa_; }

    void Megnyit(int cel, const std::filesystem::path& ut, int jelzok) {
        // The path must outlive the spawn: the actions keep a copy in glibc, not everywhere;
        // a deque, as growing it moves no string away from a pointer already handed over.
        utak_.push_back(ut.string());
        posix_spawn_file_actions_addopen(&fa_, cel, utak_.back().c_str(), jelzok, 0644);
    }
    void Bezaras(int cel) { posix_spawn_file_actions_addclose(&fa_, cel); }
    // A copy above the standard three, so that dup2 onto cel always makes a new descriptor,
    // one without FD_CLOEXEC, whatever number the caller's has.
    void Atad(int fd, int cel) {
        const int masolat = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (masolat < 0) Hiba("fcntl(F_DUPFD_CLOEXEC)", errno);
        sajat_.push_back(masolat);
        posix_spawn_file_actions_adddup2(&fa_, masolat, cel);
    }

private:
    posix_spawn_file_actions_t fa_{};
    std::vector<int> sajat_;
    std::deque<std::string> utak_;
};

class Tulajdonsagok {
public:
    Tulajdonsagok() {
        posix_spawnattr_init(&a_);
        sigset_t mind, semmi;
        sigfillset(&mind);
        sigemptyset(&semmi);
        // A test process may ignore SIGPIPE or block signals for its threads; the program
        // under test must start as a shell would start it.
        posix_spawnattr_setsigdefault(&a_, &mind);
        posix_spawnattr_setsigmask(&a_, &semmi);
        posix_spawnattr_setpgroup(&a_, 0);
        posix_spawnattr_setflags(&a_, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    }
    ~Tulajdonsagok() { posix_spawnattr_destroy(&a_); }
    Tulajdonsagok(const Tulajdonsagok&) = delete;
    Tulajdonsagok& operator=(const Tulajdonsagok&) = delete;
    const posix_spawnattr_t* Mutato() const { return &a_; }

private:
    posix_spawnattr_t a_{};
};

int Millimasodperc(Ora::duration d) {
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(d).count();
    return static_cast<int>(std::clamp<decltype(ms)>(ms, 0, 1'000'000));
}

// A supervisor that ignores SIGCHLD passes that on across exec, and then the kernel reaps our
// children itself and their status is lost; the default is taken back before every start.
void GyerekJelzesAlap() {
    struct sigaction most {};
    if (::sigaction(SIGCHLD, nullptr, &most) != 0) Hiba("sigaction(SIGCHLD)", errno);
    if (most.sa_handler != SIG_IGN && (most.sa_flags & SA_NOCLDWAIT) == 0) return;
    struct sigaction alap {};
    alap.sa_handler = SIG_DFL;
    sigemptyset(&alap.sa_mask);
    if (::sigaction(SIGCHLD, &alap, nullptr) != 0) Hiba("sigaction(SIGCHLD)", errno);
}

Ora::time_point Hatar(std::chrono::milliseconds ido) {
    // A year is "never" for a test, and now + max() would overflow.
    return Ora::now() + std::min<std::chrono::milliseconds>(ido, std::chrono::hours(24 * 365));
}

}  // namespace

Eredmeny Futtat(const Parancs& p) {
    Folyamat f(p);
    return f.Megvar();
}

Folyamat::Folyamat(const Parancs& p) : bemenet_(p.be.szoveg), idokorlat_(p.idokorlat) {
    if (p.argv.empty()) throw std::invalid_argument("Futtat: üres argv");
    Fajlmuveletek fm;
    std::optional<Cso> beCso, kiCso, hibaCso;

    switch (p.be.fajta) {
        case Bemenet::Fajta::Ures:
            fm.Megnyit(STDIN_FILENO, "/dev/null", O_RDONLY);
            break;
        case Bemenet::Fajta::Szoveg:
            beCso.emplace();
            fm.Atad(beCso->olvaso, STDIN_FILENO);
            break;
        case Bemenet::Fajta::Fajl:
            fm.Megnyit(STDIN_FILENO, p.be.ut, O_RDONLY);
            break;
        case Bemenet::Fajta::Zart:
            fm.Bezaras(STDIN_FILENO);
            break;
        case Bemenet::Fajta::Orokolt:
            break;
    }
    const auto kimenet = [&](const Kimenet& k, int cel, std::optional<Cso>& cso) {
        switch (k.fajta) {
            case Kimenet::Fajta::Szoveg:
                cso.emplace();
                fm.Atad(cso->iro, cel);
                break;
            case Kimenet::Fajta::Fajl:
                fm.Megnyit(cel, k.ut, O_WRONLY | O_CREAT | O_TRUNC);
                break;
            case Kimenet::Fajta::Leiro:
                fm.Atad(k.leiro, cel);
                break;
            case Kimenet::Fajta::Eldob:
                fm.Megnyit(cel, "/dev/null", O_WRONLY);
                break;
            case Kimenet::Fajta::Orokolt:
                break;
        }
    };
    kimenet(p.ki, STDOUT_FILENO, kiCso);
    kimenet(p.hiba, STDERR_FILENO, hibaCso);

    GyerekJelzesAlap();
    std::vector<std::string> argv = p.argv;
    std::vector<std::string> kornyezet = Kornyezet(p);
    const std::vector<char*> argvMutatok = Mutatok(argv);
    const std::vector<char*> kornyezetMutatok = Mutatok(kornyezet);
    const Tulajdonsagok t;
    pid_t pid = 0;
    const int hiba = posix_spawnp(&pid, argvMutatok[0], fm.Muveletek(), t.Mutato(), argvMutatok.data(),
                                  kornyezetMutatok.data());
    if (hiba != 0) Hiba("nem indítható: " + p.argv[0], hiba);
    pid_ = pid;
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    if (beCso) be_ = beCso->Elvesz(beCso->iro);
    if (kiCso) ki_ = kiCso->Elvesz(kiCso->olvaso);
    if (hibaCso) hiba_ = hibaCso->Elvesz(hibaCso->olvaso);
}

Folyamat::~Folyamat() {
    if (pid_ > 0) {
        try {
            Leallit();
        } catch (...) {  // a destructor has nobody to report to
        }
    }
    Lezar();
}

Folyamat::Folyamat(Folyamat&& masik) noexcept {
    Atvesz(masik);
}

Folyamat& Folyamat::operator=(Folyamat&& masik) noexcept {
    if (this == &masik) return *this;
    if (pid_ > 0) {
        try {
            Leallit();
        } catch (...) {  // as in the destructor
        }
    }
    Lezar();
    Atvesz(masik);
    return *this;
}

void Folyamat::Atvesz(Folyamat& masik) noexcept {
    pid_ = std::exchange(masik.pid_, 0);
    pidfd_ = std::exchange(masik.pidfd_, -1);
    be_ = std::exchange(masik.be_, -1);
    ki_ = std::exchange(masik.ki_, -1);
    hiba_ = std::exchange(masik.hiba_, -1);
    bemenet_.swap(masik.bemenet_);
    irva_ = masik.irva_;
    idokorlat_ = masik.idokorlat_;
    eredmeny_.kilepes = masik.eredmeny_.kilepes;
    eredmeny_.jelzes = masik.eredmeny_.jelzes;
    eredmeny_.idotullepes = masik.eredmeny_.idotullepes;
    eredmeny_.ki.swap(masik.eredmeny_.ki);
    eredmeny_.hiba.swap(masik.eredmeny_.hiba);
}

Eredmeny Folyamat::Megvar(std::chrono::milliseconds ido) {
    return Vegig(Hatar(ido), Szakasz::Var);
}

Eredmeny Folyamat::Leallit(std::chrono::milliseconds turelem) {
    if (pid_ <= 0) throw std::logic_error("Leallit: nincs futó folyamat");
    Jelez(SIGTERM);
    return Vegig(Hatar(turelem), Szakasz::Term);
}

bool Folyamat::Veget() const {
    return pid_ <= 0 || Kilepett();
}

bool Folyamat::Kilepett() const {
    siginfo_t si{};
    // WNOWAIT: seen, not reaped; the pid stays ours until Elenged. One that cannot be asked
    // about (ECHILD) is taken for ended, and Elenged reports it.
    while (::waitid(P_PID, static_cast<id_t>(pid_), &si, WEXITED | WNOHANG | WNOWAIT) != 0)
        if (errno != EINTR) return true;
    return si.si_pid != 0;
}

void Folyamat::Jelez(int jel) const {
    ::kill(-pid_, jel);
    // And the child itself, should it have left its group (setsid).
    ::kill(pid_, jel);
}

void Folyamat::Olvas(int& fd, std::string& hova) {
    std::array<char, 65536> puffer{};
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n > 0) {
            hova.append(puffer.data(), static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (n == 0 || errno != EAGAIN) Bezar(fd);
            return;
        }
    }
}

// SIGPIPE blocked around the write, and one it raised taken back, so that a program that
// stops reading early ends our writing, not the test.
void Folyamat::Ir() {
    sigset_t pipe, regi;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &regi);
    while (irva_ < bemenet_.size()) {
        const ssize_t n = ::write(be_, bemenet_.data() + irva_, bemenet_.size() - irva_);
        if (n > 0) {
            irva_ += static_cast<std::size_t>(n);
            continue;
        }
        if (errno == EINTR) continue;
        if (errno == EPIPE) {
            sigset_t varakozo;
            sigpending(&varakozo);
            const timespec most{0, 0};
            if (sigismember(&varakozo, SIGPIPE) == 1 && sigismember(&regi, SIGPIPE) == 0)
                while (sigtimedwait(&pipe, nullptr, &most) < 0 && errno == EINTR) {
                }
            Bezar(be_);
        }
        break;  // EAGAIN: the pipe is full for now
    }
    if (be_ >= 0 && irva_ == bemenet_.size()) Bezar(be_);
    pthread_sigmask(SIG_SETMASK, &regi, nullptr);
}

Eredmeny Folyamat::Vegig(Ora::time_point hatar, Szakasz szakasz) {
    if (pid_ <= 0) throw std::logic_error("Megvar: nincs futó folyamat");
    if (be_ >= 0 && bemenet_.empty()) Bezar(be_);
    bool kilepett = false;
    for (;;) {
        kilepett = kilepett || Kilepett();
        // Its input has no reader left; its output may still be held by what it started.
        if (kilepett) Bezar(be_);
        if (kilepett && ki_ < 0 && hiba_ < 0) break;
        const auto most = Ora::now();
        if (most >= hatar) {
            if (szakasz == Szakasz::Kill) break;  // something outside its group holds its output
            if (szakasz == Szakasz::Var) eredmeny_.idotullepes = true;
            szakasz = szakasz == Szakasz::Var ? Szakasz::Term : Szakasz::Kill;
            Jelez(szakasz == Szakasz::Term ? SIGTERM : SIGKILL);
            hatar = most + kTurelem;
            continue;
        }
        std::array<pollfd, 4> figyelt{};
        std::size_t db = 0;
        const auto figyel = [&](int fd, short mit) {
            if (fd >= 0) figyelt[db++] = {fd, mit, 0};
        };
        figyel(be_, POLLOUT);
        figyel(ki_, POLLIN);
        figyel(hiba_, POLLIN);
        if (!kilepett) figyel(pidfd_, POLLIN);
        // Without a pidfd (an old kernel) the child's end is looked for every 10 ms.
        int varakozas = Millimasodperc(hatar - most);
        if (pidfd_ < 0 && !kilepett) varakozas = std::min(varakozas, 10);
        if (::poll(figyelt.data(), db, varakozas) < 0 && errno != EINTR) Hiba("poll", errno);
        if (be_ >= 0) Ir();
        if (ki_ >= 0) Olvas(ki_, eredmeny_.ki);
        if (hiba_ >= 0) Olvas(hiba_, eredmeny_.hiba);
    }
    const pid_t pid = pid_;
    const int hibakod = Elenged();
    Eredmeny e = std::move(eredmeny_);
    eredmeny_ = {};
    if (hibakod != 0)
        Hiba("waitpid(" + std::to_string(pid) + "): nem tudni, hogyan ért véget a program", hibakod);
    return e;
}

int Folyamat::Elenged() noexcept {
    int statusz = 0;
    int hibakod = 0;
    while (::waitpid(pid_, &statusz, 0) < 0) {
        if (errno == EINTR) continue;
        hibakod = errno;
        break;
    }
    if (hibakod == 0 && WIFEXITED(statusz)) {
        eredmeny_.kilepes = WEXITSTATUS(statusz);
    } else if (hibakod == 0 && WIFSIGNALED(statusz)) {
        eredmeny_.jelzes = WTERMSIG(statusz);
    }
    pid_ = 0;
    Lezar();
    return hibakod;
}

void Folyamat::Lezar() noexcept {
    Bezar(pidfd_);
    Bezar(be_);
    Bezar(ki_);
    Bezar(hiba_);
}

}  // namespace zorvanto::proba
