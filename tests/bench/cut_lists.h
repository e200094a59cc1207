#pragma once
// Seeded cut lists for measuring the cutting planner: one stock length, no kerf, lengths in
// sixteenths of an inch.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "materials/cut_length.h"

namespace tindrel::bench {

inline constexpr materials::CutLength kSixteenth = materials::kUnitsPerInch / 16;
inline constexpr materials::CutLength kTwelveFeet = 12 * materials::kUnitsPerFoot;

// Uniform pieces of 20 to 100 hundred-and-fiftieths of the board, the proportions of
// Falkenauer's "uniform" bin-packing classes (E. Falkenauer, "A hybrid grouping genetic
// algorithm for bin packing", Journal of Heuristics 2 (1996) 5–30).
inline std::vector<materials::CutLength> randomList(std::size_t pieces, std::uint32_t seed) {
  std::mt19937 random(seed);
  const materials::CutLength low = kTwelveFeet * 20 / 150 / kSixteenth;
  const materials::CutLength high = kTwelveFeet * 100 / 150 / kSixteenth;
  std::uniform_int_distribution<materials::CutLength> sixteenths(low, high);
  std::vector<materials::CutLength> list(pieces);
  for (auto& p : list) p = sixteenths(random) * kSixteenth;
  return list;
}

// Boards of 12 ft cut at random into 12 to 72 in pieces until the list has `pieces` or a few
// more, then shuffled: the optimum fills every board exactly.
inline std::vector<materials::CutLength> perfectList(std::size_t pieces, std::uint32_t seed) {
  std::mt19937 random(seed);
  const materials::CutLength shortest = 12 * 16, longest = 72 * 16;  // sixteenths
  std::vector<materials::CutLength> list;
  while (list.size() < pieces) {
    materials::CutLength left = kTwelveFeet / kSixteenth;
    while (left > longest + shortest) {
      const materials::CutLength most = std::min(longest, left - shortest);
      const materials::CutLength p =
          std::uniform_int_distribution<materials::CutLength>(shortest, most)(random);
      list.push_back(p * kSixteenth);
      left -= p;
    }
    list.push_back(left * kSixteenth);
  }
  std::shuffle(list.begin(), list.end(), random);
  return list;
}

}  // namespace tindrel::bench
