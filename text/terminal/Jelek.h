// The signal side of the terminal device. Every signal whose default action ends the
// process (Ctrl-C, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, the real-time signals, an
// abort, a crash, ...) drops the input nobody will read (as the normal end does, waiting for
// the rest of a paste still arriving), gives the terminal back, and then ends the process by
// the same signal. The handlers run on the main thread only: the worker pool starts its
// threads with these signals blocked. Ctrl-Z gives the terminal back and stops; after it
// (the continue, or a stop the system discarded) raw mode comes back, but only while the
// process is in the terminal's foreground, and not at all when an ending signal waits
// (bash's kill %1 sends SIGTERM, then SIGCONT). Continue and resize also reach the device
// through a self-pipe, so a blocked poll wakes up and redraws.
#pragma once

#include <signal.h>
#include <termios.h>

#include <string_view>
#include <system_error>

namespace zorvanto::text::terminal {

// What arrived through the self-pipe since the last look.
struct JelEsemenyek {
    bool atmeretezes = false;
    bool folytatas = false;
};

// Only one may exist at a time: it owns the process's handlers while it lives.
class JelKezeles {
public:
    // fd: the terminal's modes; kiFd: where its bytes go; eredeti: the modes to give back;
    // nyers: the device's modes. Throws std::system_error when a handler cannot be set.
    JelKezeles(int fd, int kiFd, const termios& eredeti, const termios& nyers);
    ~JelKezeles();
    JelKezeles(const JelKezeles&) = delete;
    JelKezeles& operator=(const JelKezeles&) = delete;

    // Raw mode on, then the bytes be (keypad mode) written; the continue handler repeats both.
    void Nyers(std::string_view be);
    // The bytes to write, before the modes go back, when a signal takes the terminal away.
    void KilepesBeallit(std::string_view ki);
    // Reads and drops the input still arriving (a paste, over a slow link too), writes ki,
    // gives the modes back; the handlers then leave the terminal alone. The error, if the
    // bytes or the modes could not be given back.
    std::error_code Visszaad(std::string_view ki) noexcept;

    // The device holds input it has not used yet (the rest of a paste): at the end, more of
    // it may still be on its way, so the drain waits longer for it.
    static void Olvasatlan(bool van) noexcept;
    // Input has just been read: a signal soon after may come in the middle of a paste.
    static void BemenetJott() noexcept;

    // The terminal is in the device's modes, so the device may draw on it: false while the
    // process is stopped or runs in the background.
    static bool Sajat() noexcept;

    // Takes the terminal back when the process has come to the foreground without a continue
    // (fg of a job that bg left running sends none); true when it did.
    bool Eloterbe();

    // The read end of the self-pipe, for poll.
    int Cso() const noexcept;
    JelEsemenyek Esemenyek();

    // Holds the signals back while output or the shared state is half written, so a handler
    // never writes into the middle of an escape sequence.
    class Tartas {
    public:
        Tartas();
        ~Tartas();
        Tartas(const Tartas&) = delete;
        Tartas& operator=(const Tartas&) = delete;

    private:
        sigset_t regi_;
    };
};

// Writes all of s to fd, waiting while it cannot take more; throws std::system_error.
void MindetIr(int fd, std::string_view s);

}  // namespace zorvanto::text::terminal
