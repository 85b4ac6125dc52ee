// A small program that drives the terminal device for its tests: a test pattern, then every
// code it reads shown from row 3 on (rows 3 to 5), and its prompt on row 10. Keys choose what it does next:
//   q  ends normally (Befejez)
//   b  "busy": makes no device call until the file <dir>/tovabb appears, then counts the
//      codes that were waiting and shows the count on row 7
//   p  spins like the report's prompt (VanKod and Szunet) until a key comes
//   x  throws an exception through the device's owner
//   a  aborts
//   s  crashes: writes to a page it may not touch
// Usage: terminal_proba <dir>; its pid goes to <dir>/pid once the pattern is shown.
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "text/kepernyo/Kepernyo.h"
#include "text/konzol/Eszkoz.h"
#include "text/terminal/TerminalEszkoz.h"

namespace {

using zorvanto::text::Eszkoz;
using zorvanto::text::Kepernyo;
using zorvanto::text::Varakozas;

// A page without access: writing there faults in the kernel (a null pointer would be caught
// by the undefined-behaviour sanitizer first, which exits without a signal).
volatile int* Tilos() {
    void* lap = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (lap == MAP_FAILED) std::abort();
    return static_cast<volatile int*>(lap);
}

void Minta(Kepernyo& k) {
    k.Torol();
    k.Ir(
        "Pr\xa2"
        "ba: \x82 \xa0 \xa2 \x94 \x81 \xb1 \xc9\xcd\xbb \x01");  // Próba: é á ó ö ü ▒ ╔═╗ ☺
    k.GotoXY(71, 24);
    k.Ir("als\xa2 sor!!");  // reaches column 80
}

class Proba {
public:
    Proba(Eszkoz& e, std::filesystem::path mappa) : e_(e), mappa_(std::move(mappa)) {}

    int Futtat() {
        Minta(k_);
        Kodok();
        e_.Mutat(k_, Varakozas::Billentyu);
        std::ofstream(mappa_ / "pid") << getpid() << '\n';
        for (;;) {
            k_.GotoXY(1, 10);
            k_.Ir("> ");
            e_.Mutat(k_, Varakozas::Billentyu);
            const std::uint8_t kod = Olvas();
            if (kod == 'q') {
                e_.Befejez(k_);
                return 0;
            }
            if (kod == 'b') Dolgozik();
            if (kod == 'p') Porog();
            if (kod == 'x') throw std::runtime_error("a próba hibát dobott");
            if (kod == 'a') std::abort();
            if (kod == 's') *Tilos() = 1;
        }
    }

private:
    std::uint8_t Olvas() {
        const std::uint8_t kod = e_.Olvas();
        kodok_ += ' ';
        kodok_ += std::to_string(kod);
        // The second part of a two-part key must be waiting at once.
        if (kod == 0 && !e_.VanKod()) kodok_ += "!";
        Kodok();
        return kod;
    }

    void Kodok() {
        if (kodok_.size() > 200) kodok_ = " ...";
        k_.GotoXY(1, 3);
        k_.Ir(std::string(240, ' '));
        k_.GotoXY(1, 3);
        k_.Ir(
            "k\xa2"
            "dok:" +
            kodok_);
    }

    void Dolgozik() {
        k_.GotoXY(1, 6);
        k_.Ir("dolgozom");
        e_.Mutat(k_, Varakozas::Billentyu);
        const auto jel = mappa_ / "tovabb";
        // Bounded, so a broken test cannot leave it running.
        for (int i = 0; i < 3000 && !std::filesystem::exists(jel); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        int varakozott = 0;
        while (e_.VanKod()) {
            Olvas();
            ++varakozott;
        }
        k_.GotoXY(1, 7);
        k_.Ir("v\xa0rakozott: " + std::to_string(varakozott) + "  ");
    }

    void Porog() {
        static constexpr char kJelek[] = {'|', '/', '-', '\\'};
        int i = 0;
        k_.GotoXY(1, 8);
        k_.Ir("p\x94r\x94g:  ");
        while (!e_.VanKod()) {
            k_.GotoXY(8, 8);
            e_.Szunet(k_, 50);
            i = (i + 1) % 4;
            k_.Ir(std::string(1, kJelek[i]));
        }
        Olvas();
    }

    Eszkoz& e_;
    std::filesystem::path mappa_;
    Kepernyo k_;
    std::string kodok_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "használat: terminal_proba <mappa>\n";
        return 2;
    }
    std::unique_ptr<Eszkoz> e;
    try {
        e = zorvanto::text::TerminalEszkozNyit(STDIN_FILENO, STDOUT_FILENO);
        Proba p(*e, argv[1]);
        return p.Futtat();
    } catch (const zorvanto::text::BemenetVege& v) {
        e.reset();
        std::cerr << "proba: " << v.what() << '\n';
        return 1;
    } catch (const std::exception& x) {
        e.reset();
        std::cerr << "proba: " << x.what() << '\n';
        return 2;
    }
}
