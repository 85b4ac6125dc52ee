/*
 * Turns a run's snapshot and the test of its table into finished Hungarian sentences, keeping
 * nothing between calls. The verdict and the numbers both take a TTablaProba from the caller, and
 * it has to belong to the same snapshot or the sentences contradict each other. The orders text
 * works from separate inputs: n, the trial count t and a histogram where hanyszor[k] is the number
 * of orders drawn exactly k times. Before the first run (n = 0) the run texts are empty, except
 * the verdict, which asks for an N.
 */
#include "lecke/ElemzesSzovegek.h"

#include <algorithm>
#include <cmath>

#include "core/Faktorialis.h"
#include "lecke/Iteletek.h"
#include "lecke/Nevek.h"
#include "lecke/Szamformak.h"
#include "stats/SorrendVarhato.h"

namespace zorvanto {

namespace {

// Each piece in turn onto s, with no temporary string between them.
template <class... T>
void Hozzafuz(std::string& s, const T&... reszek) {
    (s.append(reszek), ...);
}

// Past this many times an order was drawn the rows are summed into one.
constexpr std::int64_t kLegtobbSor = 9;

}  // namespace

std::string IteletSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba) {
    // proba is not read on this path, so its contents do not matter before the first run.
    if (allapot.n <= 0) return "Még nincs futás. Írj be egy N-et a főablakban, és nyomj Entert.";
    return IteletMondat(proba, TIteletForma::Elemzes);
}

std::string FutasSzoveg(const TFutasAllapot& allapot) {
    if (allapot.n <= 0) return {};
    const std::int64_t osszes = KiserletSzam(allapot.n);
    // A trial adds one to each column, spread over n cells, so a cell expects rogzitett / n. At N
    // = 3, 12 trials give 4 without decimals and 13 give 4,3 with one.
    return "N = " + std::to_string(allapot.n) + ", " +
           std::string(ModszerNev(allapot.minKiv ? TModszer::MinKiv : TModszer::Beszur)) + ": " +
           Egesz(allapot.rogzitett) + " / " + Egesz(osszes) + " húzás " +
           (allapot.fut ? "(a futás még tart)" : "(kész)") + ". Egy cellában várható: " +
           Tizedes(static_cast<double>(allapot.rogzitett) / allapot.n,
                   allapot.rogzitett % allapot.n ? 1 : 0) +
           ".";
}

std::string SzamokSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba) {
    if (allapot.n <= 0) return {};
    std::string s = "Javított khi-négyzet: " + Tizedes(proba.statisztika, 2) +
                    ", szabadságfok: " + std::to_string(proba.szabadsagfok) + ", " + PSzoveg(proba.p) + ".";
    // Values and positions count from 1, so a zMaxErtek of 0 means there is no cell to name.
    if (proba.zMaxErtek > 0) {
        // Computed again for the named cell, so that the sentence can show the direction of the
        // deviation through its sign.
        const double z = ZErtek(allapot.gyak, allapot.n, allapot.rogzitett, proba.zMaxErtek, proba.zMaxHely);
        s += " Legnagyobb eltérés: " + std::to_string(proba.zMaxErtek) + ". érték, " +
             std::to_string(proba.zMaxHely) + ". hely, z = " + Elojeles(z) + ".";
    }
    // A whole run has 2·N! trials, so a cell expects at most 2·(N−1)!: that is 4 at N = 3, below
    // the 5 needed, but 12 at N = 4.
    if (proba.kevesAdat)
        s += " Ítélethez cellánként legalább 5 várható húzás kell; N = 1, 2 és 3 esetén egy egész "
             "futás sem ad ennyit.";
    s += " (A javított érték a szokásos khi-négyzet (N−1)/N-szerese, mert minden húzás minden "
         "sorba és minden oszlopba pontosan egyet tesz.)";
    return s;
}

// The limits 0,01 and 0,001 are plain text here; if the bands used by Itelet change, this
// explanation does not follow by itself.
std::string PMagyarazat() {
    return "Mit jelent a p? Egy egyenletes húzás táblázata is eltér egy kicsit a várttól. A p megmondja, "
           "milyen "
           "gyakran adna egy egyenletes húzás legalább ekkora eltérést. Ha p legalább 0,01, az eltérés "
           "belefér "
           "a véletlenbe. 0,01 alatt gyanús, 0,001 alatt szinte biztos, hogy a húzás nem egyenletes. A nagy "
           "p "
           "nem bizonyítja, hogy a húzás egyenletes, csak azt, hogy ez a táblázat nem árul el hibát.";
}

TSorrendSzoveg SorrendSzoveg(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor) {
    TSorrendSzoveg sz;
    if (n <= 0) return sz;
    const std::int64_t osszes = Faktorialis(static_cast<std::uint8_t>(n));
    // Rows may run past the end of the histogram when only the expectation asks for them; such a k
    // was reached by no order and counts as 0.
    auto megfigyelt = [&](std::int64_t k) {
        return k < static_cast<std::int64_t>(hanyszor.size()) ? hanyszor[static_cast<std::size_t>(k)] : 0;
    };
    // As many rows as either the draws or the expectation need, the rest summed.
    std::int64_t utolso = static_cast<std::int64_t>(hanyszor.size()) - 1;
    while (utolso < kLegtobbSor && VarhatoSorrendek(n, t, utolso + 1) >= 0.5) ++utolso;
    // The expectation can raise utolso only up to kLegtobbSor, so summing happens only when some
    // order was really drawn more than 9 times. A histogram ending at 12 gives rows 0 to 8 and
    // then "9 vagy több"; one ending at 9 keeps a plain row 9.
    const std::int64_t sorok = std::min(utolso, kLegtobbSor);
    const bool osszevont = utolso > kLegtobbSor;

    const std::string cim = "<b>Sorrendek</b><br>Az 1…" + std::to_string(n) + " számok " + Egesz(osszes) +
                            " lehetséges sorrendje közül hányat hányszor húzott a program, "
                            "és mennyi várható egyenletes húzásnál:";
    std::string tabla =
        "<table cellspacing=0 cellpadding=3 "
        "border=1><tr><th>hányszor</th><th>sorrend</th><th>várható</th></tr>";
    std::string felolvasva = "Sorrendek, a lehetséges " + Egesz(osszes) + " közül:";
    double varhatoEddig = 0;
    for (std::int64_t k = 0; k <= sorok; ++k) {
        const bool utolsoSor = osszevont && k == sorok;
        // The summed row starts from zero because the loop below begins at j = k and would
        // otherwise count the orders drawn exactly k times twice.
        const std::uint64_t m = utolsoSor ? 0 : megfigyelt(k);
        const double v = utolsoSor ? 0 : VarhatoSorrendek(n, t, k);
        std::uint64_t mOssz = m;
        double vOssz = v;
        if (utolsoSor) {
            for (std::size_t j = static_cast<std::size_t>(k); j < hanyszor.size(); ++j) mOssz += hanyszor[j];
            // The remainder instead of a long tail of terms: the expected column then adds up to
            // N!, just as the orders themselves do.
            vOssz = static_cast<double>(osszes) - varhatoEddig;
        }
        varhatoEddig += vOssz;
        const std::string cimke = utolsoSor ? std::to_string(k) + " vagy több" : std::to_string(k);
        const std::string darab = Egesz(static_cast<std::int64_t>(mOssz));
        const std::string varhato = Tizedes(vOssz, 1);
        Hozzafuz(tabla, "<tr><td align=right>", cimke, "</td><td align=right>", darab,
                 "</td><td align=right>", varhato, "</td></tr>");
        Hozzafuz(felolvasva, " ", cimke, "-szor: ", darab, " sorrend, várható ", varhato, ".");
    }
    tabla += "</table>";
    const std::uint64_t latatlan = megfigyelt(0);
    const std::string sosem =
        "Sosem húzott sorrend: " + Egesz(static_cast<std::int64_t>(latatlan)) + " (" +
        Tizedes(100.0 * static_cast<double>(latatlan) / static_cast<double>(osszes), 1) +
        "\u00a0%), várható: " + Tizedes(VarhatoLatatlan(n, t), 1) + " (" +
        Tizedes(100.0 * VarhatoLatatlan(n, t) / static_cast<double>(osszes), 1) + "\u00a0%).";
    // Fixed wording about a whole run, whatever t is; the sentence before it holds the figures for
    // the trials made so far.
    const std::string megjegyzes =
        "Egyenletes húzásnál egy egész futás (2·N! húzás) után is a sorrendek kb. 13,5\u00a0%-a "
        "(az e⁻² része) még egyszer sem jött elő: ez nem hiba, hanem a véletlen természete.";
    // The unseen orders first, the remark beside their figure, the table after them.
    sz.tabla = cim + "<p>" + sosem + ' ' + megjegyzes + "</p>" + tabla;
    // Built from the same figures as the table but without its markup, so both forms have to be
    // changed together.
    sz.felolvasva = felolvasva + ' ' + sosem + ' ' + megjegyzes;
    return sz;
}

// The rogzitett test matters: a new TFutas sets its last permutation to the starting order, which
// would otherwise be shown as if it had been drawn.
std::string UtolsoSzoveg(const TFutasAllapot& allapot) {
    if (allapot.n <= 0 || allapot.rogzitett <= 0) return {};
    std::string s = "Utolsó permutáció: ";
    for (int p = 1; p <= allapot.n; ++p) {
        if (p > 1) s += ", ";
        s += std::to_string(allapot.utolso[p]);
    }
    return s;
}

std::string SzinMagyarazatSzoveg() {
    return "Piros: több húzás jutott a cellába, mint amennyi várható; kék: kevesebb; fehér: éppen annyi. "
           "A szín erőssége az eltérés nagysága, a véletlen szokásos ingadozásához (a szóráshoz) mérve: "
           "ez a z. Háromszoros ingadozásnál (z = ±3) a szín a legerősebb.";
}

// z to one digit, as the cell shows no finer; what rounds to 0 is said as "as expected".
std::string CellaLeiras(int ertek, int hely, double z) {
    std::string s = std::to_string(ertek) + ". érték, " + std::to_string(hely) + ". hely: ";
    if (std::fabs(z) < 0.05) return s + "z = 0: annyi, amennyi várható";
    // Here z rounds to at least 0,1 in size, so its sign can choose the words: 0.06 is "több",
    // −0.06 is "kevesebb".
    return s + "z = " + Tizedes(z, 1) + ": " + std::string(z > 0 ? kTobbAVartnal : kKevesebbAVartnal);
}

}  // namespace zorvanto
