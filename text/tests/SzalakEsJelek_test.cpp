// Ending signals while the worker pool's threads exist: only the main thread may take them.
// A signal handled on a worker writes the exit bytes while the main thread is in the middle
// of a redraw (an escape sequence cut in two), and the main thread then takes the terminal
// back before the process dies. A burst of resizes makes the main thread redraw and keeps a
// signal pending on it, which is when the kernel hands the next one to another thread.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "text/terminal/tests/Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZORVANTO_TEXT_PROGRAM;

constexpr int kIsmetlesek = 60;
constexpr int kAtmeretezesek = 300;

TEST(SzalakEsJelek, AtmeretezesekUtanASigtermIsVisszaadja) {
    int modok = 0, billentyuzet = 0, allapot = 0;
    for (int i = 0; i < kIsmetlesek; ++i) {
        SCOPED_TRACE(testing::Message() << "run " << i);
        Tmux t;
        t.Indit(Burok(t.Mappa(), Idezet(kProgram)));
        ASSERT_TRUE(t.VarSor(2, "N:"));
        // N = 9: the first experiment starts the pool's threads, which stay to the end.
        t.Billentyuk({"9", "Enter", "1", "Enter"});
        ASSERT_TRUE(t.VarSzoveg("Permutációk (Beillesztéses)"));
        const int pid = t.Gyerek();
        ASSERT_GT(pid, 0);
        for (int j = 0; j < kAtmeretezesek; ++j) kill(pid, SIGWINCH);
        kill(pid, SIGTERM);
        ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t.Mappa() / "kilepes"); }));
        const bool jo = FajlTartalom(t.Mappa() / "elotte") == FajlTartalom(t.Mappa() / "utana");
        const std::string mod = t.AlkalmazasiModok();
        const std::string statusz = FajlTartalom(t.Mappa() / "kilepes");
        EXPECT_TRUE(jo) << "stty not restored";
        EXPECT_EQ(mod, kAlapModok);
        EXPECT_EQ(statusz, std::to_string(128 + SIGTERM) + "\n");
        modok += jo;
        billentyuzet += mod == kAlapModok;
        allapot += statusz == std::to_string(128 + SIGTERM) + "\n";
    }
    std::cout << "signals with threads: " << kIsmetlesek << " runs, stty restored " << modok
              << ", keypad and cursor modes off " << billentyuzet << ", died of SIGTERM " << allapot << '\n';
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
