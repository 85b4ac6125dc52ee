// How many threads a quiet run may use: the CPUs this process may run on, unless the
// program's setting says otherwise. The core reads no environment; the programs hand the
// setting's text in.
#pragma once

namespace zorvanto {

inline constexpr int kMaxMunkas = 256;

// The CPUs this process may keep busy: those in its affinity mask (or the machine's count
// where there is none), fewer when a cgroup's CPU quota allows less time than that; at least
// 1 and at most kMaxMunkas. Read once; a quiet run never uses more threads than this.
int AlapMunkasszam() noexcept;

// The worker count that the setting `nev` with the text `ertek` asks for; no text (nullptr)
// means AlapMunkasszam(). Anything but a whole number 1..kMaxMunkas throws
// std::invalid_argument with a message naming the setting and the text.
int MunkasszamBeallitasbol(const char* nev, const char* ertek);

// The CPU time a cgroup quota grants, in whole CPUs rounded up, from the text of a cgroup v2
// cpu.max ("max 100000", "150000 100000") or of v1's quota and period files
// ("-1", "150000"); 0 when there is no limit or the text is not one of these.
int KvotaCpuk(const char* cpuMax) noexcept;
int KvotaCpuk(const char* kvota, const char* periodus) noexcept;

}  // namespace zorvanto
