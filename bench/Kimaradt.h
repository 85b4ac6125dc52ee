// Whether a benchmark's run counts: not when it ended in an error or was skipped, with the
// Google Benchmark of Debian 12 (1.7) and with the later ones alike.
#pragma once

namespace zorvanto::bench {

// 1.8 replaced Run's error_occurred by skipped, so whichever the library has.
template <class R>
bool Kimaradt(const R& futas) {
    if constexpr (requires { futas.skipped; })
        return futas.skipped != decltype(futas.skipped){};
    else
        return futas.error_occurred;
}

}  // namespace zorvanto::bench
