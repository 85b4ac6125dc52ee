// The real zorvanto-text binary run through a pipe: its transcripts, the end of input, an
// output that cannot be written.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/LcgVeletlen.h"
#include "core/Szimulacio.h"
#include "testlib/Futtato.h"

namespace zorvanto::text {
namespace {

std::vector<std::string> Pillanatkepek(const std::string& kimenet) {
    std::vector<std::string> v;
    std::size_t hol = 0;
    for (std::size_t ff; (ff = kimenet.find("\f\n", hol)) != std::string::npos; hol = ff + 2)
        v.push_back(kimenet.substr(hol, ff - hol));
    EXPECT_EQ(hol, kimenet.size()) << "output after the last snapshot";
    return v;
}

std::vector<std::string> Sorai(const std::string& kep) {
    std::vector<std::string> v;
    std::istringstream be(kep);
    for (std::string s; std::getline(be, s);) v.push_back(s);
    return v;
}

struct Eredmeny {
    int statusz = -1;
    std::string ki;
    std::string hiba;
};

// Runs the binary with the input written into a pipe on its stdin, or with a directory or
// nothing there, and its output kept; or with its stdout a pipe that nobody reads.
enum class Bemenet { Cso, Konyvtar, Zart };

Eredmeny Futtat(const std::string& bemenet, bool zartKimenet = false, Bemenet fajta = Bemenet::Cso) {
    proba::Parancs p{{ZORVANTO_TEXT_PROGRAM}};
    if (fajta == Bemenet::Cso)
        p.be = proba::Bemenet::Szoveg(bemenet);
    else if (fajta == Bemenet::Konyvtar)
        p.be = proba::Bemenet::Fajl(std::filesystem::temp_directory_path());
    else
        p.be = proba::Bemenet::Zart();
    int olvasatlan[2] = {-1, -1};
    if (zartKimenet) {
        EXPECT_EQ(::pipe2(olvasatlan, O_CLOEXEC), 0);
        ::close(olvasatlan[0]);
        p.ki = proba::Kimenet::Leiro(olvasatlan[1]);
    }
    // A generous limit, only so that a hanging program fails the test instead of blocking it.
    p.idokorlat = std::chrono::seconds(60);
    const proba::Eredmeny r = proba::Futtat(p);
    if (zartKimenet) ::close(olvasatlan[1]);
    EXPECT_FALSE(r.idotullepes) << "zorvanto-text did not end";
    return {r.Statusz(), r.ki, r.hiba};
}

std::string Beolvas(const std::filesystem::path& ut) {
    std::ifstream f(ut, std::ios::binary);
    EXPECT_TRUE(f) << "cannot read " << ut;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Where two transcripts part, so that a failure reads as one line and not as two whole files.
std::string ElsoElteres(const std::string& kapott, const std::string& elvart) {
    const auto a = Sorai(kapott);
    const auto b = Sorai(elvart);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(the end)";
        const std::string y = i < b.size() ? b[i] : "(the end)";
        if (x == y) continue;
        std::ostringstream o;
        o << "line " << i + 1 << ": \"" << x << "\", stored \"" << y << '"';
        return o.str();
    }
    return "the same lines, other line ends";
}

const std::string kVege = "zorvanto-text: a bemenet véget ért, a program leáll.\n";

TEST(ZorvantoTextCso, ATeljesFutasHatPillanatkepetAd) {
    const Eredmeny e = Futtat("5\n2\nabc");
    EXPECT_EQ(e.statusz, 0);
    EXPECT_EQ(e.hiba, "");
    EXPECT_EQ(e.ki.find('\x1b'), std::string::npos) << "a control sequence in the transcript";
    const auto kepek = Pillanatkepek(e.ki);
    ASSERT_EQ(kepek.size(), 6u);
    std::vector<std::vector<std::string>> s;
    for (const auto& k : kepek) {
        s.push_back(Sorai(k));
        ASSERT_EQ(s.back().size(), 25u);
        for (const auto& sor : s.back()) EXPECT_TRUE(sor.empty() || sor.back() != ' ') << '"' << sor << '"';
    }
    const std::string cim = std::string(43, ' ') + "Zorvanto";
    EXPECT_EQ(s[0][0], cim);
    EXPECT_EQ(s[0][1], "N:");
    EXPECT_EQ(s[1][1], "N:5");
    EXPECT_EQ(s[1][2], "K:");
    EXPECT_EQ(s[2][0], "       Permutációk (Beillesztéses)");
    EXPECT_EQ(s[3][0], "   Permutációk (Minimumkiválasztásos)");
    EXPECT_EQ(s[4][0], "    Kombinációk");
    // N = 5: title, empty, header, rule, five values, then the sums from row 10 on.
    for (int r = 2; r <= 4; ++r) {
        EXPECT_EQ(s[r][1], "");
        EXPECT_EQ(s[r][2], r < 4 ? "           1▒     2▒     3▒     4▒     5▒" : "           1▒     2▒");
        EXPECT_EQ(s[r][10], "Szélsöségek:");
        EXPECT_EQ(s[r][11].substr(0, 6), "  Min:");
        EXPECT_EQ(s[r][12].substr(0, 6), "  Max:");
        EXPECT_EQ(s[r][13].substr(0, 16), "  (Max-Min)/Max:");
        EXPECT_EQ(s[r][14], "");
        EXPECT_EQ(s[r][15], "Mehetünk?");
        for (int y = 16; y < 25; ++y) EXPECT_EQ(s[r][y], "");
    }
    EXPECT_EQ(s[2][9], "Szumm:   240▒   240▒   240▒   240▒   240▒");
    EXPECT_EQ(s[3][9], s[2][9]);
    EXPECT_EQ(s[4][9], "Szumm:   240▒   240▒");
    for (int r = 2; r <= 4; ++r)
        for (int j = 1; j <= 5; ++j) EXPECT_EQ(s[r][3 + j].substr(0, 6), "    " + std::to_string(j) + ":");
    EXPECT_EQ(kepek[5], kepek[4]);  // the last report stays on the screen

    // The binary's first two tables are the core's runs from the fixed seed.
    LcgVeletlen gen;
    for (int r = 2; r <= 3; ++r) {
        TGyak g;
        Szimulacio(
            5, gen, g, [r] { return r == 3; }, [](TGyak& t, const TPermutacio& P) { Szamlal(t, P, 5); });
        for (int j = 1; j <= 5; ++j) {
            std::string sor = "    " + std::to_string(j) + ":";
            for (int i = 1; i <= 5; ++i) {
                const std::string szam = std::to_string(g(j, i));
                sor += std::string(6 - szam.size(), ' ') + szam + "▒";
            }
            EXPECT_EQ(s[r][3 + j], sor);
        }
    }
}

// Whole transcripts kept in atiratok/, so that a reader sees what the program prints. Each
// was made by  printf '<input>' | zorvanto-text > atiratok/<file>  and is compared byte for
// byte: a change of any table, text or snapshot shows here. The N<n>-K<k> files are compared
// in CsendesAtiratok_test.cpp, for several worker counts; AtiratTablak_test.cpp checks the
// tables of every file against the core's sequential run.
TEST(ZorvantoTextCso, ATaroltAtiratokBajtraPontosan) {
    struct Eset {
        const char* fajl;
        std::string bemenet;
    };
    const Eset esetek[] = {
        // N refused for 0, 10, -1, 300, abc and ten digits; K refused for 0 and N + 1.
        {"elutasitott-valaszok.txt", "0\n10\n-1\n300\nabc\n1234567890\n3\n0\n4\n2\nxyz"},
    };
    for (const auto& e : esetek) {
        const Eredmeny r = Futtat(e.bemenet);
        EXPECT_EQ(r.statusz, 0) << e.fajl;
        EXPECT_EQ(r.hiba, "") << e.fajl;
        const std::string elvart = Beolvas(std::filesystem::path(ZORVANTO_ATIRATOK) / e.fajl);
        EXPECT_TRUE(r.ki == elvart) << e.fajl << ", " << ElsoElteres(r.ki, elvart);
    }
}

TEST(ZorvantoTextCso, UgyanazABemenetUgyanaztAzAtiratotAdja) {
    const Eredmeny a = Futtat("7\n4\n...");
    const Eredmeny b = Futtat("7\n4\n...");
    EXPECT_EQ(a.statusz, 0);
    EXPECT_EQ(a.ki, b.ki);
    EXPECT_EQ(Pillanatkepek(a.ki).size(), 6u);
}

TEST(ZorvantoTextCso, ElutasitottValaszokEsCrLfSorvegek) {
    const Eredmeny e = Futtat("0\r\nabc 3\r\n4\r\n1\r\nxyz");
    EXPECT_EQ(e.statusz, 0);
    const auto kepek = Pillanatkepek(e.ki);
    // Four typed lines ("3" answers from the second one), three reports, the end.
    ASSERT_EQ(kepek.size(), 8u);
    const auto s = Sorai(kepek[3]);
    EXPECT_EQ(s[1], "N:0");
    EXPECT_EQ(s[2], "N:abc 3");
    EXPECT_EQ(s[3], "N:K:4");
    EXPECT_EQ(s[4], "K:");
}

// CR LF (DOS files) and CR NUL end a line, and answer a report's key, as one Enter: the
// transcript is the one LF gives, byte for byte, wherever the Enters come.
TEST(ZorvantoTextCso, CrLfEsCrNulEgyEnterMintAzLf) {
    const std::pair<std::string, std::string> esetek[] = {
        {"5\r\n2\r\n\r\n\r\n\r\n", "5\n2\n\n\n\n"},
        {std::string("5\r\0"
                     "2\r\0\r\0\r\0\r\0",
                     12),
         "5\n2\n\n\n\n"},
        {"0\r\nabc 3\r\n4\r\n1\r\n\rxy", "0\nabc 3\n4\n1\n\nxy"},
    };
    for (const auto& [crlf, lf] : esetek) {
        const Eredmeny a = Futtat(crlf);
        const Eredmeny b = Futtat(lf);
        EXPECT_EQ(a.statusz, 0);
        EXPECT_EQ(b.statusz, 0);
        EXPECT_EQ(Pillanatkepek(b.ki).size(), 6u + (lf[0] == '0' ? 2u : 0u));
        EXPECT_TRUE(a.ki == b.ki) << ElsoElteres(a.ki, b.ki);
    }
}

TEST(ZorvantoTextCso, ABemenetVegeAzonnalMegallEgyesAllapottal) {
    struct Eset {
        std::string bemenet;
        std::size_t kepek;
    };
    // A last line without its line end still answers: "5\n2" reaches the first report.
    const Eset esetek[] = {{"", 1},     {"abc\n", 2},  {"5\n", 2},      {"5", 1},
                           {"5\n2", 3}, {"5\n2\n", 3}, {"5\n2\nab", 5}, {"12", 1}};
    for (const auto& eset : esetek) {
        const Eredmeny e = Futtat(eset.bemenet);
        EXPECT_EQ(e.statusz, 1) << eset.bemenet;
        EXPECT_EQ(e.hiba, kVege) << eset.bemenet;
        EXPECT_EQ(Pillanatkepek(e.ki).size(), eset.kepek) << eset.bemenet;
    }
}

// Piped UTF-8 reads as the same characters a terminal's keys give; code page 437 bytes that
// are no UTF-8 still read as themselves.
TEST(ZorvantoTextCso, Utf8EsKodlap437BemenetUgyanugyVisszhangzik) {
    for (const std::string& eBetu : {std::string("\xc3\xa9"), std::string("\x82")}) {
        const Eredmeny e = Futtat(eBetu + " 3\n\xe2\x96\x92\xc5\x91 1\nabc");
        EXPECT_EQ(e.statusz, 0);
        const auto kepek = Pillanatkepek(e.ki);
        ASSERT_EQ(kepek.size(), 6u);
        const auto s = Sorai(kepek[1]);
        EXPECT_EQ(s[1], "N:é 3");
        EXPECT_EQ(s[2], "N:K:");
        EXPECT_EQ(Sorai(kepek[2])[0], "Permutációk (Beillesztéses)");
        EXPECT_EQ(Sorai(kepek[5])[0], " Kombinációk");
    }
}

// A line far longer than any screen (and any number) is refused as a whole, its echo is what
// the screen keeps of it, and the next line answers.
TEST(ZorvantoTextCso, AHatalmasSortElutasitjaEsAKovetkezoValaszol) {
    const std::string hosszu(3'000'000, '7');
    const Eredmeny e = Futtat(hosszu + "\n2\n" + std::string(2'000'000, '0') + "2\n.. .");
    EXPECT_EQ(e.statusz, 0) << e.hiba;
    const auto kepek = Pillanatkepek(e.ki);
    ASSERT_EQ(kepek.size(), 7u);
    const auto s = Sorai(kepek[1]);
    for (int y = 0; y < 23; ++y) EXPECT_EQ(s[y], std::string(80, '7')) << y;
    EXPECT_EQ(s[23], "77");  // "N:" and 3,000,000 digits: 37,500 rows and 2 characters
    EXPECT_EQ(s[24], "N:");
    EXPECT_EQ(Sorai(kepek[5])[6], "Szumm:     4▒     4▒");  // K = 2, read through the zeros
}

TEST(ZorvantoTextCso, AzOlvashatatlanBemenetHibaNemAVege) {
    struct Eset {
        Bemenet fajta;
        const char* hiba;
    };
    for (const Eset& eset :
         {Eset{Bemenet::Konyvtar, "Is a directory"}, Eset{Bemenet::Zart, "Bad file descriptor"}}) {
        const Eredmeny e = Futtat("", false, eset.fajta);
        EXPECT_EQ(e.statusz, 2);
        EXPECT_EQ(e.hiba, std::string("zorvanto-text: a szabványos bemenetről nem lehet olvasni: ") +
                              eset.hiba + "\n");
    }
}

TEST(ZorvantoTextCso, AzIrhatatlanKimenetHiba) {
    const Eredmeny e = Futtat("5\n2\nabc", true);
    EXPECT_EQ(e.statusz, 2);
    EXPECT_EQ(e.hiba, "zorvanto-text: a szabványos kimenetre nem lehet írni\n");
}

}  // namespace
}  // namespace zorvanto::text
