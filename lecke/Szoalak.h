// A number inside a Hungarian sentence, in UTF-8: the article before it and the suffixes after
// it follow how the number is read aloud ("az 5 040" is "az ötezer-negyven", "8-szor" is
// "nyolcszor"), not how it is written. For whole numbers from 0 up; the ordinal ("az 1. hely",
// "az 5. helyen") takes the same article as the cardinal.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvanto {

// "a" or "az" before x.
std::string_view Nevelo(std::int64_t x);
// The number with "-szor", "-szer" or "-ször": "0-szor", "1-szer", "5-ször", "1 000-szer".
std::string Szor(std::int64_t x);
// The number with "-ból" or "-ből": "48-ból", "80 640-ből".
std::string Bol(std::int64_t x);
// The number with "-as", "-es", "-os" or "-ös", as a digit is named: "3-as", "5-ös", "10-es".
std::string Jelzo(std::int64_t x);

}  // namespace zorvanto
