// zorvanto-text itself in a real terminal (tmux): the dialogue, the three reports, the
// spinner, two-part keys, and the ways it ends.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/terminal/tests/Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZORVANTO_TEXT_PROGRAM;

std::string Arnyek(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "▒";
    return s;
}

const std::string kCim = std::string(43, ' ') + "Zorvanto";

// The report for N = 1 (every count 2), row by row up to the prompt's text.
std::vector<std::string> EgyesJelentes(const std::string& cim) {
    return {cim,
            "",
            "           1▒",
            Arnyek(13),
            "    1:     2▒",
            "Szumm:     2▒",
            "Szélsöségek:",
            "  Min:      2",
            "  Max:      2",
            "  (Max-Min)/Max:0.00000",
            ""};
}

// zorvanto-text started in a terminal of the given size and TERM, under a shell that notes
// the modes and the exit status.
class Futas {
public:
    explicit Futas(int w = 80, int h = 25, const std::string& term = "tmux-256color",
                   const std::string& elotag = "", const std::string& utotag = "") {
        t.Indit(Burok(t.Mappa(), elotag + Idezet(kProgram) + utotag), w, h, term);
    }

    // Rows 1.. of the screen equal sorok.
    void Sorok(const std::vector<std::string>& sorok) const {
        const auto kep = t.Kep();
        ASSERT_GE(kep.size(), sorok.size());
        for (std::size_t i = 0; i < sorok.size(); ++i) EXPECT_EQ(kep[i], sorok[i]) << "row " << i + 1;
    }

    // The spinner at column 10 of row y shows at least two different characters.
    bool Forog(int y) const {
        std::string latott;
        return Varj([&] {
            const std::string s = t.Sor(y);
            const std::string eleje = "Mehetünk?";
            if (s.size() == eleje.size() + 1 && s.compare(0, eleje.size(), eleje) == 0 &&
                std::string("|/-\\").find(s.back()) != std::string::npos &&
                latott.find(s.back()) == std::string::npos)
                latott += s.back();
            return latott.size() >= 2;
        });
    }

    bool VarKilepes() const {
        return Varj([&] { return std::filesystem::exists(t.Mappa() / "kilepes"); });
    }

    void Vege(int statusz, const std::string& hiba, int kerdesSor) const {
        ASSERT_TRUE(VarKilepes());
        EXPECT_EQ(std::stoi(FajlTartalom(t.Mappa() / "kilepes")), statusz);
        EXPECT_EQ(FajlTartalom(t.Mappa() / "hiba"), hiba);
        EXPECT_EQ(FajlTartalom(t.Mappa() / "elotte"), FajlTartalom(t.Mappa() / "utana"));
        EXPECT_EQ(t.AlkalmazasiModok(), kAlapModok);
        EXPECT_EQ(t.Sor(kerdesSor), "PROMPT$");
    }

    // The title and the first prompt are on show.
    bool Elindult() const { return t.VarSor(1, kCim) && t.VarSor(2, "N:"); }
    void Valaszok(const std::string& n, const std::string& k) const {
        t.Szoveg(n);
        t.Billentyuk({"Enter"});
        t.Szoveg(k);
        t.Billentyuk({"Enter"});
    }
    // The terminal's settings and its keys' modes as they were before the program.
    bool ModokVisszaallva() const {
        return FajlTartalom(t.Mappa() / "elotte") == FajlTartalom(t.Mappa() / "utana") &&
               t.AlkalmazasiModok() == kAlapModok;
    }
    int Statusz() const {
        if (!VarKilepes()) return -1;
        return std::stoi(FajlTartalom(t.Mappa() / "kilepes"));
    }

    Tmux t;
};

// The last row that holds anything, counted from 1.
int UtolsoTeleSor(const Tmux& t) {
    const auto kep = t.Kep();
    for (int y = static_cast<int>(kep.size()); y >= 1; --y)
        if (!kep[static_cast<std::size_t>(y) - 1].empty()) return y;
    return 0;
}

// The row being answered is the terminal's last line, the cursor right behind its prompt.
bool VarKerdes(const Tmux& t, const std::string& sor, int x) {
    return Varj([&] {
        const int y = UtolsoTeleSor(t);
        return y > 0 && t.Sor(y) == sor && t.Kurzor() == std::pair<int, int>{x, y};
    });
}

class Program : public testing::Test, public Futas {
protected:
    void SetUp() override {
        ASSERT_TRUE(t.VarSor(1, kCim));
        ASSERT_TRUE(t.VarSor(2, "N:"));
    }
};

TEST_F(Program, HaromJelentesPontosanEsAPorgo) {
    t.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    EXPECT_EQ(t.Sor(2), "N:1");
    t.Billentyuk({"1", "Enter"});

    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(12));
    Sorok(EgyesJelentes("Permutációk (Beillesztéses)"));
    t.Billentyuk({"Space"});

    ASSERT_TRUE(t.VarSor(1, "Permutációk (Minimumkiválasztásos)"));
    ASSERT_TRUE(Forog(12));
    Sorok(EgyesJelentes("Permutációk (Minimumkiválasztásos)"));
    t.Billentyuk({"Enter"});

    ASSERT_TRUE(t.VarSor(1, " Kombinációk"));
    ASSERT_TRUE(Forog(12));
    Sorok(EgyesJelentes(" Kombinációk"));
    t.Billentyuk({"é"});
    Vege(0, "", 13);
    Sorok(EgyesJelentes(" Kombinációk"));  // the last report stays, the prompt below it
}

// F1 ends the second report with its first part; its second part, already waiting, ends
// the third report before any spinner character is drawn.
TEST_F(Program, KetReszesKulcsKetJelentestZar) {
    t.Billentyuk({"3", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    t.Billentyuk({"3", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(14));
    EXPECT_EQ(t.Sor(3), "           1▒     2▒     3▒");
    EXPECT_EQ(t.Sor(4), Arnyek(27));
    EXPECT_EQ(t.Sor(8), "Szumm:    12▒    12▒    12▒");
    t.Billentyuk({"x"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Minimumkiválasztásos)"));
    ASSERT_TRUE(Forog(14));
    EXPECT_EQ(t.Sor(8), "Szumm:    12▒    12▒    12▒");
    t.Billentyuk({"F1"});
    Vege(0, "", 15);
    Sorok({"        Kombinációk", "", "           1▒     2▒     3▒", Arnyek(27),
           "    1:    12▒     0▒     0▒", "    2:     0▒    12▒     0▒", "    3:     0▒     0▒    12▒",
           "Szumm:    12▒    12▒    12▒", "Szélsöségek:", "  Min:      0", "  Max:     12",
           "  (Max-Min)/Max:1.00000", "", "Mehetünk?"});
}

// Backspace, Esc (alone: it is the Esc key) and a UTF-8 character in the typed line.
TEST_F(Program, SorszerkesztesBillentyui) {
    t.Billentyuk({"7", "BSpace", "2", "Escape", "3"});
    ASSERT_TRUE(t.VarSor(2, "N:3"));
    t.Billentyuk({"BSpace"});
    ASSERT_TRUE(t.VarSor(2, "N:"));
    t.Szoveg("é");
    ASSERT_TRUE(t.VarSor(2, "N:é"));
    t.Billentyuk({"Enter"});
    ASSERT_TRUE(t.VarSor(3, "N:"));  // refused, asked again
    t.Billentyuk({"2", "Enter"});
    ASSERT_TRUE(t.VarSor(4, "K:"));
    EXPECT_EQ(t.Sor(3), "N:2");
}

// Ctrl-W rubs out the last word and the blanks after it, Ctrl-U the whole line.
TEST_F(Program, CtrlWEsCtrlU) {
    t.Szoveg("12 34");
    ASSERT_TRUE(t.VarSor(2, "N:12 34"));
    t.Billentyuk({"C-w"});
    ASSERT_TRUE(t.VarSor(2, "N:12"));
    EXPECT_EQ(t.Kurzor(), (std::pair<int, int>{6, 2}));  // behind the blank, which stays
    t.Szoveg("5  ");
    t.Billentyuk({"C-w"});
    ASSERT_TRUE(t.VarSor(2, "N:12"));
    EXPECT_EQ(t.Kurzor(), (std::pair<int, int>{6, 2}));
    t.Billentyuk({"C-u"});
    ASSERT_TRUE(t.VarSor(2, "N:"));
    EXPECT_EQ(t.Kurzor(), (std::pair<int, int>{3, 2}));
    t.Szoveg("7 8");
    t.Billentyuk({"C-w", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    EXPECT_EQ(t.Sor(2), "N:7");
    t.Billentyuk({"7", "Enter"});
    ASSERT_TRUE(t.VarSzoveg("Permutációk (Beillesztéses)"));
    EXPECT_EQ(t.Sor(3), "           1▒     2▒     3▒     4▒     5▒     6▒     7▒");
}

// An Enter that sends CR LF or CR NUL is one key: each report still waits for its own.
TEST_F(Program, CrLfEsCrNulEgyEnter) {
    t.Billentyuk({"1"});
    t.Billentyuk({"-H", "0d", "0a"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    t.Billentyuk({"1"});
    t.Billentyuk({"-H", "0d", "00"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(12));
    t.Billentyuk({"-H", "0d", "0a"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Minimumkiválasztásos)"));
    ASSERT_TRUE(Forog(12));
    t.Billentyuk({"-H", "0d", "00"});
    ASSERT_TRUE(t.VarSor(1, " Kombinációk"));
    ASSERT_TRUE(Forog(12));
    t.Billentyuk({"-H", "0d", "0a"});
    Vege(0, "", 13);
}

// 23 refusals fill 80 x 24 with the dialogue: the terminal follows its cursor, the title
// scrolls out of view, and the prompt stays on the last row instead of behind a notice.
TEST(ProgramRovidTerminalon, AParbeszedKovetiAKurzort) {
    Futas f(80, 24);
    ASSERT_TRUE(f.Elindult());
    for (int i = 0; i < 23; ++i) {
        f.t.Billentyuk({"0", "Enter"});
        ASSERT_TRUE(f.t.VarSor(std::min(i + 3, 24), "N:")) << i;
    }
    EXPECT_EQ(f.t.Sor(1), "N:0");
    EXPECT_EQ(f.t.Kurzor(), (std::pair<int, int>{3, 24}));
    EXPECT_EQ(f.t.SorAhol("túl kicsi"), 0);
    f.t.Billentyuk({"2", "Enter"});
    ASSERT_TRUE(f.t.VarSor(24, "K:"));
    EXPECT_EQ(f.t.Sor(23), "N:2");
    f.t.Billentyuk({"2", "Enter"});
    ASSERT_TRUE(f.t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(f.Forog(13));
    f.t.Billentyuk({"Space", "Space", "Space"});
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
    EXPECT_EQ(f.t.Sor(14), "PROMPT$");
}

// The spinner's character behind the prompts, which a pipe never waits long enough to draw.
std::string PorgoNelkul(std::string s) {
    const std::string mehetunk = "Mehetünk?";
    for (std::size_t i = s.find(mehetunk); i != std::string::npos; i = s.find(mehetunk, i + 1)) {
        const std::size_t utana = i + mehetunk.size();
        if (utana < s.size() && std::string("|/-\\").find(s[utana]) != std::string::npos) s.erase(utana, 1);
    }
    return s;
}

// Standard output to a file while the keyboard is a terminal: the screen runs live on the
// terminal, and the file gets the transcript a pipe would, snapshot for snapshot. Into a
// pipe (| tee, | less; here | cat, which leaves the screen alone) the same, and once the
// program is done with the terminal, one notice there on how to record a lesson instead.
TEST(ProgramFelvetel, KepATerminalonAtiratAFajlba) {
    const std::string tanacs1 =
        "zorvanto-text: csőben (| tee, | less) az átirat összekeveredik a képernyővel.";
    const std::string tanacs2 = "Az óra felvételéhez fájlba irányítsd a kimenetet: zorvanto-text > ora.txt";
    for (const bool cso : {false, true}) {
        SCOPED_TRACE(cso ? "| cat > ora.txt" : "> ora.txt");
        Futas f(80, 25, "tmux-256color", "", cso ? " | cat > ora.txt" : " > ora.txt");
        ASSERT_TRUE(f.Elindult());
        f.Valaszok("1", "1");
        for (const char* cim :
             {"Permutációk (Beillesztéses)", "Permutációk (Minimumkiválasztásos)", " Kombinációk"}) {
            ASSERT_TRUE(f.t.VarSor(1, cim));
            f.t.Billentyuk({"a"});
        }
        EXPECT_EQ(f.Statusz(), 0);
        EXPECT_TRUE(f.ModokVisszaallva());
        EXPECT_EQ(FajlTartalom(f.t.Mappa() / "hiba"), "");
        const auto atirat = Futtat({"sh", "-c", "printf '1\\n1\\nabc' | " + Idezet(kProgram)});
        ASSERT_EQ(atirat.first, 0);
        EXPECT_EQ(PorgoNelkul(FajlTartalom(f.t.Mappa() / "ora.txt")), atirat.second);
        const auto kep = f.t.Kep();
        EXPECT_EQ(std::count(kep.begin(), kep.end(), tanacs1), cso ? 1 : 0);
        if (cso) {
            // Below the last report, the shell's prompt below the notice.
            EXPECT_EQ(f.t.Sor(13), tanacs1);
            EXPECT_EQ(f.t.Sor(14), tanacs2);
            EXPECT_EQ(f.t.Sor(15), "PROMPT$");
        } else {
            EXPECT_EQ(f.t.Sor(13), "PROMPT$");
        }
    }
}

// The same with a terminal that cannot move its cursor: its line-by-line screen on the
// terminal, the transcript in the file.
TEST(ProgramFelvetel, ButaTerminalonIs) {
    Futas f(80, 25, "tmux-256color", "TERM=dumb ", " > ora.txt");
    ASSERT_TRUE(VarKerdes(f.t, "N:", 3));
    f.t.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(VarKerdes(f.t, "K:", 3));
    f.t.Billentyuk({"1", "Enter"});
    for (const char* cim :
         {"Permutációk (Beillesztéses)", "Permutációk (Minimumkiválasztásos)", "Kombinációk"}) {
        ASSERT_TRUE(Varj([&] { return f.t.SorAhol(cim) > 0; })) << cim;
        ASSERT_TRUE(VarKerdes(f.t, "Mehetünk?", 11));
        f.t.Billentyuk({"Enter"});
    }
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
    const auto cso = Futtat({"sh", "-c", "printf '1\\n1\\nabc' | " + Idezet(kProgram)});
    EXPECT_EQ(FajlTartalom(f.t.Mappa() / "ora.txt"), cso.second);
}

// Input that never stops (a key held down, a stream) cannot keep the program up at its end:
// the drain of the input is bounded (shortened here by ZORVANTO_DRAIN_LIMIT_MS).
TEST(ProgramVegen, AFolyoBemenetNemTartjaFel) {
    Futas f(80, 25, "tmux-256color", "ZORVANTO_DRAIN_LIMIT_MS=300 ");
    ASSERT_TRUE(f.Elindult());
    f.Valaszok("1", "1");
    for (const char* cim : {"Permutációk (Beillesztéses)", "Permutációk (Minimumkiválasztásos)"}) {
        ASSERT_TRUE(f.t.VarSor(1, cim));
        f.t.Billentyuk({"Space"});
    }
    ASSERT_TRUE(f.t.VarSor(1, " Kombinációk"));
    EXPECT_TRUE(Varj([&] {
        f.t.Szoveg("xxxxxxxx");
        return std::filesystem::exists(f.t.Mappa() / "kilepes");
    }));
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
}

// A closed standard output (>&-) with the keyboard a terminal: /dev/tty must not take its
// place, where the transcript would go onto the live screen. The transcript cannot be
// written, which is the error a pipe gives too: status 2, the terminal as it was.
TEST(ProgramFelvetel, ZartKimenetHiba) {
    Futas f(80, 25, "tmux-256color", "", " >&-");
    EXPECT_EQ(f.Statusz(), 2);
    EXPECT_EQ(FajlTartalom(f.t.Mappa() / "hiba"), "zorvanto-text: a szabványos kimenetre nem lehet írni\n");
    EXPECT_TRUE(f.ModokVisszaallva());
    EXPECT_EQ(f.t.SorAhol("Zorvanto"), 0);
    EXPECT_EQ(f.t.Sor(1), "PROMPT$");
}

TEST_F(Program, CtrlCAJelentesnel) {
    t.Billentyuk({"2", "Enter", "1", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(13));
    t.Billentyuk({"C-c"});
    Vege(130, "", 14);
    EXPECT_EQ(t.Sor(1), "Permutációk (Beillesztéses)");
}

TEST_F(Program, CtrlDABekeresnel) {
    t.Billentyuk({"1", "2"});
    ASSERT_TRUE(t.VarSor(2, "N:12"));
    t.Billentyuk({"C-d"});
    Vege(1, "zorvanto-text: a bemenet véget ért, a program leáll.\n", 3);
    EXPECT_EQ(t.Sor(1), kCim);
    EXPECT_EQ(t.Sor(2), "N:12");
}

TEST_F(Program, KicsiTerminalAJelentesnel) {
    t.Billentyuk({"2", "Enter", "2", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    t.Atmeretez(70, 20);
    ASSERT_TRUE(t.VarSor(1, "A terminál túl kicsi: legalább 80 × 13 kell, most 70 × 20."));
    t.Atmeretez(80, 25);
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    EXPECT_EQ(t.Sor(3), "           1▒     2▒");
    ASSERT_TRUE(Forog(13));
    t.Billentyuk({"Space", "Space", "Space"});  // the later two wait and end the next reports at once
    Vege(0, "", 14);
    EXPECT_EQ(t.Sor(1), "    Kombinációk");
}

std::string Blankok(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

struct MeretEset {
    int w, h;
    bool latszik;  // the N = 9 reports (20 rows) fit
};

void PrintTo(const MeretEset& e, std::ostream* ki) {
    *ki << e.w << "x" << e.h;
}

class ProgramMeretek : public testing::TestWithParam<MeretEset> {};

// The screen model stays 80 x 25; a terminal shows it when the rows in use fit: 80 x 24
// (many emulators' default) runs the whole program, a report of N = 9 fits 20 rows.
TEST_P(ProgramMeretek, ASorokAmikElfernekLatszanak) {
    const MeretEset& e = GetParam();
    Futas f(e.w, e.h);
    if (e.w >= 80)
        ASSERT_TRUE(f.Elindult());
    else
        ASSERT_TRUE(f.t.VarSor(1, "A terminál túl kicsi: legalább 80 × 2 kell, most 79 × 24."));
    f.Valaszok("9", "9");
    const std::vector<std::string> cimek = {Blankok(21) + "Permutációk (Beillesztéses)",
                                            Blankok(17) + "Permutációk (Minimumkiválasztásos)",
                                            Blankok(29) + "Kombinációk"};
    for (const auto& cim : cimek) {
        if (e.latszik) {
            ASSERT_TRUE(f.t.VarSor(1, cim));
            ASSERT_TRUE(f.Forog(20));
            EXPECT_EQ(f.t.Sor(14), "Szumm:725760▒725760▒725760▒725760▒725760▒725760▒725760▒725760▒725760▒");
        } else {
            ASSERT_TRUE(f.t.VarSor(1, "A terminál túl kicsi: legalább 80 × 20 kell, most " +
                                          std::to_string(e.w) + " × " + std::to_string(e.h) + "."));
            EXPECT_EQ(f.t.SorAhol("Permutációk"), 0);
        }
        f.t.Billentyuk({"Space"});
    }
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
    // Either way the last report stays, the shell's prompt right below it.
    const int promptSor = f.t.SorAhol("PROMPT$");
    ASSERT_GT(promptSor, 1);
    EXPECT_EQ(f.t.Sor(promptSor - 1).rfind("Mehetünk?", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Terminalok, ProgramMeretek,
                         testing::Values(MeretEset{80, 24, true}, MeretEset{80, 21, true},
                                         MeretEset{120, 22, true}, MeretEset{80, 19, false},
                                         MeretEset{79, 24, false}),
                         [](const testing::TestParamInfo<MeretEset>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

class Billentyuzet : public testing::TestWithParam<const char*> {};

// The program switches the keypad to application mode (smkx); its keys must still type
// digits, signs and Enter, and end a report as one character each.
TEST_P(Billentyuzet, AlkalmazasiModbanIsSzamokatIr) {
    Futas f(80, 25, GetParam());
    ASSERT_TRUE(f.Elindult());
    f.t.Billentyuk({"KP-", "KP1", "KPEnter"});
    ASSERT_TRUE(f.t.VarSor(3, "N:"));
    f.t.Billentyuk({"KP+", "KP3", "KPEnter"});
    ASSERT_TRUE(f.t.VarSor(4, "K:"));
    EXPECT_EQ(f.t.Sor(2), "N:-1");
    EXPECT_EQ(f.t.Sor(3), "N:+3");
    f.t.Billentyuk(
        {"KP*", "KP/", "KP.", "KP0", "KP1", "KP2", "KP3", "KP4", "KP5", "KP6", "KP7", "KP8", "KP9"});
    ASSERT_TRUE(f.t.VarSor(4, "K:*/.0123456789"));
    f.t.Billentyuk({"Escape"});
    ASSERT_TRUE(f.t.VarSor(4, "K:"));
    f.t.Billentyuk({"KP2", "KPEnter"});
    ASSERT_TRUE(f.t.VarSor(1, "Permutációk (Beillesztéses)"));
    EXPECT_EQ(f.t.Sor(3), "           1▒     2▒     3▒");
    ASSERT_TRUE(f.Forog(14));
    f.t.Billentyuk({"KP5"});
    ASSERT_TRUE(f.t.VarSor(1, "Permutációk (Minimumkiválasztásos)"));
    ASSERT_TRUE(f.Forog(14));
    f.t.Billentyuk({"KPEnter"});
    ASSERT_TRUE(f.t.VarSor(1, "    Kombinációk"));
    ASSERT_TRUE(f.Forog(14));
    f.t.Billentyuk({"KP0"});
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
}

INSTANTIATE_TEST_SUITE_P(Termek, Billentyuzet,
                         testing::Values("tmux-256color", "xterm-256color", "screen", "vt100"),
                         [](const testing::TestParamInfo<const char*>& i) {
                             std::string nev = i.param;
                             for (char& c : nev)
                                 if (c == '-') c = '_';
                             return nev;
                         });

struct KulcsEset {
    const char* nev;
    const char* kulcs;    // a tmux key name, or nullptr
    const char* sorozat;  // else these bytes, sent as they are
};

void PrintTo(const KulcsEset& e, std::ostream* ki) {
    *ki << e.nev;
}

class IsmeretlenKulcs : public testing::TestWithParam<KulcsEset> {};

// A key sequence the program has no name for is still a key without a character: it ends a
// report, and with its second part the next one too, like a function key.
TEST_P(IsmeretlenKulcs, KetJelentestZar) {
    const KulcsEset& e = GetParam();
    Futas f;
    ASSERT_TRUE(f.Elindult());
    f.Valaszok("1", "1");
    ASSERT_TRUE(f.t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(f.Forog(12));
    if (e.kulcs != nullptr)
        f.t.Billentyuk({e.kulcs});
    else
        f.t.Bajtok(e.sorozat);
    ASSERT_TRUE(f.t.VarSor(1, " Kombinációk"));
    ASSERT_TRUE(f.Forog(12));
    f.t.Billentyuk({"Space"});
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
}

INSTANTIATE_TEST_SUITE_P(
    Kulcsok, IsmeretlenKulcs,
    testing::Values(KulcsEset{"ShiftTab", "BTab", nullptr}, KulcsEset{"ShiftF1", "S-F1", nullptr},
                    KulcsEset{"CtrlF5", "C-F5", nullptr}, KulcsEset{"AltFel", "M-Up", nullptr},
                    KulcsEset{"F13", nullptr, "\x1b[25~"}, KulcsEset{"IsmeretlenSs3", nullptr, "\x1bOz"}),
    [](const testing::TestParamInfo<KulcsEset>& i) { return std::string(i.param.nev); });

// Tab between two numbers separates them, as a blank does.
TEST_F(Program, TabElvalasztja) {
    t.Billentyuk({"4", "Tab", "5", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    EXPECT_EQ(t.Sor(2), "N:4 5");
    t.Billentyuk({"2", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "   Permutációk (Beillesztéses)"));
    EXPECT_EQ(t.Sor(3), "           1▒     2▒     3▒     4▒");
    t.Billentyuk({"Space", "Space", "Space"});
    Vege(0, "", 16);
}

// Ctrl-Z where the system discards the stop (no job-control shell above, as under sh -c):
// the program goes on in its own modes, so keys are neither echoed twice nor held back.
TEST_F(Program, CtrlZAmikorAMegallasElmarad) {
    t.Billentyuk({"3"});
    ASSERT_TRUE(t.VarSor(2, "N:3"));
    t.Billentyuk({"C-z"});
    t.Billentyuk({"4"});
    ASSERT_TRUE(t.VarSor(2, "N:34"));
    t.Billentyuk({"BSpace", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    EXPECT_EQ(t.Sor(2), "N:3");
    EXPECT_NE(Modok(t.Tty()) + "\n", FajlTartalom(t.Mappa() / "elotte"));
    t.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    t.Billentyuk({"Space", "Space", "Space"});
    Vege(0, "", 15);
}

// A signal that ends the program while the terminal shows the notice leaves the screen's
// rows as plain lines, as the other ends do.
TEST_F(Program, CtrlCKicsiTerminalon) {
    t.Billentyuk({"2", "Enter", "2", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    t.Atmeretez(70, 20);
    ASSERT_TRUE(t.VarSor(1, "A terminál túl kicsi: legalább 80 × 13 kell, most 70 × 20."));
    t.Billentyuk({"C-c"});
    ASSERT_TRUE(VarKilepes());
    EXPECT_EQ(std::stoi(FajlTartalom(t.Mappa() / "kilepes")), 130);
    EXPECT_TRUE(ModokVisszaallva());
    EXPECT_EQ(t.SorAhol("túl kicsi"), 0);
    const int cim = t.SorAhol("Permutációk (Beillesztéses)");
    ASSERT_GT(cim, 0);
    EXPECT_EQ(t.Sor(cim + 2), "           1▒     2▒");
    EXPECT_EQ(t.SorAhol("PROMPT$"), t.SorAhol("Mehetünk?") + 1);
}

// Without a controlling terminal (setsid) the terminal is the program's all the same: it gets
// its modes and its keys' modes back, and a line end after the last screen, at the normal
// end and when a signal ends the program.
TEST(ProgramVezerloTerminalNelkul, VisszakapjaAModokat) {
    for (const bool jellel : {false, true}) {
        SCOPED_TRACE(jellel ? "SIGTERM" : "normal end");
        Futas f(80, 25, "tmux-256color", "setsid ");
        ASSERT_TRUE(f.Elindult());
        f.Valaszok("1", "1");
        ASSERT_TRUE(f.t.VarSor(1, "Permutációk (Beillesztéses)"));
        ASSERT_TRUE(f.Forog(12));
        if (jellel) {
            const int pid = f.t.Gyerek();
            ASSERT_GT(pid, 0);
            kill(pid, SIGTERM);
        } else {
            f.t.Billentyuk({"Space", "Space", "Space"});
        }
        EXPECT_EQ(f.Statusz(), jellel ? 128 + SIGTERM : 0);
        EXPECT_TRUE(f.ModokVisszaallva()) << f.t.AlkalmazasiModok();
        EXPECT_EQ(f.t.Sor(13), "PROMPT$");
    }
}

// A terminal that cannot move its cursor keeps its own line mode; the screens come line by
// line, each ending on the row being answered, and a typed line answers one key wait.
TEST(ProgramButaTerminalon, AKerdesAzUtolsoSor) {
    Futas f(80, 25, "tmux-256color", "TERM=dumb ");
    ASSERT_TRUE(VarKerdes(f.t, "N:", 3));
    EXPECT_EQ(f.t.Sor(1), kCim);
    f.t.Billentyuk({"0", "Enter"});
    ASSERT_TRUE(VarKerdes(f.t, "N:", 3));
    EXPECT_EQ(f.t.Sor(2), "N:0");
    EXPECT_EQ(f.t.Sor(1), kCim);  // only the new row came
    f.t.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(VarKerdes(f.t, "K:", 3));
    f.t.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(VarKerdes(f.t, "Mehetünk?", 11));
    const int cim = f.t.SorAhol("Permutációk (Beillesztéses)");
    ASSERT_GT(cim, 0);
    EXPECT_EQ(f.t.Sor(cim + 4), "    1:     2▒");
    EXPECT_EQ(f.t.Sor(cim - 1), "");  // an empty row between two screens
    EXPECT_EQ(f.t.Sor(cim - 2), "Gondolkodom...");
    f.t.Billentyuk({"a", "b", "Enter"});  // one line, one key
    ASSERT_TRUE(Varj([&] { return f.t.SorAhol("Permutációk (Minimumkiválasztásos)") > 0; }));
    ASSERT_TRUE(VarKerdes(f.t, "Mehetünk?", 11));
    EXPECT_EQ(f.t.SorAhol("Kombinációk"), 0);
    f.t.Billentyuk({"Enter"});
    ASSERT_TRUE(Varj([&] { return f.t.SorAhol("Kombinációk") > 0; }));
    ASSERT_TRUE(VarKerdes(f.t, "Mehetünk?", 11));
    f.t.Billentyuk({"Enter"});
    EXPECT_EQ(f.Statusz(), 0);
    EXPECT_TRUE(f.ModokVisszaallva());
    EXPECT_EQ(FajlTartalom(f.t.Mappa() / "hiba"), "");
    EXPECT_EQ(f.t.Sor(UtolsoTeleSor(f.t)), "PROMPT$");
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
