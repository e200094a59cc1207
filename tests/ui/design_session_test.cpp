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

}  // namespace
}  // namespace tindrel::ui
