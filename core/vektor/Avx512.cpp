// The trial pieces built for this level's instructions (see VektorMag.h and KombMag.h).
#define ZORVANTO_SZINT 3
#include "core/vektor/VektorMag.h"

// After the counters it uses.
#include "core/vektor/KombMag.h"

namespace zorvanto::reszlet::avx512 {

TDarabFv DarabFv(int N, TModszer m, int mod, bool fuggetlen) noexcept {
    return Valaszt(N, m, mod, fuggetlen);
}

TKombDarabFv KombDarabFv(int n, int mod) noexcept {
    return KombDarabValaszt(n, mod);
}

}  // namespace zorvanto::reszlet::avx512
