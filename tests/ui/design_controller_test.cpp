// Every change of the document rebuilds what the workspace reads from the controller: meshes,
// estimate, selection geometry and heights; a design past the engine's budget is taken back.
#include "ui/design/design_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/framing.h"
#include "loopback/log_capture.h"
#include "loopback/manual_clock.h"
#include "model/catalog.h"
#include "recording_event_sink.h"

namespace tindrel::ui {
namespace {

class DesignControllerTest : public ::testing::Test {
 protected:
  tindrel::testing::ManualClock clock_;
  RecordingEventSink events_;
  DesignDocument document_;
  DesignController controller_{document_, events_, clock_};

  const model::ShedConfig& record() const { return document_.record(); }

  // Eight windows with 100 × 100 muntin grids, the last `cols` wide: far past the budget.
  static model::Edit refusedWindows(int cols = 100) {
    model::Json windows = model::Json::array();
    for (int i = 0; i < 8; ++i) {
      windows.push_back({{"wall", "east"}, {"grid_rows", 100}, {"grid_cols", cols}});
    }
    return model::Edit::set("WINDOWS", windows);
  }
};

TEST_F(DesignControllerTest, AChangeRebuildsFromTheEditedRecord) {
  controller_.start({});
  ASSERT_EQ(controller_.selectionMeta().openings.size(), 1u);
  EXPECT_DOUBLE_EQ(controller_.zEave(), 101.5 / 12);

  document_.apply(model::Edit::set("WIDTH", 12));
  document_.apply(model::Edit::set("WINDOWS", model::Json::array({model::Json{{"wall", "east"}}})));
  const engine::FramingResult expected = engine::buildFraming(record());
  ASSERT_EQ(controller_.memberList().pieces.size(), expected.memberList.pieces.size());
  ASSERT_EQ(controller_.memberList().sheets.size(), expected.memberList.sheets.size());
  for (std::size_t i = 0; i < expected.memberList.sheets.size(); ++i) {
    EXPECT_EQ(controller_.memberList().sheets[i].area, expected.memberList.sheets[i].area) << i;
  }
  EXPECT_TRUE(controller_.framing().envelope.entries.empty()) << "the meshes hold the triangles";
  EXPECT_EQ(controller_.selectionMeta().openings.size(), 2u);
  EXPECT_DOUBLE_EQ(controller_.selectionMeta().walls[0].length, 12);

  // Naming the design changes nothing the engine builds.
  const auto revision = controller_.modelRevision();
  document_.apply(model::nameEdit("Potting shed"));
  EXPECT_EQ(controller_.modelRevision(), revision);
}

TEST_F(DesignControllerTest, ARefusedDesignKeepsTheLastModelAndRecordAndSaysWhyOnce) {
  controller_.start({});
  const model::ShedConfig good = record();
  const std::uint64_t revision = controller_.modelRevision();
  const std::size_t meshCount = controller_.meshes().size();

  tindrel::testing::LogCapture log;
  for (int attempt = 0; attempt < 3; ++attempt) {  // as a slider drag would ask
    document_.apply(refusedWindows(100 - attempt));
  }
  EXPECT_EQ(record(), good);
  EXPECT_EQ(controller_.modelRevision(), revision);
  EXPECT_EQ(controller_.meshes().size(), meshCount);
  ASSERT_EQ(log.warnings().size(), 1);
  EXPECT_TRUE(log.warnings()[0].startsWith(
      "design not rebuilt: too complex to build: 8 windows with muntin grids up to 100 × 100"))
      << log.warnings()[0].toStdString();
  document_.apply(model::Edit::set("WIDTH", 11));
  EXPECT_GT(controller_.modelRevision(), revision) << "the kept record still builds";
}

TEST_F(DesignControllerTest, ARefusedEditIsNotAppliedToTheHistory) {
  controller_.start({});
  tindrel::testing::LogCapture quiet;

  // A discrete edit after an undo: the refusal takes back its step and the redo step returns.
  document_.apply(model::Edit::set("WIDTH", 12));
  ASSERT_TRUE(document_.undo());
  const model::ShedConfig before = record();
  document_.apply(refusedWindows());
  EXPECT_EQ(record(), before);
  EXPECT_EQ(document_.history().undoDepth(), 0u);
  ASSERT_TRUE(document_.canRedo());
  ASSERT_TRUE(document_.redo());
  EXPECT_EQ(record()["WIDTH"], 12);

  // A drag that builds, then goes past the budget: its one step stays and undoes the drag.
  document_.apply(model::Edit::set("DEPTH", 14, model::UndoJoin::sameDrag));
  document_.apply(model::Edit::set("DEPTH", 18, model::UndoJoin::sameDrag));
  model::Edit tooMuch = refusedWindows();
  tooMuch.undo = model::UndoJoin::sameDrag;
  document_.apply(tooMuch);
  EXPECT_EQ(record()["DEPTH"], 18);
  document_.endDrag();
  EXPECT_EQ(document_.history().undoDepth(), 2u);
  ASSERT_TRUE(document_.undo());
  EXPECT_EQ(record()["DEPTH"], before["DEPTH"]);
  EXPECT_EQ(record()["WIDTH"], 12);
}

TEST_F(DesignControllerTest, ARefusedStartupConfigBuildsTheDefaults) {
  model::StartupParams params;
  std::string windows;
  for (int i = 0; i < 8; ++i) {
    windows += std::string(i ? "," : "") + R"({"grid_rows": 100, "grid_cols": 100})";
  }
  params.config = R"({"WIDTH": 12, "WINDOWS": [)" + windows + "]}";
  tindrel::testing::LogCapture quiet;
  controller_.start(params);
  EXPECT_EQ(record(), model::DEFAULTS());
  EXPECT_FALSE(controller_.meshes().empty());
}

}  // namespace
}  // namespace tindrel::ui
