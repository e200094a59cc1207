#include "ui/design_controller.h"

#include <QtGlobal>
#include <utility>

#include "model/config_ops.h"

namespace tindrel::ui {

namespace {
viewport::Vec3 toVec3(const std::array<double, 3>& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

DesignController::DesignController(analytics::UsageEventSink& events, QObject* parent)
    : QObject(parent), events_(events) {}

void DesignController::start(const model::StartupParams& params) {
  const model::StartupState state = model::applyStartupParams(params);
  for (const std::string& warning : state.warnings) qWarning("%s", warning.c_str());
  model::replaceConfig(currentConfig(), state.record);
  scene_.currentView = state.view;
  currentTemplate_ = state.currentTemplate;
  render();
  if (state.camera) {
    camera_.position = toVec3(state.camera->position);
    camera_.target = toVec3(state.camera->target);
    emit pictureChanged();
  }
}

void DesignController::render() {
  document_.markChanged();
  // The old model goes before the engine is asked for the new one.
  model_.meshes.clear();
  model_ = buildModel(currentConfig(), scene_);
  viewport::fitCameraTarget(camera_, model_.meshes);
  ++modelRevision_;
  emit rebuilt();
  emit undoStateChanged();
}

void DesignController::setView(const std::string& view) {
  viewport::setView(scene_, view);
  events_.trackEvent("view_toggled", {{"view_type", view}});
  emit viewChanged();
  if (view == "envelope") emit layersChanged();
  render();
}

bool DesignController::toggleLayer(const std::string& layer) {
  const bool enabled = !scene_.layerEnabled.isOn(layer);
  if (!viewport::toggleLayer(scene_, layer, enabled)) return false;
  events_.trackEvent("layer_toggled", {{"layer", layer}, {"enabled", enabled}});
  viewport::applyLayerVisibility(model_.meshes, currentConfig(), scene_.layerEnabled);
  emit layersChanged();
  emit pictureChanged();
  return enabled;
}

void DesignController::snapshot() {
  document_.history().snapshot(currentConfig());
  emit undoStateChanged();
}

void DesignController::beginEdit() {
  document_.history().beginBatch(currentConfig());
  emit undoStateChanged();
}

void DesignController::endEdit() {
  document_.history().endBatch();
}

void DesignController::setParam(const std::string& key, const model::Json& value) {
  beginEdit();
  currentConfig()[key] = value;
  render();
}

bool DesignController::applyTemplate(const std::string& id) {
  if (!model::applyTemplate(currentConfig(), currentTemplate_, id)) return false;
  emit recordReplaced();
  render();
  return true;
}

bool DesignController::restore(std::optional<model::ShedConfig> record, const char* event) {
  if (!record) return false;
  if (event != nullptr) events_.trackEvent(event);
  postRestore(*record);
  return true;
}

bool DesignController::doUndo() {
  return restore(document_.history().undo(currentConfig()), "undo");
}

bool DesignController::doRedo() {
  return restore(document_.history().redo(currentConfig()), "redo");
}

bool DesignController::undoSilently() {
  return restore(document_.history().undo(currentConfig()), nullptr);
}

bool DesignController::redoSilently() {
  return restore(document_.history().redo(currentConfig()), nullptr);
}

void DesignController::postRestore(const model::ShedConfig& record) {
  model::replaceConfig(currentConfig(), record);
  scene_.textures.invalidateTextures();
  emit recordReplaced();
  render();
  clearSelection();
  emit undoStateChanged();
}

void DesignController::clearSelection() {
  if (!hasSelection_) return;
  hasSelection_ = false;
  emit selectionChanged();
}

}  // namespace tindrel::ui
