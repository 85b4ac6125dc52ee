// The stretch of trials of the quiet replay for the two passes and the programs' two
// generators: whole pieces of trials on the vector level this processor has (see
// core/vektor/Vektor.h), with the draws taken a block at a time; the passes themselves where
// there is no such level.
#pragma once

#include <cstdint>

#include "core/Gyak.h"
#include "core/LcgVeletlen.h"
#include "core/MersenneVeletlen.h"
#include "core/Permutacio.h"
#include "core/Sorrendek.h"

namespace zorvanto::reszlet {

// Called as TProbaSzakasz is (see CsendesFolytatas.h): db trials on P with gen, counted into
// *gyak unless null, orders into *sorrendek unless null (atomically when kozos).
template <class G>
struct TGyorsSzakasz {
    int N;
    bool minKiv;

    void operator()(G& gen, TGyak* gyak, TPermutacio& P, std::int64_t db, TSorrendek* sorrendek,
                    bool kozos) const;
};

extern template struct TGyorsSzakasz<MersenneVeletlen>;
extern template struct TGyorsSzakasz<LcgVeletlen>;

}  // namespace zorvanto::reszlet
