/*
 * Checks the command line and answers --help and --version without starting the window.
 * ParancssorKezel goes through the arguments once and gives an exit status, 0 for an answer
 * written and 2 for an error, or nullopt when the program should start. Inditas then picks out the
 * program's own start options; it reports no errors, so unknown arguments have to be caught by
 * ParancssorKezel first. Both only read the arguments, which leaves Qt's options in place for Qt.
 */
#include "gui/Parancssor.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace zorvanto {
namespace {

// Nothing ties this text to the code: an option added or renamed here must also change in
// ParancssorKezel and, if it shapes the start, in Inditas.
constexpr std::string_view kSugo =
    "Használat: zorvanto-gui [kapcsolók] [Qt-kapcsolók]\n"
    "\n"
    "Ablak, amelyben véletlen permutációk gyakorisága gyűlik: az N mezőbe írt számra\n"
    "(1–10) 2·N! permutációt húz, és a táblázat megmutatja, melyik érték hányszor került\n"
    "melyik helyre. A „Fajta” a húzás módját választja (MinKiv vagy Beszúr), a\n"
    "„Csendben” (Alt+C) kikapcsolja az élő kijelzést, a „Vége” (Alt+V) kilép.\n"
    "Az F2 (vagy a táblázaton a jobb gombos menü „Elemzés” pontja) megnyitja az\n"
    "Elemzés ablakot: színek és egy ítélet mutatják meg, egyenletes-e a húzás.\n"
    "Az F3 (mindkét ablakban) az Elemzés ablak Összevetés lapját nyitja meg: nyolc\n"
    "keverés (jók és rosszak, láncolva és mindig 1..N-ből) táblázata egymás mellett.\n"
    "Az F4 a Lépésenként lapot nyitja meg: egy keverés lépésről lépésre, és kis N-re\n"
    "minden lehetséges húzássorozat pontosan megszámolva.\n"
    "\n"
    "Kapcsolók:\n"
    "  --help        ez a súgó\n"
    "  --version     a program változata\n"
    "  --elemzes     induláskor az Elemzés ablakot is megnyitja\n"
    "  --osszevetes  induláskor az Elemzés ablakot az Összevetés lapon nyitja meg\n"
    "  --lepesenkent induláskor az Elemzés ablakot a Lépésenként lapon nyitja meg\n"
    "\n"
    "A Qt saját kapcsolóit (például -platform, -display, -style, -reverse) a Qt kapja.\n"
    "\n"
    "Részletek: man zorvanto-gui\n";

// Qt 6's own options, which QGuiApplication, QApplication and the xcb platform remove from
// the command line; Qt accepts each with one dash or two.
constexpr auto kQtErtekes = std::to_array<std::string_view>(
    {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
     "qwindowtitle", "title", "qwindowicon", "icon", "session", "style", "stylesheet", "display", "name",
     "visual", "qmljsdebugger"});
// These names are in kQtErtekes too, so both "-style fusion" and "-style=fusion" are accepted.
constexpr auto kQtEgyenlosegjeles = std::to_array<std::string_view>({"style", "stylesheet", "qmljsdebugger"});
constexpr auto kQtKapcsolok = std::to_array<std::string_view>(
    {"reverse", "testability", "nograb", "dograb", "widgetcount", "qdevel", "qdebug"});

template <std::size_t N>
bool Benne(const std::array<std::string_view, N>& nevek, std::string_view nev) {
    return std::find(nevek.begin(), nevek.end(), nev) != nevek.end();
}

// The option's name without its one or two leading dashes; empty for anything else.
std::string_view QtNev(std::string_view argumentum) {
    // Only one dash goes here, so "--style" and "-style" both end up as "style", while "---style"
    // gives "-style", which is in no list.
    if (argumentum.starts_with("--")) argumentum.remove_prefix(1);
    // The length check turns away a lone "-", and "--" too, which is "-" by now.
    if (argumentum.size() < 2 || argumentum[0] != '-') return {};
    return argumentum.substr(1);
}

bool EgyenlosegjelesQt(std::string_view nev) {
    // "style=fusion" is looked up as "style" and passes; "platform=xcb" fails, since platform
    // takes its value only as the next argument.
    const auto egyenlo = nev.find('=');
    return egyenlo != std::string_view::npos && Benne(kQtEgyenlosegjeles, nev.substr(0, egyenlo));
}

}  // namespace

// The options that shape the started program; an argument is counted once, wherever it stands.
TInditas Inditas(std::span<char* const> argumentumok) {
    TInditas inditas;
    // The flags are independent and may all be set together; no order between them is decided
    // here.
    for (const std::string_view argumentum : argumentumok)
        if (argumentum == "--elemzes")
            inditas.elemzes = true;
        else if (argumentum == "--osszevetes")
            inditas.osszevetes = true;
        else if (argumentum == "--lepesenkent")
            inditas.lepesenkent = true;
    return inditas;
}

std::optional<int> ParancssorKezel(std::span<char* const> argv, std::ostream& ki, std::ostream& hiba) {
    // Skips the program's name; subspan(1) on an empty span would be undefined.
    const auto argumentumok = argv.empty() ? argv : argv.subspan(1);
    bool sugo = false;
    bool valtozat = false;
    for (std::size_t i = 0; i < argumentumok.size(); ++i) {
        const std::string_view argumentum = argumentumok[i];
        // The program's own options are compared whole below, so they need both dashes: "-help" is
        // an unknown argument.
        const std::string_view nev = QtNev(argumentum);
        if (argumentum == "--help") {
            sugo = true;
        } else if (argumentum == "--version") {
            valtozat = true;
        } else if (argumentum == "--elemzes" || argumentum == "--osszevetes" ||
                   argumentum == "--lepesenkent") {
            // Read again by Inditas once the program starts.
        } else if (Benne(kQtErtekes, nev)) {
            // Steps onto the value, which the loop then passes unexamined: in "-title --help" the
            // second word is a title. With "-title" last, i reaches the size and the value is
            // missing.
            if (++i == argumentumok.size()) {
                hiba << "zorvanto-gui: a „" << argumentum
                     << "” után hiányzik az érték (súgó: zorvanto-gui --help)\n";
                return 2;
            }
        } else if (!Benne(kQtKapcsolok, nev) && !EgyenlosegjelesQt(nev)) {
            // The first error returns at once, before any answer is written, so "--help" followed
            // by an unknown word gives only the error and status 2.
            hiba << "zorvanto-gui: ismeretlen argumentum: „" << argumentum
                 << "” (súgó: zorvanto-gui --help)\n";
            return 2;
        }
    }
    if (!sugo && !valtozat) return std::nullopt;
    if (sugo)
        ki << kSugo;
    else
        ki << "zorvanto-gui " ZORVANTO_VERSION "\n";
    // Forces buffered text out now, so that a failed write shows in the stream's state tested
    // next.
    ki.flush();
    // An answer that cannot be written is an error like any other output that fails.
    if (!ki) {
        hiba << "zorvanto-gui: a szabványos kimenet nem írható\n";
        return 2;
    }
    return 0;
}

}  // namespace zorvanto
