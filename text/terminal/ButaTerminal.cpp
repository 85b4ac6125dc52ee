#include "text/terminal/ButaTerminal.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "text/terminal/Jelek.h"
#include "text/terminal/Karakterkeszlet.h"
#include "text/terminal/KulcsDekoder.h"

namespace zorvanto::text::terminal {
namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::uint8_t kLf = 10;

termios Modok(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        throw std::system_error(errno, std::generic_category(), "a terminál módja nem olvasható");
    return t;
}

class ButaTerminal final : public Eszkoz {
public:
    ButaTerminal(int be, int ki)
        : be_(be),
          ki_(ki),
          kk_(Karakterkeszlet::Helyi({})),
          eredeti_(Modok(be)),
          jelek_(be, ki, eredeti_, eredeti_) {
        if (!kk_.Utf8()) dekoder_.EgyBajtos(kk_.Bemenet());
        jelek_.Nyers("");
        jelek_.KilepesBeallit("");
    }
    ~ButaTerminal() override {
        if (const std::error_code hiba = Lezar())
            HibaUzenet("zorvanto-text: a terminál nem állítható vissza", hiba.message());
    }
    ButaTerminal(const ButaTerminal&) = delete;
    ButaTerminal& operator=(const ButaTerminal&) = delete;

    void Mutat(const Kepernyo& k, Varakozas mire) override {
        if (mire == Varakozas::Sor || mire == Varakozas::Billentyu) {
            billentyu_ = mire == Varakozas::Billentyu;
            Kiir(k, false);
        } else if (mire == Varakozas::Szamolas) {
            Kiir(k, true);
        }
    }

    // At a key wait the first code of the line counts and the rest of it goes, line end and all.
    std::uint8_t Olvas() override {
        const std::uint8_t elso = Kod();
        if (std::exchange(billentyu_, false))
            for (std::uint8_t c = elso; c != kCr && c != kLf;) c = Kod();
        return elso;
    }

    // A terminal in its own line mode delivers nothing before Enter, and nothing can be
    // drawn meanwhile, so this waits as a pipe does.
    bool VanKod() override {
        if (!vege_ && !dekoder_.VanKimenet()) Beolvas();
        return true;
    }

    void Szunet(const Kepernyo& /*k*/, int ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }

    void Befejez(const Kepernyo& k) override {
        Kiir(k, false);
        if (const std::error_code hiba = Lezar())
            throw std::system_error(hiba, "a terminál nem állítható vissza");
    }

private:
    std::uint8_t Kod() {
        for (;;) {
            if (dekoder_.VanKimenet()) {
                const int kod = dekoder_.Kovetkezo();
                if (kod == KulcsDekoder::Vege) throw BemenetVege();
                if (kod == kCr || kod == kLf) SorKozepen(false);
                return static_cast<std::uint8_t>(kod);
            }
            if (vege_) throw BemenetVege();
            Beolvas();
        }
    }

    // One line of the terminal's line mode. An Enter that sends CR LF arrives as two line
    // ends at once (the terminal maps the CR): the empty line that came with another is
    // the same key press.
    void Beolvas() {
        const std::optional<std::string> sor = SorOlvas();
        if (!sor) return;
        for (char c : *sor) dekoder_.Bajt(static_cast<std::uint8_t>(c));
        if (!sor->empty() && sor->back() == '\n') {
            pollfd p{be_, POLLIN, 0};
            if (poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0) {
                const std::optional<std::string> utana = SorOlvas();
                if (utana && *utana != "\n")
                    for (char c : *utana) dekoder_.Bajt(static_cast<std::uint8_t>(c));
            }
        }
        dekoder_.Idotullepes();  // a whole line is there: an Esc at its end is the Esc key
    }

    // Nothing at the end of the input.
    std::optional<std::string> SorOlvas() {
        char puffer[4096];
        for (;;) {
            jelek_.Esemenyek();
            const ssize_t n = read(be_, puffer, sizeof puffer);
            if (n > 0) return std::string(puffer, static_cast<std::size_t>(n));
            if (n == 0 || errno == EIO) {
                vege_ = true;
                return std::nullopt;
            }
            if (errno != EINTR && errno != EAGAIN)
                throw std::system_error(errno, std::generic_category(), "olvasás a terminálról");
        }
    }

    // The rows new since the last time, or the whole screen from row 1 when it changed
    // above them; the row of the cursor up to the cursor, not ended. A computation's notice
    // ("Gondolkodom...") only shows its own row.
    void Kiir(const Kepernyo& k, bool csakSor) {
        if (elozo_ && elozo_->Valtozat() == k.Valtozat()) return;  // the screen on show already
        const int y = k.WhereY();
        std::string ki;
        int tol = 1;
        if (Folytatas(k)) {
            tol = elozoY_ + 1;
            if (sorKozepen_) ki += "\r\n";
        } else if (csakSor) {
            tol = y;
            if (sorKozepen_) ki += "\r\n";
        } else if (elozo_) {
            ki += sorKozepen_ ? "\r\n\r\n" : "\r\n";  // an empty row between two screens
        }
        for (int sor = tol; sor <= y; ++sor) {
            std::string_view bajtok = k.Sor(sor);
            bajtok = sor < y ? bajtok.substr(0, bajtok.find_last_not_of(' ') + 1)
                             : bajtok.substr(0, static_cast<std::size_t>(k.WhereX() - 1));
            for (char c : bajtok) ki += kk_.Kar(static_cast<std::uint8_t>(c));
            if (sor < y) ki += "\r\n";
        }
        {
            JelKezeles::Tartas tartas;
            if (JelKezeles::Sajat()) MindetIr(ki_, ki);
        }
        elozo_ = k;
        elozoY_ = y;
        elozoX_ = k.WhereX();
        SorKozepen(true);
    }

    // The screen only grew below the row last answered, whose prompt is still in place.
    bool Folytatas(const Kepernyo& k) const {
        if (!elozo_ || k.WhereY() <= elozoY_) return false;
        for (int sor = 1; sor < elozoY_; ++sor)
            if (k.Sor(sor) != elozo_->Sor(sor)) return false;
        const auto hossz = static_cast<std::size_t>(elozoX_ - 1);
        return k.Sor(elozoY_).substr(0, hossz) == elozo_->Sor(elozoY_).substr(0, hossz);
    }

    void SorKozepen(bool igen) {
        sorKozepen_ = igen;
        jelek_.KilepesBeallit(igen ? "\r\n" : "");
    }

    std::error_code Lezar() noexcept {
        if (lezarva_) return {};
        lezarva_ = true;
        return jelek_.Visszaad(sorKozepen_ ? "\r\n" : "");
    }

    int be_, ki_;
    Karakterkeszlet kk_;
    termios eredeti_;
    JelKezeles jelek_;
    KulcsDekoder dekoder_;
    std::optional<Kepernyo> elozo_;  // the screen as last written
    int elozoY_ = 0, elozoX_ = 0;
    bool sorKozepen_ = false;  // the terminal's cursor is behind a prompt, not at a row's start
    bool billentyu_ = false;   // the next read answers a key wait
    bool vege_ = false;
    bool lezarva_ = false;
};

}  // namespace
}  // namespace zorvanto::text::terminal

namespace zorvanto::text {

std::unique_ptr<Eszkoz> ButaTerminalNyit(int be, int ki) {
    return std::make_unique<terminal::ButaTerminal>(be, ki);
}

}  // namespace zorvanto::text
