// A storm: zorvanto-text in tmux fed a seeded random mix of keys, pastes, huge lines,
// control characters and resizes, with one signal at a random moment. Whatever the mix, it
// ends by itself or by what it was sent, within the bound, never crashes, and always gives
// the terminal back in its modes. The seed is printed (ZORVANTO_STORM_SEED sets it): the same
// seed sends the same events, though where they land in the program's run depends on timing.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "text/terminal/tests/Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZORVANTO_TEXT_PROGRAM;

constexpr int kFutasok = 10;

const std::vector<std::string> kKulcsok = {
    "F1",    "F2",    "F5", "F10", "F11",    "F12",    "Up",    "Down",  "Left",  "Right", "Home", "End",
    "PPage", "NPage", "IC", "DC",  "BSpace", "Escape", "Enter", "Enter", "Space", "Tab",   "1",    "2",
    "3",     "9",     "0",  "-",   "+",      "$",      "a",     "z",     "é",     "ő",     "€"};
// The numeric keypad, which the program's keypad mode turns into application codes, and
// keys whose sequences name no PC key.
const std::vector<std::string> kBillentyuzet = {"KP0", "KP1", "KP2", "KP3", "KP4", "KP5", "KP6", "KP7",
                                                "KP8", "KP9", "KP+", "KP-", "KP*", "KP/", "KP.", "KPEnter"};
const std::vector<std::string> kIsmeretlenek = {"BTab", "S-F1", "C-F5", "M-Up", "S-F12", "C-Home", "Tab"};
const std::vector<std::string> kIsmeretlenSorozatok = {"\x1b[25~",  "\x1b[34~",   "\x1bOz",   "\x1b[E",
                                                       "\x1b[1;2P", "\x1b[?1;2c", "\x1b[200~"};
const std::vector<std::string> kVezerlok = {"C-a", "C-b", "C-e", "C-g", "C-h", "C-j", "C-l", "C-o",
                                            "C-q", "C-s", "C-v", "C-w", "C-@", "C-]", "M-x", "M-["};

// The one signal of a run: typed (Ctrl-C, Ctrl-\, Ctrl-D) or sent with kill, and the exit
// status it may cause besides 0 (the run finished) and 1 (the input ended).
struct Jel {
    const char* nev;
    const char* kulcs;
    int jel;
    int statusz;
};
const Jel kJelek[] = {{"Ctrl-C", "C-c", 0, 128 + SIGINT},
                      {"Ctrl-\\", "C-\\", 0, 128 + SIGQUIT},
                      {"Ctrl-D", "C-d", 0, 1},
                      {"SIGTERM", nullptr, SIGTERM, 128 + SIGTERM},
                      {"SIGHUP", nullptr, SIGHUP, 128 + SIGHUP},
                      {"SIGTSTP+SIGCONT", nullptr, SIGTSTP, -1},
                      {"SIGWINCH", nullptr, SIGWINCH, -1}};

std::string VeletlenSzoveg(std::mt19937& g, int hossz) {
    static const std::vector<std::string> jelek = {"1", "2",  "5",  "9",  " ",      " ",   "-",
                                                   "$", "a",  "F",  "x",  "é",      "á",   "ő",
                                                   "▒", "\t", "\r", "\n", "\x1b[A", "\x1b"};
    std::string s;
    for (int i = 0; i < hossz; ++i)
        s += jelek[std::uniform_int_distribution<std::size_t>(0, jelek.size() - 1)(g)];
    return s;
}

template <typename T>
const T& Valaszt(std::mt19937& g, const std::vector<T>& v) {
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(g)];
}

// What one event of a run sends, and how often, out of the sum of the weights.
enum class Fajta { Beillesztes, HosszuSor, Vezerlo, Atmeretezes, Billentyuzet, Ismeretlen, Kulcs };
struct Sulyozott {
    Fajta fajta;
    int suly;
};
constexpr Sulyozott kSulyok[] = {
    {Fajta::Beillesztes, 10},  {Fajta::HosszuSor, 10},  {Fajta::Vezerlo, 10}, {Fajta::Atmeretezes, 10},
    {Fajta::Billentyuzet, 10}, {Fajta::Ismeretlen, 10}, {Fajta::Kulcs, 40},
};

Fajta Sorsol(std::mt19937& g) {
    int osszes = 0;
    for (const auto& s : kSulyok) osszes += s.suly;
    int r = std::uniform_int_distribution<int>(0, osszes - 1)(g);
    for (const auto& s : kSulyok) {
        if (r < s.suly) return s.fajta;
        r -= s.suly;
    }
    return Fajta::Kulcs;
}

void Kuld(std::mt19937& g, const Tmux& t) {
    switch (Sorsol(g)) {
        case Fajta::Beillesztes:
            t.Beilleszt(VeletlenSzoveg(g, std::uniform_int_distribution<int>(1, 200)(g)));
            break;
        case Fajta::HosszuSor:
            t.Szoveg(std::string(std::uniform_int_distribution<std::size_t>(2000, 6000)(g), '7'));
            break;
        case Fajta::Vezerlo:
            t.Billentyuk({Valaszt(g, kVezerlok)});
            break;
        case Fajta::Atmeretezes:
            t.Atmeretez(std::uniform_int_distribution<int>(30, 130)(g),
                        std::uniform_int_distribution<int>(8, 45)(g));
            break;
        case Fajta::Billentyuzet:
            t.Billentyuk({Valaszt(g, kBillentyuzet)});
            break;
        case Fajta::Ismeretlen:
            if (std::uniform_int_distribution<int>(0, 1)(g) == 0)
                t.Billentyuk({Valaszt(g, kIsmeretlenek)});
            else
                t.Beilleszt(Valaszt(g, kIsmeretlenSorozatok));
            break;
        case Fajta::Kulcs:
            t.Billentyuk({Valaszt(g, kKulcsok)});
            break;
    }
}

TEST(Vihar, MindigVisszaadjaATerminalt) {
    const char* m = std::getenv("ZORVANTO_STORM_SEED");
    const unsigned mag = m != nullptr ? static_cast<unsigned>(std::strtoul(m, nullptr, 10)) : 20261222u;
    std::mt19937 g(mag);
    int esemenyek = 0, visszaadva = 0, jelek = 0;
    std::set<int> statuszok;

    for (int futas = 0; futas < kFutasok; ++futas) {
        Tmux t;
        t.Indit(Burok(t.Mappa(), Idezet(kProgram)));
        ASSERT_TRUE(t.VarSzoveg("Zorvanto"));
        const Jel& jel = kJelek[std::uniform_int_distribution<std::size_t>(0, std::size(kJelek) - 1)(g)];
        const int n = std::uniform_int_distribution<int>(30, 80)(g);
        // Early, so that it mostly meets a running program.
        const int jelHelye = std::uniform_int_distribution<int>(3, 30)(g);
        const auto kilepes = t.Mappa() / "kilepes";
        bool megallitva = false;
        int pid = 0;
        for (int i = 0; i < n && !std::filesystem::exists(kilepes); ++i, ++esemenyek) {
            if (i == jelHelye) {
                if (jel.kulcs != nullptr) {
                    t.Billentyuk({jel.kulcs});
                    ++jelek;
                } else if ((pid = t.Gyerek()) > 0) {
                    kill(pid, jel.jel);
                    megallitva = jel.jel == SIGTSTP;
                    ++jelek;
                }
                continue;
            }
            Kuld(g, t);
            if (megallitva && std::uniform_int_distribution<int>(0, 3)(g) == 0) {
                kill(pid, SIGCONT);
                megallitva = false;
            }
        }
        if (megallitva) kill(pid, SIGCONT);
        t.Atmeretez(80, 25);
        t.Billentyuk({"C-d"});  // ends a run that is still going
        if (!Varj([&] { return std::filesystem::exists(t.Mappa() / "kilepes"); })) {
            std::string kep;
            for (const auto& sor : t.Kep()) kep += sor + "\n";
            const int gy = t.Gyerek();
            FAIL() << "hangs after " << jel.nev << "; seed " << mag << ", run " << futas << "; process " << gy
                   << ": " << FajlTartalom("/proc/" + std::to_string(gy) + "/stat") << "\nscreen:\n"
                   << kep;
        }
        const int statusz = std::stoi(FajlTartalom(t.Mappa() / "kilepes"));
        statuszok.insert(statusz);
        EXPECT_TRUE(statusz == 0 || statusz == 1 || statusz == jel.statusz)
            << "exit status " << statusz << " after " << jel.nev << "; seed " << mag << ", run " << futas;
        // After a death by signal the shell names the signal there.
        const std::string hiba = FajlTartalom(t.Mappa() / "hiba");
        const std::set<std::string> joHiba = {"",
                                              "zorvanto-text: a bemenet véget ért, a program leáll.\n",
                                              "Quit\n",
                                              "Hangup\n",
                                              "Terminated\n",
                                              "Quit (core dumped)\n"};
        EXPECT_EQ(joHiba.count(hiba), 1u) << hiba << "seed " << mag << ", run " << futas;
        const std::string modok = t.AlkalmazasiModok();
        const bool jo =
            FajlTartalom(t.Mappa() / "elotte") == FajlTartalom(t.Mappa() / "utana") && modok == kAlapModok;
        EXPECT_TRUE(jo) << "terminal not restored after " << jel.nev << "; seed " << mag << ", run " << futas
                        << "\nbefore: " << FajlTartalom(t.Mappa() / "elotte")
                        << "after:  " << FajlTartalom(t.Mappa() / "utana") << modok;
        visszaadva += jo;
    }
    std::cout << "storm: seed " << mag << ", " << esemenyek << " events sent to a running program in "
              << kFutasok << " runs, " << jelek << " of them a signal, terminal restored " << visszaadva
              << " of " << kFutasok << ", exit statuses";
    for (int s : statuszok) std::cout << ' ' << s;
    std::cout << '\n';
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
