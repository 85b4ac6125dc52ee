// The device in a real terminal (tmux), driven through the probe program.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kMinta1 = "Próba: é á ó ö ü ▒ ╔═╗ ☺";
const std::string kMinta24 = std::string(70, ' ') + "alsó sor!!";

class Proba {
public:
    // elotag goes before the probe's command, e.g. "TERM=xterm ".
    explicit Proba(const std::string& elotag = "", int w = 80, int h = 25) {
        t.Indit(Burok(t.Mappa(), elotag + Idezet(ZORVANTO_TERMINAL_PROBA) + " ."), w, h);
    }

    std::filesystem::path Fajl(const char* nev) const { return t.Mappa() / nev; }
    bool VarMinta() const { return t.VarSor(1, kMinta1) && t.VarSor(24, kMinta24); }
    // Rows 3 to 5, where the codes wrap, as one line.
    std::string Kodok() const {
        const auto k = t.Kep();
        std::string ki;
        for (std::size_t y = 2; y < 5 && y < k.size(); ++y) {
            ki += k[y];
            int oszlop = 0;
            for (char c : k[y]) oszlop += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            ki += std::string(static_cast<std::size_t>(std::max(0, 80 - oszlop)), ' ');
        }
        return ki.substr(0, ki.find_last_not_of(' ') + 1);
    }
    bool VarKodok(const std::string& s) const {
        return Varj([&] { return Kodok() == "kódok:" + s; });
    }
    bool VarKilepes() const {
        return Varj([&] { return std::filesystem::exists(Fajl("kilepes")); });
    }
    int Kilepes() const { return std::stoi(FajlTartalom(Fajl("kilepes"))); }
    int Pid() const {
        EXPECT_TRUE(Varj([&] { return !FajlTartalom(Fajl("pid")).empty(); }));
        return std::stoi(FajlTartalom(Fajl("pid")));
    }
    // The device's modes: key by key, no echo, signals on.
    bool Nyers() const {
        std::istringstream a(Futtat({"stty", "-F", t.Tty(), "-a"}).second);
        std::set<std::string> jelzok;
        for (std::string s; a >> s;) jelzok.insert(s);
        return jelzok.count("-icanon") == 1 && jelzok.count("-echo") == 1 && jelzok.count("isig") == 1;
    }
    // Scribbles on the terminal behind the device's back, so that only a redraw cleans it.
    void Firkal() const {
        std::ofstream(t.Tty()) << "\x1b[1;1HFIRKA\x1b[12;30HFIRKA" << std::flush;
        EXPECT_TRUE(t.VarSzoveg("FIRKA"));
    }
    bool Firkas() const { return t.SorAhol("FIRKA") != 0; }

    // After the probe: the modes as before it, the screen still there, the prompt below it.
    void KilepettRendben(int statusz) const {
        ASSERT_TRUE(VarKilepes());
        EXPECT_EQ(Kilepes(), statusz);
        EXPECT_EQ(FajlTartalom(Fajl("elotte")), FajlTartalom(Fajl("utana")));
        EXPECT_EQ(t.AlkalmazasiModok(), kAlapModok);
        EXPECT_EQ(t.Sor(1), kMinta1);
        EXPECT_EQ(t.Sor(24), kMinta24);
        EXPECT_EQ(t.Sor(25), "PROMPT$");
    }

    Tmux t;
};

TEST(TerminalEszkoz, NyersModbanFutEsAKepMintaUtf8) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    EXPECT_TRUE(p.Nyers());
    EXPECT_EQ(p.t.Sor(10), ">");
    EXPECT_EQ(p.t.Kurzor(), (std::pair<int, int>{3, 10}));
    p.t.Billentyuk({"q"});
    p.KilepettRendben(0);
}

struct TermEset {
    const char* nev;
    const char* elotag;
};

void PrintTo(const TermEset& e, std::ostream* ki) {
    *ki << e.nev;
}

class Billentyuk : public testing::TestWithParam<TermEset> {};

// Every key in terminfo's terms and in the ANSI fallback (a TERM without an entry).
TEST_P(Billentyuk, KetReszesKodokEsKarakterek) {
    Proba p(GetParam().elotag);
    ASSERT_TRUE(p.VarMinta());
    p.t.Billentyuk({"F1", "F2", "F5", "F10", "F11", "F12", "Home", "Up", "PPage", "Left", "Right", "End",
                    "Down", "NPage", "IC", "DC"});
    ASSERT_TRUE(
        p.VarKodok(" 0 59 0 60 0 63 0 68 0 133 0 134 0 71 0 72 0 73 0 75 0 77 0 79 0 80 0 81 0 82 0 83"));
    p.t.Szoveg("é5");
    p.t.Billentyuk({"Enter", "BSpace", "C-h", "C-a", "Escape"});
    ASSERT_TRUE(
        p.VarKodok(" 0 59 0 60 0 63 0 68 0 133 0 134 0 71 0 72 0 73 0 75 0 77 0 79 0 80 0 81 0 82 0 83"
                   " 130 53 13 127 8 1 27"));
    p.t.Billentyuk({"q"});
    p.KilepettRendben(0);
}

INSTANTIATE_TEST_SUITE_P(Termek, Billentyuk,
                         testing::Values(TermEset{"tmux", ""}, TermEset{"xterm", "TERM=xterm-256color "},
                                         TermEset{"screen", "TERM=screen "}, TermEset{"ansi", "TERM=ansi "},
                                         TermEset{"ismeretlen", "TERM=zorvanto-nincs-ilyen "}),
                         [](const testing::TestParamInfo<TermEset>& i) { return std::string(i.param.nev); });

TEST(TerminalEszkoz, CtrlDABemenetVege) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.t.Billentyuk({"y", "C-d"});
    p.KilepettRendben(1);
    EXPECT_EQ(FajlTartalom(p.Fajl("hiba")), "proba: a bemenet véget ért\n");
}

struct KilepesEset {
    const char* nev;
    int jel;            // sent with kill, or 0
    const char* kulcs;  // typed, or nullptr
    int statusz;
};

void PrintTo(const KilepesEset& e, std::ostream* ki) {
    *ki << e.nev;
}

class Kilepes : public testing::TestWithParam<KilepesEset> {};

// Every way out gives the modes back and leaves the screen with the prompt below it; the
// ending signals end the process by the same signal, as the shell's status shows.
TEST_P(Kilepes, VisszaadjaATerminalt) {
    const KilepesEset& e = GetParam();
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    const int pid = p.Pid();
    ASSERT_TRUE(p.Nyers());
    if (e.jel != 0) kill(pid, e.jel);
    if (e.kulcs != nullptr) p.t.Billentyuk({e.kulcs});
    p.KilepettRendben(e.statusz);
}

// A real crash under a sanitizer ends as its report does, after the terminal came back:
// AddressSanitizer's by an abort with abort_on_error, else with status 1; ThreadSanitizer's
// with its status 66.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZORVANTO_TSAN 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ZORVANTO_TSAN 1
#endif

int OsszeomlasStatusz() {
#if defined(ZORVANTO_TSAN)
    return 66;
#elif defined(__SANITIZE_ADDRESS__)
    const char* beallitas = std::getenv("ASAN_OPTIONS");
    return beallitas != nullptr && std::strstr(beallitas, "abort_on_error=1") != nullptr ? 128 + SIGABRT : 1;
#else
    return 128 + SIGSEGV;
#endif
}

// Every signal whose default action ends the process, sent or met for real.
INSTANTIATE_TEST_SUITE_P(Utak, Kilepes,
                         testing::Values(KilepesEset{"CtrlC", 0, "C-c", 128 + SIGINT},
                                         KilepesEset{"CtrlBackslash", 0, "C-\\", 128 + SIGQUIT},
                                         KilepesEset{"Sigterm", SIGTERM, nullptr, 128 + SIGTERM},
                                         KilepesEset{"Sighup", SIGHUP, nullptr, 128 + SIGHUP},
                                         KilepesEset{"Sigusr1", SIGUSR1, nullptr, 128 + SIGUSR1},
                                         KilepesEset{"Sigusr2", SIGUSR2, nullptr, 128 + SIGUSR2},
                                         KilepesEset{"Sigalrm", SIGALRM, nullptr, 128 + SIGALRM},
                                         KilepesEset{"Sigvtalrm", SIGVTALRM, nullptr, 128 + SIGVTALRM},
                                         KilepesEset{"Sigprof", SIGPROF, nullptr, 128 + SIGPROF},
                                         KilepesEset{"Sigpipe", SIGPIPE, nullptr, 128 + SIGPIPE},
                                         KilepesEset{"Sigxcpu", SIGXCPU, nullptr, 128 + SIGXCPU},
                                         KilepesEset{"Sigrtmin", SIGRTMIN, nullptr, 128 + SIGRTMIN},
                                         KilepesEset{"Sigsegv", SIGSEGV, nullptr, 128 + SIGSEGV},
                                         KilepesEset{"Sigbus", SIGBUS, nullptr, 128 + SIGBUS},
                                         KilepesEset{"Sigfpe", SIGFPE, nullptr, 128 + SIGFPE},
                                         KilepesEset{"Sigill", SIGILL, nullptr, 128 + SIGILL},
                                         KilepesEset{"Osszeomlas", 0, "s", OsszeomlasStatusz()},
                                         KilepesEset{"Kivetel", 0, "x", 2},
                                         KilepesEset{"Abort", 0, "a", 128 + SIGABRT}),
                         [](const testing::TestParamInfo<KilepesEset>& i) {
                             return std::string(i.param.nev);
                         });

TEST(TerminalEszkoz, KivetelUzeneteAVisszaallitasUtanJon) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.t.Billentyuk({"x"});
    p.KilepettRendben(2);
    EXPECT_EQ(FajlTartalom(p.Fajl("hiba")), "proba: a próba hibát dobott\n");
}

// Ctrl-Z under a job-control shell: stopped with the shell's modes back, and fg takes the
// device's modes again and draws the whole screen anew.
TEST(TerminalEszkoz, CtrlZEsFg) {
    Tmux t;
    t.Indit("cd " + Idezet(t.Mappa().string()) + " && exec env PS1='$ ' sh -i");
    ASSERT_TRUE(t.VarSor(1, "$"));
    t.Szoveg("stty -g > elotte");
    t.Billentyuk({"Enter"});
    ASSERT_TRUE(Varj([&] { return !FajlTartalom(t.Mappa() / "elotte").empty(); }));
    const std::string elotte = FajlTartalom(t.Mappa() / "elotte");
    t.Szoveg(std::string(ZORVANTO_TERMINAL_PROBA) + " .");
    t.Billentyuk({"Enter"});
    ASSERT_TRUE(t.VarSor(1, kMinta1));
    t.Billentyuk({"C-z"});
    ASSERT_TRUE(t.VarSzoveg("Stopped"));
    EXPECT_EQ(Modok(t.Tty()) + "\n", elotte);
    // The shell's own lines spoil the screen; fg must repaint it.
    t.Billentyuk({"f", "g", "Enter"});
    ASSERT_TRUE(t.VarSor(1, kMinta1));
    EXPECT_TRUE(t.VarSor(24, kMinta24));
    EXPECT_EQ(t.SorAhol("Stopped"), 0);
    EXPECT_NE(Modok(t.Tty()) + "\n", elotte);
    t.Billentyuk({"k"});
    ASSERT_TRUE(t.VarSor(3, "kódok: 107"));
    t.Billentyuk({"q"});
    ASSERT_TRUE(t.VarSzoveg("$"));
    ASSERT_TRUE(Varj([&] { return Modok(t.Tty()) + "\n" == elotte; }));
}

// Ctrl-Z where no job-control shell is above the process group (here: sh -c under tmux):
// the system discards the stop, and the device must still be in its own modes afterwards,
// with the screen drawn again. Were it left cooked, "k" would never reach the probe.
TEST(TerminalEszkoz, CtrlZAmikorAMegallasElmarad) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.Firkal();
    p.t.Billentyuk({"C-z"});
    ASSERT_TRUE(Varj([&] { return !p.Firkas(); }));
    EXPECT_TRUE(p.Nyers());
    EXPECT_TRUE(p.VarMinta());
    p.t.Billentyuk({"k"});
    ASSERT_TRUE(p.VarKodok(" 107"));
    p.t.Billentyuk({"q"});
    p.KilepettRendben(0);
}

TEST(TerminalEszkoz, AtmeretezesUtanUjraRajzol) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.Firkal();
    p.t.Atmeretez(100, 30);
    ASSERT_TRUE(Varj([&] { return !p.Firkas(); }));
    EXPECT_EQ(p.t.Sor(1), kMinta1);
    EXPECT_EQ(p.t.Sor(24), kMinta24);
    EXPECT_EQ(p.t.Kurzor(), (std::pair<int, int>{3, 10}));
    p.t.Billentyuk({"q"});
    ASSERT_TRUE(p.VarKilepes());
    EXPECT_EQ(p.t.Sor(25), "PROMPT$");
}

struct MeretEset {
    int w, h;
    bool elfer;  // the probe's rows in use (24) fit
};

void PrintTo(const MeretEset& e, std::ostream* ki) {
    *ki << e.w << "x" << e.h;
}

class Meretek : public testing::TestWithParam<MeretEset> {};

// The probe uses 24 rows: a terminal of 80 columns and that many rows shows them; anything
// smaller gets the notice, with the size it needs, until it is large enough again. Keys
// work all the while.
TEST_P(Meretek, ASorokAmikElfernekLatszanak) {
    const MeretEset& e = GetParam();
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.t.Atmeretez(e.w, e.h);
    if (e.elfer) {
        ASSERT_TRUE(Varj([&] { return static_cast<int>(p.t.Kep().size()) == e.h; }));
        EXPECT_TRUE(p.VarMinta());
        EXPECT_EQ(p.t.Kurzor(), (std::pair<int, int>{3, 10}));
    } else {
        ASSERT_TRUE(p.t.VarSor(1, "A terminál túl kicsi: legalább 80 × 24 kell, most " + std::to_string(e.w) +
                                      " × " + std::to_string(e.h) + "."));
        EXPECT_EQ(p.t.SorAhol("Próba"), 0);
    }
    p.t.Billentyuk({"F3"});
    p.t.Atmeretez(80, 25);
    ASSERT_TRUE(p.VarMinta());
    EXPECT_TRUE(p.VarKodok(" 0 61"));
    p.t.Billentyuk({"q"});
    p.KilepettRendben(0);
}

INSTANTIATE_TEST_SUITE_P(Terminalok, Meretek,
                         testing::Values(MeretEset{80, 24, true}, MeretEset{100, 24, true},
                                         MeretEset{80, 23, false}, MeretEset{79, 40, false},
                                         MeretEset{70, 20, false}),
                         [](const testing::TestParamInfo<MeretEset>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

TEST(TerminalEszkoz, KicsiTerminalonIndulva) {
    Proba p("", 40, 12);
    ASSERT_TRUE(p.t.VarSzoveg("most 40 × 12."));
    p.t.Atmeretez(80, 25);
    ASSERT_TRUE(p.VarMinta());
    p.t.Billentyuk({"q"});
    p.KilepettRendben(0);
}

class KicsiKilepes : public testing::TestWithParam<KilepesEset> {};

// Ending while the terminal is too small, normally or by a signal, leaves the screen's rows
// as plain lines instead of the notice.
TEST_P(KicsiKilepes, SimaSorokMaradnak) {
    const KilepesEset& e = GetParam();
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    const int pid = p.Pid();
    p.t.Atmeretez(60, 30);
    ASSERT_TRUE(p.t.VarSzoveg("A terminál túl kicsi"));
    if (e.jel != 0) kill(pid, e.jel);
    if (e.kulcs != nullptr) p.t.Billentyuk({e.kulcs});
    ASSERT_TRUE(p.VarKilepes());
    EXPECT_EQ(p.Kilepes(), e.statusz);
    EXPECT_EQ(FajlTartalom(p.Fajl("elotte")), FajlTartalom(p.Fajl("utana")));
    EXPECT_EQ(p.t.AlkalmazasiModok(), kAlapModok);
    EXPECT_EQ(p.t.SorAhol("túl kicsi"), 0);
    const int elso = p.t.SorAhol("Próba: é");
    ASSERT_GT(elso, 0);
    EXPECT_EQ(p.t.Sor(elso + 2).rfind("kódok:", 0), 0u);
    EXPECT_GT(p.t.SorAhol("alsó sor!!"), elso);
    EXPECT_EQ(p.t.SorAhol("PROMPT$"), p.t.SorAhol("alsó sor!!") + 1);
}

INSTANTIATE_TEST_SUITE_P(Utak, KicsiKilepes,
                         testing::Values(KilepesEset{"Vege", 0, "q", 0},
                                         KilepesEset{"CtrlC", 0, "C-c", 128 + SIGINT},
                                         KilepesEset{"Sigterm", SIGTERM, nullptr, 128 + SIGTERM},
                                         KilepesEset{"Sighup", SIGHUP, nullptr, 128 + SIGHUP}),
                         [](const testing::TestParamInfo<KilepesEset>& i) {
                             return std::string(i.param.nev);
                         });

// Keys typed while the program makes no device call wait in the terminal and all count.
TEST(TerminalEszkoz, ElfoglaltsagAlattiBillentyukMegmaradnak) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.t.Billentyuk({"b"});
    ASSERT_TRUE(p.t.VarSor(6, "dolgozom"));
    p.t.Szoveg("12á");
    p.t.Billentyuk({"F2"});
    // All 7 bytes must wait in the terminal before the probe looks.
    ASSERT_TRUE(Varj([&] { return Varakozo(p.t.Tty()) == 7; }));
    std::ofstream(p.Fajl("tovabb")) << "";
    ASSERT_TRUE(p.t.VarSor(7, "várakozott: 5"));
    EXPECT_EQ(p.Kodok(), "kódok: 98 49 50 160 0 60");
    p.t.Billentyuk({"q"});
    p.KilepettRendben(0);
}

// The report's wait: VanKod and Szunet turn the spinner, a resize during it redraws, and
// the key that ends it is the one read.
TEST(TerminalEszkoz, PorgesKozbenAtmeretezesEsBillentyu) {
    Proba p;
    ASSERT_TRUE(p.VarMinta());
    p.t.Billentyuk({"p"});
    ASSERT_TRUE(p.t.VarSzoveg("pörög:"));
    std::string latott;
    ASSERT_TRUE(Varj([&] {
        const std::string s = p.t.Sor(8);
        const char c = s.empty() ? ' ' : s.back();
        if (std::string("|/-\\").find(c) != std::string::npos && latott.find(c) == std::string::npos)
            latott += c;
        return latott.size() >= 2;
    }));
    p.Firkal();
    p.t.Atmeretez(90, 26);
    ASSERT_TRUE(Varj([&] { return !p.Firkas(); }));
    EXPECT_EQ(p.t.Sor(1), kMinta1);
    p.t.Billentyuk({"z"});
    ASSERT_TRUE(p.VarKodok(" 112 122"));
    p.t.Billentyuk({"q"});
    ASSERT_TRUE(p.VarKilepes());
    EXPECT_EQ(p.Kilepes(), 0);
}

struct HibaEset {
    const char* nev;
    const char* elotag;     // before the probe's command
    const char* atiranyit;  // after it
    const char* hiba;
};

void PrintTo(const HibaEset& e, std::ostream* ki) {
    *ki << e.nev;
}

class NemNyithato : public testing::TestWithParam<HibaEset> {};

// A terminal the device cannot drive is refused with a readable message, and its modes are
// left alone.
TEST_P(NemNyithato, ErthetoHibaAModokErintetlenek) {
    const HibaEset& e = GetParam();
    Tmux t;
    t.Indit(Burok(t.Mappa(), e.elotag + Idezet(ZORVANTO_TERMINAL_PROBA) + " . " + e.atiranyit));
    ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t.Mappa() / "kilepes"); }));
    EXPECT_EQ(FajlTartalom(t.Mappa() / "kilepes"), "2\n");
    EXPECT_EQ(FajlTartalom(t.Mappa() / "hiba"), e.hiba);
    EXPECT_EQ(FajlTartalom(t.Mappa() / "elotte"), FajlTartalom(t.Mappa() / "utana"));
    EXPECT_EQ(t.AlkalmazasiModok(), kAlapModok);
}

INSTANTIATE_TEST_SUITE_P(
    Esetek, NemNyithato,
    testing::Values(HibaEset{"Dumb", "TERM=dumb ", "",
                             "proba: a terminál nem tudja a kurzort mozgatni (TERM=dumb)\n"},
                    HibaEset{"BemenetNemTerminal", "", "< /dev/null",
                             "proba: a szabványos bemenet és kimenet nem terminál\n"},
                    HibaEset{"KimenetNemTerminal", "", "> /dev/null",
                             "proba: a szabványos bemenet és kimenet nem terminál\n"}),
    [](const testing::TestParamInfo<HibaEset>& i) { return std::string(i.param.nev); });

}  // namespace
}  // namespace zorvanto::text::terminal::proba
