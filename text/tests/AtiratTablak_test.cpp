// The tables of every stored transcript in atiratok/, read back from its text and checked
// against the core's own sequential run of the same answers. The byte-for-byte tests only say
// that the binary still prints what it once printed; this says that what it printed was right,
// whichever build wrote the file. The oracle shares no code with the program's experiments:
// the two permutation experiments are the core's trial loop, the combination experiment is
// selection sampling written out here with its real draw and quotient in floating point, and
// one generator from seed 0 runs through all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Faktorialis.h"
#include "core/Gyak.h"
#include "core/LcgVeletlen.h"
#include "core/Permutacio.h"
#include "core/Szimulacio.h"

namespace zorvanto::text {
namespace {

namespace fs = std::filesystem;

// The shade character as the transcripts show code page 437's byte 177.
constexpr std::string_view kArnyek = "\u2592";

const std::string kBeszurCim = "Permutációk (Beillesztéses)";
const std::string kMinKivCim = "Permutációk (Minimumkiválasztásos)";
const std::string kKombCim = "Kombinációk";

// One report screen as read back from a transcript.
struct Jelentes {
    std::string cim;
    int sorok = 0;
    int oszlopok = 0;
    TGyak gyak;
    std::vector<std::int64_t> szummak;
    std::int64_t min = -1;
    std::int64_t max = -1;
    std::string terjedelem;

    bool operator==(const Jelentes& m) const {
        return std::tie(cim, sorok, oszlopok, gyak.cella, szummak, min, max, terjedelem) ==
               std::tie(m.cim, m.sorok, m.oszlopok, m.gyak.cella, m.szummak, m.min, m.max, m.terjedelem);
    }
};

std::vector<std::string> Sorai(const std::string& szoveg) {
    std::vector<std::string> v;
    std::istringstream be(szoveg);
    for (std::string s; std::getline(be, s);) v.push_back(s);
    return v;
}

// A right-aligned number: blanks, then at least one digit, nothing else.
std::optional<std::int64_t> Szam(std::string_view mezo) {
    const auto eleje = mezo.find_first_not_of(' ');
    if (eleje == std::string_view::npos) return std::nullopt;
    std::int64_t ertek = 0;
    for (const char c : mezo.substr(eleje)) {
        if (c < '0' || c > '9') return std::nullopt;
        ertek = ertek * 10 + (c - '0');
    }
    return ertek;
}

// A row of fields after a 6-character label: each a number in 6 places and one ▒.
std::optional<std::vector<std::int64_t>> Mezok(std::string_view sor, int oszlopok) {
    constexpr std::size_t kCimke = 6;
    const std::size_t blokk = 6 + kArnyek.size();
    if (sor.size() != kCimke + blokk * static_cast<std::size_t>(oszlopok)) return std::nullopt;
    std::vector<std::int64_t> v;
    for (int i = 0; i < oszlopok; ++i) {
        const std::string_view b = sor.substr(kCimke + blokk * static_cast<std::size_t>(i), blokk);
        const auto szam = Szam(b.substr(0, 6));
        if (!szam || b.substr(6) != kArnyek) return std::nullopt;
        v.push_back(*szam);
    }
    return v;
}

// The report on a screen, or nothing when the screen holds none; a report that does not
// read as one fails the test at its row.
std::optional<Jelentes> Olvas(const std::vector<std::string>& s) {
    Jelentes j;
    if (s.empty()) return std::nullopt;
    j.cim = s[0].substr(std::min(s[0].find_first_not_of(' '), s[0].size()));
    if (j.cim != kBeszurCim && j.cim != kMinKivCim && j.cim != kKombCim) return std::nullopt;
    const auto hiba = [&](std::size_t sor) {
        ADD_FAILURE() << '"' << j.cim << "\", row " << sor + 1 << ": \"" << (sor < s.size() ? s[sor] : "")
                      << '"';
        return std::nullopt;
    };
    if (s.size() < 4) return hiba(s.size());
    for (std::size_t hol = 0; (hol = s[2].find(kArnyek, hol)) != std::string::npos; hol += kArnyek.size())
        ++j.oszlopok;
    std::size_t sor = 4;
    for (; sor < s.size() && s[sor].starts_with("    ") && j.sorok < kMaxN; ++sor) {
        const auto ertekek = Mezok(s[sor], j.oszlopok);
        if (!ertekek || s[sor].substr(0, 6) != "    " + std::to_string(j.sorok + 1) + ":") return hiba(sor);
        ++j.sorok;
        for (int i = 1; i <= j.oszlopok; ++i)
            j.gyak(j.sorok, i) = static_cast<std::int32_t>((*ertekek)[static_cast<std::size_t>(i - 1)]);
    }
    if (sor + 4 >= s.size() || !s[sor].starts_with("Szumm:")) return hiba(sor);
    const auto szummak = Mezok(s[sor], j.oszlopok);
    if (!szummak) return hiba(sor);
    j.szummak = *szummak;
    if (s[sor + 1] != "Szélsöségek:") return hiba(sor + 1);
    const auto ertek = [&](std::size_t i, const std::string& cimke) -> std::optional<std::int64_t> {
        if (!s[i].starts_with(cimke) || s[i].size() != cimke.size() + 7) return std::nullopt;
        return Szam(std::string_view(s[i]).substr(cimke.size()));
    };
    const auto min = ertek(sor + 2, "  Min:");
    const auto max = ertek(sor + 3, "  Max:");
    if (!min) return hiba(sor + 2);
    if (!max) return hiba(sor + 3);
    j.min = *min;
    j.max = *max;
    const std::string terjedelemCimke = "  (Max-Min)/Max:";
    if (!s[sor + 4].starts_with(terjedelemCimke)) return hiba(sor + 4);
    j.terjedelem = s[sor + 4].substr(terjedelemCimke.size());
    return j;
}

// (Max − Min)/Max to five decimals, a tie in the sixth going up, on integers so that the
// oracle has no rounding of its own.
std::string Terjedelem(std::int64_t min, std::int64_t max) {
    const std::int64_t otodik = (2 * (max - min) * 100000 + max) / (2 * max);
    char szoveg[48];
    std::snprintf(szoveg, sizeof szoveg, "%lld.%05lld", static_cast<long long>(otodik / 100000),
                  static_cast<long long>(otodik % 100000));
    return szoveg;
}

// The report a correct program shows for a table of `sorok` values over `oszlopok` places.
Jelentes Vart(const std::string& cim, const TGyak& gyak, int sorok, int oszlopok) {
    Jelentes j{cim, sorok, oszlopok, {}, std::vector<std::int64_t>(static_cast<std::size_t>(oszlopok)),
               0,   0,     {}};
    j.min = j.max = gyak(1, 1);
    for (int v = 1; v <= sorok; ++v) {
        for (int p = 1; p <= oszlopok; ++p) {
            j.gyak(v, p) = gyak(v, p);
            j.szummak[static_cast<std::size_t>(p - 1)] += gyak(v, p);
            j.min = std::min<std::int64_t>(j.min, gyak(v, p));
            j.max = std::max<std::int64_t>(j.max, gyak(v, p));
        }
    }
    j.terjedelem = Terjedelem(j.min, j.max);
    return j;
}

// The three experiments for N and K, one after another on one generator from its start.
std::vector<Jelentes> SorosFutas(int N, int K) {
    LcgVeletlen gen;
    std::vector<Jelentes> v;
    for (const bool minKiv : {false, true}) {
        TGyak gyak;
        Szimulacio(
            N, gen, gyak, [minKiv] { return minKiv; },
            [N](TGyak& t, const TPermutacio& P) { Szamlal(t, P, N); });
        v.push_back(Vart(minKiv ? kMinKivCim : kBeszurCim, gyak, N, N));
    }
    // Place j is chosen when a real draw falls below (choices left) / (places left); the set-up
    // is once, so every trial goes on from the arrangement the one before it left.
    TGyak gyak;
    TPermutacio elem;
    KezdoPerm(elem, kMaxN - 1);
    for (std::int32_t kiserlet = 0; kiserlet < KiserletSzam(N); ++kiserlet) {
        int valasztott = 0;
        for (int j = 1; j <= N; ++j) {
            const double q = static_cast<double>(K - valasztott) / static_cast<double>(N - j + 1);
            if (gen.VeletlenValos() < q) {
                ++valasztott;
                std::swap(elem[j], elem[valasztott]);
            }
        }
        for (int p = 1; p <= K; ++p) ++gyak(elem[p], p);
    }
    v.push_back(Vart(kKombCim, gyak, N, K));
    return v;
}

std::vector<std::string> TaroltAtiratok() {
    std::vector<std::string> v;
    for (const auto& f : fs::directory_iterator(ZORVANTO_ATIRATOK))
        if (f.path().extension() == ".txt") v.push_back(f.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

class AtiratTablak : public ::testing::TestWithParam<std::string> {};

TEST_P(AtiratTablak, ASorosFutasEredmenyei) {
    std::ifstream f(fs::path(ZORVANTO_ATIRATOK) / GetParam(), std::ios::binary);
    ASSERT_TRUE(f) << GetParam();
    const std::string atirat(std::istreambuf_iterator<char>(f), {});

    // Every screen that holds a report, in order; the last report stays for the last snapshot.
    std::vector<Jelentes> jelentesek;
    std::size_t hol = 0;
    for (std::size_t ff; (ff = atirat.find("\f\n", hol)) != std::string::npos; hol = ff + 2) {
        const auto j = Olvas(Sorai(atirat.substr(hol, ff - hol)));
        if (j && (jelentesek.empty() || !(*j == jelentesek.back()))) jelentesek.push_back(*j);
    }
    ASSERT_EQ(jelentesek.size(), 3u) << "the three reports, each one table";
    const int N = jelentesek[0].sorok;
    const int K = jelentesek[2].oszlopok;
    ASSERT_TRUE(N >= 1 && N <= 9 && K >= 1 && K <= N) << "N " << N << ", K " << K;
    int nevN = 0, nevK = 0;
    if (std::sscanf(GetParam().c_str(), "N%d-K%d.txt", &nevN, &nevK) == 2) {
        EXPECT_EQ(N, nevN);
        EXPECT_EQ(K, nevK);
    }

    const std::vector<Jelentes> vart = SorosFutas(N, K);
    for (std::size_t i = 0; i < vart.size(); ++i) {
        const Jelentes& kapott = jelentesek[i];
        SCOPED_TRACE(vart[i].cim);
        EXPECT_EQ(kapott.cim, vart[i].cim);
        EXPECT_EQ(kapott.sorok, vart[i].sorok);
        EXPECT_EQ(kapott.oszlopok, vart[i].oszlopok);
        for (int v = 1; v <= N; ++v)
            for (int p = 1; p <= vart[i].oszlopok; ++p)
                EXPECT_EQ(kapott.gyak(v, p), vart[i].gyak(v, p)) << "value " << v << ", place " << p;
        EXPECT_EQ(kapott.szummak, vart[i].szummak);
        EXPECT_EQ(kapott.min, vart[i].min);
        EXPECT_EQ(kapott.max, vart[i].max);
        EXPECT_EQ(kapott.terjedelem, vart[i].terjedelem);
    }
}

INSTANTIATE_TEST_SUITE_P(Atiratok, AtiratTablak, ::testing::ValuesIn(TaroltAtiratok()),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             std::string nev = fs::path(i.param).stem().string();
                             std::replace(nev.begin(), nev.end(), '-', '_');
                             return nev;
                         });

// The integer rounding the oracle's spreads are made with, against cases worked by hand.
TEST(AtiratTablak, ATerjedelemOtTizedesreFelfeleKerekit) {
    EXPECT_EQ(Terjedelem(36, 57), "0.36842");
    EXPECT_EQ(Terjedelem(81664, 81920), "0.00313");  // 0.003125 exactly: the tie goes up
    EXPECT_EQ(Terjedelem(2, 2), "0.00000");
    EXPECT_EQ(Terjedelem(0, 5), "1.00000");
    EXPECT_EQ(Terjedelem(1, 3), "0.66667");
}

}  // namespace
}  // namespace zorvanto::text
