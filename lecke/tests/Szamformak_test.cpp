// The Hungarian number forms against what Qt's Hungarian locale writes for the same numbers
// (taken from QLocale(QLocale::Hungarian) once and kept here): the decimal comma, a no-break
// space between thousands from 1 000 on, halves rounded away from zero where the value is a
// half exactly, the sign of a negative zero dropped; p's digits and z's sign.
#include "lecke/Szamformak.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace zorvanto {
namespace {

struct TizedesEset {
    const char* nev;
    double x;
    int jegy;
    const char* vart;
};

const TizedesEset kTizedesEsetek[] = {
    {"Nulla", 0, 0, "0"},
    {"NegyedFelfeleKerekul", 0.25, 1, "0,3"},
    {"FelEgeszFelfeleKerekul", 2.5, 0, "3"},
    {"NyolcadFelfeleKerekul", 0.125, 2, "0,13"},
    {"NegativFelANullatolEl", -1.25, 1, "-1,3"},
    {"EzresekElvalasztva", 1234.5, 1, "1\u00a0234,5"},
    {"KerekitesUjEzrest", 999.96, 1, "1\u00a0000,0"},
    {"TizMillio", 1e7, 2, "10\u00a0000\u00a0000,00"},
    {"EgeszTizedesNelkul", 725760, 0, "725\u00a0760"},
    {"NegativEzresek", -1234.5, 1, "-1\u00a0234,5"},
    {"NegativNullaElojelNelkul", -0.0, 2, "0,00"},
    {"KisSzamOtJeggyel", 0.00484, 5, "0,00484"},
};

class TizedesTabla : public testing::TestWithParam<TizedesEset> {};

TEST_P(TizedesTabla, QtMagyarAlakja) {
    EXPECT_EQ(Tizedes(GetParam().x, GetParam().jegy), GetParam().vart);
}

INSTANTIATE_TEST_SUITE_P(Szamformak, TizedesTabla, testing::ValuesIn(kTizedesEsetek),
                         [](const testing::TestParamInfo<TizedesEset>& i) {
                             return std::string(i.param.nev);
                         });

TEST(Szamformak, EgeszEzresekNegyJegytol) {
    EXPECT_EQ(Egesz(0), "0");
    EXPECT_EQ(Egesz(999), "999");
    EXPECT_EQ(Egesz(1000), "1\u00a0000");
    EXPECT_EQ(Egesz(40320), "40\u00a0320");
    EXPECT_EQ(Egesz(3628800), "3\u00a0628\u00a0800");
    EXPECT_EQ(Egesz(-1234), "-1\u00a0234");
    EXPECT_EQ(Egesz(std::numeric_limits<std::int64_t>::min()),
              "-9\u00a0223\u00a0372\u00a0036\u00a0854\u00a0775\u00a0808");
}

// Three significant digits, two to six after the comma.
TEST(Szamformak, PHaromErtekesJeggyel) {
    EXPECT_EQ(PSzoveg(1.0), "p = 1,00");
    EXPECT_EQ(PSzoveg(0.686), "p = 0,686");
    EXPECT_EQ(PSzoveg(0.0048431), "p = 0,00484");
    EXPECT_EQ(PSzoveg(0.05), "p = 0,0500");
    EXPECT_EQ(PSzoveg(0.0099999), "p = 0,01000");
    EXPECT_EQ(PSzoveg(0.0001), "p = 0,000100");
    EXPECT_EQ(PSzoveg(0.000099), "p < 0,0001");
    EXPECT_EQ(PSzoveg(0.0), "p < 0,0001");
}

TEST(Szamformak, ElojelesValodiMinuszjellel) {
    EXPECT_EQ(Elojeles(1.956), "+1,96");
    EXPECT_EQ(Elojeles(-0.5), "\u22120,50");
    EXPECT_EQ(Elojeles(0.0), "0,00");
}

}  // namespace
}  // namespace zorvanto
