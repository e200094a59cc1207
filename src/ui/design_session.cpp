#include "ui/design_session.h"

#include <QtGlobal>

#include "engine/complexity_budget.h"
#include "engine/framing.h"
#include "model/catalog.h"
#include "model/config_ops.h"

namespace tindrel::ui {

namespace {
viewport::Vec3 toVec3(const std::array<double, 3>& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

DesignSession::DesignSession() : currentConfig_(model::DEFAULTS()), builtConfig_(currentConfig_) {}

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

bool DesignSession::render() {
  // Asked before the old model goes: a refused design leaves it on screen.
  if (auto refusal = engine::complexityRefusal(currentConfig_)) {
    keepLastModel(*refusal);
    return false;
  }
  refusalSaid_ = false;
  const engine::FramingResult result = engine::buildFraming(currentConfig_);
  viewport::buildMeshes(result, currentConfig_, scene_, meshes_);  // refilled in place
  estimate_ = materials::calculateMaterials(result.members, currentConfig_);
  viewport::fitCameraTarget(camera_, meshes_);
  if (applySidebarViewOffset) applySidebarViewOffset();
  selectionMeta_ = result.selectionMeta;
  zEave_ = result.zEave;
  zRidge_ = result.zRidge;
  builtConfig_ = currentConfig_;
  ++modelRevision_;
  pictureChanged();
  return true;
}

void DesignSession::keepLastModel(const std::string& refusal) {
  // A slider dragged past the budget asks again and again; saying why once is enough until
  // a rebuild goes through again.
  if (!refusalSaid_) qWarning("design not rebuilt: %s", refusal.c_str());
  refusalSaid_ = true;
  // The record goes back to the one on screen, so the two never disagree.
  model::replaceConfig(currentConfig_, builtConfig_);
  if (modelRevision_ == 0) render();  // nothing on screen yet: build what was there before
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
