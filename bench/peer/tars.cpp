// zorvanto-peer-cpp: the plain C++ peer of the core's quiet run. 2·10! uniform permutations of
// 1..10 and their value × position table, optionally with every order's count, written as a
// performance-minded programmer would without our tricks: wyrand for 64-bit words, and all
// nine Fisher–Yates draws of a trial from one word by the batched form of Lemire's nearly
// divisionless bounded draw (Brackett-Rozinsky and Lemire, "Batched ranged random integer
// generation", 2024): multiplying the word by 10 gives the first draw in the high half and
// what is left in the low half, which times 9 gives the next, and so on; a word whose last low
// half falls below (2^64 − 10!) mod 10! is thrown away, so every sequence of draws is exactly
// equally likely (only a low half below 10! can be one of those). The draws themselves,
// read in mixed radix, number the orders one to one, so an order's count needs no rank.
// The codes of 64 trials are kept and their counts fetched as they are made, then raised
// together, so that the cache misses of a 14.5 MB array overlap. Threads split the trials;
// each counts its own table, the orders go to one shared array.
//
//   zorvanto-peer-cpp [--threads W] [--orders] [--repeat R]
// prints each repetition's wall seconds and "fastest seconds: X", and checks that every row
// and column sums to the trials (and, with orders, that the counts sum to them too).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kN = 10;
constexpr std::int64_t kProbak = 7'257'600;   // 2 · 10!
constexpr std::uint64_t kRendek = 3'628'800;  // 10!

__extension__ typedef unsigned __int128 T128;

struct Wyrand {
    std::uint64_t s;
    std::uint64_t operator()() noexcept {
        s += 0xa0761d6478bd642fULL;
        const T128 m = static_cast<T128>(s) * (s ^ 0xe7037ed1a0b428dbULL);
        return static_cast<std::uint64_t>(m >> 64) ^ static_cast<std::uint64_t>(m);
    }
};

using TTabla = std::uint32_t[kN][kN];

// db trials with generator g into tabla, and their orders' codes into sorrendek (if any).
template <bool Sorrend, bool Kozos>
void Futtat(std::uint64_t mag, std::int64_t db, TTabla& tabla, std::uint32_t* sorrendek) {
    Wyrand g{mag};
    const std::uint64_t kuszob = (0 - kRendek) % kRendek;
    constexpr int kKoteg = 64;
    std::uint32_t kodok[kKoteg];
    int sorban = 0;
    const auto emel = [&] {
        for (int i = 0; i < sorban; ++i) {
            if constexpr (Kozos)
                std::atomic_ref<std::uint32_t>(sorrendek[kodok[i]]).fetch_add(1, std::memory_order_relaxed);
            else
                ++sorrendek[kodok[i]];
        }
        sorban = 0;
    };
    for (std::int64_t t = 0; t < db; ++t) {
        std::uint32_t d[kN - 1];
        for (;;) {
            std::uint64_t maradek = g();
            for (int i = 0; i < kN - 1; ++i) {
                const T128 m = static_cast<T128>(maradek) * static_cast<std::uint64_t>(kN - i);
                d[i] = static_cast<std::uint32_t>(m >> 64);
                maradek = static_cast<std::uint64_t>(m);
            }
            if (maradek >= kuszob) break;  // the modulo, below 10!, is made once
        }
        std::uint8_t p[kN] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        for (int i = 0; i < kN - 1; ++i) std::swap(p[i], p[i + static_cast<int>(d[i])]);
        for (int i = 0; i < kN; ++i) ++tabla[p[i] - 1][i];
        if constexpr (Sorrend) {
            std::uint32_t kod = 0;
            for (int i = 0; i < kN - 1; ++i) kod = kod * static_cast<std::uint32_t>(kN - i) + d[i];
            __builtin_prefetch(sorrendek + kod, 1);
            kodok[sorban++] = kod;
            if (sorban == kKoteg) emel();
        }
    }
    if constexpr (Sorrend) emel();
}

}  // namespace

int main(int argc, char** argv) {
    int szalak = 1;
    bool sorrend = false;
    int ismetles = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threads" && i + 1 < argc)
            szalak = std::max(1, std::atoi(argv[++i]));
        else if (a == "--orders")
            sorrend = true;
        else if (a == "--repeat" && i + 1 < argc)
            ismetles = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: zorvanto-peer-cpp [--threads W] [--orders] [--repeat R]\n");
            return 2;
        }
    }
    std::vector<std::uint32_t> sorrendek(sorrend ? kRendek : 0);
    double leggyorsabb = 1e9;
    for (int r = 0; r < ismetles; ++r) {
        std::fill(sorrendek.begin(), sorrendek.end(), 0u);
        std::vector<TTabla> tablak(static_cast<std::size_t>(szalak));
        std::memset(tablak.data(), 0, tablak.size() * sizeof(TTabla));
        const auto kezd = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> futok;
            for (int w = 0; w < szalak; ++w) {
                const std::int64_t eleje = kProbak * w / szalak;
                const std::int64_t vege = kProbak * (w + 1) / szalak;
                const std::uint64_t mag =
                    0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(r * 1000 + w + 1);
                TTabla& tabla = tablak[static_cast<std::size_t>(w)];
                std::uint32_t* const s = sorrendek.data();
                futok.emplace_back([=, &tabla] {
                    if (!sorrend)
                        Futtat<false, false>(mag, vege - eleje, tabla, s);
                    else if (szalak == 1)
                        Futtat<true, false>(mag, vege - eleje, tabla, s);
                    else
                        Futtat<true, true>(mag, vege - eleje, tabla, s);
                });
            }
        }
        TTabla osszes{};
        for (const TTabla& t : tablak)
            for (int v = 0; v < kN; ++v)
                for (int p = 0; p < kN; ++p) osszes[v][p] += t[v][p];
        const double mp = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
        leggyorsabb = std::min(leggyorsabb, mp);
        std::printf("seconds: %.6f\n", mp);
        for (int a = 0; a < kN; ++a) {
            std::int64_t sor = 0, oszlop = 0;
            for (int b = 0; b < kN; ++b) sor += osszes[a][b], oszlop += osszes[b][a];
            if (sor != kProbak || oszlop != kProbak) {
                std::fprintf(stderr, "zorvanto-peer-cpp: a row or column does not sum to %lld\n",
                             static_cast<long long>(kProbak));
                return 1;
            }
        }
        std::int64_t rendek = 0;
        for (const std::uint32_t d : sorrendek) rendek += d;
        if (sorrend && rendek != kProbak) {
            std::fprintf(stderr, "zorvanto-peer-cpp: the order counts do not sum to the trials\n");
            return 1;
        }
    }
    std::printf("every row and column sums to %lld: ok\nfastest seconds: %.6f\n",
                static_cast<long long>(kProbak), leggyorsabb);
    return 0;
}
