// A number as the state report writes it for test drivers: the C locale's form with 9
// significant digits (printf's %.9g), whatever locale Qt took from the environment at start.
#pragma once

#include <string>

namespace zorvanto {

std::string JelentesSzam(double x);

}  // namespace zorvanto
