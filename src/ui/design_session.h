#pragma once
// The designer's live state: the one design record for the life of the designer, the scene
// built from it, the camera and the heights the last rebuild produced.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/record.h"
#include "model/startup_params.h"
#include "viewport/camera.h"
#include "viewport/scene_assembly.h"
#include "viewport/scene_object.h"

namespace tindrel::ui {

class DesignSession {
 public:
  DesignSession();  // the record starts as a copy of DEFAULTS

  // Installs the start-up parameters (record, view, template, camera) without rebuilding.
  // Returns the diagnostic lines they produced, in order, for the caller to log.
  std::vector<std::string> applyStartup(const model::StartupParams& params);

  // The rebuild: framing from the whole live record, the meshes of the current view with
  // the layer switches applied, the camera re-aimed at the model and the heights stored.
  void render();
  // "envelope" also switches every layer on; either way the model is rebuilt.
  void setView(const std::string& view);
  // Switches one layer without rebuilding; false for an unknown layer name.
  bool toggleLayer(const std::string& layer, bool enabled);

  model::ShedConfig& currentConfig() { return currentConfig_; }
  const model::ShedConfig& currentConfig() const { return currentConfig_; }
  viewport::SceneState& scene() { return scene_; }
  const std::vector<viewport::SceneObject>& meshes() const { return meshes_; }
  viewport::Camera& camera() { return camera_; }
  const std::string& currentTemplate() const { return currentTemplate_; }
  double zEave() const { return zEave_; }
  double zRidge() const { return zRidge_; }
  // Bumped by every rebuild, so the drawing side knows when to upload new geometry.
  std::uint64_t modelRevision() const { return modelRevision_; }

  // Called after each camera fit; the workspace installs the sidebar view offset here.
  std::function<void()> applySidebarViewOffset;

 private:
  model::ShedConfig currentConfig_;
  viewport::SceneState scene_;
  std::vector<viewport::SceneObject> meshes_;
  viewport::Camera camera_;
  std::string currentTemplate_ = "garden-shed";
  double zEave_ = 0;
  double zRidge_ = 0;
  std::uint64_t modelRevision_ = 0;
};

}  // namespace tindrel::ui
