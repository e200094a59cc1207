#include "presenters/design_summary.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::presenters {
namespace {

// A row as one line: boxed values in [brackets], swatches as {hex}.
std::string rowText(const SummaryRow& row) {
  std::string text = row.label + ": ";
  for (const SummaryPiece& piece : row.pieces) {
    switch (piece.kind) {
      case SummaryPiece::Kind::Boxed:
        text += "[" + piece.text + "]";
        break;
      case SummaryPiece::Kind::Swatch:
        text += "{" + piece.text + "} ";
        break;
      case SummaryPiece::Kind::Text:
        text += piece.text;
        break;
    }
  }
  return text;
}

std::vector<std::string> rowTexts(const model::ShedConfig& record, model::Units units) {
  std::vector<std::string> texts;
  for (const SummaryRow& row : specsSummaryRows(record, units)) texts.push_back(rowText(row));
  return texts;
}

TEST(SpecsSummary, DefaultDesignInFeet) {
  EXPECT_EQ(rowTexts(model::DEFAULTS(), model::Units::Feet),
            (std::vector<std::string>{
                "Dimensions: [10ft] × [16ft] × [7.5ft]",
                "Square Footage: 160 ft²",
                "Roof: Gable · [5/12]",
                "Overhangs: eave [1ft] · rake [0.5ft]",
                "Stud Spacing: 16\" O.C.",
                "Siding: T1-11",
                "Siding Color: {#c4b59c} Accessible Beige (SW 7036)",
                "Shingle Color: {#2a2a2a} Charcoal",
                "Trim Color: {#f5f5f0} Pure White (SW 7005)",
            }));
}

TEST(SpecsSummary, MetresChangeAreaAndStudSpacingOnly) {
  const auto rows = rowTexts(model::DEFAULTS(), model::Units::Metres);
  EXPECT_EQ(rows[0], "Dimensions: [10ft] × [16ft] × [7.5ft]");
  EXPECT_EQ(rows[1], "Area: 14.9 m²");
  EXPECT_EQ(rows[4], "Stud Spacing: 406 mm O.C.");
  // Inches leave the summary in feet.
  EXPECT_EQ(rowTexts(model::DEFAULTS(), model::Units::Inches)[1], "Square Footage: 160 ft²");
}

TEST(SpecsSummary, BoxedValuesCarryTheirKeyAndAccessibleName) {
  model::ShedConfig record = model::DEFAULTS();
  record.erase("OVERHANG_RAKE");  // absent: the catalogue minimum
  record["OVERHANG_EAVE"] = 0;    // an explicit 0 stays 0
  std::vector<std::string> boxes;
  for (const SummaryRow& row : specsSummaryRows(record, model::Units::Feet)) {
    for (const SummaryPiece& piece : row.pieces) {
      if (piece.kind == SummaryPiece::Kind::Boxed)
        boxes.push_back(piece.key + "=" + piece.accessibleName);
    }
  }
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "WIDTH=Width 10ft", "DEPTH=Depth 16ft", "WALL_HEIGHT=Wall Height 7.5ft",
                       "ROOF_PITCH=Roof Pitch 5/12", "OVERHANG_EAVE=Eave Overhang 0ft",
                       "OVERHANG_RAKE=Rake Overhang 0ft"}));
}

TEST(SpecsSummary, SidingLabelsColoursAndRoofType) {
  model::ShedConfig record = model::DEFAULTS();
  record["SIDING"] = "lp_smartside";
  record["ROOF_TYPE"] = "shed";
  record["SIDING_COLOR"] = "#2C3A4A";  // preset matching ignores letter case
  record["SHINGLE_COLOR"] = "#123456";
  record["TRIM_COLOR"] = "#ece9e0";
  const auto rows = specsSummaryRows(record, model::Units::Feet);
  EXPECT_EQ(rowText(rows[2]), "Roof: Shed · [5/12]");
  EXPECT_EQ(rowText(rows[5]), "Siding: LP SmartSide");
  EXPECT_EQ(rowText(rows[6]), "Siding Color: {#2C3A4A} Naval (SW 6244)");
  EXPECT_EQ(rowText(rows[7]), "Shingle Color: {#123456} Custom");
  EXPECT_EQ(rowText(rows[8]), "Trim Color: {#ece9e0} Snowbound (SW 7004)");
  EXPECT_EQ(rows[6].colorKind, "siding");
  EXPECT_EQ(rows[7].colorKind, "shingle");
  EXPECT_EQ(rows[8].colorKind, "trim");
  EXPECT_TRUE(rows[0].colorKind.empty());

  record["SIDING"] = "t1-11";
  EXPECT_EQ(rowText(specsSummaryRows(record, model::Units::Feet)[5]), "Siding: T1-11 Wood");
  record["SIDING"] = "";
  EXPECT_EQ(rowText(specsSummaryRows(record, model::Units::Feet)[5]), "Siding: T1-11");
}

TEST(SpecsSummary, SignatureFollowsShownKeysNameRidgeAndUnitsOnly) {
  const model::ShedConfig base = model::DEFAULTS();
  const std::string signature = specsSummarySignature(base, model::Units::Feet);
  EXPECT_NE(specsSummarySignature(base, model::Units::Metres), signature);
  for (const char* key : {"WIDTH", "RIDGE_POSITION", "NAME", "TRIM_COLOR", "STUD_SPACING"}) {
    model::ShedConfig changed = base;
    changed[key] = key == std::string("NAME") || key == std::string("TRIM_COLOR")
                       ? model::Json("#aaaaaa")
                       : model::Json(0.75);
    EXPECT_NE(specsSummarySignature(changed, model::Units::Feet), signature) << key;
  }
  model::ShedConfig unrelated = base;
  unrelated["RAFTER_SIZE"] = "2x8";
  unrelated["DOORS"] = model::Json::array();
  EXPECT_EQ(specsSummarySignature(unrelated, model::Units::Feet), signature);
}

}  // namespace
}  // namespace tindrel::presenters
