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

class BytesDevice final : public zorvanto::text::Eszkoz {
public:
    BytesDevice(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    void Mutat(const zorvanto::text::Kepernyo& k, zorvanto::text::Varakozas) override { Inside(k); }
    std::uint8_t Olvas() override {
        if (pos_ >= size_) {
            if (++readsPastEnd_ > 1) std::abort();  // asked again after being told it ended
            throw zorvanto::text::BemenetVege();
        }
        return data_[pos_++];
    }
    bool VanKod() override { return true; }
    void Szunet(const zorvanto::text::Kepernyo&, int) override {}
    void Befejez(const zorvanto::text::Kepernyo&) override {}

    static void Inside(const zorvanto::text::Kepernyo& k) {
        if (k.WhereX() < 1 || k.WhereX() > 80 || k.WhereY() < 1 || k.WhereY() > 25) std::abort();
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
    int readsPastEnd_ = 0;
};

// The lines as the editor should hand them over: Enter is 13 or 10 (a 10 right after a 13
// is that same Enter), Backspace 8 or 127, Esc 27, a 0 swallows the byte after it, Tab is a
// blank, other control bytes are dropped. A last line without Enter ends with the input,
// unless it is empty.
std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines;
    std::string line;
    bool afterCr = false;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t b = data[i];
        const bool wasCr = afterCr;
        afterCr = false;
        if (b == 10 && wasCr) continue;
        if (b == 13 || b == 10) {
            lines.push_back(line);
            line.clear();
            afterCr = b == 13;
            continue;
        }
        if (b == 0) {
            ++i;
        } else if (b == 8 || b == 127) {
            if (!line.empty()) line.pop_back();
        } else if (b == 27) {
            line.clear();
        } else if (b == 9) {
            line += ' ';
        } else if (b >= 32) {
            line += static_cast<char>(b);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::optional<std::int32_t> Number(const std::string& word) {
    std::size_t i = 0;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
    const bool hex = i < word.size() && word[i] == '$';
    if (hex) ++i;
    if (i == word.size()) return std::nullopt;
    long double value = 0;  // wide enough to tell any overflow, however many digits
    for (; i < word.size(); ++i) {
        const char c = word[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * (hex ? 16 : 10) + d;
        if (value > 1e12L) value = 1e12L;
    }
    if (negative) value = -value;
    if (value < -2147483648.0L || value > 2147483647.0L) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

constexpr std::size_t kMaxRuns = zorvanto::text::GepeltSor::MaxFutam;

// The words of a line as the program keeps it: a line of more than kMaxRuns runs of equal
// characters keeps only those; the word that reaches past them, or else the rest, is one
// word that is no number (nullopt).
std::vector<std::optional<std::string>> Words(const std::string& line) {
    std::size_t runs = 0, keep = line.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i == 0 || line[i] != line[i - 1]) ++runs;
        if (runs > kMaxRuns) {
            keep = i;
            break;
        }
    }
    std::vector<std::optional<std::string>> words;
    std::size_t i = 0;
    for (;;) {
        while (i < keep && line[i] == ' ') ++i;
        if (i == keep) break;
        std::size_t end = i;
        while (end < keep && line[end] != ' ') ++end;
        if (end == keep && keep < line.size()) break;  // the cut word
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    if (keep < line.size()) words.emplace_back(std::nullopt);
    return words;
}

// Reads as the program does: the next word of the lines; a number drops the rest of its
// line, anything else is passed over within its line.
std::vector<std::optional<std::int32_t>> Answers(const std::vector<std::string>& lines) {
    std::vector<std::optional<std::int32_t>> answers;
    for (const std::string& line : lines) {
        for (const auto& word : Words(line)) {
            const auto n = word ? Number(*word) : std::nullopt;
            answers.push_back(n);
            if (n) break;
        }
    }
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BytesDevice device(data, size);
    zorvanto::text::Konzol konzol(device);
    std::vector<std::optional<std::int32_t>> got;
    try {
        for (;;) {
            got.push_back(konzol.EgeszOlvas());
            BytesDevice::Inside(konzol.Kep());
        }
    } catch (const zorvanto::text::BemenetVege&) {
    }
    BytesDevice::Inside(konzol.Kep());
    if (got != Answers(Lines(data, size))) std::abort();
    return 0;
}
