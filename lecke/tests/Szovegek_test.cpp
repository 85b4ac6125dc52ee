// What the two pages say: each verdict band in the Elemzés page's words and in a panel's,
// from one place; a run's line; a cell's description; the comparison's status lines.
#include <gtest/gtest.h>

#include <string>

#include "lecke/ElemzesSzovegek.h"
#include "lecke/Iteletek.h"
#include "lecke/OsszevetesSzovegek.h"

namespace zorvanto {
namespace {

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

const IteletEset kIteletEsetek[] = {
    {"Egyenletes", 0.686, false, "Egyenletesnek látszik (p\u00a0=\u00a00,686).",
     "Egyenletesnek látszik (p\u00a0=\u00a00,686)."},
    {"Gyanus", 0.00484, false, "Gyanús: lehet, hogy nem egyenletes (p\u00a0=\u00a00,00484).",
     "Gyanús (p\u00a0=\u00a00,00484)."},
    {"NemEgyenletes", 0.00001, false, "Nem egyenletesnek látszik (p\u00a0<\u00a00,0001).",
     "Nem egyenletesnek látszik (p\u00a0<\u00a00,0001)."},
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
                             return std::string(i.param.nev);
                         });

// A quarter of a draw per cell rounds up, as the window has always shown it; the run's total
// takes its article and suffix as read aloud.
TEST(ElemzesSzovegek, FutasSorEzresekkelEsTizeddel) {
    TFutasAllapot a;
    a.n = 4;
    a.minKiv = false;
    a.fut = true;
    a.rogzitett = 13;
    EXPECT_EQ(FutasSzoveg(a),
              "N\u00a0=\u00a04, Beszúr: 13 húzás a 48-ból (a futás még tart). Cellánként várható: 3,3.");
    a.n = 8;
    a.minKiv = true;
    a.fut = false;
    a.rogzitett = 80640;
    EXPECT_EQ(FutasSzoveg(a),
              "N\u00a0=\u00a08, MinKiv: mind a 80\u00a0640 húzás kész. Cellánként várható: 10\u00a0080.");
    a.n = 7;
    a.rogzitett = 5040;
    EXPECT_EQ(FutasSzoveg(a),
              "N\u00a0=\u00a07, MinKiv: 5\u00a0040 húzás a 10\u00a0080-ból. Cellánként várható: 720.");
    a.rogzitett = 10080;
    EXPECT_EQ(FutasSzoveg(a),
              "N\u00a0=\u00a07, MinKiv: mind a 10\u00a0080 húzás kész. Cellánként várható: 1\u00a0440.");
    a.n = 6;
    a.rogzitett = 1440;
    EXPECT_EQ(FutasSzoveg(a),
              "N\u00a0=\u00a06, MinKiv: mind az 1\u00a0440 húzás kész. Cellánként várható: 240.");
    a.kovetkezoCsendes = true;
    EXPECT_EQ(FutasSzoveg(a),
              "N\u00a0=\u00a06, MinKiv: mind az 1\u00a0440 húzás kész. Cellánként várható: 240. "
              "A következő futás csendes lesz.");
    EXPECT_EQ(FutasSzoveg(TFutasAllapot{}), "");
}

// What a screen reader says of a cell is what the screen shows: a true minus, one digit; a
// deviation under one standard deviation is not called more or less.
TEST(ElemzesSzovegek, CellaLeirasaEgyTizeddel) {
    EXPECT_EQ(CellaLeiras(3, 2, 1.44), "A 3-as szám a 2.\u00a0helyen: z\u00a0=\u00a0+1,4 (több a vártnál)");
    EXPECT_EQ(CellaLeiras(1, 5, -2.06),
              "Az 1-es szám az 5.\u00a0helyen: z\u00a0=\u00a0\u22122,1 (kevesebb a vártnál)");
    EXPECT_EQ(CellaLeiras(2, 2, -0.04),
              "A 2-es szám a 2.\u00a0helyen: z\u00a0=\u00a00 (nagyjából annyi, amennyi várható)");
    EXPECT_EQ(CellaLeiras(5, 1, 0.07),
              "Az 5-ös szám az 1.\u00a0helyen: z\u00a0=\u00a0+0,1 (nagyjából annyi, amennyi várható)");
    EXPECT_EQ(CellaLeiras(10, 10, -0.96),
              "A 10-es szám a 10.\u00a0helyen: z\u00a0=\u00a0\u22121,0 (nagyjából annyi, amennyi várható)");
}

// The orders said aloud: each k with its suffix as read (0-szor, 1-szer, 5-ször…); at N = 1
// there is no table of one order.
TEST(ElemzesSzovegek, SorrendekFelolvasvaSzoalakkal) {
    const TSorrendSzoveg sz = SorrendSzoveg(4, 48, {3, 9, 6, 4, 1, 1});
    for (const char* resz : {" 0-szor: 3 sorrend,", " 1-szer: 9 sorrend,", " 2-szer: 6 sorrend,",
                             " 3-szor: 4 sorrend,", " 4-szer: 1 sorrend,", " 5-ször: 1 sorrend,"})
        EXPECT_NE(sz.felolvasva.find(resz), std::string::npos) << resz << " in " << sz.felolvasva;
    EXPECT_NE(sz.tabla.find("Az 1, 2, …, 4 számok 24 lehetséges sorrendje"), std::string::npos);
    // Copied, the counts carry no thousands separator, so a spreadsheet reads them as numbers.
    EXPECT_EQ(sz.tsv.substr(0, sz.tsv.find('\n', sz.tsv.find('\n') + 1) + 1),
              "hányszor\tsorrend\tvárható\n0\t3\t3,2\n");
    EXPECT_EQ(SorrendSzoveg(3, 12, {0, 1}).tabla.find("kimarad"), std::string::npos);
    EXPECT_EQ(SorrendSzoveg(1, 2, {0, 0, 1}).felolvasva,
              "Sorrendek: N\u00a0=\u00a01 esetén egyetlen sorrend van, minden húzás azt adja.");
}

TEST(OsszevetesSzovegek, FutasCimEsAllapotSorok) {
    EXPECT_EQ(FutasCim({TModszer::Naiv, TMod::Identitasbol, 7}),
              "Naiv csere, mindig 1, 2, …, N-ből (mag:\u00a07)");
    EXPECT_EQ(SorrendekSzoveg(616, 6), "Különböző sorrendek: 616 a 720 lehetséges közül");
    EXPECT_EQ(SorrendekSzoveg(3628800, 10),
              "Különböző sorrendek: 3\u00a0628\u00a0800 a 3\u00a0628\u00a0800 lehetséges közül");
    EXPECT_EQ(SorrendekSzoveg(4012, 7), "Különböző sorrendek: 4\u00a0012 az 5\u00a0040 lehetséges közül");
    EXPECT_EQ(SorrendekSzoveg(1, 1), "Különböző sorrendek: 1 az 1 lehetséges közül");
    EXPECT_EQ(SzamolasFolyik(7), "Számolás: N\u00a0=\u00a07, futásonként 10\u00a0080 húzás…");
    EXPECT_EQ(SzamolasKesz(4), "Kész: N\u00a0=\u00a04, futásonként 48 húzás.");
}

}  // namespace
}  // namespace zorvanto
