// Prints the comparison runs for each N on the command line, with the default workers, for
// the Python model to check: one line per run (method, mode, seed, N, trials, distinct
// orders | last permutation | table row by row), and the first outputs of std::mt19937 for
// each seed, against which the model checks its own generator.
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/Munkasok.h"
#include "core/Osszevetes.h"

int main(int argc, char** argv) {
    for (const auto& f : zorvanto::kOsszevetesFutasok) {
        std::mt19937 g(f.mag);
        std::printf("mt19937 %u", f.mag);
        for (int i = 0; i < 5; ++i) std::printf(" %u", static_cast<unsigned>(g()));
        std::printf("\n");
    }
    for (int a = 1; a < argc; ++a) {
        const int N = std::atoi(argv[a]);
        if (N < 1 || N > zorvanto::kMaxN) return 2;
        const auto futasok = zorvanto::Osszevetes(N, zorvanto::AlapMunkasszam());
        if (!futasok) return 1;
        for (const auto& e : *futasok) {
            std::printf("futas %s %s %u %d %lld %llu |", zorvanto::ModszerKod(e.futas.modszer).data(),
                        zorvanto::ModKod(e.futas.mod).data(), e.futas.mag, e.n, static_cast<long long>(e.t),
                        static_cast<unsigned long long>(e.latott));
            for (int p = 1; p <= N; ++p) std::printf(" %d", e.utolso[p]);
            std::printf(" |");
            for (int v = 1; v <= N; ++v)
                for (int p = 1; p <= N; ++p) std::printf(" %d", e.gyak(v, p));
            std::printf("\n");
        }
    }
    return 0;
}
