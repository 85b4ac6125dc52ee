#include "text/terminal/Karakterkeszlet.h"

#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

namespace zorvanto::text::terminal {
namespace {

const AltKeszlet kVt100{"\x1b(0", "\x1b(B", 'a'};

struct Eset {
    const char* keszlet;
    std::uint8_t cp437;
    std::string bajtok;
};

// The program's letters in two 8-bit sets; what they lack: the shade through the alternate
// set, or '#' without one, anything else '?'.
TEST(Karakterkeszlet, EgyBajtosKimenet) {
    const Eset esetek[] = {
        {"ISO-8859-2", 0x82, "\xe9"},
        {"ISO-8859-2", 0xA0, "\xe1"},
        {"ISO-8859-2", 0xA2, "\xf3"},
        {"ISO-8859-2", 0x94, "\xf6"},
        {"ISO-8859-2", 0x81, "\xfc"},
        {"ISO-8859-2", 'A', "A"},
        {"ISO-8859-2", 0xB1, "\x1b(0a\x1b(B"},
        {"ISO-8859-2", 0x01, "?"},  // ☺
        {"CP852", 0x82, "\x82"},
        {"CP852", 0x94, "\x94"},
        {"CP852", 0xB1, "\xb1"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::string(e.keszlet) + " " + std::to_string(e.cp437));
        EXPECT_EQ(Karakterkeszlet::EgyBajtos(e.keszlet, kVt100).Kar(e.cp437), e.bajtok);
    }
    EXPECT_EQ(Karakterkeszlet::EgyBajtos("ISO-8859-2", {}).Kar(0xB1), "#");
    EXPECT_FALSE(Karakterkeszlet::EgyBajtos("ISO-8859-2", {}).Utf8());
}

TEST(Karakterkeszlet, EgyBajtosBemenet) {
    const Karakterkeszlet l2 = Karakterkeszlet::EgyBajtos("ISO-8859-2", kVt100);
    EXPECT_EQ(l2.Olvasott(0xE9), 0x82);  // é
    EXPECT_EQ(l2.Olvasott(0xFC), 0x81);  // ü
    EXPECT_EQ(l2.Olvasott(0xF5), '?');   // ő: code page 437 has none
    EXPECT_THROW(Karakterkeszlet::EgyBajtos("ZORVANTO-NINCS", kVt100), std::runtime_error);
}

TEST(Karakterkeszlet, AlapbolUtf8) {
    const Karakterkeszlet k;
    EXPECT_TRUE(k.Utf8());
    EXPECT_EQ(k.Kar(0xB1), "▒");
    EXPECT_EQ(k.Kar(0x82), "é");
}

// The C locale keeps UTF-8, for the screen and for the messages.
TEST(Karakterkeszlet, CLocaleUtf8) {
    std::setlocale(LC_CTYPE, "C");
    EXPECT_TRUE(Karakterkeszlet::Helyi(kVt100).Utf8());
    EXPECT_EQ(HelyiSzoveg("80 × 25 – ő"), "80 × 25 – ő");
}

}  // namespace
}  // namespace zorvanto::text::terminal
