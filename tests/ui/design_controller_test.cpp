// Every rebuild refreshes what the workspace reads from the controller: meshes, estimate,
// selection geometry and heights.
#include "ui/design_controller.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tindrel::ui
