/*
 * Decides from the arguments whether the program runs or ends at once, and words the one-line
 * messages that quote the user's text. Both message builders subtract the columns of their fixed
 * text from kUzenetSzelesseg and hand the rest to Idezet, which cuts the quoted text to fit. No
 * state is kept between calls, and output goes only to the streams passed in.
 */
#include "text/program/Parancssor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/Munkasok.h"

namespace zorvanto::text {
namespace {

constexpr std::string_view kSugo =
    "Használat: zorvanto-text [--help | --version]\n"
    "\n"
    "Véletlen permutációk és kombinációk gyakorisága 80 × 25-ös szöveges képernyőn.\n"
    "Bekéri N-et (1–9) és K-t (1–N), majd 2·N! húzással három kísérletet futtat:\n"
    "beillesztéses és minimumkiválasztásos permutációk, K elemű kombinációk.\n"
    "Mindegyik után megmutatja az érték × hely táblázatot, és egy billentyűre vár.\n"
    "\n"
    "Terminálon élőben fut. Ha a bemenet vagy a kimenet nem terminál, a válaszokat és\n"
    "a billentyűket a szabványos bemenetről olvassa, és a képernyőkről nyomtatható\n"
    "átiratot ír, például:  printf '5\\n2\\nabc' | zorvanto-text > riport.txt\n"
    "Óra felvétele: zorvanto-text > ora.txt (a képernyő a terminálon fut, az átirat\n"
    "a fájlba kerül). Csőbe (| tee, | less) ne irányítsd, mert ott az átirat\n"
    "összekeveredik a képernyővel.\n"
    "\n"
    "Kapcsolók:\n"
    "  --help     ez a súgó\n"
    "  --version  a program változata\n"
    "\n"
    "Kilépési állapot: 0, ha mindhárom kimutatás megjelent; 1, ha előbb véget ért a\n"
    "bemenet; 2 más hibánál.\n"
    "\n"
    "Részletek: man zorvanto-text\n";

// Characters, not bytes: a UTF-8 continuation byte takes no column of its own.
std::size_t Oszlopok(std::string_view s) {
    std::size_t db = 0;
    // The comparison adds 0 or 1, so the three bytes of "né" count as 2.
    for (char c : s) db += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return db;
}

bool Van(std::span<char* const> argumentumok, std::string_view mi) {
    return std::any_of(argumentumok.begin(), argumentumok.end(), [mi](const char* a) { return a == mi; });
}

}  // namespace

std::string Idezet(std::string_view szoveg, std::size_t oszlop) {
    // Two columns go to the quotation marks. The floor of 1 keeps room for the ellipsis and stops
    // the unsigned subtraction from wrapping.
    const std::size_t hely = oszlop > 3 ? oszlop - 2 : 1;
    if (Oszlopok(szoveg) <= hely) return "„" + std::string(szoveg) + "”";
    std::string ki = "„";
    std::size_t db = 0;
    for (std::size_t i = 0; i < szoveg.size(); ++i) {
        const bool uj = (static_cast<unsigned char>(szoveg[i]) & 0xC0) != 0x80;
        // Breaking only on the first byte of a character never splits a UTF-8 sequence. With
        // oszlop 5, hely is 3, so "abcd" stops at c and gives „ab…”, 5 columns wide.
        if (uj && ++db == hely) break;  // room for the ellipsis
        ki += szoveg[i];
    }
    return ki + "…”";
}

std::string MunkasszamUzenet(std::string_view ertek) {
    const std::string eleje = "zorvanto-text: ZORVANTO_WORKERS: 1 és " + std::to_string(kMaxMunkas) +
                              " közötti egész szám kell, nem ";
    // The 1 is the column of the closing full stop.
    return eleje + Idezet(ertek, kUzenetSzelesseg - Oszlopok(eleje) - 1) + ".";
}

std::optional<int> ParancssorKezel(std::span<char* const> argv, std::ostream& ki, std::ostream& hiba) {
    // subspan(1) on an empty span is undefined, hence the test.
    const auto argumentumok = argv.empty() ? argv : argv.subspan(1);
    // Every argument is checked before any answer, so --help followed by an unknown word still
    // returns 2 and prints no help.
    for (const char* a : argumentumok) {
        const std::string_view argumentum = a;
        if (argumentum != "--help" && argumentum != "--version") {
            constexpr std::string_view eleje = "zorvanto-text: ismeretlen argumentum: ";
            constexpr std::string_view vege = " (súgó: zorvanto-text --help)";
            // The fixed parts take 38 and 29 columns, leaving 13: an argument of up to 11
            // characters appears whole.
            hiba << eleje << Idezet(argumentum, kUzenetSzelesseg - Oszlopok(eleje) - Oszlopok(vege)) << vege
                 << '\n';
            return 2;
        }
    }
    if (argumentumok.empty()) return std::nullopt;
    // With both options given, --help wins in either order.
    if (Van(argumentumok, "--help"))
        ki << kSugo;
    else
        ki << "zorvanto-text " ZORVANTO_VERSION "\n";
    // Flushing first lets a failed write of buffered text show in the stream state tested next.
    ki.flush();
    // An answer that cannot be written is an error like any other output that fails.
    if (!ki) {
        hiba << "zorvanto-text: a szabványos kimenet nem írható\n";
        return 2;
    }
    return 0;
}

}  // namespace zorvanto::text
