// The real zorvanto-text binary, piped, against the stored transcripts of atiratok/ (made on
// one thread, before the experiments ran in parallel): byte for byte the same for any worker
// count. The files show what the program prints for edge cases of N and K: N1-K1 the
// smallest run, every table the single count 2; N4-K4 K = N, every chosen value stays in its
// place; N9-K1 the longest run, one place chosen; N9-K9 the widest tables, sums of six
// digits.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Beolvas(const fs::path& ut) {
    std::ifstream f(ut, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct Kimenet {
    int statusz = -1;
    std::string ki, hiba;
};

// `beallitas` is put in front of the command, e.g. "ZORVANTO_WORKERS=3".
Kimenet Futtat(const std::string& beallitas, const std::string& bemenet) {
    const fs::path mappa = fs::temp_directory_path() / ("zorvanto-csendes-" + std::to_string(::getpid()));
    fs::create_directories(mappa);
    std::ofstream(mappa / "be", std::ios::binary) << bemenet;
    // The input comes through a pipe, as a user's printf would give it, not as a file.
    const std::string parancs = "cat '" + (mappa / "be").string() + "' | " + beallitas + " '" +
                                ZORVANTO_TEXT_PROGRAM + "' >'" + (mappa / "ki").string() + "' 2>'" +
                                (mappa / "hiba").string() + "'";
    const int st = std::system(parancs.c_str());
    Kimenet k;
    k.statusz = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    k.ki = Beolvas(mappa / "ki");
    k.hiba = Beolvas(mappa / "hiba");
    fs::remove_all(mappa);
    return k;
}

TEST(CsendesAtiratok, MindenTaroltAtiratMindenMunkasszamra) {
    int atiratok = 0;
    for (const auto& f : fs::directory_iterator(ZORVANTO_ATIRATOK)) {
        int N = 0, K = 0;
        // The dialogue's transcripts are checked in Atirat_test.cpp.
        if (std::sscanf(f.path().filename().c_str(), "N%d-K%d.txt", &N, &K) != 2) continue;
        const std::string elvart = Beolvas(f.path());
        ++atiratok;
        for (const char* beallitas :
             {"", "ZORVANTO_WORKERS=1", "ZORVANTO_WORKERS=2", "ZORVANTO_WORKERS=16"}) {
            SCOPED_TRACE(testing::Message() << f.path().filename() << ' ' << beallitas);
            const Kimenet k = Futtat(beallitas, std::to_string(N) + "\n" + std::to_string(K) + "\nabc");
            EXPECT_EQ(k.statusz, 0);
            EXPECT_EQ(k.hiba, "");
            EXPECT_TRUE(k.ki == elvart) << "the transcript differs";
        }
    }
    EXPECT_EQ(atiratok, 9);
}

TEST(CsendesAtiratok, AHibasMunkasszamKettesAllapottalEsUzenettelZarMindenKimenetElott) {
    for (const char* ertek : {"0", "abc", "", "257"}) {
        const Kimenet k = Futtat(std::string("ZORVANTO_WORKERS='") + ertek + "'", "3\n2\nabc");
        EXPECT_EQ(k.statusz, 2) << ertek;
        EXPECT_EQ(k.ki, "") << ertek;
        EXPECT_EQ(
            k.hiba,
            std::string("zorvanto-text: ZORVANTO_WORKERS értéke 1 és 256 közötti egész szám lehet, nem \"") +
                ertek + "\"\n");
    }
}

}  // namespace
