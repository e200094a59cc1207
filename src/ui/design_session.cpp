#include "ui/design_session.h"

#include "engine/framing.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::ui {

DesignSession::DesignSession() : currentConfig_(model::DEFAULTS()) {}

std::vector<std::string> DesignSession::applyStartup(const model::StartupParams& params) {
  model::StartupState state = model::applyStartupParams(params);
  model::replaceConfig(currentConfig_, state.record);
  scene_.currentView = state.view;
  currentTemplate_ = state.currentTemplate;
  if (state.camera) {
    // The first rebuild re-aims the camera at the model; the position stays as given.
    camera_.position = {state.camera->position[0], state.camera->position[1],
                        state.camera->position[2]};
    camera_.target = {state.camera->target[0], state.camera->target[1], state.camera->target[2]};
  }
  return std::move(state.warnings);
}

void DesignSession::render() {
  // The old model goes before the engine is asked for the new one.
  meshes_.clear();
  const engine::FramingResult result = engine::buildFraming(currentConfig_);
  meshes_ = viewport::buildMeshes(result, currentConfig_, scene_);
  viewport::fitCameraTarget(camera_, meshes_);
  if (applySidebarViewOffset) applySidebarViewOffset();
  zEave_ = result.zEave;
  zRidge_ = result.zRidge;
  ++modelRevision_;
}

void DesignSession::setView(const std::string& view) {
  viewport::setView(scene_, view);
  render();
}

bool DesignSession::toggleLayer(const std::string& layer, bool enabled) {
  if (!viewport::toggleLayer(scene_, layer, enabled)) return false;
  viewport::applyLayerVisibility(meshes_, currentConfig_, scene_.layerEnabled);
  return true;
}

}  // namespace tindrel::ui
