/*
 * Tests the dialogue for N and K by typing scripted input and reading the screen it leaves. A
 * SzkriptEszkoz feeds the bytes to a Konzol, and Program::Bekeres runs alone, so no report clears
 * the rows before they are compared. The screens the device kept also show how often a new line
 * was waited for and what the user saw then.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/konzol/Konzol.h"
#include "text/konzol/tests/SzkriptEszkoz.h"
#include "text/program/Program.h"

namespace zorvanto::text {
namespace {

using teszt::Sor;
using teszt::SzkriptEszkoz;

struct Eset {
    const char* mi;
    std::string bemenet;
    int N;
    int K;
    std::vector<std::string> sorok;  // rows 2.. of the screen after the dialogue
    std::size_t ujSorok;             // lines that had to be typed
};

// The title is right-aligned in 51 columns: 43 blanks and 8 letters.
const std::string kCim = std::string(43, ' ') + "Zorvanto";

TEST(Bekeres, ElfogadottEsElutasitottValaszok) {
    // A repeated prompt need not mean a new line of typing. In "abc 4" the word abc is refused and
    // 4, still pending, answers the second N:, so K: follows on the same row and row 3 reads
    // "N:K:2" after only two typed lines. A refused whole number drops its pending rest instead,
    // and empty lines do not bring the prompt again.
    const Eset esetek[] = {
        {"plain answers", "3\n2\n", 3, 2, {"N:3", "K:2"}, 2},
        {"the rest of an accepted line is dropped", "5 7\n2\n", 5, 2, {"N:5 7", "K:2"}, 2},
        {"a word after a refused non-number answers the repeated prompt",
         "abc 4\n2\n",
         4,
         2,
         {"N:abc 4", "N:K:2"},
         2},
        {"a number too big for 32 bits is not a number, so the line goes on",
         "99999999999 3\n1\n",
         3,
         1,
         {"N:99999999999 3", "N:K:1"},
         2},
        {"a refused whole number drops the rest of its line",
         "0 3\n4\n2\n",
         4,
         2,
         {"N:0 3", "N:4", "K:2"},
         3},
        {"out of range whatever the size, never cut to 16 bits",
         "0\n10\n-1\n300\nabc\n65541\n1234567890\n3\n1\n",
         3,
         1,
         {"N:0", "N:10", "N:-1", "N:300", "N:abc", "N:65541", "N:1234567890", "N:3", "K:1"},
         9},
        {"K refused without asking N again",
         "3\n0\n4\n-3\n3\n",
         3,
         3,
         {"N:3", "K:0", "K:4", "K:-3", "K:3"},
         5},
        {"empty lines are no answer", "\n   \n5\n\n1\n", 5, 1, {"N:", "", "5", "K:", "1"}, 5},
        {"signs, leading zeros and hexadecimal", "+$9\n-0\n007\n", 9, 7, {"N:+$9", "K:-0", "K:007"}, 3},
        {"$A is ten", "$A\n$1\n$1\n", 1, 1, {"N:$A", "N:$1", "K:$1"}, 3},
        {"Tab separates words", "4\t5\n\t2\n", 4, 2, {"N:4 5", "K: 2"}, 2},
        {"the last line needs no line end", "3\n2", 3, 2, {"N:3", "K:2"}, 2},
        {"a word with a number inside is not one", "5x 2\n2\n", 2, 2, {"N:5x 2", "N:K:2"}, 2},
        {"corrections while typing",
         "4\b0\n\x1b"
         "9x\b\n1\n",
         9,
         1,
         {"N:0", "N:9", "K:1"},
         3},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mi);
        SzkriptEszkoz eszkoz(e.bemenet);
        Konzol konzol(eszkoz);
        Program program(konzol);
        program.Bekeres();
        EXPECT_EQ(program.N(), e.N);
        EXPECT_EQ(program.K(), e.K);
        const Kepernyo& kep = konzol.Kep();
        EXPECT_EQ(Sor(kep, 1), kCim);
        // Row 1 is the title, so answer i stands in row i + 2.
        for (std::size_t i = 0; i < e.sorok.size(); ++i)
            EXPECT_EQ(Sor(kep, static_cast<int>(i) + 2), e.sorok[i]);
        EXPECT_EQ(Sor(kep, static_cast<int>(e.sorok.size()) + 2), "");
        EXPECT_EQ(kep.WhereX(), 1);
        EXPECT_EQ(kep.WhereY(), static_cast<int>(e.sorok.size()) + 2);
        EXPECT_EQ(eszkoz.Varakozasok(Varakozas::Sor).size(), e.ujSorok);
        // Nothing of the script may be left over; reading past its end would have thrown
        // BemenetVege.
        EXPECT_EQ(eszkoz.Maradek(), 0u);
    }
}

TEST(Bekeres, MindenUjSorraLathatoKerdesselVar) {
    SzkriptEszkoz eszkoz("abc\n5\n2\n");
    Konzol konzol(eszkoz);
    Program program(konzol);
    program.Bekeres();
    const auto kepek = eszkoz.Varakozasok(Varakozas::Sor);
    // Stops the test here on a wrong count, because the lines below index all three screens.
    ASSERT_EQ(kepek.size(), 3u);
    EXPECT_EQ(Sor(kepek[0], 2), "N:");
    EXPECT_EQ(Sor(kepek[1], 2), "N:abc");
    EXPECT_EQ(Sor(kepek[1], 3), "N:");
    EXPECT_EQ(Sor(kepek[2], 3), "N:5");
    EXPECT_EQ(Sor(kepek[2], 4), "K:");
}

TEST(Bekeres, ABemenetVegeLeallitjaAKerdeseket) {
    // In the scripts that end without a line end, the last answer is still refused: 12 is above 9,
    // 7 is above N = 3, and ab is no number. The next prompt then finds no input.
    for (const std::string bemenet : {"", "abc\n", "0\n10\n", "3\n", "3\n7\n", "12", "3\n7", "3\nab"}) {
        SzkriptEszkoz eszkoz(bemenet);
        Konzol konzol(eszkoz);
        Program program(konzol);
        EXPECT_THROW(program.Bekeres(), BemenetVege) << bemenet;
    }
}

}  // namespace
}  // namespace zorvanto::text
