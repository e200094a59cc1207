#pragma once
// The adjustment factors that change with the load and the layout. The others are 1 for a
// shed's framing: dry service (CM), ordinary temperatures (Ct), no incising (Ci), loaded on
// edge (Cfu), and beam stability (CL) because sheathing, decking or the top plates hold every
// compression edge.

namespace tindrel::structure {

// The loads a load combination can hold, by how long they last.
enum class LoadKind : unsigned char { dead, occupancyLive, snow, roofLive };

// NDS (2018) Table 2.3.2, frequently used load duration factors CD: permanent 0.9, occupancy
// live 1.0 (ten years), snow 1.15 (two months), construction / roof live 1.25 (seven days).
// A combination takes the factor of its shortest-lasting load.
constexpr double loadDurationFactor(LoadKind kind) {
  switch (kind) {
    case LoadKind::dead:
      return 0.9;
    case LoadKind::occupancyLive:
      return 1.0;
    case LoadKind::snow:
      return 1.15;
    case LoadKind::roofLive:
      return 1.25;
  }
  return 0.9;
}

// NDS (2018) 4.3.9: bending members of three or more in a row, spaced not more than 24 in and
// joined by a load-distributing floor, roof or other element, share their load: Fb × 1.15.
inline constexpr double kRepetitiveMemberFactor = 1.15;
inline constexpr double kRepetitiveMaxSpacing = 24.0;  // inches

constexpr double repetitiveMemberFactor(double spacingInches) {
  return spacingInches <= kRepetitiveMaxSpacing ? kRepetitiveMemberFactor : 1.0;
}

}  // namespace tindrel::structure
