#include "text/program/Program.h"

#include <string_view>
#include <utility>

#include "core/Faktorialis.h"
#include "core/Szimulacio.h"
#include "text/kepernyo/Cp437Szoveg.h"
#include "text/program/Kiir.h"

namespace zorvanto::text {
namespace {

constexpr Cp437Szoveg kBeszurCim("Permutációk (Beillesztéses)");
constexpr Cp437Szoveg kMinKivCim("Permutációk (Minimumkiválasztásos)");
constexpr Cp437Szoveg kKombCim("Kombinációk");
constexpr std::string_view kGondolkodom = "Gondolkodom...";

// Writes the prompt and reads until an answer in 1..felso comes, writing the prompt again
// after each refused one. Read as 32 bits and range-checked before narrowing, so 65541 is
// refused, not taken as 5.
std::int16_t Kerdez(Konzol& konzol, std::string_view kerdes, std::int16_t felso) {
    for (;;) {
        konzol.Ir(kerdes);
        const auto v = konzol.EgeszOlvas();
        if (v && *v >= 1 && *v <= felso) return static_cast<std::int16_t>(*v);
    }
}

}  // namespace

void Program::Futtat() {
    Bekeres();
    Permutaciok();
    Kombinaciok();
}

void Program::Bekeres() {
    konzol_.Torol();
    konzol_.Ir("Zorvanto", 51);
    konzol_.Sorvege();
    Gyak_.Torol();
    N_ = Kerdez(konzol_, "N:", MaxN);
    K_ = Kerdez(konzol_, "K:", N_);
}

void Program::Permutaciok() {
    konzol_.GotoXY(1, konzol_.WhereY());
    konzol_.Ir(kGondolkodom);
    konzol_.Kijelez();
    PermElokeszit();
    PermFutas(false);
    Kiir(konzol_, kBeszurCim, N_, N_, Gyak_);

    // From the identity again, not from where the insertion experiment ended.
    PermElokeszit();
    PermFutas(true);
    Kiir(konzol_, kMinKivCim, N_, N_, Gyak_);
}

// One run of the core's trial loop with the pass fixed. It draws from a local copy of the
// generator, handed back afterwards: Rogzit's byte stores into Perm could otherwise alias the
// seed and keep it in memory through every draw.
void Program::PermFutas(bool minKiv) {
    LcgVeletlen gen = gen_;
    Szimulacio(
        Perm_.Hossz, gen, Gyak_, [minKiv] { return minKiv; },
        [this](TGyak& gyak, const TPermutacio& P) { Rogzit(gyak, P); });
    gen_ = gen;
}

void Program::PermElokeszit() {
    Gyak_.Torol();
    Perm_.Hossz = static_cast<std::uint8_t>(N_);
    KezdoPerm(Perm_.Elem, MaxN);
}

// The trial loop shuffles its own copy, which starts from the same identity as Perm; keeping
// Perm equal to it leaves the program's working permutation where the last trial put it.
void Program::Rogzit(TGyak& gyak, const TPermutacio& P) {
    const int hossz = Perm_.Hossz;
    for (int p = 1; p <= hossz; ++p) ++gyak(P[p], p);
    Perm_.Elem = P;
}

void Program::Kombinaciok() {
    konzol_.GotoXY(1, konzol_.WhereY());
    konzol_.Ir(kGondolkodom);
    konzol_.Kijelez();
    KombElokeszit();
    const std::int32_t total = KiserletSzam(N_);
    for (std::int32_t trial = 1; trial <= total; ++trial) {
        KombKeveres();
        KombRogzit();
    }
    Kiir(konzol_, kKombCim, Komb_.K, N_, Gyak_);
}

void Program::KombElokeszit() {
    Gyak_.Torol();
    Komb_.N = static_cast<std::uint8_t>(N_);
    Komb_.K = static_cast<std::uint8_t>(K_);
    KezdoPerm(Komb_.Elem, MaxN);
}

// Place j is taken with probability (choices left) / (places left), which makes every
// K-subset equally likely. x is a multiple of 2^-32 and q a fraction with denominator at most
// 9, so x < q decides the same in any floating type of double precision or wider.
// The trial works on local copies: byte stores into a member may alias anything, so the
// compiler would otherwise keep the generator's seed in memory through every draw.
void Program::KombKeveres() {
    LcgVeletlen gen = gen_;
    TPermutacio elem = Komb_.Elem;
    const int n = Komb_.N;
    const int k = Komb_.K;
    std::uint8_t chosen = 0;
    for (int j = 1; j <= n; ++j) {
        const double x = gen.VeletlenValos();
        const double q = static_cast<double>(k - chosen) / static_cast<double>(n - j + 1);
        if (x < q) {
            ++chosen;
            std::swap(elem[j], elem[chosen]);
        }
    }
    Komb_.Elem = elem;
    gen_ = gen;
}

void Program::KombRogzit() {
    for (int p = 1; p <= Komb_.K; ++p) ++Gyak_(Komb_.Elem[p], p);
}

}  // namespace zorvanto::text
