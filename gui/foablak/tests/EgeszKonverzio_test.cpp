#include "gui/foablak/EgeszKonverzio.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvanto {
namespace {

struct Eset {
    std::u16string szoveg;
    std::optional<std::int32_t> vart;
};

class EgeszKonverzioTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(EgeszKonverzioTeszt, PontosanAzEgeszSzovegetOlvassa) {
    EXPECT_EQ(EgeszKonverzio(GetParam().szoveg), GetParam().vart);
}

const std::optional<std::int32_t> hiba;

INSTANTIATE_TEST_SUITE_P(
    Szovegek, EgeszKonverzioTeszt,
    ::testing::Values(
        // prefixes, signs and leading blanks
        Eset{u"7", 7}, Eset{u"+7", 7}, Eset{u"007", 7}, Eset{u"$A", 10}, Eset{u"0xa", 10}, Eset{u"0XA", 10},
        Eset{u"&12", 10}, Eset{u"%101", 5}, Eset{u" 7", 7}, Eset{u"\t \t7", 7}, Eset{u"-3", -3},
        Eset{u"-$a", -10}, Eset{u"+%1", 1}, Eset{u"0", 0}, Eset{u"$fF", 255},
        // what must fail
        Eset{u"", hiba}, Eset{u" ", hiba}, Eset{u"7 ", hiba}, Eset{u"7\t", hiba}, Eset{u"7.0", hiba},
        Eset{u"1e1", hiba}, Eset{u"+", hiba}, Eset{u"-", hiba}, Eset{u"$", hiba}, Eset{u"0x", hiba},
        Eset{u"&", hiba}, Eset{u"%", hiba}, Eset{u"+-7", hiba}, Eset{u"- 7", hiba}, Eset{u"&8", hiba},
        Eset{u"%2", hiba}, Eset{u"$g", hiba}, Eset{u"abc", hiba}, Eset{u"$0x5", hiba}, Eset{u"7\u00e1", hiba},
        Eset{u"\u0667", hiba}, Eset{u"\u00a07", hiba},
        // the 32-bit range
        Eset{u"2147483647", 2147483647}, Eset{u"-2147483648", INT32_MIN}, Eset{u"2147483648", hiba},
        Eset{u"-2147483649", hiba}, Eset{u"99999999999999999999", hiba}, Eset{u"$FFFFFFFF", -1},
        Eset{u"$80000000", INT32_MIN}, Eset{u"$100000000", hiba},
        Eset{u"%11111111111111111111111111111111", -1}, Eset{u"&37777777777", -1},
        Eset{u"&40000000000", hiba}, Eset{u"0000000000000000000000000000000000000009", 9}));

TEST(EgeszKonverzio, Legalabb256KodegysegesSzovegekHibasak) {
    EXPECT_EQ(EgeszKonverzio(std::u16string(254, u' ') + u"5"), 5);
    EXPECT_EQ(EgeszKonverzio(std::u16string(255, u' ') + u"5"), hiba);
    EXPECT_EQ(EgeszKonverzio(std::u16string(255, u'0') + u"5"), hiba);
    EXPECT_EQ(EgeszKonverzio(std::u16string(254, u'0') + u"5"), 5);
}

}  // namespace
}  // namespace zorvanto
