#include "plans/cover_picture.h"

#include <random>

#include "viewport/camera.h"
#include "viewport/picture_renderer.h"
#include "viewport/scene_assembly.h"

namespace tindrel::plans {

namespace {

// About 140 dots per inch in the cover's box: sharp on paper, and the headless frame stays quick.
constexpr int kWidth = 800, kHeight = 512;
// One fixed sky and grain, so the same design gives the same plans.
constexpr std::uint32_t kPictureSeed = 17;

}  // namespace

QImage renderCoverPicture(const engine::FramingResult& framing, const model::ShedConfig& record,
                          std::string& error) {
  std::mt19937 seeds(kPictureSeed);
  std::mt19937 environmentRng(seeds());
  viewport::SceneState state;
  state.textures = viewport::TextureCache(seeds());
  const std::vector<viewport::SceneObject> meshes = viewport::buildMeshes(framing, record, state);
  viewport::Camera camera;
  viewport::resizeCamera(camera, kWidth, kHeight);
  viewport::fitCameraTarget(camera, meshes);
  auto renderer =
      viewport::PictureRenderer::create(viewport::makePictureEnvironment(environmentRng), error);
  if (!renderer) return {};
  renderer->uploadModel(meshes);
  return renderer->draw(meshes, camera, kWidth, kHeight);
}

}  // namespace tindrel::plans
