#include "ui/design/built_model.h"

#include <utility>

#include "engine/framing.h"
#include "scene/structure_tint.h"

namespace tindrel::ui {

void buildModel(const model::ShedConfig& record, scene::SceneState& scene, BuiltModel& built) {
  engine::FramingResult result = engine::buildFraming(record);
  scene::buildMeshes(result, record, scene, built.meshes);
  built.estimate = materials::calculateMaterials(result.members, record);
  built.structure = structure::checkStructure(record);
  scene::tintStructure(built.meshes, built.structure);
  built.selectionMeta = result.selectionMeta;
  built.zEave = result.zEave;
  built.zRidge = result.zRidge;
  built.memberList = std::move(result.memberList);
}

}  // namespace tindrel::ui
