#include "lecke/ElemzesSzovegek.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Faktorialis.h"
#include "lecke/Iteletek.h"
#include "lecke/Nevek.h"
#include "lecke/Szamformak.h"
#include "lecke/Szoalak.h"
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

constexpr std::string_view kKotott = kKotottSzokoz;

// Closer to the expectation than one standard deviation a cell counts as about as expected.
constexpr double kKozel = 1.0;

constexpr std::string_view kKovetkezoCsendes = "A következő futás csendes lesz.";

}  // namespace

std::string IteletSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba) {
    if (allapot.n <= 0) return "Még nincs futás. Írj be egy N-et a főablakban, és nyomj Entert.";
    return IteletMondat(proba, TIteletForma::Elemzes);
}

std::string FutasSzoveg(const TFutasAllapot& allapot) {
    if (allapot.n <= 0) return allapot.kovetkezoCsendes ? std::string(kKovetkezoCsendes) : std::string();
    const std::int64_t osszes = KiserletSzam(allapot.n);
    std::string s = Kotve("N = " + std::to_string(allapot.n)) + ", " +
                    std::string(ModszerNev(allapot.minKiv ? TModszer::MinKiv : TModszer::Beszur)) + ": ";
    if (allapot.fut || allapot.rogzitett != osszes)
        Hozzafuz(s, Egesz(allapot.rogzitett), " húzás ", Nevelo(osszes), " ", Bol(osszes),
                 allapot.fut ? " (a futás még tart)." : ".");
    else
        Hozzafuz(s, "mind ", Nevelo(osszes), " ", Egesz(osszes), " húzás kész.");
    Hozzafuz(
        s, " Cellánként várható: ",
        Tizedes(static_cast<double>(allapot.rogzitett) / allapot.n, allapot.rogzitett % allapot.n ? 1 : 0),
        ".");
    if (allapot.kovetkezoCsendes) Hozzafuz(s, " ", kKovetkezoCsendes);
    return s;
}

std::string SzamokSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba) {
    if (allapot.n <= 0) return {};
    std::string s = "Javított khi-négyzet: " + Tizedes(proba.statisztika, 2) +
                    "; szabadságfok: " + std::to_string(proba.szabadsagfok) + "; " + Kotve(PSzoveg(proba.p)) +
                    ".";
    if (proba.zMaxErtek > 0) {
        const double z = ZErtek(allapot.gyak, allapot.n, allapot.rogzitett, proba.zMaxErtek, proba.zMaxHely);
        Hozzafuz(s, " Legnagyobb eltérés: ", Nevelo(proba.zMaxErtek), " ", Jelzo(proba.zMaxErtek), " szám ",
                 Nevelo(proba.zMaxHely), " ", std::to_string(proba.zMaxHely), ".", kKotott, "helyen (",
                 Kotve("z = " + Elojeles(z)), ").");
    }
    if (proba.kevesAdat)
        s += " Ítélethez cellánként legalább 5 várható húzás kell; N = 1, 2 és 3 esetén egy egész "
             "futás sem ad ennyit.";
    s += " A szokásos khi-négyzetet (N−1)/N-nel szorozzuk, mert a cellák nem függetlenek: minden húzás "
         "minden sorba és minden oszlopba pontosan egyet tesz.";
    return s;
}

std::string PMagyarazat() {
    return "Mit jelent a p? Egy egyenletes húzás táblázata is eltér kicsit a várttól. A p megmondja, "
           "egyenletes húzásnál milyen gyakran jönne ki legalább ekkora eltérés. Ha p legalább 0,01, az "
           "eltérés belefér a véletlenbe. 0,01 alatt az eltérés gyanús: egyenletes húzásnál száz futásból "
           "legfeljebb egyszer jön ki ekkora; 0,001 alatt ezerből legfeljebb egyszer, ilyenkor joggal "
           "gondoljuk, hogy a húzás nem egyenletes. A nagy p nem bizonyítja, hogy a húzás egyenletes: csak "
           "annyit jelent, hogy ez a táblázat nem árul el hibát. Futás közben a p folyamatosan változik; az "
           "ítélet a futás végén számít.";
}

TSorrendSzoveg SorrendSzoveg(int n, std::int64_t t, const std::vector<std::uint64_t>& hanyszor) {
    TSorrendSzoveg sz;
    if (n <= 0) return sz;
    const std::int64_t osszes = Faktorialis(static_cast<std::uint8_t>(n));
    auto megfigyelt = [&](std::int64_t k) {
        return k < static_cast<std::int64_t>(hanyszor.size()) ? hanyszor[static_cast<std::size_t>(k)] : 0;
    };
    // As many rows as either the draws or the expectation need, the rest summed.
    std::int64_t utolso = static_cast<std::int64_t>(hanyszor.size()) - 1;
    while (utolso < kLegtobbSor && VarhatoSorrendek(n, t, utolso + 1) >= 0.5) ++utolso;
    const std::int64_t sorok = std::min(utolso, kLegtobbSor);
    const bool osszevont = utolso > kLegtobbSor;

    if (n == 1) {
        sz.tabla = "<b>Sorrendek</b><br>" + std::string(kEgySorrend);
        sz.felolvasva = "Sorrendek: " + std::string(kEgySorrend);
        return sz;
    }
    const std::string szamok = n == 2   ? "Az 1 és a 2 szám "
                               : n == 3 ? "Az 1, 2, 3 számok "
                                        : "Az 1, 2, …, " + std::to_string(n) + " számok ";
    const std::string cim = "<b>Sorrendek</b><br>" + szamok + Egesz(osszes) +
                            " lehetséges sorrendje közül hányat hányszor húzott a program, "
                            "és mennyi várható egyenletes húzásnál:";
    std::string tabla =
        "<table cellspacing=0 cellpadding=3 "
        "border=1><tr><th>hányszor</th><th>sorrend</th><th>várható</th></tr>";
    std::string felolvasva = "Sorrendek, a lehetséges " + Egesz(osszes) + " közül:";
    std::string tsv = "hányszor\tsorrend\tvárható\n";
    double varhatoEddig = 0;
    for (std::int64_t k = 0; k <= sorok; ++k) {
        const bool utolsoSor = osszevont && k == sorok;
        const std::uint64_t m = utolsoSor ? 0 : megfigyelt(k);
        const double v = utolsoSor ? 0 : VarhatoSorrendek(n, t, k);
        std::uint64_t mOssz = m;
        double vOssz = v;
        if (utolsoSor) {
            for (std::size_t j = static_cast<std::size_t>(k); j < hanyszor.size(); ++j) mOssz += hanyszor[j];
            vOssz = static_cast<double>(osszes) - varhatoEddig;
        }
        varhatoEddig += vOssz;
        const std::string cimke = utolsoSor ? std::to_string(k) + " vagy több" : std::to_string(k);
        const std::string darab = Egesz(static_cast<std::int64_t>(mOssz));
        const std::string varhato = Tizedes(vOssz, 1);
        Hozzafuz(tabla, "<tr><td align=right>", cimke, "</td><td align=right>", darab,
                 "</td><td align=right>", varhato, "</td></tr>");
        Hozzafuz(tsv, cimke, "\t", std::to_string(mOssz), "\t", varhato, "\n");
        Hozzafuz(felolvasva, " ", utolsoSor ? Szor(k) + " vagy többször" : Szor(k), ": ", darab,
                 " sorrend, várható ", varhato, ".");
    }
    tabla += "</table>";
    const std::uint64_t latatlan = megfigyelt(0);
    const std::string sosem =
        "Sosem húzott sorrend: " + Egesz(static_cast<std::int64_t>(latatlan)) + " (" +
        Tizedes(100.0 * static_cast<double>(latatlan) / static_cast<double>(osszes), 1) +
        "%), várható: " + Tizedes(VarhatoLatatlan(n, t), 1) + " (" +
        Tizedes(100.0 * VarhatoLatatlan(n, t) / static_cast<double>(osszes), 1) + "%).";
    // Below N = 4 a whole run draws each order often enough that none is left out.
    const std::string megjegyzes =
        n >= 4 ? " Egyenletes húzásnál egy egész futás (2·N! húzás) után is kimarad a sorrendek kb. "
                 "13,5%-a (e⁻²\u00a0≈\u00a00,135 része): ez nem hiba, hanem a véletlen természete."
               : "";
    // The unseen orders first, the remark beside their figure, the table after them.
    sz.tabla = cim + "<p>" + sosem + megjegyzes + "</p>" + tabla;
    sz.felolvasva = felolvasva + ' ' + sosem + megjegyzes;
    sz.tsv = std::move(tsv);
    return sz;
}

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
    return "Piros: több húzás jutott a cellába, mint amennyi várható; kék: kevesebb; fehér: nagyjából "
           "annyi. A szín erőssége azt mutatja, hány szórásnyi az eltérés: ez a z. z\u00a0=\u00a0±3-tól a "
           "szín a legerősebb. Sok cella közül egy-kettő egyenletes húzásnál is lehet erős színű.";
}

// z to one digit, as the cell shows no finer, with its sign and a true minus.
std::string CellaLeiras(int ertek, int hely, double z) {
    const std::string szamjegyek = Tizedes(std::fabs(z), 1);
    const bool nulla = szamjegyek == "0,0";
    const std::string_view elojel = nulla ? "" : z > 0 ? "+" : "\u2212";
    const std::string_view nevelo = Nevelo(ertek);
    std::string s;
    Hozzafuz(s, nevelo == "az" ? "Az " : "A ", Jelzo(ertek), " szám ", Nevelo(hely), " ",
             std::to_string(hely), ".", kKotott, "helyen: z", kKotott, "=", kKotott, elojel,
             nulla ? "0" : szamjegyek, " (");
    if (std::fabs(z) < kKozel) return s + "nagyjából annyi, amennyi várható)";
    return s + std::string(z > 0 ? kTobbAVartnal : kKevesebbAVartnal) + ")";
}

}  // namespace zorvanto
