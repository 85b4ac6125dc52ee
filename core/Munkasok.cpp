#include "core/Munkasok.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace zorvanto {

int AlapMunkasszam() noexcept {
    int db = 0;
    cpu_set_t maszk;
    CPU_ZERO(&maszk);
    if (sched_getaffinity(0, sizeof maszk, &maszk) == 0) db = CPU_COUNT(&maszk);
    // No mask (or more CPUs than a cpu_set_t holds): the machine's count, which may be 0.
    if (db <= 0) db = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(db, 1, kMaxMunkas);
}

int MunkasszamBeallitasbol(const char* nev, const char* ertek) {
    if (ertek == nullptr) return AlapMunkasszam();
    const std::string_view szoveg(ertek);
    int db = 0;
    const auto [vege, hiba] = std::from_chars(szoveg.data(), szoveg.data() + szoveg.size(), db);
    if (hiba != std::errc{} || vege != szoveg.data() + szoveg.size() || db < 1 || db > kMaxMunkas)
        throw std::invalid_argument(std::string(nev) + " értéke 1 és " + std::to_string(kMaxMunkas) +
                                    " közötti egész szám lehet, nem \"" + std::string(szoveg) + "\"");
    return db;
}

}  // namespace zorvanto
