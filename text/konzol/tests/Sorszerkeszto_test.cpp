#include "text/konzol/Sorszerkeszto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/konzol/tests/SzkriptEszkoz.h"

namespace zorvanto::text {
namespace {

using teszt::Sor;

// Types the given codes into a screen that has "N:" in row y, as the dialogue would.
class SorszerkesztoTeszt : public ::testing::Test {
protected:
    void Kezd(int y = 1) {
        kep.GotoXY(1, y);
        kep.Ir("N:");
    }
    std::string Gepel(const std::string& kodok) {
        bemenet += kodok;
        return szerkeszto.Olvas(kep, [this](Varakozas mire) {
            okok.push_back(mire);
            if (hol >= bemenet.size()) throw BemenetVege();
            return static_cast<std::uint8_t>(bemenet[hol++]);
        });
    }

    Kepernyo kep;
    Sorszerkeszto szerkeszto;
    std::string bemenet;
    std::size_t hol = 0;
    std::vector<Varakozas> okok;
};

TEST_F(SorszerkesztoTeszt, EchoesTheLineAndEndsItWithCrLf) {
    Kezd();
    EXPECT_EQ(Gepel("5 7\r"), "5 7");
    EXPECT_EQ(Sor(kep, 1), "N:5 7");
    EXPECT_EQ(kep.WhereX(), 1);
    EXPECT_EQ(kep.WhereY(), 2);
    // The first key is the start of a line; the rest continue it.
    ASSERT_EQ(okok.size(), 4u);
    EXPECT_EQ(okok[0], Varakozas::Sor);
    for (std::size_t i = 1; i < okok.size(); ++i) EXPECT_EQ(okok[i], Varakozas::Gepeles);
}

TEST_F(SorszerkesztoTeszt, BackspaceAndDelRemoveTheLastCharacterButNeverThePrompt) {
    Kezd();
    EXPECT_EQ(Gepel("\b\x7f"
                    "12\b3\x7f"
                    "4\r"),
              "14");
    EXPECT_EQ(Sor(kep, 1), "N:14");
    Kezd(2);
    EXPECT_EQ(Gepel("ab\b\b\b\b\b\r"), "");
    EXPECT_EQ(Sor(kep, 2), "N:");
}

TEST_F(SorszerkesztoTeszt, EscRemovesTheWholeLine) {
    Kezd();
    EXPECT_EQ(Gepel("abc\x1b"
                    "9\r"),
              "9");
    EXPECT_EQ(Sor(kep, 1), "N:9");
}

TEST_F(SorszerkesztoTeszt, ControlCodesAndTwoPartKeysAreIgnored) {
    Kezd();
    // 0 0x48 is cursor up: its scan code is the letter H's byte and must not be typed.
    EXPECT_EQ(Gepel(std::string("\t\x01"
                                "a\x1f",
                                4) +
                    std::string("\0\x48", 2) + "b\x82\r"),
              "ab\x82");
    EXPECT_EQ(Sor(kep, 1), "N:ab\x82");
}

TEST_F(SorszerkesztoTeszt, LineFeedEndsALineAndCrLfCountsAsOneEnter) {
    Kezd();
    EXPECT_EQ(Gepel("5\r\n6\n\n7\r\r"), "5");
    EXPECT_EQ(Gepel(""), "6");
    EXPECT_EQ(Gepel(""), "");
    EXPECT_EQ(Gepel(""), "7");
    EXPECT_EQ(Gepel(""), "");
}

TEST_F(SorszerkesztoTeszt, LongLineWrapsAndBackspaceGoesBackOverTheWrap) {
    Kezd();
    EXPECT_EQ(Gepel(std::string(100, 'x') + std::string(30, '\b') + "\r"), std::string(70, 'x'));
    EXPECT_EQ(Sor(kep, 1), "N:" + std::string(70, 'x'));
    EXPECT_EQ(Sor(kep, 2), "");
    EXPECT_EQ(kep.WhereY(), 2);

    Kezd(3);
    EXPECT_EQ(Gepel(std::string(200, 'y') + "\x1b"
                                            "3\r"),
              "3");
    EXPECT_EQ(Sor(kep, 3), "N:3");
    EXPECT_EQ(Sor(kep, 4), "");
    EXPECT_EQ(Sor(kep, 5), "");
}

TEST_F(SorszerkesztoTeszt, BackspaceAfterTheLineScrolledTheScreen) {
    kep.GotoXY(1, 24);
    kep.Ir("fent");
    Kezd(25);
    Gepel(std::string(85, 'y') + std::string(84, '\b') + "\r");
    // Wrapping in the bottom row scrolled everything up by one row.
    EXPECT_EQ(Sor(kep, 23), "fent");
    EXPECT_EQ(Sor(kep, 24), "N:y");
    EXPECT_EQ(Sor(kep, 25), "");
    EXPECT_EQ(kep.WhereY(), 25);
}

TEST_F(SorszerkesztoTeszt, EndOfInputInsideALineIsReported) {
    Kezd();
    EXPECT_THROW(Gepel("12"), BemenetVege);
}

}  // namespace
}  // namespace zorvanto::text
