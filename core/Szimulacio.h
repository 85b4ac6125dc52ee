// The trial loop: 2·N! shuffles in a row, each handed to the caller's record step.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "core/Faktorialis.h"
#include "core/Gyak.h"
#include "core/Keveres.h"
#include "core/Permutacio.h"
#include "core/Veletlenforras.h"

namespace zorvanto {

// A record step sees every drawn permutation. It returns void, or a bool that is false
// when the run must end now (the window ends a superseded run this way).
template <class R>
concept Rogzito = std::invocable<R&, TGyak&, const TPermutacio&> &&
    (std::is_void_v<std::invoke_result_t<R&, TGyak&, const TPermutacio&>> ||
     std::convertible_to<std::invoke_result_t<R&, TGyak&, const TPermutacio&>, bool>);

// Asked before every trial: true for the selection pass, false for insertion.
template <class M>
concept ModszerValaszto = requires(M& m) {
    { m() } -> std::convertible_to<bool>;
};

// One run for 1 <= N <= kMaxN: the identity once, then 2·N! trials, each shuffling the
// previous trial's result in place. The method is asked anew before every trial, since the
// record step may let the user change it. Returns false when the record step ended the run
// early. Allocates nothing.
template <Veletlenforras G, ModszerValaszto M, Rogzito R>
bool Szimulacio(int N, G& gen, TGyak& gyak, M&& minKiv, R&& rogzit) {
    TPermutacio Perm;
    KezdoPerm(Perm, N);
    const std::int32_t osszes = KiserletSzam(N);
    for (std::int32_t kiserlet = 1; kiserlet <= osszes; ++kiserlet) {
        if (minKiv())
            MinKivKeveres(Perm, N, gen);
        else
            BeszurKeveres(Perm, N, gen);
        if constexpr (std::is_void_v<std::invoke_result_t<R&, TGyak&, const TPermutacio&>>) {
            rogzit(gyak, static_cast<const TPermutacio&>(Perm));
        } else {
            if (!rogzit(gyak, static_cast<const TPermutacio&>(Perm))) return false;
        }
    }
    return true;
}

}  // namespace zorvanto
