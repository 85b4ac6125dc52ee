// What the two pages say: each verdict band in the Elemzés page's words and in a panel's,
// from one place; a run's line; a cell's description; the comparison's status lines.
#include <gtest/gtest.h>

#include <string>

#include "lecke/ElemzesSzovegek.h"
#include "lecke/Iteletek.h"
#include "lecke/OsszevetesSzovegek.h"

namespace zorvanto {
namespace {

// Sets just the two fields Itelet decides from; the statistic, the degrees of freedom and the
// largest z keep their defaults, so no table has to be drawn to reach a band.
TTablaProba Proba(double p, bool kevesAdat) {
    TTablaProba proba;
    proba.p = p;
    proba.kevesAdat = kevesAdat;
    return proba;
}

struct IteletEset {
    const char* nev;
    double p;
    bool keves;
    const char* elemzes;
    const char* panel;
};

// One row per band of Itelet, whose limits are p = 0.01 and p = 0.001: 0.00484 lies between them
// and is Gyanus. The last row pairs p = 1.0 with the few-data flag, which is tested before p;
// without that order it would read as Egyenletes.
const IteletEset kIteletEsetek[] = {
    {"Egyenletes", 0.686, false, "Egyenletesnek látszik (p = 0,686).", "Egyenletesnek látszik (p = 0,686)."},
    {"Gyanus", 0.00484, false, "Gyanús: lehet, hogy nem egyenletes (p = 0,00484).", "Gyanús (p = 0,00484)."},
    {"NemEgyenletes", 0.00001, false, "Nem egyenletes (p < 0,0001).", "Nem egyenletes (p < 0,0001)."},
    {"KevesAdat", 1.0, true, "Még kevés a húzás: nem lehet megmondani, egyenletes-e.",
     "Kevés a húzás: nem lehet megmondani, egyenletes-e."},
};

class IteletTabla : public testing::TestWithParam<IteletEset> {};

TEST_P(IteletTabla, KetLapSzavai) {
    const TTablaProba proba = Proba(GetParam().p, GetParam().keves);
    EXPECT_EQ(IteletMondat(proba, TIteletForma::Elemzes), GetParam().elemzes);
    EXPECT_EQ(IteletMondat(proba, TIteletForma::Panel), GetParam().panel);
}

INSTANTIATE_TEST_SUITE_P(Iteletek, IteletTabla, testing::ValuesIn(kIteletEsetek),
                         [](const testing::TestParamInfo<IteletEset>& i) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and hold only ASCII letters, digits or underscores.
                             return std::string(i.param.nev);
                         });

// A quarter of a draw per cell rounds up, as the window has always shown it.
TEST(ElemzesSzovegek, FutasSorEzresekkelEsTizeddel) {
    TFutasAllapot a;
    a.n = 4;
    a.minKiv = false;
    a.fut = true;
    // 13 trials over 4 cells in a row give 3.25 expected per cell; the whole run is 2 · 4! = 48.
    a.rogzitett = 13;
    EXPECT_EQ(FutasSzoveg(a), "N = 4, Beszúr: 13 / 48 húzás (a futás még tart). Egy cellában várható: 3,3.");
    a.n = 8;
    a.minKiv = true;
    a.fut = false;
    // 2 · 8! = 80 640 trials, and 80 640 / 8 = 10 080 is whole, so no decimal is written.
    a.rogzitett = 80640;
    EXPECT_EQ(FutasSzoveg(a),
              "N = 8, MinKiv: 80\u00a0640 / 80\u00a0640 húzás (kész). Egy cellában várható: 10\u00a0080.");
    EXPECT_EQ(FutasSzoveg(TFutasAllapot{}), "");
}

TEST(ElemzesSzovegek, CellaLeirasaEgyTizeddel) {
    EXPECT_EQ(CellaLeiras(3, 2, 1.44), "3. érték, 2. hely: z = 1,4: több a vártnál");
    EXPECT_EQ(CellaLeiras(1, 5, -2.06), "1. érték, 5. hely: z = -2,1: kevesebb a vártnál");
    // −0.04 rounds to zero at one decimal, so the sign goes and the wording follows the rounded
    // value, not the raw one.
    EXPECT_EQ(CellaLeiras(2, 2, -0.04), "2. érték, 2. hely: z = 0: annyi, amennyi várható");
}

TEST(OsszevetesSzovegek, FutasCimEsAllapotSorok) {
    EXPECT_EQ(FutasCim({TModszer::Naiv, TMod::Identitasbol, 7}), "Naiv csere, mindig 1..N-ből (mag: 7)");
    EXPECT_EQ(SorrendekSzoveg(616, 6), "Különböző sorrendek: 616 a 720 lehetséges közül");
    EXPECT_EQ(SorrendekSzoveg(3628800, 10),
              "Különböző sorrendek: 3\u00a0628\u00a0800 a 3\u00a0628\u00a0800 lehetséges közül");
    // 2 · 7! = 10 080 shuffles for each run.
    EXPECT_EQ(SzamolasFolyik(7), "Számolás: N = 7, futásonként 10\u00a0080 keverés…");
    EXPECT_EQ(SzamolasKesz(4), "Kész: N = 4, futásonként 48 keverés.");
}

}  // namespace
}  // namespace zorvanto
