/*
 * Maps enum values to views of string literals, so a caller may keep the result without owning it.
 */
#include "lecke/Nevek.h"

namespace zorvanto {

std::string_view ModszerNev(TModszer m) noexcept {
    switch (m) {
        case TModszer::MinKiv:
            return "MinKiv";
        case TModszer::Beszur:
            return "Beszúr";
        case TModszer::Naiv:
            return "Naiv csere";
        case TModszer::Forgatas:
            return "Forgatás";
    }
    // A value outside the four cases gives an empty view.
    return {};
}

std::string_view ModNev(TMod m) noexcept {
    return m == TMod::Lancolt ? "láncolt" : "mindig 1..N-ből";
}

}  // namespace zorvanto
