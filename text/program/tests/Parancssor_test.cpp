// The command line of zorvanto-text, case by case.
#include "text/program/Parancssor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zorvanto::text {
namespace {

struct Eset {
    std::vector<std::string> argumentumok;  // after the program's name
    std::optional<int> allapot;
    std::string kiKezdete;  // what standard output starts with
    std::string hiba;       // all of standard error
};

// A case is named by its arguments, so that a failing one says which.
void PrintTo(const Eset& e, std::ostream* ki) {
    if (e.argumentumok.empty()) *ki << "argumentum nelkul";
    for (std::size_t i = 0; i < e.argumentumok.size(); ++i)
        *ki << (i > 0 ? " " : "") << '"' << e.argumentumok[i] << '"';
}

// The same name as an identifier, for GoogleTest's and CTest's lists: every dash is an
// underscore, "=" reads "egyenlo", other marks become underscores; arguments are joined by
// one underscore.
std::string EsetNev(const ::testing::TestParamInfo<Eset>& eset) {
    std::string nev;
    for (const std::string& argumentum : eset.param.argumentumok) {
        if (!nev.empty()) nev += '_';
        if (argumentum.empty()) nev += "Ures";
        for (const char c : argumentum) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0)
                nev += c;
            else
                nev += c == '=' ? "_egyenlo_" : "_";
        }
    }
    return nev.empty() ? "ArgumentumNelkul" : nev;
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
std::string Ismeretlen(const std::string& argumentum) {
    return "zorvanto-text: ismeretlen argumentum: „" + argumentum + "” (súgó: zorvanto-text --help)\n";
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
        Eset{{"-platform", "xcb"}, 2, "", Ismeretlen("-platform")}),
    EsetNev);

// Every message fits 80 columns: a long argument is cut, its end shown as "…", in characters,
// not bytes; a short one is quoted whole.
TEST(SzovegParancssor, AzUzenetek80OszloposakMaradnak) {
    const std::pair<std::string, std::string> esetek[] = {
        {std::string(11, 'x'), "„" + std::string(11, 'x') + "”"},
        {std::string(12, 'x'), "„" + std::string(10, 'x') + "…”"},
        {"éééééééééééééééééééééééééééééééééééééééé", "„éééééééééé…”"},
    };
    for (const auto& [argumentum, idezve] : esetek) {
        std::string nev = "zorvanto-text";
        std::string a = argumentum;
        std::vector<char*> argv = {nev.data(), a.data()};
        std::ostringstream ki;
        std::ostringstream hiba;
        EXPECT_EQ(ParancssorKezel(argv, ki, hiba), 2);
        const std::string sor = hiba.str();
        EXPECT_EQ(sor, "zorvanto-text: ismeretlen argumentum: " + idezve + " (súgó: zorvanto-text --help)\n");
        std::size_t oszlopok = 0;
        for (char c : sor) oszlopok += (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\n';
        EXPECT_LE(oszlopok, 80u);
    }
    EXPECT_EQ(MunkasszamUzenet("x"),
              "zorvanto-text: ZORVANTO_WORKERS: 1 és 256 közötti egész szám kell, nem „x”.");
}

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
