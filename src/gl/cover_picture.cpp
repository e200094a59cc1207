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
// Beyond this many triangles in all (some fifteen times the largest catalogue design) the
// picture shows the building's outer surfaces only: software OpenGL takes about a second per
// 60,000 triangles here, and the framing they add is hidden behind the siding and roof anyway.
constexpr std::size_t kFullPictureTriangles = 200'000;

std::size_t triangleCount(const engine::PartMap& map) {
  std::size_t floats = 0;
  for (const engine::PartEntry& entry : map.entries) {
    if (entry.triangles) floats += entry.triangles->size();
  }
  return floats / 9;
}

}  // namespace

QImage renderCoverPicture(const engine::FramingResult& framing, const model::ShedConfig& record,
                          std::string& error) {
  std::mt19937 seeds(kPictureSeed);
  std::mt19937 environmentRng(seeds());
  scene::SceneState state;
  state.textures = scene::TextureCache(seeds());
  // Decided before anything is drawn: a design framed too densely is shown by its surfaces.
  engine::FramingResult shown = framing;
  if (triangleCount(framing.envelope) + triangleCount(framing.framing) > kFullPictureTriangles) {
    shown.framing.entries.clear();
  }
  const std::vector<scene::SceneObject> meshes = scene::buildMeshes(shown, record, state);
  scene::Camera camera;
  scene::resizeCamera(camera, kWidth, kHeight);
  scene::fitCameraTarget(camera, meshes);
  auto renderer = gl::PictureRenderer::create(gl::makePictureEnvironment(environmentRng), error);
  if (!renderer) return {};
  renderer->uploadModel(meshes);
  return renderer->draw(meshes, camera, kWidth, kHeight);
}

}  // namespace tindrel::gl
