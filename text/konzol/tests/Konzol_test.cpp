#include "text/konzol/Konzol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/konzol/tests/SzkriptEszkoz.h"

namespace zorvanto::text {
namespace {

using teszt::Sor;
using teszt::SzkriptEszkoz;

TEST(KonzolEgeszOlvas, ASzamEldobjaASoraMaradekatAHibasSzoNem) {
    SzkriptEszkoz e("5 7\nabc 4 x\n  \n\n  -12  \n");
    Konzol k(e);
    EXPECT_EQ(k.EgeszOlvas(), 5);
    EXPECT_EQ(k.EgeszOlvas(), std::nullopt);  // "abc": its line goes on
    EXPECT_EQ(k.EgeszOlvas(), 4);             // from the same line, " x" then dropped
    EXPECT_EQ(k.EgeszOlvas(), -12);           // over a blank and an empty line
    EXPECT_EQ(e.Varakozasok(Varakozas::Sor).size(), 5u);
    EXPECT_THROW(k.EgeszOlvas(), BemenetVege);
}

// Every key of the line shows, with the echo of the keys before it.
TEST(KonzolEgeszOlvas, MindenBillentyuAVisszhanggalLatszik) {
    SzkriptEszkoz e("42\n");
    Konzol k(e);
    k.Ir("N:");
    EXPECT_EQ(k.EgeszOlvas(), 42);
    ASSERT_EQ(e.mutatott.size(), 3u);
    EXPECT_EQ(e.mutatott[0].mire, Varakozas::Sor);
    EXPECT_EQ(Sor(e.mutatott[0].kep, 1), "N:");
    EXPECT_EQ(e.mutatott[1].mire, Varakozas::Gepeles);
    EXPECT_EQ(Sor(e.mutatott[1].kep, 1), "N:4");
    EXPECT_EQ(Sor(e.mutatott[2].kep, 1), "N:42");
}

// A wait for a key shows once, and ReadKey takes one code.
TEST(KonzolBillentyu, AVarasEgyszerLatszikReadKeyEgyetVesz) {
    SzkriptEszkoz e(std::string("a\0\x3b", 3));
    Konzol k(e);
    k.Ir("Mehet");
    EXPECT_TRUE(k.KeyPressed());
    EXPECT_EQ(k.ReadKey(), 'a');
    ASSERT_EQ(e.mutatott.size(), 1u);
    EXPECT_EQ(e.mutatott[0].mire, Varakozas::Billentyu);

    EXPECT_TRUE(k.KeyPressed());
    EXPECT_EQ(k.ReadKey(), 0);
    EXPECT_TRUE(k.KeyPressed());  // the second part is waiting
    EXPECT_EQ(k.ReadKey(), 0x3b);
    EXPECT_EQ(e.Varakozasok(Varakozas::Billentyu).size(), 3u);
    EXPECT_TRUE(k.KeyPressed());  // the end of input ends a wait, and the read reports it
    EXPECT_THROW(k.ReadKey(), BemenetVege);
}

TEST(KonzolBillentyu, ASzunetElobbAKepernyotMutatja) {
    SzkriptEszkoz e("");
    Konzol k(e);
    k.Ir("x");
    k.Delay(200);
    ASSERT_EQ(e.mutatott.size(), 1u);
    EXPECT_EQ(e.mutatott[0].mire, Varakozas::Szunet);
    EXPECT_EQ(Sor(e.mutatott[0].kep, 1), "x");
    EXPECT_EQ(e.szunetek, std::vector<int>{200});
}

// A device redraws only what changed: pauses and a computation show the screen once until it
// changes, while a new line or the start of a key wait (the transcript's snapshots) always do.
TEST(KonzolMutat, CsakAValtozottKepernyoLatszikUjra) {
    SzkriptEszkoz e("7\nk");
    Konzol k(e);
    k.Ir("N:");
    k.Kijelez();
    k.Kijelez();
    k.Delay(1);
    EXPECT_EQ(e.mutatott.size(), 1u);
    k.Ir("x");
    k.Delay(1);
    EXPECT_EQ(e.mutatott.size(), 2u);
    EXPECT_EQ(k.EgeszOlvas(), 7);  // a new line: shown though nothing changed
    ASSERT_GE(e.mutatott.size(), 3u);
    EXPECT_EQ(e.mutatott[2].mire, Varakozas::Sor);
    k.Kijelez();  // Enter's line end changed the screen after it was last shown
    k.Kijelez();
    const std::size_t eddig = e.mutatott.size();
    EXPECT_EQ(e.mutatott.back().mire, Varakozas::Szamolas);
    EXPECT_EQ(e.mutatott[eddig - 2].mire, Varakozas::Gepeles);
    EXPECT_TRUE(k.KeyPressed());  // a key wait: shown though nothing changed
    ASSERT_EQ(e.mutatott.size(), eddig + 1);
    EXPECT_EQ(e.mutatott.back().mire, Varakozas::Billentyu);
}

}  // namespace
}  // namespace zorvanto::text
