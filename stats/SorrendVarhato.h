// What a uniform draw leads one to expect of the orders: after t trials each of the n!
// orders has come up a Poisson(λ = t/n!) number of times, near enough, so this many orders
// have come up exactly k times, and this many never.
#pragma once

#include <cstdint>

namespace zorvanto {

// n!·e^(−λ)·λ^k / k!, λ = t/n!.
double VarhatoSorrendek(int n, std::int64_t t, std::int64_t k);

// n!·e^(−λ): at t = 2·n! about 13.5 % of the orders are never drawn.
double VarhatoLatatlan(int n, std::int64_t t);

}  // namespace zorvanto
