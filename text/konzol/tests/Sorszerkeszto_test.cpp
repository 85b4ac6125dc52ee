#include "text/konzol/Sorszerkeszto.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/konzol/tests/SzkriptEszkoz.h"

namespace zorvanto::text {
namespace {

using teszt::Sor;

std::vector<std::string> Szavak(const GepeltSor& sor) {
    std::vector<std::string> v;
    std::size_t hol = 0;
    for (std::string szo; sor.KovetkezoSzo(hol, szo);) v.push_back(szo);
    return v;
}

// Types the given codes into a screen that has "N:" in row y, as the dialogue would.
struct Gepelo {
    void Kezd(int y = 1) {
        kep.GotoXY(1, y);
        kep.Ir("N:");
    }
    std::vector<std::string> Gepel(const std::string& kodok) {
        bemenet += kodok;
        return Szavak(szerkeszto.Olvas(kep, [this](Varakozas mire) {
            okok.push_back(mire);
            ++kerdesek;
            if (hol >= bemenet.size()) throw BemenetVege();
            return static_cast<std::uint8_t>(bemenet[hol++]);
        }));
    }
    std::size_t Maradek() const { return bemenet.size() - hol; }

    Kepernyo kep;
    Sorszerkeszto szerkeszto;
    std::string bemenet;
    std::size_t hol = 0;
    std::vector<Varakozas> okok;
    int kerdesek = 0;
};

using SzoLista = std::vector<std::string>;

const std::string kEsc = "\x1b";
const std::string kDel = "\x7f";

struct Eset {
    const char* mi;
    std::string kodok;
    SzoLista szavak;
    std::string sor;  // row 1 afterwards
};

TEST(Sorszerkeszto, SzerkesztoBillentyuk) {
    const Eset esetek[] = {
        {"the echo", "5 7\r", {"5", "7"}, "N:5 7"},
        {"Enter as a line feed", "5\n", {"5"}, "N:5"},
        {"Backspace as 8", "12\b3\r", {"13"}, "N:13"},
        {"Backspace as 127", "12" + kDel + "3\r", {"13"}, "N:13"},
        {"Backspace never rubs out the prompt", "\b" + kDel + "ab\b\b\b\b\b\r", {}, "N:"},
        {"Esc removes the whole line", "abc" + kEsc + "9\r", {"9"}, "N:9"},
        {"Tab separates words like a blank", "4\t5\r", {"4", "5"}, "N:4 5"},
        {"Ctrl-U removes the whole line",
         "12 34\x15"
         "9\r",
         {"9"},
         "N:9"},
        {"Ctrl-W removes the last word",
         "12 34\x17"
         "5\r",
         {"12", "5"},
         "N:12 5"},
        {"Ctrl-W takes the blanks behind the word too", "12 34  \x17\r", {"12"}, "N:12"},
        {"Ctrl-W twice", "1 2 3\x17\x17\r", {"1"}, "N:1"},
        {"Ctrl-W on an empty line",
         "\x17\x17"
         "7\r",
         {"7"},
         "N:7"},
        {"other control codes are ignored", "\x01z\x1f\x02\r", {"z"}, "N:z"},
        // 0 0x48 is cursor up: its scan code is the letter H's byte and must not be typed.
        {"a two-part key is ignored", std::string("a\0\x48", 3) + "b\x82\r", {"ab\x82"}, "N:ab\x82"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        Gepelo t;
        t.Kezd();
        EXPECT_EQ(t.Gepel(e.kodok), e.szavak);
        EXPECT_EQ(Sor(t.kep, 1), e.sor);
        EXPECT_EQ(t.kep.WhereX(), 1);
        EXPECT_EQ(t.kep.WhereY(), 2);
        EXPECT_EQ(t.Maradek(), 0u);
    }
}

// A line longer than its kept runs: Ctrl-W takes the counted end with the word it cuts, as
// the number reading takes them together, and the echo goes back as far as the screen allows.
TEST(Sorszerkeszto, CtrlWAHosszuSorVegen) {
    std::string hosszu = "5 ";
    for (std::size_t i = 0; i < GepeltSor::MaxFutam + 10; ++i) hosszu += static_cast<char>('a' + i % 2);
    Gepelo t;
    t.Kezd(25);
    EXPECT_EQ(t.Gepel(hosszu + "\x17"
                               "7\r"),
              (SzoLista{"5", "7"}));
}

TEST(Sorszerkeszto, AzElsoBillentyuSortKezdATobbiFolytatja) {
    Gepelo t;
    t.Kezd();
    t.Gepel("5 7\r");
    ASSERT_EQ(t.okok.size(), 4u);
    EXPECT_EQ(t.okok[0], Varakozas::Sor);
    for (std::size_t i = 1; i < t.okok.size(); ++i) EXPECT_EQ(t.okok[i], Varakozas::Gepeles);
}

TEST(Sorszerkeszto, ASoremelesSortZarEsACrLfEgyEnternekSzamit) {
    Gepelo t;
    t.Kezd();
    EXPECT_EQ(t.Gepel("5\r\n6\n\n7\r\r"), SzoLista{"5"});
    EXPECT_EQ(t.Gepel(""), SzoLista{"6"});
    EXPECT_EQ(t.Gepel(""), SzoLista{});
    EXPECT_EQ(t.Gepel(""), SzoLista{"7"});
    EXPECT_EQ(t.Gepel(""), SzoLista{});
}

TEST(Sorszerkeszto, AHosszuSorTorikEsABackspaceVisszalepAToresen) {
    Gepelo t;
    t.Kezd();
    EXPECT_EQ(t.Gepel(std::string(100, 'x') + std::string(30, '\b') + "\r"), SzoLista{std::string(16, 'x')});
    EXPECT_EQ(Sor(t.kep, 1), "N:" + std::string(70, 'x'));
    EXPECT_EQ(Sor(t.kep, 2), "");
    EXPECT_EQ(t.kep.WhereY(), 2);

    t.Kezd(3);
    EXPECT_EQ(t.Gepel(std::string(200, 'y') + kEsc + "3\r"), SzoLista{"3"});
    EXPECT_EQ(Sor(t.kep, 3), "N:3");
    EXPECT_EQ(Sor(t.kep, 4), "");
    EXPECT_EQ(Sor(t.kep, 5), "");
}

TEST(Sorszerkeszto, BackspaceMiutanASorGorgetteAKepernyot) {
    Gepelo t;
    t.kep.GotoXY(1, 24);
    t.kep.Ir("fent");
    t.Kezd(25);
    t.Gepel(std::string(85, 'y') + std::string(84, '\b') + "\r");
    // Wrapping in the bottom row scrolled everything up by one row.
    EXPECT_EQ(Sor(t.kep, 23), "fent");
    EXPECT_EQ(Sor(t.kep, 24), "N:y");
    EXPECT_EQ(Sor(t.kep, 25), "");
    EXPECT_EQ(t.kep.WhereY(), 25);
}

// Esc after a line far longer than the screen rubs out the whole screen's echo and stops
// at the top, as it would one cell at a time.
TEST(Sorszerkeszto, EscAKepernyonelHosszabbSorUtan) {
    Gepelo t;
    t.Kezd();
    EXPECT_EQ(t.Gepel(std::string(5000, 'z') + kEsc + "4\r"), SzoLista{"4"});
    EXPECT_EQ(Sor(t.kep, 1), "4");
    for (int y = 2; y <= Kepernyo::Magassag; ++y) EXPECT_EQ(Sor(t.kep, y), "") << y;
}

// A line cut short by the end of input is the answer it holds; the end is reported at the
// next line, without asking the input again.
TEST(Sorszerkeszto, ABemenetVegeLezarjaACsonkaSortAztanJelentkezik) {
    Gepelo t;
    t.Kezd();
    EXPECT_EQ(t.Gepel("12"), SzoLista{"12"});
    EXPECT_EQ(Sor(t.kep, 1), "N:12");
    EXPECT_EQ(t.kep.WhereY(), 2);
    const int kerdesekEddig = t.kerdesek;
    EXPECT_THROW(t.Gepel(""), BemenetVege);
    EXPECT_EQ(t.kerdesek, kerdesekEddig);
}

TEST(Sorszerkeszto, ABemenetVegeUresSoronAzonnalJelentkezik) {
    for (const std::string& kodok :
         {std::string(), std::string("ab\b\b"), "x" + kEsc, std::string(1, '\0')}) {
        Gepelo t;
        t.Kezd();
        EXPECT_THROW(t.Gepel(kodok), BemenetVege) << kodok;
    }
}

}  // namespace
}  // namespace zorvanto::text
