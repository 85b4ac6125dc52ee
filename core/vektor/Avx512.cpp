// The trial pieces built for this level's instructions (see VektorMag.h).
#define ZORVANTO_SZINT 3
#include "core/vektor/VektorMag.h"

namespace zorvanto::reszlet::avx512 {

TDarabFv DarabFv(int N, bool minKiv, int mod) noexcept {
    return Valaszt(N, minKiv, mod);
}

}  // namespace zorvanto::reszlet::avx512
