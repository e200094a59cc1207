#include "ui/design/design_controller.h"

#include <QTimer>
#include <QtGlobal>
#include <utility>

#include "engine/complexity_budget.h"
#include "model/config_ops.h"
#include "scene/picking.h"
#include "selection/selection_outline.h"

namespace tindrel::ui {

namespace {
scene::Vec3 toVec3(const std::array<double, 3>& v) {
  return {v[0], v[1], v[2]};
}
}  // namespace

DesignController::DesignController(analytics::UsageEventSink& events, QObject* parent)
    : QObject(parent), events_(events) {}

void DesignController::start(const model::StartupParams& params,
                             const std::function<void()>& beforeFirstRender) {
  const model::StartupState state = model::applyStartupParams(params);
  for (const std::string& warning : state.warnings) qWarning("%s", warning.c_str());
  model::replaceConfig(currentConfig(), state.record);
  scene_.currentView = state.view;
  currentTemplate_ = state.currentTemplate;
  if (beforeFirstRender) beforeFirstRender();
  render();
  qInfo("Tindrel selection system loaded");
  if (state.camera) {
    camera_.position = toVec3(state.camera->position);
    camera_.target = toVec3(state.camera->target);
    emit pictureChanged();
  }
}

void DesignController::restart() {
  clearSelection();
  document_.history().clear();
  scene_.textures.invalidateTextures();
  scene::setView(scene_, "envelope");
  emit viewChanged();
  emit layersChanged();
  start({});
  emit recordReplaced();
  emit undoStateChanged();
}

bool DesignController::render() {
  // Asked before the old model goes: a refused design leaves it on screen.
  if (auto refusal = engine::complexityRefusal(currentConfig())) {
    keepLastModel(*refusal);
    return false;
  }
  refusalSaid_ = false;
  snapshotsAtBuild_ = document_.history().snapshotsTaken();
  document_.markChanged();
  buildModel(currentConfig(), scene_, model_);
  builtConfig_ = currentConfig();
  scene::fitCameraTarget(camera_, model_.meshes);
  geometry_ = selection::SelectionGeometry{model_.selectionMeta, model_.zEave, model_.zRidge};
  // The outline follows the new geometry; the selection itself stays the snapshot it was.
  updateOutline();
  ++modelRevision_;
  emit rebuilt();
  emit undoStateChanged();
  return true;
}

void DesignController::keepLastModel(const std::string& refusal) {
  // A slider dragged past the budget asks again and again; saying why once is enough until
  // a rebuild goes through again.
  if (!refusalSaid_) qWarning("design not rebuilt: %s", refusal.c_str());
  refusalSaid_ = true;
  // The record goes back to the one on screen, so the two never disagree.
  model::replaceConfig(currentConfig(), builtConfig_);
  // The refused edit's undo step goes with it. A step taken before the last rebuild stays:
  // it holds the earlier moves of the same drag, which did build.
  if (document_.history().snapshotsTaken() != snapshotsAtBuild_) {
    document_.history().withdrawLastSnapshot();
    snapshotsAtBuild_ = document_.history().snapshotsTaken();
    emit undoStateChanged();
  }
  if (modelRevision_ == 0) {
    render();  // nothing on screen yet: build what was there before
  } else {
    emit recordReplaced();
  }
}

void DesignController::setView(const std::string& view) {
  scene::setView(scene_, view);
  events_.trackEvent("view_toggled", {{"view_type", view}});
  emit viewChanged();
  if (view == "envelope") emit layersChanged();
  render();
}

bool DesignController::toggleLayer(const std::string& layer) {
  const bool enabled = !scene_.layerEnabled.isOn(layer);
  if (!scene::toggleLayer(scene_, layer, enabled)) return false;
  events_.trackEvent("layer_toggled", {{"layer", layer}, {"enabled", enabled}});
  scene::applyLayerVisibility(model_.meshes, currentConfig(), scene_.layerEnabled);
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

void DesignController::clearHistory() {
  document_.history().clear();
  emit undoStateChanged();
}

void DesignController::setParam(const std::string& key, const model::Json& value) {
  beginEdit();
  currentConfig()[key] = value;
  render();
}

void DesignController::replaceConfig(const model::ShedConfig& record) {
  model::replaceConfig(currentConfig(), record);
  emit recordReplaced();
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

void DesignController::pickAt(double ndcX, double ndcY) {
  const auto hit = scene::pickNearest(model_.meshes, scene::cameraRay(camera_, ndcX, ndcY));
  std::optional<selection::Selection> picked;
  if (hit) {
    picked = selection::selectionFromHit(hit->partName, {hit->point.x, hit->point.y, hit->point.z},
                                         currentConfig(), selectionGeometry());
  }
  if (!picked) {
    clearSelection();
    return;
  }
  const selection::UsageEvent event = selection::objectSelectedEvent(*picked);
  events_.trackEvent(event.name, event.properties);
  setSelection(*picked);
}

void DesignController::setSelection(const selection::Selection& next) {
  selection::updateReferencesOnSelect(references_, selection_, next);
  selection_ = next;
  updateOutline();
  emit selectionChanged();
  emit pictureChanged();
}

void DesignController::clearSelection() {
  if (!selection_) return;
  selection_.reset();
  updateOutline();
  emit selectionChanged();
  emit pictureChanged();
}

void DesignController::reselectOpening(const selection::OpeningRef& ref) {
  if (auto again = selection::reselectOpening(ref, currentConfig(), selectionGeometry())) {
    setSelection(*again);
  }
}

void DesignController::updateOutline() {
  std::optional<selection::OutlineBox> box;
  if (selection_)
    box = selection::selectionOutlineBox(*selection_, currentConfig(), selectionGeometry());
  outline_ = box ? selection::boxEdgeSegments(*box) : std::vector<float>{};
  ++outlineRevision_;
}

selection::RecordUndo DesignController::recordUndo() {
  return [this](selection::UndoStep step) {
    if (step == selection::UndoStep::snapshot) {
      snapshot();
    } else {
      beginEdit();
    }
  };
}

void DesignController::runPanelCommand(const presenters::PanelCommand& command) {
  if (!selection_) return;
  // A copy: the outcome may clear or replace the selection the command reads.
  const selection::Selection current = *selection_;
  followOutcome(presenters::runPanelCommand(currentConfig(), command, current, recordUndo()));
}

void DesignController::followOutcome(const selection::EditOutcome& outcome) {
  if (outcome.event) events_.trackEvent(outcome.event->name, outcome.event->properties);
  if (outcome.clearSelection) clearSelection();
  if (outcome.changed) render();
  if (!outcome.reselect) return;
  const selection::OpeningRef ref = *outcome.reselect;
  if (outcome.reselectDelayMs <= 0) {
    reselectOpening(ref);
  } else {
    QTimer::singleShot(outcome.reselectDelayMs, this, [this, ref] { reselectOpening(ref); });
  }
}

}  // namespace tindrel::ui
