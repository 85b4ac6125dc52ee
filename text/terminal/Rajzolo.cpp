#include "text/terminal/Rajzolo.h"

#include <algorithm>

namespace zorvanto::text::terminal {

std::string Rajzolo::Frissit(const Kepernyo& k, int w, int h, int elso) {
    if (ervenyes_ && k.Valtozat() == valtozat_ && elso == elso_) return {};

    // The bottom-right cell of a terminal that scrolls when it is written stays undrawn:
    // a screen that jumped up a row would be worse than one missing character.
    const bool sarokKihagy = ti_.SarokGorget() && w == Kepernyo::Szelesseg && h <= Kepernyo::Magassag;
    // A shorter terminal shows the rows it has; the caller makes sure that the rows below
    // hold nothing.
    const int sorok = std::min(h, Kepernyo::Magassag - elso + 1);

    std::string ki;
    const bool teljes = !ervenyes_;
    if (teljes) {
        ki = ti_.Torles();
        for (auto& sor : lathato_) sor.fill(' ');  // what a cleared screen shows
        kurzorX_ = kurzorY_ = 0;
    }
    for (int y = 1; y <= sorok; ++y) {
        auto& lathato = lathato_[y - 1];
        int eleje = 0, utolso = 0;
        for (int x = 1; x <= Kepernyo::Szelesseg; ++x) {
            if (sarokKihagy && y == h && x == Kepernyo::Szelesseg) continue;
            if (k.Cella(x, y + elso - 1) == lathato[x - 1]) continue;
            if (eleje == 0) eleje = x;
            utolso = x;
        }
        if (eleje == 0) continue;
        ki += ti_.Kurzor(eleje, y);
        for (int x = eleje; x <= utolso; ++x) {
            lathato[x - 1] = k.Cella(x, y + elso - 1);
            ki += kk_.Kar(lathato[x - 1]);
        }
        kurzorX_ = 0;  // the terminal's cursor moved
    }
    const int kurzorY = k.WhereY() - elso + 1;
    if (kurzorX_ != k.WhereX() || kurzorY_ != kurzorY) {
        ki += ti_.Kurzor(k.WhereX(), kurzorY);
        kurzorX_ = k.WhereX();
        kurzorY_ = kurzorY;
    }
    ervenyes_ = true;
    valtozat_ = k.Valtozat();
    elso_ = elso;
    return ki;
}

int Rajzolo::UtolsoSor(const Kepernyo& k) noexcept {
    for (int y = Kepernyo::Magassag; y > k.WhereY(); --y)
        if (k.Sor(y).find_first_not_of(' ') != std::string_view::npos) return y;
    return k.WhereY();
}

std::string Rajzolo::Kilepes(const Kepernyo& k, int elso) const {
    return ti_.Kurzor(1, UtolsoSor(k) - elso + 1) + "\r\n";
}

std::string Rajzolo::SimaSorok(const Kepernyo& k) const {
    std::string ki;
    for (int y = 1; y <= UtolsoSor(k); ++y) {
        const std::string_view sor = k.Sor(y);
        for (char c : sor.substr(0, sor.find_last_not_of(' ') + 1))
            ki += kk_.Kar(static_cast<std::uint8_t>(c));
        ki += "\r\n";
    }
    return ki;
}

}  // namespace zorvanto::text::terminal
