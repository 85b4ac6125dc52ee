// The text program's reading of whole numbers, typed line by line through the line editor,
// fed arbitrary bytes (any length: lines past the kept runs included). A reference written here from the
// rules (line editing, then words, then the number syntax) must give the same answers in the same order; the
// program never asks for input past its end, and the cursor never leaves the 80 x 25 screen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "text/konzol/Eszkoz.h"
#include "text/konzol/GepeltSor.h"
#include "text/konzol/Konzol.h"

namespace {

class BajtEszkoz final : public zorvanto::text::Eszkoz {
public:
    BajtEszkoz(const std::uint8_t* adat, std::size_t meret) : adat_(adat), meret_(meret) {}
    void Mutat(const zorvanto::text::Kepernyo& k, zorvanto::text::Varakozas) override { Belul(k); }
    std::uint8_t Olvas() override {
        if (pos_ >= meret_) {
            if (++vegUtaniOlvasas_ > 1) std::abort();  // asked again after being told it ended
            throw zorvanto::text::BemenetVege();
        }
        return adat_[pos_++];
    }
    bool VanKod() override { return true; }
    void Szunet(const zorvanto::text::Kepernyo&, int) override {}
    void Befejez(const zorvanto::text::Kepernyo&) override {}

    static void Belul(const zorvanto::text::Kepernyo& k) {
        if (k.WhereX() < 1 || k.WhereX() > 80 || k.WhereY() < 1 || k.WhereY() > 25) std::abort();
    }

private:
    const std::uint8_t* adat_;
    std::size_t meret_;
    std::size_t pos_ = 0;
    int vegUtaniOlvasas_ = 0;
};

constexpr std::size_t kMaxFutam = zorvanto::text::GepeltSor::MaxFutam;

// How much of a line the program keeps as runs of equal characters: all of it, or up to the
// character that would start run kMaxFutam + 1.
std::size_t Megtartott(const std::string& sor) {
    std::size_t futamok = 0;
    for (std::size_t i = 0; i < sor.size(); ++i) {
        if (i == 0 || sor[i] != sor[i - 1]) ++futamok;
        if (futamok > kMaxFutam) return i;
    }
    return sor.size();
}

// Ctrl-W: the blanks at the end and the word before them; in a line longer than its kept
// runs, the part past them and the word it cuts.
void SzoTorol(std::string& sor) {
    const std::size_t marad = Megtartott(sor);
    if (marad < sor.size())
        sor.resize(marad);
    else
        while (!sor.empty() && sor.back() == ' ') sor.pop_back();
    while (!sor.empty() && sor.back() != ' ') sor.pop_back();
}

// The lines as the editor should hand them over: Enter is 13 or 10 (a 10 right after a 13
// is that same Enter), Backspace 8 or 127, Esc 27 and Ctrl-U 21 clear the line, Ctrl-W 23
// its last word, a 0 swallows the byte after it, Tab is a blank, other control bytes are
// dropped. A last line without Enter ends with the input, unless it is empty.
std::vector<std::string> Sorok(const std::uint8_t* adat, std::size_t meret) {
    std::vector<std::string> sorok;
    std::string sor;
    bool crUtan = false;
    for (std::size_t i = 0; i < meret; ++i) {
        const std::uint8_t b = adat[i];
        const bool crVolt = crUtan;
        crUtan = false;
        if (b == 10 && crVolt) continue;
        if (b == 13 || b == 10) {
            sorok.push_back(sor);
            sor.clear();
            crUtan = b == 13;
            continue;
        }
        if (b == 0) {
            ++i;
        } else if (b == 8 || b == 127) {
            if (!sor.empty()) sor.pop_back();
        } else if (b == 27 || b == 21) {
            sor.clear();
        } else if (b == 23) {
            SzoTorol(sor);
        } else if (b == 9) {
            sor += ' ';
        } else if (b >= 32) {
            sor += static_cast<char>(b);
        }
    }
    if (!sor.empty()) sorok.push_back(sor);
    return sorok;
}

std::optional<std::int32_t> Szam(const std::string& szo) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < szo.size() && (szo[i] == '+' || szo[i] == '-')) negativ = szo[i++] == '-';
    const bool hexa = i < szo.size() && szo[i] == '$';
    if (hexa) ++i;
    if (i == szo.size()) return std::nullopt;
    long double ertek = 0;  // wide enough to tell any overflow, however many digits
    for (; i < szo.size(); ++i) {
        const char c = szo[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hexa && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hexa && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        ertek = ertek * (hexa ? 16 : 10) + d;
        if (ertek > 1e12L) ertek = 1e12L;
    }
    if (negativ) ertek = -ertek;
    if (ertek < -2147483648.0L || ertek > 2147483647.0L) return std::nullopt;
    return static_cast<std::int32_t>(ertek);
}

// The words of a line as the program keeps it: a line of more than kMaxFutam runs of equal
// characters keeps only those; the word that reaches past them, or else the rest, is one
// word that is no number (nullopt).
std::vector<std::optional<std::string>> Szavak(const std::string& sor) {
    const std::size_t marad = Megtartott(sor);
    std::vector<std::optional<std::string>> szavak;
    std::size_t i = 0;
    for (;;) {
        while (i < marad && sor[i] == ' ') ++i;
        if (i == marad) break;
        std::size_t veg = i;
        while (veg < marad && sor[veg] != ' ') ++veg;
        if (veg == marad && marad < sor.size()) break;  // the cut word
        szavak.emplace_back(sor.substr(i, veg - i));
        i = veg;
    }
    if (marad < sor.size()) szavak.emplace_back(std::nullopt);
    return szavak;
}

// Reads as the program does: the next word of the lines; a number drops the rest of its
// line, anything else is passed over within its line.
std::vector<std::optional<std::int32_t>> Valaszok(const std::vector<std::string>& sorok) {
    std::vector<std::optional<std::int32_t>> valaszok;
    for (const std::string& sor : sorok) {
        for (const auto& szo : Szavak(sor)) {
            const auto n = szo ? Szam(*szo) : std::nullopt;
            valaszok.push_back(n);
            if (n) break;
        }
    }
    return valaszok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
    BajtEszkoz eszkoz(adat, meret);
    zorvanto::text::Konzol konzol(eszkoz);
    std::vector<std::optional<std::int32_t>> kapott;
    try {
        for (;;) {
            kapott.push_back(konzol.EgeszOlvas());
            BajtEszkoz::Belul(konzol.Kep());
        }
    } catch (const zorvanto::text::BemenetVege&) {
    }
    BajtEszkoz::Belul(konzol.Kep());
    if (kapott != Valaszok(Sorok(adat, meret))) std::abort();
    return 0;
}
