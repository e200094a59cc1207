#include "materials/estimate_text.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "materials/table_text.h"

namespace tindrel::materials {

namespace {

void appendGroup(const LineMap<MaterialLine>& lines, const char* group, const char* countSuffix,
                 std::vector<EstimateRow>& rows) {
  for (const auto& [name, line] : lines) {
    rows.push_back({group,
                    name,
                    {name, std::to_string(line.count) + countSuffix},
                    line.count,
                    line.unitCost,
                    line.cost});
  }
}

}  // namespace

std::vector<EstimateRow> estimateRows(const MaterialsEstimate& estimate) {
  std::vector<EstimateRow> rows;
  for (const auto& [size, line] : estimate.lumber) {
    EstimateRow row{
        "lumber",   size,         {size + " lumber", std::to_string(line.count) + " pcs"},
        line.count, std::nullopt, std::nullopt};
    if (line.pricing) {
      row.unitCost = line.pricing->unitCost;
      row.cost = line.pricing->totalCost;
    }
    rows.push_back(std::move(row));
  }
  appendGroup(estimate.sheets, "sheets", " sheets", rows);
  appendGroup(estimate.roofing, "roofing", "", rows);
  appendGroup(estimate.trim, "trim", "", rows);
  appendGroup(estimate.hardware, "hardware", "", rows);
  return rows;
}

std::string formatMoney(double amount) {
  return money(amount);
}

namespace {

std::string moneyOrDash(const std::optional<double>& amount) {
  return amount ? formatMoney(*amount) : "-";
}

}  // namespace

std::vector<MaterialsTableRow> materialsTableRows(const MaterialsEstimate& estimate) {
  std::vector<MaterialsTableRow> table;
  for (EstimateRow& row : estimateRows(estimate)) table.push_back(std::move(row.shown));
  return table;
}

std::string formatEstimateTable(const MaterialsEstimate& estimate) {
  struct Cells {
    std::string item, quantity, unitPrice, cost;
  };
  std::vector<Cells> cells = {{"Item", "Qty", "Unit price", "Cost"}};
  for (const EstimateRow& row : estimateRows(estimate)) {
    cells.push_back(
        {row.shown.item, row.shown.quantity, moneyOrDash(row.unitCost), moneyOrDash(row.cost)});
  }
  const Cells total{"Total", "", "", formatMoney(estimate.totalCost)};

  std::size_t itemWidth = 0, quantityWidth = 0, unitWidth = 0, costWidth = 0;
  for (const Cells& c : cells) {
    itemWidth = std::max(itemWidth, c.item.size());
    quantityWidth = std::max(quantityWidth, c.quantity.size());
    unitWidth = std::max(unitWidth, c.unitPrice.size());
    costWidth = std::max(costWidth, c.cost.size());
  }
  costWidth = std::max(costWidth, total.cost.size());

  const auto line = [&](const Cells& c) {
    return padRight(c.item, itemWidth) + "  " + padLeft(c.quantity, quantityWidth) + "  " +
           padLeft(c.unitPrice, unitWidth) + "  " + padLeft(c.cost, costWidth) + "\n";
  };
  std::string text;
  for (const Cells& c : cells) text += line(c);
  text += line(total);
  return text;
}

std::string formatEstimateCsv(const MaterialsEstimate& estimate) {
  std::string text = "group,item,quantity,unit_cost,cost\n";
  for (const EstimateRow& row : estimateRows(estimate)) {
    text += std::string(row.group) + ',' + csvField(row.key) + ',' + std::to_string(row.count) +
            ',' + (row.unitCost ? formatMoney(*row.unitCost) : "") + ',' +
            (row.cost ? formatMoney(*row.cost) : "") + '\n';
  }
  text += "total,,,," + formatMoney(estimate.totalCost) + '\n';
  return text;
}

model::Json formatEstimateJson(const MaterialsEstimate& estimate) {
  model::Json out = model::Json::object();
  model::Json& lumber = out["lumber"] = model::Json::object();
  for (const auto& [size, line] : estimate.lumber) {
    model::Json entry = model::Json::object();
    entry["count"] = line.count;
    entry["totalLength"] = jsonNumber(line.totalLength);
    if (line.pricing) {
      entry["boardsNeeded"] = line.pricing->boardsNeeded;
      entry["stdLength"] = jsonNumber(line.pricing->stdLength);
      entry["unitCost"] = jsonNumber(line.pricing->unitCost);
      entry["totalCost"] = jsonNumber(line.pricing->totalCost);
    }
    lumber[size] = std::move(entry);
  }
  const auto group = [&out](const char* name, const LineMap<MaterialLine>& lines) {
    model::Json& target = out[name] = model::Json::object();
    for (const auto& [item, line] : lines) {
      model::Json entry = model::Json::object();
      entry["count"] = line.count;
      entry["cost"] = jsonNumber(line.cost);
      target[item] = std::move(entry);
    }
  };
  group("sheets", estimate.sheets);
  group("roofing", estimate.roofing);
  group("trim", estimate.trim);
  group("hardware", estimate.hardware);
  out["totalCost"] = jsonNumber(estimate.totalCost);
  return out;
}

}  // namespace tindrel::materials
