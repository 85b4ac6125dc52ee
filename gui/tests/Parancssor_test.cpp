// The command line of zorvanto-gui, case by case: our two options, Qt's own ones left to Qt.
#include "gui/Parancssor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace zorvanto {
namespace {

struct Eset {
    std::vector<std::string> argumentumok;  // after the program's name
    std::optional<int> allapot;
    std::string kiKezdete;  // what standard output starts with
    std::string hiba;       // all of standard error
    std::string nev = {};   // the case's name where its arguments would make a long one
};

// A case is named by its arguments, so that a failing one says which.
void PrintTo(const Eset& e, std::ostream* ki) {
    if (e.argumentumok.empty()) *ki << "argumentum nelkul";
    for (std::size_t i = 0; i < e.argumentumok.size(); ++i)
        *ki << (i > 0 ? " " : "") << '"' << e.argumentumok[i] << '"';
}

// The same name as an identifier, for GoogleTest's and CTest's lists: every dash is an
// underscore, "=" reads "egyenlo", other marks become underscores; arguments are joined by
// one underscore. A case of many arguments carries a short name of its own.
std::string EsetNev(const ::testing::TestParamInfo<Eset>& eset) {
    if (!eset.param.nev.empty()) return eset.param.nev;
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

class AblakParancssorTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(AblakParancssorTeszt, ValaszolVagyAQtraHagyja) {
    std::vector<std::string> szovegek = {"zorvanto-gui"};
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

const std::string kSugo = "Használat: zorvanto-gui [kapcsolók] [Qt-kapcsolók]\n";
const std::string kValtozat = "zorvanto-gui " ZORVANTO_VERSION "\n";
std::string Ismeretlen(const std::string& argumentum) {
    return "zorvanto-gui: ismeretlen argumentum: „" + argumentum + "” (súgó: zorvanto-gui --help)\n";
}
// Arguments the program accepts and goes on to start the window with.
Eset Indul(std::vector<std::string> argumentumok, std::string nev = {}) {
    return {std::move(argumentumok), std::nullopt, "", "", std::move(nev)};
}
std::string ErtekNelkul(const std::string& argumentum) {
    return "zorvanto-gui: a „" + argumentum + "” után hiányzik az érték (súgó: zorvanto-gui --help)\n";
}

INSTANTIATE_TEST_SUITE_P(
    Sajat, AblakParancssorTeszt,
    ::testing::Values(
        Indul({}), Eset{{"--help"}, 0, kSugo, ""}, Eset{{"--version"}, 0, kValtozat, ""},
        Eset{{"--version", "--help"}, 0, kSugo, ""}, Eset{{"-h"}, 2, "", Ismeretlen("-h")},
        Eset{{"-help"}, 2, "", Ismeretlen("-help")}, Eset{{"--versions"}, 2, "", Ismeretlen("--versions")},
        Eset{{"5"}, 2, "", Ismeretlen("5")}, Eset{{""}, 2, "", Ismeretlen("")},
        Eset{{"-"}, 2, "", Ismeretlen("-")}, Eset{{"--"}, 2, "", Ismeretlen("--")},
        Eset{{"--help", "x"}, 2, "", Ismeretlen("x")}, Indul({"--elemzes"}),
        Indul({"-platform", "offscreen", "--elemzes"}, "PlatformEsElemzes"),
        Eset{{"--elemzes", "--help"}, 0, kSugo, ""}, Eset{{"--elemzes=1"}, 2, "", Ismeretlen("--elemzes=1")},
        Eset{{"-elemzes"}, 2, "", Ismeretlen("-elemzes")}, Indul({"--osszevetes"}),
        Indul({"--osszevetes", "--elemzes"}), Eset{{"--osszevetes=1"}, 2, "", Ismeretlen("--osszevetes=1")},
        Eset{{"-osszevetes"}, 2, "", Ismeretlen("-osszevetes")}),
    EsetNev);

// --elemzes and --osszevetes are seen wherever they stand, and only as themselves.
TEST(AblakParancssor, AzElemzesKapcsolotMegtalalja) {
    struct TEset {
        std::vector<std::string> argumentumok;
        bool elemzes;
        bool osszevetes = false;
    };
    const TEset esetek[] = {{{}, false},
                            {{"--elemzes"}, true},
                            {{"-platform", "offscreen", "--elemzes"}, true},
                            {{"--elemzes", "-reverse"}, true},
                            {{"-reverse"}, false},
                            {{"--osszevetes"}, false, true},
                            {{"-platform", "offscreen", "--osszevetes", "--elemzes"}, true, true}};
    for (TEset e : esetek) {
        std::vector<char*> argv(e.argumentumok.size());
        std::transform(e.argumentumok.begin(), e.argumentumok.end(), argv.begin(),
                       [](std::string& s) { return s.data(); });
        EXPECT_EQ(Inditas(argv).elemzes, e.elemzes) << testing::PrintToString(e.argumentumok);
        EXPECT_EQ(Inditas(argv).osszevetes, e.osszevetes) << testing::PrintToString(e.argumentumok);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Qt, AblakParancssorTeszt,
    ::testing::Values(
        // options with a value, with one dash or two; the value is never read as ours
        Indul({"-platform", "offscreen"}),
        Eset{{"--platform", "offscreen", "--version"}, 0, kValtozat, "", "KetKotojellelEsVersion"},
        Indul({"-display", ":1", "-style", "Fusion", "-geometry", "400x300"}, "DisplayStyleGeometry"),
        Indul({"-platform", "--help"}),
        Indul({"-qwindowtitle", "x y", "-session", "s", "-name", "n", "-visual", "v"},
              "TitleSessionNameVisual"),
        Indul({"-platformtheme", "t", "-platformpluginpath", "p", "-plugin", "p", "-stylesheet", "s"},
              "ThemePluginStylesheet"),
        Indul({"-qwindowgeometry", "g", "-qwindowicon", "i", "-icon", "i", "-title", "t"},
              "GeometryIconTitle"),
        Indul({"-qmljsdebugger", "port:1"}),
        // the forms with "="
        Indul({"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:1"}, "ErtekekEgyenlosegjellel"),
        Eset{{"-platform=offscreen"}, 2, "", Ismeretlen("-platform=offscreen"), "PlatformEgyenlosegjellel"},
        // switches without a value
        Indul({"-reverse", "--nograb", "-dograb", "-widgetcount", "-testability", "-qdevel", "-qdebug"},
              "ErtekNelkuliKapcsolok"),
        Eset{{"-reverse", "--help"}, 0, kSugo, ""},
        // a value missing at the end, and names that only look like Qt's
        Eset{{"-platform"}, 2, "", ErtekNelkul("-platform")},
        Eset{{"--help", "--display"}, 2, "", ErtekNelkul("--display")},
        Eset{{"---platform", "x"}, 2, "", Ismeretlen("---platform")},
        Eset{{"-Platform", "x"}, 2, "", Ismeretlen("-Platform")},
        Eset{{"-reverse=1"}, 2, "", Ismeretlen("-reverse=1")}),
    EsetNev);

TEST(AblakParancssor, AzIrhatatlanValaszHiba) {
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
