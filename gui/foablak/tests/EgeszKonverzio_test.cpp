#include "gui/foablak/EgeszKonverzio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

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

const std::optional<std::int32_t> kHiba;

constexpr std::size_t kLeghosszabbIsmetles = 10;

// How many times the character at i stands in a row from there.
std::size_t IsmetlesHossza(const std::u16string& szoveg, std::size_t i) {
    std::size_t j = i;
    while (j < szoveg.size() && szoveg[j] == szoveg[i]) ++j;
    return j - i;
}

// A case is named by its text, so that CTest lists it readably: runs of ASCII letters and
// digits as they are, every other character by its name or its code point, joined by "_"; a
// digit repeated more than ten times reads as its count, "x" and the digit ("20x9"), so that no
// name grows with its case's length.
std::string EsetNev(const ::testing::TestParamInfo<Eset>& eset) {
    static constexpr std::pair<char16_t, const char*> jelek[] = {
        {u' ', "Szokoz"}, {u'\t', "Tab"},     {u'+', "Plusz"}, {u'-', "Minusz"},
        {u'$', "Dollar"}, {u'%', "Szazalek"}, {u'&', "Et"},    {u'.', "Pont"}};
    std::string nev;
    bool szoban = false;
    for (std::size_t i = 0; i < eset.param.szoveg.size(); ++i) {
        const char16_t c = eset.param.szoveg[i];
        const bool betu = c < 0x80 && std::isalnum(static_cast<unsigned char>(c)) != 0;
        const std::size_t ismetles = betu ? IsmetlesHossza(eset.param.szoveg, i) : 1;
        const bool roviditve = ismetles > kLeghosszabbIsmetles;
        if (!nev.empty() && !(betu && szoban && !roviditve)) nev += '_';
        szoban = betu && !roviditve;
        const auto* jel =
            std::find_if(std::begin(jelek), std::end(jelek), [c](const auto& j) { return j.first == c; });
        if (roviditve) {
            nev += std::to_string(ismetles) + 'x' + static_cast<char>(c);
            i += ismetles - 1;
        } else if (betu) {
            nev += static_cast<char>(c);
        } else if (jel != std::end(jelek)) {
            nev += jel->second;
        } else {
            char kod[8];
            std::snprintf(kod, sizeof kod, "U%04X", static_cast<unsigned>(c));
            nev += kod;
        }
    }
    return nev.empty() ? "Ures" : nev;
}

INSTANTIATE_TEST_SUITE_P(
    Szovegek, EgeszKonverzioTeszt,
    ::testing::Values(
        // prefixes, signs and leading blanks
        Eset{u"7", 7}, Eset{u"+7", 7}, Eset{u"007", 7}, Eset{u"$A", 10}, Eset{u"0xa", 10}, Eset{u"0XA", 10},
        Eset{u"&12", 10}, Eset{u"%101", 5}, Eset{u" 7", 7}, Eset{u"\t \t7", 7}, Eset{u"-3", -3},
        Eset{u"-$a", -10}, Eset{u"+%1", 1}, Eset{u"0", 0}, Eset{u"$fF", 255},
        // what must fail
        Eset{u"", kHiba}, Eset{u" ", kHiba}, Eset{u"7 ", kHiba}, Eset{u"7\t", kHiba}, Eset{u"7.0", kHiba},
        Eset{u"1e1", kHiba}, Eset{u"+", kHiba}, Eset{u"-", kHiba}, Eset{u"$", kHiba}, Eset{u"0x", kHiba},
        Eset{u"&", kHiba}, Eset{u"%", kHiba}, Eset{u"+-7", kHiba}, Eset{u"- 7", kHiba}, Eset{u"&8", kHiba},
        Eset{u"%2", kHiba}, Eset{u"$g", kHiba}, Eset{u"abc", kHiba}, Eset{u"$0x5", kHiba},
        Eset{u"7\u00e1", kHiba}, Eset{u"\u0667", kHiba}, Eset{u"\u00a07", kHiba},
        // the 32-bit range
        Eset{u"2147483647", 2147483647}, Eset{u"-2147483648", INT32_MIN}, Eset{u"2147483648", kHiba},
        Eset{u"-2147483649", kHiba}, Eset{u"99999999999999999999", kHiba}, Eset{u"$FFFFFFFF", -1},
        Eset{u"$80000000", INT32_MIN}, Eset{u"$100000000", kHiba},
        Eset{u"%11111111111111111111111111111111", -1}, Eset{u"&37777777777", -1},
        Eset{u"&40000000000", kHiba}, Eset{u"0000000000000000000000000000000000000009", 9}),
    EsetNev);

TEST(EgeszKonverzio, Legalabb256KodegysegesSzovegekHibasak) {
    EXPECT_EQ(EgeszKonverzio(std::u16string(254, u' ') + u"5"), 5);
    EXPECT_EQ(EgeszKonverzio(std::u16string(255, u' ') + u"5"), kHiba);
    EXPECT_EQ(EgeszKonverzio(std::u16string(255, u'0') + u"5"), kHiba);
    EXPECT_EQ(EgeszKonverzio(std::u16string(254, u'0') + u"5"), 5);
}

}  // namespace
}  // namespace zorvanto
