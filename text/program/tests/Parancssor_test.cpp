// The command line of zorvanto-text, case by case.
#include "text/program/Parancssor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testlib/ParancssorEset.h"

namespace zorvanto::text {
namespace {

using Eset = proba::ParancssorEset;
using proba::EsetNev;

// The fixture holds no state: each Eset row carries the arguments, then the expected status,
// output and error text, and the one test body below runs once per row.
class SzovegParancssorTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(SzovegParancssorTeszt, ValaszolVagyFuttat) {
    proba::Ellenoriz(GetParam(), proba::Kezel(ParancssorKezel, "zorvanto-text", GetParam().argumentumok));
}

const std::string kSugo = "Használat: zorvanto-text [--help | --version]\n";
// ZORVANTO_VERSION must be a string literal, since it is joined to its neighbours at compile time.
const std::string kValtozat = "zorvanto-text " ZORVANTO_VERSION "\n";
// Quotes the argument unchanged, so it suits only arguments too short to be cut.
std::string Ismeretlen(const std::string& argumentum) {
    return "zorvanto-text: ismeretlen argumentum: „" + argumentum + "” (súgó: zorvanto-text --help)\n";
}

// Where two arguments are unknown, the first is the one named: "-platform", not "xcb".
INSTANTIATE_TEST_SUITE_P(
    Esetek, SzovegParancssorTeszt,
    ::testing::Values(
        // no arguments: the program runs as it always has
        Eset{{}, std::nullopt, "", ""},
        // the two answers, also together and repeated; --help wins
        Eset{{"--help"}, 0, kSugo, ""}, Eset{{"--version"}, 0, kValtozat, ""},
        Eset{{"--version", "--help"}, 0, kSugo, ""}, Eset{{"--version", "--version"}, 0, kValtozat, ""},
        // anything else is refused by name, even next to a valid one
        Eset{{"-h"}, 2, "", Ismeretlen("-h")}, Eset{{"--hel"}, 2, "", Ismeretlen("--hel")},
        Eset{{"--help=1"}, 2, "", Ismeretlen("--help=1")}, Eset{{"5"}, 2, "", Ismeretlen("5")},
        Eset{{""}, 2, "", Ismeretlen("")}, Eset{{"--"}, 2, "", Ismeretlen("--")},
        Eset{{"--help", "x"}, 2, "", Ismeretlen("x")}, Eset{{"x", "--version"}, 2, "", Ismeretlen("x")},
        Eset{{"-platform", "xcb"}, 2, "", Ismeretlen("-platform")}),
    EsetNev);

// Every message fits 80 columns: a long argument is cut, its end shown as "…", in characters,
// not bytes; a short one is quoted whole.
TEST(SzovegParancssor, AzUzenetek80OszloposakMaradnak) {
    // The boundary from both sides: 11 characters stay whole, while 12 become 10 and the "…",
    // again 11 columns. In the last row, a cut at 10 bytes would leave only five "é".
    const std::pair<std::string, std::string> esetek[] = {
        {std::string(11, 'x'), "„" + std::string(11, 'x') + "”"},
        {std::string(12, 'x'), "„" + std::string(10, 'x') + "…”"},
        {"éééééééééééééééééééééééééééééééééééééééé", "„éééééééééé…”"},
    };
    for (const auto& [argumentum, idezve] : esetek) {
        std::string nev = "zorvanto-text";
        std::string a = argumentum;
        // The pointers refer into nev and a, so both must outlive the call.
        std::vector<char*> argv = {nev.data(), a.data()};
        std::ostringstream ki;
        std::ostringstream hiba;
        EXPECT_EQ(ParancssorKezel(argv, ki, hiba), 2);
        const std::string sor = hiba.str();
        EXPECT_EQ(sor, "zorvanto-text: ismeretlen argumentum: " + idezve + " (súgó: zorvanto-text --help)\n");
        std::size_t oszlopok = 0;
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so "é" is one column. The longest
        // line comes to exactly 80: 38 before the quote, 13 quoted, 29 after.
        for (char c : sor) oszlopok += (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\n';
        EXPECT_LE(oszlopok, 80u);
    }
    // Unlike the messages above, this one is returned without a line end.
    EXPECT_EQ(MunkasszamUzenet("x"),
              "zorvanto-text: ZORVANTO_WORKERS: 1 és 256 közötti egész szám kell, nem „x”.");
}

TEST(SzovegParancssor, ProgramNevNelkul) {
    std::ostringstream ki;
    std::ostringstream hiba;
    // With an empty argv there is not even a program name to read; the result is the same as for
    // no arguments.
    EXPECT_EQ(ParancssorKezel({}, ki, hiba), std::nullopt);
    EXPECT_EQ(ki.str() + hiba.str(), "");
}

TEST(SzovegParancssor, AzIrhatatlanValaszHiba) {
    // The same "--version" gives 0 in the table; an answer that cannot be written must not count
    // as success.
    const proba::ParancssorValasz v = proba::Kezel(ParancssorKezel, "zorvanto-text", {"--version"}, true);
    EXPECT_EQ(v.allapot, 2);
    EXPECT_EQ(v.hiba, "zorvanto-text: a szabványos kimenet nem írható\n");
}

}  // namespace
}  // namespace zorvanto::text
