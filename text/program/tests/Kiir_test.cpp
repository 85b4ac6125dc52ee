/*
 * Tests the report screen cell by cell, the rounding of its spread and the wait for a key. Each
 * screen test fills a TGyak by hand, runs Kiir on a console over a scripted device, and compares
 * rows with text built here. The device's nincsKod sets how many times the spinner turns before a
 * key is seen, and its records show the pauses and the keys left. With N value rows the prompt
 * stands in row N + 11, which is where the row numbers below come from.
 */
#include "text/program/Kiir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "text/kepernyo/Cp437Szoveg.h"
#include "text/konzol/tests/SzkriptEszkoz.h"
#include "text/program/Terjedelem.h"

namespace zorvanto::text {
namespace {

using teszt::SzkriptEszkoz;

// The expected texts are code page 437 bytes, one for each screen cell, so size() and the counts
// of blanks are columns. In UTF-8 the accented letters and the shade would take more bytes than
// cells.
const std::string kArny(Cp437Szoveg("▒").Nezet());
const std::string kBeszur(Cp437Szoveg("Permutációk (Beillesztéses)").Nezet());
const std::string kMinKiv(Cp437Szoveg("Permutációk (Minimumkiválasztásos)").Nezet());
const std::string kKomb(Cp437Szoveg("Kombinációk").Nezet());
const std::string kSzelsosegek(Cp437Szoveg("Szélsöségek:").Nezet());
const std::string kMehetunk(Cp437Szoveg("Mehetünk?").Nezet());

std::string Ismetel(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// Rows are compared at full width, so stray characters after the expected text fail too.
std::string Teljes(std::string sor) {
    sor.resize(Kepernyo::Szelesseg, ' ');
    return sor;
}

// The width is a minimum: a longer number is written whole, not cut.
std::string Mezo(long v, int w) {
    char tar[32];
    std::snprintf(tar, sizeof tar, "%*ld", w, v);
    return tar;
}

// The order of the members matters: konzol is built on eszkoz, so eszkoz must be constructed first
// and destroyed last. The default input is the one key that a single report consumes.
struct Futas {
    SzkriptEszkoz eszkoz;
    Konzol konzol;
    explicit Futas(std::string bemenet = "k") : eszkoz(std::move(bemenet)), konzol(eszkoz) {}
};

// Rows beyond the list must be blank, so leftovers of an earlier screen are caught as well.
void ElvartKep(const Kepernyo& kep, const std::vector<std::string>& sorok) {
    for (int y = 1; y <= Kepernyo::Magassag; ++y) {
        const std::string elvart = y <= static_cast<int>(sorok.size()) ? sorok[y - 1] : "";
        EXPECT_EQ(std::string(kep.Sor(y)), Teljes(elvart)) << "row " << y;
    }
}

TEST(Kiir, EgyErtekKepernyojeSoronkent) {
    TGyak g;
    g(1, 1) = 2;
    Futas f;
    f.konzol.Ir("old text that the report clears");
    Kiir(f.konzol, kBeszur, 1, 1, g);
    ElvartKep(f.konzol.Kep(), {
                                  kBeszur,
                                  "",
                                  std::string(11, ' ') + "1" + kArny,
                                  Ismetel(kArny, 13),
                                  "    1:     2" + kArny,
                                  "Szumm:     2" + kArny,
                                  kSzelsosegek,
                                  "  Min:      2",
                                  "  Max:      2",
                                  "  (Max-Min)/Max:0.00000",
                                  "",
                                  kMehetunk + " ",
                              });
    EXPECT_EQ(f.konzol.WhereX(), 11);
    EXPECT_EQ(f.konzol.WhereY(), 12);
    EXPECT_EQ(f.eszkoz.Maradek(), 0u);
}

TEST(Kiir, KilencSzerKilencHuszSortToltHatvankilencOszloppal) {
    TGyak g;
    for (int j = 1; j <= 9; ++j)
        for (int i = 1; i <= 9; ++i)
            g(j, i) = 80000 + 100 * j + 10 * i;  // smallest at [1,1], largest at [9,9]
    Futas f;
    Kiir(f.konzol, kMinKiv, 9, 9, g);

    std::vector<std::string> sorok = {std::string(17, ' ') + kMinKiv, ""};
    std::string fejlec = "      ";
    for (int i = 1; i <= 9; ++i) fejlec += Mezo(i, 6) + kArny;
    sorok.push_back(fejlec);
    sorok.push_back(Ismetel(kArny, 69));
    for (int j = 1; j <= 9; ++j) {
        std::string s = Mezo(j, 5) + ":";
        for (int i = 1; i <= 9; ++i) s += Mezo(g(j, i), 6) + kArny;
        sorok.push_back(s);
    }
    std::string szumm = "Szumm:";
    // Column i adds 9·80000, 100·(1 + ... + 9) = 4500 and 9·10·i. The sums have six digits and
    // fill their field, so no padding is needed.
    for (int i = 1; i <= 9; ++i) szumm += std::to_string(720000 + 4500 + 90 * i) + kArny;
    sorok.push_back(szumm);
    sorok.push_back(kSzelsosegek);
    sorok.push_back("  Min:  80110");
    sorok.push_back("  Max:  80990");
    sorok.push_back("  (Max-Min)/Max:0.01087");  // 880 / 80990 = 0.010865...
    sorok.push_back("");
    sorok.push_back(kMehetunk + " ");
    ElvartKep(f.konzol.Kep(), sorok);
    // The widest rows fill 69 columns, and nothing wrapped or scrolled past row 20.
    for (const int y : {3, 4, 14}) EXPECT_EQ(teszt::Sor(f.konzol.Kep(), y).size(), 69u) << "row " << y;
    EXPECT_EQ(f.konzol.WhereY(), 20);
}

// A column sum of 9·80640 = 725760 equals 2·9!, the number of trials for N = 9. Its six digits
// leave no blank after the label, and equal counts give a spread of 0.
TEST(Kiir, HatjegyuOsszegekACimkeigErnek) {
    TGyak g;
    for (int j = 1; j <= 9; ++j)
        for (int i = 1; i <= 9; ++i) g(j, i) = 80640;
    Futas f;
    Kiir(f.konzol, kBeszur, 9, 9, g);
    EXPECT_EQ(teszt::Sor(f.konzol.Kep(), 14), "Szumm:" + Ismetel("725760" + kArny, 9));
    EXPECT_EQ(teszt::Sor(f.konzol.Kep(), 18), "  (Max-Min)/Max:0.00000");
}

TEST(Kiir, ACimATablazatFolottKozepen) {
    struct Eset {
        std::string cim;
        int c;
        int szokozok;
    };
    // The title ends at column (7·c + 6 + length) / 2, rounded down. For the 27 bytes of kBeszur,
    // c = 4 gives 61 / 2 = 30, so 3 blanks; c = 1 gives 20, less than the title itself, so it
    // starts in column 1 uncut.
    const Eset esetek[] = {
        {kKomb, 1, 1},    {kKomb, 9, 29},  {kBeszur, 1, 0}, {kBeszur, 3, 0}, {kBeszur, 4, 3},
        {kBeszur, 9, 21}, {kMinKiv, 1, 0}, {kMinKiv, 4, 0}, {kMinKiv, 5, 3}, {kMinKiv, 9, 17},
    };
    TGyak g;
    for (int j = 1; j <= 9; ++j)
        for (int i = 1; i <= 9; ++i) g(j, i) = 1;
    for (const auto& e : esetek) {
        Futas f;
        Kiir(f.konzol, e.cim, static_cast<std::int16_t>(e.c), 9, g);
        EXPECT_EQ(teszt::Sor(f.konzol.Kep(), 1),
                  std::string(static_cast<std::size_t>(e.szokozok), ' ') + e.cim)
            << e.cim.size() << " bytes, c = " << e.c;
    }
}

TEST(Kiir, MinEsMaxBarholIsVannakEsADontetlenFelfeleMegy) {
    TGyak g;
    g(1, 1) = 81700;
    g(1, 2) = 81664;  // Min in the middle of the scan
    g(2, 1) = 81920;  // Max
    g(2, 2) = 81800;
    // This 1 and the 999999 below would become Min and Max if the scan left the 2 × 2 block.
    g(3, 3) = 1;  // outside the shown block
    g(1, 3) = 999999;
    Futas f;
    Kiir(f.konzol, kKomb, 2, 2, g);
    const Kepernyo& k = f.konzol.Kep();
    EXPECT_EQ(teszt::Sor(k, 7), "Szumm:163620" + kArny + "163464" + kArny);
    EXPECT_EQ(teszt::Sor(k, 9), "  Min:  81664");
    EXPECT_EQ(teszt::Sor(k, 10), "  Max:  81920");
    EXPECT_EQ(teszt::Sor(k, 11), "  (Max-Min)/Max:0.00313");
}

TEST(Terjedelem, OtTizedesPontosDontetlenFelfele) {
    struct Eset {
        std::int32_t D, Max;
        const char* szoveg;
    };
    // The pairs around a tie show the exact rounding: 1 / 200000 is 0.000005 and goes up, while 1
    // / 200001 is just below and goes down. 999995 / 1000000 carries into the whole part.
    const Eset esetek[] = {
        {0, 1, "0.00000"},
        {0, 725760, "0.00000"},
        {256, 81920, "0.00313"},
        {1, 3, "0.33333"},
        {2, 3, "0.66667"},
        {1, 200000, "0.00001"},
        {1, 200001, "0.00000"},
        {3, 40000, "0.00008"},
        {1, 1, "1.00000"},
        {99999, 100000, "0.99999"},
        {999995, 1000000, "1.00000"},
        {36, 57, "0.63158"},
        {7, 1400000, "0.00001"},
        {7, 1400001, "0.00000"},
    };
    for (const auto& e : esetek) EXPECT_EQ(TerjedelemSzoveg(e.D, e.Max), e.szoveg) << e.D << " / " << e.Max;
}

// A key that is already waiting ends the loop at its first test: no pause, and the spinner's place
// in column 10 stays blank.
TEST(KiirVarakozas, AVaroBillentyuAPorgoElottVegetVetAVarakozasnak) {
    TGyak g;
    g(1, 1) = 2;
    Futas f("xy");
    Kiir(f.konzol, kKomb, 1, 1, g);
    EXPECT_EQ(teszt::Sor(f.konzol.Kep(), 12), kMehetunk);
    EXPECT_EQ(f.konzol.Kep().Cella(10, 12), ' ');
    EXPECT_TRUE(f.eszkoz.szunetek.empty());
    EXPECT_EQ(f.eszkoz.Maradek(), 1u);  // only one key taken
    ASSERT_EQ(f.eszkoz.Varakozasok(Varakozas::Billentyu).size(), 1u);
    EXPECT_EQ(teszt::Sor(f.eszkoz.Varakozasok(Varakozas::Billentyu)[0], 12), kMehetunk);
}

TEST(KiirVarakozas, APorgoAKerdesUtolsoHelyenForog) {
    TGyak g;
    g(1, 1) = 2;
    // The spinner starts from '|' but advances before it is drawn, so '/' appears first. Six turns
    // go past the full cycle of four.
    const std::string sorrend = "/-\\|/-";
    for (std::size_t n = 1; n <= sorrend.size(); ++n) {
        Futas f;
        // The device denies a key n times, which makes n turns, each with one 200 ms pause.
        f.eszkoz.nincsKod = static_cast<int>(n);
        Kiir(f.konzol, kKomb, 1, 1, g);
        EXPECT_EQ(f.konzol.Kep().Cella(10, 12), static_cast<std::uint8_t>(sorrend[n - 1])) << n;
        EXPECT_EQ(f.konzol.WhereX(), 11);
        EXPECT_EQ(f.eszkoz.szunetek, std::vector<int>(n, 200));
        // Each pause shows the screen first, with the cursor on the spinner's place.
        std::vector<Kepernyo> szunetKepek = f.eszkoz.Varakozasok(Varakozas::Szunet);
        ASSERT_FALSE(szunetKepek.empty());
        // The prompt leaves the cursor in column 11, and each turn steps back one before pausing.
        EXPECT_EQ(szunetKepek.front().WhereX(), 10);
        EXPECT_EQ(f.eszkoz.Varakozasok(Varakozas::Billentyu).size(), 1u);
        EXPECT_EQ(f.eszkoz.Maradek(), 0u);
    }
}

TEST(KiirVarakozas, AKetreszesBillentyuKetVarakozastZar) {
    TGyak g;
    g(1, 1) = 2;
    // The length is given because the first byte is 0, which would otherwise end the string at
    // once.
    Futas f(
        std::string("\0\x3b"
                    "z",
                    3));
    Kiir(f.konzol, kKomb, 1, 1, g);
    // The first report takes only the 0 of the two-code key; its second code stays in the input.
    EXPECT_EQ(f.eszkoz.Maradek(), 2u);
    f.eszkoz.nincsKod = 0;
    // That leftover code ends this wait at once, so the spinner is not drawn and only z remains.
    Kiir(f.konzol, kKomb, 1, 1, g);
    EXPECT_EQ(f.eszkoz.Maradek(), 1u);
    EXPECT_EQ(f.konzol.Kep().Cella(10, 12), ' ');
}

}  // namespace
}  // namespace zorvanto::text
