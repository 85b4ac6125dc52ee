// zorvanto-text under an interactive bash behind a slow link (lassu_vonal.py: input in
// bursts 100 ms apart, 50 kB/s): the rest of a long paste is still on its way when the
// program ends, normally or by a signal, and none of it may reach the shell as commands.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "text/terminal/tests/Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZORVANTO_TEXT_PROGRAM;

// About 108 kB of commands, each of which the shell would run if it got it: a line of the
// file rossz for each.
std::string Beillesztes() {
    std::string s;
    while (s.size() < 108'000) s += "echo R >> rossz\n";
    return s;
}

class LassuVonal : public testing::Test {
protected:
    void Indit() {
        t_.Indit("cd " + Idezet(t_.Mappa().string()) + " && exec python3 " + Idezet(ZORVANTO_LASSU_VONAL) +
                 " 50000 100 -- env PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile -i");
        ASSERT_TRUE(t_.VarSor(1, "$"));
        Lefuttat("stty -g > elotte");
        // Under a sh of its own that notes its pid and the program's exit status: an interactive
        // bash would drop the rest of the line after a child killed by Ctrl-C.
        Parancs("sh -c " + Idezet("trap : INT; echo $$ > sh; " + Idezet(kProgram) + "; echo $? > kilepes"));
        ASSERT_TRUE(t_.VarSor(2, "N:"));
    }
    void Parancs(const std::string& s) const {
        t_.Szoveg(s);
        t_.Billentyuk({"Enter"});
    }
    // Runs s in the shell and waits until it has finished: after whatever reached the shell
    // before it, as all input comes through the link in order.
    void Lefuttat(const std::string& s) {
        const std::string jel = "kesz" + std::to_string(++sorszam_);
        Parancs(s + "; touch " + jel);
        ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t_.Mappa() / jel); })) << s;
    }
    std::string Kep() const {
        std::string k;
        for (const auto& sor : t_.Kep()) k += sor + "\n";
        return k;
    }
    std::string Fajl(const char* nev) const { return FajlTartalom(t_.Mappa() / nev); }
    // After the program: nothing of the paste ran, the terminal is as it was.
    void SemmiSemJutottAShellhez(int statusz) {
        ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t_.Mappa() / "kilepes"); })) << Kep();
        Lefuttat("stty -g > utana");
        EXPECT_EQ(Fajl("kilepes"), std::to_string(statusz) + "\n");
        const std::string rossz = Fajl("rossz");
        EXPECT_EQ(rossz, "") << std::count(rossz.begin(), rossz.end(), '\n') << " lines of the paste ran";
        EXPECT_EQ(Fajl("utana"), Fajl("elotte"));
        EXPECT_EQ(t_.AlkalmazasiModok(), kAlapModok);
    }

    Tmux t_;
    int sorszam_ = 0;
};

// Pasted into the last report: its first key ends the program, the rest keeps coming.
TEST_F(LassuVonal, AMaradekBeillesztesNemAShellre) {
    Indit();
    t_.Billentyuk({"1", "Enter", "1", "Enter"});
    for (const char* cim : {"Permutációk (Beillesztéses)", "Permutációk (Minimumkiválasztásos)"}) {
        ASSERT_TRUE(t_.VarSor(1, cim));
        t_.Billentyuk({"Space"});
    }
    ASSERT_TRUE(t_.VarSor(1, " Kombinációk"));
    t_.Beilleszt(Beillesztes());
    SemmiSemJutottAShellhez(0);
}

// A signal in the middle of the paste (the dialogue refusing its lines one by one) drains
// the input as the normal end does.
TEST_F(LassuVonal, JelUtanSemJutAShellre) {
    Indit();
    t_.Beilleszt(Beillesztes());
    ASSERT_TRUE(t_.VarSzoveg("N:echo R >> rossz"));
    // The program is the one child of that sh.
    const std::string sh = Fajl("sh");
    const int pid = std::atoi(FajlTartalom("/proc/" + sh.substr(0, sh.size() - 1) + "/task/" +
                                           sh.substr(0, sh.size() - 1) + "/children")
                                  .c_str());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(kill(pid, SIGINT), 0);
    SemmiSemJutottAShellhez(128 + SIGINT);
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
