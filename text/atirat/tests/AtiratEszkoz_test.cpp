#include "text/atirat/AtiratEszkoz.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/kepernyo/Cp437Szoveg.h"

namespace zorvanto::text {
namespace {

TEST(AtiratEszkoz, SnapshotsAtTheStartOfWaitsOnlyInUtf8WithoutTrailingBlanks) {
    std::istringstream be("ab");
    std::ostringstream ki;
    AtiratEszkoz e(be, ki);
    Kepernyo k;
    k.Ir(Cp437Szoveg("Szélsöségek:   "));
    k.GotoXY(5, 25);
    k.Ir(Cp437Szoveg("▒▒ "));
    e.Mutat(k, Varakozas::Gepeles);
    e.Mutat(k, Varakozas::Szunet);
    e.Mutat(k, Varakozas::Szamolas);
    EXPECT_EQ(ki.str(), "");
    e.Mutat(k, Varakozas::Sor);
    std::string elvart = "Szélsöségek:\n" + std::string(23, '\n') + "    ▒▒\n\f\n";
    EXPECT_EQ(ki.str(), elvart);
    e.Mutat(k, Varakozas::Billentyu);
    e.Befejez(k);
    EXPECT_EQ(ki.str(), elvart + elvart + elvart);

    EXPECT_TRUE(e.VanKod());
    EXPECT_EQ(e.Olvas(), 'a');
    EXPECT_EQ(e.Olvas(), 'b');
    EXPECT_TRUE(e.VanKod());               // the end of input ends a key wait...
    EXPECT_THROW(e.Olvas(), BemenetVege);  // ...and the read reports it
}

TEST(AtiratEszkoz, AFailedWriteIsAnError) {
    std::istringstream be;
    std::ostringstream ki;
    ki.setstate(std::ios::badbit);
    AtiratEszkoz e(be, ki);
    const Kepernyo k;
    EXPECT_THROW(e.Mutat(k, Varakozas::Sor), std::runtime_error);
}

}  // namespace
}  // namespace zorvanto::text
