// What the Összevetés page says, in UTF-8: its lesson, each run's title and count of distinct
// orders, and how the computation stands. The verdicts are in Iteletek.h, the names in
// Nevek.h.
#pragma once

#include <cstdint>
#include <string>

#include "core/OsszevetesModszerek.h"

namespace zorvanto {

// The page's lesson: what the eight runs are and the two things they show.
std::string OsszevetesLecke();
// "Naiv csere, láncolt": the run as its table is named to a screen reader.
std::string FutasNev(const TOsszevetesFutas& futas);
// "Naiv csere, láncolt (mag: 3)": the run's title over its table.
std::string FutasCim(const TOsszevetesFutas& futas);
// "Különböző sorrendek: 616 a 720 lehetséges közül"
std::string SorrendekSzoveg(std::uint64_t latott, int n);

// How the computation for N stands: under way, done, cut off by the window's closing,
// refused a thread, short of memory, or stopped by another error (its own words given).
std::string SzamolasFolyik(int n);
std::string SzamolasKesz(int n);
std::string SzamolasMegszakadt();
std::string SzamolasNemIndult();
std::string SzamolasMemoriaHiany();
std::string SzamolasHiba(const std::string& mi);
// A panel while its run is being computed.
std::string PanelSzamol();

}  // namespace zorvanto
