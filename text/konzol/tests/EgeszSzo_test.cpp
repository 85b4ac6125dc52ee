/*
 * Runs EgeszSzo over a table of words, each paired with the value it must give or with nullopt
 * where it must be refused. The cases cover signs, leading zeros, both bases, the 32-bit limits
 * and malformed words.
 */
#include "text/konzol/EgeszSzo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvanto::text {
namespace {

struct Eset {
    std::string szo;
    std::optional<std::int32_t> ertek;
};

TEST(EgeszSzo, EgeszSzamokEsMindenMas) {
    // The limits are tested from both sides: -2147483648 passes and -2147483649 is refused. The
    // lowest value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int
    // before the minus applies.
    const Eset esetek[] = {
        {"5", 5},
        {"+5", 5},
        {"-1", -1},
        {"-0", 0},
        {"007", 7},
        {"0000000000000000000009", 9},
        {"$9", 9},
        {"$ff", 255},
        {"$FF", 255},
        {"-$10", -16},
        {"+$7FFFFFFF", 2147483647},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-$80000000", -2147483647 - 1},
        {"65541", 65541},
        {"1234567890", 1234567890},
        {"2147483648", std::nullopt},
        {"$80000000", std::nullopt},
        {"$FFFFFFFF", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"-$", std::nullopt},
        {"$-1", std::nullopt},
        {"+-1", std::nullopt},
        {"abc", std::nullopt},
        {"5x", std::nullopt},
        {"x5", std::nullopt},
        {"1.5", std::nullopt},
        {"ff", std::nullopt},
        {"$fg", std::nullopt},
        {"1e3", std::nullopt},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports every failing word; the quotes
    // keep the empty word visible.
    for (const auto& e : esetek) EXPECT_EQ(EgeszSzo(e.szo), e.ertek) << '"' << e.szo << '"';
}

}  // namespace
}  // namespace zorvanto::text
