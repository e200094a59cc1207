#pragma once
// The designer's live state: the one design record for the life of the designer, the scene
// built from it, the camera with its orbit controls and the heights the last rebuild produced.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/framing_result.h"
#include "materials/materials_estimate.h"
#include "model/record.h"
#include "model/startup_params.h"
#include "viewport/camera.h"
#include "viewport/orbit_controls.h"
#include "viewport/scene_assembly.h"
#include "viewport/scene_object.h"

namespace tindrel::ui {

class DesignSession {
 public:
  DesignSession();  // the record starts as a copy of DEFAULTS
  // The controls hold a reference to this session's camera; a copy would steer the original.
  DesignSession(const DesignSession&) = delete;
  DesignSession& operator=(const DesignSession&) = delete;

  // The start-up parameters and the first rebuild: `config` (an invalid one keeps the
  // defaults and logs "Failed to restore config from URL"; each wrong-typed value logs a
  // line), `view`, `template`, then `render`, then a valid `cam`. The camera given at start
  // goes in after the rebuild because the rebuild re-aims the camera at the model, which
  // would otherwise replace the target it names.
  void start(const model::StartupParams& params);

  // The rebuild: framing from the whole live record, the meshes of the current view with
  // the layer switches applied, the materials estimate of the new cut list, the camera
  // re-aimed at the model, and the heights and selection geometry stored. A design beyond
  // the engine's complexity budget is not built: the last model stays, the record goes back
  // to the one it was built from, the reason is logged (once until a rebuild succeeds) and the
  // result is false.
  bool render();
  // "envelope" also switches every layer on; either way the model is rebuilt.
  void setView(const std::string& view);
  // Switches one layer without rebuilding; false for an unknown layer name.
  bool toggleLayer(const std::string& layer, bool enabled);

  model::ShedConfig& currentConfig() { return currentConfig_; }
  const model::ShedConfig& currentConfig() const { return currentConfig_; }
  viewport::SceneState& scene() { return scene_; }
  const std::vector<viewport::SceneObject>& meshes() const { return meshes_; }
  viewport::Camera& camera() { return camera_; }
  // Pointer input feeds these; the view's frame loop applies them. `enabled` switches them.
  viewport::OrbitControls& controls() { return controls_; }
  const std::string& currentTemplate() const { return currentTemplate_; }
  // The estimate of the last rebuild; the workspace has no area showing it yet.
  const materials::MaterialsEstimate& estimate() const { return estimate_; }
  const engine::SelectionMeta& selectionMeta() const { return selectionMeta_; }
  double zEave() const { return zEave_; }
  double zRidge() const { return zRidge_; }
  // Bumped by every rebuild, so the drawing side knows when to upload new geometry.
  std::uint64_t modelRevision() const { return modelRevision_; }

  // Called after each camera fit; the workspace installs the sidebar view offset here.
  std::function<void()> applySidebarViewOffset;
  // Called whenever the picture may have changed (rebuild, layers, a camera placed by code),
  // so an idle view draws again. The view installs its frame request here.
  std::function<void()> requestFrame;

 private:
  void pictureChanged() const {
    if (requestFrame) requestFrame();
  }

  void keepLastModel(const std::string& refusal);

  model::ShedConfig currentConfig_;
  model::ShedConfig builtConfig_;  // the record the meshes on screen were built from
  bool refusalSaid_ = false;
  viewport::SceneState scene_;
  std::vector<viewport::SceneObject> meshes_;
  viewport::Camera camera_;
  viewport::OrbitControls controls_{camera_};
  std::string currentTemplate_ = "garden-shed";
  materials::MaterialsEstimate estimate_;
  engine::SelectionMeta selectionMeta_;
  double zEave_ = 0;
  double zRidge_ = 0;
  std::uint64_t modelRevision_ = 0;
};

}  // namespace tindrel::ui
