#include "text/terminal/Rajzolo.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvanto::text::terminal {
namespace {

class RajzoloTeszt : public testing::Test {
protected:
    Terminfo ti_ = Terminfo::Ansi();
    Karakterkeszlet kk_;
    Rajzolo r_{ti_, kk_};
    Kepernyo k_;
};

TEST_F(RajzoloTeszt, ElsoreTorolEsMindentKirajzolUtf8Ban) {
    k_.Ir("Sz\x82ls\x94s\x82gek:");
    k_.GotoXY(1, 3);
    k_.Ir("\xb1\xb1");
    const std::string ki = r_.Frissit(k_, 80, 25);
    EXPECT_EQ(ki.rfind("\x1b[H\x1b[2J", 0), 0u);
    EXPECT_NE(ki.find("\x1b[1;1HSzélsöségek:"), std::string::npos);
    EXPECT_NE(ki.find("\x1b[3;1H▒▒"), std::string::npos);
    EXPECT_EQ(ki.substr(ki.size() - 6), "\x1b[3;3H");  // ends with the cursor
}

TEST_F(RajzoloTeszt, CsakAValtozottSzakaszJonUjra) {
    k_.Ir("Mehet\x81nk? ");
    r_.Frissit(k_, 80, 25);
    EXPECT_EQ(r_.Frissit(k_, 80, 25), "");  // nothing changed
    k_.GotoXY(10, 1);
    k_.Ir("/");
    EXPECT_EQ(r_.Frissit(k_, 80, 25), "\x1b[1;10H/\x1b[1;11H");
    k_.GotoXY(10, 1);
    EXPECT_EQ(r_.Frissit(k_, 80, 25), "\x1b[1;10H");  // the cursor alone moved
}

TEST_F(RajzoloTeszt, ErvenytelenitesUtanTeljesRajz) {
    k_.Ir("abc");
    r_.Frissit(k_, 80, 25);
    r_.Ervenytelenit();
    const std::string ki = r_.Frissit(k_, 80, 25);
    EXPECT_EQ(ki.rfind("\x1b[H\x1b[2J", 0), 0u);
    EXPECT_NE(ki.find("abc"), std::string::npos);
}

TEST_F(RajzoloTeszt, KilepesAzUtolsoHasznaltSorAla) {
    k_.GotoXY(1, 12);
    k_.Ir("Mehet\x81nk? ");
    k_.GotoXY(1, 3);  // the cursor above the last row in use
    EXPECT_EQ(r_.Kilepes(k_), "\x1b[12;1H\r\n");
    EXPECT_EQ(Rajzolo::UtolsoSor(k_), 12);
    Kepernyo ures;
    EXPECT_EQ(Rajzolo::UtolsoSor(ures), 1);
}

// A short terminal shows the rows from elso on at its top, the cursor with them; the shell
// then comes below the last of them.
TEST_F(RajzoloTeszt, KesobbiElsoSortolATerminalTetejen) {
    for (int y = 1; y <= 25; ++y) {
        k_.GotoXY(1, y);
        k_.IrSzam(y);
    }
    k_.GotoXY(3, 25);
    const std::string ki = r_.Frissit(k_, 80, 24, 2);
    EXPECT_NE(ki.find("\x1b[1;1H2"), std::string::npos);
    EXPECT_NE(ki.find("\x1b[24;1H25"), std::string::npos);
    EXPECT_EQ(ki.find("\x1b[25;"), std::string::npos);
    EXPECT_EQ(ki.substr(ki.size() - 7), "\x1b[24;3H");
    EXPECT_EQ(r_.Kilepes(k_, 2), "\x1b[24;1H\r\n");
    // One row further down: every row changed on the terminal, and only those are drawn.
    const std::string tovabb = r_.Frissit(k_, 80, 23, 3);
    EXPECT_NE(tovabb.find("\x1b[1;1H3"), std::string::npos);
    EXPECT_EQ(tovabb.rfind("\x1b[H\x1b[2J", 0), std::string::npos);
}

// In an 8-bit set each character is its own byte; the shade goes through the alternate set.
TEST(RajzoloKeszlet, Latin2Bajtok) {
    const Terminfo ti = Terminfo::Ansi();
    const Karakterkeszlet kk = Karakterkeszlet::EgyBajtos("ISO-8859-2", {"\x1b(0", "\x1b(B", 'a'});
    Rajzolo r(ti, kk);
    Kepernyo k;
    k.Ir("Sz\x82ls\x94s\x82gek\xb1");
    EXPECT_NE(r.Frissit(k, 80, 25).find("Sz\xe9ls\xf6s\xe9gek\x1b(0a\x1b(B"), std::string::npos);
}

TEST_F(RajzoloTeszt, SimaSorokVegiSzokozokNelkul) {
    k_.Ir("\x82 ");
    k_.GotoXY(1, 3);
    k_.Ir("x");
    EXPECT_EQ(r_.SimaSorok(k_), "é\r\n\r\nx\r\n");
}

}  // namespace
}  // namespace zorvanto::text::terminal
