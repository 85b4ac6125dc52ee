/*
 * Formats the page's state as report lines without changing it. The exact view's lines depend on a
 * pairing by position: permutations are generated in the order in which e.sorrendek is indexed.
 */
#include "lecke/LepesSor.h"

#include <algorithm>

namespace zorvanto {

namespace {

std::string Vesszovel(const TPermutacio& P, int N) {
    std::string s;
    for (int p = 1; p <= N; ++p) s += (p > 1 ? "," : "") + std::to_string(P[p]);
    return s;
}

}  // namespace

std::string LepesSor(const TLepesenkent& l) {
    // Null before the first step, which is why the last field can be "-".
    const TLepes* lepes = l.UtolsoLepes();
    return "lepes: " + std::string(ModszerKod(l.Modszer())) + ' ' + std::to_string(l.N()) + ' ' +
           std::to_string(l.Index()) + ' ' + Vesszovel(l.Sor(), l.N()) + ' ' +
           (lepes ? std::to_string(lepes->huzas.ertek) : std::string("-"));
}

std::string LejatszasSor(bool fut, int ms) {
    return std::string("lepes-lejatszas: ") + (fut ? "fut " : "all ") + std::to_string(ms);
}

std::vector<std::string> PontosSorok(const TPontosEloszlas& e) {
    std::vector<std::string> sorok;
    TPermutacio P;
    KezdoPerm(P, e.n);
    std::size_t r = 0;
    const std::string eleje =
        "lepes-pontos: " + std::string(ModszerKod(e.modszer)) + ' ' + std::to_string(e.n) + ' ';
    // Starting from the ascending row, next_permutation visits all n! orders once and then returns
    // false, so r runs from 0 to n! − 1. Element 0 of elem stays outside the range because
    // positions count from 1.
    do {
        sorok.push_back(eleje + Vesszovel(P, e.n) + ' ' + std::to_string(e.sorrendek[r++]) + ' ' +
                        std::to_string(e.sorozatok));
    } while (std::next_permutation(P.elem.begin() + 1, P.elem.begin() + 1 + e.n));
    return sorok;
}

}  // namespace zorvanto
