#pragma once
// The one object the workspace's panels talk to. It owns the document (live record and undo
// history), the last rebuild, the view (scene state, camera, orbit controls) and the current
// selection, and it sends every usage event through the sink it was given.
//
// Panels change the design only through the intent methods below and refresh from the
// signals; they never reach into another panel. Any number of panels may listen to a signal.
//
// Editing a value the intent methods do not cover (a door's width, a colour):
//   controller.snapshot();   // or beginEdit() once per drag; the next pointer release ends it
//   controller.currentConfig()["TRIM_COLOR"] = "#ffffff";
//   controller.render();
#include <QObject>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analytics/usage_event_sink.h"
#include "model/catalog.h"
#include "model/designs_manager.h"
#include "model/document.h"
#include "model/startup_params.h"
#include "presenters/selection_panel.h"
#include "scene/camera.h"
#include "scene/orbit_controls.h"
#include "scene/scene_assembly.h"
#include "selection/selection.h"
#include "ui/design/built_model.h"

namespace tindrel::ui {

class DesignController : public QObject {
  Q_OBJECT

 public:
  // The sink must outlive the controller.
  explicit DesignController(analytics::UsageEventSink& events, QObject* parent = nullptr);

  // The start-up parameters and the first rebuild: `config` (an invalid one keeps the
  // defaults and logs "Failed to restore config from URL"; each wrong-typed value logs a
  // line), `view`, `template`, then `render`, then a valid `cam`. The camera given at start
  // goes in after the rebuild because the rebuild re-aims the camera at the model.
  // `beforeFirstRender` runs once the parameters are applied, just before the rebuild.
  void start(const model::StartupParams& params,
             const std::function<void()>& beforeFirstRender = {});
  // Starts over as a fresh designer does, without parameters: DEFAULTS, the envelope view,
  // no selection, an empty history, textures painted anew.
  void restart();

  // ---- Reading -------------------------------------------------------------------------
  // The live record. Writing through it is an edit: take the undo record first, call
  // render() after.
  model::ShedConfig& currentConfig() { return document_.record(); }
  const model::ShedConfig& currentConfig() const { return document_.record(); }
  const model::UndoHistory& history() const { return document_.history(); }
  const std::string& currentTemplate() const { return currentTemplate_; }
  const std::string& currentView() const { return scene_.currentView; }
  bool layerEnabled(const std::string& layer) const { return scene_.layerEnabled.isOn(layer); }
  const scene::SceneState& scene() const { return scene_; }
  // What the last rebuild produced.
  const std::vector<scene::SceneObject>& meshes() const { return model_.meshes; }
  const materials::MaterialsEstimate& estimate() const { return model_.estimate; }
  const engine::MemberList& memberList() const { return model_.memberList; }
  const engine::SelectionMeta& selectionMeta() const { return model_.selectionMeta; }
  double zEave() const { return model_.zEave; }
  double zRidge() const { return model_.zRidge; }
  // Bumped by every rebuild, so the drawing side knows when to upload new geometry.
  std::uint64_t modelRevision() const { return modelRevision_; }
  scene::Camera& camera() { return camera_; }
  // Pointer input feeds these; the view's frame loop applies them. `enabled` switches them.
  scene::OrbitControls& controls() { return controls_; }
  analytics::UsageEventSink& events() { return events_; }

  // ---- Rebuild and view ----------------------------------------------------------------
  // Rebuilds everything from the live record, re-aims the camera at the model, then emits
  // rebuilt() and undoStateChanged(). A design beyond the engine's complexity budget is not
  // built: the last model stays, the record goes back to the one it was built from (and
  // recordReplaced() tells the controls showing it), the undo step the refused edit took is
  // withdrawn, the reason is logged once until a rebuild succeeds, and the result is false.
  bool render();
  // Sends "view_toggled"; "envelope" also switches every layer on; then rebuilds.
  void setView(const std::string& view);
  // Flips one layer without rebuilding, sends "layer_toggled" with the new state and returns
  // it. An unknown layer name changes nothing and returns false.
  bool toggleLayer(const std::string& layer);

  // ---- Edits and history ---------------------------------------------------------------
  void snapshot();   // one undo step holding the record as it is now
  void beginEdit();  // the first call after endEdit() takes the step; later calls add nothing
  void endEdit();    // the workspace calls it at every pointer release that reaches it
  void clearHistory();
  // A shed-wide value: beginEdit(), set, rebuild.
  void setParam(const std::string& key, const model::Json& value);
  // DEFAULTS overlaid with the template; no undo step. False for an unknown id.
  bool applyTemplate(const std::string& id);
  // The undo and redo buttons: a step that comes back sends "undo"/"redo", then postRestore.
  // An empty history does nothing. Return whether a step was restored.
  bool doUndo();
  bool doRedo();
  // The keyboard shortcuts: the same without the usage event.
  bool undoSilently();
  bool redoSilently();
  // Puts a whole record in place of the live one (the user chose to take a change back):
  // replaceConfig, recordReplaced() for the controls showing it, then the rebuild. The undo
  // history is left as it is.
  void replaceConfig(const model::ShedConfig& record);
  // The keeper of saved designs, when one is installed (it must outlive the controller), and
  // the hook every edit of the design calls first.
  void setDesignsManager(model::DesignsManager* manager) { designsManager_ = manager; }
  model::DesignsManager* designsManager() const { return designsManager_; }
  void markDirty() {
    if (designsManager_ != nullptr) designsManager_->markDirty();
  }
  // Installs a whole record: replace the live contents, drop the cached textures, emit
  // recordReplaced() (slider areas rebuild), rebuild, clear the selection, emit
  // undoStateChanged().
  void postRestore(const model::ShedConfig& record);
  // Drops the cached surface textures, so the next rebuild paints them in the record's
  // colours again (siding and shingle colours are baked into them).
  void invalidateTextures() { scene_.textures.invalidateTextures(); }
  // The cache of surface textures, for the view to choose how they are drawn.
  scene::TextureCache& textures() { return scene_.textures; }
  bool canUndo() const { return document_.history().canUndo(); }
  bool canRedo() const { return document_.history().canRedo(); }

  // ---- Selection -----------------------------------------------------------------------
  bool hasSelection() const { return selection_.has_value(); }
  const std::optional<selection::Selection>& selection() const { return selection_; }
  // The last rebuild's geometry for picking and outlines; null before the first rebuild.
  const selection::SelectionGeometry* selectionGeometry() const {
    return geometry_ ? &*geometry_ : nullptr;
  }
  selection::PositionReferences& positionReferences() { return references_; }
  // The current selection's outline box edges (6 floats per segment, feet), empty for none.
  const std::vector<float>& selectionOutline() const { return outline_; }
  std::uint64_t outlineRevision() const { return outlineRevision_; }

  // A click on the view at a point in normalised device coordinates: the nearest visible
  // solid part decides; nothing under the point, or a part that selects nothing, clears.
  void pickAt(double ndcX, double ndcY);
  // Resets the position references unless the same opening comes back, then outlines it.
  void setSelection(const selection::Selection& next);
  void clearSelection();
  // Re-selects an edited door or window from the design as it is now; a missing entry keeps
  // the current selection.
  void reselectOpening(const selection::OpeningRef& ref);
  // Takes the undo record a selection command asks for.
  selection::RecordUndo recordUndo();
  // Runs a panel command and follows its outcome.
  void runPanelCommand(const presenters::PanelCommand& command);
  // The edit protocol: the event, clearing, the rebuild, then the delayed re-selection.
  void followOutcome(const selection::EditOutcome& outcome);

 signals:
  void rebuilt();           // a new model, estimate and selection geometry
  void viewChanged();       // currentView changed (a rebuild follows)
  void layersChanged();     // one or all layer switches changed
  void undoStateChanged();  // canUndo()/canRedo() may differ
  void recordReplaced();    // the whole record was swapped: controls showing it rebuild
  void selectionChanged();  // the current selection changed, or it was made again
  void pictureChanged();    // something visible changed without a rebuild (layers, camera)

 private:
  bool restore(std::optional<model::ShedConfig> record, const char* event);
  void keepLastModel(const std::string& refusal);

  analytics::UsageEventSink& events_;
  model::DesignsManager* designsManager_ = nullptr;
  model::Document document_;
  scene::SceneState scene_;
  BuiltModel model_;
  model::ShedConfig builtConfig_ = model::DEFAULTS();  // the record the model on screen shows
  bool refusalSaid_ = false;
  std::uint64_t snapshotsAtBuild_ = 0;  // the history's count at the last rebuild
  scene::Camera camera_;
  scene::OrbitControls controls_{camera_};
  std::string currentTemplate_ = "garden-shed";
  std::uint64_t modelRevision_ = 0;
  void updateOutline();

  std::optional<selection::Selection> selection_;
  std::optional<selection::SelectionGeometry> geometry_;
  selection::PositionReferences references_;
  std::vector<float> outline_;
  std::uint64_t outlineRevision_ = 0;
};

}  // namespace tindrel::ui
