// Running a program from a test: its argv as given (never through a shell), its environment,
// its standard streams (a string, a file, a descriptor, closed), a time limit after which its
// process group is stopped, and how it ended. Futtat runs it to its end; a Folyamat is one
// started now and waited for later (an X server, a window under test).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace zorvanto::proba {

// Standard input.
struct Bemenet {
    enum class Fajta { Ures, Szoveg, Fajl, Zart, Orokolt };
    Fajta fajta = Fajta::Ures;
    std::string szoveg{};
    std::filesystem::path ut{};

    // /dev/null: the end of input at once.
    static Bemenet Ures() { return {}; }
    // Through a pipe, written while the program is waited for, then closed.
    static Bemenet Szoveg(std::string s) { return {Fajta::Szoveg, std::move(s), {}}; }
    static Bemenet Fajl(std::filesystem::path p) { return {Fajta::Fajl, {}, std::move(p)}; }
    // No descriptor 0 at all.
    static Bemenet Zart() { return {Fajta::Zart, {}, {}}; }
    static Bemenet Orokolt() { return {Fajta::Orokolt, {}, {}}; }
};

// Standard output or error.
struct Kimenet {
    enum class Fajta { Szoveg, Fajl, Leiro, Eldob, Orokolt };
    Fajta fajta = Fajta::Szoveg;
    std::filesystem::path ut{};
    int leiro = -1;

    // Kept in the result's ki or hiba.
    static Kimenet Szoveg() { return {}; }
    // Created or emptied.
    static Kimenet Fajl(std::filesystem::path p) { return {Fajta::Fajl, std::move(p), -1}; }
    // A descriptor of the caller's (a pipe's end, say); the caller still owns it.
    static Kimenet Leiro(int fd) { return {Fajta::Leiro, {}, fd}; }
    static Kimenet Eldob() { return {Fajta::Eldob, {}, -1}; }
    static Kimenet Orokolt() { return {Fajta::Orokolt, {}, -1}; }
};

struct Parancs {
    std::vector<std::string> argv;
    // "NAME=value" sets NAME, "NAME" removes it, in turn, over this process's environment,
    // or over none when orokoltKornyezet is false.
    std::vector<std::string> kornyezet{};
    bool orokoltKornyezet = true;
    Bemenet be = Bemenet::Ures();
    Kimenet ki = Kimenet::Szoveg();
    Kimenet hiba = Kimenet::Szoveg();
    // A hang guard: past it the program's process group gets SIGTERM, and SIGKILL if it is
    // still there after kTurelem.
    std::chrono::milliseconds idokorlat = std::chrono::minutes(2);
};

// How long a program stopped with SIGTERM has before SIGKILL.
inline constexpr std::chrono::milliseconds kTurelem = std::chrono::seconds(2);

struct Eredmeny {
    int kilepes = -1;          // the exit status, when it exited
    int jelzes = 0;            // the signal that ended it, when one did
    bool idotullepes = false;  // it was stopped at its time limit
    std::string ki{}, hiba{};

    // As a shell reports it: the exit status, or 128 + the signal.
    int Statusz() const { return kilepes >= 0 ? kilepes : 128 + jelzes; }
};

// Runs the command to its end, or to its time limit. Throws std::runtime_error when it
// cannot be started.
Eredmeny Futtat(const Parancs& p);

class Folyamat {
public:
    Folyamat() = default;
    // Starts the command in a process group of its own, every signal in its default state and
    // none blocked. Throws std::runtime_error when it cannot be started. An ignored SIGCHLD
    // in this process is set back to its default first, so that its end can be waited for.
    explicit Folyamat(const Parancs& p);
    // One still running is stopped as Leallit does.
    ~Folyamat();
    Folyamat(Folyamat&& masik) noexcept;
    Folyamat& operator=(Folyamat&& masik) noexcept;
    Folyamat(const Folyamat&) = delete;
    Folyamat& operator=(const Folyamat&) = delete;

    // The pid while it has not been waited for, else 0.
    pid_t Pid() const noexcept { return pid_; }
    // Whether it has ended (or was never started, or has been waited for); Megvar then
    // returns at once.
    bool Veget() const;

    // Waits for its end, at most ido (or the command's time limit), feeding its input and
    // collecting its output meanwhile; past the limit it is stopped (idotullepes). Throws
    // std::runtime_error when its end cannot be read (another waitpid in this process took it).
    Eredmeny Megvar(std::chrono::milliseconds ido);
    Eredmeny Megvar() { return Megvar(idokorlat_); }
    // SIGTERM to its process group now, SIGKILL after turelem.
    Eredmeny Leallit(std::chrono::milliseconds turelem = kTurelem);

private:
    enum class Szakasz { Var, Term, Kill };
    Eredmeny Vegig(std::chrono::steady_clock::time_point hatar, Szakasz szakasz);
    bool Kilepett() const;
    void Jelez(int jel) const;
    void Olvas(int& fd, std::string& hova);
    void Ir();
    void Lezar() noexcept;
    void Atvesz(Folyamat& masik) noexcept;
    int Elenged() noexcept;

    pid_t pid_ = 0;
    int pidfd_ = -1;
    int be_ = -1, ki_ = -1, hiba_ = -1;
    std::string bemenet_;
    std::size_t irva_ = 0;
    std::chrono::milliseconds idokorlat_{};
    Eredmeny eredmeny_;
};

}  // namespace zorvanto::proba
