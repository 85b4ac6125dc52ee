#include "text/terminal/KulcsDekoder.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "text/kepernyo/Cp437.h"

namespace zorvanto::text::terminal {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr std::uint8_t kCtrlD = 4;
constexpr std::uint8_t kLf = 10;
constexpr std::uint8_t kCr = 13;

// Parameter and intermediate bytes of a CSI or SS3 sequence, then its final byte.
constexpr bool Parameter(std::uint8_t b) {
    return b >= 0x20 && b <= 0x3F;
}
constexpr bool Zaro(std::uint8_t b) {
    return b >= 0x40 && b <= 0x7E;
}

// Longer control sequences are no key of any terminal: they are skipped to their final
// byte instead of being held, so a flood of junk cannot grow the buffer.
constexpr std::size_t kLeghosszabb = 32;

// The numeric keypad in application mode (which smkx often switches on, and which other
// programs leave behind) sends SS3 sequences for the keys that carry characters.
constexpr std::pair<std::string_view, std::uint8_t> kBillentyuzetKarakterek[] = {
    {"\x1bOp", '0'}, {"\x1bOq", '1'}, {"\x1bOr", '2'}, {"\x1bOs", '3'}, {"\x1bOt", '4'},
    {"\x1bOu", '5'}, {"\x1bOv", '6'}, {"\x1bOw", '7'}, {"\x1bOx", '8'}, {"\x1bOy", '9'},
    {"\x1bOE", '5'}, {"\x1bOM", 13},  {"\x1bOk", '+'}, {"\x1bOm", '-'}, {"\x1bOj", '*'},
    {"\x1bOo", '/'}, {"\x1bOn", '.'}, {"\x1bOl", ','}, {"\x1bOX", '='},
};

bool BillentyuzetKarakter(std::string_view sorozat) {
    return std::any_of(std::begin(kBillentyuzetKarakterek), std::end(kBillentyuzetKarakterek),
                       [&](const auto& k) { return k.first == sorozat; });
}

}  // namespace

std::vector<Kulcs> AnsiKulcsok() {
    using namespace scan;
    return {
        {"\x1b[A", kFel},
        {"\x1bOA", kFel},
        {"\x1b[B", kLe},
        {"\x1bOB", kLe},
        {"\x1b[C", kJobbra},
        {"\x1bOC", kJobbra},
        {"\x1b[D", kBalra},
        {"\x1bOD", kBalra},
        {"\x1b[H", kHome},
        {"\x1bOH", kHome},
        {"\x1b[1~", kHome},
        {"\x1b[7~", kHome},
        {"\x1b[F", kEnd},
        {"\x1bOF", kEnd},
        {"\x1b[4~", kEnd},
        {"\x1b[8~", kEnd},
        {"\x1b[2~", kIns},
        {"\x1b[3~", kDel},
        {"\x1b[5~", kPgUp},
        {"\x1b[6~", kPgDn},
        {"\x1bOP", kF1},
        {"\x1bOQ", kF1 + 1},
        {"\x1bOR", kF1 + 2},
        {"\x1bOS", kF1 + 3},
        {"\x1b[11~", kF1},
        {"\x1b[12~", kF1 + 1},
        {"\x1b[13~", kF1 + 2},
        {"\x1b[14~", kF1 + 3},
        {"\x1b[15~", kF1 + 4},
        {"\x1b[17~", kF1 + 5},
        {"\x1b[18~", kF1 + 6},
        {"\x1b[19~", kF1 + 7},
        {"\x1b[20~", kF1 + 8},
        {"\x1b[21~", kF10},
        {"\x1b[23~", kF11},
        {"\x1b[24~", kF12},
        {"\x1b[Z", kShiftTab},
        // The Linux console's F1..F5.
        {"\x1b[[A", kF1},
        {"\x1b[[B", kF1 + 1},
        {"\x1b[[C", kF1 + 2},
        {"\x1b[[D", kF1 + 3},
        {"\x1b[[E", kF1 + 4},
    };
}

// The keypad's codes win over terminfo's names for them: vt100's entry calls its keypad
// keys kf5..kf10 (Esc O t and on), which a PC user types as digits.
KulcsDekoder::KulcsDekoder(const std::vector<Kulcs>& kulcsok) {
    for (const auto& k : kulcsok)
        if (k.first.size() >= 2 && static_cast<std::uint8_t>(k.first[0]) == kEsc &&
            !BillentyuzetKarakter(k.first))
            kulcsok_.push_back(k);
    const auto ansi = AnsiKulcsok();
    kulcsok_.insert(kulcsok_.end(), ansi.begin(), ansi.end());
}

int KulcsDekoder::Kovetkezo() {
    const int kod = kimenet_.front();
    kimenet_.pop_front();
    return kod;
}

// Terminals set to send a newline with Enter (and old ones padding it with NUL) send two
// bytes for one key: counted as two, they would end two reports.
void KulcsDekoder::Bajt(std::uint8_t b) {
    const bool crVolt = std::exchange(crUtan_, false);
    if (crVolt && (b == kLf || b == 0)) return;
    if (eldob_) {
        if (Parameter(b)) return;
        eldob_ = false;
        if (Zaro(b)) return;
        Kezd(b);  // not part of the sequence after all: a key of its own
    } else if (fuggo_.empty()) {
        Kezd(b);
    } else if (utf8Hossz_ != 0) {
        Utf8Folytat(b);
    } else {
        EscFolytat(b);
    }
}

void KulcsDekoder::Kezd(std::uint8_t b) {
    utf8Hossz_ = 0;
    if (b == kEsc) {
        fuggo_.assign(1, static_cast<char>(b));
    } else if (b == 0) {
        KetReszes(scan::kCtrlKukac);  // as the PC reports Ctrl-@, which keeps a lone 0 impossible
    } else if (b == kCtrlD) {
        kimenet_.push_back(Vege);
    } else if (b < 0x80) {
        kimenet_.push_back(b);
        crUtan_ = b == kCr;
    } else if (felso_) {
        kimenet_.push_back((*felso_)[b - 0x80]);
    } else if (b >= 0xC2 && b <= 0xF4) {
        utf8Hossz_ = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        fuggo_.assign(1, static_cast<char>(b));
    } else {
        kimenet_.push_back('?');  // a stray continuation byte or a lead byte no character uses
    }
}

void KulcsDekoder::Utf8Folytat(std::uint8_t b) {
    if ((b & 0xC0) != 0x80) {
        // The character was cut short: it counts as one unknown character, and b starts anew.
        fuggo_.clear();
        utf8Hossz_ = 0;
        kimenet_.push_back('?');
        Kezd(b);
        return;
    }
    fuggo_.push_back(static_cast<char>(b));
    if (fuggo_.size() == utf8Hossz_) Utf8Kesz();
}

void KulcsDekoder::Utf8Kesz() {
    const auto cp = Utf8Kodpont(fuggo_);
    kimenet_.push_back(cp ? UnicodeCp437(*cp) : '?');
    fuggo_.clear();
    utf8Hossz_ = 0;
}

void KulcsDekoder::EscFolytat(std::uint8_t b) {
    fuggo_.push_back(static_cast<char>(b));
    if (const Kulcs* k = Keres(fuggo_)) {
        fuggo_.clear();
        KetReszes(k->second);
        return;
    }
    if (Elotag(fuggo_)) return;

    if (fuggo_.size() == 2) {
        if (b != '[' && b != 'O') EscFeladas();  // Esc, then a key of its own (Alt-x, Esc Esc)
        return;
    }
    if (Zaro(b)) {
        Befejezett(fuggo_);
        fuggo_.clear();
    } else if (!Parameter(b)) {
        EscFeladas();
    } else if (fuggo_.size() > kLeghosszabb) {
        fuggo_.clear();
        eldob_ = true;
    }
}

// The Esc stands alone: it is delivered, and the bytes after it are read again as keys.
void KulcsDekoder::EscFeladas() {
    const std::string utana = fuggo_.substr(1);
    fuggo_.clear();
    kimenet_.push_back(kEsc);
    for (char c : utana) Bajt(static_cast<std::uint8_t>(c));
}

void KulcsDekoder::Idotullepes() {
    eldob_ = false;
    if (fuggo_.empty()) return;
    if (utf8Hossz_ != 0) {
        fuggo_.clear();
        utf8Hossz_ = 0;
        kimenet_.push_back('?');
    } else {
        EscFeladas();
    }
}

void KulcsDekoder::KetReszes(std::uint8_t kod) {
    kimenet_.push_back(0);
    kimenet_.push_back(kod);
}

// A complete sequence that no key table names: a keypad character, a key with a modifier
// (Ctrl-Up is Esc [ 1 ; 5 A, Shift-F1 Esc [ 1 ; 2 P), which counts as the plain key, or else
// a key the PC keyboard lacks, which is still one key press.
void KulcsDekoder::Befejezett(const std::string& sorozat) {
    for (const auto& [s, kar] : kBillentyuzetKarakterek) {
        if (s == sorozat) {
            kimenet_.push_back(kar);
            return;
        }
    }
    const std::size_t pv = sorozat.find(';');
    const char zaro = sorozat.back();
    if (pv != std::string::npos) {
        const std::string alap = sorozat.substr(0, pv);
        for (const std::string& s : {alap + zaro, alap.substr(0, 2) + zaro, "\x1bO" + std::string(1, zaro)}) {
            if (const Kulcs* k = Keres(s)) {
                KetReszes(k->second);
                return;
            }
        }
    }
    KetReszes(scan::kIsmeretlen);
}

const Kulcs* KulcsDekoder::Keres(const std::string& sorozat) const {
    const auto talalat =
        std::find_if(kulcsok_.begin(), kulcsok_.end(), [&](const Kulcs& k) { return k.first == sorozat; });
    return talalat == kulcsok_.end() ? nullptr : &*talalat;
}

bool KulcsDekoder::Elotag(const std::string& sorozat) const {
    return std::any_of(kulcsok_.begin(), kulcsok_.end(), [&](const Kulcs& k) {
        return k.first.size() > sorozat.size() && k.first.compare(0, sorozat.size(), sorozat) == 0;
    });
}

}  // namespace zorvanto::text::terminal
