#include "text/terminal/TerminalEszkoz.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <utility>

#include "text/terminal/Jelek.h"
#include "text/terminal/Karakterkeszlet.h"
#include "text/terminal/KulcsDekoder.h"
#include "text/terminal/Rajzolo.h"
#include "text/terminal/Terminfo.h"

namespace zorvanto::text::terminal {
namespace {

// How long an Esc waits for the rest of a key sequence before it counts as the Esc key.
// A terminal writes a key's sequence in one go, so its bytes arrive together even over
// ssh; 100 ms is far longer than that gap and still shorter than a person notices.
constexpr std::chrono::milliseconds kEscVaras{100};

// How often a program in the background looks whether fg has brought it forward.
constexpr int kHatterNezes = 100;

using Ora = std::chrono::steady_clock;

termios EredetiMod(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        throw std::system_error(errno, std::generic_category(), "a terminál módja nem olvasható");
    return t;
}

// Key by key, no echo. ISIG stays, so Ctrl-C, Ctrl-Z and Ctrl-\ still signal; flow control
// and the CR-to-NL input mapping go, so Ctrl-S, Ctrl-Q and Enter (13) arrive as bytes.
termios NyersMod(termios t) {
    t.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    t.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

std::pair<int, int> Meret(int fd) {
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) return {ws.ws_col, ws.ws_row};
    return {Kepernyo::Szelesseg, Kepernyo::Magassag};  // a terminal that cannot tell is taken as big enough
}

class TerminalEszkoz final : public Eszkoz {
public:
    TerminalEszkoz(int be, int ki)
        : be_(be),
          ki_(ki),
          ti_(Terminfo::Betolt(ki)),
          kk_(Karakterkeszlet::Helyi(ti_.Alt())),
          rajzolo_(ti_, kk_),
          dekoder_(ti_.Kulcsok()),
          eredeti_(EredetiMod(be)),
          jelek_(be, ki, eredeti_, NyersMod(eredeti_)) {
        if (!kk_.Utf8()) dekoder_.EgyBajtos(kk_.Bemenet());
        jelek_.Nyers(ti_.Kezdes());
        jelek_.KilepesBeallit("\r\n" + ti_.BillentyuzetKi());
    }
    ~TerminalEszkoz() override {
        if (const std::error_code hiba = Lezar())
            HibaUzenet("zorvanto-text: a terminál nem állítható vissza", hiba.message());
    }
    TerminalEszkoz(const TerminalEszkoz&) = delete;
    TerminalEszkoz& operator=(const TerminalEszkoz&) = delete;

    void Mutat(const Kepernyo& k, Varakozas mire) override {
        // The dialogue may outgrow a short terminal (many refused answers on 80 x 24): it
        // follows its cursor there, while a report must be seen whole or not at all.
        kovet_ = mire == Varakozas::Sor || mire == Varakozas::Gepeles || mire == Varakozas::Szamolas;
        Atvesz(k);
        Esemenyek();
        Rajzol();
    }

    std::uint8_t Olvas() override {
        for (;;) {
            if (vege_) throw BemenetVege();
            if (dekoder_.VanKimenet()) {
                const int kod = dekoder_.Kovetkezo();
                JelKezeles::Olvasatlan(dekoder_.VanKimenet());
                if (kod != KulcsDekoder::Vege) return static_cast<std::uint8_t>(kod);
                vege_ = true;  // Ctrl-D: this read and every later one report the end
                continue;
            }
            if (bemenetVege_) {
                vege_ = true;
                continue;
            }
            Esemenyek();
            if (Kesett()) continue;
            int varas = -1;
            if (dekoder_.Fuggoben()) {
                const auto maradek =
                    std::chrono::ceil<std::chrono::milliseconds>(utolsoBajt_ + kEscVaras - Ora::now());
                varas = static_cast<int>(std::max<std::chrono::milliseconds::rep>(1, maradek.count()));
            }
            Var(varas);
        }
    }

    bool VanKod() override {
        if (vege_ || bemenetVege_ || dekoder_.VanKimenet()) return true;
        Esemenyek();
        pollfd p{be_, POLLIN, 0};
        if (JelKezeles::Sajat() && poll(&p, 1, 0) > 0) Beolvas();
        Kesett();
        return dekoder_.VanKimenet() || bemenetVege_;
    }

    // The keyboard is watched through the pause, so a key ends it at once and a report
    // answers within milliseconds instead of at the spinner's next turn.
    void Szunet(const Kepernyo& k, int ms) override {
        kovet_ = false;
        Atvesz(k);
        Esemenyek();
        Rajzol();
        const auto hatar = Ora::now() + std::chrono::milliseconds(ms);
        for (auto most = Ora::now(); most < hatar; most = Ora::now()) {
            if (dekoder_.VanKimenet() || bemenetVege_ || Kesett()) return;
            auto varas = std::chrono::ceil<std::chrono::milliseconds>(hatar - most);
            if (dekoder_.Fuggoben())
                varas =
                    std::clamp(std::chrono::ceil<std::chrono::milliseconds>(utolsoBajt_ + kEscVaras - most),
                               std::chrono::milliseconds(1), varas);
            Var(static_cast<int>(varas.count()));
        }
    }

    // A terminal that could not be given back is an error of the run, not a quiet end.
    void Befejez(const Kepernyo& k) override {
        kovet_ = false;
        Atvesz(k);
        Esemenyek();
        Rajzol();
        if (const std::error_code hiba = Lezar())
            throw std::system_error(hiba, "a terminál nem állítható vissza");
    }

private:
    // Waits up to ms milliseconds (-1: for ever) for a key or a signal's wake-up. In the
    // background (bg) the keys are the shell's, and reading one would stop the program; fg
    // then brings it to the foreground without a signal, so it looks now and then.
    void Var(int ms) {
        pollfd p[2] = {{jelek_.Cso(), POLLIN, 0}, {be_, POLLIN, 0}};
        const bool sajat = JelKezeles::Sajat();
        if (!sajat) ms = ms < 0 ? kHatterNezes : std::min(ms, kHatterNezes);
        if (poll(p, sajat ? 2 : 1, ms) < 0) {
            if (errno == EINTR) return;
            throw std::system_error(errno, std::generic_category(), "várakozás a terminálra");
        }
        if (sajat && p[1].revents != 0) Beolvas();
        if (!sajat && jelek_.Eloterbe()) {
            rajzolo_.Ervenytelenit();
            Rajzol();
        }
        Esemenyek();
    }

    void Atvesz(const Kepernyo& k) {
        modell_ = k;
        vanModell_ = true;
    }

    // A resize or a continue after Ctrl-Z: what the terminal shows is unknown, so all of it
    // is drawn again from the model.
    void Esemenyek() {
        const JelEsemenyek e = jelek_.Esemenyek();
        if (!e.atmeretezes && !e.folytatas) return;
        rajzolo_.Ervenytelenit();
        kicsiW_ = kicsiH_ = kicsiKell_ = -1;
        Rajzol();
    }

    // A terminal of 80 columns shows the screen when it has the rows in use (a report needs
    // at most 20, so 80 x 24 will do), and the dialogue's last rows when it has fewer; a
    // smaller one shows a notice instead. Only while the terminal is the program's: stopped
    // or in the background, the shell's screen is left alone until the continue redraws.
    void Rajzol() {
        if (!vanModell_ || lezarva_) return;
        const auto [w, h] = Meret(ki_);
        const int kell = Rajzolo::UtolsoSor(modell_);
        JelKezeles::Tartas tartas;
        if (!JelKezeles::Sajat()) {
            rajzolo_.Ervenytelenit();
            return;
        }
        if (w < Kepernyo::Szelesseg || (h < kell && !kovet_)) {
            if (!kicsi_ || w != kicsiW_ || h != kicsiH_ || kell != kicsiKell_) {
                MindetIr(ki_,
                         ti_.Torles() + HelyiSzoveg("A terminál túl kicsi: legalább " +
                                                    std::to_string(Kepernyo::Szelesseg) + " × " +
                                                    std::to_string(kell) + " kell, most " +
                                                    std::to_string(w) + " × " + std::to_string(h) + "."));
                kicsi_ = true;
                kicsiW_ = w;
                kicsiH_ = h;
                kicsiKell_ = kell;
                rajzolo_.Ervenytelenit();
            }
            jelek_.KilepesBeallit(SimaKilepes());
            return;
        }
        if (kicsi_) rajzolo_.Ervenytelenit();
        kicsi_ = false;
        elso_ = std::max(1, kell - h + 1);
        MindetIr(ki_, rajzolo_.Frissit(modell_, w, h, elso_));
        jelek_.KilepesBeallit(rajzolo_.Kilepes(modell_, elso_) + ti_.BillentyuzetKi());
    }

    // Leaving a terminal that shows the notice: the screen's rows as plain lines instead.
    std::string SimaKilepes() const {
        return ti_.Torles() + rajzolo_.SimaSorok(modell_) + ti_.BillentyuzetKi();
    }

    void Beolvas() {
        std::uint8_t puffer[4096];
        const ssize_t n = read(be_, puffer, sizeof puffer);
        if (n > 0) {
            if (Ora::now() - utolsoBajt_ >= kEscVaras) dekoder_.Hezag();
            for (ssize_t i = 0; i < n; ++i) dekoder_.Bajt(puffer[i]);
            utolsoBajt_ = Ora::now();
            JelKezeles::BemenetJott();
            JelKezeles::Olvasatlan(dekoder_.VanKimenet());
        } else if (n == 0 || errno == EIO) {  // the terminal went away
            dekoder_.Idotullepes();
            bemenetVege_ = true;
        } else if (errno != EINTR && errno != EAGAIN) {
            throw std::system_error(errno, std::generic_category(), "olvasás a terminálról");
        }
    }

    // An incomplete sequence whose wait has run out ends; true when that gave codes.
    bool Kesett() {
        if (!dekoder_.Fuggoben() || Ora::now() - utolsoBajt_ < kEscVaras) return false;
        dekoder_.Idotullepes();
        return dekoder_.VanKimenet();
    }

    // The screen stays as it is (a too-small terminal gets the screen's rows as plain
    // lines instead of the notice), the shell's prompt comes below it, the modes go back.
    std::error_code Lezar() noexcept {
        if (lezarva_) return {};
        lezarva_ = true;
        std::string ki;
        try {
            if (!vanModell_)
                ki = ti_.BillentyuzetKi();
            else
                ki = kicsi_ ? SimaKilepes() : rajzolo_.Kilepes(modell_, elso_) + ti_.BillentyuzetKi();
        } catch (...) {
            ki = "\r\n";  // out of memory: at least the modes go back
        }
        return jelek_.Visszaad(ki);
    }

    int be_, ki_;
    Terminfo ti_;
    Karakterkeszlet kk_;
    Rajzolo rajzolo_;
    KulcsDekoder dekoder_;
    termios eredeti_;
    JelKezeles jelek_;
    Kepernyo modell_;
    bool vanModell_ = false;
    bool kicsi_ = false;
    bool kovet_ = false;  // the dialogue: a short terminal shows the rows up to the cursor
    int elso_ = 1;        // the screen's row at the terminal's top
    int kicsiW_ = -1, kicsiH_ = -1, kicsiKell_ = -1;
    bool bemenetVege_ = false;  // read() found the end; the codes before it still count
    bool vege_ = false;         // Olvas has reported the end
    Ora::time_point utolsoBajt_{};
    bool lezarva_ = false;
};

}  // namespace
}  // namespace zorvanto::text::terminal

namespace zorvanto::text {

std::unique_ptr<Eszkoz> TerminalEszkozNyit(int be, int ki) {
    if (isatty(be) == 0 || isatty(ki) == 0)
        throw std::runtime_error("a szabványos bemenet és kimenet nem terminál");
    return std::make_unique<terminal::TerminalEszkoz>(be, ki);
}

}  // namespace zorvanto::text
