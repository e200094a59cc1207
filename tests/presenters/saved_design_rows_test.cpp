#include "presenters/saved_design_rows.h"

#include <gtest/gtest.h>

#include "model/catalog.h"

namespace tindrel::presenters {
namespace {

std::vector<std::string> describe(const std::vector<DesignRow>& rows) {
  std::vector<std::string> out;
  for (const DesignRow& row : rows) {
    out.push_back(row.name + " " + row.dimensions + (row.active ? " current" : "") + " | " +
                  row.tooltip);
  }
  return out;
}

TEST(SavedDesignRows, WithoutAndWithAnActiveDesign) {
  const std::vector<model::SavedDesign> saved = {
      {"a", "Potting shed", model::Json::parse(R"({"WIDTH":8})")},
      {"b", std::nullopt, model::Json::parse(R"({"WIDTH":8,"DEPTH":12})")}};
  model::WorkingShedSnapshot working = model::makeWorkingSnapshot(model::DEFAULTS(), 0);

  EXPECT_EQ(describe(designsDropdownRows(model::DEFAULTS(), {}, std::nullopt, std::nullopt)),
            (std::vector<std::string>{"10x16 Shed 10×16 current | Click name to rename"}));

  const auto rows = designsDropdownRows(model::DEFAULTS(), saved, working, std::string("b"));
  EXPECT_EQ(describe(rows), (std::vector<std::string>{
                                "10x16 Shed 10×16 | Switch to your working shed",
                                "Potting shed 8×? | ",
                                "8x12 Shed 8×12 current | Click name to rename",
                            }));
  EXPECT_EQ(rows[0].kind, DesignRow::Kind::WorkingShed);
  EXPECT_EQ(rows[1].kind, DesignRow::Kind::Saved);
  EXPECT_EQ(rows[2].kind, DesignRow::Kind::ActiveSaved);
  EXPECT_EQ(rows[2].id, "b");

  // A snapshot without a record gives no working-shed row.
  working.config = model::Json();
  EXPECT_EQ(designsDropdownRows(model::DEFAULTS(), saved, working, std::string("a")).size(), 2u);
}

}  // namespace
}  // namespace tindrel::presenters
