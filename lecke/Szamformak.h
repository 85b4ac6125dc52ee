// Numbers as a Hungarian reader writes them, in UTF-8: a decimal comma, the thousands set
// apart by a no-break space from 1 000 on, halves rounded away from zero. The same digits
// Qt's Hungarian locale gives, without Qt, so every front end shows a lesson's figures alike.
#pragma once

#include <cstdint>
#include <string>

namespace zorvanto {

// x with exactly `jegy` digits after the comma (none: no comma either).
std::string Tizedes(double x, int jegy);
// A whole number, its thousands apart: "40 320".
std::string Egesz(std::int64_t x);
// p with three significant digits, at least two and at most six after the comma; below
// 0.0001 only that it is smaller: "p = 0,686", "p = 0,00484", "p < 0,0001".
std::string PSzoveg(double p);
// z with two digits and its sign, a true minus sign below zero: "+1,96", "−0,50", "0,00".
std::string Elojeles(double z);

}  // namespace zorvanto
