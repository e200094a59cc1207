#include "gl/cover_picture.h"

#include <random>

#include "gl/picture_renderer.h"
#include "scene/camera.h"
#include "scene/scene_assembly.h"

namespace tindrel::gl {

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
  scene::SceneState state;
  state.textures = scene::TextureCache(seeds());
  const std::vector<scene::SceneObject> meshes = scene::buildMeshes(framing, record, state);
  scene::Camera camera;
  scene::resizeCamera(camera, kWidth, kHeight);
  scene::fitCameraTarget(camera, meshes);
  auto renderer = gl::PictureRenderer::create(gl::makePictureEnvironment(environmentRng), error);
  if (!renderer) return {};
  renderer->uploadModel(meshes);
  return renderer->draw(meshes, camera, kWidth, kHeight);
}

}  // namespace tindrel::gl
