#include "text/konzol/EgeszSzo.h"

namespace zorvanto::text {
namespace {

int Jegy(char c, int alap) noexcept {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (alap == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (alap == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d;
}

}  // namespace

std::optional<std::int32_t> EgeszSzo(std::string_view szo) noexcept {
    bool negativ = false;
    if (!szo.empty() && (szo.front() == '+' || szo.front() == '-')) {
        negativ = szo.front() == '-';
        szo.remove_prefix(1);
    }
    int alap = 10;
    if (!szo.empty() && szo.front() == '$') {
        alap = 16;
        szo.remove_prefix(1);
    }
    if (szo.empty()) return std::nullopt;

    // The magnitude is checked against 2^31 as it grows, so any number of digits is safe and
    // -2147483648 is the one value whose magnitude may reach 2^31.
    constexpr std::int64_t kHatar = std::int64_t{1} << 31;
    std::int64_t ertek = 0;
    for (char c : szo) {
        const int d = Jegy(c, alap);
        if (d < 0) return std::nullopt;
        ertek = ertek * alap + d;
        if (ertek > kHatar) return std::nullopt;
    }
    if (negativ) ertek = -ertek;
    if (ertek >= kHatar) return std::nullopt;
    return static_cast<std::int32_t>(ertek);
}

}  // namespace zorvanto::text
