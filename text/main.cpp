// zorvanto-text: on a terminal it runs live; with piped input or output it writes a
// transcript of its screens. ZORVANTO_WORKERS sets how many threads the experiments use.
// Exit status 0 after a complete run, 1 when the input ended first, 2 on any other error
// (a bad ZORVANTO_WORKERS among them).
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

#include "core/Munkasok.h"
#include "text/atirat/AtiratEszkoz.h"
#include "text/konzol/Eszkoz.h"
#include "text/konzol/Konzol.h"
#include "text/program/Parancssor.h"
#include "text/program/Program.h"
#include "text/terminal/TerminalEszkoz.h"

namespace {

std::unique_ptr<zorvanto::text::Eszkoz> EszkozNyit() {
    using namespace zorvanto::text;
    if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
        try {
            return TerminalEszkozNyit();
        } catch (const KurzorNelkul& e) {
            // The plainest terminals and editors' shells still get the program, as a transcript.
            std::cerr << "zorvanto-text: " << e.what() << ", ezért átiratot ír.\n";
        }
    }
    // A reader that goes away early must end the program with a message, not silently by
    // the signal: ignored, it makes the write fail, which the transcript device reports.
    std::signal(SIGPIPE, SIG_IGN);
    return std::make_unique<AtiratEszkoz>(STDIN_FILENO, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorvanto::text;
    if (const auto allapot = ParancssorKezel({argv, static_cast<std::size_t>(argc)}, std::cout, std::cerr))
        return *allapot;
    // The device is torn down (the terminal restored) before anything goes to stderr.
    std::unique_ptr<Eszkoz> eszkoz;
    try {
        // Read before the terminal is taken over, so that a bad value leaves it untouched.
        const int munkasok =
            zorvanto::MunkasszamBeallitasbol("ZORVANTO_WORKERS", std::getenv("ZORVANTO_WORKERS"));
        eszkoz = EszkozNyit();
        Konzol konzol(*eszkoz);
        Program program(konzol, munkasok);
        program.Futtat();
        konzol.Befejez();
        eszkoz.reset();
        return 0;
    } catch (const BemenetVege&) {
        eszkoz.reset();
        std::cerr << "zorvanto-text: a bemenet véget ért, a program leáll.\n";
        return 1;
    } catch (const std::exception& e) {
        eszkoz.reset();
        std::cerr << "zorvanto-text: " << e.what() << '\n';
        return 2;
    }
}
