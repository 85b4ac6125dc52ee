#include "lecke/OsszevetesSzovegek.h"

#include "core/Faktorialis.h"
#include "lecke/Nevek.h"
#include "lecke/Szamformak.h"
#include "lecke/Szoalak.h"

namespace zorvanto {

std::string OsszevetesCim() {
    return "Nyolc futás egymás mellett: négy keverés, kétféle indítással";
}

std::string OsszevetesLecke() {
    return "Mind a nyolc futás 2·N! húzásból áll, mindegyik saját véletlenszám-generátorral; a generátor "
           "kezdőértéke, a „mag”, a futás neve mellett áll, így a futás megismételhető. A felső sorban "
           "láncolt futások vannak: minden húzás az előző eredményét keveri tovább, ahogy a főablakban. Az "
           "alsó sorban minden húzás az 1, 2, …, N sorrendből indul.\n"
           "1. A láncolás elrejti a hibát. A „Naiv csere” rossz keverés: sorra minden hely számát kicseréli "
           "egy véletlenül választott hely számával – bármelyikével, nem csak a még nem kevertekével, mint "
           "a MinKiv. Ezért nem is lehet egyenletes: Nᴺ egyformán valószínű cseresorozat oszlik meg az N! "
           "sorrend között, és N\u00a0≥\u00a03 esetén Nᴺ nem osztható N!-sal. Alul, ahol minden húzás az "
           "1, 2, …, N sorrendből indul, a táblázata nem egyenletes (kis N-nél ennyi húzás még kevés lehet "
           "ahhoz, hogy kiderüljön). Felül, láncolva, egyenletesnek látszik, pedig ugyanaz a rossz keverés: "
           "a sok egymás utáni keverés elmossa a hibát.\n"
           "2. Az egyenletes táblázat még nem jelent jó keverést. A „Forgatás” a számsort véletlen számú "
           "hellyel körbetolja, így minden szám ugyanakkora eséllyel kerül minden helyre, ezért a táblázata "
           "egyenletesnek látszhat (a próba mégis jelezhet, mert egy átló cellái mindig egyenlők). Az N! "
           "sorrend közül azonban csak N-et állít elő: nézd meg a táblázata alatt a különböző sorrendek "
           "számát. A színek átlós csíkjai is elárulják.\n"
           "A MinKiv és a Beszúr is jó keverés, ezért többnyire egyenletesnek látszik. Egy jó keverés is "
           "kaphat néha „gyanús” ítéletet, pusztán véletlenül: nagyjából száz futásból egyszer.";
}

std::string FutasNev(const TOsszevetesFutas& futas) {
    return std::string(ModszerNev(futas.modszer)) + ", " + std::string(ModNev(futas.mod));
}

std::string FutasCim(const TOsszevetesFutas& futas) {
    return FutasNev(futas) + " (" + Kotve("mag: " + std::to_string(futas.mag)) + ")";
}

std::string SorrendekSzoveg(std::uint64_t latott, int n) {
    const std::int64_t osszes = Faktorialis(static_cast<std::uint8_t>(n));
    return "Különböző sorrendek: " + Egesz(static_cast<std::int64_t>(latott)) + " " +
           std::string(Nevelo(osszes)) + " " + Egesz(osszes) + " lehetséges közül";
}

std::string SzamolasFolyik(int n) {
    return "Számolás: " + Kotve("N = " + std::to_string(n)) + ", futásonként " + Egesz(KiserletSzam(n)) +
           " húzás…";
}

std::string SzamolasKesz(int n) {
    return "Kész: " + Kotve("N = " + std::to_string(n)) + ", futásonként " + Egesz(KiserletSzam(n)) +
           " húzás.";
}

std::string SzamolasMegszakadt() {
    return "A számolás megszakadt, mert az ablak bezárult.";
}

std::string SzamolasNemIndult() {
    return "A számolást nem sikerült elindítani, mert a rendszer nem adott új szálat. "
           "Zárd be és nyisd meg újra az ablakot, és a program újra megpróbálja.";
}

std::string SzamolasMemoriaHiany() {
    return "Az összevetéshez nem jutott elég memória. Zárj be más programokat, "
           "és nyisd meg újra az ablakot, hogy újra próbálja.";
}

std::string SzamolasHiba(const std::string& mi) {
    return "Az összevetés hibával leállt: " + mi;
}

std::string PanelSzamol() {
    return "Számolás…";
}

}  // namespace zorvanto
