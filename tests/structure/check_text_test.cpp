// What the check prints: lengths in feet and inches, the table's rows, the window's line and
// the loads listed on the plans.
#include "structure/check_text.h"

#include <gtest/gtest.h>

#include "model/catalog.h"
#include "structure/length_text.h"

namespace tindrel::structure {
namespace {

TEST(LengthText, FeetAndInchesToTheNearestInch) {
  struct Case {
    double inches;
    const char* ascii;
    const char* primes;
  };
  for (const Case c :
       {Case{135.4, "11'-3\"", "11\u2032-3\u2033"}, Case{143.6, "12'-0\"", "12\u2032-0\u2033"},
        Case{0, "0'-0\"", "0\u2032-0\u2033"}, Case{11.5, "1'-0\"", "1\u2032-0\u2033"},
        Case{kNoLimit, "no limit", "no limit"}}) {
    EXPECT_EQ(feetInches(c.inches), c.ascii) << c.inches;
    EXPECT_EQ(feetInches(c.inches, Marks::primes), c.primes) << c.inches;
  }
  for (const auto& [inches, text] :
       {std::pair{0.5, "1/2\""}, std::pair{0.75, "3/4\""}, std::pair{0.46875, "15/32\""},
        std::pair{1.125, "1 1/8\""}, std::pair{1.0, "1\""}}) {
    EXPECT_EQ(fractionOfInch(inches), text) << inches;
  }
}

TEST(CheckText, TableRowsJsonAndSummaryOfTheDefaultDesign) {
  const StructureCheck check = checkStructure(model::DEFAULTS());
  const std::string table = checkTable(check);
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "Structure check: Spruce-Pine-Fir No. 2, ground snow 0 psf, roof dead 10 psf, floor "
            "live 50 psf");
  EXPECT_NE(table.find("Ridge gussets"), std::string::npos);
  EXPECT_NE(table.find("1/2\" plywood"), std::string::npos);
  EXPECT_EQ(table.substr(table.rfind('\n', table.size() - 2) + 1), "All 6 member groups pass.\n");

  // The same rows for the window's tab, in its marks.
  const std::vector<CheckTableRow> rows = checkTableRows(check, Marks::primes);
  ASSERT_EQ(rows.size(), check.members.size() + 1);
  EXPECT_EQ(rows[0][0], "Member");
  EXPECT_EQ(rows[1][3], feetInches(check.members[0].spanInches, Marks::primes));
  EXPECT_EQ(rows[1][2], "16\u2033");

  const model::Json json = checkJson(check);
  EXPECT_EQ(json["pass"], true);
  ASSERT_EQ(json["members"].size(), 6u);
  const model::Json& rafters = json["members"][0];
  for (const char* key : {"member", "part", "size", "spacing_inches", "span_inches",
                          "allowed_span_inches", "governs", "use_percent", "pass", "region"}) {
    EXPECT_TRUE(rafters.contains(key)) << key;
  }
  EXPECT_EQ(rafters["spacing_inches"], 16);
  EXPECT_TRUE(json["members"][5]["spacing_inches"].is_null());  // a header stands alone
  EXPECT_EQ(json["loads"]["deflection_limits"]["rafters"], 180);

  // The worst group of the default design, in the window's marks.
  const MemberCheck& worst = *worstMember(check);
  const std::string line = summaryLine(check);
  EXPECT_EQ(line.find(worst.member.substr(0, worst.member.find(','))), 0u) << line;
  EXPECT_NE(line.find("\u2032-"), std::string::npos) << line;
}

TEST(CheckText, LoadsForThePlansEndWithTheDisclaimer) {
  model::Json record = model::DEFAULTS();
  record["GROUND_SNOW_LOAD"] = 40;
  const std::vector<std::string> lines = assumedLoadLines(checkStructure(record).loads);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), kNotAnEngineersDesign);
  const auto has = [&](const std::string& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(has("Roof west slope, pitch 5/12: snow 33.6 psf, roof live 19 psf"));
  EXPECT_TRUE(has("Deflection limits: rafters L/180, floor joists L/360, headers L/240"));
}

}  // namespace
}  // namespace tindrel::structure
