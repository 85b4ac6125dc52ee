// The Lépésenként page's texts and report lines: the fractions in lowest terms, numbers
// grouped as Hungarian writes them, the article that goes with a number read aloud, the
// reason sentence true at every N (N^N / N! is whole only for N ≤ 2), the answer to each
// kind of prediction, and the state report's lines in their documented form.
#include "lecke/LepesSzovegek.h"

#include <gtest/gtest.h>

#include "lecke/LepesSor.h"

namespace zorvanto::lepes {
namespace {

TEST(LepesSzovegek, TortEsEzresek) {
    EXPECT_EQ(Tort(4, 27), "4/27");
    EXPECT_EQ(Tort(8, 256), "1/32");
    EXPECT_EQ(Tort(0, 5), "0");
    EXPECT_EQ(Tort(46656, 46656), "1/1");
    EXPECT_EQ(Tort(5040, std::int64_t{5040} * 46656), "1/46\u00a0656");
    EXPECT_EQ(SebessegSzoveg(2000), "lépésenként 2,0 másodperc");
    EXPECT_EQ(SebessegSzoveg(194), "lépésenként 0,2 másodperc");
}

TEST(LepesSzovegek, NeveloAFelolvasottSzamhoz) {
    EXPECT_EQ(CellaFelolvasva(1, 5, "1/5"), "az 1 az 5. helyen: 1/5");
    EXPECT_EQ(CellaFelolvasva(2, 10, "1/10"), "a 2 a 10. helyen: 1/10");
    EXPECT_NE(OkMondat(TModszer::Forgatas, 7).find("az 5\u00a0040 sorrendből"), std::string::npos);
    EXPECT_NE(OkMondat(TModszer::Forgatas, 6).find("a 720 sorrendből"), std::string::npos);
    EXPECT_NE(NagyNMondat(8).find("N = 8-nál"), std::string::npos);
    EXPECT_NE(NagyNMondat(9).find("N = 9-nél"), std::string::npos);
}

// For N ≥ 3 the sentence says N^N / N! is not whole, which holds (N − 1 divides N! but
// shares no factor with N^N); for N = 2 it says the four sequences do fall evenly.
TEST(LepesSzovegek, AzOkMondatMindenNIgaz) {
    EXPECT_EQ(OkMondat(TModszer::Naiv, 3),
              "A naiv csere 3³ = 27 egyformán valószínű húzássorozatot ad. Ezeket nem lehet egyenlően "
              "szétosztani a 6 sorrend között, mert 27 / 6 nem egész szám: ezért ez a keverés nem lehet "
              "igazságos.");
    EXPECT_NE(OkMondat(TModszer::Naiv, 10).find("10¹⁰ = 10\u00a0000\u00a0000\u00a0000"), std::string::npos);
    EXPECT_NE(OkMondat(TModszer::Naiv, 2).find("itt még egyenlően oszlik el"), std::string::npos);
    EXPECT_EQ(OkMondat(TModszer::MinKiv, 3),
              "A MinKiv 6 egyformán valószínű húzássorozata (3 · 2) mind más sorrendet ad, így mind a 6 "
              "sorrend pontosan 1/6 eséllyel jön ki: ez igazságos keverés.");
    EXPECT_NE(OkMondat(TModszer::Forgatas, 2).find("még igazságos"), std::string::npos);
    EXPECT_NE(
        OkMondat(TModszer::Beszur, 7).find("5\u00a0040 egyformán valószínű húzássorozata (2 · 3 · … · 7)"),
        std::string::npos);
    EXPECT_NE(OkMondat(TModszer::MinKiv, 2).find("(2)"), std::string::npos);
}

TEST(LepesSzovegek, ATippValaszai) {
    const TPontosEloszlas naiv = PontosEloszlas(TModszer::Naiv, 3);
    EXPECT_EQ(TippValasz(naiv, -1), "Nem egyformák: a leggyakoribbak 5/27, a legritkább 4/27.");
    EXPECT_EQ(TippValasz(naiv, 0), "A tipped esélye 4/27. A leggyakoribbaké 5/27.");
    EXPECT_EQ(TippValasz(naiv, 1), "A tipped esélye 5/27. Jó tipp: ez a leggyakoribbak egyike.");
    const TPontosEloszlas minKiv = PontosEloszlas(TModszer::MinKiv, 3);
    EXPECT_EQ(TippValasz(minKiv, -1), "Igazad van: mind egyforma, mindegyik 1/6.");
    EXPECT_EQ(TippValasz(minKiv, 4), "A tipped esélye 1/6. De itt mind egyforma: mindegyik sorrend 1/6.");
    const TPontosEloszlas forgatas = PontosEloszlas(TModszer::Forgatas, 3);
    EXPECT_EQ(TippValasz(forgatas, -1),
              "Majdnem: amelyik sorrend kijöhet, az mind 1/3 eséllyel jön ki, de a többi soha (0).");
    EXPECT_EQ(TippValasz(forgatas, 1), "A tipped esélye 0. A leggyakoribbaké 1/3.");
}

// The naive swap's most uneven cell at N = 3 is value 2 at place 1 (10 of 27, the first of
// the three cells 3 away from 9); the fair tables have none.
TEST(LepesSzovegek, MiertEzACella) {
    const TPontosEloszlas naiv = PontosEloszlas(TModszer::Naiv, 3);
    const TCella c = LegnagyobbElteres(naiv);
    EXPECT_EQ(c.v, 2);
    EXPECT_EQ(c.p, 1);
    EXPECT_TRUE(MiertMondat(naiv, c).starts_with(
        "A 27 egyformán valószínű húzássorozat közül 10 viszi a 2 számot az 1. helyre, pedig egyenletes "
        "keverésnél 9 vinné oda (27 / 3): ez 10/27 az 1/3 helyett. Miért?"));
    const TCella cella5 = LegnagyobbElteres(PontosEloszlas(TModszer::Naiv, 5));
    EXPECT_EQ(cella5.v, 2);
    EXPECT_EQ(cella5.p, 1);
    EXPECT_EQ(LegnagyobbElteres(PontosEloszlas(TModszer::Forgatas, 4)).v, 0);
    EXPECT_EQ(LegnagyobbElteres(PontosEloszlas(TModszer::Naiv, 2)).v, 0);
    const TPontosEloszlas minKiv = PontosEloszlas(TModszer::MinKiv, 4);
    EXPECT_EQ(MiertMondat(minKiv, LegnagyobbElteres(minKiv)),
              "A MinKiv pontos táblázatában minden cella pontosan 1/4: amit az Elemzés lap egy futás után a "
              "legnagyobb eltérésnek mutat, az a véletlen műve, egy újabb futásban másutt lesz.");
}

TEST(LepesSzovegek, JelentesSorok) {
    TLepesenkent l(TModszer::Naiv, 3, 6);
    EXPECT_EQ(LepesSor(l), "lepes: Naiv 3 0 1,2,3 -");
    l.Lep();
    EXPECT_EQ(LepesSor(l), "lepes: Naiv 3 1 3,2,1 2");
    EXPECT_EQ(LejatszasSor(true, 150), "lepes-lejatszas: fut 150");
    const auto sorok = PontosSorok(PontosEloszlas(TModszer::Forgatas, 3));
    ASSERT_EQ(sorok.size(), 6u);
    EXPECT_EQ(sorok[0], "lepes-pontos: Forgatas 3 1,2,3 1 3");
    EXPECT_EQ(sorok[1], "lepes-pontos: Forgatas 3 1,3,2 0 3");
    EXPECT_EQ(sorok[3], "lepes-pontos: Forgatas 3 2,3,1 1 3");
}

// Every step's sentence names what it did: a swap its two values, j = i its staying.
TEST(LepesSzovegek, LepesMondatok) {
    EXPECT_EQ(LepesMondat(TModszer::Naiv, 3, nullptr, 0, 3),
              "A sor: 1, 2, …, 3. Még nem volt húzás: a „Lépés” gomb (→) húzza az elsőt.");
    TLepesenkent l(TModszer::Naiv, 3, 6);
    l.Lep();
    EXPECT_EQ(LepesMondat(TModszer::Naiv, 3, l.UtolsoLepes(), 1, 3),
              "1. lépés 3 közül: i = 1, a húzott hely j = 3 (1 és 3 között). Az i. és a j. helyen álló szám "
              "helyet cserél: 1 ↔ 3.");
    TLepes marad;
    marad.i = marad.j = 2;
    KezdoPerm(marad.utana, 3);
    EXPECT_NE(
        LepesMondat(TModszer::MinKiv, 3, &marad, 2, 2).find("j = i, így ez a szám a helyén marad. Kész"),
        std::string::npos);
    EXPECT_NE(LepesMondat(TModszer::Beszur, 3, &marad, 1, 2).find("k = i"), std::string::npos);
    TLepes forgat;
    forgat.j = 2;
    EXPECT_EQ(LepesMondat(TModszer::Forgatas, 4, &forgat, 1, 1),
              "A húzott szám k = 2 (0 és 3 között). A sor 2 hellyel balra fordul. Kész a keverés.");
}

}  // namespace
}  // namespace zorvanto::lepes
