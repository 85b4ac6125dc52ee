// The names a learner reads for the ways of shuffling and the two ways a comparison run
// starts its trials, in UTF-8: "MinKiv", "Beszúr", "Naiv csere", "Forgatás"; "láncolt",
// "mindig 1..N-ből".
#pragma once

#include <string_view>

#include "core/OsszevetesModszerek.h"

namespace zorvanto {

std::string_view ModszerNev(TModszer m) noexcept;
std::string_view ModNev(TMod m) noexcept;

}  // namespace zorvanto
