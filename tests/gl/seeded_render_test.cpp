// Seeded pictures against the same pictures drawn by the renderer before its frame was made
// cheaper (`tindrel render --seed N --size 360x240`, kept in data/): a faster frame may move a
// few pixels by a rounding step, never change what the picture shows. Allowed: at most 10 % of
// the pixels differ, none by more than 3 of 255 in any channel.
#include <QImage>
#include <algorithm>
#include <random>
#include <string>

#include "engine/framing.h"
#include "gl/picture_renderer.h"
#include "model/catalog.h"
#include "model/config_ops.h"
#include "render_fixture.h"
#include "scene/scene_assembly.h"

namespace tindrel::gl {
namespace {

struct Difference {
  int largest = 0;        // the largest change of one channel, of 255
  double pixelShare = 0;  // the share of pixels with any change
};

Difference differenceOf(const QImage& a, const QImage& b) {
  Difference d;
  long changed = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const int step = testing::colorDistance(a.pixelColor(x, y), b.pixelColor(x, y));
      d.largest = std::max(d.largest, step);
      changed += step > 0;
    }
  }
  d.pixelShare = static_cast<double>(changed) / (static_cast<double>(a.width()) * a.height());
  return d;
}

struct SeededPicture {
  const char* file;
  const char* templateId;  // the default design when empty
  const char* view;
  std::uint32_t seed;
};

// As `tindrel render --seed` draws them: one generator seeds the sky and grass, then the
// material textures; the camera fits the model.
QImage drawSeeded(const SeededPicture& picture, int width, int height, std::string& error) {
  model::ShedConfig record = model::DEFAULTS();
  if (*picture.templateId != '\0')
    record = model::mergeConfig(model::findTemplate(picture.templateId)->values);
  std::mt19937 seeds(picture.seed);
  std::mt19937 environmentRng(seeds());
  scene::SceneState state;
  state.textures = scene::TextureCache(seeds());
  state.view = scene::viewModeNamed(picture.view);
  const auto meshes = scene::buildMeshes(engine::buildFraming(record), record, state);
  scene::Camera camera;
  scene::resizeCamera(camera, width, height);
  scene::fitCameraTarget(camera, meshes);
  auto renderer = PictureRenderer::create(makePictureEnvironment(environmentRng), error);
  if (!renderer) return {};
  renderer->uploadModel(meshes);
  return renderer->draw(meshes, camera, width, height);
}

TEST(SeededRender, PicturesStayWithinARoundingStepOfTheEarlierRenderer) {
  const SeededPicture pictures[] = {
      {"seed7_default.png", "", "envelope", 7},
      {"seed11_large_barn.png", "large-barn", "envelope", 11},
      {"seed3_workshop_framing.png", "workshop", "framing", 3},
  };
  for (const SeededPicture& picture : pictures) {
    const QImage before(QString(TINDREL_SOURCE_DIR "/tests/gl/data/") + picture.file);
    ASSERT_FALSE(before.isNull()) << picture.file;
    std::string error;
    const QImage after = drawSeeded(picture, before.width(), before.height(), error);
    ASSERT_FALSE(after.isNull()) << error;
    const Difference d = differenceOf(before, after);
    EXPECT_LE(d.largest, 3) << picture.file;
    EXPECT_LE(d.pixelShare, 0.10) << picture.file;
    // Written out where a failure can be looked at.
    if (d.largest > 3 || d.pixelShare > 0.10) after.save(QString("after_") + picture.file);
    RecordProperty(picture.file, std::to_string(d.largest) + " at most, " +
                                     std::to_string(d.pixelShare * 100) + " % of pixels");
  }
}

}  // namespace
}  // namespace tindrel::gl
