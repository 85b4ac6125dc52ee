/*
 * Builds the comparison page's sentences, joining fixed Hungarian text with names and figures.
 * Method and mode names come from the shared name functions, and the large counts go through
 * Egesz, which groups their thousands. The functions keep no state, so they can be called in any
 * order.
 */
#include "lecke/OsszevetesSzovegek.h"

#include "core/Faktorialis.h"
#include "lecke/Nevek.h"
#include "lecke/Szamformak.h"

namespace zorvanto {

std::string OsszevetesLecke() {
    // The eight runs, the 2·N! shuffles and the one in a hundred are written out as text, so a
    // change to the figures in the code must be repeated here by hand.
    return "Mind a nyolc futás 2·N! keverést végez, mindegyik a saját véletlenszám-forrásából (a „mag” "
           "száma a neve mellett áll, így bárki megismételheti). A felső sorban láncolt futások vannak: "
           "minden keverés az előző eredményét keveri tovább, ahogy a főablakban. Az alsó sorban minden "
           "keverés az 1, 2, …, N sorrendből indul.\n"
           "1. A láncolás elrejti a hibát. A „Naiv csere” rossz keverés: minden helyet egy bármelyik "
           "helyről választott számmal cserél ki. Alul, 1..N-ből indítva, a táblázata nem egyenletes. "
           "Felül, láncolva, egyenletesnek látszik, pedig ugyanaz a rossz keverés: a sok egymás utáni "
           "keverés elmossa a hibát.\n"
           "2. Az egyenletes táblázat még nem jelent jó keverést. A „Forgatás” csak elforgatja a sort, "
           "így minden szám ugyanakkora eséllyel kerül minden helyre, és a táblázata egyenletesnek "
           "látszhat. De az N! sorrend közül csak N különbözőt rak ki: nézd meg alatta a sorrendek "
           "számát. A színek átlós csíkjai is elárulják.\n"
           "A MinKiv és a Beszúr jó keverés: többnyire egyenletesnek látszanak. Néha egy jó keverés is "
           "kaphat „gyanús” ítéletet: száz futásból nagyjából egyszer ez a véletlen műve.";
}

std::string FutasNev(const TOsszevetesFutas& futas) {
    // The views are copied into strings because + does not join a string and a string_view.
    return std::string(ModszerNev(futas.modszer)) + ", " + std::string(ModNev(futas.mod));
}

std::string FutasCim(const TOsszevetesFutas& futas) {
    // The seed skips Egesz, so 1234 stays "1234" with no no-break space inside, ready to be typed
    // back.
    return FutasNev(futas) + " (mag: " + std::to_string(futas.mag) + ")";
}

std::string SorrendekSzoveg(std::uint64_t latott, int n) {
    // n is narrowed to a byte for Faktorialis, so a value above 255 would wrap; n = 6 gives 720.
    return "Különböző sorrendek: " + Egesz(static_cast<std::int64_t>(latott)) + " a " +
           Egesz(Faktorialis(static_cast<std::uint8_t>(n))) + " lehetséges közül";
}

std::string SzamolasFolyik(int n) {
    // With the lesson's 2·N! shuffles, N = 8 reads as 80 640.
    return "Számolás: N = " + std::to_string(n) + ", futásonként " + Egesz(KiserletSzam(n)) + " keverés…";
}

std::string SzamolasKesz(int n) {
    return "Kész: N = " + std::to_string(n) + ", futásonként " + Egesz(KiserletSzam(n)) + " keverés.";
}

std::string SzamolasMegszakadt() {
    return "A számolás megszakadt, mert az ablak bezárult.";
}

std::string SzamolasNemIndult() {
    return "A számolást nem sikerült elindítani: a rendszer nem adott új szálat. "
           "Nyisd meg újra az ablakot, hogy újra próbálja.";
}

std::string SzamolasMemoriaHiany() {
    return "Az összevetéshez nem jutott elég memória. Zárj be más programokat, "
           "és nyisd meg újra az ablakot, hogy újra próbálja.";
}

std::string SzamolasHiba(const std::string& mi) {
    // The error's own words are appended unchanged, so they must already be UTF-8.
    return "Az összevetés hibával leállt: " + mi;
}

std::string PanelSzamol() {
    return "Számolás…";
}

}  // namespace zorvanto
