// A typed line held in bounded memory, whatever its length: runs of equal characters, at
// most MaxFutam of them; past those the line's end is only counted. The number reading
// gets every word as it would from the whole line, except the word at such a cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zorvanto::text {

class GepeltSor {
public:
    static constexpr std::size_t MaxFutam = 1024;

    void Hozzaad(char c);
    // Removes the last character; false when the line is empty.
    bool Visszatorol() noexcept;
    void Torol() noexcept;
    // Removes the blanks at the end and the word before them (as Ctrl-W does in a shell);
    // how many characters went. In a line longer than its kept runs, the counted end goes
    // with the word it cuts, as the number reading takes them together.
    std::uint64_t SzoTorol() noexcept;
    bool Ures() const noexcept { return futamok_.empty(); }
    std::uint64_t Hossz() const noexcept { return hossz_; }

    // The next word from place hol on (0 at the line's start), blanks being ' '; false when
    // only blanks are left. The word comes in a short form that reads as the same number:
    // each run cut to a length that no whole number can need more of (a run of 16 zeros
    // stands for any longer one). A word that runs into the counted end, with everything
    // after it, comes as one empty word, which is no number.
    bool KovetkezoSzo(std::size_t& hol, std::string& szo) const;

private:
    struct Futam {
        char kar;
        std::uint64_t db;
    };
    std::vector<Futam> futamok_;
    std::uint64_t tobb_ = 0;  // characters after the last run kept, counted only
    std::uint64_t hossz_ = 0;
};

}  // namespace zorvanto::text
