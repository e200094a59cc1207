// Every rebuild refreshes what the workspace reads from the controller: meshes, estimate,
// selection geometry and heights.
#include "ui/design/design_controller.h"

#include <gtest/gtest.h>

#include <QtGlobal>
#include <string>
#include <vector>

#include "engine/framing.h"
#include "materials/materials_estimate.h"
#include "model/catalog.h"
#include "recording_event_sink.h"

namespace tindrel::ui {
namespace {

TEST(DesignController, ARebuildPricesAndMeasuresTheEditedRecord) {
  RecordingEventSink events;
  DesignController controller(events);
  controller.start({});
  EXPECT_NEAR(controller.estimate().totalCost, 1738.86, 0.005);
  ASSERT_EQ(controller.selectionMeta().openings.size(), 1u);
  EXPECT_DOUBLE_EQ(controller.zEave(), 101.5 / 12);

  controller.currentConfig()["WIDTH"] = 12;
  controller.currentConfig()["WINDOWS"].push_back({{"wall", "east"}});
  controller.render();
  const engine::FramingResult expected = engine::buildFraming(controller.currentConfig());
  EXPECT_DOUBLE_EQ(
      controller.estimate().totalCost,
      materials::calculateMaterials(expected.members, controller.currentConfig()).totalCost);
  EXPECT_EQ(controller.selectionMeta().openings.size(), 2u);
  EXPECT_DOUBLE_EQ(controller.selectionMeta().walls[0].length, 12);
}

TEST(DesignController, ARefusedRebuildKeepsTheLastModelAndRecordAndSaysWhyOnce) {
  RecordingEventSink events;
  DesignController controller(events);
  controller.start({});
  const model::ShedConfig good = controller.currentConfig();
  const std::uint64_t revision = controller.modelRevision();
  const std::size_t meshCount = controller.meshes().size();

  std::vector<std::string> warnings;
  static std::vector<std::string>* sink = nullptr;
  sink = &warnings;
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        sink->push_back(text.toStdString());
      });
  for (int attempt = 0; attempt < 3; ++attempt) {  // as a slider drag would ask
    controller.currentConfig()["WINDOWS"] = model::Json::array();
    for (int i = 0; i < 8; ++i) {
      controller.currentConfig()["WINDOWS"].push_back(
          {{"wall", "east"}, {"grid_rows", 100}, {"grid_cols", 100 - attempt}});
    }
    EXPECT_FALSE(controller.render());
  }
  qInstallMessageHandler(previous);

  EXPECT_EQ(controller.currentConfig(), good);
  EXPECT_EQ(controller.modelRevision(), revision);
  EXPECT_EQ(controller.meshes().size(), meshCount);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("design not rebuilt: too complex to build: 8 windows with muntin "
                              "grids up to 100 × 100",
                              0),
            0u)
      << warnings[0];
  EXPECT_TRUE(controller.render()) << "the kept record still builds";
}

// Eight windows with 100 × 100 muntin grids: far past the build budget.
void addRefusedWindows(model::ShedConfig& record) {
  for (int i = 0; i < 8; ++i) {
    record["WINDOWS"].push_back({{"wall", "east"}, {"grid_rows", 100}, {"grid_cols", 100}});
  }
}

TEST(DesignController, ARefusedEditIsNotAppliedToTheHistory) {
  RecordingEventSink events;
  DesignController controller(events);
  controller.start({});
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

  // A discrete edit after an undo: the refusal takes back its step and the redo step returns.
  controller.setParam("WIDTH", 12);
  controller.endEdit();
  ASSERT_TRUE(controller.doUndo());
  const model::ShedConfig before = controller.currentConfig();
  controller.snapshot();
  addRefusedWindows(controller.currentConfig());
  EXPECT_FALSE(controller.render());
  EXPECT_EQ(controller.currentConfig(), before);
  EXPECT_EQ(controller.history().undoDepth(), 0u);
  ASSERT_TRUE(controller.canRedo());
  ASSERT_TRUE(controller.doRedo());
  EXPECT_EQ(controller.currentConfig()["WIDTH"], 12);

  // A drag that builds, then goes past the budget: its one step stays and undoes the drag.
  controller.setParam("DEPTH", 14);
  controller.setParam("DEPTH", 18);
  controller.beginEdit();
  addRefusedWindows(controller.currentConfig());
  EXPECT_FALSE(controller.render());
  EXPECT_EQ(controller.currentConfig()["DEPTH"], 18);
  controller.endEdit();
  EXPECT_EQ(controller.history().undoDepth(), 2u);
  ASSERT_TRUE(controller.doUndo());
  EXPECT_EQ(controller.currentConfig()["DEPTH"], before["DEPTH"]);
  EXPECT_EQ(controller.currentConfig()["WIDTH"], 12);
  qInstallMessageHandler(previous);
}

TEST(DesignController, ARefusedStartupConfigBuildsTheDefaults) {
  model::StartupParams params;
  std::string windows;
  for (int i = 0; i < 8; ++i) {
    windows += std::string(i ? "," : "") + R"({"grid_rows": 100, "grid_cols": 100})";
  }
  params.config = R"({"WIDTH": 12, "WINDOWS": [)" + windows + "]}";
  RecordingEventSink events;
  DesignController controller(events);
  controller.start(params);
  EXPECT_EQ(controller.currentConfig(), model::DEFAULTS());
  EXPECT_FALSE(controller.meshes().empty());
}

}  // namespace
}  // namespace tindrel::ui
