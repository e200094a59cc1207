#include "viewport/scene_assembly.h"

namespace tindrel::viewport {

std::vector<SceneObject> buildMeshes(const engine::FramingResult&, const model::ShedConfig&,
                                     SceneState&) {
  return {};
}

void setView(SceneState& state, const std::string& view) {
  state.currentView = view;
  if (view == "envelope") state.layerEnabled.setAll(true);
}

bool toggleLayer(SceneState& state, const std::string& layer, bool enabled) {
  return state.layerEnabled.set(layer, enabled);
}

void recolorMeshes(std::vector<SceneObject>&, const model::ShedConfig&, std::string_view) {}

Bounds boundsOf(const std::vector<SceneObject>&) {
  return {};
}

}  // namespace tindrel::viewport
