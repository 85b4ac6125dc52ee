// How many threads a quiet run may use: the CPUs this process may run on, unless the
// program's setting says otherwise. The core reads no environment; the programs hand the
// setting's text in.
#pragma once

namespace zorvanto {

inline constexpr int kMaxMunkas = 256;

// The CPUs in this process's affinity mask (or the machine's count where there is none), at
// least 1 and at most kMaxMunkas.
int AlapMunkasszam() noexcept;

// The worker count that the setting `nev` with the text `ertek` asks for; no text (nullptr)
// means AlapMunkasszam(). Anything but a whole number 1..kMaxMunkas throws
// std::invalid_argument with a message naming the setting and the text.
int MunkasszamBeallitasbol(const char* nev, const char* ertek);

}  // namespace zorvanto
