// The level is looked up once; __builtin_cpu_supports also checks that the system saves the
// wider registers, so a level it reports can run.
#include <atomic>

#include "core/vektor/Vektor.h"

namespace zorvanto::reszlet {

namespace {

// Tests run from the widest level down and the first match wins, because a processor with AVX-512
// reports AVX2 and SSSE3 as well.
TSzint Felmer() noexcept {
#ifdef ZORVANTO_WASM_VEKTOR
    // WebAssembly's module with SIMD: the SSSE3 level's byte shuffle is i8x16.swizzle there,
    // and a browser without SIMD loads the portable module instead.
    return TSzint::Ssse3;
#endif
#ifdef ZORVANTO_X86_VEKTOR
    // Needed in case a static initialiser gets here before the runtime's own CPU detection has
    // run; repeating it does no harm.
    __builtin_cpu_init();
    // Both extensions must be present: a processor with only one of them drops to the AVX2 test.
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")) return TSzint::Avx512;
    if (__builtin_cpu_supports("avx2")) return TSzint::Avx2;
    if (__builtin_cpu_supports("ssse3")) return TSzint::Ssse3;
#endif
    return TSzint::Skalar;
}

// Holds -1 for no override, otherwise a TSzint value.
std::atomic<int>& Kenyszeritett() noexcept {
    static std::atomic<int> szint{-1};
    return szint;
}

}  // namespace

TSzint LegjobbSzint() noexcept {
    static const TSzint szint = Felmer();
    return szint;
}

TSzint AktivSzint() noexcept {
    // Relaxed order is enough, since no other data is published through this number. The test is k
    // >= 0 because 0 is a forced Skalar.
    const int k = Kenyszeritett().load(std::memory_order_relaxed);
    return k >= 0 ? static_cast<TSzint>(k) : LegjobbSzint();
}

bool SzintKenyszerit(TSzint szint) noexcept {
    // Relies on TSzint rising with capability: asking for Avx512 (3) where the best is Avx2 (2) is
    // refused, and an earlier override stays in force.
    if (static_cast<int>(szint) > static_cast<int>(LegjobbSzint())) return false;
    Kenyszeritett().store(static_cast<int>(szint), std::memory_order_relaxed);
    return true;
}

void SzintVisszaallit() noexcept {
    Kenyszeritett().store(-1, std::memory_order_relaxed);
}

// Does not check the processor, so szint must not exceed LegjobbSzint(). Null also comes back for
// a level this build has no code for.
TDarabFv DarabFv(TSzint szint, int N, TModszer m, int mod, bool fuggetlen) noexcept {
#ifdef ZORVANTO_WASM_VEKTOR
    if (szint == TSzint::Ssse3) return ssse3::DarabFv(N, m, mod, fuggetlen);
#endif
#ifdef ZORVANTO_X86_VEKTOR
    switch (szint) {
        case TSzint::Avx512:
            return avx512::DarabFv(N, m, mod, fuggetlen);
        case TSzint::Avx2:
            return avx2::DarabFv(N, m, mod, fuggetlen);
        case TSzint::Ssse3:
            return ssse3::DarabFv(N, m, mod, fuggetlen);
        case TSzint::Skalar:
            break;
    }
#else
    (void)szint, (void)N, (void)m, (void)mod, (void)fuggetlen;
#endif
    return nullptr;
}

TKombDarabFv KombDarabFv(TSzint szint, int n, int mod) noexcept {
#ifdef ZORVANTO_WASM_VEKTOR
    if (szint == TSzint::Ssse3) return ssse3::KombDarabFv(n, mod);
#endif
#ifdef ZORVANTO_X86_VEKTOR
    switch (szint) {
        case TSzint::Avx512:
            return avx512::KombDarabFv(n, mod);
        case TSzint::Avx2:
            return avx2::KombDarabFv(n, mod);
        case TSzint::Ssse3:
            return ssse3::KombDarabFv(n, mod);
        case TSzint::Skalar:
            break;
    }
#else
    (void)szint, (void)n, (void)mod;
#endif
    return nullptr;
}

}  // namespace zorvanto::reszlet
