#include "text/terminal/Rajzolo.h"

#include <algorithm>

#include "text/kepernyo/Cp437.h"

namespace zorvanto::text::terminal {

std::string Rajzolo::Frissit(const Kepernyo& k, int w, int h) {
    if (ervenyes_ && k.Valtozat() == valtozat_) return {};

    // The bottom-right cell of a terminal that scrolls when it is written stays undrawn:
    // a screen that jumped up a row would be worse than one missing character.
    const bool sarok_kihagy = ti_.SarokGorget() && w == Kepernyo::Szelesseg && h <= Kepernyo::Magassag;
    // A shorter terminal shows the rows it has; the caller makes sure that the rows below
    // hold nothing.
    const int sorok = std::min(h, Kepernyo::Magassag);

    std::string ki;
    const bool teljes = !ervenyes_;
    if (teljes) {
        ki = ti_.Torles();
        for (auto& sor : lathato_) sor.fill(' ');  // what a cleared screen shows
        kurzor_x_ = kurzor_y_ = 0;
    }
    for (int y = 1; y <= sorok; ++y) {
        auto& lathato = lathato_[y - 1];
        int elso = 0, utolso = 0;
        for (int x = 1; x <= Kepernyo::Szelesseg; ++x) {
            if (sarok_kihagy && y == h && x == Kepernyo::Szelesseg) continue;
            if (k.Cella(x, y) == lathato[x - 1]) continue;
            if (elso == 0) elso = x;
            utolso = x;
        }
        if (elso == 0) continue;
        ki += ti_.Kurzor(elso, y);
        for (int x = elso; x <= utolso; ++x) {
            lathato[x - 1] = k.Cella(x, y);
            ki += Cp437Utf8(lathato[x - 1]);
        }
        kurzor_x_ = 0;  // the terminal's cursor moved
    }
    if (kurzor_x_ != k.WhereX() || kurzor_y_ != k.WhereY()) {
        ki += ti_.Kurzor(k.WhereX(), k.WhereY());
        kurzor_x_ = k.WhereX();
        kurzor_y_ = k.WhereY();
    }
    ervenyes_ = true;
    valtozat_ = k.Valtozat();
    return ki;
}

int Rajzolo::UtolsoSor(const Kepernyo& k) noexcept {
    for (int y = Kepernyo::Magassag; y > k.WhereY(); --y)
        if (k.Sor(y).find_first_not_of(' ') != std::string_view::npos) return y;
    return k.WhereY();
}

std::string Rajzolo::Kilepes(const Kepernyo& k) const {
    return ti_.Kurzor(1, UtolsoSor(k)) + "\r\n";
}

std::string Rajzolo::SimaSorok(const Kepernyo& k) {
    std::string ki;
    for (int y = 1; y <= UtolsoSor(k); ++y) {
        const std::string_view sor = k.Sor(y);
        ki += Cp437SorUtf8(sor.substr(0, sor.find_last_not_of(' ') + 1));
        ki += "\r\n";
    }
    return ki;
}

}  // namespace zorvanto::text::terminal
