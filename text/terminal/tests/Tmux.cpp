#include "Tmux.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "testlib/Futtato.h"

namespace zorvanto::text::terminal::proba {

std::pair<int, std::string> Futtat(const std::vector<std::string>& argv) {
    zorvanto::proba::Parancs p{argv};
    // What tmux has to say goes where the test's own messages go.
    p.hiba = zorvanto::proba::Kimenet::Orokolt();
    const zorvanto::proba::Eredmeny e = zorvanto::proba::Futtat(p);
    return {e.Statusz(), e.ki};
}

bool Varj(const std::function<bool()>& feltetel) {
    const auto hatar = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < hatar) {
        if (feltetel()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return feltetel();
}

std::string Idezet(const std::string& s) {
    std::string ki = "'";
    for (char c : s) {
        if (c == '\'')
            ki += "'\\''";
        else
            ki += c;
    }
    return ki + "'";
}

std::string FajlTartalom(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

namespace {
std::atomic<int> sorszam{0};
}

Tmux::Tmux() {
    foglalat_ = "zorvanto-t" + std::to_string(getpid()) + "-" + std::to_string(sorszam++);
    std::string minta = (std::filesystem::temp_directory_path() / (foglalat_ + "-XXXXXX")).string();
    if (mkdtemp(minta.data()) == nullptr) throw std::runtime_error("mkdtemp");
    mappa_ = minta;
}

// tmux hands its panes the hangup ignored when it was started so, and a shell cannot take
// back a signal ignored at its start: env gives the pane's shell the default first.
void Tmux::Indit(const std::string& parancs, int w, int h, const std::string& term) {
    const auto konfig = mappa_ / "tmux.conf";
    std::ofstream(konfig) << "set -g status off\nset -g default-terminal " << term << "\n";
    const auto [statusz, ki] = Futtat({"tmux", "-L", foglalat_, "-f", konfig.string(), "new-session", "-d",
                                       "-x", std::to_string(w), "-y", std::to_string(h), "-s", "z", "--",
                                       "env", "--default-signal=HUP", "sh", "-c", parancs});
    if (statusz != 0) throw std::runtime_error("a tmux nem indult: " + ki);
}

Tmux::~Tmux() {
    try {
        Futtat({"tmux", "-L", foglalat_, "kill-server"});
    } catch (...) {  // the test is over either way
    }
    std::error_code e;
    std::filesystem::remove_all(mappa_, e);
}

std::vector<std::string> Tmux::Parancs(std::vector<std::string> argumentumok) const {
    argumentumok.insert(argumentumok.begin(), {"tmux", "-L", foglalat_});
    return argumentumok;
}

void Tmux::Billentyuk(const std::vector<std::string>& kulcsok) const {
    std::vector<std::string> a = {"send-keys", "-t", "z"};
    a.insert(a.end(), kulcsok.begin(), kulcsok.end());
    Futtat(Parancs(a));
}

void Tmux::Szoveg(const std::string& s) const {
    Futtat(Parancs({"send-keys", "-t", "z", "-l", "--", s}));
}

void Tmux::Beilleszt(const std::string& s) const {
    // Through a file: tmux refuses a command whose arguments exceed its message size, so a
    // long paste given as an argument would quietly paste nothing.
    const auto fajl = mappa_ / "beillesztes";
    std::ofstream(fajl, std::ios::binary) << s;
    Futtat(Parancs({"load-buffer", "-b", "z", fajl.string()}));
    Futtat(Parancs({"paste-buffer", "-b", "z", "-d", "-t", "z"}));
}

void Tmux::Bajtok(const std::string& s) const {
    std::vector<std::string> a = {"send-keys", "-t", "z", "-H"};
    constexpr std::string_view kJegyek = "0123456789abcdef";
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        a.push_back({kJegyek[b >> 4], kJegyek[b & 0xF]});
    }
    Futtat(Parancs(a));
}

void Tmux::Atmeretez(int w, int h) const {
    Futtat(Parancs({"resize-window", "-t", "z", "-x", std::to_string(w), "-y", std::to_string(h)}));
}

std::vector<std::string> Tmux::Kep() const {
    const auto [statusz, ki] = Futtat(Parancs({"capture-pane", "-p", "-t", "z"}));
    std::vector<std::string> sorok;
    std::istringstream be(ki);
    for (std::string s; std::getline(be, s);) sorok.push_back(s.substr(0, s.find_last_not_of(' ') + 1));
    return sorok;
}

std::string Tmux::Sor(int y) const {
    const auto k = Kep();
    return y >= 1 && y <= static_cast<int>(k.size()) ? k[y - 1] : std::string{};
}

std::pair<int, int> Tmux::Kurzor() const {
    const auto [statusz, ki] =
        Futtat(Parancs({"display-message", "-p", "-t", "z", "#{cursor_x} #{cursor_y}"}));
    std::istringstream be(ki);
    int x = -1, y = -1;
    be >> x >> y;
    return {x + 1, y + 1};
}

int Tmux::Gyerek() const {
    const std::string burokPid = Futtat(Parancs({"display-message", "-p", "-t", "z", "#{pane_pid}"})).second;
    const int szulo = std::atoi(burokPid.c_str());
    // The fourth field of /proc/<pid>/stat is the parent; the second, the name, is in
    // parentheses and may hold blanks, so the fields are counted after its closing one.
    int legkisebb = 0;
    std::error_code e;
    for (const auto& bejegyzes : std::filesystem::directory_iterator("/proc", e)) {
        const std::string nev = bejegyzes.path().filename().string();
        if (nev.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = FajlTartalom(bejegyzes.path() / "stat");
        const std::size_t zaro = stat.rfind(')');
        if (zaro == std::string::npos) continue;
        std::istringstream mezok(stat.substr(zaro + 1));
        std::string allapot;
        int ppid = 0;
        mezok >> allapot >> ppid;
        const int pid = std::stoi(nev);
        if (ppid == szulo && (legkisebb == 0 || pid < legkisebb)) legkisebb = pid;
    }
    return legkisebb;
}

std::string Tmux::Tty() const {
    auto ki = Futtat(Parancs({"display-message", "-p", "-t", "z", "#{pane_tty}"})).second;
    while (!ki.empty() && ki.back() == '\n') ki.pop_back();
    return ki;
}

std::string Tmux::AlkalmazasiModok() const {
    auto ki =
        Futtat(
            Parancs({"display-message", "-p", "-t", "z",
                     "keypad #{keypad_flag} cursor keys #{keypad_cursor_flag} cursor shown #{cursor_flag}"}))
            .second;
    while (!ki.empty() && ki.back() == '\n') ki.pop_back();
    return ki;
}

bool Tmux::VarSor(int y, const std::string& s) const {
    return Varj([&] { return Sor(y) == s; });
}

bool Tmux::VarSzoveg(const std::string& s) const {
    return Varj([&] { return SorAhol(s) != 0; });
}

int Tmux::SorAhol(const std::string& s) const {
    const auto k = Kep();
    for (std::size_t i = 0; i < k.size(); ++i)
        if (k[i].find(s) != std::string::npos) return static_cast<int>(i) + 1;
    return 0;
}

std::string Burok(const std::filesystem::path& d, const std::string& parancs) {
    // The traps keep the shell alive through the signals its child is sent; a trapped signal
    // is reset to its default in the child, so the child still dies of it. Afterwards the
    // signals are ignored, so that keys sent late cannot cut the notes short. Flow control
    // goes off once the modes are noted: a late Ctrl-S would otherwise stop the terminal's
    // output and leave the printf below blocked for ever (clearing IXON restarts it). The
    // hangup comes back last, so the sleep that keeps the pane open dies with the server
    // (the pane starts with the hangup in its default state, see Indit). A test that ends
    // while its program still runs hangs the terminal up before that, and the hangup then
    // reaches the shell's trap instead: so the sleep is bounded too, and no test can leave a
    // process holding a terminal for long (the system has a few thousand).
    return "trap : INT QUIT TERM HUP; ulimit -c 0; cd " + Idezet(d.string()) + " && stty -g > elotte; " +
           parancs + " 2> hiba; r=$?; trap '' INT QUIT TERM HUP TSTP; stty -g > utana; stty -ixon; " +
           "printf 'PROMPT$ '; echo $r > k.tmp; mv k.tmp kilepes; trap - HUP; exec sleep 600";
}

int Varakozo(const std::string& tty) {
    const int fd = open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    int n = -1;
    if (ioctl(fd, FIONREAD, &n) != 0) n = -1;
    close(fd);
    return n;
}

std::string Modok(const std::string& tty) {
    auto ki = Futtat({"stty", "-F", tty, "-g"}).second;
    while (!ki.empty() && ki.back() == '\n') ki.pop_back();
    return ki;
}

}  // namespace zorvanto::text::terminal::proba
