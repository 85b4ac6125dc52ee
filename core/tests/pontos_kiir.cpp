// Prints the exact distributions for the Python model to check: for each method and each N
// on the command line, one line "pontos METHOD N SEQUENCES | counts by rank | table row by
// row", and for the naive swap one line "markov N | table" of the one card's walk.
#include <cstdio>
#include <cstdlib>

#include "core/PontosEloszlas.h"

int main(int argc, char** argv) {
    using namespace zorvanto;
    for (int a = 1; a < argc; ++a) {
        const int N = std::atoi(argv[a]);
        if (N < 1 || N > kPontosMaxN) return 2;
        for (const TModszer m : {TModszer::MinKiv, TModszer::Beszur, TModszer::Naiv, TModszer::Forgatas}) {
            const TPontosEloszlas e = PontosEloszlas(m, N);
            std::printf("pontos %s %d %lld |", ModszerKod(m).data(), N, static_cast<long long>(e.sorozatok));
            for (const std::int64_t c : e.sorrendek) std::printf(" %lld", static_cast<long long>(c));
            std::printf(" |");
            for (std::size_t v = 1; v <= static_cast<std::size_t>(N); ++v)
                for (std::size_t p = 1; p <= static_cast<std::size_t>(N); ++p)
                    std::printf(" %lld", static_cast<long long>(e.tabla[v][p]));
            std::printf("\n");
        }
        const TPontosTabla t = NaivMarkovTabla(N);
        std::printf("markov %d |", N);
        for (std::size_t v = 1; v <= static_cast<std::size_t>(N); ++v)
            for (std::size_t p = 1; p <= static_cast<std::size_t>(N); ++p)
                std::printf(" %lld", static_cast<long long>(t[v][p]));
        std::printf("\n");
    }
    return 0;
}
