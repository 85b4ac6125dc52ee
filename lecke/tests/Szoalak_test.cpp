// The article and the suffixes against the numbers read aloud: every k a chart or a table
// row shows (0..12), and the counts a run line names.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lecke/Szoalak.h"

namespace zorvanto {
namespace {

struct SzoalakEset {
    std::int64_t x;
    const char* nevelo;
    const char* szor;
    const char* bol;
    const char* jelzo;
};

// Read aloud: nulla, egy, kettő, három, négy, öt, hat, hét, nyolc, kilenc, tíz, tizenegy,
// tizenkettő; ötven, száz, százhúsz, ötszáz, ezer, ezernégyszáz-negyven, ötezer-negyven,
// tízezer-nyolcvan, negyvenezer-háromszázhúsz, nyolcvanezer-hatszáznegyven, egymillió,
// hárommillió-hatszázhuszonnyolcezer-nyolcszáz.
const SzoalakEset kEsetek[] = {
    {0, "a", "0-szor", "0-ból", "0-s"},
    {1, "az", "1-szer", "1-ből", "1-es"},
    {2, "a", "2-szer", "2-ből", "2-es"},
    {3, "a", "3-szor", "3-ból", "3-as"},
    {4, "a", "4-szer", "4-ből", "4-es"},
    {5, "az", "5-ször", "5-ből", "5-ös"},
    {6, "a", "6-szor", "6-ból", "6-os"},
    {7, "a", "7-szer", "7-ből", "7-es"},
    {8, "a", "8-szor", "8-ból", "8-as"},
    {9, "a", "9-szer", "9-ből", "9-es"},
    {10, "a", "10-szer", "10-ből", "10-es"},
    {11, "a", "11-szer", "11-ből", "11-es"},
    {12, "a", "12-szer", "12-ből", "12-es"},
    {50, "az", "50-szer", "50-ből", "50-es"},
    {100, "a", "100-szor", "100-ból", "100-as"},
    {120, "a", "120-szor", "120-ból", "120-as"},
    {500, "az", "500-szor", "500-ból", "500-as"},
    {1000, "az", "1\u00a0000-szer", "1\u00a0000-ből", "1\u00a0000-es"},
    {1440, "az", "1\u00a0440-szer", "1\u00a0440-ből", "1\u00a0440-es"},
    {5040, "az", "5\u00a0040-szer", "5\u00a0040-ből", "5\u00a0040-es"},
    {10080, "a", "10\u00a0080-szor", "10\u00a0080-ból", "10\u00a0080-as"},
    {40320, "a", "40\u00a0320-szor", "40\u00a0320-ból", "40\u00a0320-as"},
    {80640, "a", "80\u00a0640-szer", "80\u00a0640-ből", "80\u00a0640-es"},
    {1000000, "az", "1\u00a0000\u00a0000-szor", "1\u00a0000\u00a0000-ból", "1\u00a0000\u00a0000-s"},
    {3628800, "a", "3\u00a0628\u00a0800-szor", "3\u00a0628\u00a0800-ból", "3\u00a0628\u00a0800-as"},
};

class SzoalakTabla : public testing::TestWithParam<SzoalakEset> {};

TEST_P(SzoalakTabla, ASzamKiolvasvaSzerint) {
    const SzoalakEset& e = GetParam();
    EXPECT_EQ(Nevelo(e.x), e.nevelo);
    EXPECT_EQ(Szor(e.x), e.szor);
    EXPECT_EQ(Bol(e.x), e.bol);
    EXPECT_EQ(Jelzo(e.x), e.jelzo);
}

INSTANTIATE_TEST_SUITE_P(Szamok, SzoalakTabla, testing::ValuesIn(kEsetek),
                         [](const testing::TestParamInfo<SzoalakEset>& i) {
                             return std::to_string(i.param.x);
                         });

}  // namespace
}  // namespace zorvanto
