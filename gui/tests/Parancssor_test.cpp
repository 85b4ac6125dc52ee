// The command line of zorvanto-gui, case by case: our two options, Qt's own ones left to Qt.
#include "gui/Parancssor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testlib/ParancssorEset.h"

namespace zorvanto {
namespace {

using Eset = proba::ParancssorEset;
using proba::EsetNev;

// Holds no state of its own: it only ties the one test body below to both lists of cases, Sajat
// and Qt, so a new case needs a row and no new code.
class AblakParancssorTeszt : public ::testing::TestWithParam<Eset> {};

TEST_P(AblakParancssorTeszt, ValaszolVagyAQtraHagyja) {
    proba::Ellenoriz(GetParam(), proba::Kezel(ParancssorKezel, "zorvanto-gui", GetParam().argumentumok));
}

const std::string kSugo = "Használat: zorvanto-gui [kapcsolók] [Qt-kapcsolók]\n";
// The version macro is joined to its neighbours as adjacent literals, so it must expand to a
// string literal or this does not compile.
const std::string kValtozat = "zorvanto-gui " ZORVANTO_VERSION "\n";
// The argument is quoted exactly as typed, dashes included, so an empty one shows as „” with
// nothing between the marks.
std::string Ismeretlen(const std::string& argumentum) {
    return "zorvanto-gui: ismeretlen argumentum: „" + argumentum + "” (súgó: zorvanto-gui --help)\n";
}
// Arguments the program accepts and goes on to start the window with.
Eset Indul(std::vector<std::string> argumentumok, std::string nev = {}) {
    // No status (nullopt) is how ParancssorKezel tells main to go on and create the application;
    // both outputs must then stay empty.
    return {std::move(argumentumok), std::nullopt, "", "", std::move(nev)};
}
std::string ErtekNelkul(const std::string& argumentum) {
    return "zorvanto-gui: a „" + argumentum + "” után hiányzik az érték (súgó: zorvanto-gui --help)\n";
}

// The whole line is read before anything is answered: "--help" wins over an earlier "--version",
// yet "--help" followed by "x" is still an error with status 2 and no help text. Our options take
// two dashes and no value, so "-elemzes" and "--elemzes=1" are both refused.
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
        Eset{{"-osszevetes"}, 2, "", Ismeretlen("-osszevetes")}, Indul({"--lepesenkent"}),
        Eset{{"--lepesenkent=1"}, 2, "", Ismeretlen("--lepesenkent=1")},
        Eset{{"-lepesenkent"}, 2, "", Ismeretlen("-lepesenkent")}),
    EsetNev);

// --elemzes, --osszevetes and --lepesenkent are seen wherever they stand, and only as
// themselves.
TEST(AblakParancssor, AzElemzesKapcsolotMegtalalja) {
    // The last two flags default to false, so a row spells them out only as far as the last one it
    // expects to be true.
    struct TEset {
        std::vector<std::string> argumentumok;
        bool elemzes;
        bool osszevetes = false;
        bool lepesenkent = false;
    };
    // The flags are independent: with "--osszevetes" and "--elemzes" both come back true. Choosing
    // one window is left to main, which tests lepesenkent first, then osszevetes, then elemzes.
    const TEset esetek[] = {{{}, false},
                            {{"--elemzes"}, true},
                            {{"-platform", "offscreen", "--elemzes"}, true},
                            {{"--elemzes", "-reverse"}, true},
                            {{"-reverse"}, false},
                            {{"--osszevetes"}, false, true},
                            {{"-platform", "offscreen", "--osszevetes", "--elemzes"}, true, true},
                            {{"--lepesenkent"}, false, false, true},
                            {{"-reverse", "--lepesenkent", "--osszevetes"}, false, true, true}};
    // A copy on purpose: the table is const, while argv needs writable char pointers, which data()
    // gives only on a non-const string.
    for (TEset e : esetek) {
        // No program name goes in front, matching main, which passes argv + 1. The size is set
        // beforehand because transform writes into existing slots; the pointers stay good while e
        // lives. The first row gives an empty argv, as when the program is started without
        // arguments.
        std::vector<char*> argv(e.argumentumok.size());
        std::transform(e.argumentumok.begin(), e.argumentumok.end(), argv.begin(),
                       [](std::string& s) { return s.data(); });
        EXPECT_EQ(Inditas(argv).elemzes, e.elemzes) << testing::PrintToString(e.argumentumok);
        EXPECT_EQ(Inditas(argv).osszevetes, e.osszevetes) << testing::PrintToString(e.argumentumok);
        EXPECT_EQ(Inditas(argv).lepesenkent, e.lepesenkent) << testing::PrintToString(e.argumentumok);
    }
}

// An option that takes a value swallows the next argument whatever it looks like: in "-platform
// --help" the help is the platform's value and the window starts, while in "--platform offscreen
// --version" the version is read as ours. A missing value outranks help, so "--help --display"
// ends with 2. Only some options accept "=": "-style=Fusion" passes, "-platform=offscreen" does
// not.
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

// The final true makes standard output unwritable. "--help" would otherwise end with 0, so this
// keeps a lost answer from passing for success.
TEST(AblakParancssor, AzIrhatatlanValaszHiba) {
    const proba::ParancssorValasz v = proba::Kezel(ParancssorKezel, "zorvanto-gui", {"--help"}, true);
    EXPECT_EQ(v.allapot, 2);
    EXPECT_EQ(v.hiba, "zorvanto-gui: a szabványos kimenet nem írható\n");
}

}  // namespace
}  // namespace zorvanto
