/*
 * Turns the recorded draws of one shuffle into a list of steps, each holding the whole row as it
 * stands after its draw. The stepper then only moves an index over that list, so going back undoes
 * nothing and draws nothing. The generator advances only when a new shuffle is recorded.
 */
#include "core/Lepesenkent.h"

#include <stdexcept>

namespace zorvanto {

TLepes LepesAlkalmaz(TModszer m, const TPermutacio& P, int N, int index, THuzas huzas) noexcept {
    TLepes l;
    l.huzas = huzas;
    l.utana = P;
    const int d = static_cast<int>(huzas.ertek);
    switch (m) {
        case TModszer::MinKiv:
            l.i = index + 1;
            l.j = d + l.i;
            Csere(l.utana[l.i], l.utana[l.j]);
            l.elsoErintett = l.i;
            l.utolsoErintett = l.j;
            break;
        case TModszer::Naiv:
            l.i = index + 1;
            // The draw covers all N places, so j may lie below i; the two touched places are then
            // not in ascending order.
            l.j = d + 1;
            Csere(l.utana[l.i], l.utana[l.j]);
            l.elsoErintett = l.i;
            l.utolsoErintett = l.j;
            break;
        case TModszer::Beszur: {
            l.i = index + 2;
            l.j = d + 1;
            // Element i is saved first, because the shift writes place i. With i = 4 and d = 1,
            // places 2..3 move to 3..4 and the element lands in place 2.
            const std::uint8_t elem = l.utana[l.i];
            Eltol(l.utana, l.j, l.i - 1);
            l.utana[l.j] = elem;
            l.elsoErintett = l.j;
            l.utolsoErintett = l.i;
            break;
        }
        case TModszer::Forgatas:
            l.i = 1;
            l.j = d;
            // Reads from P, not from the row being overwritten. For N = 5 and d = 2, place 1 takes
            // P[3] and place 4 wraps round to P[1].
            for (int p = 1; p <= N; ++p) l.utana[p] = P[(p - 1 + d) % N + 1];
            l.elsoErintett = 1;
            l.utolsoErintett = N;
            break;
    }
    return l;
}

namespace reszlet {

TKeveresFelvetel Felbont(TModszer m, const TPermutacio& elotte, int N, const std::vector<THuzas>& huzasok,
                         const TPermutacio& vegso) {
    TKeveresFelvetel f;
    f.modszer = m;
    f.n = N;
    f.elotte = elotte;
    f.vegso = vegso;
    f.lepesek.reserve(huzasok.size());
    TPermutacio sor = elotte;
    for (std::size_t k = 0; k < huzasok.size(); ++k) {
        f.lepesek.push_back(LepesAlkalmaz(m, sor, N, static_cast<int>(k), huzasok[k]));
        sor = f.lepesek.back().utana;
    }
    // The replayed moves are the method's definition; the core's pass is the same moves made
    // fast. Should they ever part, the steps would teach something the trials do not do.
    for (int p = 1; p <= N; ++p)
        if (sor[p] != vegso[p])
            throw std::logic_error("the steps of the shuffle left another row than the pass");
    return f;
}

}  // namespace reszlet

TLepesenkent::TLepesenkent(TModszer m, int N, std::uint32_t mag) : gen_(mag) {
    if (N < 2 || N > kMaxN) throw std::invalid_argument("N is out of 2..10");
    felvetel_.modszer = m;
    felvetel_.n = N;
    UjKeveres();
    // UjKeveres has just counted the first shuffle, which has none before it.
    sorszam_ = 0;
}

const TPermutacio& TLepesenkent::Sor() const noexcept {
    return index_ == 0 ? felvetel_.elotte : felvetel_.lepesek[static_cast<std::size_t>(index_ - 1)].utana;
}

const TLepes* TLepesenkent::UtolsoLepes() const noexcept {
    // The pointer goes into the current recording, so it does not outlive the next UjKeveres.
    return index_ == 0 ? nullptr : &felvetel_.lepesek[static_cast<std::size_t>(index_ - 1)];
}

bool TLepesenkent::Lep() noexcept {
    if (Kesz()) return false;
    ++index_;
    return true;
}

bool TLepesenkent::Vissza() noexcept {
    if (index_ == 0) return false;
    --index_;
    return true;
}

void TLepesenkent::UjKeveres() {
    TPermutacio P;
    KezdoPerm(P, felvetel_.n);
    // If this throws, the old recording and index stay, but gen_ may already have advanced.
    felvetel_ = Felvesz(felvetel_.modszer, P, felvetel_.n, gen_);
    index_ = 0;
    ++sorszam_;
}

}  // namespace zorvanto
