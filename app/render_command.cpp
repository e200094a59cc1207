#include <QImageWriter>
#include <ostream>
#include <random>

#include "commands.h"
#include "engine/framing.h"
#include "exit_status.h"
#include "viewport/camera.h"
#include "viewport/picture_renderer.h"
#include "viewport/scene_assembly.h"

namespace tindrel::app {

namespace {

viewport::Vec3 toVec3(const std::array<double, 3>& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

int runRenderCommand(const model::ShedConfig& record, const RenderOptions& options,
                     std::ostream& err) {
  viewport::SceneState state;
  state.currentView = options.view;
  for (const std::string& layer : options.hiddenLayers) {
    if (!viewport::toggleLayer(state, layer, false)) {
      err << "tindrel: unknown layer '" << layer << "' for --hide (use " << layerNameList()
          << ")\n\n"
          << usageText();
      return kExitUsage;
    }
  }

  const engine::FramingResult framing = engine::buildFraming(record);
  const std::vector<viewport::SceneObject> meshes = viewport::buildMeshes(framing, record, state);

  viewport::Camera camera;
  viewport::resizeCamera(camera, options.width, options.height);
  viewport::fitCameraTarget(camera, meshes);
  // --cam wins over the fit: the picture is taken from exactly that place toward exactly
  // that point.
  if (options.cam) {
    camera.position = toVec3(options.cam->position);
    camera.target = toVec3(options.cam->target);
  }

  std::random_device seed;
  std::mt19937 rng(seed());
  std::string error;
  auto renderer = viewport::PictureRenderer::create(viewport::makePictureEnvironment(rng), error);
  if (!renderer) {
    err << "tindrel: cannot draw the picture: " << error << '\n';
    return kExitBadInput;
  }
  renderer->uploadModel(meshes);
  const QImage picture = renderer->draw(meshes, camera, options.width, options.height);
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
  return kExitOk;
}

}  // namespace tindrel::app
