// What the Lépésenként page says, in plain Hungarian for a learner and a screen reader: the
// methods' names and steps as pseudo-code, the sentence of each step, the reason a method
// is or cannot be fair, the exact fractions, the prediction's answer. UTF-8 strings and no
// Qt, so any edition can show them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lepesenkent.h"
#include "core/PontosEloszlas.h"

namespace zorvanto::lepes {

// Up to this N the page shows the exact view: every order and its fraction.
inline constexpr int kPontosNezetMaxN = 6;

// The method's steps, one line each, the loop's body indented.
std::vector<std::string> Pszeudokod(TModszer m);
// The line of Pszeudokod to mark after `index` of `lepesSzam` steps.
int AktualisSor(TModszer m, int index, int lepesSzam);
// What the last step did; before the first, how to begin.
std::string LepesMondat(TModszer m, int N, const TLepes* lepes, int index, int lepesSzam);
// The row as read aloud and shown: "3, 1, 2".
std::string SorSzoveg(const TPermutacio& P, int N);
// The order as a label of the chart: "3 1 2".
std::string SorrendCimke(const TPermutacio& P, int N);

// a/b in lowest terms: "4/27", "1/6"; "0" for nothing.
std::string Tort(std::int64_t a, std::int64_t b);

// Why the method's orders come out as they do, in one or two sentences, true at this N.
std::string OkMondat(TModszer m, int N);
// Above kPontosNezetMaxN: the exact view is for small N; Összevetés shows the method.
std::string NagyNMondat(int N);

// "&" marks the letter that goes with Alt.
std::string TippKerdes();
std::string MindEgyforma();
// The answer to the prediction: tipp is an order's rank, or −1 for "mind egyforma".
std::string TippValasz(const TPontosEloszlas& e, std::int64_t tipp);

// The heading of the chart and its sentence for a screen reader, one order a line.
std::string AbraCim(int N);
std::string AbraFelolvasva(const TPontosEloszlas& e);
std::string TablaCim();
// One cell of the exact table for a screen reader: "a 2 az 1. helyen: 1/3".
std::string CellaFelolvasva(int v, int p, const std::string& tort);
std::string TablaMagyarazat(int N);

// The cell of the exact table farthest from 1/N (the first of equals, rows first): value
// and position, both 0 when the table is even.
struct TCella {
    int v = 0;
    int p = 0;
};
TCella LegnagyobbElteres(const TPontosEloszlas& e);
// Why that cell of the naive swap's table is as it is: its count of the sequences against the
// even share, and how the swaps make the paths of the numbers unequal.
std::string MiertMondat(const TPontosEloszlas& e, TCella c);
std::string MiertGomb();
// For a fair method: its exact table is even at every N, so the largest deviation a run shows
// on the Elemzés page is chance.
std::string VeletlenElteresMondat(TModszer m, int N);

// The page's heading, controls and captions; "&" marks the letter that goes with Alt.
std::string Cim();
std::string LepesGomb();
std::string VisszaGomb();
std::string InditGomb(bool fut);
std::string UjKeveresGomb();
std::string OsszevetesGomb(int N);
std::string KihagyGomb();
std::string PontosCim();
// Which shuffle this is, and which comparison run draws the same numbers.
std::string KeveresSzoveg(TModszer m, std::int64_t sorszam, std::uint32_t mag);
// The time between two steps of the playback: "lépésenként 0,7 másodperc".
std::string SebessegSzoveg(int ms);

}  // namespace zorvanto::lepes
