#pragma once
// Turns a framing result into the scene's objects: one surface and one outline per part name,
// with materials, texture coordinates and layer visibility. Plain data for the renderer.
#include <string>
#include <string_view>
#include <vector>

#include "engine/framing_result.h"
#include "model/record.h"
#include "scene/layers.h"
#include "scene/outline.h"
#include "scene/scene_object.h"
#include "scene/textures.h"
#include "scene/view_mode.h"

namespace tindrel::scene {

struct SceneState {
  ViewMode view = ViewMode::envelope;
  LayerFlags layerEnabled;  // all nine on
  std::string activeColorScheme = "type";
  TextureCache textures;
  OutlineScratch outlines;  // kept so that a rebuild finds the outlines without new memory
  // Objects a rebuild had no use for, their room kept for the next (see tintStructure).
  std::vector<SceneObject> spareObjects;
};

// Chooses the part map for state.view (framing: the framing map only; envelope: the union,
// envelope entries replacing framing ones, framing names first) and builds per
// part name its surface and, except glass, its outline; ends by applying layer visibility.
std::vector<SceneObject> buildMeshes(const engine::FramingResult& result,
                                     const model::ShedConfig& record, SceneState& state);
// The same into `meshes`, which the caller keeps from one rebuild to the next: its objects and
// their vectors are refilled in place, so a rebuild reuses the room the last one took.
void buildMeshes(const engine::FramingResult& result, const model::ShedConfig& record,
                 SceneState& state, std::vector<SceneObject>& meshes);
void applyLayerVisibility(std::vector<SceneObject>& meshes, const model::ShedConfig& record,
                          const LayerFlags& flags);
// The envelope view switches every layer on; the caller rebuilds.
void setView(SceneState& state, ViewMode view);
// Returns false (changing nothing) for an unknown layer name; the caller re-applies visibility.
bool toggleLayer(SceneState& state, const std::string& layer, bool enabled);
void recolorMeshes(std::vector<SceneObject>& meshes, const model::ShedConfig& record,
                   std::string_view scheme);
Bounds boundsOf(const std::vector<SceneObject>& meshes);  // every object, hidden ones included

}  // namespace tindrel::scene
