// Why Poisson: with a uniform shuffle every trial ends in each order with chance 1/n!, whatever
// order it started from, so an order's count is Binomial(t, 1/n!): for many orders with a
// small chance each, Poisson(λ = t/n!). The counts of different orders are not independent
// (they add up to t), but the expected number of orders drawn k times is the sum of their
// chances all the same: n!·P(Poisson(λ) = k).
#include "stats/SorrendVarhato.h"

#include <boost/math/distributions/poisson.hpp>
#include <cmath>

#include "core/Faktorialis.h"

namespace zorvanto {

namespace {

double Sorrendszam(int n) {
    return static_cast<double>(Faktorialis(static_cast<std::uint8_t>(n)));
}

}  // namespace

double VarhatoSorrendek(int n, std::int64_t t, std::int64_t k) {
    const double osszes = Sorrendszam(n);
    const double lambda = static_cast<double>(t) / osszes;
    if (!(lambda > 0)) return k == 0 ? osszes : 0.0;
    const boost::math::poisson_distribution<double> eloszlas(lambda);
    return osszes * boost::math::pdf(eloszlas, static_cast<double>(k));
}

double VarhatoLatatlan(int n, std::int64_t t) {
    const double osszes = Sorrendszam(n);
    return osszes * std::exp(-static_cast<double>(t) / osszes);
}

}  // namespace zorvanto
