// The real zorvanto-text binary, piped, against the stored transcripts of atiratok/ (made on
// one thread, before the experiments ran in parallel): byte for byte the same for any worker
// count. The files show what the program prints for edge cases of N and K: N1-K1 the
// smallest run, every table the single count 2; N4-K4 K = N, every chosen value stays in its
// place; N9-K1 the longest run, one place chosen; N9-K9 the widest tables, sums of six
// digits.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/Munkasok.h"
#include "testlib/Futtato.h"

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

// `beallitas` ("ZORVANTO_WORKERS=3", or none) over the inherited environment; `elotag`
// the argv of a command that runs the program (its path comes last). The input comes through
// a pipe, as a user's printf would give it, not as a file.
Kimenet Futtat(const std::string& beallitas, const std::string& bemenet,
               std::vector<std::string> elotag = {}) {
    elotag.emplace_back(ZORVANTO_TEXT_PROGRAM);
    zorvanto::proba::Parancs p{elotag};
    if (!beallitas.empty()) p.kornyezet.push_back(beallitas);
    p.be = zorvanto::proba::Bemenet::Szoveg(bemenet);
    p.idokorlat = std::chrono::seconds(60);
    const zorvanto::proba::Eredmeny r = zorvanto::proba::Futtat(p);
    EXPECT_FALSE(r.idotullepes) << "zorvanto-text did not end";
    return {r.Statusz(), r.ki, r.hiba};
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

// Threads the system refuses: every thread's stack is 1 GB (glibc takes the stack limit as
// its size) and the whole address space 900 MB, so not one worker can start, each start
// failing as in a full pids cgroup. The run goes on on the main thread, and its transcript is
// the stored one, silently. (The sanitizers' shadow memory needs far more address space.)
#if defined(__has_feature)
#if __has_feature(thread_sanitizer) || __has_feature(address_sanitizer)
#define ZORVANTO_ARNYEKMEMORIA 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZORVANTO_ARNYEKMEMORIA 1
#endif

TEST(CsendesAtiratok, AzElNemInduloSzalakNemHibak) {
#if defined(ZORVANTO_ARNYEKMEMORIA)
    GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than the limit";
#endif
    if (zorvanto::AlapMunkasszam() < 2) GTEST_SKIP() << "one CPU: no worker is asked for";
    const Kimenet k =
        Futtat("", "9\n4\nabc", {"sh", "-c", "ulimit -s 1048576 && ulimit -v 900000 && exec \"$0\""});
    EXPECT_EQ(k.statusz, 0);
    EXPECT_EQ(k.hiba, "");
    EXPECT_TRUE(k.ki == Beolvas(fs::path(ZORVANTO_ATIRATOK) / "N9-K4.txt")) << "the transcript differs";
}

// A bad worker count ends with status 2 and a message, before any output.
TEST(CsendesAtiratok, AHibasMunkasszamKettesAllapottalZar) {
    const std::string eleje = "zorvanto-text: ZORVANTO_WORKERS: 1 és 256 közötti egész szám kell, nem ";
    // A value too long for the line is cut, so the message never wraps in 80 columns.
    const std::pair<const char*, const char*> esetek[] = {
        {"0", "„0”."},     {"abc", "„abc”."},       {"", "„”."},
        {"257", "„257”."}, {"123456", "„123456”."}, {"1234567", "„12345…”."}};
    for (const auto& [ertek, vege] : esetek) {
        const Kimenet k = Futtat(std::string("ZORVANTO_WORKERS=") + ertek, "3\n2\nabc");
        EXPECT_EQ(k.statusz, 2) << ertek;
        EXPECT_EQ(k.ki, "") << ertek;
        EXPECT_EQ(k.hiba, eleje + vege + "\n");
    }
}

}  // namespace
