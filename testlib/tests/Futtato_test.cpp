// The runner against real programs: how they end, the time limit on a whole process group,
// all three streams at once, the environment, and paths that a shell would split or expand.
#include "testlib/Futtato.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zorvanto::proba {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

Parancs Sh(const std::string& szkript) {
    return Parancs{{"sh", "-c", szkript}};
}

struct Mappa {
    fs::path ut;
    Mappa() {
        std::string minta = (fs::temp_directory_path() / "zorvanto-futtato-XXXXXX").string();
        if (::mkdtemp(minta.data()) == nullptr) throw std::runtime_error("mkdtemp");
        ut = minta;
    }
    ~Mappa() {
        std::error_code e;
        fs::remove_all(ut, e);
    }
    Mappa(const Mappa&) = delete;
    Mappa& operator=(const Mappa&) = delete;
};

std::string Tartalom(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::string Veletlen(std::size_t db) {
    std::mt19937 gen(7);
    std::string s(db, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

// Whether a process of that pid is gone (or a zombie nobody has reaped yet).
bool Eltunt(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string sor;
    if (!std::getline(stat, sor)) return true;
    const auto zaro = sor.rfind(')');
    return zaro != std::string::npos && sor.compare(zaro + 1, 3, " Z ") == 0;
}

TEST(Futtato, KilepesEsJelzes) {
    struct Eset {
        const char* szkript;
        int kilepes, jelzes, statusz;
    };
    const Eset esetek[] = {
        {"exit 0", 0, 0, 0},
        {"exit 3", 3, 0, 3},
        {"exit 255", 255, 0, 255},
        {"kill -TERM $$", -1, SIGTERM, 128 + SIGTERM},
        {"kill -KILL $$", -1, SIGKILL, 128 + SIGKILL},
        {"kill -SEGV $$", -1, SIGSEGV, 128 + SIGSEGV},
    };
    for (const Eset& e : esetek) {
        const Eredmeny r = Futtat(Sh(e.szkript));
        EXPECT_EQ(r.kilepes, e.kilepes) << e.szkript;
        EXPECT_EQ(r.jelzes, e.jelzes) << e.szkript;
        EXPECT_EQ(r.Statusz(), e.statusz) << e.szkript;
        EXPECT_FALSE(r.idotullepes) << e.szkript;
    }
}

// SIGCHLD ignored, as a supervisor may hand it down across exec: the kernel would reap the
// child itself and its end would read as "exited 0"; the runner takes the default back, and a
// crash still reads as a crash.
TEST(Futtato, ElhanyagoltSigchldMellettIsLatszikAJelzes) {
    struct sigaction regi {
    }, elhanyagolt{};
    elhanyagolt.sa_handler = SIG_IGN;
    sigemptyset(&elhanyagolt.sa_mask);
    ASSERT_EQ(::sigaction(SIGCHLD, &elhanyagolt, &regi), 0);
    const Eredmeny r = Futtat(Sh("kill -SEGV $$"));
    ::sigaction(SIGCHLD, &regi, nullptr);
    EXPECT_EQ(r.jelzes, SIGSEGV);
    EXPECT_EQ(r.Statusz(), 128 + SIGSEGV);
}

// A child reaped behind the runner's back has no status to give: an error, not a 0.
TEST(Futtato, MasAltalLearatottGyerekHiba) {
    Folyamat f(Sh("exit 0"));
    int statusz = -1;
    ASSERT_EQ(::waitpid(f.Pid(), &statusz, 0), f.Pid());
    EXPECT_THROW(f.Megvar(), std::runtime_error);
    EXPECT_EQ(f.Pid(), 0);
}

// Past the limit the group gets SIGTERM; one that ignores it gets SIGKILL after the grace.
TEST(Futtato, IdokorlatnalLeall) {
    struct Eset {
        const char* szkript;
        int jelzes;
    };
    for (const Eset& e :
         {Eset{"exec sleep 60", SIGTERM}, Eset{"trap '' TERM; sleep 60; sleep 60", SIGKILL}}) {
        Parancs p = Sh(e.szkript);
        p.idokorlat = 300ms;
        const Eredmeny r = Futtat(p);
        EXPECT_TRUE(r.idotullepes) << e.szkript;
        EXPECT_EQ(r.kilepes, -1) << e.szkript;
        EXPECT_EQ(r.jelzes, e.jelzes) << e.szkript;
    }
}

// A child started in the background, holding the output open, goes with its parent.
TEST(Futtato, IdokorlatAzEgeszCsoportra) {
    Parancs p = Sh("sleep 60 & echo $!; wait");
    p.idokorlat = 500ms;
    const Eredmeny r = Futtat(p);
    EXPECT_TRUE(r.idotullepes);
    const pid_t unoka = std::stoi(r.ki);
    ASSERT_GT(unoka, 0);
    // Reaped by whoever adopted it, a moment later.
    const auto vege = std::chrono::steady_clock::now() + 30s;
    while (!Eltunt(unoka) && std::chrono::steady_clock::now() < vege) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(Eltunt(unoka));
}

// tee writes every block to both pipes while it reads the third: a runner that drains one
// pipe at a time, or writes all input before reading, stalls.
TEST(Futtato, NagyBemenetEsKetNagyKimenetEgyszerre) {
    const std::string adat = Veletlen(8 << 20);
    Parancs p{{"tee", "/dev/stderr"}};
    p.be = Bemenet::Szoveg(adat);
    const Eredmeny r = Futtat(p);
    EXPECT_EQ(r.Statusz(), 0);
    EXPECT_FALSE(r.idotullepes);
    EXPECT_EQ(r.ki.size(), adat.size());
    EXPECT_TRUE(r.ki == adat);
    EXPECT_TRUE(r.hiba == adat);
}

TEST(Futtato, BemenetFajtai) {
    const Mappa m;
    const fs::path fajl = m.ut / "be";
    std::ofstream(fajl, std::ios::binary) << "a fájlból\n";
    struct Eset {
        const char* nev;
        Bemenet be;
        int statusz;
        std::string ki;
    };
    const Eset esetek[] = {
        {"ures", Bemenet::Ures(), 0, ""},
        {"szoveg", Bemenet::Szoveg(std::string("egy\0ketto\n", 10)), 0, std::string("egy\0ketto\n", 10)},
        {"fajl", Bemenet::Fajl(fajl), 0, "a fájlból\n"},
        // cat says "Bad file descriptor" and ends with 1.
        {"zart", Bemenet::Zart(), 1, ""},
    };
    for (const Eset& e : esetek) {
        Parancs p{{"cat"}};
        p.be = e.be;
        const Eredmeny r = Futtat(p);
        EXPECT_EQ(r.Statusz(), e.statusz) << e.nev;
        EXPECT_TRUE(r.ki == e.ki) << e.nev;
    }
    Parancs zart{{"cat"}};
    zart.be = Bemenet::Zart();
    EXPECT_NE(Futtat(zart).hiba.find("Bad file descriptor"), std::string::npos);
}

// A program that stops reading ends our writing (EPIPE), not the test (SIGPIPE).
TEST(Futtato, KoranAbbahagyottOlvasas) {
    Parancs p{{"head", "-c", "3"}};
    p.be = Bemenet::Szoveg(std::string(16 << 20, 'x'));
    const Eredmeny r = Futtat(p);
    EXPECT_EQ(r.Statusz(), 0);
    EXPECT_EQ(r.ki, "xxx");
}

TEST(Futtato, KimenetFajtai) {
    const Mappa m;
    int cso[2];
    ASSERT_EQ(::pipe2(cso, O_CLOEXEC), 0);
    Parancs p = Sh("echo ki; echo hiba >&2");
    p.ki = Kimenet::Fajl(m.ut / "ki");
    p.hiba = Kimenet::Leiro(cso[1]);
    const Eredmeny r = Futtat(p);
    ::close(cso[1]);
    std::string csobol(64, '\0');
    csobol.resize(
        static_cast<std::size_t>(std::max<ssize_t>(::read(cso[0], csobol.data(), csobol.size()), 0)));
    ::close(cso[0]);
    EXPECT_EQ(r.Statusz(), 0);
    EXPECT_EQ(r.ki, "");
    EXPECT_EQ(r.hiba, "");
    EXPECT_EQ(Tartalom(m.ut / "ki"), "ki\n");
    EXPECT_EQ(csobol, "hiba\n");

    p.ki = Kimenet::Eldob();
    p.hiba = Kimenet::Szoveg();
    const Eredmeny eldobva = Futtat(p);
    EXPECT_EQ(eldobva.ki, "");
    EXPECT_EQ(eldobva.hiba, "hiba\n");
}

TEST(Futtato, Kornyezet) {
    ::setenv("ZORVANTO_FUTTATO_A", "orokolt", 1);
    ::setenv("ZORVANTO_FUTTATO_B", "orokolt", 1);
    struct Eset {
        std::vector<std::string> kornyezet;
        bool orokolt;
        std::string vart;  // A, B and C as the child sees them
    };
    const Eset esetek[] = {
        {{}, true, "orokolt|orokolt|"},
        {{"ZORVANTO_FUTTATO_C=uj"}, true, "orokolt|orokolt|uj"},
        {{"ZORVANTO_FUTTATO_A=mas ertek = is"}, true, "mas ertek = is|orokolt|"},
        {{"ZORVANTO_FUTTATO_B"}, true, "orokolt||"},
        {{"ZORVANTO_FUTTATO_A=", "ZORVANTO_FUTTATO_C=1", "ZORVANTO_FUTTATO_C=2"}, true, "|orokolt|2"},
        {{"ZORVANTO_FUTTATO_C=csak ez"}, false, "||csak ez"},
    };
    for (const Eset& e : esetek) {
        // By absolute path: without PATH in its environment nothing is looked up.
        Parancs p{
            {"/bin/sh", "-c",
             "printf '%s|%s|%s' \"$ZORVANTO_FUTTATO_A\" \"$ZORVANTO_FUTTATO_B\" \"$ZORVANTO_FUTTATO_C\""}};
        p.kornyezet = e.kornyezet;
        p.orokoltKornyezet = e.orokolt;
        EXPECT_EQ(Futtat(p).ki, e.vart) << e.vart;
    }
    Parancs ures{{"/usr/bin/env"}};
    ures.orokoltKornyezet = false;
    EXPECT_EQ(Futtat(ures).ki, "");
    ::unsetenv("ZORVANTO_FUTTATO_A");
    ::unsetenv("ZORVANTO_FUTTATO_B");
}

// Quotes, blanks, $, ` and ; reach the program as they are: no shell comes between.
TEST(Futtato, IdezojelesSzokozosUtak) {
    const Mappa m;
    const fs::path mappa = m.ut / "it's a \"dir\" $(false); `x`";
    fs::create_directories(mappa);
    const fs::path program = mappa / "c 'a' t";
    std::ofstream(program) << "#!/bin/sh\nprintf '%s|' \"$@\"\ncat\n";
    fs::permissions(program, fs::perms::owner_all);
    std::ofstream(mappa / "be 'x'") << "bemenet\n";

    Parancs p{{program.string(), "a b", "it's", "\"q\"", "$HOME", "`x`", ";", "*", ""}};
    p.be = Bemenet::Fajl(mappa / "be 'x'");
    p.ki = Kimenet::Fajl(mappa / "ki \"y\"");
    const Eredmeny r = Futtat(p);
    EXPECT_EQ(r.Statusz(), 0) << r.hiba;
    EXPECT_EQ(Tartalom(mappa / "ki \"y\""), "a b|it's|\"q\"|$HOME|`x`|;|*||bemenet\n");
}

TEST(Futtato, ANemIndulhatoKivetel) {
    const Mappa m;
    EXPECT_THROW(Futtat(Parancs{{"zorvanto-nincs-ilyen-program"}}), std::runtime_error);
    EXPECT_THROW(Futtat(Parancs{{(m.ut / "nincs").string()}}), std::runtime_error);
    Parancs hianyzoBemenet{{"cat"}};
    hianyzoBemenet.be = Bemenet::Fajl(m.ut / "nincs");
    EXPECT_THROW(Futtat(hianyzoBemenet), std::runtime_error);
    EXPECT_THROW(Futtat(Parancs{}), std::invalid_argument);
}

// Whatever this process ignores or blocks, the program starts with the defaults, in a
// process group of its own.
TEST(Futtato, AlapallapotuJelzesekSajatCsoport) {
    sigset_t tartott, regi;
    sigemptyset(&tartott);
    sigaddset(&tartott, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &tartott, &regi);
    const auto regiPipe = ::signal(SIGPIPE, SIG_IGN);
    // Read by the child itself: a shell in between blocks signals around its own forks.
    const Eredmeny jelzesek = Futtat(Parancs{{"grep", "-E", "^Sig(Blk|Ign)", "/proc/self/status"}});
    const Eredmeny stat = Futtat(Parancs{{"cat", "/proc/self/stat"}});
    ::signal(SIGPIPE, regiPipe);
    ::pthread_sigmask(SIG_SETMASK, &regi, nullptr);

    std::istringstream be(jelzesek.ki);
    std::string cimke;
    unsigned long long blokkolt = 1, mellozott = 1;
    be >> cimke >> std::hex >> blokkolt >> cimke >> mellozott;
    EXPECT_EQ(blokkolt, 0u) << jelzesek.ki;
    // glibc's posix_spawn leaves its own two signals (32 and 33, bits 31 and 32) ignored.
    EXPECT_EQ(mellozott & ~0x180000000ull, 0u) << jelzesek.ki;

    // pid (name) state ppid pgrp ...
    std::istringstream mezok(stat.ki.substr(stat.ki.rfind(')') + 1));
    std::string allapot;
    pid_t szulo = 0, csoport = 0;
    mezok >> allapot >> szulo >> csoport;
    EXPECT_EQ(szulo, ::getpid());
    EXPECT_EQ(std::to_string(csoport), stat.ki.substr(0, stat.ki.find(' ')));
    EXPECT_NE(csoport, ::getpgrp());
}

// The write end of one child's input pipe, held here until it is waited for, must not reach
// a second child: else the first would never see the end of its input.
TEST(Futtato, CsoVegeNemSzivarogMasikGyerekbe) {
    Parancs elso{{"cat"}};
    elso.be = Bemenet::Szoveg("vege\n");
    elso.idokorlat = 60s;
    Folyamat a(elso);
    Parancs masodik = Sh("exec sleep 60");
    Folyamat b(masodik);
    const Eredmeny r = a.Megvar();
    EXPECT_FALSE(r.idotullepes);
    EXPECT_EQ(r.ki, "vege\n");
    EXPECT_EQ(b.Leallit().jelzes, SIGTERM);
}

TEST(Futtato, FolyamatMegvarasaEsLeallitasa) {
    Folyamat f(Sh("exec sleep 60"));
    const pid_t pid = f.Pid();
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(f.Veget());
    const Eredmeny korai = f.Megvar(200ms);
    EXPECT_TRUE(korai.idotullepes);
    EXPECT_EQ(korai.jelzes, SIGTERM);
    EXPECT_EQ(f.Pid(), 0);
    EXPECT_TRUE(Eltunt(pid));
    EXPECT_THROW(f.Megvar(), std::logic_error);

    pid_t elhagyott = 0;
    {
        const Folyamat g(Sh("exec sleep 60"));
        elhagyott = g.Pid();
        ASSERT_FALSE(Eltunt(elhagyott));
    }
    EXPECT_TRUE(Eltunt(elhagyott)) << "the destructor left it running";

    // The one moved from, gone while the program still runs, takes nothing with it.
    Folyamat atvett;
    {
        Folyamat h(Sh("sleep 0.3; exit 4"));
        atvett = std::move(h);
    }
    const auto vege = std::chrono::steady_clock::now() + 30s;
    while (!atvett.Veget() && std::chrono::steady_clock::now() < vege) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(atvett.Veget());
    EXPECT_EQ(atvett.Megvar().kilepes, 4);
    EXPECT_TRUE(atvett.Veget());
}

}  // namespace
}  // namespace zorvanto::proba
