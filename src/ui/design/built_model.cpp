#include "ui/design/built_model.h"

#include <utility>

#include "engine/framing.h"
#include "scene/structure_tint.h"

namespace tindrel::ui {

void buildModel(const model::ShedConfig& record, scene::SceneState& scene, BuiltModel& built) {
  built.framing = engine::buildFraming(record);
  scene::buildMeshes(built.framing, record, scene, built.meshes);
  // The meshes have what they need of the triangles; the rest of the result is small.
  built.framing.envelope.entries.clear();
  built.framing.framing.entries.clear();
  built.structure = structure::checkStructure(record);
  scene::tintStructure(built.meshes, built.structure, scene.spareObjects);
}

}  // namespace tindrel::ui
