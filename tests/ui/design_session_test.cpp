// Every rebuild refreshes what the workspace reads from the session: meshes, estimate,
// selection geometry and heights.
#include "ui/design_session.h"

#include <gtest/gtest.h>

#include "engine/framing.h"
#include "materials/materials_estimate.h"
#include "model/catalog.h"

namespace tindrel::ui {
namespace {

TEST(DesignSession, ARebuildPricesAndMeasuresTheEditedRecord) {
  DesignSession session;
  session.start({});
  EXPECT_NEAR(session.estimate().totalCost, 1738.86, 0.005);
  ASSERT_EQ(session.selectionMeta().openings.size(), 1u);
  EXPECT_DOUBLE_EQ(session.zEave(), 101.5 / 12);

  session.currentConfig()["WIDTH"] = 12;
  session.currentConfig()["WINDOWS"].push_back({{"wall", "east"}});
  session.render();
  const engine::FramingResult expected = engine::buildFraming(session.currentConfig());
  EXPECT_DOUBLE_EQ(
      session.estimate().totalCost,
      materials::calculateMaterials(expected.members, session.currentConfig()).totalCost);
  EXPECT_EQ(session.selectionMeta().openings.size(), 2u);
  EXPECT_DOUBLE_EQ(session.selectionMeta().walls[0].length, 12);
}

TEST(DesignSession, ARefusedRebuildKeepsTheLastModelAndRecordAndSaysWhyOnce) {
  DesignSession session;
  session.start({});
  const model::ShedConfig good = session.currentConfig();
  const std::uint64_t revision = session.modelRevision();
  const std::size_t meshCount = session.meshes().size();

  std::vector<std::string> warnings;
  static std::vector<std::string>* sink = nullptr;
  sink = &warnings;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        sink->push_back(text.toStdString());
      });
  for (int attempt = 0; attempt < 3; ++attempt) {  // as a slider drag would ask
    session.currentConfig()["WINDOWS"] = model::Json::array();
    for (int i = 0; i < 8; ++i) {
      session.currentConfig()["WINDOWS"].push_back(
          {{"wall", "east"}, {"grid_rows", 100}, {"grid_cols", 100 - attempt}});
    }
    EXPECT_FALSE(session.render());
  }
  qInstallMessageHandler(previous);

  EXPECT_EQ(session.currentConfig(), good);
  EXPECT_EQ(session.modelRevision(), revision);
  EXPECT_EQ(session.meshes().size(), meshCount);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("design not rebuilt: too complex to build: 8 windows with muntin "
                              "grids up to 100 × 100",
                              0),
            0u)
      << warnings[0];
  EXPECT_TRUE(session.render()) << "the kept record still builds";
}

TEST(DesignSession, ARefusedStartupConfigBuildsTheDefaults) {
  model::StartupParams params;
  std::string windows;
  for (int i = 0; i < 8; ++i) {
    windows += std::string(i ? "," : "") + R"({"grid_rows": 100, "grid_cols": 100})";
  }
  params.config = R"({"WIDTH": 12, "WINDOWS": [)" + windows + "]}";
  DesignSession session;
  session.start(params);
  EXPECT_EQ(session.currentConfig(), model::DEFAULTS());
  EXPECT_FALSE(session.meshes().empty());
}

}  // namespace
}  // namespace tindrel::ui
