#include "text/program/Program.h"

#include <string_view>

#include "core/CsendesFolytatas.h"
#include "core/Faktorialis.h"
#include "core/KombFolytatas.h"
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

// One run of the core's trial loop with the pass fixed, replayed in parallel blocks.
void Program::PermFutas(bool minKiv) {
    CsendesFolytatas(Perm_.Hossz, minKiv, gen_, Gyak_, Perm_.Elem, KiserletSzam(N_), munkasok_);
}

void Program::PermElokeszit() {
    Gyak_.Torol();
    Perm_.Hossz = static_cast<std::uint8_t>(N_);
    KezdoPerm(Perm_.Elem, MaxN);
}

void Program::Kombinaciok() {
    konzol_.GotoXY(1, konzol_.WhereY());
    konzol_.Ir(kGondolkodom);
    konzol_.Kijelez();
    KombElokeszit();
    KombFolytatas(Komb_.N, Komb_.K, gen_, Gyak_, Komb_.Elem, KiserletSzam(N_), munkasok_);
    Kiir(konzol_, kKombCim, Komb_.K, N_, Gyak_);
}

void Program::KombElokeszit() {
    Gyak_.Torol();
    Komb_.N = static_cast<std::uint8_t>(N_);
    Komb_.K = static_cast<std::uint8_t>(K_);
    KezdoPerm(Komb_.Elem, MaxN);
}

}  // namespace zorvanto::text
