// The command line of zorvanto-gui, case by case: our two options, Qt's own ones left to Qt.
#include "gui/Parancssor.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zorvanto {
namespace {

struct Eset {
    std::vector<std::string> argumentumok;  // after the program's name
    std::optional<int> allapot;
    std::string kiKezdete;  // what standard output starts with
    std::string hiba;       // all of standard error
};

class ParancssorTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(ParancssorTeszt, ValaszolVagyAQtraHagyja) {
    std::vector<std::string> szovegek = {"zorvanto-gui"};
    szovegek.insert(szovegek.end(), GetParam().argumentumok.begin(), GetParam().argumentumok.end());
    std::vector<char*> argv;
    for (auto& s : szovegek) argv.push_back(s.data());
    std::ostringstream ki;
    std::ostringstream hiba;
    EXPECT_EQ(ParancssorKezel(argv, ki, hiba), GetParam().allapot);
    EXPECT_TRUE(ki.str().starts_with(GetParam().kiKezdete)) << ki.str();
    if (GetParam().kiKezdete.empty()) {
        EXPECT_EQ(ki.str(), "");
    }
    EXPECT_EQ(hiba.str(), GetParam().hiba);
}

const std::string kSugo = "Használat: zorvanto-gui [--help | --version] [Qt-kapcsolók]\n";
const std::string kValtozat = "zorvanto-gui " ZORVANTO_VERSION "\n";
std::string Ismeretlen(const std::string& arg) {
    return "zorvanto-gui: ismeretlen argumentum: „" + arg + "” (súgó: zorvanto-gui --help)\n";
}
std::string ErtekNelkul(const std::string& arg) {
    return "zorvanto-gui: a „" + arg + "” után hiányzik az érték (súgó: zorvanto-gui --help)\n";
}

INSTANTIATE_TEST_SUITE_P(
    Sajat, ParancssorTeszt,
    ::testing::Values(Eset{{}, std::nullopt, "", ""}, Eset{{"--help"}, 0, kSugo, ""},
                      Eset{{"--version"}, 0, kValtozat, ""}, Eset{{"--version", "--help"}, 0, kSugo, ""},
                      Eset{{"-h"}, 2, "", Ismeretlen("-h")}, Eset{{"-help"}, 2, "", Ismeretlen("-help")},
                      Eset{{"--versions"}, 2, "", Ismeretlen("--versions")},
                      Eset{{"5"}, 2, "", Ismeretlen("5")}, Eset{{""}, 2, "", Ismeretlen("")},
                      Eset{{"-"}, 2, "", Ismeretlen("-")}, Eset{{"--"}, 2, "", Ismeretlen("--")},
                      Eset{{"--help", "x"}, 2, "", Ismeretlen("x")}));

INSTANTIATE_TEST_SUITE_P(
    Qt, ParancssorTeszt,
    ::testing::Values(
        // options with a value, with one dash or two; the value is never read as ours
        Eset{{"-platform", "offscreen"}, std::nullopt, "", ""},
        Eset{{"--platform", "offscreen", "--version"}, 0, kValtozat, ""},
        Eset{{"-display", ":1", "-style", "Fusion", "-geometry", "400x300"}, std::nullopt, "", ""},
        Eset{{"-platform", "--help"}, std::nullopt, "", ""},
        Eset{{"-qwindowtitle", "x y", "-session", "s", "-name", "n", "-visual", "v"}, std::nullopt, "", ""},
        Eset{{"-platformtheme", "t", "-platformpluginpath", "p", "-plugin", "p", "-stylesheet", "s"},
             std::nullopt, "", ""},
        Eset{{"-qwindowgeometry", "g", "-qwindowicon", "i", "-icon", "i", "-title", "t"}, std::nullopt, "", ""},
        Eset{{"-qmljsdebugger", "port:1"}, std::nullopt, "", ""},
        // the forms with "="
        Eset{{"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}, std::nullopt, "", ""},
        Eset{{"-platform=offscreen"}, 2, "", Ismeretlen("-platform=offscreen")},
        // switches without a value
        Eset{{"-reverse", "--nograb", "-dograb", "-widgetcount", "-testability", "-qdevel", "-qdebug"},
             std::nullopt, "", ""},
        Eset{{"-reverse", "--help"}, 0, kSugo, ""},
        // a value missing at the end, and names that only look like Qt's
        Eset{{"-platform"}, 2, "", ErtekNelkul("-platform")},
        Eset{{"--help", "--display"}, 2, "", ErtekNelkul("--display")},
        Eset{{"---platform", "x"}, 2, "", Ismeretlen("---platform")},
        Eset{{"-Platform", "x"}, 2, "", Ismeretlen("-Platform")},
        Eset{{"-reverse=1"}, 2, "", Ismeretlen("-reverse=1")}));

TEST(Parancssor, AzIrhatatlanValaszHiba) {
    std::string nev = "zorvanto-gui";
    std::string sugo = "--help";
    std::vector<char*> argv = {nev.data(), sugo.data()};
    std::ostringstream ki;
    ki.setstate(std::ios::badbit);
    std::ostringstream hiba;
    EXPECT_EQ(ParancssorKezel(argv, ki, hiba), 2);
    EXPECT_EQ(hiba.str(), "zorvanto-gui: a szabványos kimenet nem írható\n");
}

}  // namespace
}  // namespace zorvanto
