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

// A random stream of keys, each with the codes it must give: decoded, the stream gives
// exactly those codes in that order, so nothing is lost, doubled or merged. The decoder gets
// the wait's end (Idotullepes) where a terminal would give it: after a key that is complete
// only once nothing follows (a lone Esc, an abandoned sequence, a cut UTF-8 character), and
// now and then between other keys, where it must change nothing; a pause (Hezag) keeps a LF
// or NUL after a CR a key of its own. Some keys are cut by the wait in the middle: an Esc
// sequence then gives the Esc and each of its other bytes as itself, a UTF-8 character one
// '?' for what came and one for each stray byte after.
TEST(KulcsDekoder, VeletlenKulcsokPontosanVisszajonnek) {
    struct Kulcs {
        std::string bajtok;
        std::vector<int> kodok;
        bool varasUtana = false;  // complete only when the wait runs out
    };
    const Kulcs kulcsok[] = {
        {"x", {'x'}},
        {"7", {'7'}},
        {"\r", {13}},
        {"\r\n", {13}},
        {std::string("\r\0", 2), {13}},
        {"\n", {10}},
        {std::string(1, '\0'), {0, 3}},
        {"\x04", {kV}},
        {"\x7f", {127}},
        {"\t", {9}},
        {"\xc3\xa9", {130}},
        {"\xe2\x96\x92", {177}},
        {"\xc5\x91", {'?'}},
        {"\x80", {'?'}},
        {"\x1b[A", {0, 72}},
        {"\x1bOP", {0, 59}},
        {"\x1b[24~", {0, 134}},
        {"\x1b[1;5A", {0, 72}},
        {"\x1b[Z", {0, 15}},
        {"\x1b[25~", {0, 255}},
        {"\x1bOp", {'0'}},
        {"\x1bOM", {13}},
        {"\x1bx", {27, 'x'}},
        {"\x1b\x1b", {27, 27}, true},
        {"\x1b", {27}, true},
        {"\x1b[", {27, '['}, true},
        {"\x1bO", {27, 'O'}, true},
        {"\xc3", {'?'}, true},
        {"\xe2\x96", {'?'}, true},
    };
    std::mt19937 gen(20261222);
    std::uniform_int_distribution<std::size_t> kulcsValaszto(0, std::size(kulcsok) - 1);
    for (int kor = 0; kor < 3000; ++kor) {
        KulcsDekoder d;
        std::vector<int> vart, ki;
        std::string bemenet;
        const auto kiszed = [&] {
            while (d.VanKimenet()) ki.push_back(d.Kovetkezo());
        };
        bool crUtan = false;
        const int n = std::uniform_int_distribution<int>(1, 40)(gen);
        for (int i = 0; i < n; ++i) {
            const Kulcs& k = kulcsok[kulcsValaszto(gen)];
            const bool elso0 = k.bajtok[0] == '\n' || k.bajtok[0] == '\0';
            if (crUtan && elso0) d.Hezag();
            const int vagas =
                std::uniform_int_distribution<int>(0, 7)(gen) == 0 && k.bajtok.size() > 1 && !k.varasUtana
                    ? std::uniform_int_distribution<int>(1, static_cast<int>(k.bajtok.size()) - 1)(gen)
                    : 0;
            if (vagas > 0 && k.bajtok[0] == '\x1b') {
                for (int j = 0; j < vagas; ++j) d.Bajt(static_cast<std::uint8_t>(k.bajtok[j]));
                d.Idotullepes();
                d.Hezag();
                for (std::size_t j = static_cast<std::size_t>(vagas); j < k.bajtok.size(); ++j)
                    d.Bajt(static_cast<std::uint8_t>(k.bajtok[j]));
                vart.push_back(27);
                for (std::size_t j = 1; j < k.bajtok.size(); ++j) vart.push_back(k.bajtok[j]);
            } else if (vagas > 0 && static_cast<unsigned char>(k.bajtok[0]) >= 0xC2) {
                for (int j = 0; j < vagas; ++j) d.Bajt(static_cast<std::uint8_t>(k.bajtok[j]));
                d.Idotullepes();
                for (std::size_t j = static_cast<std::size_t>(vagas); j < k.bajtok.size(); ++j)
                    d.Bajt(static_cast<std::uint8_t>(k.bajtok[j]));
                vart.insert(vart.end(), 1 + k.bajtok.size() - static_cast<std::size_t>(vagas), '?');
            } else {
                for (char c : k.bajtok) d.Bajt(static_cast<std::uint8_t>(c));
                if (k.varasUtana || std::uniform_int_distribution<int>(0, 5)(gen) == 0) d.Idotullepes();
                vart.insert(vart.end(), k.kodok.begin(), k.kodok.end());
            }
            bemenet += k.bajtok;
            crUtan = k.bajtok.back() == '\r';
            // Read out at random moments, as the program does between reads of the terminal.
            if (std::uniform_int_distribution<int>(0, 2)(gen) == 0) kiszed();
        }
        d.Idotullepes();
        kiszed();
        ASSERT_FALSE(d.Fuggoben());
        ASSERT_EQ(ki, vart) << "round " << kor << ", input " << testing::PrintToString(bemenet);
    }
}

}  // namespace
}  // namespace zorvanto::text::terminal
