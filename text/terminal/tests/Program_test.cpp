// zorvanto-text itself in a real terminal (tmux): the dialogue, the three reports, the
// spinner, two-part keys, and the ways it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZorvantoText();

std::string Arnyek(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "▒";
    return s;
}

const std::string kCim = std::string(43, ' ') + "Zorvanto";

// The report for N = 1 (every count 2), row by row up to the prompt's text.
std::vector<std::string> EgyesJelentes(const std::string& cim) {
    return {cim,
            "",
            "           1▒",
            Arnyek(13),
            "    1:     2▒",
            "Szumm:     2▒",
            "Szélsöségek:",
            "  Min:      2",
            "  Max:      2",
            "  (Max-Min)/Max:0.00000",
            ""};
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        if (kProgram.empty()) GTEST_SKIP() << "zorvanto-text is not part of this build";
        t.Indit(Burok(t.Mappa(), Idezet(kProgram)));
        ASSERT_TRUE(t.VarSor(1, kCim));
        ASSERT_TRUE(t.VarSor(2, "N:"));
    }

    // Rows 1.. of the screen equal sorok.
    void Sorok(const std::vector<std::string>& sorok) const {
        const auto kep = t.Kep();
        ASSERT_GE(kep.size(), sorok.size());
        for (std::size_t i = 0; i < sorok.size(); ++i) EXPECT_EQ(kep[i], sorok[i]) << "row " << i + 1;
    }

    // The spinner at column 10 of row y shows at least two different characters.
    bool Forog(int y) const {
        std::string latott;
        return Varj([&] {
            const std::string s = t.Sor(y);
            const std::string eleje = "Mehetünk?";
            if (s.size() == eleje.size() + 1 && s.compare(0, eleje.size(), eleje) == 0 &&
                std::string("|/-\\").find(s.back()) != std::string::npos &&
                latott.find(s.back()) == std::string::npos)
                latott += s.back();
            return latott.size() >= 2;
        });
    }

    bool VarKilepes() const {
        return Varj([&] { return std::filesystem::exists(t.Mappa() / "kilepes"); });
    }

    void Vege(int statusz, const std::string& hiba, int prompt_sor) const {
        ASSERT_TRUE(VarKilepes());
        EXPECT_EQ(std::stoi(FajlTartalom(t.Mappa() / "kilepes")), statusz);
        EXPECT_EQ(FajlTartalom(t.Mappa() / "hiba"), hiba);
        EXPECT_EQ(FajlTartalom(t.Mappa() / "elotte"), FajlTartalom(t.Mappa() / "utana"));
        EXPECT_EQ(t.Sor(prompt_sor), "PROMPT$");
    }

    Tmux t;
};

TEST_F(Program, HaromJelentesPontosanEsAPorgo) {
    t.Billentyuk({"1", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    EXPECT_EQ(t.Sor(2), "N:1");
    t.Billentyuk({"1", "Enter"});

    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(12));
    Sorok(EgyesJelentes("Permutációk (Beillesztéses)"));
    t.Billentyuk({"Space"});

    ASSERT_TRUE(t.VarSor(1, "Permutációk (Minimumkiválasztásos)"));
    ASSERT_TRUE(Forog(12));
    Sorok(EgyesJelentes("Permutációk (Minimumkiválasztásos)"));
    t.Billentyuk({"Enter"});

    ASSERT_TRUE(t.VarSor(1, " Kombinációk"));
    ASSERT_TRUE(Forog(12));
    Sorok(EgyesJelentes(" Kombinációk"));
    t.Billentyuk({"é"});
    Vege(0, "", 13);
    Sorok(EgyesJelentes(" Kombinációk"));  // the last report stays, the prompt below it
}

// F1 ends the second report with its first part; its second part, already waiting, ends
// the third report before any spinner character is drawn.
TEST_F(Program, KetReszesKulcsKetJelentestZar) {
    t.Billentyuk({"3", "Enter"});
    ASSERT_TRUE(t.VarSor(3, "K:"));
    t.Billentyuk({"3", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(14));
    EXPECT_EQ(t.Sor(3), "           1▒     2▒     3▒");
    EXPECT_EQ(t.Sor(4), Arnyek(27));
    EXPECT_EQ(t.Sor(8), "Szumm:    12▒    12▒    12▒");
    t.Billentyuk({"x"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Minimumkiválasztásos)"));
    ASSERT_TRUE(Forog(14));
    EXPECT_EQ(t.Sor(8), "Szumm:    12▒    12▒    12▒");
    t.Billentyuk({"F1"});
    Vege(0, "", 15);
    Sorok({"        Kombinációk", "", "           1▒     2▒     3▒", Arnyek(27),
           "    1:    12▒     0▒     0▒", "    2:     0▒    12▒     0▒", "    3:     0▒     0▒    12▒",
           "Szumm:    12▒    12▒    12▒", "Szélsöségek:", "  Min:      0", "  Max:     12",
           "  (Max-Min)/Max:1.00000", "", "Mehetünk?"});
}

// Backspace, Esc (alone: it is the Esc key) and a UTF-8 character in the typed line.
TEST_F(Program, SorszerkesztesBillentyui) {
    t.Billentyuk({"7", "BSpace", "2", "Escape", "3"});
    ASSERT_TRUE(t.VarSor(2, "N:3"));
    t.Billentyuk({"BSpace"});
    ASSERT_TRUE(t.VarSor(2, "N:"));
    t.Szoveg("é");
    ASSERT_TRUE(t.VarSor(2, "N:é"));
    t.Billentyuk({"Enter"});
    ASSERT_TRUE(t.VarSor(3, "N:"));  // refused, asked again
    t.Billentyuk({"2", "Enter"});
    ASSERT_TRUE(t.VarSor(4, "K:"));
    EXPECT_EQ(t.Sor(3), "N:2");
}

TEST_F(Program, CtrlCAJelentesnel) {
    t.Billentyuk({"2", "Enter", "1", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    ASSERT_TRUE(Forog(13));
    t.Billentyuk({"C-c"});
    Vege(130, "", 14);
    EXPECT_EQ(t.Sor(1), "Permutációk (Beillesztéses)");
}

TEST_F(Program, CtrlDABekeresnel) {
    t.Billentyuk({"1", "2"});
    ASSERT_TRUE(t.VarSor(2, "N:12"));
    t.Billentyuk({"C-d"});
    Vege(1, "zorvanto-text: a bemenet véget ért, a program leáll.\n", 3);
    EXPECT_EQ(t.Sor(1), kCim);
    EXPECT_EQ(t.Sor(2), "N:12");
}

TEST_F(Program, KicsiTerminalAJelentesnel) {
    t.Billentyuk({"2", "Enter", "2", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    t.Atmeretez(70, 20);
    ASSERT_TRUE(t.VarSor(1, "A terminál túl kicsi: legalább 80 × 13 kell, most 70 × 20."));
    t.Atmeretez(80, 25);
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    EXPECT_EQ(t.Sor(3), "           1▒     2▒");
    ASSERT_TRUE(Forog(13));
    t.Billentyuk({"Space", "Space", "Space"});  // the later two wait and end the next reports at once
    Vege(0, "", 14);
    EXPECT_EQ(t.Sor(1), "    Kombinációk");
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
