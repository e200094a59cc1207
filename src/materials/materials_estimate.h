#pragma once
// The materials estimate: lumber from the cut list, everything else from the design record by
// fixed area and length rules, each line priced from PRICE_CATALOG.
#include <optional>
#include <vector>

#include "engine/framing_result.h"
#include "materials/line_map.h"
#include "model/record.h"

namespace tindrel::materials {

// Present only for a size the lumber catalogue sells.
struct LumberPricing {
  long long boardsNeeded = 0;  // = count
  double stdLength = 0;        // the stock length priced, feet
  double unitCost = 0;         // price per piece
  double totalCost = 0;        // count × unitCost
};

struct LumberLine {
  long long count = 0;     // pieces
  double totalLength = 0;  // feet
  std::optional<LumberPricing> pricing;
};

struct MaterialLine {
  long long count = 0;
  double cost = 0;      // count × unitCost, not rounded
  double unitCost = 0;  // the one price every unit of the line is charged at
};

struct MaterialsEstimate {
  LineMap<LumberLine> lumber;  // keyed by size as the cut list spells it
  LineMap<MaterialLine> sheets;
  LineMap<MaterialLine> roofing;
  LineMap<MaterialLine> trim;
  LineMap<MaterialLine> hardware;
  double totalCost = 0;  // every line cost and every priced lumber totalCost
};

// Pure; never throws. Cut-list entries without a size are skipped; a count below 1 reads as 1
// and a length that is not finite as 0. Quantities are never negative.
MaterialsEstimate calculateMaterials(const std::vector<engine::MemberEntry>& members,
                                     const model::ShedConfig& record);

}  // namespace tindrel::materials
