#pragma once
// The bill of materials as text: a table for people (grouped, each group with its subtotal, the
// total at the bottom), CSV and JSON for programs. `tindrel estimate` prints these.
#include <string>

#include "materials/bill_of_materials.h"
#include "model/record.h"

namespace tindrel::materials {

// "$1,234.56": the currency symbol, thousands separated, two decimals.
std::string moneyText(double amount, const std::string& currency);

// Lines that qualify the total: unpriced items, lumber plans stopped at their budget.
std::vector<std::string> billNotes(const BillOfMaterials& bill);

std::string formatBillTable(const BillOfMaterials& bill);

// Header "group,item,quantity,unit,unit_price,cost,basis"; a first row "currency,SYMBOL,,,,,"
// and a last row "total,,,,,TOTAL,"; numbers bare, two decimals.
std::string formatBillCsv(const BillOfMaterials& bill);

// {"currency", "groups": [{"name", "lines": [{"item", "quantity", "unit", "unitPrice",
//  "cost", "basis"}], "subtotal"}], "total", "unpricedLines", "planBudgetReached",
//  "planFastMethod"}; an unpriced line has null price and cost.
model::Json formatBillJson(const BillOfMaterials& bill);

}  // namespace tindrel::materials
