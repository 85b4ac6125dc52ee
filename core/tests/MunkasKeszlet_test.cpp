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
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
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

// A pool of one started thread, or nothing when the system will not start one.
bool EgySzalas(TMunkasKeszlet& keszlet) {
    keszlet.Futtat(1, [] {});
    return keszlet.Szalak() == 1;
}

// Waits until `db` copies have come, at most a minute (a hang guard: a pool that hands out no
// work leaves the caller's copy alone here); whether they all came.
class Talalkozo {
public:
    explicit Talalkozo(int db) : db_(db) {}
    bool Megerkezik() {
        std::unique_lock<std::mutex> z(zar_);
        if (++ott_ >= db_) jel_.notify_all();
        return jel_.wait_for(z, std::chrono::minutes(1), [this] { return ott_ >= db_; });
    }

private:
    std::mutex zar_;
    std::condition_variable jel_;
    const int db_;
    int ott_ = 0;
};

// The copy on the pool's thread and the caller's meet at a two-party barrier: the job runs on
// two threads at once, not one after the other.
TEST(MunkasKeszlet, KetSzalonEgyszerreFut) {
    TMunkasKeszlet keszlet;
    if (!EgySzalas(keszlet)) GTEST_SKIP() << "the system started no thread";
    const std::thread::id hivo = std::this_thread::get_id();
    Talalkozo t(2);
    std::atomic<int> talalkozott{0}, szalon{0};
    const int futott = keszlet.Futtat(1, [&] {
        if (t.Megerkezik()) talalkozott.fetch_add(1);
        if (std::this_thread::get_id() != hivo) szalon.fetch_add(1);
    });
    EXPECT_EQ(futott, 2);
    EXPECT_EQ(talalkozott.load(), 2) << "the two copies never ran at the same time";
    EXPECT_EQ(szalon.load(), 1);
}

// Who throws what: the caller's copy, the pool thread's copy, or both (the caller's wins).
struct Dobas {
    const char* nev;
    bool hivo, szal;
    bool memoria;  // std::bad_alloc, as a table built on first use throws it, else a runtime_error
};

class MunkasKeszletDobas : public testing::TestWithParam<Dobas> {};

// Futtat returns only after the other copy has left the job (it touches the job's captures
// after the throw: ASan sees it if the caller unwound first), throws the copy's exception on
// the caller instead of ending the program, and the pool runs the next job as before.
TEST_P(MunkasKeszletDobas, KivetelAHivonakMindenMasolatUtan) {
    const Dobas d = GetParam();
    TMunkasKeszlet keszlet;
    if (!EgySzalas(keszlet)) GTEST_SKIP() << "the system started no thread";
    const std::thread::id hivo = std::this_thread::get_id();
    Talalkozo t(2);
    std::atomic<int> kilepett{0};
    std::atomic<bool> dobott{false};
    const auto feladat = [&] {
        const bool sajat = std::this_thread::get_id() == hivo;
        t.Megerkezik();
        if (sajat ? d.hivo : d.szal) {
            dobott = true;
            if (d.memoria) throw std::bad_alloc();
            throw std::runtime_error(sajat ? "hivo" : "szal");
        }
        // The other copy stays in the job a while after the throw, still using it.
        while (!dobott.load()) std::this_thread::yield();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kilepett.fetch_add(1);
    };
    try {
        keszlet.Futtat(1, feladat);
        ADD_FAILURE() << "no exception";
    } catch (const std::bad_alloc&) {
        EXPECT_TRUE(d.memoria);
    } catch (const std::runtime_error& e) {
        EXPECT_FALSE(d.memoria);
        EXPECT_STREQ(e.what(), d.hivo ? "hivo" : "szal");
    }
    EXPECT_EQ(kilepett.load(), d.hivo && d.szal ? 0 : 1) << "Futtat returned while a copy still ran";
    Munka m;
    EXPECT_GE(keszlet.Futtat(1, [&m] { m(); }), 1);
    EXPECT_EQ(m.kesz.load(), 10'000);
}

INSTANTIATE_TEST_SUITE_P(Esetek, MunkasKeszletDobas,
                         testing::Values(Dobas{"Hivo", true, false, false}, Dobas{"Szal", false, true, false},
                                         Dobas{"Mindketto", true, true, false},
                                         Dobas{"HivoMemoria", true, false, true},
                                         Dobas{"SzalMemoria", false, true, true}),
                         [](const testing::TestParamInfo<Dobas>& i) { return std::string(i.param.nev); });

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
