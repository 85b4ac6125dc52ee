// The command line of zorvanto-text, case by case.
#include "text/program/Parancssor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvanto::text {
namespace {

struct Eset {
    std::vector<std::string> argumentumok;  // after the program's name
    std::optional<int> allapot;
    std::string kiKezdete;  // what standard output starts with
    std::string hiba;       // all of standard error
};

// A case is named by its arguments, so that a failing one says which (and CTest's names
// show no bytes of the case).
void PrintTo(const Eset& e, std::ostream* ki) {
    if (e.argumentumok.empty()) *ki << "argumentum nelkul";
    for (std::size_t i = 0; i < e.argumentumok.size(); ++i)
        *ki << (i > 0 ? " " : "") << '"' << e.argumentumok[i] << '"';
}

class SzovegParancssorTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(SzovegParancssorTeszt, ValaszolVagyFuttat) {
    std::vector<std::string> szovegek = {"zorvanto-text"};
    szovegek.insert(szovegek.end(), GetParam().argumentumok.begin(), GetParam().argumentumok.end());
    std::vector<char*> argv(szovegek.size());
    std::transform(szovegek.begin(), szovegek.end(), argv.begin(), [](std::string& s) { return s.data(); });
    std::ostringstream ki;
    std::ostringstream hiba;
    EXPECT_EQ(ParancssorKezel(argv, ki, hiba), GetParam().allapot);
    EXPECT_TRUE(ki.str().starts_with(GetParam().kiKezdete)) << ki.str();
    if (GetParam().kiKezdete.empty()) {
        EXPECT_EQ(ki.str(), "");
    }
    EXPECT_EQ(hiba.str(), GetParam().hiba);
}

const std::string kSugo = "Használat: zorvanto-text [--help | --version]\n";
const std::string kValtozat = "zorvanto-text " ZORVANTO_VERSION "\n";
std::string Ismeretlen(const std::string& arg) {
    return "zorvanto-text: ismeretlen argumentum: „" + arg + "” (súgó: zorvanto-text --help)\n";
}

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
        Eset{{"-platform", "xcb"}, 2, "", Ismeretlen("-platform")}));

TEST(SzovegParancssor, ProgramNevNelkul) {
    std::ostringstream ki;
    std::ostringstream hiba;
    EXPECT_EQ(ParancssorKezel({}, ki, hiba), std::nullopt);
    EXPECT_EQ(ki.str() + hiba.str(), "");
}

TEST(SzovegParancssor, AzIrhatatlanValaszHiba) {
    std::string nev = "zorvanto-text";
    std::string valtozat = "--version";
    std::vector<char*> argv = {nev.data(), valtozat.data()};
    std::ostringstream ki;
    ki.setstate(std::ios::badbit);
    std::ostringstream hiba;
    EXPECT_EQ(ParancssorKezel(argv, ki, hiba), 2);
    EXPECT_EQ(hiba.str(), "zorvanto-text: a szabványos kimenet nem írható\n");
}

}  // namespace
}  // namespace zorvanto::text
