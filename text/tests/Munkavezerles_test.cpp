// zorvanto-text under an interactive bash with job control, as users have it: Ctrl-Z, then
// kill %1, bg or fg; and what is left of a paste when the program ends.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>

#include "text/terminal/tests/Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZORVANTO_TEXT_PROGRAM;

class Bash : public testing::Test {
protected:
    void SetUp() override {
        t_.Indit("cd " + Idezet(t_.Mappa().string()) +
                 " && exec env PS1='$ ' HISTFILE=/dev/null bash --norc --noprofile -i");
        ASSERT_TRUE(t_.VarSor(1, "$"));
        Parancs("stty -g > elotte");
        ASSERT_TRUE(Varj([&] { return !Fajl("elotte").empty(); }));
        Parancs(Idezet(kProgram));
        ASSERT_TRUE(t_.VarSor(2, "N:"));
    }

    void Parancs(const std::string& s) const {
        t_.Szoveg(s);
        t_.Billentyuk({"Enter"});
    }
    std::string Fajl(const char* nev) const { return FajlTartalom(t_.Mappa() / nev); }
    // Runs s in the shell and waits until it has finished.
    void Lefuttat(const std::string& s) {
        const std::string jel = "kesz" + std::to_string(++sorszam_);
        Parancs(s + "; touch " + jel);
        ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t_.Mappa() / jel); })) << s;
    }
    // The state letter of the process in /proc (T: stopped), or "" once it is gone.
    static std::string Allapot(int pid) {
        const std::string stat = FajlTartalom("/proc/" + std::to_string(pid) + "/stat");
        const std::size_t zaro = stat.rfind(')');
        return zaro == std::string::npos ? "" : stat.substr(zaro + 2, 1);
    }
    // The modes a command of the shell runs in, and the keys' modes: as before the program.
    bool ModokAShelle() {
        Lefuttat("stty -g > utana");
        return Fajl("utana") == Fajl("elotte") && t_.AlkalmazasiModok() == kAlapModok;
    }

    // Ctrl-Z at the dialogue; the pid of the stopped program.
    int Megallit() {
        t_.Billentyuk({"3"});
        EXPECT_TRUE(t_.VarSor(2, "N:3"));
        t_.Billentyuk({"C-z"});
        EXPECT_TRUE(t_.VarSzoveg("Stopped"));
        Lefuttat("jobs -p > pid");
        return std::stoi(Fajl("pid"));
    }

    Tmux t_;
    int sorszam_ = 0;
};

// bash's kill %1 sends SIGTERM and then SIGCONT: the program must end at once, without
// taking the terminal back (which would stop it again, in the background), and jobs shows
// it gone.
TEST_F(Bash, CtrlZUtanAKillVegetVet) {
    const int pid = Megallit();
    EXPECT_EQ(Allapot(pid), "T");
    EXPECT_TRUE(ModokAShelle());
    Lefuttat("kill %1");
    ASSERT_TRUE(Varj([&] { return Allapot(pid).empty(); })) << "state " << Allapot(pid);
    Lefuttat("jobs > munkak; jobs > munkak2");
    EXPECT_EQ(Fajl("munkak2"), "");
    EXPECT_TRUE(ModokAShelle());
    // bash tells of the end once: at its next prompt, or in the first jobs if that came first.
    EXPECT_TRUE(t_.SorAhol("Terminated") > 0 || Fajl("munkak").find("Terminated") != std::string::npos);
}

// bg lets the program go on in the background, where it must leave the terminal to the
// shell; fg gives the terminal back to it, redrawn, and it goes on where it was.
TEST_F(Bash, BgUtanHatterbenFgUtanElol) {
    const int pid = Megallit();
    Lefuttat("bg %1 > /dev/null");
    // Neither stopped by SIGTTOU (setting the modes in the background) nor by SIGTTIN
    // (reading the keys typed to the shell meanwhile).
    Lefuttat("sleep 0.5; jobs > munkak");
    EXPECT_NE(Fajl("munkak").find("Running"), std::string::npos) << Fajl("munkak");
    EXPECT_NE(Allapot(pid), "T");
    EXPECT_TRUE(ModokAShelle());
    Parancs("fg");
    ASSERT_TRUE(Varj([&] { return t_.SorAhol("$ fg") == 0; }));  // drawn anew over the shell's lines
    EXPECT_EQ(t_.Sor(2), "N:3");
    ASSERT_TRUE(Varj([&] { return Modok(t_.Tty()) + "\n" != Fajl("elotte"); }));  // the program's own
    t_.Billentyuk({"Enter"});
    ASSERT_TRUE(t_.VarSor(3, "K:"));
    t_.Billentyuk({"C-c"});
    ASSERT_TRUE(Varj([&] { return Allapot(pid).empty(); }));
    EXPECT_TRUE(ModokAShelle());
}

// A paste into the last report, longer than the terminal can hold at once, so it is still
// arriving when the program ends: its rest is dropped, so the shell does not run it.
TEST_F(Bash, AMaradekBeillesztesNemAShellre) {
    Parancs("");  // nothing: the program reads the line as no answer
    t_.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(t_.VarSor(4, "K:"));
    t_.Billentyuk({"1", "Enter"});
    for (const char* cim : {"Permutációk (Beillesztéses)", "Permutációk (Minimumkiválasztásos)"}) {
        ASSERT_TRUE(t_.VarSor(1, cim));
        t_.Billentyuk({"Space"});
    }
    ASSERT_TRUE(t_.VarSor(1, " Kombinációk"));
    t_.Beilleszt("x" + std::string(100000, 'y') + "\necho ROSSZ > rossz\n");
    // The next command is typed once the shell's prompt is back, as a user would.
    ASSERT_TRUE(t_.VarSzoveg("$"));
    Lefuttat("echo JO > jo");
    EXPECT_EQ(Fajl("jo"), "JO\n");
    EXPECT_FALSE(std::filesystem::exists(t_.Mappa() / "rossz"));
    EXPECT_EQ(t_.SorAhol("yyyy"), 0);
    EXPECT_TRUE(ModokAShelle());
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
