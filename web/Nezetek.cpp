// A cell also carries a mark beside its colour, so that the colour is never the only cue:
// from two spreads on (|z| >= 2, which a fair draw reaches in about one cell of twenty) an
// arrow up for more than expected, down for fewer.
#include "web/Nezetek.h"

#include <array>
#include <cmath>
#include <string_view>

#include "core/Faktorialis.h"
#include "lecke/ElemzesSzovegek.h"
#include "lecke/Iteletek.h"
#include "lecke/OsszevetesKiertekeles.h"
#include "lecke/OsszevetesSor.h"
#include "lecke/OsszevetesSzovegek.h"
#include "lecke/SzinSkala.h"
#include "stats/TablaProba.h"
#include "web/Json.h"

namespace zorvanto::web {

namespace {

// Turns a run's state or a comparison's results into JSON for display, with sentences, labels and
// colours already worked out. Each public function fills its own TJson and returns it finished.
// Magyarazat, Fejek and Cellak append to whichever object is open when they are called, so the
// order of calls decides where their fields land: a comparison carries the legend and headings
// once at the top, but a table of cells inside each run.
constexpr double kJelZ = 2.0;
// The coloured table as a screen reader names it, as the desktop's window does.
constexpr std::string_view kTablaNev = "Gyakorisági táblázat";
constexpr std::string_view kTablaLeiras =
    "Sorok: értékek, oszlopok: helyek. Minden cella azt mutatja, hányszor állt az érték azon a helyen.";
constexpr std::string_view kJelMagyarazat =
    "▲: a cellába legalább kétszeres ingadozásnyival több húzás jutott a vártnál, ▼: ennyivel kevesebb.";

std::string Hex(TSzin c) {
    constexpr std::string_view kJegyek = "0123456789abcdef";
    std::string s = "#";
    // Two digits a channel, the high half first: 255, 0, 16 gives "#ff0010".
    for (const std::uint8_t b : {c.r, c.g, c.b}) {
        s += kJegyek[b >> 4];
        s += kJegyek[b & 15];
    }
    return s;
}

// The n × n cells of a table after t trials, row by row.
void Cellak(TJson& j, const TGyak& gyak, int n, std::int64_t t) {
    j.Kulcs("n").Szam(n);
    j.Kulcs("cellak").TombEleje();
    // The cells form one flat array with values as rows and places as columns, so cell (v, p) sits
    // at index (v - 1) * n + p - 1; with n = 3, value 2 at place 1 is index 3. The reader needs
    // the "n" written above to cut the rows.
    for (int v = 1; v <= n; ++v)
        for (int p = 1; p <= n; ++p) {
            // Colour, description and mark all come from this one z, so they cannot disagree about
            // a cell.
            const double z = ZErtek(gyak, n, t, v, p);
            const TSzin hatter = ZSzin(z);
            j.ObjektumEleje();
            j.Kulcs("szam").Szam(gyak(v, p));
            j.Kulcs("hatter").Szoveg(Hex(hatter));
            j.Kulcs("szin").Szoveg(Hex(SzovegSzin(hatter)));
            j.Kulcs("leiras").Szoveg(CellaLeiras(v, p, z));
            // Both bounds are inclusive: 2.0 gives the up arrow, -2.0 the down arrow, and 1.99 an
            // empty mark.
            j.Kulcs("jel").Szoveg(z >= kJelZ ? "▲" : z <= -kJelZ ? "▼" : "");
            j.ObjektumVege();
        }
    j.TombVege();
}

void Fejek(TJson& j, int n) {
    // Headings run from 1 to n in the same order as the loops in Cellak; the two must change
    // together.
    j.Kulcs("oszlopFej").TombEleje();
    for (int p = 1; p <= n; ++p) j.Szoveg(std::to_string(p) + ". hely");
    j.TombVege();
    j.Kulcs("sorFej").TombEleje();
    for (int v = 1; v <= n; ++v) j.Szoveg(std::to_string(v) + ". érték");
    j.TombVege();
}

void Magyarazat(TJson& j) {
    j.Kulcs("szinMagyarazat").Szoveg(SzinMagyarazatSzoveg());
    j.Kulcs("kevesebb").Szoveg(kKevesebbAVartnal);
    j.Kulcs("tobb").Szoveg(kTobbAVartnal);
    // The legend takes its colours from the same function as the cells, at both ends and the
    // middle of the scale, so a change to the scale reaches both.
    j.Kulcs("kekSzin").Szoveg(Hex(ZSzin(-kTelitettZ)));
    j.Kulcs("semlegesSzin").Szoveg(Hex(ZSzin(0)));
    j.Kulcs("pirosSzin").Szoveg(Hex(ZSzin(kTelitettZ)));
    j.Kulcs("jelMagyarazat").Szoveg(kJelMagyarazat);
}

}  // namespace

std::string ElemzesJson(const TFutasAllapot& allapot) {
    TJson j;
    const int n = allapot.n;
    // With n = 0 there is no table to test, and the sentences below are built from a default
    // result.
    const TTablaProba proba = n > 0 ? TablaProba(allapot.gyak, n, allapot.rogzitett) : TTablaProba{};
    j.Kulcs("itelet").Szoveg(IteletSzoveg(allapot, proba));
    j.Kulcs("futas").Szoveg(FutasSzoveg(allapot));
    j.Kulcs("szamok").Szoveg(SzamokSzoveg(allapot, proba));
    j.Kulcs("pMagyarazat").Szoveg(PMagyarazat());
    j.Kulcs("utolso").Szoveg(UtolsoSzoveg(allapot));
    j.Kulcs("tablaNev").Szoveg(kTablaNev);
    j.Kulcs("tablaLeiras").Szoveg(kTablaLeiras);
    Magyarazat(j);
    // Both keys are absent when n is 0, unlike the headings and cells, which are then written as
    // empty arrays.
    if (n > 0) {
        const TSorrendSzoveg s = SorrendSzoveg(
            n, allapot.rogzitett,
            allapot.sorrendek != nullptr ? allapot.sorrendek->Gyakorisagok() : std::vector<std::uint64_t>{});
        j.Kulcs("sorrendTabla").Szoveg(s.tabla);
        j.Kulcs("sorrendFelolvasva").Szoveg(s.felolvasva);
    }
    Fejek(j, n);
    Cellak(j, allapot.gyak, n, allapot.rogzitett);
    return j.Kesz();
}

std::string OsszevetesFolyikJson(int N) {
    TJson j;
    // Uses the same keys for N, readiness, lesson and status as the finished comparison, but
    // computes no run.
    j.Kulcs("N").Szam(N);
    j.Kulcs("kesz").Logikai(false);
    j.Kulcs("lecke").Szoveg(OsszevetesLecke());
    j.Kulcs("allapot").Szoveg(SzamolasFolyik(N));
    j.Kulcs("panel").Szoveg(PanelSzamol());
    return j.Kesz();
}

std::string OsszevetesJson(int N, std::string& sorok) {
    TJson j;
    // Emptied first, so that a comparison that yields no result does not leave the caller with
    // earlier lines.
    sorok.clear();
    j.Kulcs("N").Szam(N);
    // One thread: the browser's worker is this program's only one.
    const auto futasok = OsszevetesKiertekel(N, 1);
    j.Kulcs("kesz").Logikai(futasok.has_value());
    j.Kulcs("lecke").Szoveg(OsszevetesLecke());
    j.Kulcs("allapot").Szoveg(futasok ? SzamolasKesz(N) : SzamolasNemIndult());
    Magyarazat(j);
    Fejek(j, N);
    // Written even without a result, so the key is there with an empty array while "kesz" is
    // false.
    j.Kulcs("futasok").TombEleje();
    if (futasok)
        for (const TKiertekeltFutas& f : *futasok) {
            j.ObjektumEleje();
            j.Kulcs("cim").Szoveg(FutasCim(f.eredmeny.futas));
            j.Kulcs("nev").Szoveg(FutasNev(f.eredmeny.futas));
            j.Kulcs("itelet").Szoveg(IteletMondat(f.proba, TIteletForma::Panel));
            j.Kulcs("sorrendek").Szoveg(SorrendekSzoveg(f.eredmeny.latott, N));
            const std::string sor = OsszevetesSor(f.eredmeny, f.proba);
            // The same line goes out twice: here with a line end, to be joined into a report, and
            // below as a bare field of the run.
            sorok += sor + '\n';
            j.Kulcs("sor").Szoveg(sor);
            // Each run is scaled by its own number of trials, t.
            Cellak(j, f.eredmeny.gyak, N, f.eredmeny.t);
            j.ObjektumVege();
        }
    j.TombVege();
    return j.Kesz();
}

}  // namespace zorvanto::web
