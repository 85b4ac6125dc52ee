// The real zorvanto-gui on a private Xvfb server, driven through the X server's own input
// (xdotool's XTest events: a click is a press, a hold of 150 ms and a release, a key is a
// press and a release), as a user's hand would drive it. The program reports its state
// through ZORVANTO_GUI_STATE: where its controls lie once it is up, after every run, and at
// its end; the end state is checked against each case's expectations and the last run's
// table against the sampling core run alone with the same draws.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;
using namespace zorvanto;
namespace fs = std::filesystem;

// Hang guards only: on a loaded machine everything may take long, nothing is timed.
constexpr auto Turelem = 120s;

// ---- processes

struct Folyamat {
    pid_t pid = -1;
};

Folyamat Indit(const std::vector<std::string>& parancs, const std::vector<std::string>& kornyezet,
               int kimenet = -1) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& uj : kornyezet) {
        const std::string nev = uj.substr(0, uj.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(nev); });
        env.push_back(uj);
    }
    std::vector<char*> argv, envp;
    for (const std::string& a : parancs) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    if (kimenet >= 0) posix_spawn_file_actions_adddup2(&fa, kimenet, STDOUT_FILENO);
    Folyamat f;
    const int hiba = posix_spawnp(&f.pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (hiba != 0) f.pid = -1;
    return f;
}

// The exit status, or nullopt when it has not ended within the time given (it is killed).
std::optional<int> Megvar(Folyamat& f, std::chrono::milliseconds ido) {
    const auto vege = std::chrono::steady_clock::now() + ido;
    int allapot = 0;
    while (waitpid(f.pid, &allapot, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > vege) {
            kill(f.pid, SIGKILL);
            waitpid(f.pid, &allapot, 0);
            f.pid = -1;
            return std::nullopt;
        }
        std::this_thread::sleep_for(20ms);
    }
    f.pid = -1;
    return WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 128 + WTERMSIG(allapot);
}

std::string Olvas(const fs::path& ut) {
    std::ifstream be(ut, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// ---- the X server, one for the whole run

class Kijelzo : public ::testing::Environment {
public:
    static inline std::string nev;
    static inline fs::path munka;

    void SetUp() override {
        char minta[] = "/tmp/zorvanto-valos-XXXXXX";
        ASSERT_NE(mkdtemp(minta), nullptr);
        munka = minta;
        int cso[2];
        ASSERT_EQ(pipe(cso), 0);
        // Xvfb picks a free display itself and writes its number to the descriptor given.
        xvfb_ = Indit(
            {"Xvfb", "-displayfd", std::to_string(cso[1]), "-screen", "0", "1024x768x24", "-nolisten", "tcp"},
            {});
        close(cso[1]);
        ASSERT_GT(xvfb_.pid, 0) << "Xvfb could not be started";
        std::string szam;
        char c = 0;
        while (read(cso[0], &c, 1) == 1 && c != '\n') szam += c;
        close(cso[0]);
        ASSERT_FALSE(szam.empty()) << "Xvfb gave no display number";
        nev = ":" + szam;
    }

    void TearDown() override {
        if (xvfb_.pid > 0) {
            kill(xvfb_.pid, SIGTERM);
            Megvar(xvfb_, 10s);
        }
        std::error_code hiba;
        fs::remove_all(munka, hiba);
    }

private:
    Folyamat xvfb_;
};

std::vector<std::string> XKornyezet() {
    const char* asanKornyezet = std::getenv("ASAN_OPTIONS");
    std::string asan = asanKornyezet ? asanKornyezet : "";
    // libxkbcommon-x11 hands strndup a keymap name that is not NUL-terminated within its
    // length, which strict string checks report; our code is not involved.
    if (!asan.empty()) asan += ":strict_string_checks=0";
    std::vector<std::string> env{"DISPLAY=" + Kijelzo::nev, "QT_QPA_PLATFORM=xcb",
                                 "XDG_RUNTIME_DIR=" + Kijelzo::munka.string()};
    if (!asan.empty()) env.push_back("ASAN_OPTIONS=" + asan);
    return env;
}

// A command's standard output; nullopt when it failed or hung.
std::optional<std::string> Kimenet(const std::vector<std::string>& parancs) {
    const fs::path ut = Kijelzo::munka / "kimenet";
    std::optional<int> kod;
    {
        FILE* fajl = std::fopen(ut.c_str(), "w");
        if (!fajl) return std::nullopt;
        Folyamat f = Indit(parancs, XKornyezet(), fileno(fajl));
        std::fclose(fajl);
        if (f.pid <= 0) return std::nullopt;
        kod = Megvar(f, 30s);
    }
    if (kod != 0) return std::nullopt;
    return Olvas(ut);
}

bool Xdotool(std::vector<std::string> parancs) {
    parancs.insert(parancs.begin(), "xdotool");
    return Kimenet(parancs).has_value();
}

// ---- the program's state report

struct Allapot {
    std::map<std::string, std::string> ertek;
    std::map<std::string, std::vector<int>> hely;  // x y w h on the screen
    struct Futas {
        int n;
        bool minKiv;
        std::int32_t huzott, eloben;
        bool teljes;
    };
    std::vector<Futas> futasok;
    std::string racs;                             // the grid as tab-separated lines
    std::vector<std::vector<std::string>> cella;  // the same, split

    static Allapot Olvas(const std::string& szoveg) {
        Allapot a;
        std::istringstream be(szoveg);
        std::string sor;
        while (std::getline(be, sor)) {
            if (sor == "racs:") {
                a.racs.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
                break;
            }
            const auto kettos = sor.find(": ");
            const std::string kulcs = sor.substr(0, kettos),
                              ertek = kettos == std::string::npos ? "" : sor.substr(kettos + 2);
            if (kulcs.starts_with("hely ")) {
                std::istringstream szamok(ertek);
                std::vector<int>& h = a.hely[kulcs.substr(5)];
                for (int x = 0; szamok >> x;) h.push_back(x);
            } else if (kulcs == "futas") {
                std::istringstream r(ertek);
                Futas f{};
                std::string modszer, sors;
                r >> f.n >> modszer >> f.huzott >> f.eloben >> sors;
                f.minKiv = modszer == "MinKiv";
                f.teljes = sors == "teljes";
                a.futasok.push_back(f);
            } else {
                a.ertek[kulcs] = ertek;
            }
        }
        std::istringstream racs(a.racs);
        while (std::getline(racs, sor)) {
            std::vector<std::string> mezok;
            std::string mezo;
            std::istringstream m(sor);
            while (std::getline(m, mezo, '\t')) mezok.push_back(mezo);
            if (!sor.empty() && sor.back() == '\t') mezok.emplace_back();
            a.cella.push_back(mezok);
        }
        return a;
    }

    // The middle of a control, or of grid cell (p, v) of the viewport, on the screen.
    std::pair<int, int> Kozep(const std::string& vezerlo) const {
        const std::vector<int>& h = hely.at(vezerlo);
        return {h[0] + h[2] / 2, h[1] + h[3] / 2};
    }
    std::pair<int, int> Cella(int p, int v) const {
        const std::vector<int>& h = hely.at("sgGyak.viewport");
        return {h[0] + (p - 1) * 64 + 32, h[1] + (v - 1) * 20 + 10};
    }

    // What Ctrl+C gives for columns p1..p2 and rows v1..v2 of the grid.
    std::string Masolat(int p1, int v1, int p2, int v2) const {
        std::string s;
        for (int p = p1; p <= p2; ++p) s += "\t" + cella[0][static_cast<std::size_t>(p)];
        s += "\n";
        for (int v = v1; v <= v2; ++v) {
            s += cella[static_cast<std::size_t>(v)][0];
            for (int p = p1; p <= p2; ++p)
                s += "\t" + cella[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)];
            s += "\n";
        }
        return s;
    }
};

// ---- one case: steps of input, then what the end state must show

enum class Tett {
    Gepel,      // the characters of a text, each pressed and released
    Billentyu,  // an xdotool key name (with modifiers: "alt+v"), pressed, then released
    Kattint,    // a control: pointer to its middle, press, hold 150 ms, release
    Huz,        // press on grid cell (a, b), drag to (c, d), release
    VarFutas,   // wait until the program has reported this many runs
    Vagolap,    // wait until the X clipboard holds a table of a rows, and keep it
};

struct Lepes {
    Tett tett;
    std::string mi;
    std::vector<int> szamok{};
};

Lepes Gepel(std::string s) {
    return {Tett::Gepel, std::move(s)};
}
Lepes Billentyu(std::string k) {
    return {Tett::Billentyu, std::move(k)};
}
Lepes Kattint(std::string v) {
    return {Tett::Kattint, std::move(v)};
}
Lepes Huz(int p1, int v1, int p2, int v2) {
    return {Tett::Huz, {}, {p1, v1, p2, v2}};
}
Lepes VarFutas(int db) {
    return {Tett::VarFutas, {}, {db}};
}
Lepes Vagolap(int sorok) {
    return {Tett::Vagolap, {}, {sorok}};
}

struct VartFutas {
    int n;
    bool minKiv;
    bool csendes = false;  // its last part went quiet: fewer trials recorded live than drawn
};

struct Eset {
    std::string nev;
    std::vector<Lepes> lepesek;
    std::vector<VartFutas> teljesek;            // the runs that went to their last trial, in order
    std::map<std::string, std::string> vart{};  // values of the end state
    std::vector<std::vector<int>> masolatok{};  // per clipboard read: p1 v1 p2 v2 it must hold
};

std::ostream& operator<<(std::ostream& ki, const Eset& e) {
    return ki << e.nev;
}

// The table and the label a fresh program shows after the runs it reported, with the
// sampling core alone: every run from the identity, its trials drawn in turn from one generator.
struct Referencia {
    TGyak gyak;
    TPermutacio perm;
};

Referencia Ujraszamol(const std::vector<Allapot::Futas>& futasok) {
    Referencia r;
    MersenneVeletlen gen;
    for (const Allapot::Futas& f : futasok) {
        r.gyak.Torol();
        std::int32_t db = 0;
        Szimulacio(
            f.n, gen, r.gyak, [&f] { return f.minKiv; },
            [&](TGyak& t, const TPermutacio& P) {
                Szamlal(t, P, f.n);
                r.perm = P;
                return ++db < f.huzott;
            });
    }
    return r;
}

class ValosBemenet : public ::testing::TestWithParam<Eset> {
protected:
    fs::path allapotUt_;
    Folyamat program_;
    Allapot kezdo_;
    std::vector<std::string> vagolap_;

    void TearDown() override {
        if (program_.pid > 0) Megvar(program_, 0ms);
    }

    std::optional<Allapot> Jelentes() const {
        const std::string s = Olvas(allapotUt_);
        if (s.empty()) return std::nullopt;
        return Allapot::Olvas(s);
    }

    template <class F>
    bool Varakozik(F feltetel) const {
        const auto vege = std::chrono::steady_clock::now() + Turelem;
        while (std::chrono::steady_clock::now() < vege) {
            if (feltetel()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    // Started, its window found and given the input focus, as a window manager would.
    void Indul() {
        allapotUt_ = Kijelzo::munka / (GetParam().nev + ".allapot");
        std::error_code hiba;
        fs::remove(allapotUt_, hiba);
        std::vector<std::string> env = XKornyezet();
        env.push_back("ZORVANTO_GUI_STATE=" + allapotUt_.string());
        program_ = Indit({ZORVANTO_GUI_PROGRAM}, env);
        ASSERT_GT(program_.pid, 0);
        const auto ablak = Kimenet({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zorvanto$"});
        ASSERT_TRUE(ablak && !ablak->empty()) << "the window did not appear";
        const std::string id = ablak->substr(0, ablak->find('\n'));
        ASSERT_TRUE(Xdotool({"windowfocus", "--sync", id}));
        ASSERT_TRUE(Varakozik([&] { return Jelentes().has_value(); })) << "no state report at start";
        kezdo_ = *Jelentes();
    }

    void Vegrehajt(const Lepes& l) {
        switch (l.tett) {
            case Tett::Gepel:
                for (const char c : l.mi) {
                    const std::string k(1, c);
                    ASSERT_TRUE(Xdotool({"keydown", k, "sleep", "0.03", "keyup", k}));
                }
                break;
            case Tett::Billentyu:
                ASSERT_TRUE(Xdotool({"keydown", l.mi, "sleep", "0.05", "keyup", l.mi}));
                break;
            case Tett::Kattint: {
                const auto [x, y] = kezdo_.Kozep(l.mi);
                ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown",
                                     "1", "sleep", "0.15", "mouseup", "1"}));
                break;
            }
            case Tett::Huz: {
                const auto [x1, y1] = kezdo_.Cella(l.szamok[0], l.szamok[1]);
                const auto [x2, y2] = kezdo_.Cella(l.szamok[2], l.szamok[3]);
                ASSERT_TRUE(Xdotool({"mousemove",
                                     "--sync",
                                     std::to_string(x1),
                                     std::to_string(y1),
                                     "mousedown",
                                     "1",
                                     "sleep",
                                     "0.1",
                                     "mousemove",
                                     std::to_string((x1 + x2) / 2),
                                     std::to_string((y1 + y2) / 2),
                                     "sleep",
                                     "0.05",
                                     "mousemove",
                                     std::to_string(x2),
                                     std::to_string(y2),
                                     "sleep",
                                     "0.1",
                                     "mouseup",
                                     "1"}));
                break;
            }
            case Tett::VarFutas:
                ASSERT_TRUE(Varakozik([&] {
                    const auto a = Jelentes();
                    return a && static_cast<int>(a->futasok.size()) >= l.szamok[0];
                })) << "the program did not report "
                    << l.szamok[0] << " runs";
                break;
            case Tett::Vagolap: {
                // Lines of the right count that differ from the last copy: the key has been handled.
                std::string s;
                ASSERT_TRUE(Varakozik([&] {
                    const auto k = Kimenet({"xclip", "-o", "-selection", "clipboard"});
                    if (!k || (!vagolap_.empty() && *k == vagolap_.back())) return false;
                    s = *k;
                    return std::count(s.begin(), s.end(), '\n') == l.szamok[0];
                })) << "the clipboard never held a table of "
                    << l.szamok[0] << " lines: \"" << s << '"';
                vagolap_.push_back(s);
                break;
            }
        }
    }

    void Ellenoriz(const Eset& e, const Allapot& a) {
        for (const auto& [kulcs, ertek] : e.vart)
            EXPECT_EQ(a.ertek.count(kulcs) ? a.ertek.at(kulcs) : "(none)", ertek) << kulcs;

        std::vector<Allapot::Futas> teljesek;
        for (const Allapot::Futas& f : a.futasok)
            if (f.teljes) teljesek.push_back(f);
        ASSERT_EQ(teljesek.size(), e.teljesek.size()) << "runs that went to their last trial";
        for (std::size_t i = 0; i < teljesek.size(); ++i) {
            EXPECT_EQ(teljesek[i].n, e.teljesek[i].n) << "run " << i;
            EXPECT_EQ(teljesek[i].minKiv, e.teljesek[i].minKiv) << "run " << i;
            EXPECT_EQ(teljesek[i].huzott, KiserletSzam(teljesek[i].n)) << "run " << i;
            if (e.teljesek[i].csendes) {
                EXPECT_LT(teljesek[i].eloben, teljesek[i].huzott) << "run " << i;
            }
        }

        // The grid holds exactly the last run, when one was made.
        if (a.futasok.empty()) {
            EXPECT_EQ(a.cella.size(), 10u) << "no run: the grid keeps its start size";
        } else {
            ASSERT_TRUE(a.futasok.back().teljes);
            const int n = a.futasok.back().n;
            const Referencia r = Ujraszamol(a.futasok);
            ASSERT_EQ(a.cella.size(), static_cast<std::size_t>(n + 1));
            for (int v = 1; v <= n; ++v) {
                ASSERT_EQ(a.cella[static_cast<std::size_t>(v)].size(), static_cast<std::size_t>(n + 1));
                for (int p = 1; p <= n; ++p)
                    EXPECT_EQ(a.cella[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)],
                              std::to_string(r.gyak(v, p)))
                        << "cell (" << p << ", " << v << ")";
            }
            std::string cimke = "Permutáció: ";
            for (int p = 1; p <= n; ++p) cimke += std::to_string(r.perm[p]);
            EXPECT_EQ(a.ertek.at("lbPerm"), cimke);
        }

        ASSERT_EQ(vagolap_.size(), e.masolatok.size());
        for (std::size_t i = 0; i < vagolap_.size(); ++i) {
            const std::vector<int>& m = e.masolatok[i];
            EXPECT_EQ(vagolap_[i], a.Masolat(m[0], m[1], m[2], m[3])) << "copy " << i;
        }
    }
};

TEST_P(ValosBemenet, Vegallapot) {
    const Eset& e = GetParam();
    ASSERT_NO_FATAL_FAILURE(Indul());
    for (const Lepes& l : e.lepesek) ASSERT_NO_FATAL_FAILURE(Vegrehajt(l));
    const std::optional<int> kod = Megvar(program_, Turelem);
    ASSERT_TRUE(kod.has_value()) << "zorvanto-gui did not end";
    EXPECT_EQ(*kod, 0);
    const auto a = Jelentes();
    ASSERT_TRUE(a && a->ertek.at("allapot") == "vegso") << "no end state";
    Ellenoriz(e, *a);
}

const VartFutas M4{4, true}, M7Csendes{7, true, true};
const std::map<std::string, std::string> BeszurAll{{"MinKiv", "0"}, {"rbMinKiv", "0"}};

// Runs of 7 take seconds live, so a click held 150 ms is released while the run is live.
const Eset Esetek[] = {
    // A click that ends the editing of N: the run starts, the click counts during it.
    {"VegeUjNUtan", {Gepel("7"), Kattint("bbVege")}, {M7Csendes}, {{"ElozoN", "7"}}},
    {"VegeAzonosNnel", {Billentyu("Return"), VarFutas(1), Kattint("bbVege")}, {M4}},
    {"CsendbenUjNUtan",
     {Gepel("7"), Kattint("btLassan"), VarFutas(1), Billentyu("alt+v")},
     {M7Csendes},
     {{"Lassan", "1"}, {"btLassan", "1"}}},
    {"CsendbenAzonosNnel",
     {Billentyu("Return"), VarFutas(1), Kattint("btLassan"), Billentyu("alt+v")},
     {M4},
     {{"Lassan", "0"}, {"btLassan", "0"}}},
    {"BeszurUjNUtan", {Gepel("7"), Kattint("rbBeszur"), Billentyu("alt+v")}, {{7, false, true}}, BeszurAll},
    {"BeszurAzonosNnel",
     {Billentyu("Return"), VarFutas(1), Kattint("rbBeszur"), VarFutas(2), Billentyu("alt+v")},
     {M4, {4, false}},
     BeszurAll},
    // The press refuses the text and puts "4" back; the click then runs the new method with it.
    {"BeszurElutasitottSzovegUtan",
     {Gepel("abc"), Kattint("rbBeszur"), VarFutas(1), Billentyu("alt+v")},
     {{4, false}},
     {{"MinKiv", "0"}, {"edN", "4"}, {"edN.piros", "0"}}},
    {"MinKivErvenybenUjNUtan",
     {Gepel("7"), Kattint("rbMinKiv"), Billentyu("alt+v")},
     {M7Csendes},
     {{"MinKiv", "1"}}},
    {"MinKivVisszaBeszurUtan",
     {Billentyu("Return"), VarFutas(1), Kattint("rbBeszur"), VarFutas(2), Kattint("rbMinKiv"), VarFutas(3),
      Billentyu("alt+v")},
     {M4, {4, false}, M4},
     {{"MinKiv", "1"}}},

    // The box's text is selected whenever it gets the focus, so typing replaces it.
    {"GepelesAzElejenFelulir",
     {Gepel("5"), Billentyu("Return"), Billentyu("alt+v")},
     {{5, true}},
     {{"edN", "5"}}},
    {"GepelesElutasitasUtanFelulir",
     {Gepel("x"), Billentyu("Return"), Gepel("3"), Billentyu("Return"), Billentyu("alt+v")},
     {{3, true}},
     {{"edN", "3"}, {"edN.piros", "0"}}},
    {"GepelesTabUtanFelulir",
     {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("Tab"), Gepel("3"), Billentyu("Return"),
      Billentyu("alt+v")},
     {M4, {3, true}},
     {{"edN", "3"}}},
    {"KattintasAMezobeElhelyeziAKurzort",
     {Kattint("edN"), Gepel("3"), Billentyu("Tab"), Billentyu("alt+v")},
     {},
     {{"edN", "4"}, {"edN.piros", "1"}}},

    // Enter, the keypad's Enter and Space click a focused button.
    {"EnterCsendbenGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("Return"), Billentyu("alt+v")},
     {M4},
     {{"Lassan", "0"}, {"btLassan", "0"}}},
    {"SzamblokkEnterCsendbenGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("KP_Enter"), Billentyu("alt+v")},
     {M4},
     {{"Lassan", "0"}}},
    {"SzokozCsendbenGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("space"), Billentyu("alt+v")},
     {M4},
     {{"Lassan", "0"}}},
    {"EnterVegeGombon", {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("Return")}, {M4}},
    {"SzamblokkEnterVegeGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("KP_Enter")},
     {M4}},
    {"SzokozVegeGombon", {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("space")}, {M4}},

    // Alt: the two accelerators click at once; other letters do nothing.
    {"AltVAMezobenFutasNelkulZar", {Gepel("5"), Billentyu("alt+v")}, {}, {{"ElozoN", "0"}}},
    {"AltMasBetukkelSemmitSemTesz",
     {Billentyu("alt+x"), Billentyu("alt+q"), Billentyu("alt+shift+b"), Billentyu("alt+5"),
      Billentyu("alt+c"), Billentyu("alt+v")},
     {},
     {{"edN", "4"}, {"Lassan", "0"}, {"ElozoN", "0"}}},

    // Copying: a dragged rectangle, then one cell, which copies the whole table.
    {"KijelolesEsATeljesTablaMasolasa",
     {Billentyu("Return"), VarFutas(1), Huz(2, 1, 3, 3), Billentyu("ctrl+c"), Vagolap(4), Huz(1, 2, 1, 2),
      Billentyu("ctrl+Insert"), Vagolap(5), Billentyu("alt+v")},
     {M4},
     {},
     {{2, 1, 3, 3}, {1, 1, 4, 4}}},
};

INSTANTIATE_TEST_SUITE_P(Esetek, ValosBemenet, ::testing::ValuesIn(Esetek),
                         [](const ::testing::TestParamInfo<Eset>& i) { return i.param.nev; });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Kijelzo);
    return RUN_ALL_TESTS();
}
