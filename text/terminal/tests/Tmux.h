// A private tmux server for one test: a terminal of a chosen size running one command,
// driven by send-keys and read by capture-pane. Waits poll for a condition with a generous
// bound; none of them measures time.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zorvanto::text::terminal::proba {

// Runs argv (no shell), returns its exit status and what it wrote to stdout.
std::pair<int, std::string> Futtat(const std::vector<std::string>& argv);

// Whether the condition came true within the bound (half a minute: generous on a busy
// machine, finite for a broken test).
bool Varj(const std::function<bool()>& feltetel);

// Single-quotes s for sh.
std::string Idezet(const std::string& s);

std::string FajlTartalom(const std::filesystem::path& p);

// What AlkalmazasiModok gives for a pane in its first state.
inline constexpr const char* kAlapModok = "keypad 0 cursor keys 0 cursor shown 1";

class Tmux {
public:
    // Makes the test's directory; nothing runs yet.
    Tmux();
    // Runs sh -c parancs in a w x h terminal with no status line, TERM as given.
    void Indit(const std::string& parancs, int w = 80, int h = 25, const std::string& term = "tmux-256color");
    ~Tmux();
    Tmux(const Tmux&) = delete;
    Tmux& operator=(const Tmux&) = delete;

    // A fresh directory of the test's own, removed afterwards.
    const std::filesystem::path& Mappa() const noexcept { return mappa_; }

    // tmux key names: "F1", "Up", "C-c", "Enter", ...
    void Billentyuk(const std::vector<std::string>& kulcsok) const;
    // Literal text, typed as if pasted key by key.
    void Szoveg(const std::string& s) const;
    // Pasted through a tmux buffer, in one piece.
    void Beilleszt(const std::string& s) const;
    // These bytes as the terminal's input, whatever they are: an escape sequence arrives as
    // sent, where a paste may be made harmless first (tmux 3.6 shows ESC as "^[" in one).
    void Bajtok(const std::string& s) const;
    void Atmeretez(int w, int h) const;

    // The visible rows as UTF-8, trailing blanks dropped; Sor counts from 1.
    std::vector<std::string> Kep() const;
    std::string Sor(int y) const;
    // The cursor, counted from 1.
    std::pair<int, int> Kurzor() const;
    // The pid of the pane's command's child (the program under the shell), or 0.
    int Gyerek() const;
    // The terminal device of the pane, for stty -F.
    std::string Tty() const;
    // The pane's keypad and cursor-key modes and whether its cursor shows, as kAlapModok reads
    // them at the start; a program that switched the keys to application mode must leave them so.
    std::string AlkalmazasiModok() const;

    // Waits until row y is exactly s; true if it came.
    bool VarSor(int y, const std::string& s) const;
    // Waits until some row contains s.
    bool VarSzoveg(const std::string& s) const;
    // The row that contains s, or 0.
    int SorAhol(const std::string& s) const;

private:
    std::vector<std::string> Parancs(std::vector<std::string> argumentumok) const;

    std::string foglalat_;
    std::filesystem::path mappa_;
};

// A sh script that runs parancs (stderr to d/hiba) under a shell that outlives it, notes the
// terminal's modes before and after it (d/elotte, d/utana), prints "PROMPT$ " where a shell's
// prompt would come, and writes the exit status to d/kilepes last.
std::string Burok(const std::filesystem::path& d, const std::string& parancs);

// How many input bytes wait unread in the terminal.
int Varakozo(const std::string& tty);

// The terminal's modes as stty -g shows them.
std::string Modok(const std::string& tty);

}  // namespace zorvanto::text::terminal::proba
