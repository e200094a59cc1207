#pragma once
// Text renderings of a materials estimate: the designer's item and quantity table and the
// command line's table, CSV and JSON forms. Groups always come in the order lumber, sheets,
// roofing, trim, hardware, each in its own line order.
#include <optional>
#include <string>
#include <vector>

#include "materials/materials_estimate.h"
#include "model/record.h"

namespace tindrel::materials {

struct MaterialsTableRow {
  std::string item;      // "Item" column
  std::string quantity;  // "Qty" column
};

// One priced line of the estimate as every rendering sees it.
struct EstimateRow {
  const char* group;  // "lumber", "sheets", "roofing", "trim" or "hardware"
  std::string key;    // the map key: lumber size or item name
  MaterialsTableRow shown;
  long long count;
  std::optional<double> unitCost;  // absent for lumber the catalogue does not sell
  std::optional<double> cost;
};

// Every line in group order, each group in its own line order.
std::vector<EstimateRow> estimateRows(const MaterialsEstimate& estimate);

// Money as the renderings write it: 2 decimals.
std::string formatMoney(double amount);

// Lumber "{size} lumber" / "{count} pcs"; sheets name / "{count} sheets"; the other groups
// name / bare count. Prices and the total are not part of this table.
std::vector<MaterialsTableRow> materialsTableRows(const MaterialsEstimate& estimate);

// Aligned columns item, quantity, unit price and cost, money with 2 decimals, and a final
// "Total" line. Lumber the catalogue does not sell shows "-" for its price and cost.
std::string formatEstimateTable(const MaterialsEstimate& estimate);

// Header "group,item,quantity,unit_cost,cost", one row per line, a final "total,,,,<total>".
// Fields holding a comma, a quote or a line break are quoted with inner quotes doubled.
std::string formatEstimateCsv(const MaterialsEstimate& estimate);

// {"lumber": {size: {count, totalLength[, boardsNeeded, stdLength, unitCost, totalCost]}},
//  "sheets"/"roofing"/"trim"/"hardware": {item: {count, cost}}, "totalCost": n}.
// Whole numbers are written without a fraction.
model::Json formatEstimateJson(const MaterialsEstimate& estimate);

}  // namespace tindrel::materials
