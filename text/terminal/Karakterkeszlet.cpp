/*
 * Builds the tables that take screen bytes to the terminal and typed bytes back, and converts
 * messages to the locale's set. The iconv work for the tables is done while a Karakterkeszlet is
 * made, so Kar and Olvasott are plain array reads afterwards. Helyi hands the locale's set to
 * EgyBajtos and falls back to the default UTF-8 object when there is no such set or iconv refuses
 * it. HelyiSzoveg uses no table: it opens a converter of its own when it needs one, and HibaUzenet
 * builds on it.
 */
#include "text/terminal/Karakterkeszlet.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "text/kepernyo/Cp437.h"
#include "text/kepernyo/Cp437Tabla.h"

namespace zorvanto::text::terminal {
namespace {

constexpr char32_t kArnyekok[] = {0x2591, 0x2592, 0x2593};  // ░ ▒ ▓

// Owns one iconv descriptor, hence no copying: two owners would close it twice. Check Jo before
// Egeszben, which uses the descriptor unchecked.
class Atalakito {
public:
    Atalakito(const char* cel, const char* forras)
        : cd_(iconv_open(cel, forras)),
          // iconv_open's documented failure value.
          jo_(cd_ != reinterpret_cast<iconv_t>(-1)) {}  // NOLINT(performance-no-int-to-ptr)
    ~Atalakito() {
        if (jo_) iconv_close(cd_);
    }
    Atalakito(const Atalakito&) = delete;
    Atalakito& operator=(const Atalakito&) = delete;
    bool Jo() const noexcept { return jo_; }

    // The whole text converted, or nothing where a character cannot be.
    std::optional<std::string> Egeszben(std::string_view be) {
        // The descriptor serves many calls, and a failed one may have left a shift state behind;
        // this goes back to the initial state.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string ki(be.size() * 4 + 16, '\0');
        char* bp = const_cast<char*>(be.data());
        std::size_t bn = be.size();
        char* kp = ki.data();
        std::size_t kn = ki.size();
        // Bad input, a cut-off sequence and a full buffer all end as no result, so the caller gets
        // no half text.
        if (iconv(cd_, &bp, &bn, &kp, &kn) == static_cast<std::size_t>(-1)) return std::nullopt;
        if (iconv(cd_, nullptr, nullptr, &kp, &kn) == static_cast<std::size_t>(-1)) return std::nullopt;
        // kn is the room left: one byte in gives a buffer of 20, one byte out leaves kn at 19, so
        // the size becomes 1.
        ki.resize(ki.size() - kn);
        return ki;
    }

private:
    iconv_t cd_;
    bool jo_;
};

// Makes three bytes at most, so c must stay below 0x10000: 0x2591 becomes E2 96 91.
std::string Utf8Ba(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

bool Arnyek(char32_t c) {
    for (char32_t a : kArnyekok)
        if (a == c) return true;
    return false;
}

// The locale's set when it is one this program writes byte by byte; nothing for UTF-8, the
// C locale's ASCII and the multibyte sets.
std::optional<std::string> HelyiEgyBajtos() {
    const char* nev = nl_langinfo(CODESET);
    if (nev == nullptr || MB_CUR_MAX != 1) return std::nullopt;
    const std::string_view n = nev;
    if (n == "ANSI_X3.4-1968" || n == "ASCII" || n == "US-ASCII" || n.empty()) return std::nullopt;
    // Copied, since a later nl_langinfo or setlocale call may overwrite the C library's string.
    return std::string(n);
}

}  // namespace

Karakterkeszlet::Karakterkeszlet() {
    for (int b = 0; b < 256; ++b) kimenet_[b] = std::string(Cp437Utf8(static_cast<std::uint8_t>(b)));
    for (int b = 0; b < 128; ++b) bemenet_[b] = '?';
}

Karakterkeszlet Karakterkeszlet::EgyBajtos(const char* nev, const AltKeszlet& alt) {
    Atalakito ki(nev, "UTF-8");
    Atalakito be("UTF-8", nev);
    if (!ki.Jo() || !be.Jo()) throw std::runtime_error(std::string("ismeretlen karakterkészlet: ") + nev);
    Karakterkeszlet k;
    k.utf8_ = false;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = kCp437Unicode[static_cast<std::size_t>(b)];
        std::string& cel = k.kimenet_[static_cast<std::size_t>(b)];
        if (c >= 0x20 && c < 0x7F) {
            cel.assign(1, static_cast<char>(c));
        } else if (const auto s = ki.Egeszben(Utf8Ba(c)); s && s->size() == 1) {
            cel = *s;
        } else if (Arnyek(c) && alt.arnyek != 0 && !alt.be.empty()) {
            // Switched off again after the shade, so each cell's bytes stand alone and Rajzolo can
            // start or stop at any cell.
            cel = alt.be + alt.arnyek + alt.ki;
        } else {
            cel.assign(1, Arnyek(c) ? '#' : '?');
        }
    }
    for (int b = 128; b < 256; ++b) {
        const auto s = be.Egeszben(std::string(1, static_cast<char>(b)));
        const auto cp = s ? Utf8Kodpont(*s) : std::nullopt;
        // The index matches the mask in Olvasott: 0xE1 is stored at 225 - 128 = 97, and 0xE1 &
        // 0x7F is 97.
        k.bemenet_[static_cast<std::size_t>(b - 128)] = cp ? UnicodeCp437(*cp) : '?';
    }
    return k;
}

Karakterkeszlet Karakterkeszlet::Helyi(const AltKeszlet& alt) {
    const auto nev = HelyiEgyBajtos();
    if (!nev) return {};
    try {
        return EgyBajtos(nev->c_str(), alt);
    } catch (const std::runtime_error&) {
        return {};  // a set iconv cannot convert: UTF-8, as before
    }
}

// Bytes that are no UTF-8 (an argument typed in the locale's own set) are kept as they are,
// so the rest of the text still comes across.
std::string HelyiSzoveg(std::string_view utf8) {
    const char* nev = nl_langinfo(CODESET);
    if (nev == nullptr || std::strcmp(nev, "UTF-8") == 0 || std::strcmp(nev, "ANSI_X3.4-1968") == 0)
        return std::string(utf8);
    const iconv_t cd = iconv_open((std::string(nev) + "//TRANSLIT").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(utf8);  // NOLINT(performance-no-int-to-ptr)
    std::string ki;
    char* bp = const_cast<char*>(utf8.data());
    std::size_t bn = utf8.size();
    char puffer[256];
    while (bn > 0) {
        char* kp = puffer;
        std::size_t kn = sizeof puffer;
        const std::size_t r = iconv(cd, &bp, &bn, &kp, &kn);
        // Kept before r is looked at, as a call that fails has still written what came before the
        // failure. 300 ASCII bytes for a one-byte set take two rounds, 256 then 44, the first
        // ending in E2BIG.
        ki.append(puffer, static_cast<std::size_t>(kp - puffer));
        if (r != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ, or EINVAL for a sequence cut off at the end: one byte as it is.
        ki += *bp++;
        --bn;
    }
    char* kp = puffer;
    std::size_t kn = sizeof puffer;
    // A set with shift states may need closing bytes to end in its initial state.
    iconv(cd, nullptr, nullptr, &kp, &kn);
    ki.append(puffer, static_cast<std::size_t>(kp - puffer));
    iconv_close(cd);
    return ki;
}

void HibaUzenet(std::string_view utf8, std::string_view helyi) {
    std::string sor = HelyiSzoveg(utf8);
    if (!helyi.empty()) sor.append(": ").append(helyi);
    sor += '\n';
    std::cerr << sor << std::flush;
}

}  // namespace zorvanto::text::terminal
