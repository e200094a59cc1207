#include <QImageWriter>
#include <ostream>
#include <random>

#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "gl/frame_timing.h"
#include "gl/picture_renderer.h"
#include "scene/camera.h"
#include "scene/scene_assembly.h"

namespace tindrel::app {

namespace {

scene::Vec3 toVec3(const std::array<double, 3>& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

int runRenderCommand(const model::ShedConfig& record, const RenderOptions& options,
                     std::ostream& err) {
  gl::FrameTiming timing;
  // One generator hands out the seeds of the sky and grass and of the material textures, so
  // a given --seed fixes all of them and each keeps its own independent stream.
  std::mt19937 seeds(options.seed ? *options.seed : std::random_device{}());
  std::mt19937 environmentRng(seeds());

  scene::SceneState state;
  state.textures = scene::TextureCache(seeds());
  state.view = scene::viewModeNamed(options.view);
  for (const std::string& layer : options.hiddenLayers) {
    if (!scene::toggleLayer(state, layer, false)) {
      err << "tindrel: unknown layer '" << layer << "' for --hide (use " << layerNameList()
          << ")\n\n"
          << usageText();
      return kExitUsage;
    }
  }

  const engine::FramingResult framing = engine::buildFraming(record);
  const std::vector<scene::SceneObject> meshes = scene::buildMeshes(framing, record, state);
  timing.mark("model");  // framing, meshes and the material textures they use

  scene::Camera camera;
  scene::resizeCamera(camera, options.width, options.height);
  scene::fitCameraTarget(camera, meshes);
  // --cam wins over the fit: the picture is taken from exactly that place toward exactly
  // that point.
  if (options.cam) {
    camera.position = toVec3(options.cam->position);
    camera.target = toVec3(options.cam->target);
  }

  scene::SceneEnvironment environment = gl::makePictureEnvironment(environmentRng);
  timing.mark("textures");  // sky, grass and logo
  std::string error;
  auto renderer = gl::PictureRenderer::create(std::move(environment), error, &timing);
  if (!renderer) {
    err << "tindrel: cannot draw the picture: " << error << '\n';
    return kExitBadInput;
  }
  renderer->uploadModel(meshes);
  timing.mark("upload");
  const QImage picture = renderer->draw(meshes, camera, options.width, options.height);
  timing.mark("frame");  // includes the first upload of every texture and reading it back
  if (picture.isNull()) {
    err << "tindrel: cannot draw a picture of " << options.width << "x" << options.height
        << " pixels with this OpenGL driver\n";
    return kExitBadInput;
  }

  QImageWriter writer(QString::fromStdString(options.outPath), "png");
  if (!writer.write(picture)) {
    err << "tindrel: cannot write " << options.outPath << ": " << writer.errorString().toStdString()
        << '\n';
    return kExitBadInput;
  }
  timing.mark("write");
  if (gl::FrameTiming::requested()) timing.report(err);
  return kExitOk;
}

}  // namespace tindrel::app
