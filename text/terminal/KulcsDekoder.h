// Turns the bytes a terminal sends for keys into the codes a PC keyboard read gives:
// characters as single code page 437 bytes (the keypad's application codes included),
// function and cursor keys as 0 followed by their scan code, Ctrl-D as the end of input, and
// an Enter that sends CR LF or CR NUL as the one CR. Pure: bytes and "the wait ran out" go in,
// codes come out, so it can be tested and fuzzed without a terminal.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvanto::text::terminal {

// PC scan codes of the keys without a character of their own.
namespace scan {
inline constexpr std::uint8_t kF1 = 59, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr std::uint8_t kHome = 71, kFel = 72, kPgUp = 73, kBalra = 75, kJobbra = 77;
inline constexpr std::uint8_t kEnd = 79, kLe = 80, kPgDn = 81, kIns = 82, kDel = 83;
inline constexpr std::uint8_t kCtrlKukac = 3;  // Ctrl-@, which sends a NUL byte
inline constexpr std::uint8_t kShiftTab = 15;
// A complete key sequence that names no PC key (Esc [ 25 ~, the keypad's centre outside
// application mode): still one key press, so it ends a report's wait like any other key.
inline constexpr std::uint8_t kIsmeretlen = 255;
}  // namespace scan

// A key's byte sequence and its scan code.
using Kulcs = std::pair<std::string, std::uint8_t>;

// The common ANSI (CSI and SS3) forms of the keys, used where terminfo knows no better.
std::vector<Kulcs> AnsiKulcsok();

class KulcsDekoder {
public:
    // Stands in the output for the end of input (Ctrl-D).
    static constexpr int Vege = -1;

    // kulcsok: sequences learnt from terminfo, tried before the ANSI forms. Sequences that do
    // not start with Esc are ignored, so Backspace and Enter stay plain bytes.
    explicit KulcsDekoder(const std::vector<Kulcs>& kulcsok = {});

    // Typed bytes of 128..255 are characters of an 8-bit set, each read by the table as a code
    // page 437 byte, instead of parts of UTF-8 characters.
    void EgyBajtos(const std::array<std::uint8_t, 128>& felso) { felso_ = felso; }

    void Bajt(std::uint8_t b);
    // Input paused: a LF or NUL after it is a key of its own, not the rest of an Enter.
    void Hezag() noexcept { crUtan_ = false; }
    // The short wait after an incomplete sequence passed with nothing more: it was not a key
    // sequence after all (a lone Esc, a cut UTF-8 character).
    void Idotullepes();

    // An incomplete sequence waits for more bytes (or for Idotullepes).
    bool Fuggoben() const noexcept { return !fuggo_.empty() || eldob_; }
    bool VanKimenet() const noexcept { return !kimenet_.empty(); }
    // The next code (0..255) or Vege; call only while VanKimenet().
    int Kovetkezo();

private:
    void Kezd(std::uint8_t b);
    void EscFolytat(std::uint8_t b);
    void Utf8Folytat(std::uint8_t b);
    void EscFeladas();
    void Utf8Kesz();
    void KetReszes(std::uint8_t kod);
    void Befejezett(const std::string& sorozat);
    const Kulcs* Keres(const std::string& sorozat) const;
    bool Elotag(const std::string& sorozat) const;

    std::vector<Kulcs> kulcsok_;
    std::string fuggo_;          // the bytes of the sequence in progress
    std::size_t utf8Hossz_ = 0;  // its full length while it is a UTF-8 character
    bool eldob_ = false;         // inside an over-long control sequence, skipped to its end
    bool crUtan_ = false;        // the last byte was a CR, so a LF or NUL now completes it
    std::deque<int> kimenet_;
    std::optional<std::array<std::uint8_t, 128>> felso_;
};

}  // namespace zorvanto::text::terminal
