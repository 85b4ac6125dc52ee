// The pool of worker threads: every copy of a job runs to its end before Futtat returns, and a
// thread the system will not start only means fewer threads.
#include "core/MunkasKeszlet.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "core/CsendesFolytatas.h"
#include "core/MersenneVeletlen.h"

namespace {

using zorvanto::TMunkasKeszlet;

// A job that shares 10,000 items out among the copies that run it, each item done once.
struct Munka {
    std::atomic<int> kovetkezo{0};
    std::atomic<int> kesz{0};
    std::mutex zar;
    std::set<std::thread::id> szalak;

    void operator()() {
        while (kovetkezo.fetch_add(1) < 10'000) {
            kesz.fetch_add(1);
            const std::lock_guard<std::mutex> z(zar);
            szalak.insert(std::this_thread::get_id());
        }
    }
};

TEST(MunkasKeszlet, MindenMunkaKeszMireVisszater) {
    TMunkasKeszlet keszlet;
    int elsoUtan = -1;
    for (int tobbi : {7, 0, 1, 3, 7}) {
        for (int ismetles = 0; ismetles < 20; ++ismetles) {
            Munka m;
            const int futott = keszlet.Futtat(tobbi, [&m] { m(); });
            EXPECT_EQ(m.kesz.load(), 10'000) << tobbi;
            EXPECT_GE(futott, 1);
            EXPECT_LE(futott, tobbi + 1);
            EXPECT_LE(static_cast<int>(m.szalak.size()), futott);
            if (elsoUtan < 0) elsoUtan = keszlet.Szalak();
        }
    }
    // Started by the first job (as many as the system allowed, at most 7), kept for the rest.
    EXPECT_LE(elsoUtan, 7);
    EXPECT_EQ(keszlet.Szalak(), elsoUtan);
}

// The system refusing threads, played by the test hook: the job runs on what is there.
TEST(MunkasKeszlet, ElutasitottSzalNemHibaAMunkaLefut) {
    for (const int korlat : {0, 2}) {
        TMunkasKeszlet keszlet;
        keszlet.InditasKorlat(korlat);
        Munka m;
        const int futott = keszlet.Futtat(15, [&m] { m(); });
        EXPECT_EQ(m.kesz.load(), 10'000);
        EXPECT_LE(futott, korlat + 1);
        EXPECT_LE(keszlet.Szalak(), korlat);
    }
}

// Every asynchronous signal is blocked on the pool's threads, so a program's handlers run on
// its own; the faults stay open there (blocked, they would kill past every handler), and the
// caller's own mask is as it was.
TEST(MunkasKeszlet, ASzalakNemKapnakJelzest) {
    TMunkasKeszlet keszlet;
    sigset_t elotte;
    pthread_sigmask(SIG_SETMASK, nullptr, &elotte);
    std::mutex zar;
    std::set<std::thread::id> szalak;
    std::atomic<int> rossz{0};
    std::atomic<int> kovetkezo{0};
    const auto hivo = std::this_thread::get_id();
    keszlet.Futtat(3, [&] {
        sigset_t m;
        pthread_sigmask(SIG_SETMASK, nullptr, &m);
        if (std::this_thread::get_id() != hivo) {
            for (const int sig :
                 {SIGINT, SIGTERM, SIGHUP, SIGWINCH, SIGCONT, SIGTSTP, SIGUSR1, SIGABRT, SIGRTMIN})
                rossz += sigismember(&m, sig) != 1;
            for (const int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) rossz += sigismember(&m, sig) != 0;
            const std::lock_guard<std::mutex> z(zar);
            szalak.insert(std::this_thread::get_id());
        }
        // Kept busy until each copy has started, so that every thread of the pool shows (with a
        // bound, so that a thread that never comes fails the test instead of hanging it).
        ++kovetkezo;
        const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (kovetkezo.load() < 4 && std::chrono::steady_clock::now() < hatar) std::this_thread::yield();
    });
    EXPECT_EQ(szalak.size(), 3u);
    EXPECT_EQ(rossz.load(), 0);
    sigset_t utana;
    pthread_sigmask(SIG_SETMASK, nullptr, &utana);
    for (int sig = 1; sig < NSIG; ++sig)
        EXPECT_EQ(sigismember(&utana, sig), sigismember(&elotte, sig)) << sig;
}

// A second caller while a job runs does its own job on its own thread.
TEST(MunkasKeszlet, MasikHivoFutasKozbenAzOnSzalanDolgozik) {
    TMunkasKeszlet keszlet;
    std::atomic<bool> belul{false}, kiengedve{false};
    std::thread elso([&] {
        keszlet.Futtat(2, [&] {
            if (!belul.exchange(true))
                while (!kiengedve.load()) std::this_thread::yield();
        });
    });
    while (!belul.load()) std::this_thread::yield();
    Munka m;
    EXPECT_EQ(keszlet.Futtat(2, [&m] { m(); }), 1);
    EXPECT_EQ(m.kesz.load(), 10'000);
    kiengedve = true;
    elso.join();
}

// GCC says so by these macros, clang by __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZORVANTO_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZORVANTO_SANITIZER 1
#endif
#endif

#ifndef ZORVANTO_SANITIZER
// The address space limited to a little more than the process uses, as `ulimit -v` does, so
// that the system really refuses the stacks of most threads: the quiet run still gives the
// sequential loop's table. In a fresh process, whose pool has no threads yet. (The sanitizers
// reserve far more address space than any such limit, so their builds leave this out.)
void KevesCimmel() {
    long lapok = 0;
    std::ifstream("/proc/self/statm") >> lapok;
    const rlim_t most = static_cast<rlim_t>(lapok) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    const rlimit r{most + (24u << 20), most + (24u << 20)};
    if (setrlimit(RLIMIT_AS, &r) != 0) std::_Exit(3);

    zorvanto::MersenneVeletlen genSor, genPar;
    zorvanto::TGyak sor, par;
    zorvanto::TPermutacio permSor, permPar;
    zorvanto::KezdoPerm(permSor, 9);
    permPar = permSor;
    zorvanto::CsendesFolytatas(9, false, genSor, sor, permSor, 725'760, 1);
    zorvanto::CsendesFolytatas(9, false, genPar, par, permPar, 725'760, 256);
    const int szalak = TMunkasKeszlet::Kozos().Szalak();
    if (par.cella != sor.cella || permPar.elem != permSor.elem || genPar.Kovetkezo() != genSor.Kovetkezo())
        std::_Exit(4);
    std::fprintf(stderr, "%d threads started\n", szalak);
    std::_Exit(szalak < zorvanto::AlapMunkasszam() - 1 || szalak == 0 ? 0 : 5);
}

TEST(MunkasKeszletDeathTest, KevesCimterbenIsPontosACsendesFutas) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (zorvanto::AlapMunkasszam() < 4) GTEST_SKIP() << "needs a few CPUs to ask for threads";
    EXPECT_EXIT(KevesCimmel(), testing::ExitedWithCode(0), "threads started");
}
#endif

}  // namespace
