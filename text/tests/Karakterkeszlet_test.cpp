// zorvanto-text in a Latin-2 terminal: a hu_HU.ISO-8859-2 locale made with localedef in a
// folder of the test's own (LOCPATH), the program run through luit, which turns its Latin-2
// into the pane's UTF-8 and the keys back, and logs the bytes the program wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "text/terminal/tests/Tmux.h"

namespace zorvanto::text::terminal::proba {
namespace {

const std::string kProgram = ZORVANTO_TEXT_PROGRAM;

class Latin2 : public testing::Test {
protected:
    static void SetUpTestSuite() {
        helyek = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                           ("zorvanto-locale-" + std::to_string(::getpid())));
        std::filesystem::create_directories(*helyek);
        const auto [statusz, ki] =
            Futtat({"localedef", "-i", "hu_HU", "-f", "ISO-8859-2", (*helyek / "hu_HU.ISO-8859-2").string()});
        ASSERT_EQ(statusz, 0) << ki;
    }
    static void TearDownTestSuite() {
        std::error_code e;
        std::filesystem::remove_all(*helyek, e);
        delete helyek;
    }

    static std::string Helyi() { return "LOCPATH=" + Idezet(helyek->string()) + " LC_ALL=hu_HU.ISO-8859-2 "; }
    // The program (with its arguments) through luit, the bytes it writes logged in d/nyers.
    void Indit(const std::string& argumentumok = "") {
        t_.Indit(Burok(t_.Mappa(), Helyi() + "luit -ilog nyers -encoding ISO-8859-2 -- " + Idezet(kProgram) +
                                       argumentumok));
    }
    std::string Nyers() const { return FajlTartalom(t_.Mappa() / "nyers"); }

    static std::filesystem::path* helyek;
    Tmux t_;
};

std::filesystem::path* Latin2::helyek = nullptr;

bool Utf8Mentes(const std::string& s) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        const auto a = static_cast<unsigned char>(s[i]);
        const auto b = static_cast<unsigned char>(s[i + 1]);
        if (a >= 0xC2 && a <= 0xF4 && (b & 0xC0) == 0x80) return false;
    }
    return true;
}

// The screen in the set's own bytes, one cell each, so the reports line up; the shade, which
// Latin-2 lacks, through the terminal's line-drawing set; typed letters read in Latin-2.
TEST_F(Latin2, AKepernyoEsABillentyukASajatBajtjaival) {
    Indit();
    ASSERT_TRUE(t_.VarSor(2, "N:"));
    t_.Szoveg("éü");
    ASSERT_TRUE(t_.VarSor(2, "N:éü"));
    t_.Billentyuk({"Escape", "2", "Enter", "2", "Enter"});
    ASSERT_TRUE(t_.VarSor(1, "Permutációk (Beillesztéses)"));
    EXPECT_EQ(t_.Sor(3), "           1▒     2▒");
    EXPECT_EQ(t_.Sor(4), "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
    EXPECT_EQ(t_.Sor(8), "Szélsöségek:");
    ASSERT_TRUE(Varj([&] {
        const std::string s = t_.Sor(13), eleje = "Mehetünk?";
        return s.size() == eleje.size() + 1 && s.compare(0, eleje.size(), eleje) == 0;
    })) << t_.Sor(13);  // the spinner turns in column 10, behind the one-cell ü
    t_.Billentyuk({"Space", "Space", "Space"});
    ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t_.Mappa() / "kilepes"); }));
    EXPECT_EQ(FajlTartalom(t_.Mappa() / "kilepes"), "0\n");
    EXPECT_EQ(FajlTartalom(t_.Mappa() / "elotte"), FajlTartalom(t_.Mappa() / "utana"));
    EXPECT_EQ(t_.AlkalmazasiModok(), kAlapModok);
    const std::string nyers = Nyers();
    EXPECT_NE(nyers.find("Permut\xe1"
                         "ci\xf3k (Beilleszt\xe9ses)"),
              std::string::npos);
    EXPECT_NE(nyers.find("Sz\xe9ls\xf6s\xe9gek:"), std::string::npos);
    EXPECT_NE(nyers.find("Mehet\xfcnk? "), std::string::npos);
    EXPECT_TRUE(Utf8Mentes(nyers));
}

// --help on the terminal comes in Latin-2 as well; what Latin-2 lacks is spelt out.
TEST_F(Latin2, ASugoIsLatin2) {
    Indit(" --help");
    ASSERT_TRUE(t_.VarSzoveg("Használat: zorvanto-text [--help | --version]"));
    EXPECT_GT(t_.SorAhol("Véletlen permutációk és kombinációk gyakorisága 80 × 25-ös szöveges képernyőn."),
              0);
    ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t_.Mappa() / "kilepes"); }));
    EXPECT_EQ(FajlTartalom(t_.Mappa() / "kilepes"), "0\n");
    const std::string nyers = Nyers();
    EXPECT_NE(nyers.find("k\xe9perny\xf5n"), std::string::npos);
    EXPECT_NE(nyers.find("N-et (1-9)"), std::string::npos);  // the en dash
    EXPECT_TRUE(Utf8Mentes(nyers));
}

// Away from a terminal, --help, --version and the messages come in Latin-2 as well (as
// --help | less or 2>&1 | less show them), and the C library's own text inside a message in
// its Hungarian, as LC_MESSAGES asks. Each case is a command line for sh; what it writes to a
// pipe, its standard error included where it says 2>&1.
TEST_F(Latin2, ASugoEsAzUzenetekCsobenIsLatin2) {
    struct Eset {
        const char* nev;
        std::string parancs;
        int statusz;
        std::string resz;  // bytes the output must hold
    };
    const std::string p = Helyi() + Idezet(kProgram);
    const Eset esetek[] = {
        {"--help", p + " --help", 0, "Haszn\xe1lat: zorvanto-text [--help | --version]\n\nV\xe9letlen"},
        {"--help, its accents", p + " --help", 0, "sz\xf6veges k\xe9perny\xf5n"},
        {"--version", p + " --version", 0, "zorvanto-text "},
        {"unknown argument", p + " --x 2>&1", 2, "(s\xfag\xf3: zorvanto-text --help)\n"},
        // Typed in Latin-2 already: kept as it is, the rest of the message converted around it.
        {"argument in Latin-2", p + " \"$(printf 'x\\351')\" 2>&1", 2, "x\xe9\" (s\xfag\xf3: "},
        {"bad worker count", "ZORVANTO_WORKERS=0 " + p + " 2>&1 < /dev/null", 2, "1 \xe9s 256 k\xf6z\xf6tti"},
        {"input a directory", p + " 2>&1 < / > /dev/null", 2,
         "zorvanto-text: a szabv\xe1nyos bemenetr\xf5l nem lehet olvasni: Ez egy k\xf6nyvt\xe1r\n"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        const auto [statusz, ki] = Futtat({"sh", "-c", e.parancs});
        EXPECT_EQ(statusz, e.statusz);
        EXPECT_TRUE(Utf8Mentes(ki)) << ki;
        EXPECT_NE(ki.find(e.resz), std::string::npos) << ki;
    }
}

// A transcript is a file, read anywhere: UTF-8 in every locale, byte for byte the stored one.
TEST_F(Latin2, ACsovezetekesAtiratUtf8Marad) {
    const auto [statusz, ki] = Futtat({"sh", "-c", Helyi() + "printf '1\\n1\\nabc' | " + Idezet(kProgram)});
    EXPECT_EQ(statusz, 0);
    EXPECT_TRUE(ki == FajlTartalom(std::filesystem::path(ZORVANTO_ATIRATOK) / "N1-K1.txt"));
}

// The C and POSIX locales name ASCII, but their terminals are mostly UTF-8 today: the screen
// stays UTF-8 there, as before.
TEST(CLocale, Utf8Marad) {
    Tmux t;
    t.Indit(Burok(t.Mappa(), "LC_ALL=C " + Idezet(kProgram)));
    ASSERT_TRUE(t.VarSor(2, "N:"));
    t.Billentyuk({"1", "Enter", "1", "Enter"});
    ASSERT_TRUE(t.VarSor(1, "Permutációk (Beillesztéses)"));
    EXPECT_EQ(t.Sor(3), "           1▒");
    EXPECT_EQ(t.Sor(7), "Szélsöségek:");
    t.Billentyuk({"Space", "Space", "Space"});
    ASSERT_TRUE(Varj([&] { return std::filesystem::exists(t.Mappa() / "kilepes"); }));
    EXPECT_EQ(FajlTartalom(t.Mappa() / "kilepes"), "0\n");
}

}  // namespace
}  // namespace zorvanto::text::terminal::proba
