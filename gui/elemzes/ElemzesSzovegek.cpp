/*
 * Turns a run's state and its test result into Hungarian sentences, through a few helpers that
 * share one Hungarian locale. The functions keep no state and can be called in any order. Before
 * the first run (n of 0) they give empty text, except the verdict, which asks the user to start
 * one, and the fixed explanation of p. The orders are written twice in one loop, as an HTML table
 * and as plain sentences, so both carry the same figures.
 */
#include "gui/elemzes/ElemzesSzovegek.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/Faktorialis.h"
#include "stats/SorrendVarhato.h"

namespace zorvanto {

namespace {

const QLocale& Hu() {
    static const QLocale hu(QLocale::Hungarian);
    return hu;
}

QString Tizedes(double x, int jegy) {
    return Hu().toString(x, 'f', jegy);
}

QString Egesz(std::int64_t x) {
    return Hu().toString(static_cast<qlonglong>(x));
}

// p with three significant digits; below 0.0001 only that it is smaller.
QString PSzoveg(double p) {
    // Returning here also keeps a p of 0 away from log10.
    if (p < 0.0001) return QStringLiteral("p < 0,0001");
    // The decimals grow with the zeros after the point. For p = 0.0345 the floor of log10 is -2,
    // so 4 decimals give 0,0345; p = 0.5 gets 3 (0,500) and p = 1 gets 2 (1,00).
    const int jegy = std::clamp(2 - static_cast<int>(std::floor(std::log10(p))), 2, 6);
    return QStringLiteral("p = %1").arg(Tizedes(p, jegy));
}

// The sign is set by hand in front of the absolute value, so that a plus shows too and the minus
// is the typographic one: -3.456 becomes −3,46. Zero has no sign.
QString Elojeles(double z) {
    return (z > 0 ? QStringLiteral("+") : z < 0 ? QStringLiteral("−") : QString()) + Tizedes(std::fabs(z), 2);
}

// Past this many times an order was drawn the rows are summed into one.
constexpr std::int64_t kLegtobbSor = 9;

}  // namespace

QString IteletSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba) {
    if (allapot.n <= 0)
        return QStringLiteral("Még nincs futás. Írj be egy N-et a főablakban, és nyomj Entert.");
    switch (Itelet(proba)) {
        case TItelet::KevesAdat:
            return QStringLiteral("Még kevés a húzás: nem lehet megmondani, egyenletes-e.");
        case TItelet::Egyenletes:
            return QStringLiteral("Egyenletesnek látszik (%1).").arg(PSzoveg(proba.p));
        case TItelet::Gyanus:
            return QStringLiteral("Gyanús: lehet, hogy nem egyenletes (%1).").arg(PSzoveg(proba.p));
        case TItelet::NemEgyenletes:
            return QStringLiteral("Nem egyenletes (%1).").arg(PSzoveg(proba.p));
    }
    return {};
}

QString FutasSzoveg(const TFutasAllapot& allapot) {
    if (allapot.n <= 0) return {};
    const std::int64_t osszes = KiserletSzam(allapot.n);
    // The expected count is t / n, since each draw puts a given number into one of n places. It
    // gets a decimal only when the division leaves a remainder: 12 draws at n = 4 show 3, 10 draws
    // show 2,5.
    return QStringLiteral("N = %1, %2: %3 / %4 húzás %5. Egy cellában várható: %6.")
        .arg(allapot.n)
        .arg(allapot.minKiv ? QStringLiteral("MinKiv") : QStringLiteral("Beszúr"))
        .arg(Egesz(allapot.rogzitett))
        .arg(Egesz(osszes))
        .arg(allapot.fut ? QStringLiteral("(a futás még tart)") : QStringLiteral("(kész)"))
        .arg(Tizedes(static_cast<double>(allapot.rogzitett) / allapot.n,
                     allapot.rogzitett % allapot.n ? 1 : 0));
}

QString SzamokSzoveg(const TFutasAllapot& allapot, const TTablaProba& proba) {
    if (allapot.n <= 0) return {};
    QString s = QStringLiteral("Javított khi-négyzet: %1, szabadságfok: %2, %3.")
                    .arg(Tizedes(proba.statisztika, 2))
                    .arg(proba.szabadsagfok)
                    .arg(PSzoveg(proba.p));
    // A zMaxErtek of 0 means there is no cell to name. Otherwise z is computed again for that
    // cell, so that its sign tells whether the count is above or below the expected one.
    if (proba.zMaxErtek > 0) {
        const double z = ZErtek(allapot.gyak, allapot.n, allapot.rogzitett, proba.zMaxErtek, proba.zMaxHely);
        s += QStringLiteral(" Legnagyobb eltérés: %1. érték, %2. hely, z = %3.")
                 .arg(proba.zMaxErtek)
                 .arg(proba.zMaxHely)
                 .arg(Elojeles(z));
    }
    if (proba.kevesAdat)
        s += QStringLiteral(
            " Ítélethez cellánként legalább 5 várható húzás kell; N = 1, 2 és 3 esetén egy egész "
            "futás sem ad ennyit.");
    s += QStringLiteral(
        " (A javított érték a szokásos khi-négyzet (N−1)/N-szerese, mert minden húzás minden "
        "sorba és minden oszlopba pontosan egyet tesz.)");
    return s;
}

QString PMagyarazat() {
    return QStringLiteral(
        "Mit jelent a p? Egy egyenletes húzás táblázata is eltér egy kicsit a várttól. A p megmondja, milyen "
        "gyakran adna egy egyenletes húzás legalább ekkora eltérést. Ha p legalább 0,01, az eltérés belefér "
        "a véletlenbe. 0,01 alatt gyanús, 0,001 alatt szinte biztos, hogy a húzás nem egyenletes. A nagy p "
        "nem bizonyítja, hogy a húzás egyenletes, csak azt, hogy ez a táblázat nem árul el hibát.");
}

// hanyszor[k] is the number of orders drawn exactly k times, and t the number of draws. Each k
// gets a row with the observed and the expected number of orders; an index past the end of the
// vector counts as 0.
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
    // Rows run from 0 to sorok inclusive. If the most often drawn order came 14 times, rows 0 to 8
    // stand alone and row 9 becomes "9 vagy több"; if it came exactly 9 times, row 9 is an
    // ordinary row.
    const std::int64_t sorok = std::min(utolso, kLegtobbSor);
    const bool osszevont = utolso > kLegtobbSor;

    QString tabla = QStringLiteral(
                        "<b>Sorrendek</b><br>Az 1…%1 számok %2 lehetséges sorrendje közül hányat hányszor "
                        "húzott a program, "
                        "és mennyi várható egyenletes húzásnál:"
                        "<table cellspacing=0 cellpadding=3 "
                        "border=1><tr><th>hányszor</th><th>sorrend</th><th>várható</th></tr>")
                        .arg(n)
                        .arg(Egesz(osszes));
    QStringList felolvasva{QStringLiteral("Sorrendek, a lehetséges %1 közül:").arg(Egesz(osszes))};
    // Sum of the expected values of the rows so far, needed for the remainder in the summed row.
    double varhatoEddig = 0;
    for (std::int64_t k = 0; k <= sorok; ++k) {
        const bool utolsoSor = osszevont && k == sorok;
        // The summed row starts from 0 because the loop below begins at k itself; a start from
        // megfigyelt(k) would count that entry twice.
        const std::uint64_t m = utolsoSor ? 0 : megfigyelt(k);
        const double v = utolsoSor ? 0 : VarhatoSorrendek(n, t, k);
        std::uint64_t mOssz = m;
        double vOssz = v;
        if (utolsoSor) {
            for (std::size_t j = static_cast<std::size_t>(k); j < hanyszor.size(); ++j) mOssz += hanyszor[j];
            // The expected values over all k add up to n!, since every order is drawn some number
            // of times. What the earlier rows leave of n! therefore belongs to this row, without
            // an endless sum.
            vOssz = static_cast<double>(osszes) - varhatoEddig;
        }
        varhatoEddig += vOssz;
        const QString cimke = utolsoSor ? QStringLiteral("%1 vagy több").arg(k) : QString::number(k);
        tabla +=
            QStringLiteral("<tr><td align=right>%1</td><td align=right>%2</td><td align=right>%3</td></tr>")
                .arg(cimke, Egesz(static_cast<std::int64_t>(mOssz)), Tizedes(vOssz, 1));
        felolvasva << QStringLiteral("%1-szor: %2 sorrend, várható %3.")
                          .arg(cimke, Egesz(static_cast<std::int64_t>(mOssz)), Tizedes(vOssz, 1));
    }
    tabla += QStringLiteral("</table>");
    const std::uint64_t latatlan = megfigyelt(0);
    // Both percentages are shares of n!: 2 unseen orders out of 6 give 33,3. A percent sign with
    // no digit after it is no place marker for arg(), so it stays in the text.
    const QString sosem =
        QStringLiteral("Sosem húzott sorrend: %1 (%2\u00a0%), várható: %3 (%4\u00a0%).")
            .arg(Egesz(static_cast<std::int64_t>(latatlan)))
            .arg(Tizedes(100.0 * static_cast<double>(latatlan) / static_cast<double>(osszes), 1))
            .arg(Tizedes(VarhatoLatatlan(n, t), 1))
            .arg(Tizedes(100.0 * VarhatoLatatlan(n, t) / static_cast<double>(osszes), 1));
    const QString megjegyzes = QStringLiteral(
        "Egyenletes húzásnál egy egész futás (2·N! húzás) után is a sorrendek kb. 13,5\u00a0%-a "
        "(az e⁻² része) még egyszer sem jött elő: ez nem hiba, hanem a véletlen természete.");
    // The unseen orders first, the remark beside their figure, the table after them.
    const int tablaEleje = static_cast<int>(tabla.indexOf(QStringLiteral("<table")));
    // Cuts the text at its first "<table", which the introduction must therefore not contain, and
    // puts the paragraph between the two halves.
    sz.tabla = tabla.left(tablaEleje) + QStringLiteral("<p>%1 %2</p>").arg(sosem, megjegyzes) +
               tabla.mid(tablaEleje);
    // The spoken version keeps another order: the rows come first, then the unseen orders and the
    // remark.
    felolvasva << sosem << megjegyzes;
    sz.felolvasva = felolvasva.join(u' ');
    return sz;
}

QString UtolsoSzoveg(const TFutasAllapot& allapot) {
    if (allapot.n <= 0 || allapot.rogzitett <= 0) return {};
    QStringList ertekek;
    // Positions count from 1, so utolso[0] is not read.
    for (int p = 1; p <= allapot.n; ++p) ertekek << QString::number(allapot.utolso[p]);
    return QStringLiteral("Utolsó permutáció: %1").arg(ertekek.join(QStringLiteral(", ")));
}

}  // namespace zorvanto
