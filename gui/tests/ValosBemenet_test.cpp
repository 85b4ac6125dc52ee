// The real zorvanto-gui on a private Xvfb server, driven through the X server's own input
// (xdotool's XTest events: a click is a press, a hold of 150 ms and a release, a key is a
// press and a release), as a user's hand would drive it. The program reports its state
// through ZORVANTO_GUI_STATE: where its controls lie once it is up, after every run, and at
// its end; the end state is checked against each case's expectations and the last run's
// table against the sampling core run alone with the same draws.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xlib.h>

#include "core/MersenneVeletlen.h"
#include "core/Szimulacio.h"
#include "testlib/Futtato.h"

namespace {

using namespace std::chrono_literals;
using namespace zorvanto;
namespace fs = std::filesystem;

// Hang guards only: on a loaded machine everything may take long, nothing is timed.
constexpr auto kTurelem = 120s;

// ---- processes

using proba::Folyamat;

// Started with the environment given over ours, its standard output to a descriptor given,
// its standard error to a file when one is named.
Folyamat Indit(const std::vector<std::string>& parancs, const std::vector<std::string>& kornyezet,
               int kimenet = -1, const fs::path& naplo = {}) {
    proba::Parancs p{parancs, kornyezet};
    p.ki = kimenet >= 0 ? proba::Kimenet::Leiro(kimenet) : proba::Kimenet::Orokolt();
    p.hiba = naplo.empty() ? proba::Kimenet::Orokolt() : proba::Kimenet::Fajl(naplo);
    return Folyamat(p);
}

// The exit status, or nullopt when it has not ended within the time given (it is stopped).
std::optional<int> Megvar(Folyamat& f, std::chrono::milliseconds ido) {
    const proba::Eredmeny e = f.Megvar(ido);
    if (e.idotullepes) return std::nullopt;
    return e.Statusz();
}

std::string Olvas(const fs::path& ut) {
    std::ifstream be(ut, std::ios::binary);
    return {std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()};
}

// A program under test, its standard error kept in a file, so that one that ends while it is
// waited for is reported at once, with how it ended and what it wrote.
struct Figyelt {
    Folyamat f;
    fs::path naplo;

    void Indit(const std::vector<std::string>& parancs, const std::vector<std::string>& kornyezet,
               const fs::path& hova) {
        naplo = hova;
        f = ::Indit(parancs, kornyezet, -1, naplo);
    }
    // Once it has ended unasked: its status and the end of its standard error; else empty.
    std::string Halal() {
        if (f.Pid() <= 0 || !f.Veget()) return {};
        const proba::Eredmeny e = f.Megvar(0ms);
        std::string hiba = Olvas(naplo);
        if (hiba.size() > 4000) hiba.erase(0, hiba.size() - 4000);
        return "zorvanto-gui ended with status " + std::to_string(e.Statusz()) + "; its standard error:\n" +
               (hiba.empty() ? "(empty)" : hiba);
    }
};

// Whether feltetel came true before the hang guard; false at once when a program watched has
// ended, with halal saying how (a crash at start is not a 120 s wait with no evidence).
template <class F>
bool Varakozik(F feltetel, std::initializer_list<Figyelt*> figyeltek, std::string& halal) {
    const auto vege = std::chrono::steady_clock::now() + kTurelem;
    while (std::chrono::steady_clock::now() < vege) {
        for (Figyelt* f : figyeltek)
            if (halal.empty()) halal = f->Halal();
        if (!halal.empty()) return false;
        if (feltetel()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// ---- X servers: one for the whole run, and one of its own for a case that needs a window
// manager or another screen

// What the X server itself says: whether a window manager runs, and where a window's frame
// (its outermost ancestor below the root) lies, in the screen's pixels.
struct XNezet {
    Display* d = nullptr;
    explicit XNezet(const std::string& kijelzo) : d(XOpenDisplay(kijelzo.c_str())) {}
    ~XNezet() {
        if (d) XCloseDisplay(d);
    }
    XNezet(const XNezet&) = delete;
    XNezet& operator=(const XNezet&) = delete;

    bool Ablakkezelo() const {
        if (!d) return false;
        const Atom ellenor = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
        if (ellenor == None) return false;
        Atom tipus = None;
        int formatum = 0;
        unsigned long db = 0, maradek = 0;
        unsigned char* adat = nullptr;
        const int r = XGetWindowProperty(d, DefaultRootWindow(d), ellenor, 0, 1, False, AnyPropertyType,
                                         &tipus, &formatum, &db, &maradek, &adat);
        if (adat) XFree(adat);
        return r == Success && db == 1;
    }
    std::vector<int> Kepernyo() const { return {0, 0, DisplayWidth(d, 0), DisplayHeight(d, 0)}; }
    std::vector<int> Keret(unsigned long ablak) const {
        Window w = ablak, gyoker = 0, szulo = 0, *gyerekek = nullptr;
        unsigned int db = 0;
        for (;;) {
            if (!XQueryTree(d, w, &gyoker, &szulo, &gyerekek, &db)) return {};
            if (gyerekek) XFree(gyerekek);
            if (szulo == gyoker) break;
            w = szulo;
        }
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, w, &a)) return {};
        return {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
    }
};

Folyamat Inditas(const std::vector<std::string>& parancs, const std::vector<std::string>& kornyezet,
                 int kimenet = -1) {
    return Indit(parancs, kornyezet, kimenet);
}

class XSzerver {
public:
    std::string nev;

    // meret: "WxH"; with a window manager (openbox) when asked.
    bool Indit(const std::string& meret, bool ablakkezelo, const fs::path& munka) {
        int cso[2];
        if (pipe2(cso, O_CLOEXEC) != 0) return false;
        // Xvfb picks a free display itself and writes its number to the descriptor given (its
        // standard output, a pipe to us), then closes it. An X server resets when its last
        // client leaves, and shuts out the clients that come meanwhile: without -noreset one
        // of our own checks, ending, could shut out the window manager or the program that
        // comes next.
        xvfb_ = Inditas(
            {"Xvfb", "-displayfd", "1", "-screen", "0", meret + "x24", "-nolisten", "tcp", "-noreset"}, {},
            cso[1]);
        close(cso[1]);
        std::string szam;
        char c = 0;
        while (read(cso[0], &c, 1) == 1 && c != '\n') szam += c;
        close(cso[0]);
        if (szam.empty()) return false;
        nev = ":" + szam;
        if (!ablakkezelo) return true;
        openbox_ = Inditas({"openbox", "--sm-disable"},
                           {"DISPLAY=" + nev, "XDG_CONFIG_HOME=" + (munka / "openbox").string()});
        return AblakkezeloFut();
    }

    void Leallit() {
        for (Folyamat* f : {&openbox_, &xvfb_})
            if (f->Pid() > 0) f->Leallit(10s);
    }

    // Whether the window manager still runs, for a failure's report.
    std::string Allapot() const {
        if (openbox_.Pid() <= 0) return "no window manager was started";
        return openbox_.Veget() ? "openbox has ENDED" : "openbox runs";
    }

private:
    // The window manager's check property on the root, while openbox still runs: one that
    // ends is reported at once.
    bool AblakkezeloFut() {
        const auto vege = std::chrono::steady_clock::now() + 30s;
        while (std::chrono::steady_clock::now() < vege && !openbox_.Veget()) {
            if (XNezet(nev).Ablakkezelo()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    Folyamat xvfb_, openbox_;
};

class Kijelzo : public ::testing::Environment {
public:
    static inline std::string nev;  // the display the case on hand uses
    static inline std::string kozos;
    static inline fs::path munka;

    void SetUp() override {
        char minta[] = "/tmp/zorvanto-valos-XXXXXX";
        ASSERT_NE(mkdtemp(minta), nullptr);
        munka = minta;
        ASSERT_TRUE(x_.Indit("1024x768", false, munka)) << "Xvfb could not be started";
        nev = kozos = x_.nev;
    }

    void TearDown() override {
        x_.Leallit();
        std::error_code hiba;
        fs::remove_all(munka, hiba);
    }

private:
    XSzerver x_;
};

std::vector<std::string> XKornyezet() {
    const char* asanKornyezet = std::getenv("ASAN_OPTIONS");
    std::string asan = asanKornyezet ? asanKornyezet : "";
    // libxkbcommon-x11 hands strndup a keymap name that is not NUL-terminated within its
    // length, which strict string checks report; our code is not involved.
    if (!asan.empty()) asan += ":strict_string_checks=0";
    std::vector<std::string> kornyezet{"DISPLAY=" + Kijelzo::nev, "QT_QPA_PLATFORM=xcb",
                                       "XDG_RUNTIME_DIR=" + Kijelzo::munka.string()};
    if (!asan.empty()) kornyezet.push_back("ASAN_OPTIONS=" + asan);
    return kornyezet;
}

// A command's standard output; nullopt when it failed or hung.
std::optional<std::string> Kimenet(const std::vector<std::string>& parancs) {
    proba::Parancs p{parancs, XKornyezet()};
    p.hiba = proba::Kimenet::Orokolt();
    p.idokorlat = 30s;
    const proba::Eredmeny e = proba::Futtat(p);
    if (e.idotullepes || e.Statusz() != 0) return std::nullopt;
    return e.ki;
}

bool Xdotool(std::vector<std::string> parancs) {
    parancs.insert(parancs.begin(), "xdotool");
    return Kimenet(parancs).has_value();
}

// The visible main window of the process, or empty.
std::string AblakAzonosito(pid_t pid) {
    const auto k =
        Kimenet({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(pid), "--name", "^Zorvanto$"});
    return k && !k->empty() ? k->substr(0, k->find('\n')) : std::string();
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
    Gepel,        // the characters of a text, each pressed and released
    Billentyu,    // an xdotool key name (with modifiers: "alt+v"), pressed, then released
    Kattint,      // a control: pointer to its middle, press, hold 150 ms, release
    JobbKattint,  // the same with the right button
    Huz,          // press on grid cell (a, b), drag to (c, d), release
    VarFutas,     // wait until the program has reported this many runs
    Vagolap,      // wait until the X clipboard holds a table of a rows, and keep it
    Jelent,       // the report on hand holds "key=value"
    Masik,        // another program's window is activated, then this one's again
    Meretez,      // the window manager is asked for a client area of a × b
    Keret,        // the frame lies inside the screen, at (a, b) when given
    Kontraszt,    // on a screenshot each label's text stands out from its background by a / 10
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
Lepes JobbKattint(std::string v) {
    return {Tett::JobbKattint, std::move(v)};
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
Lepes Jelent(std::string kulcsErtek) {
    return {Tett::Jelent, std::move(kulcsErtek)};
}
Lepes Masik() {
    return {Tett::Masik, {}};
}
Lepes Meretez(int w, int h) {
    return {Tett::Meretez, {}, {w, h}};
}
Lepes Keret(std::vector<int> hely = {}) {
    return {Tett::Keret, {}, std::move(hely)};
}
Lepes Kontraszt(int tizszeres) {
    return {Tett::Kontraszt, {}, {tizszeres}};
}

struct VartFutas {
    int n;
    bool minKiv;
    bool csendes = false;  // its last part went quiet: fewer trials recorded live than drawn
};

// Where the program runs: the shared X server, or one of its own.
struct Vilag {
    std::string kepernyo{};               // "WxH" for a server of its own
    bool ablakkezelo = false;             // with openbox on that server
    std::vector<std::string> valtozok{};  // more environment
    long memoriaKB = 0;                   // an address-space limit (ulimit -v)
};

struct Eset {
    std::string nev;
    std::vector<Lepes> lepesek;
    std::vector<VartFutas> teljesek;            // the runs that went to their last trial, in order
    std::map<std::string, std::string> vart{};  // values of the end state
    std::vector<std::vector<int>> masolatok{};  // per clipboard read: p1 v1 p2 v2 it must hold
    Vilag vilag{};
    bool atfedesNelkul = false;  // at the end no two controls of the window overlap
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
    Figyelt program_;
    Allapot kezdo_;
    std::vector<std::string> vagolap_;
    std::vector<std::vector<int>> keretek_;

    std::string ablak_;  // the program's X window
    Figyelt masik_;
    std::string halal_;  // how a program of the case ended unasked, once one did
    std::string masikAblak_;
    XSzerver sajat_;

    void TearDown() override {
        for (Figyelt* f : {&program_, &masik_})
            if (f->f.Pid() > 0) Megvar(f->f, 0ms);
        sajat_.Leallit();
        Kijelzo::nev = Kijelzo::kozos;
    }

    std::optional<Allapot> Jelentes() const {
        const std::string s = Olvas(allapotUt_);
        if (s.empty()) return std::nullopt;
        return Allapot::Olvas(s);
    }

    // Both programs of the case watched; the first one's end unasked is a failure of its own,
    // with its status and standard error.
    template <class F>
    bool Varakozik(F feltetel) {
        const bool ujHalal = halal_.empty();
        const bool lett = ::Varakozik(feltetel, {&program_, &masik_}, halal_);
        if (ujHalal && !halal_.empty()) ADD_FAILURE() << halal_;
        return lett;
    }

    // What the X server shows of the program's windows and of the window manager, for a window
    // that never appeared: mapped or not, framed or not, and by whom.
    std::string AblakNyomok(Figyelt& f) {
        if (!halal_.empty()) return {};
        std::string s = "\nits windows (any state):";
        if (f.f.Pid() > 0) {
            const auto ablakok = Kimenet({"xdotool", "search", "--pid", std::to_string(f.f.Pid())});
            s += ablakok ? "\n" + *ablakok : " none";
            std::istringstream be(ablakok.value_or(""));
            for (std::string a; be >> a;) {
                const auto info = Kimenet({"xwininfo", "-id", a});
                const auto prop = Kimenet({"xprop", "-id", a, "WM_NAME", "WM_STATE", "_NET_WM_STATE"});
                s += "\n" + info.value_or("(xwininfo failed)") + prop.value_or("(xprop failed)");
            }
        }
        const auto fa = Kimenet({"xwininfo", "-root", "-tree"});
        s += "\nthe window tree:\n" + fa.value_or("(xwininfo failed)");
        s += "\n" + sajat_.Allapot() + "\nits stderr:\n" + Olvas(f.naplo);
        return s + Veremek(f);
    }

    // Where every thread of a program that still runs stands, for a wait that ran into its
    // hang guard: a program stuck shows where, one still computing shows that.
    static std::string Veremek(Figyelt& f) {
        if (f.f.Pid() <= 0) return {};
        proba::Parancs p{
            {"gdb", "-p", std::to_string(f.f.Pid()), "-batch", "-nx", "-ex", "thread apply all bt 30"}};
        p.idokorlat = 60s;
        const proba::Eredmeny e = proba::Futtat(p);
        return "\nits threads (gdb):\n" + e.ki + e.hiba;
    }

    std::string Ablaka(Figyelt& f) {
        std::string azonosito;
        Varakozik([&] { return !(azonosito = AblakAzonosito(f.f.Pid())).empty(); });
        return azonosito;
    }

    // Started, its window found and given the input focus, as a window manager would.
    void Indul() {
        const Vilag& v = GetParam().vilag;
        // An address-space limit leaves no room for a sanitizer's shadow memory.
        if (v.memoriaKB > 0 && (std::getenv("ASAN_OPTIONS") || std::getenv("TSAN_OPTIONS")))
            GTEST_SKIP() << "an address-space limit cannot be combined with a sanitizer";
        if (!v.kepernyo.empty()) {
            ASSERT_TRUE(sajat_.Indit(v.kepernyo, v.ablakkezelo, Kijelzo::munka)) << "no X server of its own";
            Kijelzo::nev = sajat_.nev;
        }
        allapotUt_ = Kijelzo::munka / (GetParam().nev + ".allapot");
        std::error_code hiba;
        fs::remove(allapotUt_, hiba);
        std::vector<std::string> kornyezet = XKornyezet();
        kornyezet.push_back("ZORVANTO_GUI_STATE=" + allapotUt_.string());
        for (std::string valtozo : v.valtozok) {
            if (const auto hol = valtozo.find("{adat}"); hol != std::string::npos)
                valtozo.replace(hol, 6, ZORVANTO_GUI_TESZT_ADAT);
            kornyezet.push_back(valtozo);
        }
        const fs::path naplo = Kijelzo::munka / (GetParam().nev + ".stderr");
        if (v.memoriaKB > 0)
            program_.Indit({"sh", "-c", "ulimit -v " + std::to_string(v.memoriaKB) + " && exec \"$0\"",
                            ZORVANTO_GUI_PROGRAM},
                           kornyezet, naplo);
        else
            program_.Indit({ZORVANTO_GUI_PROGRAM}, kornyezet, naplo);
        ASSERT_GT(program_.f.Pid(), 0);
        ablak_ = Ablaka(program_);
        ASSERT_FALSE(ablak_.empty()) << "the window did not appear" << AblakNyomok(program_);
        if (v.ablakkezelo)
            ASSERT_TRUE(Xdotool({"windowactivate", "--sync", ablak_}));
        else
            ASSERT_TRUE(Xdotool({"windowfocus", "--sync", ablak_}));
        ASSERT_TRUE(Varakozik([&] { return Jelentes().has_value(); })) << "no state report at start";
        kezdo_ = *Jelentes();
        // The first report is written once the focus is back in the box.
        EXPECT_EQ(kezdo_.ertek["fokusz"], "edN");
    }

    // The labels' pixels on a screenshot: the WCAG contrast between the lightest and the
    // darkest, that is between the text and the window behind it.
    double CimkeKontraszt(const std::string& cimke) const {
        const fs::path kep = Kijelzo::munka / (GetParam().nev + ".png");
        EXPECT_TRUE(
            Kimenet({"import", "-display", Kijelzo::nev, "-window", "root", kep.string()}).has_value());
        if (const char* hova = std::getenv("ZORVANTO_VALOS_KEPEK")) {
            std::error_code hiba;
            fs::copy_file(kep, fs::path(hova) / kep.filename(), fs::copy_options::overwrite_existing, hiba);
        }
        const std::vector<int>& h = kezdo_.hely.at(cimke);
        const auto nyers = Kimenet({"convert", kep.string(), "-crop",
                                    std::to_string(h[2]) + "x" + std::to_string(h[3]) + "+" +
                                        std::to_string(h[0]) + "+" + std::to_string(h[1]),
                                    "+repage", "-depth", "8", "rgb:-"});
        EXPECT_TRUE(nyers && nyers->size() >= 3);
        if (!nyers) return 0;
        const auto csatorna = [](unsigned char c) {
            const double x = c / 255.0;
            return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        double legkisebb = 1, legnagyobb = 0;
        for (std::size_t i = 0; i + 2 < nyers->size(); i += 3) {
            const auto* p = reinterpret_cast<const unsigned char*>(nyers->data() + i);
            const double l = 0.2126 * csatorna(p[0]) + 0.7152 * csatorna(p[1]) + 0.0722 * csatorna(p[2]);
            legkisebb = std::min(legkisebb, l);
            legnagyobb = std::max(legnagyobb, l);
        }
        return (legnagyobb + 0.05) / (legkisebb + 0.05);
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
            case Tett::Kattint:
            case Tett::JobbKattint: {
                const auto [x, y] = kezdo_.Kozep(l.mi);
                const std::string gomb = l.tett == Tett::Kattint ? "1" : "3";
                ASSERT_TRUE(Xdotool({"mousemove", "--sync", std::to_string(x), std::to_string(y), "mousedown",
                                     gomb, "sleep", "0.15", "mouseup", gomb, "sleep", "0.2"}));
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
                    << l.szamok[0] << " runs; the active window: "
                    << Kimenet({"xdotool", "getactivewindow"}).value_or("(none)") << ", ours " << ablak_
                    << ", the other " << masikAblak_ << Veremek(program_);
                break;
            case Tett::Jelent: {
                const std::string kulcs = l.mi.substr(0, l.mi.find('=')),
                                  ertek = l.mi.substr(l.mi.find('=') + 1);
                std::this_thread::sleep_for(300ms);  // what the keys before may still bring
                const auto a = Jelentes();
                ASSERT_TRUE(a.has_value());
                EXPECT_EQ(a->ertek.count(kulcs) ? a->ertek.at(kulcs) : "(none)", ertek)
                    << kulcs << " in the report on hand";
                break;
            }
            case Tett::Masik: {
                if (masik_.f.Pid() <= 0) {
                    // Qt asks the window manager to activate a window once it is mapped, and
                    // a program under load may ask late, after this test has given the focus
                    // back, and so take the keys meant for the first. Its first report is
                    // written when its N box has the focus, that is after that request.
                    const fs::path masikJelentes = Kijelzo::munka / (GetParam().nev + ".masik.allapot");
                    std::vector<std::string> kornyezet = XKornyezet();
                    kornyezet.push_back("ZORVANTO_GUI_STATE=" + masikJelentes.string());
                    masik_.Indit({ZORVANTO_GUI_PROGRAM}, kornyezet,
                                 Kijelzo::munka / (GetParam().nev + ".masik.stderr"));
                    masikAblak_ = Ablaka(masik_);
                    ASSERT_FALSE(masikAblak_.empty())
                        << "the other window did not appear" << AblakNyomok(masik_);
                    ASSERT_TRUE(Varakozik([&] { return !Olvas(masikJelentes).empty(); }))
                        << "the other program never reported" << AblakNyomok(masik_);
                }
                ASSERT_TRUE(Xdotool({"windowactivate", "--sync", masikAblak_, "sleep", "0.3"}));
                ASSERT_TRUE(Xdotool({"windowactivate", "--sync", ablak_, "sleep", "0.3"}));
                break;
            }
            case Tett::Meretez:
                ASSERT_TRUE(Xdotool({"windowsize", ablak_, std::to_string(l.szamok[0]),
                                     std::to_string(l.szamok[1]), "sleep", "0.5"}));
                break;
            case Tett::Keret: {
                const XNezet x(Kijelzo::nev);
                ASSERT_NE(x.d, nullptr);
                const std::vector<int> kep = x.Kepernyo();
                std::vector<int> k;
                // The window manager and the program take a few round trips to settle the frame.
                Varakozik([&] {
                    k = x.Keret(std::stoul(ablak_));
                    return k.size() == 4 && k[0] >= 0 && k[1] >= 0 && k[0] + k[2] <= kep[2] &&
                           k[1] + k[3] <= kep[3] &&
                           (l.szamok.empty() || (k[0] == l.szamok[0] && k[1] == l.szamok[1]));
                });
                ASSERT_EQ(k.size(), 4u);
                EXPECT_TRUE(k[0] >= 0 && k[1] >= 0 && k[0] + k[2] <= kep[2] && k[1] + k[3] <= kep[3])
                    << "frame " << k[0] << "," << k[1] << " " << k[2] << "x" << k[3] << " on a " << kep[2]
                    << "x" << kep[3] << " screen";
                if (!l.szamok.empty()) {
                    EXPECT_EQ(k[0], l.szamok[0]) << "frame x";
                    EXPECT_EQ(k[1], l.szamok[1]) << "frame y";
                }
                keretek_.push_back(k);
                break;
            }
            case Tett::Kontraszt:
                for (const char* cimke : {"lbN", "lbPerm"})
                    EXPECT_GE(CimkeKontraszt(cimke), l.szamok[0] / 10.0) << cimke;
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

        if (e.atfedesNelkul) {
            // Shrunk as far as the window lets it, and its own controls apart; the radio
            // buttons lie inside their group.
            std::istringstream ablak(a.ertek.at("ablak"));
            int bal = 0, fent = 0, w = 0, h = 0;
            ablak >> bal >> fent >> w >> h;
            EXPECT_TRUE(w < 400 && h < 319) << "window " << w << "x" << h;
            const char* vezerlok[] = {"lbN", "lbPerm", "edN", "btLassan", "bbVege", "rgPGombok", "sgGyak"};
            for (const char* x : vezerlok)
                for (const char* y : vezerlok) {
                    if (std::string(x) >= y) continue;
                    const std::vector<int>& p = a.hely.at(x);
                    const std::vector<int>& q = a.hely.at(y);
                    const bool kozos =
                        p[0] < q[0] + q[2] && q[0] < p[0] + p[2] && p[1] < q[1] + q[3] && q[1] < p[1] + p[3];
                    EXPECT_FALSE(kozos) << x << " overlaps " << y;
                }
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
    if (IsSkipped()) return;
    for (const Lepes& l : e.lepesek) ASSERT_NO_FATAL_FAILURE(Vegrehajt(l));
    const std::optional<int> kod = Megvar(program_.f, kTurelem);
    ASSERT_TRUE(kod.has_value()) << "zorvanto-gui did not end; the active window: "
                                 << Kimenet({"xdotool", "getactivewindow"}).value_or("(none)") << ", ours "
                                 << ablak_ << ", the other " << masikAblak_
                                 << (masik_.f.Veget() ? " (ended)" : "");
    EXPECT_EQ(*kod, 0) << Olvas(program_.naplo);
    const auto a = Jelentes();
    ASSERT_TRUE(a && a->ertek.at("allapot") == "vegso") << "no end state";
    Ellenoriz(e, *a);
}

// The real program failing at start (a Qt platform that does not exist, which it refuses with
// status 2): the wait for its window ends at once with the status and its message, not after
// the hang guard with nothing.
TEST(ValosBemenetHarness, IndulaskorHaloProgramotAzonnalJelenti) {
    Figyelt f;
    std::vector<std::string> kornyezet = XKornyezet();
    kornyezet.push_back("QT_QPA_PLATFORM=nincs-ilyen");
    f.Indit({ZORVANTO_GUI_PROGRAM}, kornyezet, Kijelzo::munka / "indulaskor-hal.stderr");
    std::string halal;
    EXPECT_FALSE(Varakozik([&] { return !AblakAzonosito(f.f.Pid()).empty(); }, {&f}, halal));
    EXPECT_NE(halal.find("status 2;"), std::string::npos) << halal;
    EXPECT_NE(halal.find("nincs-ilyen"), std::string::npos) << halal;
}

const VartFutas kM4{4, true}, kM7Csendes{7, true, true};
const std::map<std::string, std::string> kBeszurAll{{"MinKiv", "0"}, {"rbMinKiv", "0"}};

// Runs of 7 take seconds live, so a click held 150 ms is released while the run is live.
const Eset kEsetek[] = {
    // A click that ends the editing of N: the run starts, the click counts during it.
    {"VegeUjNUtan", {Gepel("7"), Kattint("bbVege")}, {kM7Csendes}, {{"ElozoN", "7"}}},
    {"VegeAzonosNnel", {Billentyu("Return"), VarFutas(1), Kattint("bbVege")}, {kM4}},
    {"CsendbenUjNUtan",
     {Gepel("7"), Kattint("btLassan"), VarFutas(1), Billentyu("alt+v")},
     {kM7Csendes},
     {{"Lassan", "1"}, {"btLassan", "1"}}},
    {"CsendbenAzonosNnel",
     {Billentyu("Return"), VarFutas(1), Kattint("btLassan"), Billentyu("alt+v")},
     {kM4},
     {{"Lassan", "0"}, {"btLassan", "0"}}},
    {"BeszurUjNUtan", {Gepel("7"), Kattint("rbBeszur"), Billentyu("alt+v")}, {{7, false, true}}, kBeszurAll},
    {"BeszurAzonosNnel",
     {Billentyu("Return"), VarFutas(1), Kattint("rbBeszur"), VarFutas(2), Billentyu("alt+v")},
     {kM4, {4, false}},
     kBeszurAll},
    // The press refuses the text and puts "4" back; the click then runs the new method with it.
    {"BeszurElutasitottSzovegUtan",
     {Gepel("abc"), Kattint("rbBeszur"), VarFutas(1), Billentyu("alt+v")},
     {{4, false}},
     {{"MinKiv", "0"}, {"edN", "4"}, {"edN.piros", "0"}}},
    {"MinKivErvenybenUjNUtan",
     {Gepel("7"), Kattint("rbMinKiv"), Billentyu("alt+v")},
     {kM7Csendes},
     {{"MinKiv", "1"}}},
    {"MinKivVisszaBeszurUtan",
     {Billentyu("Return"), VarFutas(1), Kattint("rbBeszur"), VarFutas(2), Kattint("rbMinKiv"), VarFutas(3),
      Billentyu("alt+v")},
     {kM4, {4, false}, kM4},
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
     {kM4, {3, true}},
     {{"edN", "3"}}},
    {"KattintasAMezobeElhelyeziAKurzort",
     {Kattint("edN"), Gepel("3"), Billentyu("Tab"), Billentyu("alt+v")},
     {},
     {{"edN", "4"}, {"edN.piros", "1"}}},

    // Enter, the keypad's Enter and Space click a focused button.
    {"EnterCsendbenGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("Return"), Billentyu("alt+v")},
     {kM4},
     {{"Lassan", "0"}, {"btLassan", "0"}}},
    {"SzamblokkEnterCsendbenGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("KP_Enter"), Billentyu("alt+v")},
     {kM4},
     {{"Lassan", "0"}}},
    {"SzokozCsendbenGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("space"), Billentyu("alt+v")},
     {kM4},
     {{"Lassan", "0"}}},
    {"EnterVegeGombon", {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("Return")}, {kM4}},
    {"SzamblokkEnterVegeGombon",
     {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("KP_Enter")},
     {kM4}},
    {"SzokozVegeGombon", {Billentyu("Tab"), VarFutas(1), Billentyu("Tab"), Billentyu("space")}, {kM4}},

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
     {kM4},
     {},
     {{2, 1, 3, 3}, {1, 1, 4, 4}}},

    // Keys for what only the mouse reaches: a method click and the whole table, from anywhere.
    {"Ctrl2EsCtrl1ModszertValt",
     {Billentyu("Return"), VarFutas(1), Billentyu("ctrl+2"), VarFutas(2), Billentyu("ctrl+1"), VarFutas(3),
      Jelent("fokusz=edN"), Billentyu("alt+v")},
     {kM4, {4, false}, kM4},
     {{"MinKiv", "1"}, {"rbMinKiv", "1"}}},
    {"CtrlShiftCATeljesTablatMasolja",
     {Billentyu("Return"), VarFutas(1), Billentyu("ctrl+shift+c"), Vagolap(5), Huz(2, 1, 3, 3),
      Billentyu("ctrl+c"), Vagolap(4), Billentyu("ctrl+shift+c"), Vagolap(5), Billentyu("alt+v")},
     {kM4},
     {},
     {{1, 1, 4, 4}, {2, 1, 3, 3}, {1, 1, 4, 4}}},

    // Csendben disables itself: its focus goes to the box, so a second Space or Enter is no
    // press on "Vége".
    {"SzokozKetszerCsendbenenNemZar",
     {Gepel("7"), Billentyu("Tab"), Billentyu("space"), Billentyu("space"), VarFutas(1),
      Jelent("allapot=futas"), Billentyu("alt+v")},
     {kM7Csendes},
     {{"edN", "7 "}}},
    {"EnterKetszerCsendbenenNemZar",
     {Gepel("7"), Billentyu("Tab"), Billentyu("Return"), Billentyu("Return"), VarFutas(1),
      Jelent("allapot=futas"), Billentyu("alt+v")},
     {kM7Csendes},
     {{"edN", "7"}}},

    // A popup is no end of editing: "1" with a "0" after it is 10.
    {"HelyiMenuNemFejeziBeASzerkesztest",
     {Billentyu("alt+c"), Gepel("1"), JobbKattint("edN"), Billentyu("Escape"), Gepel("0"),
      Billentyu("Return"), VarFutas(1), Billentyu("alt+v")},
     {{10, true, true}},
     {{"edN", "10"}}},

    // The state report agrees with the screen: written once Csendben is back.
    {"JelentesAFutasUtolsoValtozasaUtan",
     {Gepel("7"), Kattint("btLassan"), VarFutas(1), Jelent("btLassan=1"), Jelent("Lassan=1"),
      Billentyu("alt+v")},
     {kM7Csendes}},

    // Black labels on the light window.
    {"VilagosAblakonFeketeCimkek", {Kontraszt(120), Billentyu("alt+v")}, {}},

    // Fewer worker threads than asked for can start: the quiet run goes on with those it got.
    {"MunkasNemIndulhatMegisBezarodik",
     {Billentyu("alt+c"), Gepel("10"), Billentyu("Return"), VarFutas(1), Billentyu("alt+v")},
     {{10, true, true}},
     {},
     {},
     Vilag{{}, false, {"ZORVANTO_WORKERS=256"}, 1500000}},

    // Under a window manager (openbox), on screens of their own.
    {"AblakkezelovelAHelyeMarad",
     {Keret({291, 155}), Billentyu("alt+v")},
     {},
     {},
     {},
     Vilag{"1024x768", true}},
    {"KetszeresNagyitasKepernyonBelul",
     {Keret(), Billentyu("alt+v")},
     {},
     {},
     {},
     Vilag{"1366x768", true, {"QT_SCALE_FACTOR=2"}}},
    {"MasikAblakGepelesKozbenNemFejeziBe",
     {Billentyu("alt+c"), Gepel("1"), Masik(), Gepel("0"), Billentyu("Return"), VarFutas(1),
      Billentyu("alt+v")},
     {{10, true, true}},
     {{"edN", "10"}},
     {},
     Vilag{"1024x768", true}},
    {"LegkisebbMeretenNemFedikEgymast",
     {Meretez(1, 1), Billentyu("alt+v")},
     {},
     {},
     {},
     Vilag{"1024x768", true},
     true},
    // A dark palette from the desktop (KDE's colour scheme): the labels take its text colour.
    {"SotetPalettanOlvashatoCimkek",
     {Kontraszt(45), Billentyu("alt+v")},
     {},
     {},
     {},
     Vilag{"1024x768",
           true,
           {"XDG_CONFIG_HOME={adat}/sotet", "XDG_CURRENT_DESKTOP=KDE", "KDE_SESSION_VERSION=5",
            "QT_QPA_PLATFORMTHEME=kde"}}},
};

INSTANTIATE_TEST_SUITE_P(Esetek, ValosBemenet, ::testing::ValuesIn(kEsetek),
                         [](const ::testing::TestParamInfo<Eset>& i) { return i.param.nev; });

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Kijelzo);
    return RUN_ALL_TESTS();
}
