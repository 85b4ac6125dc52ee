/*
 * Writes the screen row by row and tests the stream once, after the flush, so a failure in any row
 * still throws.
 */
#include "text/atirat/Pillanatkep.h"

#include <ostream>
#include <stdexcept>
#include <string>

#include "text/kepernyo/Cp437.h"

namespace zorvanto::text {

void Pillanatkep(std::ostream& ki, const Kepernyo& k) {
    for (int y = 1; y <= Kepernyo::Magassag; ++y) {
        std::string sor = Cp437SorUtf8(k.Sor(y));
        // On a blank row npos + 1 wraps to 0, erasing everything.
        sor.erase(sor.find_last_not_of(' ') + 1);
        ki << sor << '\n';
    }
    ki << "\f\n" << std::flush;
    if (!ki) throw std::runtime_error("a szabványos kimenetre nem lehet írni");
}

}  // namespace zorvanto::text
