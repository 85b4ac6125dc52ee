// The cgroup quota is looked for along the process's own cgroup path and its parents, in the
// unified hierarchy (cpu.max) and in the v1 cpu controller (cpu.cfs_quota_us); a container
// often sees its own cgroup as the root of the mount, so the root counts too.
#include "core/Munkasok.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zorvanto {

namespace {

bool Egesz(std::string_view s, long long& ertek) {
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
    const auto [vege, hiba] = std::from_chars(s.data(), s.data() + s.size(), ertek);
    return hiba == std::errc{} && vege == s.data() + s.size();
}

int Felfele(long long kvota, long long periodus) {
    if (kvota <= 0 || periodus <= 0) return 0;
    return static_cast<int>(std::min<long long>((kvota + periodus - 1) / periodus, kMaxMunkas));
}

std::string Beolvas(const std::string& ut) {
    std::ifstream be(ut);
    std::ostringstream s;
    s << be.rdbuf();
    return be ? s.str() : std::string();
}

// The path and its parents up to the root: "/a/b", "/a", "".
std::vector<std::string> Osei(std::string ut) {
    std::vector<std::string> v;
    while (!ut.empty() && ut != "/") {
        v.push_back(ut);
        ut.erase(ut.rfind('/'));
    }
    v.emplace_back();
    return v;
}

// The smaller of two limits where 0 means none.
int Kisebb(int a, int b) {
    if (a == 0) return b;
    if (b == 0) return a;
    return std::min(a, b);
}

[[maybe_unused]] int CgroupKorlat() {
    std::istringstream sorok(Beolvas("/proc/self/cgroup"));
    int korlat = 0;
    for (std::string sor; std::getline(sorok, sor);) {
        // hierarchy-ID:controllers:path
        const auto k1 = sor.find(':');
        const auto k2 = sor.find(':', k1 + 1);
        if (k1 == std::string::npos || k2 == std::string::npos) continue;
        // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) on "," + a temporary.
        std::string vezerlok(1, ',');
        vezerlok.append(sor, k1 + 1, k2 - k1 - 1).push_back(',');
        const std::string ut = sor.substr(k2 + 1);
        if (vezerlok == ",,") {
            for (const std::string& o : Osei(ut))
                korlat = Kisebb(korlat, KvotaCpuk(Beolvas("/sys/fs/cgroup" + o + "/cpu.max").c_str()));
        } else if (vezerlok.find(",cpu,") != std::string::npos) {
            for (const char* hely : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"})
                for (const std::string& o : Osei(ut)) {
                    const std::string d = hely + o;
                    korlat = Kisebb(korlat, KvotaCpuk(Beolvas(d + "/cpu.cfs_quota_us").c_str(),
                                                      Beolvas(d + "/cpu.cfs_period_us").c_str()));
                }
        }
    }
    return korlat;
}

int Megszamol() noexcept {
#ifdef ZORVANTO_EGY_SZAL
    // Built without threads (the browser's WebAssembly, with neither an affinity mask nor a
    // /proc to read): the pool runs every job on the calling thread.
    return 1;
#else
    int db = 0;
    cpu_set_t maszk;
    CPU_ZERO(&maszk);
    if (sched_getaffinity(0, sizeof maszk, &maszk) == 0) db = CPU_COUNT(&maszk);
    // No mask (or more CPUs than a cpu_set_t holds): the machine's count, which may be 0.
    if (db <= 0) db = static_cast<int>(std::thread::hardware_concurrency());
    try {
        db = Kisebb(db, CgroupKorlat());
    } catch (...) {
        // Out of memory while reading a few small files: the mask's count stands.
    }
    return std::clamp(db, 1, kMaxMunkas);
#endif
}

}  // namespace

int KvotaCpuk(const char* cpuMax) noexcept {
    const std::string_view s(cpuMax);
    const auto koz = s.find(' ');
    long long kvota = 0, periodus = 0;
    if (koz == std::string_view::npos || !Egesz(s.substr(koz + 1), periodus)) return 0;
    if (!Egesz(s.substr(0, koz), kvota)) return 0;  // "max" too
    return Felfele(kvota, periodus);
}

int KvotaCpuk(const char* kvota, const char* periodus) noexcept {
    long long k = 0, p = 0;
    if (!Egesz(kvota, k) || !Egesz(periodus, p)) return 0;
    return Felfele(k, p);
}

int AlapMunkasszam() noexcept {
    static const int db = Megszamol();
    return db;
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
