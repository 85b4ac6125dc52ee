// The worker count from a setting's text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/Munkasok.h"

namespace {

TEST(Munkasok, AlapertelmezesAFolyamatAltalHasznalhatoCpuk) {
    const int alap = zorvanto::AlapMunkasszam();
    EXPECT_GE(alap, 1);
    EXPECT_LE(alap, zorvanto::kMaxMunkas);
    EXPECT_EQ(zorvanto::MunkasszamBeallitasbol("ZORVANTO_WORKERS", nullptr), alap);
}

TEST(Munkasok, ATartomanyonBeluliEgeszekElfogadva) {
    for (const auto& [szoveg, db] : {std::pair{"1", 1}, {"2", 2}, {"16", 16}, {"256", 256}})
        EXPECT_EQ(zorvanto::MunkasszamBeallitasbol("ZORVANTO_WORKERS", szoveg), db);
}

// Everything else is refused, with a message that names the setting and quotes its text.
TEST(Munkasok, MindenMastElutasit) {
    for (const char* szoveg :
         {"", "0", "-1", "257", "99999999999", "abc", "4x", " 4", "4 ", "+4", "0x10", "2.5"}) {
        try {
            zorvanto::MunkasszamBeallitasbol("ZORVANTO_WORKERS", szoveg);
            ADD_FAILURE() << "accepted \"" << szoveg << '"';
        } catch (const std::invalid_argument& e) {
            const std::string uzenet = e.what();
            EXPECT_NE(uzenet.find("ZORVANTO_WORKERS"), std::string::npos) << uzenet;
            EXPECT_NE(uzenet.find(std::string("\"") + szoveg + "\""), std::string::npos) << uzenet;
        }
    }
}

}  // namespace

namespace {

// The quota files as the kernel writes them; a limit of 1.5 CPUs still lets 2 threads work.
TEST(Munkasok, CgroupKvotaEgeszCpukraFelfele) {
    EXPECT_EQ(zorvanto::KvotaCpuk("max 100000\n"), 0);
    EXPECT_EQ(zorvanto::KvotaCpuk("150000 100000\n"), 2);
    EXPECT_EQ(zorvanto::KvotaCpuk("400000 100000"), 4);
    EXPECT_EQ(zorvanto::KvotaCpuk("50000 100000\n"), 1);
    EXPECT_EQ(zorvanto::KvotaCpuk(""), 0);
    EXPECT_EQ(zorvanto::KvotaCpuk("abc"), 0);
    EXPECT_EQ(zorvanto::KvotaCpuk("-1\n", "100000\n"), 0);
    EXPECT_EQ(zorvanto::KvotaCpuk("300000\n", "100000\n"), 3);
    EXPECT_EQ(zorvanto::KvotaCpuk("1\n", "100000\n"), 1);
    EXPECT_EQ(zorvanto::KvotaCpuk("", ""), 0);
}

}  // namespace
