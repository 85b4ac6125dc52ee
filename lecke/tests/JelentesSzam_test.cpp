// The report's numbers and the lessons' numbers under a locale whose decimal point is a comma,
// as Qt sets the program's locale from the environment at start: the report keeps the C
// locale's point, the lessons keep their own comma and digits. The Hungarian locale is made
// with localedef in a folder of the test's own (LOCPATH).
#include "lecke/JelentesSzam.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "lecke/Szamformak.h"
#include "testlib/Futtato.h"

namespace zorvanto {
namespace {

TEST(JelentesSzam, CLocaleAlakjaKilencJeggyel) {
    EXPECT_EQ(JelentesSzam(114.854167), "114.854167");
    EXPECT_EQ(JelentesSzam(1.0 / 3.0), "0.333333333");
    EXPECT_EQ(JelentesSzam(1.77075234e-13), "1.77075234e-13");
    EXPECT_EQ(JelentesSzam(25), "25");
}

TEST(JelentesSzam, VesszosLocaleMellettIsPont) {
    const std::filesystem::path helyek =
        std::filesystem::temp_directory_path() / ("zorvanto-lecke-locale-" + std::to_string(::getpid()));
    std::filesystem::create_directories(helyek);
    const proba::Eredmeny e =
        proba::Futtat({{"localedef", "-i", "hu_HU", "-f", "UTF-8", (helyek / "hu_HU.UTF-8").string()}});
    ASSERT_EQ(e.Statusz(), 0) << e.ki << e.hiba;
    ::setenv("LOCPATH", helyek.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "hu_HU.UTF-8"), nullptr);
    std::array<char, 16> kiirt{};
    std::snprintf(kiirt.data(), kiirt.size(), "%.1f", 2.5);
    EXPECT_STREQ(kiirt.data(), "2,5") << "a locale without a decimal comma proves nothing";
    EXPECT_EQ(JelentesSzam(114.854167), "114.854167");
    EXPECT_EQ(JelentesSzam(0.000123456789), "0.000123456789");
    EXPECT_EQ(Tizedes(1234.25, 1), "1\u00a0234,3");
    EXPECT_EQ(PSzoveg(0.0048431), "p = 0,00484");
    std::setlocale(LC_ALL, "C");
    std::error_code hiba;
    std::filesystem::remove_all(helyek, hiba);
}

}  // namespace
}  // namespace zorvanto
