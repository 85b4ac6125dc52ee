#include "text/atirat/AtiratEszkoz.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "text/kepernyo/Cp437Szoveg.h"

namespace zorvanto::text {
namespace {

// The read end of a pipe that holds the bytes and then ends.
int Cso(const std::string& bajtok) {
    int cso[2];
    EXPECT_EQ(::pipe(cso), 0);
    EXPECT_EQ(::write(cso[1], bajtok.data(), bajtok.size()), static_cast<ssize_t>(bajtok.size()));
    ::close(cso[1]);
    return cso[0];
}

// Snapshots are written only at the start of a wait, in UTF-8, without trailing blanks.
TEST(AtiratEszkoz, PillanatkepCsakVarakozasElejen) {
    const int be = Cso("ab");
    std::ostringstream ki;
    AtiratEszkoz e(be, ki);
    Kepernyo k;
    k.Ir(Cp437Szoveg("Szélsöségek:   "));
    k.GotoXY(5, 25);
    k.Ir(Cp437Szoveg("▒▒ "));
    e.Mutat(k, Varakozas::Gepeles);
    e.Mutat(k, Varakozas::Szunet);
    e.Mutat(k, Varakozas::Szamolas);
    EXPECT_EQ(ki.str(), "");
    e.Mutat(k, Varakozas::Sor);
    std::string elvart = "Szélsöségek:\n" + std::string(23, '\n') + "    ▒▒\n\f\n";
    EXPECT_EQ(ki.str(), elvart);
    e.Mutat(k, Varakozas::Billentyu);
    e.Befejez(k);
    EXPECT_EQ(ki.str(), elvart + elvart + elvart);

    EXPECT_TRUE(e.VanKod());
    EXPECT_EQ(e.Olvas(), 'a');
    EXPECT_EQ(e.Olvas(), 'b');
    EXPECT_TRUE(e.VanKod());               // the end of input ends a key wait...
    EXPECT_THROW(e.Olvas(), BemenetVege);  // ...and the read reports it
    EXPECT_THROW(e.Olvas(), BemenetVege);  // ...and every later one
    ::close(be);
}

// UTF-8 input reads as the terminal's keys do; whatever is not UTF-8 stays byte for byte,
// each a code page 437 character already.
TEST(AtiratEszkoz, Utf8BemenetKodlap437Bajtokra) {
    struct Eset {
        const char* mi;
        std::string bajtok;
        std::string kodok;
    };
    const Eset esetek[] = {
        {"ASCII and control bytes", "5 \t\n\r\x1b\x7f", "5 \t\n\r\x1b\x7f"},
        // DOS line ends and a terminal's NUL padding: one Enter, as a terminal reads them.
        {"CR LF", "1\r\n2\r\n", "1\r2\r"},
        {"CR NUL",
         std::string("1\r\0"
                     "2",
                     4),
         "1\r2"},
        {"only the byte right after the CR", std::string("\r\r\n\n\0\r5\n", 8),
         std::string("\r\r\n\0\r5\n", 7)},
        {"accented letters", "\xc3\xa9\xc3\xa1\xc3\xb3\xc3\xb6\xc3\xbc", "\x82\xa0\xa2\x94\x81"},
        {"three bytes: the shade", "\xe2\x96\x92", "\xb1"},
        {"a character code page 437 lacks", "\xc5\x91\xe2\x82\xac\xf0\x9f\x98\x80", "???"},
        {"code page 437 bytes", "\x82\xa0\xb1", "\x82\xa0\xb1"},
        {"a lead byte without its continuation",
         "\xc3"
         "5",
         "\xc3"
         "5"},
        {"a lead byte before another", "\xc3\xc3\xa9", "\xc3\x82"},
        {"an overlong form", "\xe0\x80\xaf", "\xe0\x80\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\xed\xa0\x80"},
        {"cut off by the end", "9\xe2\x96", "9\xe2\x96"},
    };
    for (const auto& eset : esetek) {
        SCOPED_TRACE(eset.mi);
        const int be = Cso(eset.bajtok);
        std::ostringstream ki;
        AtiratEszkoz e(be, ki);
        std::string kodok;
        try {
            for (;;) kodok.push_back(static_cast<char>(e.Olvas()));
        } catch (const BemenetVege&) {
        }
        EXPECT_EQ(kodok, eset.kodok);
        ::close(be);
    }
}

TEST(AtiratEszkoz, AzOlvasasiHibaNemABemenetVege) {
    const int be = ::open(std::filesystem::temp_directory_path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(be, 0);
    std::ostringstream ki;
    AtiratEszkoz e(be, ki);
    try {
        e.Olvas();
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& h) {
        EXPECT_EQ(h.code().value(), EISDIR);
    }
    ::close(be);
}

TEST(AtiratEszkoz, ASikertelenIrasHiba) {
    const int be = Cso("");
    std::ostringstream ki;
    ki.setstate(std::ios::badbit);
    AtiratEszkoz e(be, ki);
    const Kepernyo k;
    EXPECT_THROW(e.Mutat(k, Varakozas::Sor), std::runtime_error);
    ::close(be);
}

}  // namespace
}  // namespace zorvanto::text
