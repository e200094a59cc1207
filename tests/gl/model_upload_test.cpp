// The renderer keeps its buffers from one model to the next and refills them in place: a model
// that follows others (more objects or fewer, a surface where an outline was) must draw
// exactly what the same model draws in a renderer that never had another.
#include "model/catalog.h"
#include "render_fixture.h"

namespace tindrel::gl {
namespace {

using testing::RenderTest;

class ModelUploadTest : public RenderTest {};

model::ShedConfig largeDesign() {
  model::ShedConfig record = model::DEFAULTS();
  record["WIDTH"] = 16;
  record["DEPTH"] = 24;
  return record;
}

TEST_F(ModelUploadTest, AModelRefilledInPlaceDrawsWhatAFreshRendererDraws) {
  const auto camera = cameraAt(scene::Camera::kInitialPosition, scene::Camera::kInitialTarget);
  const auto small = modelOf(model::DEFAULTS());
  const auto framing = modelOf(largeDesign(), "framing");
  const auto large = modelOf(largeDesign());
  // Without its first object every slot holds the other kind: outlines where surfaces were.
  const std::vector<scene::SceneObject> shifted(small.begin() + 1, small.end());

  // Grown, shrunk, each slot given the other kind of object, and grown again.
  for (const auto* model : {&large, &small, &framing, &shifted, &large}) {
    const QImage reused = draw(*model, camera);
    std::string error;
    std::mt19937 rng(1234);  // the shared renderer's sky and grass
    const auto fresh = PictureRenderer::create(makePictureEnvironment(rng), error);
    ASSERT_NE(fresh, nullptr) << error;
    fresh->uploadModel(*model);
    EXPECT_EQ(reused, fresh->draw(*model, camera, kWidth, kHeight)) << model->size() << " objects";
  }
}

TEST_F(ModelUploadTest, ObjectsPastTheUploadedOnesAreNotDrawn) {
  const auto camera = cameraAt(scene::Camera::kInitialPosition, scene::Camera::kInitialTarget);
  const auto model = modelOf(model::DEFAULTS());
  const QImage empty = draw({}, camera);
  EXPECT_EQ(renderer_->draw(model, camera, kWidth, kHeight), empty);
}

}  // namespace
}  // namespace tindrel::gl
