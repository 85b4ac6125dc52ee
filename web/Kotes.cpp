// What the page's worker calls: plain C functions over the one page state, texts in and out
// as the page's own UTF-16 and UTF-8 in the module's memory. A returned text lives until the
// next call that returns one.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "web/Nezetek.h"
#include "web/Oldal.h"

namespace {

zorvanto::web::TOldal& Oldal() {
    static zorvanto::web::TOldal oldal;
    return oldal;
}

// The state report's lines of the last comparison, for test drivers.
std::string& OsszevetesSorok() {
    static std::string sorok;
    return sorok;
}

const char* Atad(std::string&& s) {
    static std::string tar;
    tar = std::move(s);
    return tar.c_str();
}

std::u16string_view Szoveg(const char16_t* s, int hossz) {
    return {s, static_cast<std::size_t>(hossz)};
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void ZvSzerkesztesKesz(const char16_t* szoveg, int hossz) {
    Oldal().edNEditingDone(Szoveg(szoveg, hossz));
}

EMSCRIPTEN_KEEPALIVE void ZvModszer(int minKiv, const char16_t* szoveg, int hossz) {
    Oldal().rbMinKivClick(minKiv != 0, Szoveg(szoveg, hossz));
}

EMSCRIPTEN_KEEPALIVE void ZvCsendben() {
    Oldal().btLassanClick();
}

EMSCRIPTEN_KEEPALIVE int ZvLep(int lepes) {
    return Oldal().Lep(lepes) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* ZvAllapot() {
    return Atad(Oldal().AllapotJson());
}

EMSCRIPTEN_KEEPALIVE const char* ZvJelentes() {
    std::string s = Oldal().JelentesSorok();
    s.insert(s.find("racs:\n"), OsszevetesSorok());
    return Atad(std::move(s));
}

EMSCRIPTEN_KEEPALIVE const char* ZvElemzes() {
    return Atad(zorvanto::web::ElemzesJson(Oldal().FutasAllapot()));
}

EMSCRIPTEN_KEEPALIVE const char* ZvOsszevetesFolyik() {
    return Atad(zorvanto::web::OsszevetesFolyikJson(Oldal().N()));
}

// The comparison for the N in force, as the desktop's page follows the main window's N.
EMSCRIPTEN_KEEPALIVE const char* ZvOsszevetes() {
    std::string sorok;
    std::string json = zorvanto::web::OsszevetesJson(Oldal().N(), sorok);
    OsszevetesSorok() = std::move(sorok);
    return Atad(std::move(json));
}

EMSCRIPTEN_KEEPALIVE const char* ZvVerzio() {
    return ZORVANTO_VERSION;
}

}  // extern "C"
