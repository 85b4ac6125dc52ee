#include "text/terminal/KulcsDekoder.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace zorvanto::text::terminal {
namespace {

constexpr int kV = KulcsDekoder::Vege;

// Feeds the bytes, then (optionally) the timeout, and collects every code.
std::vector<int> Dekodol(KulcsDekoder& d, const std::string& bajtok, bool idotullepes = true) {
    for (char c : bajtok) d.Bajt(static_cast<std::uint8_t>(c));
    if (idotullepes) d.Idotullepes();
    std::vector<int> ki;
    while (d.VanKimenet()) ki.push_back(d.Kovetkezo());
    return ki;
}

std::vector<int> Dekodol(const std::string& bajtok) {
    KulcsDekoder d;
    return Dekodol(d, bajtok);
}

struct Eset {
    const char* nev;
    std::string bajtok;
    std::vector<int> kodok;
};

void PrintTo(const Eset& e, std::ostream* ki) {
    *ki << e.nev;
}

// An Enter sent as CR LF or CR NUL is one CR; a LF or NUL of its own, or after a pause, stays.
TEST(KulcsDekoder, CrLfEsCrNulEgyEnter) {
    const Eset esetek[] = {
        {"CR LF", "\r\n", {13}},
        {"CR NUL", std::string("\r\0", 2), {13}},
        {"two Enters of CR LF", "\r\n\r\n", {13, 13}},
        {"only the byte right after", "\r\n\n", {13, 10}},
        {"CR CR LF", "\r\r\n", {13, 13}},
        {"LF CR", "\n\r", {10, 13}},
        {"a NUL alone is Ctrl-@", std::string("\0", 1), {0, 3}},
        {"Esc CR LF", "\x1b\r\n", {27, 13}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.nev);
        EXPECT_EQ(Dekodol(e.bajtok), e.kodok);
    }
    KulcsDekoder d;
    Dekodol(d, "\r");
    d.Hezag();
    EXPECT_EQ(Dekodol(d, "\n"), std::vector<int>{10});
}

// An 8-bit set's letters are one byte each, read by the table; UTF-8 is not looked for.
TEST(KulcsDekoder, EgyBajtosKeszlet) {
    std::array<std::uint8_t, 128> tabla{};
    tabla.fill('?');
    tabla[0xE9 - 0x80] = 0x82;  // é in Latin-2 and in code page 437
    tabla[0xC3 - 0x80] = 'A';
    KulcsDekoder d;
    d.EgyBajtos(tabla);
    EXPECT_EQ(Dekodol(d, "\xe9\xc3\xa9x\x1b[A"), (std::vector<int>{0x82, 'A', '?', 'x', 0, 72}));
}

class AnsiKulcsok : public testing::TestWithParam<Eset> {};

TEST_P(AnsiKulcsok, AdjaAPcKodjait) {
    EXPECT_EQ(Dekodol(GetParam().bajtok), GetParam().kodok);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, AnsiKulcsok,
    testing::Values(
        Eset{"Betuk", "aZ9 ", {'a', 'Z', '9', ' '}}, Eset{"Enter", "\r", {13}},
        Eset{"Backspace127", "\x7f", {127}}, Eset{"Backspace8", "\b", {8}},
        Eset{"VezerloBajtok", "\x01\x03\x11\x13\x1a\n\t", {1, 3, 17, 19, 26, 10, 9}},
        Eset{"CtrlKukac", std::string(1, '\0'), {0, 3}}, Eset{"CtrlD", "\x04", {kV}},
        Eset{"CtrlDElottiKodok", "5\r\x04", {'5', 13, kV}}, Eset{"F1Ss3", "\x1bOP", {0, 59}},
        Eset{"F4Ss3", "\x1bOS", {0, 62}}, Eset{"F1Vt", "\x1b[11~", {0, 59}}, Eset{"F5", "\x1b[15~", {0, 63}},
        Eset{"F10", "\x1b[21~", {0, 68}}, Eset{"F11", "\x1b[23~", {0, 133}},
        Eset{"F12", "\x1b[24~", {0, 134}}, Eset{"F1Linux", "\x1b[[A", {0, 59}},
        Eset{"FelCsi", "\x1b[A", {0, 72}}, Eset{"FelSs3", "\x1bOA", {0, 72}}, Eset{"Le", "\x1b[B", {0, 80}},
        Eset{"Jobbra", "\x1b[C", {0, 77}}, Eset{"Balra", "\x1bOD", {0, 75}},
        Eset{"HomeEndVt", "\x1b[1~\x1b[4~", {0, 71, 0, 79}},
        Eset{"HomeEndXterm", "\x1b[H\x1bOF", {0, 71, 0, 79}},
        Eset{"InsDelPgUpPgDn", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {0, 82, 0, 83, 0, 73, 0, 81}},
        Eset{"BillentyuzetSzamjegyek",
             "\x1bOp\x1bOq\x1bOr\x1bOs\x1bOt\x1bOu\x1bOv\x1bOw\x1bOx\x1bOy",
             {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}},
        Eset{"BillentyuzetEnterEsJelek",
             "\x1bOM\x1bOk\x1bOm\x1bOj\x1bOo\x1bOn",
             {13, '+', '-', '*', '/', '.'}},
        Eset{"BillentyuzetOtos", "\x1bOE", {'5'}}, Eset{"CtrlFelAzFel", "\x1b[1;5A", {0, 72}},
        Eset{"ShiftDelADel", "\x1b[3;2~", {0, 83}}, Eset{"ShiftTab", "\x1b[Z", {0, 15}},
        Eset{"ShiftF1AzF1", "\x1b[1;2P", {0, 59}}, Eset{"CtrlF4AzF4", "\x1b[1;5S", {0, 62}},
        Eset{"AltF12AzF12", "\x1b[24;3~", {0, 134}},
        // Keys no PC has are still one key press each, never a character in an answer.
        Eset{"F13Ismeretlen", "\x1b[25~", {0, 255}}, Eset{"KozepsoCsi", "\x1b[E", {0, 255}},
        Eset{"IsmeretlenSs3", "\x1bOz", {0, 255}},
        Eset{"IsmeretlenCsiKetBetuKozott", "a\x1b[?1;2cb", {'a', 0, 255, 'b'}},
        Eset{"EscEgyedul", "\x1b", {27}}, Eset{"EscEsc", "\x1b\x1b", {27, 27}},
        Eset{"AltX", "\x1bx", {27, 'x'}}, Eset{"EscUtanUtf8", "\x1b\xc3\xa9", {27, 130}},
        Eset{"FelbehagyottCsi", "\x1b[", {27, '['}}, Eset{"CsiBenVezerlo", "\x1b[1\x04", {27, '[', '1', kV}},
        Eset{"Utf8Ekezetek", "\xc3\xa9\xc3\xa1\xc3\xb3\xc3\xb6\xc3\xbc", {130, 160, 162, 148, 129}},
        Eset{"Utf8Arnyek", "\xe2\x96\x92", {177}},
        Eset{"Utf8HianyzoKarakter", "\xc5\x91", {'?'}},  // ő is not in code page 437
        Eset{"Utf8NegyBajtos", "\xf0\x9f\x98\x80x", {'?', 'x'}}, Eset{"Utf8Csonka", "\xc3x", {'?', 'x'}},
        Eset{"Utf8CsonkaAVegen", "\xe2\x96", {'?'}}, Eset{"Utf8Tulhosszu", "\xe0\x80\xafx", {'?', 'x'}},
        Eset{"Utf8Surrogate", "\xed\xa0\x80", {'?'}}, Eset{"KoboroloBajt", "\x80\xff", {'?', '?'}}),
    [](const testing::TestParamInfo<Eset>& i) { return std::string(i.param.nev); });

TEST(KulcsDekoder, EscEgyedulCsakAVarakozasUtanJon) {
    KulcsDekoder d;
    d.Bajt(0x1b);
    EXPECT_FALSE(d.VanKimenet());
    EXPECT_TRUE(d.Fuggoben());
    d.Idotullepes();
    EXPECT_FALSE(d.Fuggoben());
    ASSERT_TRUE(d.VanKimenet());
    EXPECT_EQ(d.Kovetkezo(), 27);
}

TEST(KulcsDekoder, DaraboltErkezesEgyKulcs) {
    KulcsDekoder d;
    EXPECT_TRUE(Dekodol(d, "\x1b", false).empty());
    EXPECT_TRUE(Dekodol(d, "[", false).empty());
    EXPECT_TRUE(Dekodol(d, "2", false).empty());
    EXPECT_TRUE(Dekodol(d, "4", false).empty());
    EXPECT_EQ(Dekodol(d, "~", false), (std::vector<int>{0, 134}));
    EXPECT_FALSE(d.Fuggoben());
    EXPECT_TRUE(Dekodol(d, "\xc3", false).empty());
    EXPECT_EQ(Dekodol(d, "\xa9", false), (std::vector<int>{130}));
}

TEST(KulcsDekoder, TerminfoSorozataElsobbAzAnsinal) {
    // A terminal whose F1 sends what ANSI calls Up, and a key only terminfo knows.
    KulcsDekoder d({{"\x1b[A", 59}, {"\x1b[Z", 83}, {"\x7f", 83}});
    EXPECT_EQ(Dekodol(d, "\x1b[A\x1b[Z\x1b[B"), (std::vector<int>{0, 59, 0, 83, 0, 80}));
    // A terminfo string without Esc must not swallow Backspace.
    EXPECT_EQ(Dekodol(d, "\x7f"), (std::vector<int>{127}));
}

TEST(KulcsDekoder, ABillentyuzetKodjaiElsobbekATerminfoNeveinel) {
    // vt100's entry: kf5 Esc O t, kf6 Esc O u, kf10 Esc O x; its kf1 stays.
    KulcsDekoder d({{"\x1bOt", 63}, {"\x1bOu", 64}, {"\x1bOx", 68}, {"\x1bOP", 59}});
    EXPECT_EQ(Dekodol(d, "\x1bOt\x1bOu\x1bOx\x1bOP"), (std::vector<int>{'4', '5', '8', 0, 59}));
}

TEST(KulcsDekoder, HosszuVezerloSorozatNemNoVegtelenul) {
    KulcsDekoder d;
    std::string s = "\x1b[";
    s += std::string(10000, '1');
    s += "~a";
    EXPECT_EQ(Dekodol(d, s), (std::vector<int>{'a'}));
}

// Random bytes in random chunks, with timeouts between some: nothing is lost or doubled,
// a 0 is always followed by a scan code, and the decoder never stays stuck.
TEST(KulcsDekoder, VeletlenBajtokraIsJolViselkedik) {
    std::mt19937 gen(20261222);
    const std::string darabok[] = {"\x1b", "[",    "O",    "1",    ";",
                                   "~",    "A",    "P",    "\xc3", "\xa9",
                                   "\xe2", "\x96", "\x92", "\x04", std::string(1, '\0'),
                                   "x",    "\r",   "\x7f"};
    for (int kor = 0; kor < 2000; ++kor) {
        KulcsDekoder d;
        std::vector<int> ki;
        const int n = std::uniform_int_distribution<int>(1, 40)(gen);
        for (int i = 0; i < n; ++i) {
            const std::string& dd =
                darabok[std::uniform_int_distribution<std::size_t>(0, std::size(darabok) - 1)(gen)];
            const bool ido = std::uniform_int_distribution<int>(0, 5)(gen) == 0;
            const auto r = Dekodol(d, dd, ido);
            ki.insert(ki.end(), r.begin(), r.end());
        }
        const auto r = Dekodol(d, "", true);
        ki.insert(ki.end(), r.begin(), r.end());
        ASSERT_FALSE(d.Fuggoben());
        for (std::size_t i = 0; i < ki.size(); ++i) {
            ASSERT_GE(ki[i], kV);
            ASSERT_LE(ki[i], 255);
            if (ki[i] == 0) {
                ASSERT_LT(i + 1, ki.size()) << "a lone first part at the end, round " << kor;
                ++i;  // the scan code
                ASSERT_GT(ki[i], 0);
            }
        }
    }
}

}  // namespace
}  // namespace zorvanto::text::terminal
