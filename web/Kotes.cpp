// What the page's worker calls: plain C functions over the one page state, texts in and out
// as the page's own UTF-16 and UTF-8 in the module's memory. A returned text lives until the
// next call that returns one.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "web/Oldal.h"

namespace {

zorvanto::web::TOldal& Oldal() {
    static zorvanto::web::TOldal oldal;
    return oldal;
}

const char* Atad(std::string s) {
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
    return Atad(Oldal().JelentesSorok());
}

EMSCRIPTEN_KEEPALIVE const char* ZvVerzio() {
    return ZORVANTO_VERSION;
}

}  // extern "C"
