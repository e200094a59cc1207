#include "ui/design_session.h"

#include <QtGlobal>

#include "engine/framing.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::ui {

namespace {
viewport::Vec3 toVec3(const std::array<double, 3>& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

DesignSession::DesignSession() : currentConfig_(model::DEFAULTS()) {}

void DesignSession::start(const model::StartupParams& params) {
  const model::StartupState state = model::applyStartupParams(params);
  for (const std::string& warning : state.warnings) qWarning("%s", warning.c_str());
  model::replaceConfig(currentConfig_, state.record);
  scene_.currentView = state.view;
  currentTemplate_ = state.currentTemplate;
  render();
  if (state.camera) {
    camera_.position = toVec3(state.camera->position);
    camera_.target = toVec3(state.camera->target);
    pictureChanged();
  }
}

void DesignSession::render() {
  const engine::FramingResult result = engine::buildFraming(currentConfig_);
  viewport::buildMeshes(result, currentConfig_, scene_, meshes_);  // refilled in place
  estimate_ = materials::calculateMaterials(result.members, currentConfig_);
  viewport::fitCameraTarget(camera_, meshes_);
  if (applySidebarViewOffset) applySidebarViewOffset();
  selectionMeta_ = result.selectionMeta;
  zEave_ = result.zEave;
  zRidge_ = result.zRidge;
  ++modelRevision_;
  pictureChanged();
}

void DesignSession::setView(const std::string& view) {
  viewport::setView(scene_, view);
  render();
}

bool DesignSession::toggleLayer(const std::string& layer, bool enabled) {
  if (!viewport::toggleLayer(scene_, layer, enabled)) return false;
  viewport::applyLayerVisibility(meshes_, currentConfig_, scene_.layerEnabled);
  pictureChanged();
  return true;
}

}  // namespace tindrel::ui
