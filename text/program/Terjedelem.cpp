#include "text/program/Terjedelem.h"

#include <string>

namespace zorvanto::text {

// Worked in integers: the value in units of 0.00001 is D·100000 / Max, and rounding it half
// up is ⌊(2·D·100000 + Max) / (2·Max)⌋. A double would have to land exactly on the tie, which
// 0.003125 does but most ties (a Max that is not a power of two times 5^k) do not.
std::string TerjedelemSzoveg(std::int32_t D, std::int32_t Max) {
    const std::int64_t egysegek = (2 * std::int64_t{D} * 100000 + Max) / (2 * std::int64_t{Max});
    std::string tort = std::to_string(egysegek % 100000);
    tort.insert(0, 5 - tort.size(), '0');
    return std::to_string(egysegek / 100000) + '.' + tort;
}

}  // namespace zorvanto::text
