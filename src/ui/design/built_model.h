#pragma once
// The rebuild: the whole record and the view in, everything the workspace shows out. Nothing
// is updated incrementally; each call starts from the record.
#include <vector>

#include "engine/framing_result.h"
#include "model/record.h"
#include "scene/scene_assembly.h"
#include "scene/scene_object.h"
#include "structure/structure_check.h"

namespace tindrel::ui {

struct BuiltModel {
  std::vector<scene::SceneObject> meshes;  // the current view's parts, layers applied, the
                                           // members the check warns of tinted
  // The framing result without its triangles (the meshes hold those): the member list, the
  // measured sheet areas, the heights and the selection geometry.
  engine::FramingResult framing;
  structure::StructureCheck structure;  // every member group against its loads
};

// Framing from the record, the meshes of `scene.view` with its layer switches (textures come
// from and go to `scene.textures`), the structural check with its tint on the meshes, and the
// selection geometry. The meshes are refilled in place, so their buffers are reused from one
// rebuild to the next.
void buildModel(const model::ShedConfig& record, scene::SceneState& scene, BuiltModel& into);

}  // namespace tindrel::ui
