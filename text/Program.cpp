#include "text/Program.h"

#include <string_view>
#include <utility>

#include "core/Faktorialis.h"
#include "core/Szimulacio.h"
#include "text/Kiir.h"

namespace zorvanto::text {
namespace {

// Code page 437: á 0xA0, ó 0xA2, é 0x82 (split literals keep a hex escape from taking the
// letters after it).
constexpr std::string_view kBeszurCim =
    "Permut\xA0"
    "ci\xA2"
    "k (Beilleszt\x82"
    "ses)";
constexpr std::string_view kMinKivCim =
    "Permut\xA0"
    "ci\xA2"
    "k (Minimumkiv\xA0"
    "laszt\xA0"
    "sos)";
constexpr std::string_view kKombCim =
    "Kombin\xA0"
    "ci\xA2"
    "k";
constexpr std::string_view kGondolkodom = "Gondolkodom...";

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
    // Read as 32 bits and range-checked before narrowing, so 65541 is refused, not taken as 5.
    for (;;) {
        konzol_.Ir("N:");
        const auto v = konzol_.EgeszOlvas();
        if (v && *v >= 1 && *v <= MaxN) {
            N_ = static_cast<std::int16_t>(*v);
            break;
        }
    }
    for (;;) {
        konzol_.Ir("K:");
        const auto v = konzol_.EgeszOlvas();
        if (v && *v >= 1 && *v <= N_) {
            K_ = static_cast<std::int16_t>(*v);
            break;
        }
    }
}

void Program::Permutaciok() {
    const auto rogzit = [this](TGyak& gyak, const TPermutacio& P) { Rogzit(gyak, P); };

    konzol_.GotoXY(1, konzol_.WhereY());
    konzol_.Ir(kGondolkodom);
    PermElokeszit();
    Szimulacio(
        Perm_.Hossz, gen_, Gyak_, [] { return false; }, rogzit);
    Kiir(konzol_, kBeszurCim, N_, N_, Gyak_);

    // From the identity again, not from where the insertion experiment ended.
    PermElokeszit();
    Szimulacio(
        Perm_.Hossz, gen_, Gyak_, [] { return true; }, rogzit);
    Kiir(konzol_, kMinKivCim, N_, N_, Gyak_);
}

void Program::PermElokeszit() {
    Gyak_.Torol();
    Perm_.Hossz = static_cast<std::uint8_t>(N_);
    KezdoPerm(Perm_.Elem, MaxN);
}

// The trial loop shuffles its own copy, which starts from the same identity as Perm; keeping
// Perm equal to it leaves the program's working permutation where the last trial put it.
void Program::Rogzit(TGyak& gyak, const TPermutacio& P) {
    for (int p = 1; p <= Perm_.Hossz; ++p) Perm_.Elem[p] = P[p];
    for (int p = 1; p <= Perm_.Hossz; ++p) ++gyak(Perm_.Elem[p], p);
}

void Program::Kombinaciok() {
    konzol_.GotoXY(1, konzol_.WhereY());
    konzol_.Ir(kGondolkodom);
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
void Program::KombKeveres() {
    std::uint8_t chosen = 0;
    for (std::uint8_t j = 1; j <= Komb_.N; ++j) {
        const double x = gen_.VeletlenValos();
        const double q = static_cast<double>(Komb_.K - chosen) / static_cast<double>(Komb_.N - j + 1);
        if (x < q) {
            ++chosen;
            std::swap(Komb_.Elem[j], Komb_.Elem[chosen]);
        }
    }
}

void Program::KombRogzit() {
    for (int p = 1; p <= Komb_.K; ++p) ++Gyak_(Komb_.Elem[p], p);
}

}  // namespace zorvanto::text
