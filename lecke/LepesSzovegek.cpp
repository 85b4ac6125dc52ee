/*
 * Writes the sentences for a shuffle followed step by step and for its exact distribution, as
 * functions without state. For the steps, Pszeudokod supplies the listing, AktualisSor the line to
 * mark in it, and LepesMondat tells the move from the row as it stands afterwards. For the
 * distribution, chances stay whole counts of draw sequences out of e.sorozatok and become
 * fractions only in Tort, so equality tests are exact. LegnagyobbElteres has to run before
 * MiertMondat, which explains the cell it found. Nevelo picks the Hungarian article wherever a
 * sentence puts one before a computed number.
 */
#include "lecke/LepesSzovegek.h"

#include <algorithm>
#include <numeric>

#include "core/Faktorialis.h"
#include "lecke/Nevek.h"
#include "lecke/Szamformak.h"

namespace zorvanto::lepes {

namespace {

std::string Sz(std::int64_t x) {
    return Egesz(x);
}

std::string Nev(TModszer m) {
    return std::string(ModszerNev(m));
}

// Has no overflow check: for a = b, as OkMondat calls it, the result fits up to 15, while 16^16 is
// already 2^64.
std::int64_t Hatvany(int a, int b) {
    std::int64_t x = 1;
    for (int i = 0; i < b; ++i) x *= a;
    return x;
}

// The article before a number as it is read aloud: "az" before egy, öt…, ezer…, egymillió….
std::string Nevelo(std::int64_t x) {
    // Looks at plain digits because the number of digits decides how a leading 1 is read: 1 (egy)
    // and 1000 (ezer) take "az", 10 (tíz) and 120 (száz…) take "a". A leading 5 starts with a
    // vowel at any length, as in 5040.
    const std::string s = std::to_string(x);
    const bool magan = s[0] == '5' || (s[0] == '1' && (s.size() == 1 || s.size() == 4 || s.size() == 7));
    return magan ? "az" : "a";
}

// n written as an exponent: "³", "¹⁰".
std::string Kitevo(int n) {
    // Superscript digits are several bytes long in UTF-8 and not consecutive code points, hence a
    // table of strings. n must not be negative: a minus sign would index outside it.
    static const char* const jegyek[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string s;
    for (const char c : std::to_string(n)) s += jegyek[c - '0'];
    return s;
}

// 2 · 3 · … · n written out, downwards when lefele: "4 · 3 · 2", "2 · … · 7".
std::string Szorzat(int n, bool lefele) {
    std::string s;
    // Up to 4 all n − 1 factors are written, the factor 1 being left out, so n = 1 gives an empty
    // string. From 5 on the middle is shortened: "5 · 4 · … · 2".
    if (n <= 4) {
        for (int k = 0; k <= n - 2; ++k) s += (k > 0 ? " · " : "") + std::to_string(lefele ? n - k : k + 2);
        return s;
    }
    return lefele ? std::to_string(n) + " · " + std::to_string(n - 1) + " · … · 2"
                  : "2 · 3 · … · " + std::to_string(n);
}

// The cast keeps only the low 8 bits, so n has to lie within 0..255.
std::int64_t Fakt(int n) {
    return Faktorialis(static_cast<std::uint8_t>(n));
}

}  // namespace

// The order of lines is a contract with AktualisSor: the start comes first, the result last, and
// the move directly before the result. A line added after the move would shift the mark to the
// wrong place.
std::vector<std::string> Pszeudokod(TModszer m) {
    switch (m) {
        case TModszer::MinKiv:
            return {"Kezdés: a sor 1, 2, …, N.", "Minden i helyre 1-től N − 1-ig:",
                    "    húzz egy j helyet i és N között, mind egyforma eséllyel;",
                    "    cseréld meg az i. és a j. helyen álló számot.", "Kész: ez a keverés eredménye."};
        case TModszer::Beszur:
            return {"Kezdés: a sor 1, 2, …, N.", "Minden i helyre 2-től N-ig:",
                    "    húzz egy k helyet 1 és i között, mind egyforma eséllyel;",
                    std::string(
                        "    vedd ki az i. helyen álló számot, told egy hellyel jobbra a k. és az i − 1. ") +
                        "hely közöttieket, és tedd a kivett számot a k. helyre.",
                    "Kész: ez a keverés eredménye."};
        case TModszer::Naiv:
            return {"Kezdés: a sor 1, 2, …, N.", "Minden i helyre 1-től N-ig:",
                    "    húzz egy j helyet 1 és N között, bármelyiket, akár i-t is;",
                    "    cseréld meg az i. és a j. helyen álló számot.", "Kész: ez a keverés eredménye."};
        case TModszer::Forgatas:
            return {"Kezdés: a sor 1, 2, …, N.",
                    "Húzz egy k számot 0 és N − 1 között, mind egyforma eséllyel;",
                    "forgasd el a sort k hellyel balra: ami a k + 1. helyen állt, az kerül előre.",
                    "Kész: ez a keverés eredménye."};
    }
    return {};
}

// The line of the move just made; the draw's line is the one before it.
int AktualisSor(TModszer m, int index, int lepesSzam) {
    const int utolso = static_cast<int>(Pszeudokod(m).size()) - 1;
    // Tested before the end, so that a shuffle with no steps at all (lepesSzam = 0) still marks
    // the start.
    if (index == 0) return 0;
    if (index == lepesSzam) return utolso;
    return utolso - 1;
}

std::string SorSzoveg(const TPermutacio& P, int N) {
    std::string s;
    for (int p = 1; p <= N; ++p) s += (p > 1 ? ", " : "") + std::to_string(P[p]);
    return s;
}

std::string SorrendCimke(const TPermutacio& P, int N) {
    std::string s;
    for (int p = 1; p <= N; ++p) s += (p > 1 ? " " : "") + std::to_string(P[p]);
    return s;
}

// index is the number of steps done, so the step being told is number index and the shuffle is
// complete when it equals lepesSzam. A null lepes means no step was made yet and has to be ruled
// out before i, j and utana are read.
std::string LepesMondat(TModszer m, int N, const TLepes* lepes, int index, int lepesSzam) {
    if (lepes == nullptr)
        return "A sor: 1, 2, …, " + std::to_string(N) +
               ". Még nem volt húzás: a „Lépés” gomb (→) húzza az elsőt.";
    const std::string hanyadik = std::to_string(index) + ". lépés " + std::to_string(lepesSzam) + " közül: ";
    const std::string kesz = index == lepesSzam ? " Kész a keverés." : "";
    const std::string i = std::to_string(lepes->i);
    const std::string j = std::to_string(lepes->j);
    // Read for every method before the switch, so i must be a valid index into utana for the
    // rotation too, although its sentence does not use the number.
    const std::string ertek = std::to_string(lepes->utana[lepes->i]);
    switch (m) {
        case TModszer::MinKiv:
        case TModszer::Naiv: {
            // The sentence for the two swapping methods differs only in the lower end of the draw:
            // i for MinKiv, 1 for Naiv.
            const std::string tol = m == TModszer::MinKiv ? i : "1";
            std::string s = hanyadik + "i = " + i + ", a húzott hely j = " + j + " (" + tol + " és " +
                            std::to_string(N) + " között). ";
            if (lepes->i == lepes->j)
                s += "j = i, így ez a szám a helyén marad.";
            else
                s += "Az i. és a j. helyen álló szám helyet cserél: " +
                     std::to_string(lepes->utana[lepes->j]) + " ↔ " + ertek + ".";
            return s + kesz;
        }
        case TModszer::Beszur: {
            // After the insertion the number taken from i stands at k, which is stored in j: 1 2 3
            // with i = 3 and k = 1 becomes 3 1 2, and utana[1] gives the moved 3.
            const std::string szam = std::to_string(lepes->utana[lepes->j]);
            std::string s = hanyadik + "i = " + i + ", a húzott hely k = " + j + " (1 és " + i + " között). ";
            if (lepes->i == lepes->j)
                s += "k = i, így az i. helyen álló szám a helyén marad.";
            else
                s += "Az i. helyen álló " + szam +
                     " a k. helyre kerül, a k. és az i − 1. hely közötti számok egy "
                     "hellyel jobbra lépnek.";
            return s + kesz;
        }
        case TModszer::Forgatas: {
            // A rotation is a single draw, so the "step x of y" opening is left out. Here j holds
            // a distance, not a position, which is why 0 is possible and means no change.
            std::string s = "A húzott szám k = " + j + " (0 és " + std::to_string(N - 1) + " között). ";
            if (lepes->j == 0)
                s += "k = 0, így a sor nem változik.";
            else
                s += "A sor " + j + " hellyel balra fordul.";
            return s + kesz;
        }
    }
    return "";
}

std::string Tort(std::int64_t a, std::int64_t b) {
    // Without this branch a chance of 0 out of 24 would be reduced to "0/1". For other counts the
    // divisor is the greatest common one, so 6 of 24 becomes "1/4"; b must not be 0.
    if (a == 0) return "0";
    const std::int64_t g = std::gcd(a, b);
    return Egesz(a / g) + "/" + Egesz(b / g);
}

std::string OkMondat(TModszer m, int N) {
    const std::string n = std::to_string(N);
    const std::int64_t f = Fakt(N);
    switch (m) {
        case TModszer::MinKiv:
        case TModszer::Beszur:
            // The product follows the sizes of the successive draws: MinKiv chooses among N, then
            // N − 1, down to 2 places, Beszur among 2, then 3, up to N. Both multiply to N!, one
            // sequence for each order.
            return "A " + Nev(m) + " " + Sz(f) + " egyformán valószínű húzássorozata (" +
                   Szorzat(N, m == TModszer::MinKiv) + ") mind más sorrendet ad, így mind " + Nevelo(f) +
                   " " + Sz(f) + " sorrend pontosan 1/" + Sz(f) + " eséllyel jön ki: ez igazságos keverés.";
        case TModszer::Naiv: {
            const std::int64_t s = Hatvany(N, N);
            // At N = 2 the 4 sequences give each of the 2 orders twice. From 3 on an even split is
            // impossible: N − 1 divides N! but has no common factor with N^N, as with 27 / 6 at N
            // = 3.
            if (N <= 2)
                return "A naiv csere " + n + Kitevo(N) + " = " + Sz(s) +
                       " egyformán valószínű húzássorozata itt még "
                       "egyenlően oszlik el " +
                       Nevelo(f) + " " + Sz(f) +
                       " sorrend között. N = 3-tól már nem: "
                       "ott N^N / N! nem egész szám.";
            return "A naiv csere " + n + Kitevo(N) + " = " + Sz(s) +
                   " egyformán valószínű húzássorozatot ad. Ezeket "
                   "nem lehet egyenlően szétosztani " +
                   Nevelo(f) + " " + Sz(f) + " sorrend között, mert " + Sz(s) + " / " + Sz(f) +
                   " nem egész szám: ezért ez a keverés nem lehet igazságos.";
        }
        case TModszer::Forgatas:
            // N rotations can reach all N! orders only while N! = N, so up to 2; at N = 4 they
            // reach 4 of 24. The table is uniform all the same, because each k takes a given
            // number to a different position.
            if (N <= 2)
                return "A forgatás " + n + " egyformán valószínű húzása itt éppen " + Nevelo(f) + " " +
                       Sz(f) + " sorrendet adja, így N = 2-nél még igazságos.";
            return "A forgatás csak " + n + " egyformán valószínű húzást ismer (k = 0, …, " +
                   std::to_string(N - 1) + "), ezek " + n + " különböző sorrendet adnak: " + Nevelo(f) + " " +
                   Sz(f) + " sorrendből csak " + n + " jöhet ki, mindegyik 1/" + n +
                   " eséllyel. A táblázata mégis egyenletes.";
    }
    return "";
}

// The ending follows the vowels of the number as spoken: nyolc takes "-nál", while hét, kilenc and
// tíz take "-nél". The test for 8 alone therefore fits N from 7 to 10.
std::string NagyNMondat(int N) {
    return "A pontos kép csak kis N-re készül (legfeljebb " + std::to_string(kPontosNezetMaxN) +
           "): N = " + std::to_string(N) + (N == 8 ? "-nál " : "-nél ") + Sz(Fakt(N)) +
           " sorrend volna, túl sok egy ábrához. Ezt a keverést az Összevetés lap mutatja meg sok "
           "próbával.";
}

// The & is Qt's mark for a shortcut letter, not part of the text; KihagyGomb marks a different
// letter, so the two do not collide.
std::string TippKerdes() {
    return "&Tippelj, mielőtt megnézed: melyik sorrend jön ki a leggyakrabban?";
}

std::string MindEgyforma() {
    return "mind egyforma";
}

// A negative tipp stands for the guess "all equal"; otherwise it is an index into e.sorrendek and
// must be within it. The list must not be empty, since its smallest and largest elements are
// dereferenced.
std::string TippValasz(const TPontosEloszlas& e, std::int64_t tipp) {
    const auto [kisebb, nagyobb] = std::minmax_element(e.sorrendek.begin(), e.sorrendek.end());
    const std::int64_t kis = *kisebb;
    const std::int64_t nagy = *nagyobb;
    // True also when some orders never come up but the rest are equal, as with the rotation at N =
    // 3: counts of 1 and 0 out of 3.
    const bool egyforma = std::all_of(e.sorrendek.begin(), e.sorrendek.end(),
                                      [nagy](std::int64_t c) { return c == 0 || c == nagy; });
    const bool mind = kis == nagy;
    const std::string leg = Tort(nagy, e.sorozatok);
    if (tipp < 0) {
        // Has to come before the egyforma test, which is true here as well and would call a
        // correct guess only nearly right.
        if (mind) return "Igazad van: mind egyforma, mindegyik " + leg + ".";
        if (egyforma)
            return "Majdnem: amelyik sorrend kijöhet, az mind " + leg +
                   " eséllyel jön ki, de a többi soha (0).";
        // Naiv at N = 3 ends here: of 27 sequences the most frequent orders get 5 and the rarest
        // 4, so the text names 5/27 and 4/27.
        return "Nem egyformák: a leggyakoribbak " + leg + ", a legritkább " + Tort(kis, e.sorozatok) + ".";
    }
    const std::int64_t c = e.sorrendek[static_cast<std::size_t>(tipp)];
    const std::string ez = "A tipped esélye " + Tort(c, e.sorozatok) + ". ";
    if (mind) return ez + "De itt mind egyforma: mindegyik sorrend " + leg + ".";
    // Several orders can share the largest count, so the guess is compared by its count and not by
    // its index.
    if (c == nagy) return ez + "Jó tipp: ez a leggyakoribbak egyike.";
    return ez + "A leggyakoribbaké " + leg + ".";
}

std::string AbraCim(int N) {
    // Nevelo answers in lower case; at the start of a sentence its answer only selects the
    // capitalised form.
    return std::string(Nevelo(Fakt(N)) == "az" ? "Az " : "A ") + Sz(Fakt(N)) +
           " sorrend pontos esélye; a vízszintes vonal az egyenletes keverésé, 1/" + Sz(Fakt(N)) + ".";
}

std::string AbraFelolvasva(const TPontosEloszlas& e) {
    std::string s;
    TPermutacio P;
    KezdoPerm(P, e.n);
    std::size_t r = 0;
    // r advances with the permutations, so e.sorrendek has to hold n! counts in lexicographic
    // order, or labels and chances would be paired wrongly.
    do {
        s += SorrendCimke(P, e.n) + ": " + Tort(e.sorrendek[r++], e.sorozatok) + "\n";
    } while (std::next_permutation(P.elem.begin() + 1, P.elem.begin() + 1 + e.n));
    return s;
}

std::string TablaCim() {
    return "Melyik szám milyen eséllyel kerül az egyes helyekre (sor: a szám, oszlop: a hely)";
}

std::string CellaFelolvasva(int v, int p, const std::string& tort) {
    return Nevelo(v) + " " + std::to_string(v) + " " + Nevelo(p) + " " + std::to_string(p) +
           ". helyen: " + tort;
}

// The run meant here is a whole one of 2·N! shuffles, 48 at N = 4.
std::string TablaMagyarazat(int N) {
    return "Piros: a szám gyakrabban kerül oda, mint 1/" + std::to_string(N) +
           "; kék: ritkábban. A szín "
           "mélysége azt mutatja, mennyire látszana ez egy " +
           Sz(KiserletSzam(N)) + " keverésből álló futásban.";
}

// Returns the cell furthest from uniform, or an untouched TCella when no cell deviates, which
// MiertMondat recognises by v = 0.
TCella LegnagyobbElteres(const TPontosEloszlas& e) {
    TCella c;
    std::int64_t legtobb = 0;
    for (int v = 1; v <= e.n; ++v)
        for (int p = 1; p <= e.n; ++p) {
            // Compares count / sorozatok with 1 / n by multiplying out, so no rounding can invent
            // a deviation. Naiv at N = 3 brings 2 to position 1 in 10 of 27 sequences: 10 · 3 = 30
            // against 27, a difference of 3.
            const std::int64_t x = e.tabla[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)] * e.n;
            const std::int64_t elteres = x > e.sorozatok ? x - e.sorozatok : e.sorozatok - x;
            // Strictly greater, so among equal deviations the first cell wins, by value and then
            // by position, and the answer stays the same from call to call.
            if (elteres > legtobb) {
                legtobb = elteres;
                c = {v, p};
            }
        }
    return c;
}

std::string MiertMondat(const TPontosEloszlas& e, TCella c) {
    // With no deviating cell, the two fair methods get the sentence about chance in a single run;
    // the rotation, or Naiv at a small N, gets only the plain statement below.
    if (c.v == 0 && (e.modszer == TModszer::MinKiv || e.modszer == TModszer::Beszur))
        return VeletlenElteresMondat(e.modszer, e.n);
    if (c.v == 0) return "Ebben a táblázatban minden cella pontosan 1/" + std::to_string(e.n) + ".";
    const std::int64_t db = e.tabla[static_cast<std::size_t>(c.v)][static_cast<std::size_t>(c.p)];
    // Divides without remainder, since N!, N^N and N are all multiples of N: 27 / 3 = 9 at N = 3,
    // set against the 10 counted.
    const std::int64_t egyenletes = e.sorozatok / e.n;
    std::string s = std::string(Nevelo(e.sorozatok) == "az" ? "Az " : "A ") + Sz(e.sorozatok) +
                    " egyformán valószínű húzássorozat közül " + Sz(db) + " viszi " + Nevelo(c.v) + " " +
                    std::to_string(c.v) + " számot " + Nevelo(c.p) + " " + std::to_string(c.p) +
                    ". helyre, pedig egyenletes keverésnél " + Sz(egyenletes) + " vinné oda (" +
                    Sz(e.sorozatok) + " / " + std::to_string(e.n) + "): ez " + Tort(db, e.sorozatok) +
                    " az 1/" + std::to_string(e.n) + " helyett.";
    // The reason describes how swaps over the whole row behave, so it is added for Naiv alone.
    if (e.modszer == TModszer::Naiv)
        s += " Miért? A naiv csere az i. lépésben az i. helyen álló számot bárhová elküldheti, de egy szám, "
             "amelyet egy lépés egy már sorra került helyre tett, onnan csak akkor mozdul tovább, ha egy "
             "későbbi lépés éppen azt a helyet húzza ki. Így a számok útjai nem egyforma valószínűek.";
    return s;
}

// Claims a uniform exact table without checking it, so it may be called only for methods where
// that holds; MiertMondat passes only MinKiv and Beszur.
std::string VeletlenElteresMondat(TModszer m, int N) {
    return "A " + Nev(m) + " pontos táblázatában minden cella pontosan 1/" + std::to_string(N) +
           ": amit az Elemzés lap egy futás után a legnagyobb eltérésnek mutat, az a véletlen műve, egy "
           "újabb "
           "futásban másutt lesz.";
}

std::string MiertGomb() {
    return "Miért ez a cella?";
}

std::string Cim() {
    return "Egy keverés lépésről lépésre";
}

std::string LepesGomb() {
    return "Lépés (→)";
}

std::string VisszaGomb() {
    return "Vissza (←)";
}

// The label names what pressing the button will do, not the present state: while playing it offers
// to stop.
std::string InditGomb(bool fut) {
    return fut ? "Megállítás (Szóköz)" : "Indítás (Szóköz)";
}

std::string UjKeveresGomb() {
    return "Új keverés";
}

std::string OsszevetesGomb(int N) {
    return "Összevetés lap, N = " + std::to_string(N);
}

std::string KihagyGomb() {
    return "Kihagyom, &mutasd";
}

std::string PontosCim() {
    return "Minden lehetséges húzássorozat, pontosan";
}

std::string KeveresSzoveg(TModszer m, std::int64_t sorszam, std::uint32_t mag) {
    // sorszam counts from 0 and is shown from 1. The article has to be chosen for the number
    // shown: sorszam 4 reads "Az 5. keverés".
    const std::int64_t sorszamom = sorszam + 1;
    return std::string(Nevelo(sorszamom) == "az" ? "Az " : "A ") + Egesz(sorszamom) +
           ". keverés. Ugyanazokat a véletlen számokat húzza, mint az Összevetés lapon a „" + Nev(m) +
           "” 1..N-ből induló futása (mag: " + std::to_string(mag) + ").";
}

std::string SebessegSzoveg(int ms) {
    // Rounds to the nearest tenth of a second in whole numbers: 250 ms gives 3 and so "0,3", 1249
    // ms gives 12 and so "1,2". The comma is written by hand, so no locale can change it.
    const int tized = (ms + 50) / 100;
    return "lépésenként " + std::to_string(tized / 10) + "," + std::to_string(tized % 10) + " másodperc";
}

}  // namespace zorvanto::lepes
