#include "text/konzol/Konzol.h"

#include "text/konzol/EgeszSzo.h"

namespace zorvanto::text {

void Konzol::Mutat(Varakozas mire) {
    eszkoz_.Mutat(kep_, mire);
    mutatott_ = kep_.Valtozat();
    mutatottMar_ = true;
}

void Konzol::MutatHaValtozott(Varakozas mire) {
    if (mutatottMar_ && kep_.Valtozat() == mutatott_) return;
    Mutat(mire);
}

std::optional<std::int32_t> Konzol::EgeszOlvas() {
    billentyuraVar_ = false;
    while (!sor_.KovetkezoSzo(hol_, szo_)) {
        sor_ = szerkeszto_.Olvas(kep_, [this](Varakozas mire) {
            if (mire == Varakozas::Sor)
                Mutat(mire);
            else
                MutatHaValtozott(mire);
            return eszkoz_.Olvas();
        });
        hol_ = 0;
    }
    const auto ertek = EgeszSzo(szo_);
    if (ertek) {
        sor_.Torol();
        hol_ = 0;
    }
    return ertek;
}

// The first test of a wait shows the screen as a key wait (the transcript takes its
// snapshot there); the spinner's later tests only show what changed.
bool Konzol::KeyPressed() {
    if (billentyuraVar_)
        MutatHaValtozott(Varakozas::Szunet);
    else
        Mutat(Varakozas::Billentyu);
    const bool van = eszkoz_.VanKod();
    billentyuraVar_ = !van;
    return van;
}

std::uint8_t Konzol::ReadKey() {
    if (!billentyuraVar_) MutatHaValtozott(Varakozas::Billentyu);
    billentyuraVar_ = false;
    return eszkoz_.Olvas();
}

void Konzol::Delay(int ms) {
    MutatHaValtozott(Varakozas::Szunet);
    eszkoz_.Szunet(kep_, ms);
}

}  // namespace zorvanto::text
