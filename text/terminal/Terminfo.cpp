#include "text/terminal/Terminfo.h"

// Before curses, whose macros (erase, clear) would break the standard headers it brings.
#include "text/terminal/TerminalEszkoz.h"

#include <curses.h>
#include <term.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace zorvanto::text::terminal {
namespace {

// terminfo's names of the keys with a PC scan code.
constexpr std::pair<const char*, std::uint8_t> kKulcsNevek[] = {
    {"kf1", scan::kF1},       {"kf2", scan::kF1 + 1}, {"kf3", scan::kF1 + 2},    {"kf4", scan::kF1 + 3},
    {"kf5", scan::kF1 + 4},   {"kf6", scan::kF1 + 5}, {"kf7", scan::kF1 + 6},    {"kf8", scan::kF1 + 7},
    {"kf9", scan::kF1 + 8},   {"kf10", scan::kF10},   {"kf11", scan::kF11},      {"kf12", scan::kF12},
    {"khome", scan::kHome},   {"kcuu1", scan::kFel},  {"kpp", scan::kPgUp},      {"kcub1", scan::kBalra},
    {"kcuf1", scan::kJobbra}, {"kend", scan::kEnd},   {"kcud1", scan::kLe},      {"knp", scan::kPgDn},
    {"kich1", scan::kIns},    {"kdch1", scan::kDel},  {"kcbt", scan::kShiftTab},
};

// A string capability, or "" where the entry lacks it.
std::string Kepesseg(const char* nev) {
    const char* s = tigetstr(nev);
    // (char*)-1 names a capability that is not a string.
    if (s == nullptr || reinterpret_cast<std::intptr_t>(s) == -1) return {};
    return s;
}

// Drops the $<n> delays: they mean something to tputs on a slow serial line only, and a
// terminal would show them as text.
std::string KitoltesNelkul(const std::string& s) {
    std::string ki;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const std::size_t veg = s.find('>', i);
            if (veg != std::string::npos) {
                i = veg;
                continue;
            }
        }
        ki.push_back(s[i]);
    }
    return ki;
}

// acsc pairs each vt100 line-drawing character with the terminal's own byte for it; "a" is
// the checkerboard. An entry with smacs but no acsc uses the vt100 bytes themselves.
char Ckboard(const std::string& acsc) {
    if (acsc.empty()) return 'a';
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
        if (acsc[i] == 'a') return acsc[i + 1];
    return 0;
}

}  // namespace

Terminfo Terminfo::Ansi() {
    Terminfo t;
    t.cup_ = "\x1b[%i%p1%d;%p2%dH";
    t.torles_ = "\x1b[H\x1b[2J";
    return t;
}

Terminfo Terminfo::Betolt(int fd) {
    int hiba = 0;
    if (setupterm(nullptr, fd, &hiba) != OK) return Ansi();  // no entry for TERM, or no database

    Terminfo t;
    t.cup_ = KitoltesNelkul(Kepesseg("cup"));
    t.torles_ = KitoltesNelkul(Kepesseg("clear"));
    t.smkx_ = KitoltesNelkul(Kepesseg("smkx"));
    t.rmkx_ = KitoltesNelkul(Kepesseg("rmkx"));
    t.sarokGorget_ = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
    t.alt_.be = KitoltesNelkul(Kepesseg("smacs"));
    t.alt_.ki = KitoltesNelkul(Kepesseg("rmacs"));
    t.enacs_ = KitoltesNelkul(Kepesseg("enacs"));
    t.alt_.arnyek = t.alt_.be.empty() || t.alt_.ki.empty() ? 0 : Ckboard(Kepesseg("acsc"));
    const bool papir = tigetflag("hc") > 0;
    for (const auto& [nev, kod] : kKulcsNevek) {
        std::string s = Kepesseg(nev);
        if (!s.empty()) t.kulcsok_.emplace_back(std::move(s), kod);
    }
    del_curterm(cur_term);
    cur_term = nullptr;

    if (papir || t.cup_.empty())
        throw KurzorNelkul("a terminál nem tudja a kurzort mozgatni (TERM=" +
                           std::string(getenv("TERM") ? getenv("TERM") : "") + ")");
    if (t.torles_.empty()) t.torles_ = t.Kurzor(1, 1) + "\x1b[2J";
    return t;
}

std::string Terminfo::Kurzor(int x, int y) const {
    const char* s = tiparm(cup_.c_str(), y - 1, x - 1);
    return s == nullptr ? std::string{} : KitoltesNelkul(s);
}

}  // namespace zorvanto::text::terminal
