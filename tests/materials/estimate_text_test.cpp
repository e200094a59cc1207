#include "materials/estimate_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "materials/estimate_fixtures.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::materials {
namespace {

using model::Json;

std::vector<std::string> linesOfText(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<engine::MemberEntry> membersWithUnknownSize() {
  std::vector<engine::MemberEntry> members = defaultMembers();
  members.push_back({"post", "6x6", 10, 1});
  return members;
}

TEST(MaterialsTable, DefaultDesignRowsGroupByGroup) {
  const MaterialsEstimate e = calculateMaterials(defaultMembers(), model::DEFAULTS());
  std::vector<std::pair<std::string, std::string>> rows;
  for (const MaterialsTableRow& row : materialsTableRows(e))
    rows.emplace_back(row.item, row.quantity);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                      {"4x6 lumber", "3 pcs"},
                      {"2x8 lumber", "11 pcs"},
                      {"Roof sheathing (OSB 7/16)", "6 sheets"},
                      {"Subfloor (3/4 plywood)", "5 sheets"},
                      {"Siding (T1-11)", "13 sheets"},
                      {"Shingles (bundles)", "6"},
                      {"Drip edge (10ft)", "6"},
                      {"Felt underlayment", "1"},
                      {"Fascia 1x8x16", "4"},
                      {"Soffit 1x6x16", "6"},
                      {"Corner boards 1x4x8", "8"},
                      {"Door trim 1x4x8", "2"},
                      {"Door panel trim 1x4x8", "3"},
                      {"T-hinge set (3 per leaf)", "1"},
                      {"T-handle latch w/lock", "1"},
                      {"Joist hangers", "12"},
                      {"Hurricane ties", "24"},
                      {"16d nails (5lb box)", "3"},
                      {"3\" screws (5lb box)", "2"},
                  }));
}

TEST(EstimateCsv, EveryLineWithQuotedNamesAndTheTotal) {
  const Json record = model::mergeConfig(Json::object(), {{"SIDING", "cedar, \"rough\""}});
  const std::string csv = formatEstimateCsv(calculateMaterials(membersWithUnknownSize(), record));
  EXPECT_EQ(csv,
            "group,item,quantity,unit_cost,cost\n"
            "lumber,4x6,3,22.98,68.94\n"
            "lumber,2x8,11,15.98,175.78\n"
            "lumber,6x6,1,,\n"
            "sheets,Wall sheathing (OSB 7/16),13,12.98,168.74\n"
            "sheets,Roof sheathing (OSB 7/16),6,12.98,77.88\n"
            "sheets,Subfloor (3/4 plywood),5,42.98,214.90\n"
            "sheets,\"Siding (cedar, \"\"rough\"\")\",13,32.98,428.74\n"
            "roofing,Shingles (bundles),6,32.98,197.88\n"
            "roofing,Drip edge (10ft),6,5.98,35.88\n"
            "roofing,Felt underlayment,1,22.98,22.98\n"
            "trim,Fascia 1x8x16,4,31.98,127.92\n"
            "trim,Soffit 1x6x16,6,23.98,143.88\n"
            "trim,Corner boards 1x4x8,8,6.98,55.84\n"
            "trim,Door trim 1x4x8,2,6.98,13.96\n"
            "trim,Door panel trim 1x4x8,3,6.98,20.94\n"
            "hardware,T-hinge set (3 per leaf),1,12.98,12.98\n"
            "hardware,T-handle latch w/lock,1,14.98,14.98\n"
            "hardware,Joist hangers,12,1.28,15.36\n"
            "hardware,Hurricane ties,24,1.38,33.12\n"
            "hardware,16d nails (5lb box),3,12.98,38.94\n"
            "hardware,\"3\"\" screws (5lb box)\",2,18.98,37.96\n"
            "total,,,,1907.60\n");
}

TEST(EstimateCsv, LineBreakInAnItemNameStaysInsideOneQuotedField) {
  const Json record = model::mergeConfig(Json::object(), {{"SIDING", "board\nand batten"}});
  const std::string csv = formatEstimateCsv(calculateMaterials({}, record));
  EXPECT_NE(csv.find("sheets,\"Siding (board\nand batten)\",13,"), std::string::npos);
}

TEST(EstimateTable, AlignedColumnsWithPricesAndAFinalTotal) {
  const std::string table =
      formatEstimateTable(calculateMaterials(membersWithUnknownSize(), model::DEFAULTS()));
  const std::vector<std::string> lines = linesOfText(table);
  ASSERT_EQ(lines.size(), 1 + 3 + 17 + 1u);  // header, lumber, other lines, total
  for (const std::string& line : lines) EXPECT_EQ(line.size(), lines.front().size()) << line;

  EXPECT_TRUE(std::regex_match(lines[0], std::regex("Item +Qty +Unit price +Cost")));
  EXPECT_TRUE(std::regex_match(lines[1], std::regex("4x6 lumber +3 pcs +22\\.98 +68\\.94")));
  EXPECT_TRUE(std::regex_match(lines[3], std::regex("6x6 lumber +1 pcs +- +-")));
  EXPECT_TRUE(
      std::regex_match(lines[6], std::regex("Siding \\(T1-11\\) +13 sheets +32\\.98 +428\\.74")));
  EXPECT_TRUE(std::regex_match(lines.back(), std::regex("Total +1738\\.86")));
}

TEST(EstimateJson, GroupsInOrderWithLumberPricingOnlyForCataloguedSizes) {
  const Json j =
      formatEstimateJson(calculateMaterials(membersWithUnknownSize(), model::DEFAULTS()));

  std::vector<std::string> keys;
  for (const auto& [key, value] : j.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"lumber", "sheets", "roofing", "trim", "hardware",
                                            "totalCost"}));

  const Json& skids = j["lumber"]["4x6"];
  std::vector<std::string> skidKeys;
  for (const auto& [key, value] : skids.items()) skidKeys.push_back(key);
  EXPECT_EQ(skidKeys, (std::vector<std::string>{"count", "totalLength", "boardsNeeded", "stdLength",
                                                "unitCost", "totalCost"}));
  EXPECT_EQ(skids["count"].dump(), "3");
  EXPECT_EQ(skids["totalLength"].dump(), "47.625");
  EXPECT_EQ(skids["stdLength"].dump(), "12");  // whole numbers without a fraction
  EXPECT_NEAR(skids["totalCost"].get<double>(), 68.94, 1e-9);

  EXPECT_EQ(j["lumber"]["6x6"].dump(), R"({"count":1,"totalLength":10})");
  EXPECT_EQ(j["sheets"]["Subfloor (3/4 plywood)"]["count"], 5);
  EXPECT_NEAR(j["sheets"]["Subfloor (3/4 plywood)"]["cost"].get<double>(), 214.9, 1e-9);
  EXPECT_EQ(j["hardware"]["3\" screws (5lb box)"]["count"], 2);
  EXPECT_NEAR(j["totalCost"].get<double>(), 1738.86, 0.005);
}

TEST(EstimateJson, EmptyGroupsStayPresent) {
  const Json j = formatEstimateJson(calculateMaterials({}, model::DEFAULTS()));
  EXPECT_EQ(j["lumber"], Json::object());
  EXPECT_EQ(j.size(), 6u);
}

}  // namespace
}  // namespace tindrel::materials
